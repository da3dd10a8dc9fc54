#include "core/tools/stored_property_rows.h"

#include "kzeron/registry/kz_sql_name.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tools {

namespace {

// An id as the file gave it: only an integer counts, anything else is left
// for the save to ask about.
void insertId(QSet<long> &ids, const QVariant &value)
{
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        ids.insert(static_cast<long>(value.toLongLong()));
}

} // namespace

stored_property_rows::stored_property_rows(QSqlDatabase &database, long entityId)
{
    if (entityId == 0)
        return;
    const kz::KzSqlNameScope quoting(database.driver());
    using kz::KzSqlName;
    const QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3 AS %4 LEFT JOIN %5 AS %6 ON %2 = %7 WHERE %8 = :entity_id")
            .arg(KzSqlName::qualified(QStringLiteral("p"), QStringLiteral("id")),
                 KzSqlName::qualified(QStringLiteral("t"), QStringLiteral("id")),
                 KzSqlName::table(QStringLiteral("t_property")), KzSqlName::column(QStringLiteral("p")),
                 KzSqlName::table(QStringLiteral("t_property_type")), KzSqlName::column(QStringLiteral("t")),
                 KzSqlName::qualified(QStringLiteral("p"), QStringLiteral("property_type_id")),
                 KzSqlName::qualified(QStringLiteral("p"), QStringLiteral("entity_id")));
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return;
    query.bindValue(QStringLiteral(":entity_id"), static_cast<qlonglong>(entityId));
    if (!query.exec())
        return;
    QSet<long> properties;
    QSet<long> types;
    while (query.next()) {
        insertId(properties, query.value(0));
        insertId(types, query.value(1));
    }
    // A read that stopped early answers nothing: every row is asked about.
    if (query.lastError().isValid())
        return;
    m_properties = std::move(properties);
    m_types = std::move(types);
}

} // namespace tools
