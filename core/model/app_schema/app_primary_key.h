#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// The primary key of an imported table, one row of "t_app_primary_key"; its
// name, description and type are those of its columns, joined.
class app_primary_key : public persistable, public std::enable_shared_from_this<app_primary_key>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(app_primary_key)

    friend void kz::register_class<kz::KzClass<model::app_primary_key>>(
        kz::KzClass<model::app_primary_key> &descriptor);

public:
    // Both start with an empty column list.
    app_primary_key();
    explicit app_primary_key(long id);

    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    app_table_ptr getTable() const { return m_table; }
    void setTable(app_table_ptr table) { m_table = std::move(table); }
    list_of_app_column_ptr getListColumns() const { return m_listColumns; }
    void setListColumns(list_of_app_column_ptr columns) { m_listColumns = std::move(columns); }

    // The columns' names joined by "|", descriptions by "\n", types (meta-type
    // ids) by "|"; empty texts add nothing.
    QString getName() const;
    QString getDescription() const;
    QString getType() const;
    bool isCompositeKey() const;

    // Drops the table link, terminates every column, then lets go of the list.
    void terminate() override;

    // Equal stamps and version.
    bool operator==(const app_primary_key &other) const;

private:
    long m_version = 0;
    app_table_ptr m_table;
    list_of_app_column_ptr m_listColumns;
};

QDataStream &operator<<(QDataStream &stream, const app_primary_key &object);
QDataStream &operator>>(QDataStream &stream, app_primary_key &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::app_primary_key, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::app_primary_key)
