#pragma once

// The import plug-in of a MySQL or MariaDB server: reads its schema and imports the chosen
// tables into the open project as one undoable step, without dialog when
// its command-line options are given.

#include "core/plugin/import_interface.h"

namespace plugin {

struct database_import_kind;

class mysql_import : public import_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlMySQLImport" FILE "TvlMySQLImport.json")
    Q_INTERFACES(plugin::import_interface)

public:
    mysql_import();
    ~mysql_import() override;

    // What the shared import flow needs to know of this plug-in.
    static const database_import_kind &kind();

    QString getGuid() const override;
    QString getName() const override;
    QString getShortDesc() const override;
    QString getDescription() const override;
    QString getVersion() const override;
    QString getCommandLineInfos() const override;
    QIcon getIcon() const override;
    QIcon getIconSettings() const override;
    bool hasSettings() const override { return false; }
    bool showSettings() override { return false; }
    QSqlError saveSettings() override { return QSqlError(); }
    QSqlError loadSettings() override { return QSqlError(); }
    void clearSettings() override {}
    QWidget *getPreviewWidget() override { return nullptr; }
    void terminate() override {}

    kz_bool importProject(model::project &project) override;
};

// The run without dialog, from the command-line options.
class mysql_import_no_gui
{
public:
    static kz_bool fillGenericImporter(mysql_import *plugin);
};

} // namespace plugin
