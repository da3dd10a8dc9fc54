// Evolution scripts on real databases: a database made from version 1 of
// the history fixture, with each step applied in order through the
// database's client (a property made transient and persistent again, and an
// index dropped after its table was renamed, included), ends at the
// catalogue of a database made from the current full script. The join table whose relationship is gone stays
// behind; on SQLite the catalogues differ exactly by what the warning
// comments name and by the foreign keys of tables that existed before.

#include "ddl_dialect_fixture.h"
#include "ddl_history_fixture.h"
#include "ddl_real_database.h"

#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>


namespace {

const QStringList &ddlEvolutionSteps()
{
    static const QStringList steps = {QStringLiteral("_v1"), QStringLiteral("_v1_to_v2"),
                                      QStringLiteral("_v2_to_v3"), QStringLiteral("_v3_to_v4")};
    return steps;
}

// Changes the catalogue as SQLite would have, had it run what each warning
// comment of the scripts stands for: a column renamed, or dropped. Returns
// the warnings that changed nothing.
QStringList ddlApplySqliteWarnings(QStringList &catalog, const QString &scripts)
{
    QStringList idle;
    static const QRegularExpression renamed(
        QStringLiteral("^--           Cannot RENAME COLUMN from '([^']*)' to '([^']*)' for table '([^']*)'$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression dropped(
        QStringLiteral("^--           Cannot DROP COLUMN '([^']*)' for table '([^']*)'$"),
        QRegularExpression::MultilineOption);
    for (auto it = renamed.globalMatch(scripts); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString prefix = match.captured(3) + QStringLiteral(": ");
        const QRegularExpression column(QStringLiteral("\\b") + QRegularExpression::escape(match.captured(1))
                                        + QStringLiteral("\\b"));
        const QStringList before = catalog;
        for (QString &line : catalog) {
            if (line.startsWith(prefix) && !line.contains(QStringLiteral(") references ")))
                line = prefix + line.mid(prefix.length()).replace(column, match.captured(2));
        }
        if (catalog == before)
            idle << match.captured(0);
    }
    for (auto it = dropped.globalMatch(scripts); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString columnLine = match.captured(2) + QStringLiteral(": ") + match.captured(1) + QLatin1Char(' ');
        const int before = catalog.count();
        catalog.erase(std::remove_if(catalog.begin(), catalog.end(),
                                     [&](const QString &line) { return line.startsWith(columnLine); }),
                      catalog.end());
        if (catalog.count() == before)
            idle << match.captured(0);
    }
    catalog.sort();
    return idle;
}

// A step that gives a property its column again writes a note where SQLite
// kept the column: the earlier warning that the column was dropped no
// longer stands. Takes such warnings out of the steps' text.
void ddlKeepReAddedSqliteColumns(QString &steps)
{
    static const QRegularExpression kept(
        QStringLiteral("^-- Column '([^']*)' of table '([^']*)' is there already"), QRegularExpression::MultilineOption);
    for (auto it = kept.globalMatch(QString(steps)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString warning = QStringLiteral("--           Cannot DROP COLUMN '") + match.captured(1)
                                + QStringLiteral("' for table '") + match.captured(2) + QLatin1Char('\'');
        const int at = steps.indexOf(warning);
        if (at >= 0)
            steps.remove(at, warning.length());
    }
}

// The table names of the catalogue.
QStringList ddlCatalogTables(const QStringList &catalog)
{
    QStringList tables;
    for (const QString &line : catalog)
        tables << line.section(QStringLiteral(": "), 0, 0);
    tables.removeDuplicates();
    return tables;
}

} // namespace

class DdlRealEvolutionTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void stepsReachTheFullSchema_data();
    void stepsReachTheFullSchema();
};

TVL_TEST_CLASS(DdlRealEvolutionTest);

void DdlRealEvolutionTest::cleanup()
{
    context_test::restartContexts();
}

void DdlRealEvolutionTest::stepsReachTheFullSchema_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::addColumn<bool>("relationships");

    QTest::newRow("sqlite, without foreign keys") << ddl_test::real_db::sqlite << false;
    QTest::newRow("sqlite, with foreign keys") << ddl_test::real_db::sqlite << true;
    QTest::newRow("mariadb, without foreign keys") << ddl_test::real_db::mariadb << false;
    QTest::newRow("mariadb, with foreign keys") << ddl_test::real_db::mariadb << true;
    QTest::newRow("postgresql, without foreign keys") << ddl_test::real_db::postgresql << false;
    QTest::newRow("postgresql, with foreign keys") << ddl_test::real_db::postgresql << true;
}

void DdlRealEvolutionTest::stepsReachTheFullSchema()
{
    QFETCH(ddl_test::real_db, kind);
    QFETCH(bool, relationships);

    ddl_test::history_fixture disk;
    QCOMPARE(ddl_test::exportScripts(disk, ddl_test::realDbDialect(kind), relationships,
                                     plugin::ddl_export::full_and_evolution)
                 .count(),
             5);

    ddl_test::real_database evolved(kind, QStringLiteral("ddl_evolved"));
    QVERIFY2(evolved.error().isEmpty(), qPrintable(evolved.error()));
    QString steps;
    for (const QString &suffix : ddlEvolutionSteps()) {
        const QString script = ddl_test::realDbScript(disk, kind, suffix);
        QCOMPARE(evolved.runScript(script), QString());
        steps += ddl_test::readText(script);
    }
    // The index made in version 1 is dropped by the name it was made with,
    // after its table and column were renamed.
    QVERIFY(steps.contains(QStringLiteral("CREATE INDEX idx_t_book_isbn ON ")));
    QVERIFY(steps.contains(QStringLiteral("DROP INDEX idx_t_book_isbn")));
    ddl_test::real_database full(kind, QStringLiteral("ddl_full"));
    QVERIFY2(full.error().isEmpty(), qPrintable(full.error()));
    QCOMPARE(full.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());

    const QStringList expected = full.catalog();
    QStringList reached = evolved.catalog();
    const QString gone = disk.goneJoinTable() + QStringLiteral(": ");
    QVERIFY(!reached.filter(QRegularExpression(QStringLiteral("^") + gone)).isEmpty());
    reached.erase(std::remove_if(reached.begin(), reached.end(),
                                 [&](const QString &line) { return line.startsWith(gone); }),
                  reached.end());
    QVERIFY(expected.contains(QStringLiteral("t_books: index (book_title)")));

    if (kind == ddl_test::real_db::sqlite) {
        QVERIFY(steps.contains(QStringLiteral("-- WARNING : SQLite")));
        QVERIFY(steps.contains(QStringLiteral("-- Column 'note' of table 't_books' is there already")));
        ddlKeepReAddedSqliteColumns(steps);
        QCOMPARE(ddlApplySqliteWarnings(reached, steps), QStringList());
        // SQLite cannot add a foreign key to an existing table (a table made
        // later has its keys in CREATE TABLE); only such keys may be missing.
        QStringList missing;
        for (const QString &line : expected) {
            if (!reached.contains(line))
                missing << line;
        }
        for (const QString &line : missing) {
            QVERIFY2(line.contains(QStringLiteral(": foreign key (")), qPrintable(line));
            QVERIFY2(ddlCatalogTables(reached).contains(line.section(QStringLiteral(": "), 0, 0)),
                     qPrintable(line));
        }
        QCOMPARE(missing.isEmpty(), !relationships);
        reached << missing;
        reached.sort();
    }
    QCOMPARE(reached, expected);
}

#include "ddl_real_evolution_test.moc"
