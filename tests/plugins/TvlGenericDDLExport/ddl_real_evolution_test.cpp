// Evolution scripts on real databases: a database made from version 1 of
// the history fixture, with each step applied in order through the
// database's client, ends at the catalogue of a database made from the
// current full script. The join table whose relationship is gone stays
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

// SQLite keeps a column whose drop a warning comment stands for; a later
// step that adds the column again (a property made transient and then
// persistent) would fail on it. Leaves such ADD COLUMN statements out of the
// step, and the warnings they undo out of the earlier steps' text; notes the
// step's own dropped columns for the next steps.
QString ddlSkipReAddedSqliteColumns(const QString &step, QStringList &kept, QString &earlierSteps)
{
    static const QRegularExpression added(QStringLiteral("^ALTER TABLE (\\S+) ADD COLUMN (\\S+) "));
    static const QRegularExpression dropped(
        QStringLiteral("^--           Cannot DROP COLUMN '([^']*)' for table '([^']*)'$"),
        QRegularExpression::MultilineOption);
    QStringList lines;
    for (const QString &line : step.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = added.match(line);
        const QString column = match.captured(1) + QStringLiteral(": ") + match.captured(2);
        if (match.hasMatch() && kept.removeOne(column)) {
            earlierSteps.remove(QStringLiteral("--           Cannot DROP COLUMN '") + match.captured(2)
                                + QStringLiteral("' for table '") + match.captured(1) + QLatin1Char('\''));
            continue;
        }
        lines << line;
    }
    for (auto it = dropped.globalMatch(step); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        kept << match.captured(2) + QStringLiteral(": ") + match.captured(1);
    }
    return lines.join(QLatin1Char('\n'));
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
    QStringList kept;
    for (const QString &suffix : ddlEvolutionSteps()) {
        QString script = ddl_test::realDbScript(disk, kind, suffix);
        QString text = ddl_test::readText(script);
        if (kind == ddl_test::real_db::sqlite) {
            text = ddlSkipReAddedSqliteColumns(text, kept, steps);
            script = QDir(disk.location()).filePath(QStringLiteral("sqlite") + suffix + QStringLiteral(".sql"));
            QVERIFY(ddl_test::writeScript(script, text.toUtf8()));
        }
        QCOMPARE(evolved.runScript(script), QString());
        steps += text;
    }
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
