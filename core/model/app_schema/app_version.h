#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// The root of an imported schema, one row of "t_app_version": an application
// name, description and version, and the schema's tables. Row 1 of the
// table is the version record of the database that holds it.
class app_version : public persistable, public std::enable_shared_from_this<app_version>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(app_version)

    friend void kz::register_class<kz::KzClass<model::app_version>>(
        kz::KzClass<model::app_version> &descriptor);

public:
    // The version record of a database has id 1.
    app_version();
    explicit app_version(long id);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    long getVersion() const { return m_versionNum; }
    // Sets the version number and its text together.
    void setVersion(long version, const QString &versionStr);
    list_of_app_table_ptr getListOfTables() const { return m_listTables; }
    void setListOfTables(list_of_app_table_ptr tables) { m_listTables = std::move(tables); }

    // Terminates every table, then lets go of the list.
    void terminate() override;

    // Equal stamps, name, description and version (text and number).
    bool operator==(const app_version &other) const;

private:
    QString m_name;
    QString m_description;
    QString m_versionStr;
    long m_versionNum = 0;
    list_of_app_table_ptr m_listTables;
};

QDataStream &operator<<(QDataStream &stream, const app_version &object);
QDataStream &operator>>(QDataStream &stream, app_version &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::app_version, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::app_version)
