/*
 * Checks, without a database or a running program, how the text of a type mapping is split into
 * pairs and how the import plug-ins' command line help is laid out. Each check is a pair of slots:
 * Qt Test calls the one ending in _data first, then runs the other once per row, which fetches its
 * values by column name.
 */
#include "support/test_registry.h"

#include "database_import.h"

#include <QTest>

class DatabaseImportOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void typeMappingFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pairs");
        // Of the six parts two remain: "int~long" comes first and so wins over "int~short", "~x"
        // has nothing before its "~", and "text" has no "~" at all.
        QTest::newRow("empty parts, a part without SQL type, a repeated SQL type and a lone type skipped")
            << QStringLiteral("int~long;;~x;varchar~QString;int~short;text")
            << QStringList{"int=long", "varchar=QString"};
        QTest::newRow("pieces after the second ignored, blanks kept")
            << QStringLiteral("big int~qint64~extra; text ~QString") << QStringList{"big int=qint64", " text =QString"};
        QTest::newRow("nothing given") << QString() << QStringList();
    }

    void typeMappingFromTheCommandLine()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pairs);
        const kz::KzCollection<QString, QString> mapping = plugin::database_import::readTypeMapping(text);
        QStringList read;
        for (long index = 0; index < mapping.count(); ++index)
            read << mapping.getKeyByPosition(index) + QLatin1Char('=') + mapping.getByPosition(index);
        // Compared as a list, so the order of the pairs counts as well as their content.
        QCOMPARE(read, pairs);
    }

    void commandLineHelp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("file");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("first");
        QTest::newRow("server") << QStringLiteral("TvlMySQLImport") << false << 16
                                << QStringLiteral("--TvlMySQLImport_db_ip=\"<DB IP>\" : [Required] Database server address (IP)");
        QTest::newRow("file") << QStringLiteral("TvlSQLiteImport") << true << 12
                              << QStringLiteral("--TvlSQLiteImport_db_path=\"<DB File Path>\" : [Required] SQLite database file path");
    }

    void commandLineHelp()
    {
        QFETCH(QString, name);
        QFETCH(bool, file);
        QFETCH(int, lines);
        QFETCH(QString, first);
        plugin::database_import_kind kind;
        kind.name = name;
        kind.fileDatabase = file;
        const QStringList help = kind.commandLineInfos().split(QStringLiteral("\n  "));
        // The help starts with the separator, so splitting yields an empty piece before the first
        // line: the 16 lines of the server kind give 17 pieces, and the first line stands at index
        // 1.
        QCOMPARE(help.count(), lines + 1);
        QCOMPARE(help.at(0), QString());
        QCOMPARE(help.at(1), first);
        QCOMPARE(help.last(), QStringLiteral("--") + name
                                  + QStringLiteral("_verbose=0/1 : [Optional] Display more details during the import process"));
    }
};

TVL_TEST_CLASS(DatabaseImportOptionsTest);

#include "database_import_options_test.moc"
