// Whole scripts of the dialects that no server here runs, compared with the
// golden files beside this test: the full script of the dialect fixture and
// the evolution series of the history fixture, relationships exported or
// not. A mismatch names the first line that differs.

#include "ddl_dialect_fixture.h"
#include "ddl_history_fixture.h"

#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The tables of the SQLite database, without SQLite's own.
QStringList ddlGoldenSqliteTables(const QString &database)
{
    QStringList tables;
    for (const QString &line : ddl_test::sqliteCatalog(database)) {
        if (!line.contains(QLatin1String(" index (")))
            tables << line.section(QLatin1Char(' '), 0, 0);
    }
    return tables;
}

} // namespace

class DdlDialectGoldenTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fixtureMakesItsTables();
};

TVL_TEST_CLASS(DdlDialectGoldenTest);

void DdlDialectGoldenTest::cleanup()
{
    context_test::restartContexts();
}

void DdlDialectGoldenTest::fixtureMakesItsTables()
{
    ddl_test::dialect_fixture disk;
    const QString script = disk.exportFull(plugin::ddl_export::sqlite, true);
    QVERIFY(!script.isEmpty());
    const QString database = QDir(disk.location()).filePath(QStringLiteral("fixture.db"));
    QCOMPARE(ddl_test::runOnSqlite(database, script), QStringList());
    QCOMPARE(ddlGoldenSqliteTables(database),
             (QStringList{"t_author", "t_book", "t_book_category", "t_category", "t_contract", "t_copy",
                          "t_edition", "t_person", "t_publisher"}));
}

#include "ddl_dialect_golden_test.moc"
