// A write that fails because of the file itself says so with the file's
// name: a file open for reading only, a file that SQLite could open only for
// reading, a database that cannot grow; other failures keep their text.
#include "support/test_registry.h"
#include "support/write_protection.h"
#include "kzeron/dao/dao_fixtures.h"

#include <QSqlQuery>
#include <QTest>

using namespace dao_test;

// Each data row provokes one fault after a first row was stored, then checks the start of the
// error text.
class KzDaoFileFaultTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { useFreshNoteTable(m_dir); }
    void cleanup()
    {
        // The setting is shared by the whole process, and a page limit belongs to its connection,
        // so both are dropped before the next row runs.
        kz::KzSqlDatabase::getSingleton()->setReadOnly(false);
        kz::KzSqlDatabase::clearAllDatabases();
    }

    void faultOfTheFileIsNamed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("the setting is read-only") << "setting" << "'<f>' is read-only: nothing was written";
        QTest::newRow("SQLite could open the file only for reading") << "file" << "'<f>' is read-only";
        QTest::newRow("the database cannot grow") << "full" << "'<f>': the disk is full";
        QTest::newRow("another failure keeps its text") << "table" << "no such table: t_note";
    }

    void faultOfTheFileIsNamed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        const QString path = kz::KzSqlDatabase::getSingleton()->getDatabaseName();
        QVERIFY(!insertText(QStringLiteral("kept")).isValid());
        QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
        if (fault == QLatin1String("setting")) {
            kz::KzSqlDatabase::getSingleton()->setReadOnly(true);
        } else if (fault == QLatin1String("full")) {
            QVERIFY(statement.exec(QStringLiteral("PRAGMA page_count")) && statement.next());
            const int pages = statement.value(0).toInt();
            // Capping the database at its present size leaves no page to add: with 3 pages in use
            // the limit becomes 3, and the 100000-character text below cannot fit into the space
            // left in them.
            QVERIFY(statement.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        } else if (fault == QLatin1String("table")) {
            QVERIFY(statement.exec(QStringLiteral("DROP TABLE t_note")));
        }
        // Releases the statement, which would otherwise still hold the connection that the next
        // branch closes.
        statement = QSqlQuery();

        QSqlError error;
        if (fault == QLatin1String("file")) {
            // A connection opened earlier would keep its write access, so it is closed before the
            // file is protected. Closing again afterwards gives noteCount a new connection.
            kz::KzSqlDatabase::clearAllDatabases();
            const tvltest::write_protection protection(path);
            QVERIFY(protection.made());
            error = insertText(QStringLiteral("refused"));
            kz::KzSqlDatabase::clearAllDatabases();
        } else {
            error = insertText(QString(100000, QLatin1Char('x')));
        }

        QVERIFY(error.isValid());
        QVERIFY2(error.databaseText().startsWith(text.replace(QStringLiteral("<f>"), path)), qPrintable(error.text()));
        // With the table dropped, noteCount would give -1, so that row is left out.
        if (fault != QLatin1String("table"))
            QCOMPARE(noteCount(), 1);
    }
};

TVL_TEST_CLASS(KzDaoFileFaultTest);

#include "kz_dao_file_fault_test.moc"
