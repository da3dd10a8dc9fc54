// The table pass writes its rows through a writer of its own, prepared once
// per run and bound straight into SQLite. What it stores must be exactly what
// the entity's usual save stores: the same rows, ids, links, values and
// storage classes. The usual save is what an import makes when it joins a
// transaction already running, so the same schema is imported both ways.

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/generic_importer_fixture.h"
#include "kzeron/database/kz_inserted_ids.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace importer_test {

namespace {

// Tables of every kind the table pass writes: renamed tables and columns,
// comments with other scripts, defaults, nullable columns, no key, no
// column, a view, a schema namespace, foreign keys.
QList<model::app_table_ptr> writerSchema()
{
    const model::app_table_ptr customer =
        makeTable(QStringLiteral("customer"), {"name", "e-mail", "2fa", "score"});
    customer->setDescription(QStringLiteral("Who buys: Käufer, 顧客"));
    customer->getListOfColumns()->getByPosition(0)->setDescription(QStringLiteral("Full name"));
    customer->getListOfColumns()->getByPosition(1)->setNotNull(false);
    customer->getListOfColumns()->getByPosition(2)->setDefaultValue(QStringLiteral("0"));
    const model::app_table_ptr order = makeTable(QStringLiteral("order"), {"placed", "total"});
    addForeignKey(order, {qMakePair(QStringLiteral("customer_id"), QStringLiteral("id"))},
                  QStringLiteral("customer"));
    const model::app_table_ptr line = makeTable(QStringLiteral("line_item"), {"qty"},
                                                {QStringLiteral("order_no"), QStringLiteral("line_no")});
    const model::app_table_ptr node = makeTable(QStringLiteral("node"), {"label"}, {"id"},
                                                QStringLiteral("tree"), QStringLiteral("shop"));
    const model::app_table_ptr log = makeTable(QStringLiteral("log"), {"text"}, {});
    const model::app_table_ptr empty = makeTable(QStringLiteral("empty"), {});
    const model::app_table_ptr view = makeTable(QStringLiteral("v_customer"), {"name"}, {});
    view->setIsView(true);
    return {customer, order, line, node, log, empty, view};
}

// Tables of every kind of foreign key the relationship pass writes: to
// another table, two on one column, to itself (which adds the other side
// there), one-to-one (a mirrored pair made once), composite, in a schema
// namespace, from a table without column (whose stand-in goes), and two to
// an entity the project held before the import.
QList<model::app_table_ptr> relationshipSchema()
{
    const model::app_table_ptr customer = makeTable(QStringLiteral("customer"), {"name"});
    const model::app_table_ptr client = makeTable(QStringLiteral("client"), {"name"});
    const model::app_table_ptr order = makeTable(QStringLiteral("order"), {"placed"});
    addForeignKey(order, {qMakePair(QStringLiteral("customer_id"), QStringLiteral("id"))},
                  QStringLiteral("customer"))
        ->getListColumns()->getByPosition(0)->setNotNull(true);
    addForeignKey(order, {qMakePair(QStringLiteral("customer_id"), QStringLiteral("id"))},
                  QStringLiteral("client"));
    const model::app_table_ptr node = makeTable(QStringLiteral("node"), {"label"}, {"id"},
                                                QStringLiteral("tree"), QStringLiteral("shop"));
    addForeignKey(node, {qMakePair(QStringLiteral("parent_id"), QStringLiteral("id"))},
                  QStringLiteral("node"), QStringLiteral("tree"));
    const model::app_table_ptr person = makeTable(QStringLiteral("person"), {"name"});
    const model::app_table_ptr passport = makeTable(QStringLiteral("passport"), {"number"});
    addKeyForeignKey(person, QStringLiteral("passport"));
    addKeyForeignKey(passport, QStringLiteral("person"));
    const model::app_table_ptr target = makeTable(QStringLiteral("target"), {"name"}, {"a", "b"});
    const model::app_table_ptr line = makeTable(QStringLiteral("line"), {"qty"});
    addForeignKey(line, {qMakePair(QStringLiteral("fb"), QStringLiteral("b")), qMakePair(QStringLiteral("fa"), QStringLiteral("a"))},
                  QStringLiteral("target"));
    const model::app_table_ptr link = makeTable(QStringLiteral("link"), {});
    addForeignKey(link, {qMakePair(QStringLiteral("node_id"), QStringLiteral("id"))},
                  QStringLiteral("node"), QStringLiteral("tree"));
    link->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), QStringLiteral("shop"));
    const model::app_table_ptr held = makeTable(QStringLiteral("note"), {"text"});
    addForeignKey(held, {qMakePair(QStringLiteral("held_id"), QStringLiteral("id"))}, QStringLiteral("Held1"));
    held->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), QStringLiteral("shop"));
    // A second other side on the held entity is ordered after the first.
    const model::app_table_ptr memo = makeTable(QStringLiteral("memo"), {"text"});
    addForeignKey(memo, {qMakePair(QStringLiteral("held_id"), QStringLiteral("id"))}, QStringLiteral("Held1"));
    memo->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), QStringLiteral("shop"));
    return {order, customer, client, node, person, passport, target, line, link, held, memo};
}

// Every row of the tables an import writes, in id order, one line each:
// "table|column=storage class:value|...". A time keeps its storage class
// and its form, digits read as 9, as it differs per run.
QStringList storedRows()
{
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    QStringList rows;
    for (const char *table : {"t_entity", "t_property", "t_property_type", "t_relationship"}) {
        QStringList columns;
        QSqlQuery info(database);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table))))
            return {QStringLiteral("unreadable ") + QLatin1String(table)};
        while (info.next())
            columns << info.value(1).toString();
        QStringList selected;
        for (const QString &column : std::as_const(columns))
            selected << QStringLiteral("typeof(\"%1\") || ':' || quote(\"%1\")").arg(column);
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id")
                            .arg(selected.join(QStringLiteral(", ")), QLatin1String(table))))
            return {QStringLiteral("unreadable ") + QLatin1String(table)};
        static const QRegularExpression digit(QStringLiteral("[0-9]"));
        while (query.next()) {
            QString line = QLatin1String(table);
            for (int i = 0; i < columns.count(); ++i) {
                QString value = query.value(i).toString();
                if (columns.at(i).startsWith(QLatin1String("dt_")))
                    value.replace(digit, QStringLiteral("9"));
                line += QLatin1Char('|') + columns.at(i) + QLatin1Char('=') + value;
            }
            rows << line;
        }
    }
    QSqlQuery sequences(database);
    if (sequences.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence ORDER BY name"))) {
        while (sequences.next())
            rows << QStringLiteral("sequence|%1=%2").arg(sequences.value(0).toString(),
                                                         sequences.value(1).toString());
    }
    return rows;
}

// What the project file holds before the import, in plain SQL.
QStringList beforeImport(const QString &state)
{
    const QString entity = QStringLiteral(
        "INSERT INTO t_entity (id, name, namespace, project_id) VALUES (%1, 'Held%1', 'shop', 1)");
    const QString property =
        QStringLiteral("INSERT INTO t_property (id, name, entity_id) VALUES (%1, 'held%1', 1)");
    const QString type = QStringLiteral("INSERT INTO t_property_type (id, primitive_type) VALUES (%1, 'int')");
    if (state == QLatin1String("rows held"))
        return {entity.arg(1), entity.arg(4), property.arg(1), property.arg(7), type.arg(3)};
    if (state == QLatin1String("rows deleted"))
        return {entity.arg(1), entity.arg(9), property.arg(1), property.arg(12), type.arg(30),
                QStringLiteral("DELETE FROM t_entity WHERE id = 9"),
                QStringLiteral("DELETE FROM t_property WHERE id = 12"),
                QStringLiteral("DELETE FROM t_property_type WHERE id = 30")};
    return {};
}

// Imports the schema into a new project file holding those rows first; the
// rows stored and the trace of the run. Inside a transaction already
// running, the import saves each entity the usual way.
struct import_outcome
{
    QStringList rows;
    QStringList trace;
    QString result;
};

import_outcome importSchema(const QString &state, bool inRunningTransaction,
                            const QList<model::app_table_ptr> &tables = writerSchema())
{
    import_outcome outcome;
    open_project opened;
    if (!opened.exec(beforeImport(state))) {
        outcome.result = QStringLiteral("the rows before could not be written");
        return outcome;
    }
    // The project holds the entities written before, as when they were
    // there when it was opened.
    opened.reopen();
    plugin::generic_importer importer;
    importer.setProcessName(QStringLiteral("TVL_TEST_IMPORT"));
    const signal_log log(importer);
    {
        const tvltest::DebugCapture capture;
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        std::unique_ptr<kz::KzTransactionScope> running;
        if (inRunningTransaction)
            running = std::make_unique<kz::KzTransactionScope>(kz::KzSqlDatabase::getDatabase());
        const kz_bool result = runDriver(importer, tableList(tables));
        if (running)
            QTest::qVerify(!running->finish(true).isValid(), "finish", "", __FILE__, __LINE__);
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
        outcome.result = result ? QStringLiteral("imported") : result.getDescription();
        outcome.trace = capture.lines();
    }
    outcome.rows = storedRows();
    return outcome;
}

int writerRuns(const QStringList &trace)
{
    int runs = 0;
    for (const QString &line : trace)
        runs += line.contains(QLatin1String("(row writer")) ? 1 : 0;
    return runs;
}

} // namespace

class GenericImporterRowWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsEqualTheUsualSave_data();
    void rowsEqualTheUsualSave();
    void relationshipRowsEqualTheUsualSave_data();
    void relationshipRowsEqualTheUsualSave();
    void aFailureInTheWriterRetriesEachTable_data();
    void aFailureInTheWriterRetriesEachTable();
    void aConflictInAManyRowStatementTakesTheRunBack();
    void aRefusedRelationshipRowRetriesEachTable();
    void theNextIdsAfterAnImportAreTheTablesOwn();
};

TVL_TEST_CLASS(GenericImporterRowWriterTest);

void GenericImporterRowWriterTest::rowsEqualTheUsualSave_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("a new project") << "new";
    // Ids do not start at 1.
    QTest::newRow("a project holding rows") << "rows held";
    // The numbering goes on above the deleted rows, as SQLite's does.
    QTest::newRow("a project whose last rows were deleted") << "rows deleted";
}

void GenericImporterRowWriterTest::rowsEqualTheUsualSave()
{
    QFETCH(QString, state);
    const import_outcome written = importSchema(state, false);
    const import_outcome saved = importSchema(state, true);
    QCOMPARE(written.result, QStringLiteral("imported"));
    QCOMPARE(saved.result, QStringLiteral("imported"));
    // The writer wrote the table pass, an entity's properties and their
    // types by one statement each, and the relationship pass the property,
    // type and relationship of the one foreign key with those of its other
    // side; the usual save wrote everything in the other run.
    const int tables = static_cast<int>(writerSchema().count());
    QCOMPARE(writerRuns(written.trace), 3 * tables + 3);
    QCOMPARE(writerRuns(saved.trace), 0);
    if (written.rows != saved.rows)
        qInfo("written:\n%s\nsaved:\n%s", qPrintable(written.rows.join(QLatin1Char('\n'))),
              qPrintable(saved.rows.join(QLatin1Char('\n'))));
    QVERIFY(written.rows.count() > 30);
    for (qsizetype i = 0; i < qMax(written.rows.count(), saved.rows.count()); ++i)
        QCOMPARE(written.rows.value(i), saved.rows.value(i));
}

void GenericImporterRowWriterTest::relationshipRowsEqualTheUsualSave_data()
{
    rowsEqualTheUsualSave_data();
}

// The relationship pass writes each foreign key's rows, and those of the
// other side it makes, through writers of its own: the rows are the usual
// save's, and no update follows them.
void GenericImporterRowWriterTest::relationshipRowsEqualTheUsualSave()
{
    QFETCH(QString, state);
    const import_outcome written = importSchema(state, false, relationshipSchema());
    const import_outcome saved = importSchema(state, true, relationshipSchema());
    QCOMPARE(written.result, saved.result);
    QVERIFY(writerRuns(written.trace) > 3 * relationshipSchema().count());
    QCOMPARE(writerRuns(saved.trace), 0);
    static const QRegularExpression update(QStringLiteral("^\\[Kzeron\\] [^(]* \\([^)]*\\) : UPDATE \"t_(relationship|property)\" "));
    QCOMPARE(written.trace.filter(update), QStringList());
    QVERIFY(!saved.trace.filter(update).isEmpty());
    if (written.rows != saved.rows)
        qInfo("written:\n%s\nsaved:\n%s", qPrintable(written.rows.join(QLatin1Char('\n'))),
              qPrintable(saved.rows.join(QLatin1Char('\n'))));
    QVERIFY(written.rows.count() > 60);
    for (qsizetype i = 0; i < qMax(written.rows.count(), saved.rows.count()); ++i)
        QCOMPARE(written.rows.value(i), saved.rows.value(i));
}

void GenericImporterRowWriterTest::aFailureInTheWriterRetriesEachTable_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");
    QTest::newRow("a property row in the middle of the run")
        << "BEFORE INSERT ON t_property WHEN NEW.name = 'qty'"
        << "Error saving entity 'line_item' : ";
    QTest::newRow("a type row in the middle of the run")
        << "BEFORE INSERT ON t_property_type WHEN NEW.default_value = 'refused'"
        << "Error saving entity 'customer' : ";
    QTest::newRow("the key of the last table")
        << "BEFORE INSERT ON t_property WHEN NEW.name = 'tvl_no_id' AND "
           "(SELECT name FROM t_entity WHERE id = NEW.entity_id) = 'v_customer'"
        << "Error saving entity 'v_customer' : ";
}

// A row the file refuses in the middle of the writer's run takes the whole
// run back; the run made again saves every other table, announced once.
void GenericImporterRowWriterTest::aFailureInTheWriterRetriesEachTable()
{
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    const open_project opened;
    QVERIFY(opened.exec({QStringLiteral("CREATE TRIGGER refuse_row ") + refusal
                         + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;")}));
    QList<model::app_table_ptr> tables = writerSchema();
    tables.first()->getListOfColumns()->getByPosition(3)->setDefaultValue(QStringLiteral("'refused'"));
    plugin::generic_importer importer;
    const signal_log log(importer);
    const kz_bool result = runDriver(importer, tableList(tables));

    QVERIFY(!result);
    QVERIFY2(result.getDescription().startsWith(message), qPrintable(result.getDescription()));
    QCOMPARE(result.getDescription().count(QStringLiteral("refused by the test")), 1);
    const int kept = static_cast<int>(tables.count()) - 1;
    QCOMPARE(importer.getImportCount(), kept);
    QCOMPARE(log.linesStartingWith("insert ").count(), kept);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity").toInt(), kept);
    // Every stored property belongs to a stored entity and has its own type.
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE entity_id NOT IN (SELECT id FROM t_entity)")
                 .toInt(),
             0);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property p JOIN t_property_type t ON "
                          "t.id = p.property_type_id AND t.property_id = p.id")
                 .toInt(),
             opened.value("SELECT COUNT(*) FROM t_property").toInt());
}

// A property row that meets an id the file already holds, third of the
// first entity's many-row statement on a table without triggers, ends the
// statement with its first rows written: the run is still taken back whole,
// and the run made again saves every table once.
void GenericImporterRowWriterTest::aConflictInAManyRowStatementTakesTheRunBack()
{
    const open_project opened;
    QVERIFY(opened.exec({QStringLiteral(
        "CREATE TRIGGER take_an_id AFTER INSERT ON t_entity WHEN NEW.name = 'customer' BEGIN "
        "INSERT INTO t_property (id, name) VALUES ((SELECT COALESCE(max(id), 0) FROM t_property) + 3, 'taken'); "
        "END;")}));
    const QList<model::app_table_ptr> tables = writerSchema();
    plugin::generic_importer importer;
    const signal_log log(importer);
    QStringList failed;
    kz_bool result;
    {
        const tvltest::DebugCapture capture;
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        result = runDriver(importer, tableList(tables));
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
        for (const QString &line : capture.lines()) {
            if (line.contains(QLatin1String("(row writer")) && line.contains(QLatin1String(", failed)")))
                failed << line;
        }
    }

    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed.first().contains(QLatin1String("INTO \"t_property\" (")), qPrintable(failed.first()));
    QCOMPARE(importer.getImportCount(), static_cast<int>(tables.count()));
    QCOMPARE(log.linesStartingWith("insert ").count(), static_cast<int>(tables.count()));
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity").toInt(), static_cast<int>(tables.count()));
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE name = 'taken'").toInt(), 1);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE name != 'taken' AND "
                          "entity_id NOT IN (SELECT id FROM t_entity)").toInt(),
             0);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property p JOIN t_property_type t ON "
                          "t.id = p.property_type_id AND t.property_id = p.id")
                 .toInt(),
             opened.value("SELECT COUNT(*) FROM t_property WHERE name != 'taken'").toInt());
}

// A relationship row the file refuses (that of the other side the first
// foreign key makes) takes the whole run back; the run made again refuses
// that table's relationships only, and announces each changed entity once.
void GenericImporterRowWriterTest::aRefusedRelationshipRowRetriesEachTable()
{
    const open_project opened;
    QVERIFY(opened.exec({QStringLiteral("CREATE TRIGGER refuse_row BEFORE INSERT ON t_relationship "
                                        "WHEN NEW.foreign_key = 'customer_id' "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;")}));
    const QList<model::app_table_ptr> tables = relationshipSchema();
    plugin::generic_importer importer;
    const signal_log log(importer);
    const kz_bool result = runDriver(importer, tableList(tables));

    QVERIFY(!result);
    QVERIFY2(result.getDescription().startsWith("Error saving entity relationship 'order' : "),
             qPrintable(result.getDescription()));
    QCOMPARE(result.getDescription().count(QStringLiteral("refused by the test")), 1);
    QCOMPARE(importer.getImportCount(), static_cast<int>(tables.count()));
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity").toInt(), static_cast<int>(tables.count()));
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property p JOIN t_entity e ON e.id = p.entity_id "
                          "WHERE e.name = 'order' AND p.relation_id IS NOT NULL").toInt(),
             0);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE name = 'list_of_parent_id_inverse'").toInt(), 1);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_relationship r JOIN t_property p ON p.id = r.inverse_property_id "
                          "JOIN t_property q ON q.id = r.property_id WHERE q.name = 'node_id'").toInt(),
             1);
    QStringList updates = log.linesStartingWith("update ");
    QCOMPARE(updates.count(), static_cast<int>(QSet<QString>(updates.begin(), updates.end()).count()));
    QVERIFY(updates.contains("update shop::tree::node"));
    QVERIFY(!updates.contains("update order"));
}

// The saves that follow an import in its transaction guess the ids of their
// new rows from the last ids the run wrote: the writers of both passes write
// property and type rows, and the guess is the table's own next id.
void GenericImporterRowWriterTest::theNextIdsAfterAnImportAreTheTablesOwn()
{
    const open_project opened;
    plugin::generic_importer importer;
    importer.setProcessName(QStringLiteral("TVL_TEST_IMPORT"));
    const kz_bool result = runDriver(importer, tableList(writerSchema()));
    QVERIFY2(result, qPrintable(result.getDescription()));
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    for (const char *table : {"t_entity", "t_property", "t_property_type", "t_relationship"}) {
        QSqlQuery highest(database);
        QVERIFY(highest.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(QLatin1String(table))));
        QVERIFY(highest.next());
        QCOMPARE(kz::dao::KzInsertedIds::expectedNext(database, QLatin1String(table)),
                 highest.value(0).toLongLong() + 1);
    }
}

} // namespace importer_test

#include "generic_importer_row_writer_test.moc"

