/*
 * Runs the schema readers on canned answers instead of a database server. A test tells a
 * canned_catalogue which rows, or which failure, to give for a statement holding a marker text,
 * runs a reader by its name and checks the tables, progress and error text it brings back. The
 * catalogue isn't handed to the reader, so it has to be created and filled before the run. Two
 * tests work without a catalogue: one drives a small subclass of schema_reader to see a half-built
 * table freed, the other asks the readers for the type number of an SQL type.
 */
#include "support/test_registry.h"

#include "canned_catalogue.h"
#include "schema_reader.h"
#include "schema_reader_run.h"
#include "support/debug_capture.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"

#include <QTest>

using import_test::canned_catalogue;

namespace {

// A table statement of each reader answering `count` tables named t1, t2, ...
void cannedTables(canned_catalogue &catalogue, const QString &reader, int count)
{
    // The rows are filled first and their column names set below, in the same order for each
    // reader; the two lists must be changed together.
    canned_catalogue::rows tables;
    for (int index = 1; index <= count; ++index) {
        const QString name = QStringLiteral("t%1").arg(index);
        if (reader == QLatin1String("mysql"))
            tables.values << QVariantList{name, QStringLiteral("shop"), QStringLiteral("BASE TABLE"), QString()};
        else if (reader == QLatin1String("postgresql"))
            tables.values << QVariantList{name, QStringLiteral("r"), QVariant(), QStringLiteral("public")};
        else
            tables.values << QVariantList{QStringLiteral("table"), name, name};
    }
    // The MySQL reader asks for the current database as well; the answer is the same shop that the
    // table rows carry as their schema.
    if (reader == QLatin1String("mysql")) {
        catalogue.answer(QStringLiteral("SELECT DATABASE();"),
                         {{QStringLiteral("DATABASE()")}, {{QStringLiteral("shop")}}});
        tables.columns = QStringList{QStringLiteral("table_name"), QStringLiteral("table_schema"),
                                     QStringLiteral("table_type"), QStringLiteral("table_comment")};
        catalogue.answer(QStringLiteral("information_schema.tables"), tables);
    } else if (reader == QLatin1String("postgresql")) {
        tables.columns = QStringList{QStringLiteral("table_name"), QStringLiteral("table_type"),
                                     QStringLiteral("table_comment"), QStringLiteral("table_namespace")};
        // An answer is found by a piece of the statement's text, so the marker has to pick out
        // this one among the reader's statements.
        catalogue.answer(QStringLiteral("AS table_namespace"), tables);
    } else {
        tables.columns = QStringList{QStringLiteral("type"), QStringLiteral("name"), QStringLiteral("tbl_name")};
        catalogue.answer(QStringLiteral("sqlite_master"), tables);
    }
}

// A reader that starts a table, with a key column and a foreign-key column,
// and gives up on it, as a read does when a statement of that table fails.
class unfinished_table_reader : public plugin::schema_reader
{
public:
    unfinished_table_reader() : schema_reader(nullptr) {}

    // A weak pointer lets the caller see whether the table still exists without keeping it alive.
    std::weak_ptr<model::app_table> startTable()
    {
        // Without a connection the read fails, after it made the new collection.
        (void)beginRead();
        const model::app_table_ptr table = makeTable(QStringLiteral("t1"), QString(), QString(), false, 1);
        auto key = std::make_shared<model::app_column>();
        key->setName(QStringLiteral("id"));
        fileColumn(table, key, true, {});
        auto link = std::make_shared<model::app_column>();
        link->setName(QStringLiteral("t2_id"));
        fileColumn(table, link, false, {{QStringLiteral("fk"), QStringLiteral("fk"), QStringLiteral("t2"), QString(),
                                         QStringLiteral("id")}});
        // The shared pointers of this method end here, so from now on the table lives through what
        // the reader and the table's own parts hold.
        return table;
    }
};

QStringList cannedTableNames(const import_test::reader_run &run)
{
    QStringList names;
    for (long index = 0; index < run.tables->count(); ++index)
        names << run.tables->getByPosition(index)->getName();
    return names;
}

} // namespace

// Each test that runs a reader makes its own catalogue, so answers, failures and the record of
// sent statements don't carry over from one row to the next.
class SchemaReaderCannedTest : public QObject
{
    Q_OBJECT

private slots:
    void nullConnectionFailsWithAnEmptyList_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("mysql") << QStringLiteral("mysql");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("mssqlserver") << QStringLiteral("mssqlserver");
        QTest::newRow("oracle") << QStringLiteral("oracle");
    }

    void nullConnectionFailsWithAnEmptyList()
    {
        QFETCH(QString, reader);
        // Given no answers; it is here for its record of sent statements, which must stay empty
        // because the missing connection is noticed before anything is sent.
        canned_catalogue catalogue;
        const import_test::reader_run run = import_test::runSchemaReader(reader, nullptr);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), QStringLiteral("No database defined"));
        // The list exists even after this failure, so a caller may ask its count without testing
        // for null first.
        QVERIFY(run.tables);
        QCOMPARE(run.tables->count(), 0L);
        QVERIFY(catalogue.sent.isEmpty());
    }

    void serverVersionChoosesTheDefaultExpression_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("debugLine");
        // PostgreSQL's number is the major version times 10000 plus the minor, so 119999 is the
        // last value below version 12 and 120000 the first of it. Version 12 dropped the column
        // adsrc, hence the switch exactly there.
        QTest::newRow("version below 12 reads adsrc")
            << QStringLiteral("119999") << QStringLiteral("d.adsrc AS default_value")
            << QStringLiteral("[Tavrelo] PostgreSQL database version : 119999");
        QTest::newRow("version 12 reads pg_get_expr")
            << QStringLiteral("120000") << QStringLiteral("pg_get_expr(d.adbin, d.adrelid) AS default_value")
            << QStringLiteral("[Tavrelo] PostgreSQL database version : 120000");
        // An empty version text makes the test let the version statement fail. The reader then
        // takes the version as 0, which is below 120000, and the read goes on with adsrc.
        QTest::newRow("failed version statement reads adsrc")
            << QString() << QStringLiteral("d.adsrc AS default_value")
            << QStringLiteral("[Tavrelo] PostgreSQL database version : 0");
    }

    // The statements in order, the version one unprepared; the key,
    // relationship and column statements read every table at once, with
    // nothing bound.
    void serverVersionChoosesTheDefaultExpression()
    {
        QFETCH(QString, version);
        QFETCH(QString, expression);
        QFETCH(QString, debugLine);
        canned_catalogue catalogue;
        if (version.isEmpty())
            catalogue.fail(QStringLiteral("server_version_num"), 0, QStringLiteral("no such setting"));
        else
            catalogue.answer(QStringLiteral("server_version_num"),
                             {{QStringLiteral("server_version_num")}, {{version}}});
        catalogue.answer(QStringLiteral("AS table_namespace"),
                         {{QStringLiteral("table_name"), QStringLiteral("table_type"),
                           QStringLiteral("table_comment"), QStringLiteral("table_namespace")},
                          {{QStringLiteral("orders"), QStringLiteral("r"), QVariant(), QStringLiteral("sales")}}});
        tvltest::DebugCapture capture;
        // A handle without a driver: the readers refuse a null pointer but take this one, and the
        // answers come from the catalogue.
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("postgresql"), &unused);

        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(capture.count(debugLine), 1);
        // One statement each for the version, the tables, the primary keys, the relationships and
        // the columns, checked below in that order.
        QCOMPARE(catalogue.sent.count(), 5);
        QCOMPARE(catalogue.sent.at(0), QStringLiteral("direct: SHOW server_version_num;"));
        QVERIFY(catalogue.sent.at(1).startsWith(QLatin1String("prepared: SELECT c.relname AS table_name")));
        QVERIFY(catalogue.sent.at(2).contains(QLatin1String("a.attnum = ANY(i.indkey)")));
        // conkey and confkey list the columns of a foreign key in parallel, so the target column
        // is the one at the same place. With conkey {2,5} and confkey {1,3}, column 5 stands at
        // position 2 and pairs with confkey[2], which is 3. This matters for keys of several
        // columns.
        QVERIFY(catalogue.sent.at(3).contains(
            QLatin1String("af.attnum = ct.confkey[array_position(ct.conkey, a.attnum)]")));
        QVERIFY(catalogue.sent.at(3).contains(QLatin1String("a.attnum = ANY(ct.conkey)")));
        QVERIFY2(catalogue.sent.at(4).contains(expression), qPrintable(catalogue.sent.at(4)));
        // mid(2) leaves out the version and table statements; each of the other three must show
        // the bare separator, which is what a statement with nothing bound records.
        QCOMPARE(catalogue.bound.mid(2), QStringList(3, QStringLiteral("|")));
        // The hash is taken of schema and name joined by a dot, so the schema counts in the id.
        QCOMPARE(run.tables->getByPosition(0)->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(),
                 qlonglong(qHash(QStringView(u"sales.orders"), 0)));
    }

    void mysqlDefaultIsReadAsItsLiteral_data()
    {
        // The version text chooses how a default is read: the first rows come from a server that
        // gives it already written as SQL, the others from servers that give a literal as its bare
        // value.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<QVariant>("columnDefault");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("read");
        const QString mariadb = QStringLiteral("10.11.6-MariaDB-0+deb12u1");
        const QString mysql8 = QStringLiteral("8.0.36");
        const QString mysql57 = QStringLiteral("5.7.44-log");
        QTest::newRow("MariaDB's quoted text") << mariadb << "varchar" << QVariant("'N'") << "" << "'N'";
        QTest::newRow("MariaDB's expression") << mariadb << "timestamp" << QVariant("current_timestamp()") << ""
                                              << "current_timestamp()";
        // MariaDB writes the word NULL for a column whose default is NULL, and the word is kept,
        // unlike the missing default of MySQL below, which gives an empty text.
        QTest::newRow("MariaDB's NULL") << mariadb << "varchar" << QVariant("NULL") << "" << "NULL";
        QTest::newRow("MariaDB's doubled quote") << mariadb << "varchar" << QVariant("'it''s'") << "" << "'it''s'";
        // In the catalogue the quote has one backslash before it; the reader writes the quote
        // doubled instead, the standard SQL form.
        QTest::newRow("MariaDB's escaped quote") << mariadb << "varchar" << QVariant("'it\\'s'") << "" << "'it''s'";
        // The C++ literal stands for two backslashes, the escaped form of one, and one is left
        // after reading.
        QTest::newRow("MariaDB's escaped backslash") << mariadb << "varchar" << QVariant("'a\\\\b'") << ""
                                                     << "'a\\b'";
        QTest::newRow("MariaDB's escaped line break") << mariadb << "text" << QVariant("'x\\ny'") << "" << "'x\ny'";
        // MySQL and MariaDB keep the backslash of \% in a plain string, so taking it away would
        // change the value from 5\% to 5%.
        QTest::newRow("MariaDB's escaped percent sign keeps its backslash")
            << mariadb << "text" << QVariant("'5\\%'") << "" << "'5\\%'";
        // The same product name with a version below 10.2.7: the value is bare and gets its
        // quotes, so looking for MariaDB in the version text alone isn't enough.
        QTest::newRow("MariaDB 10.1's bare text") << "10.1.48-MariaDB" << "varchar" << QVariant("N") << "" << "'N'";
        QTest::newRow("MySQL 8's bare text of an enumeration") << mysql8 << "enum" << QVariant("N") << "" << "'N'";
        QTest::newRow("MySQL 8's bare text with a quote") << mysql8 << "varchar" << QVariant("it's") << "" << "'it''s'";
        // In a bare value the backslash is an ordinary character, not an escape, so the text a\b
        // keeps its single one.
        QTest::newRow("MySQL 8's bare text with a backslash") << mysql8 << "text" << QVariant("a\\b") << "" << "'a\\b'";
        // An empty text is a default of its own and becomes a pair of quotes, while the null value
        // in the row without default gives no text at all.
        QTest::newRow("MySQL 8's empty text") << mysql8 << "char" << QVariant("") << "" << "''";
        // The column's data type decides on the quotes, not the look of the value: 0 of a varchar
        // becomes '0', while -3 of an int stays bare.
        QTest::newRow("MySQL 8's text that reads as a number") << mysql8 << "varchar" << QVariant("0") << "" << "'0'";
        QTest::newRow("MySQL 8's text that reads as an expression")
            << mysql8 << "varchar" << QVariant("CURRENT_USER") << "" << "'CURRENT_USER'";
        QTest::newRow("MySQL 8 without default") << mysql8 << "varchar" << QVariant() << "" << "";
        QTest::newRow("MySQL 8's number") << mysql8 << "int" << QVariant("-3") << "" << "-3";
        QTest::newRow("MySQL 8's decimal") << mysql8 << "decimal" << QVariant("0.00") << "" << "0.00";
        // DEFAULT_GENERATED in extra marks the value as an expression, which keeps a varchar's
        // uuid() from being quoted as text.
        QTest::newRow("MySQL 8's expression") << mysql8 << "varchar" << QVariant("uuid()") << "DEFAULT_GENERATED"
                                              << "uuid()";
        // The mark is followed by more words here, so extra has to be searched for it, not
        // compared as a whole.
        QTest::newRow("MySQL 8's time of the insert")
            << mysql8 << "timestamp" << QVariant("CURRENT_TIMESTAMP")
            << "DEFAULT_GENERATED on update CURRENT_TIMESTAMP" << "CURRENT_TIMESTAMP";
        // Version 5.7 gives no such mark, so CURRENT_TIMESTAMP is taken as an expression because
        // the column is a datetime; the same word in a varchar two rows below is text and gets
        // quotes.
        QTest::newRow("MySQL 5.7's time of the insert") << mysql57 << "datetime" << QVariant("CURRENT_TIMESTAMP")
                                                        << "on update CURRENT_TIMESTAMP" << "CURRENT_TIMESTAMP";
        QTest::newRow("MySQL 5.7's date") << mysql57 << "date" << QVariant("2000-01-01") << "" << "'2000-01-01'";
        QTest::newRow("MySQL 5.7's text CURRENT_TIMESTAMP")
            << mysql57 << "varchar" << QVariant("CURRENT_TIMESTAMP") << "" << "'CURRENT_TIMESTAMP'";
    }

    // MySQL, and MariaDB before 10.2.7, give a literal default bare, and
    // MySQL 8 names the catalogue's columns in capitals: the column's default
    // is read as the SQL literal it stands for, as MariaDB writes it.
    void mysqlDefaultIsReadAsItsLiteral()
    {
        QFETCH(QString, version);
        QFETCH(QString, dataType);
        QFETCH(QVariant, columnDefault);
        QFETCH(QString, extra);
        QFETCH(QString, read);
        const auto header = [&version](const char *name) {
            const QString text = QString::fromLatin1(name);
            return version.startsWith(QLatin1String("8.")) ? text.toUpper() : text;
        };
        canned_catalogue catalogue;
        catalogue.answer(QStringLiteral("SELECT DATABASE();"), {{QStringLiteral("DATABASE()")}, {{QStringLiteral("shop")}}});
        catalogue.answer(QStringLiteral("VERSION()"), {{QStringLiteral("version")}, {{version}}});
        catalogue.answer(QStringLiteral("information_schema.tables"),
                         {{header("table_name"), header("table_schema"), header("table_type"), header("table_comment")},
                          {{QStringLiteral("item"), QStringLiteral("shop"), QStringLiteral("BASE TABLE"), QString()}}});
        // The marker is a word of the column statement. The primary key statement is given no
        // answer, and flag stays an ordinary column.
        catalogue.answer(QStringLiteral("column_default"),
                         {{header("column_name"), header("data_type"), header("column_type"), header("column_comment"),
                           header("column_default"), header("is_nullable"), header("extra")},
                          {{QStringLiteral("flag"), dataType, dataType, QString(), columnDefault, QStringLiteral("NO"),
                            extra}}});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("mysql"), &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        // The table is looked up without a schema although its row says shop, because shop is the
        // current database.
        const model::app_table_ptr table = import_test::findImportedTable(run, QString(), QStringLiteral("item"));
        QVERIFY(table);
        QCOMPARE(table->getListOfColumns()->count(), 1L);
        const model::app_column_ptr column = table->getListOfColumns()->getByPosition(0);
        QCOMPARE(column->getName(), QStringLiteral("flag"));
        QCOMPARE(column->getNotNull(), true);
        QCOMPARE(column->getDefaultValue(), read);
    }

    void failureAtTheThirdTableKeepsTheTwoBefore_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("message");
        QTest::newRow("mysql primary key")
            << QStringLiteral("mysql") << QStringLiteral("column_key = 'PRI'")
            << QStringLiteral("An error occurred getting primary key for table 't3' :\nlost connection");
        QTest::newRow("mysql columns")
            << QStringLiteral("mysql") << QStringLiteral("column_default")
            << QStringLiteral("An error occurred getting all columns for table 't3' :\nlost connection");
        QTest::newRow("sqlite columns")
            << QStringLiteral("sqlite") << QStringLiteral("pragma_table_info")
            << QStringLiteral("An error occurred getting all columns for table 't3' :\nlost connection");
    }

    void failureAtTheThirdTableKeepsTheTwoBefore()
    {
        QFETCH(QString, reader);
        QFETCH(QString, marker);
        QFETCH(QString, message);
        canned_catalogue catalogue;
        cannedTables(catalogue, reader, 4);
        // These statements run once per table, so the third run belongs to t3.
        catalogue.fail(marker, 3, QStringLiteral("lost connection"));
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(reader, &unused);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), message);
        // t3 had been started but isn't listed, since a table goes into the list after its parts
        // were read. t4 isn't reached, as the read ends at the first failure.
        QCOMPARE(cannedTableNames(run), QStringList({QStringLiteral("t1"), QStringLiteral("t2")}));
        // Progress is reported before the parts of a table are read: the third of four gives 3 *
        // 100 / 4 = 75 although t3 then fails.
        QCOMPARE(run.progress, QList<int>({25, 50, 75}));
    }

    // Its parts point at one another: the table the read gave up on goes
    // with the reader, not into the list nor anywhere else.
    void aTableGivenUpOnIsFreedWithTheReader()
    {
        std::weak_ptr<model::app_table> table;
        {
            unfinished_table_reader reader;
            table = reader.startTable();
            QCOMPARE(reader.getListOfTables()->count(), 0L);
        }
        // If the table and its columns still held one another by shared pointers, nothing would
        // release them at the end of the block and this would be false.
        QVERIFY(table.expired());
    }

    void postgresqlCatalogueFailureNamesTheFirstTable_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("message");
        // All three messages name t1, because reading the first table sets off these statements,
        // whatever tables their rows belong to.
        QTest::newRow("primary keys")
            << QStringLiteral("key_pk")
            << QStringLiteral("An error occurred getting primary key for table 't1' :\nlost connection");
        QTest::newRow("relationships")
            << QStringLiteral("constraint_name")
            << QStringLiteral("An error occurred getting all relationships for table 't1' :\nlost connection");
        QTest::newRow("columns")
            << QStringLiteral("AS typname")
            << QStringLiteral("An error occurred getting all columns for table 't1' :\nlost connection");
    }

    // The catalogue statements run once, when the first table is read.
    void postgresqlCatalogueFailureNamesTheFirstTable()
    {
        QFETCH(QString, marker);
        QFETCH(QString, message);
        canned_catalogue catalogue;
        cannedTables(catalogue, QStringLiteral("postgresql"), 4);
        catalogue.fail(marker, 1, QStringLiteral("lost connection"));
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("postgresql"), &unused);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), message);
        // Nothing is kept, as t1 itself couldn't be completed; the progress below shows the 25
        // reported for it before the failure.
        QCOMPARE(run.tables->count(), 0L);
        QCOMPARE(run.progress, QList<int>({25}));
    }

    // Rows of the whole catalogue go to the table of their schema and name;
    // rows of tables not listed are left aside.
    void postgresqlCatalogueRowsGoToTheirTable()
    {
        canned_catalogue catalogue;
        // Both schemas have a table item, so a reader that went by the name alone would mix up
        // their rows.
        const QString pub = QStringLiteral("public");
        const QString sales = QStringLiteral("sales");
        const QString item = QStringLiteral("item");
        catalogue.answer(QStringLiteral("AS table_namespace"),
                         {{QStringLiteral("table_name"), QStringLiteral("table_type"),
                           QStringLiteral("table_comment"), QStringLiteral("table_namespace")},
                          {{item, QStringLiteral("r"), QVariant(), pub},
                           {item, QStringLiteral("r"), QVariant(), sales}}});
        // The rows come with sales first, the reverse of the table list, and one belongs to a
        // table that isn't listed, so the reader can't rely on both statements giving the same
        // tables in the same order.
        catalogue.answer(QStringLiteral("key_pk"),
                         {{QStringLiteral("nspname"), QStringLiteral("relname"), QStringLiteral("key_pk")},
                          {{sales, item, QStringLiteral("code")}, {pub, item, QStringLiteral("id")},
                           {pub, QStringLiteral("other"), QStringLiteral("name")}}});
        // One foreign key, from item_id of sales.item to id of public.item, so the first table
        // must end up with no relation and the second with one.
        catalogue.answer(QStringLiteral("constraint_name"),
                         {{QStringLiteral("nspname"), QStringLiteral("relname"), QStringLiteral("attribute"),
                           QStringLiteral("table_ref"), QStringLiteral("namespace_ref"),
                           QStringLiteral("attribute_ref"), QStringLiteral("constraint_name")},
                          {{sales, item, QStringLiteral("item_id"), item, pub, QStringLiteral("id"),
                            QStringLiteral("fk_item")}}});
        const QStringList columnNames{QStringLiteral("nspname"), QStringLiteral("relname"), QStringLiteral("attname"),
                                      QStringLiteral("typname"), QStringLiteral("attnotnull")};
        const auto column = [](const QString &schema, const QString &table, const char *name) {
            return QVariantList{schema, table, QString::fromLatin1(name), QStringLiteral("int4"), QStringLiteral("t")};
        };
        catalogue.answer(QStringLiteral("AS typname"),
                         {columnNames,
                          {column(pub, item, "id"), column(pub, item, "name"),
                           column(pub, QStringLiteral("other"), "name"), column(sales, item, "code"),
                           column(sales, item, "item_id"), column(sales, item, "label")}});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("postgresql"), &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));

        const auto names = [](const model::list_of_app_column_ptr &columns) {
            QStringList found;
            for (long index = 0; columns && index < columns->count(); ++index)
                found << columns->getByPosition(index)->getName();
            return found;
        };
        // The schema public is looked up as an empty name, and the foreign key's target below is
        // given the same way; sales keeps its name.
        const model::app_table_ptr plain = import_test::findImportedTable(run, QString(), item);
        const model::app_table_ptr other = import_test::findImportedTable(run, sales, item);
        QVERIFY(plain && other);
        QCOMPARE(names(plain->getPrimaryKey()->getListColumns()), QStringList{QStringLiteral("id")});
        QCOMPARE(names(plain->getListOfColumns()), QStringList{QStringLiteral("name")});
        QCOMPARE(plain->getListOfRelations()->count(), 0L);
        QCOMPARE(names(other->getPrimaryKey()->getListColumns()), QStringList{QStringLiteral("code")});
        // Three column rows went in and one is left: code went to the primary key and item_id to
        // the foreign key.
        QCOMPARE(names(other->getListOfColumns()), QStringList{QStringLiteral("label")});
        QCOMPARE(other->getListOfRelations()->count(), 1L);
        const model::app_foreign_key_ptr key = other->getListOfRelations()->getByPosition(0);
        QCOMPARE(key->getConstraintName(), QStringLiteral("fk_item"));
        QCOMPARE(key->getTargetTableNamespace(), QString());
        QCOMPARE(names(key->getListColumns()), QStringList{QStringLiteral("item_id")});
    }

    // The column rows come in no order: each table's columns are read in
    // the order of their numbers, whatever rows of other tables lie between.
    void postgresqlColumnsComeInTheirTableOrder()
    {
        canned_catalogue catalogue;
        const QString pub = QStringLiteral("public");
        cannedTables(catalogue, QStringLiteral("postgresql"), 2);
        const auto column = [&pub](const char *table, const char *name, int number) {
            return QVariantList{pub, QString::fromLatin1(table), QString::fromLatin1(name), number,
                                QStringLiteral("int4"), QStringLiteral("f")};
        };
        // t1 gets the numbers 3, 1, 10 and 2, broken up by rows of t2. Sorted as numbers they give
        // first, second, third, tenth; sorted as text, 10 would come before 2.
        catalogue.answer(QStringLiteral("AS typname"),
                         {{QStringLiteral("nspname"), QStringLiteral("relname"), QStringLiteral("attname"),
                           QStringLiteral("attnum"), QStringLiteral("typname"), QStringLiteral("attnotnull")},
                          {column("t1", "third", 3), column("t2", "second", 2), column("t1", "first", 1),
                           column("t2", "first", 1), column("t1", "tenth", 10), column("t1", "second", 2)}});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("postgresql"), &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        const auto names = [&run](const char *table) {
            QStringList found;
            const model::list_of_app_column_ptr columns
                = import_test::findImportedTable(run, QString(), QString::fromLatin1(table))->getListOfColumns();
            for (long index = 0; index < columns->count(); ++index)
                found << columns->getByPosition(index)->getName();
            return found;
        };
        QCOMPARE(names("t1"), (QStringList{"first", "second", "third", "tenth"}));
        QCOMPARE(names("t2"), (QStringList{"first", "second"}));
    }

    void progressPerTableRow_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("tables");
        QTest::addColumn<QList<int>>("progress");
        // The percentage is cut to a whole number: of three tables the first gives 100 / 3 = 33,
        // the second 200 / 3 = 66 and the last exactly 100.
        for (const char *reader : {"mysql", "postgresql", "sqlite"}) {
            QTest::addRow("%s, four tables", reader) << QString::fromLatin1(reader) << 4 << QList<int>{25, 50, 75, 100};
            QTest::addRow("%s, three tables", reader) << QString::fromLatin1(reader) << 3 << QList<int>{33, 66, 100};
        }
    }

    void progressPerTableRow()
    {
        QFETCH(QString, reader);
        QFETCH(int, tables);
        QFETCH(QList<int>, progress);
        canned_catalogue catalogue;
        // The key and column statements are given no rows, so the tables come out without columns
        // and still count: a table with nothing in it isn't a failure.
        cannedTables(catalogue, reader, tables);
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(reader, &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(run.progress, progress);
        QCOMPARE(run.tables->count(), long(tables));
    }

    void columnTypeByPrefix_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("sqlType");
        QTest::addColumn<int>("metaType");
        // The number is what the reader must give for the type text. A longer word has to win over
        // a shorter prefix: interval begins with int but gives 4 for MySQL, not the 2 of integer,
        // and timestamp gives 16, not the 15 of time. Unsigned changes the number for MySQL, where
        // bigint(20) gives 4 and its unsigned form 5, but not for SQLite, where both INTEGER and
        // INT UNSIGNED give 4. Empty text, decimal and numeric give 0.
        const struct
        {
            const char *reader;
            const char *sqlType;
            int metaType;
        } cases[] = {
            {"mysql", "INT(11) UNSIGNED", 3}, {"mysql", "integer", 2},      {"mysql", "interval", 4},
            {"mysql", "tinyint(1)", 2},       {"mysql", "bigint(20)", 4},   {"mysql", "character varying", 10},
            {"mysql", "boolean", 1},          {"mysql", "double precision", 6}, {"mysql", "datetime", 16},
            {"mysql", "time", 15},            {"mysql", "longblob", 12},    {"mysql", "", 0},
            {"mysql", "binary(14)", 12},      {"mysql", "varbinary(255)", 12}, {"mysql", "tinyblob", 12},
            {"mysql", "mediumblob", 12},      {"mysql", "blob", 12},
            {"mysql", "decimal(12,2)", 0},    {"mysql", "numeric(20)", 0},
            {"mysql", "varchar(50)", 10},     {"mysql", "bigint(20) unsigned", 5},
            {"mysql", "smallint(5) unsigned", 3}, {"mysql", "mediumint(8)", 2}, {"mysql", "timestamp", 16},
            {"postgresql", "int4", 2},        {"postgresql", "int8", 4},    {"postgresql", "interval", 4},
            {"postgresql", "INT2", 2},        {"postgresql", "bool", 1},    {"postgresql", "float8", 6},
            {"postgresql", "numeric", 0},     {"postgresql", "bpchar", 10},  {"postgresql", "varchar", 10},
            {"postgresql", "timestamptz", 16}, {"postgresql", "timetz", 15}, {"postgresql", "date", 14},
            {"postgresql", "bytea", 12},      {"postgresql", "", 0},
            {"sqlite", "INTEGER", 4},         {"sqlite", "INT8", 4},        {"sqlite", "INTERVAL", 4},
            {"sqlite", "BIGINT", 4},          {"sqlite", "UNSIGNED INT", 4}, {"sqlite", "UNSIGNED INTEGER", 4},
            {"sqlite", "UNSIGNED BIG INT", 4}, {"sqlite", "NUMBER(5)", 6},  {"sqlite", "", 0},
            {"sqlite", "TIMESTAMP", 16},      {"sqlite", "DATETIME", 16},   {"sqlite", "INT UNSIGNED", 4},
            {"sqlite", "DECIMAL(10,5)", 0},   {"sqlite", "NUMERIC", 0},
        };
        for (const auto &each : cases)
            QTest::addRow("%s '%s'", each.reader, each.sqlType)
                << QString::fromLatin1(each.reader) << QString::fromLatin1(each.sqlType) << each.metaType;
        // The ODBC catalogue readers of SQL Server and Oracle map as MySQL does.
        for (const char *reader : {"mssqlserver", "oracle"})
            for (const auto &each : cases)
                if (qstrcmp(each.reader, "mysql") == 0)
                    QTest::addRow("%s '%s'", reader, each.sqlType)
                        << QString::fromLatin1(reader) << QString::fromLatin1(each.sqlType) << each.metaType;
    }

    void columnTypeByPrefix()
    {
        QFETCH(QString, reader);
        QFETCH(QString, sqlType);
        QFETCH(int, metaType);
        const QVariant type = import_test::readerColumnType(reader, sqlType);
        // Checked before the value: toInt gives 0 for a variant that holds nothing, which would
        // pass for the rows that expect 0.
        QCOMPARE(type.metaType().id(), int(QMetaType::Int));
        QCOMPARE(type.toInt(), metaType);
    }
};

TVL_TEST_CLASS(SchemaReaderCannedTest);

#include "schema_reader_canned_test.moc"
