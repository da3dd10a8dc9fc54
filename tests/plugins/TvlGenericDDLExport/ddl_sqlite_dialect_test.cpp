// Statement texts of the SQLite dialect: foreign keys inside CREATE TABLE,
// the script's transaction, warning comments for what SQLite cannot alter,
// and index drops without a table.

#include "ddl_test_fixture.h"
#include "ddl_export_builder_sqlite.h"
#include "ddl_export_type_table.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "support/test_registry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The SQLite dialect with its current project settable.
class ddl_sqlite_test_builder : public plugin::ddl_export_builder_sqlite
{
public:
    // The mapping has to be filled here, because the tests call the builder directly and the
    // column types in the statements are looked up in it.
    explicit ddl_sqlite_test_builder(plugin::ddl_export *plugin) : ddl_export_builder_sqlite(plugin)
    {
        m_lstTypeMapping = getDefaultListTypeMapping();
    }
    // Takes a plain pointer and no ownership: the project has to live as long as statements are
    // being built.
    void setCurrentProject(model::project *project) { m_pCurrentProject = project; }
};

// The text of one statement for the case named, in a model of a book and
// its author, with relationships exported or not.
QString ddlSqliteStatement(const QString &which, bool exportRelationships)
{
    // The plugin comes first because the builder is given a pointer to it, and the relationship
    // setting decides whether foreign keys are written.
    plugin::ddl_export ddl;
    ddl.setExportRelationships(exportRelationships);
    ddl_sqlite_test_builder builder(&ddl);

    // The numbers are kept distinct: properties of entity 1 start at 11, those of 2 at 21 and
    // those of 3 at 31, and relationships start at 201. A new case should pick unused ones.
    const model::entity_ptr author = ddl_test::entity(1, QStringLiteral("author"), QStringLiteral("t_author"));
    const model::entity_ptr book = ddl_test::entity(2, QStringLiteral("book"), QStringLiteral("t_book"));
    const model::entity_ptr t = ddl_test::entity(3, QStringLiteral("t"), QStringLiteral("t"));
    ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(book, 21, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    const model::property_ptr writer =
        ddl_test::relation(book, 22, QStringLiteral("author"), author, model::relationship::many_to_one, 201);
    // This name ends up in the column list, in the foreign key clause and in the constraint name
    // fk_t_book_author_id.
    writer->setColumnName(QStringLiteral("author_id"));
    const model::project_ptr project = ddl_test::memoryProject({author, book, t});
    // Set before any statement is asked for; the cases below add their properties to entities that
    // are already in this project.
    builder.setCurrentProject(project.get());

    QString sql;
    // The names have to match those in statements_data to the letter. An unknown name falls
    // through all the branches and gives an empty text.
    if (which == QLatin1String("many-to-one")) {
        sql = builder.createTable(book);
    } else if (which == QLatin1String("one-to-one")) {
        ddl_test::relation(book, 23, QStringLiteral("profile"), author, model::relationship::one_to_one, 202);
        // The bar separates the clauses of the two tables, so the expected text shows which table
        // holds which key.
        sql = builder.addConstraintFKInCreateTable(book) + QLatin1Char('|') + builder.addConstraintFKInCreateTable(author);
    } else if (which == QLatin1String("one-to-many and many-to-many")) {
        ddl_test::relation(author, 12, QStringLiteral("books"), book, model::relationship::one_to_many, 203);
        ddl_test::relation(author, 13, QStringLiteral("tags"), book, model::relationship::many_to_many, 204);
        sql = builder.addConstraintFKInCreateTable(author);
    } else if (which == QLatin1String("composite key")) {
        ddl_test::property(t, 31, QStringLiteral("key"), QStringLiteral("std::pair<long, long>"),
                           QStringLiteral("k1|k2"), true);
        const model::property_ptr owner =
            ddl_test::relation(book, 23, QStringLiteral("owner"), t, model::relationship::many_to_one, 202);
        // A bar in a column name separates several columns. They pair up by position with those of
        // the key: o1 with k1 and o2 with k2.
        owner->setColumnName(QStringLiteral("o1|o2"));
        sql = builder.addConstraintFKInCreateTable(book);
    } else if (which == QLatin1String("short key")) {
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("short"), QString(), true);
        sql = builder.createTable(t);
    } else if (which == QLatin1String("forced lower-case key")) {
        // The forced SQL type replaces the one mapped from QString, so this key is typed integer
        // although its C++ type is a text.
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("QString"), QString(), true)
            ->setForceSqlType(QStringLiteral("integer"));
        sql = builder.createTable(t);
    } else if (which == QLatin1String("pair key")) {
        ddl_test::property(t, 31, QStringLiteral("key"), QStringLiteral("std::pair<long, long>"),
                           QStringLiteral("k1|k2"), true);
        sql = builder.createTable(t);
    } else if (which == QLatin1String("add unique column")) {
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"));
        // Unique and not null together show that the two are handled apart: NOT NULL stays in the
        // column, the uniqueness moves to an index.
        c->setUnique(true);
        c->setAllowNull(false);
        sql = builder.addColumn(c);
    } else if (which == QLatin1String("script")) {
        sql = builder.exportBegin() + QLatin1Char('|') + builder.exportEnd();
    } else if (which == QLatin1String("drop column")) {
        sql = builder.dropColumn(ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"),
                                                    QStringLiteral("a|b")));
    } else if (which == QLatin1String("rename column")) {
        const model::property_ptr before = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"),
                                                              QStringLiteral("a"));
        const model::property_ptr after = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"),
                                                             QStringLiteral("b"));
        sql = builder.renameColumn(before, after);
    } else if (which == QLatin1String("rename column over two lines")) {
        const model::property_ptr before = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"),
                                                              QStringLiteral("a"));
        // The new name carries a line break followed by a whole statement, to see whether it can
        // leave the comment.
        const model::property_ptr after = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"),
                                                             QStringLiteral("b\nDROP TABLE t;"));
        sql = builder.renameColumn(before, after);
    } else if (which == QLatin1String("add foreign key")) {
        sql = builder.addForeignKey(writer->getRelation());
    } else if (which == QLatin1String("drop foreign key")) {
        sql = builder.dropForeignKey(writer->getRelation());
    } else if (which == QLatin1String("one-to-many foreign key")) {
        // Turns the existing many-to-one around. The two results are joined, so an empty text
        // means that neither adding nor dropping wrote anything.
        writer->getRelation()->setType(model::relationship::one_to_many);
        sql = builder.addForeignKey(writer->getRelation()) + builder.dropForeignKey(writer->getRelation());
    } else if (which == QLatin1String("drop index")) {
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"),
                                                         QStringLiteral("a|b"));
        c->setIsIndex(true);
        sql = builder.dropIndex(c);
    }
    // Comes last, as the statements above still need the entities and relationships; the text
    // itself no longer does.
    project->terminate();
    return sql;
}

} // namespace

class DdlSqliteDialectTest : public QObject
{
    Q_OBJECT

private slots:
    // The builders work on a plugin and a model made anew for each data row, and the contexts are
    // restarted between the rows as well.
    void cleanup();
    void statements_data();
    void statements();
    void builder();
};

TVL_TEST_CLASS(DdlSqliteDialectTest);

void DdlSqliteDialectTest::cleanup()
{
    context_test::restartContexts();
}

void DdlSqliteDialectTest::statements_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("exportRelationships");
    QTest::addColumn<QString>("expected");

    // Both keys are of type long and become INTEGER. Only the primary key gets NOT NULL and
    // AUTOINCREMENT; the reference may be empty.
    QTest::newRow("a many-to-one writes its foreign key inside CREATE TABLE")
        << QStringLiteral("many-to-one") << true
        << QStringLiteral("CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, author_id INTEGER, "
                          "FOREIGN KEY (author_id) REFERENCES t_author (id));");
    QTest::newRow("without exported relationships the column stays, without clause")
        << QStringLiteral("many-to-one") << false
        << QStringLiteral("CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, author_id INTEGER);");
    // The book's table gets only the clause of its many-to-one, and the one-to-one appears in
    // t_author. The clauses end in a comma and a space because they are pieces of a longer list;
    // the full CREATE TABLE text above has no such ending.
    QTest::newRow("a one-to-one ties the target's key to the owner's key, in the target's table")
        << QStringLiteral("one-to-one") << true
        << QStringLiteral("FOREIGN KEY (author_id) REFERENCES t_author (id), |FOREIGN KEY (id) REFERENCES t_book (id), ");
    // Asked for the author, who owns both relationships; neither puts a foreign key in the owner's
    // table.
    QTest::newRow("one-to-many and many-to-many relationships add nothing")
        << QStringLiteral("one-to-many and many-to-many") << true << QString();
    // The book still has its reference to the author, so that clause comes first.
    QTest::newRow("a two-column reference names both columns on each side")
        << QStringLiteral("composite key") << true
        << QStringLiteral("FOREIGN KEY (author_id) REFERENCES t_author (id), "
                          "FOREIGN KEY (o1, o2) REFERENCES t (k1, k2), ");
    // SQLite accepts AUTOINCREMENT only on a column typed INTEGER PRIMARY KEY, so a SMALLINT key
    // must go without it or the table could not be created.
    QTest::newRow("a short key is no INTEGER key and does not count up")
        << QStringLiteral("short key") << true
        << QStringLiteral("CREATE TABLE t (id SMALLINT NOT NULL PRIMARY KEY);");
    // The type is recognized whatever its case and is written as it was given.
    QTest::newRow("a key typed integer in lower case counts up")
        << QStringLiteral("forced lower-case key") << true
        << QStringLiteral("CREATE TABLE t (id integer NOT NULL PRIMARY KEY AUTOINCREMENT);");
    // With two columns the key moves from the column to a clause of its own at the end, where
    // SQLite has no place for AUTOINCREMENT.
    QTest::newRow("a two-column key does not count up")
        << QStringLiteral("pair key") << true
        << QStringLiteral("CREATE TABLE t (k1 INTEGER NOT NULL, k2 INTEGER NOT NULL, PRIMARY KEY (k1, k2));");
    // SQLite refuses UNIQUE in ADD COLUMN, so the rule is added by a second statement. The index
    // name is made of unq, the table and the column.
    QTest::newRow("an added unique column gets a unique index instead")
        << QStringLiteral("add unique column") << true
        << QStringLiteral("ALTER TABLE t ADD COLUMN c TEXT NOT NULL;\nCREATE UNIQUE INDEX unq_t_c ON t (c);");
    QTest::newRow("every script is one transaction with foreign keys off")
        << QStringLiteral("script") << true
        << QStringLiteral("BEGIN TRANSACTION;\nPRAGMA foreign_keys = OFF;|END TRANSACTION;");
    // Each line of the warning starts with a comment sign, so the script still runs. The two
    // columns appear under their joined name, in one warning.
    QTest::newRow("a dropped column becomes a warning naming all its columns")
        << QStringLiteral("drop column") << true
        << QStringLiteral("--\n-- WARNING : SQLite database doesn't support DROP COLUMN DDL script ! --\n"
                          "--           Cannot DROP COLUMN 'a|b' for table 't'\n--");
    QTest::newRow("a renamed column becomes a warning")
        << QStringLiteral("rename column") << true
        << QStringLiteral("--\n-- WARNING : SQLite database doesn't support RENAME COLUMN DDL script ! --\n"
                          "--           Cannot RENAME COLUMN from 'a' to 'b' for table 't'\n--");
    // The line break becomes a space. Left as it was, it would end the comment, and the rest of
    // the name would run as a statement.
    QTest::newRow("a line break in a name stays inside the comment")
        << QStringLiteral("rename column over two lines") << true
        << QStringLiteral("--\n-- WARNING : SQLite database doesn't support RENAME COLUMN DDL script ! --\n"
                          "--           Cannot RENAME COLUMN from 'a' to 'b DROP TABLE t;' for table 't'\n--");
    // The constraint keeps the name it would have in an ALTER TABLE, made of fk, the table and the
    // column, so the reader can tell which key is meant.
    QTest::newRow("an added foreign key becomes a warning")
        << QStringLiteral("add foreign key") << true
        << QStringLiteral("--\n-- WARNING : SQLite database doesn't support ALTER TABLE my_table ADD CONSTRAINT DDL "
                          "script ! --\n--           Cannot ADD FOREIGN KEY 'fk_t_book_author_id' for table 't_book'\n--");
    QTest::newRow("a dropped foreign key becomes a warning")
        << QStringLiteral("drop foreign key") << true
        << QStringLiteral("--\n-- WARNING : SQLite database doesn't support ALTER TABLE my_table DROP CONSTRAINT DDL "
                          "script ! --\n--           Cannot DROP FOREIGN KEY 'fk_t_book_author_id' for table 't_book'\n--");
    // The other side holds the column, so neither an ADD nor a DROP warning is due here.
    QTest::newRow("a one-to-many has no foreign key to warn about")
        << QStringLiteral("one-to-many foreign key") << true << QString();
    // The column name "a|b" gives one index per column, each named after idx, the table and its
    // column. SQLite finds an index by its name alone, so no table is given.
    QTest::newRow("an index over two columns is dropped by name, one line each")
        << QStringLiteral("drop index") << true << QStringLiteral("DROP INDEX idx_t_a;\nDROP INDEX idx_t_b;");
}

void DdlSqliteDialectTest::statements()
{
    QFETCH(QString, which);
    QFETCH(bool, exportRelationships);
    QFETCH(QString, expected);

    const QString sql = ddlSqliteStatement(which, exportRelationships);
    QCOMPARE(sql, expected);
    // Only texts that are whole table statements are run. The foreign key clauses, the warnings
    // and the index drops are checked by their text alone.
    if (sql.startsWith(QLatin1String("CREATE TABLE")) || sql.startsWith(QLatin1String("ALTER TABLE"))) {
        // SQLite itself accepts every table statement (an added column on an
        // empty table, as evolution steps run).
        {
            // The connection and the query stay inside this block, since removeDatabase needs both
            // to be gone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqlite_dialect"));
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // t_book refers to this table. Table t is added only for ALTER TABLE, because the
            // CREATE TABLE cases make t themselves and would fail if it existed.
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t_author (id INTEGER PRIMARY KEY)")));
            if (sql.startsWith(QLatin1String("ALTER TABLE")))
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)")));
            // The SQLite driver runs one statement per exec, so the text is cut at its line
            // breaks. The added unique column makes two statements this way, and the index is
            // created after its column.
            for (const QString &statement : sql.split(QLatin1Char('\n')))
                QVERIFY2(query.exec(statement), qPrintable(statement + QLatin1Char(' ') + query.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sqlite_dialect"));
    }
}

void DdlSqliteDialectTest::builder()
{
    plugin::ddl_export ddl;
    const std::shared_ptr<plugin::ddl_export_builder> sqlite = ddl.getBuilder(plugin::ddl_export::sqlite);
    // The plugin hands out the base type; the cast shows that the SQLite dialect is behind it and
    // not another builder.
    QVERIFY(std::dynamic_pointer_cast<plugin::ddl_export_builder_sqlite>(sqlite));
    QCOMPARE(sqlite->getBuilderName(), QStringLiteral("sqlite"));
    QCOMPARE(sqlite->getDefaultSqlPropertyType(true), QStringLiteral("INTEGER"));
    QCOMPARE(sqlite->getDefaultSqlPropertyType(false), QStringLiteral("TEXT"));
    const plugin::ddl_export_builder::type_lst_type_mapping mapping = sqlite->getDefaultListTypeMapping();
    // These 37 pairs do not include an empty row, which only the editor's table adds.
    QCOMPARE(mapping.count(), 37);
    // The default type has to be the first pair, as the mapping editor locks its first row.
    QCOMPARE(mapping.getKeyByPosition(0), QStringLiteral("<default type>"));
    QCOMPARE(mapping.getByKey(QStringLiteral("qint8")), QStringLiteral("INTEGER"));
    QCOMPARE(mapping.getByKey(QStringLiteral("QByteArray")), QStringLiteral("BLOB"));
}

#include "ddl_sqlite_dialect_test.moc"
