#pragma once

// The DDL export plug-in: keeps its settings (export directory, target
// database, kind of script, foreign keys, user script and one C++-to-SQL
// type mapping per database) in the project file, shows its settings dialog
// and runs an export through a builder of the chosen SQL dialect.

#include "core/plugin/export_interface.h"

#include "core/mapping/support/kz_collection.h"

#include <QHash>
#include <QString>

#include <memory>

namespace plugin {

class ddl_export_builder;

class ddl_export : public export_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlGenericDDLExport" FILE "TvlGenericDDLExport.json")
    Q_INTERFACES(plugin::export_interface)

public:
    enum database_type : qint32 { default_db = 0, sqlite = 1, mysql = 2, postgresql = 3, oracle = 4,
                         mssqlserver = 5 };
    enum export_db_schema : qint32 { full = 0, evolution = 1, full_and_evolution = 2 };
    typedef kz::KzCollection<QString, QString> type_lst_type_mapping;

    ddl_export();
    ~ddl_export() override;

    QString getDDLExportPath(bool resolve) const;
    void setDDLExportPath(const QString &path) { m_sDDLExportPath = path; }
    database_type getDatabaseType() const { return m_eDatabaseType; }
    void setDatabaseType(database_type type) { m_eDatabaseType = type; }
    export_db_schema getExportDatabaseSchema() const { return m_eExportDatabaseSchema; }
    void setExportDatabaseSchema(export_db_schema schema) { m_eExportDatabaseSchema = schema; }
    QString getCustomScriptFile() const { return m_sCustomScriptFile; }
    void setCustomScriptFile(const QString &file) { m_sCustomScriptFile = file; }
    bool getExportRelationships() const { return m_bExportRelationships; }
    void setExportRelationships(bool exportRelationships)
    {
        m_bExportRelationships = exportRelationships;
    }

    // The stored mapping of the database when it has an entry; else the
    // dialect's built-in table, which is stored for the next save.
    type_lst_type_mapping getListTypeMappingByDb(database_type type);
    // An empty mapping is stored as given: the way back to the default table.
    void setListTypeMappingByDb(database_type type, const type_lst_type_mapping &mapping);

    // A new builder of the database's dialect; the default one for any type
    // without a dialect of its own.
    std::shared_ptr<ddl_export_builder> getBuilder(database_type type);

public Q_SLOTS:
    QString getGuid() const override;
    QString getName() const override;
    QString getShortDesc() const override;
    QString getDescription() const override;
    QString getVersion() const override;
    QString getCommandLineInfos() const override;
    QIcon getIcon() const override;
    QIcon getIconSettings() const override;
    bool hasSettings() const override;
    bool showSettings() override;
    [[nodiscard]] QSqlError saveSettings() override;
    [[nodiscard]] QSqlError loadSettings() override;
    void clearSettings() override;
    QWidget *getPreviewWidget() override;
    void terminate() override;
    kz_bool exportProject(model::project &project) override;

private:
    // The first run of the process takes the command-line options.
    // The message of a yes/no option given another value, else empty.
    QString readCommandLineOptions();

    QString m_sDDLExportPath;
    database_type m_eDatabaseType = sqlite;
    QHash<database_type, type_lst_type_mapping> m_lstTypeMappingByDb;
    export_db_schema m_eExportDatabaseSchema = full;
    QString m_sCustomScriptFile;
    bool m_bExportRelationships = false;
};

} // namespace plugin
