/*
 * Describes five test classes to the mapping layer and creates their tables in a fresh SQLite
 * file. Each register_class specialization names the table, the identifier, the plain columns and
 * the relations, with "|" between column names where a key spans several. Descriptions that meet
 * must agree, as with the link table that both line and tag describe. The CompositeDatabase
 * constructor creates tables from these descriptions, while rows reads them with plain SQL,
 * independently of the mapping.
 */
#include "composite_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/sqlite_fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace composite_test;

template <>
void kz::register_class(kz::KzClass<line> &descriptor)
{
    descriptor.setName(QStringLiteral("t_line"));
    kz::KzDataMemberX<line> *registry = descriptor.dataMemberX();
    // The member is called "key", but its columns are listed in the order of the pair's elements:
    // the key (3, "x") goes to order_no 3 and code "x".
    registry->id(&line::m_id, QStringLiteral("key"))->setName(QStringLiteral("order_no|code"));
    registry->add(&line::m_quantity, QStringLiteral("quantity"));
    registry->relationManyToOne(&line::m_product, QStringLiteral("product"))
        ->getDataMember()
        ->setName(QStringLiteral("product_id"));
    // The last argument is the name under which note registers its pointer back, so the two have
    // to change together.
    registry->relationOneToMany(&line::m_notes, QStringLiteral("notes"), QStringLiteral("line"));
    registry->relationManyToMany(&line::m_tags, QStringLiteral("tags"), QStringLiteral("t_line_tag"),
                                 QStringLiteral("line_order_no|line_code"), QStringLiteral("tag_id"));
}

template <>
void kz::register_class(kz::KzClass<product> &descriptor)
{
    descriptor.setName(QStringLiteral("t_product"));
    kz::KzDataMemberX<product> *registry = descriptor.dataMemberX();
    registry->id(&product::m_id, QStringLiteral("id"));
    registry->add(&product::m_name, QStringLiteral("name"));
    registry->relationOneToMany(&product::m_lines, QStringLiteral("lines"), QStringLiteral("product"));
}

template <>
void kz::register_class(kz::KzClass<note> &descriptor)
{
    descriptor.setName(QStringLiteral("t_note"));
    kz::KzDataMemberX<note> *registry = descriptor.dataMemberX();
    registry->id(&note::m_id, QStringLiteral("id"));
    registry->add(&note::m_text, QStringLiteral("text"));
    // The columns follow the order of the line's key: order number first, then code.
    registry->relationManyToOne(&note::m_line, QStringLiteral("line"))
        ->getDataMember()
        ->setName(QStringLiteral("line_order_no|line_code"));
}

template <>
void kz::register_class(kz::KzClass<tag> &descriptor)
{
    descriptor.setName(QStringLiteral("t_tag"));
    kz::KzDataMemberX<tag> *registry = descriptor.dataMemberX();
    registry->id(&tag::m_id, QStringLiteral("id"));
    registry->add(&tag::m_label, QStringLiteral("label"));
    // Mirrors the description in line: same link table, with the two column groups exchanged.
    registry->relationManyToMany(&tag::m_lines, QStringLiteral("lines"), QStringLiteral("t_line_tag"),
                                 QStringLiteral("tag_id"), QStringLiteral("line_order_no|line_code"));
}

template <>
void kz::register_class(kz::KzClass<cell> &descriptor)
{
    descriptor.setName(QStringLiteral("t_cell"));
    kz::KzDataMemberX<cell> *registry = descriptor.dataMemberX();
    registry->id(&cell::m_id, QStringLiteral("key"))->setName(QStringLiteral("x|y|sheet"));
    registry->add(&cell::m_content, QStringLiteral("content"));
}

namespace composite_test {

CompositeDatabase::CompositeDatabase()
{
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("composite.db"));
    // All five create calls run while the list is being built; the loop only checks their errors
    // afterwards.
    for (const QSqlError &created : {kz::dao::create_table<line>(), kz::dao::create_table<product>(),
                                     kz::dao::create_table<note>(), kz::dao::create_table<tag>(),
                                     kz::dao::create_table<cell>()})
        QVERIFY2(!created.isValid(), qPrintable(created.text()));
}

QStringList CompositeDatabase::rows(const QString &sql) const
{
    QStringList result;
    QSqlQuery query(kz::KzSqlDatabase::getDatabase());
    // A failed statement gives its error text as the only row, so a comparison in a test shows the
    // message and not just an empty list.
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

} // namespace composite_test
