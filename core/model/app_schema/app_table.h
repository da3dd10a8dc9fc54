#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// A table or view of an imported schema, one row of "t_app_table", with its
// columns, its primary key and its foreign keys.
class app_table : public persistable, public std::enable_shared_from_this<app_table>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(app_table)

    friend void kz::register_class<kz::KzClass<model::app_table>>(
        kz::KzClass<model::app_table> &descriptor);

public:
    app_table();
    explicit app_table(long id);

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // The schema name.
    QString getNamespace() const { return m_namespace; }
    void setNamespace(const QString &name) { m_namespace = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    bool getIsView() const { return m_isView; }
    void setIsView(bool isView) { m_isView = isView; }

    // Links and lists are null until a reader sets them; the setters never
    // set the opposite link.
    app_version_ptr getApp() const { return m_app; }
    void setApp(app_version_ptr app) { m_app = std::move(app); }
    app_primary_key_ptr getPrimaryKey() const { return m_primaryKey; }
    void setPrimaryKey(app_primary_key_ptr primaryKey) { m_primaryKey = std::move(primaryKey); }
    list_of_app_column_ptr getListOfColumns() const { return m_listColumns; }
    void setListOfColumns(list_of_app_column_ptr columns) { m_listColumns = std::move(columns); }
    list_of_app_foreign_key_ptr getListOfRelations() const { return m_listRelations; }
    void setListOfRelations(list_of_app_foreign_key_ptr relations)
    {
        m_listRelations = std::move(relations);
    }

    // Drops the root link, terminates the primary key, every column and every
    // foreign key, then lets go of them.
    void terminate() override;

    // Equal stamps, key, name, namespace, description, version and view flag.
    bool operator==(const app_table &other) const;

private:
    QString m_key;
    QString m_name;
    QString m_namespace;
    QString m_description;
    long m_version = 0;
    app_version_ptr m_app;
    app_primary_key_ptr m_primaryKey;
    list_of_app_column_ptr m_listColumns;
    list_of_app_foreign_key_ptr m_listRelations;
    bool m_isView = false;
};

QDataStream &operator<<(QDataStream &stream, const app_table &object);
QDataStream &operator>>(QDataStream &stream, app_table &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::app_table, model::persistable, 1)
KZ_DECLARE_MAPPED_ARCHIVE(model::app_table)
