// The row writer: the rows it writes by position, one object or many by one
// statement, hold what the usual insert of the same objects stores, the
// foreign keys of many-to-one relations included.

#include "core/mapping/data_access_write/kz_dao_row_insert.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "core/mapping/relations/graph_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace graph_test;

namespace {

// An entity to write: its name (null when absent), the id of its project and
// of its key property (none when 0).
struct entity_spec
{
    QString name;
    long project = 0;
    long key = 0;
};

std::shared_ptr<entity> entityOf(long id, const entity_spec &spec)
{
    auto object = made<entity>(id, spec.name);
    if (spec.project != 0)
        object->m_project = made<project>(spec.project, QStringLiteral("p"));
    if (spec.key != 0)
        object->m_keyProperty = made<attribute>(spec.key, QStringLiteral("k"));
    return object;
}

// The stored columns of the table's rows whose ids are in [from, to), in id
// order, as "type:quoted" each.
QStringList stored(const GraphDatabase &database, const QString &table, const QString &columns,
                   long from, long to)
{
    QStringList parts;
    for (const QString &column : columns.split(QLatin1Char(',')))
        parts.append(QStringLiteral("typeof(%1) || ':' || quote(%1)").arg(column));
    return database.rows(QStringLiteral("SELECT %1 FROM %2 WHERE id >= %3 AND id < %4 ORDER BY id")
                             .arg(parts.join(QStringLiteral(" || ' ' || ")), table)
                             .arg(from)
                             .arg(to));
}

} // namespace

Q_DECLARE_METATYPE(QList<entity_spec>)

class RowInsertTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsEqualTheUsualInsert_data();
    void rowsEqualTheUsualInsert();
    void propertyRowsEqualTheUsualInsert();
};

TVL_TEST_CLASS(RowInsertTest);

void RowInsertTest::rowsEqualTheUsualInsert_data()
{
    QTest::addColumn<QList<entity_spec>>("specs");
    QTest::newRow("one object with both relations") << QList<entity_spec>{{QStringLiteral("alpha"), 1, 101}};
    QTest::newRow("one object without related objects") << QList<entity_spec>{{QStringLiteral("beta"), 0, 0}};
    QTest::newRow("many objects by one statement")
        << QList<entity_spec>{{QStringLiteral("alpha"), 1, 101},
                              {QString(), 0, 0},
                              {QStringLiteral(""), 2, 0},
                              {QStringLiteral("Zürich \U0001F600"), 0, 102}};
}

// The usual insert writes ids from 1, the writer from 1000.
void RowInsertTest::rowsEqualTheUsualInsert()
{
    QFETCH(QList<entity_spec>, specs);
    const GraphDatabase database;
    QList<std::shared_ptr<entity>> usual;
    QList<std::shared_ptr<entity>> written;
    QList<entity *> objects;
    for (int i = 0; i < specs.size(); ++i) {
        usual.append(entityOf(1 + i, specs.at(i)));
        written.append(entityOf(1000 + i, specs.at(i)));
        objects.append(written.last().get());
    }
    for (const std::shared_ptr<entity> &object : usual)
        QVERIFY(!kz::dao::insert(*object).isValid());

    kz::dao::KzDao_RowInsert<entity> writer(database.connection());
    QVERIFY2(writer.isValid(), qPrintable(writer.error().text()));
    const QSqlError error = writer.insert(objects);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));

    const QString columns = QStringLiteral("name,project_id,property_id");
    const QStringList rows = stored(database, QStringLiteral("t_entity"), columns, 1000, 2000);
    QCOMPARE(rows.size(), specs.size());
    QCOMPARE(rows, stored(database, QStringLiteral("t_entity"), columns, 1, 1000));
}

// Two writers of one class, and a second call of one writer, bind the
// positions they placed at their first object.
void RowInsertTest::propertyRowsEqualTheUsualInsert()
{
    const GraphDatabase database;
    const auto attributeOf = [](long id, long owner, int position) {
        auto object = made<attribute>(id, QStringLiteral("a%1").arg(position));
        if (owner != 0)
            object->m_entity = made<entity>(owner, QString());
        object->m_position = position;
        return object;
    };
    kz::dao::KzDao_RowInsert<attribute> first(database.connection());
    kz::dao::KzDao_RowInsert<attribute> second(database.connection());
    QList<std::shared_ptr<attribute>> kept;
    for (int i = 0; i < 6; ++i) {
        const long owner = i % 3 == 0 ? 0 : 10 + i;
        QVERIFY(!kz::dao::insert(*attributeOf(1 + i, owner, i)).isValid());
        kept.append(attributeOf(1000 + i, owner, i));
    }
    QVERIFY(!first.insert(QList<attribute *>{kept.at(0).get(), kept.at(1).get()}).isValid());
    QVERIFY(!second.insert(*kept.at(2)).isValid());
    QVERIFY(!first.insert(QList<attribute *>{kept.at(3).get(), kept.at(4).get(), kept.at(5).get()})
                 .isValid());

    const QString columns = QStringLiteral("name,entity_id,position");
    QCOMPARE(stored(database, QStringLiteral("t_property"), columns, 1000, 2000),
             stored(database, QStringLiteral("t_property"), columns, 1, 1000));
    QCOMPARE(stored(database, QStringLiteral("t_property"), columns, 1, 1000).size(), 6);
}

#include "row_insert_test.moc"
