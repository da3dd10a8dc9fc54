#pragma once

// The naming and type defaults of one project and the commands run around
// each plug-in: one row of "t_project_params", linked to its project.

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <memory>

namespace model {

class project_params : public persistable, public std::enable_shared_from_this<project_params>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(project_params)

    friend void kz::register_class<kz::KzClass<model::project_params>>(
        kz::KzClass<model::project_params> &descriptor);

public:
    // Plug-in identifier -> [command run before it, command run after it].
    typedef kz::KzCollection<QString, QList<QString>> type_lst_plugin_script;

    project_params();
    explicit project_params(long id);
    ~project_params() override;

    project_ptr getProject() const { return m_project; }
    void setProject(project_ptr project) { m_project = std::move(project); }

    QString getDefaultEntityNamespace() const { return m_defaultEntityNamespace; }
    QString getTableNamePrefix() const { return m_tableNamePrefix; }
    QString getTableNameSuffix() const { return m_tableNameSuffix; }
    QString getPrimaryKeyPrefix() const { return m_primaryKeyPrefix; }
    QString getPrimaryKeySuffix() const { return m_primaryKeySuffix; }
    QString getDefaultPrimaryKeyType() const { return m_defaultPrimaryKeyType; }
    QString getDefaultPropertyType() const { return m_defaultPropertyType; }
    type_lst_plugin_script getListOfPluginScript() const { return m_lstPluginScript; }

    // Each setter stores its value and writes its one column of the record's
    // row on the project file at once and returns that write's error (invalid
    // on success); the value stays in memory also when the write fails.
    [[nodiscard]] QSqlError setDefaultEntityNamespace(const QString &value);
    [[nodiscard]] QSqlError setTableNamePrefix(const QString &value);
    [[nodiscard]] QSqlError setTableNameSuffix(const QString &value);
    [[nodiscard]] QSqlError setPrimaryKeyPrefix(const QString &value);
    [[nodiscard]] QSqlError setPrimaryKeySuffix(const QString &value);
    [[nodiscard]] QSqlError setDefaultPrimaryKeyType(const QString &value);
    [[nodiscard]] QSqlError setDefaultPropertyType(const QString &value);
    [[nodiscard]] QSqlError setListOfPluginScript(const type_lst_plugin_script &value);

    // Equal stamps, texts and script lists; the project takes no part.
    bool operator==(const project_params &other) const;

    // Lets go of the project, which holds this record in turn.
    void terminate() override;

private:
    [[nodiscard]] QSqlError saveColumn(const QString &column);

    QString m_defaultEntityNamespace;
    QString m_tableNamePrefix;
    QString m_tableNameSuffix;
    QString m_primaryKeyPrefix;
    QString m_primaryKeySuffix;
    QString m_defaultPrimaryKeyType;
    QString m_defaultPropertyType;
    type_lst_plugin_script m_lstPluginScript;
    project_ptr m_project;
};

QDataStream &operator<<(QDataStream &stream, const project_params &object);
QDataStream &operator>>(QDataStream &stream, project_params &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::project_params, model::persistable, 1)
KZ_DECLARE_MAPPED_ARCHIVE(model::project_params)
