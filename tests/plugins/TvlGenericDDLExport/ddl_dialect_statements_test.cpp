// Statement texts of the database dialects, read back exactly: each
// dialect's type table, name and defaults, and the statements in which it
// differs from the default dialect, the mends of its names and of the
// columns that refer to a string key included; the mends also run on the
// real databases.

#include "ddl_dialect_fixture.h"
#include "ddl_real_database.h"
#include "ddl_export_builder_mssqlserver.h"
#include "ddl_export_builder_mysql.h"
#include "ddl_export_builder_oracle.h"
#include "ddl_export_builder_postgresql.h"
#include "ddl_export_builder_sqlite.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QtTest>

using ddl_statement_db = plugin::ddl_export::database_type;
// Lets the enum stand as a column type in the data tables and be fetched by QFETCH. The macro
// specializes a template of the global namespace, so it has to stay outside the namespace below.
Q_DECLARE_METATYPE(ddl_statement_db)

namespace {

// A dialect whose current project and type mapping the test sets.
template <class Dialect>
class ddl_statement_builder : public Dialect
{
public:
    // The mapping is the dialect's default one, so saved settings have no say in the expected
    // texts. this-> is needed because the members belong to a base that depends on the template
    // parameter. The project is kept as a bare pointer, so the caller must hold the project for as
    // long as it uses the builder.
    ddl_statement_builder(plugin::ddl_export *plugin, model::project *project) : Dialect(plugin)
    {
        this->m_lstTypeMapping = this->getDefaultListTypeMapping();
        this->m_pCurrentProject = project;
    }
};

// Maps the enum value to the builder class of that dialect. PostgreSQL is the last return and so
// also takes any value not tested above it; a new dialect needs its own branch before that line.
std::unique_ptr<plugin::ddl_export_builder> ddlStatementBuilder(ddl_statement_db db, plugin::ddl_export *plugin,
                                                                 model::project *project)
{
    if (db == plugin::ddl_export::sqlite)
        return std::make_unique<ddl_statement_builder<plugin::ddl_export_builder_sqlite>>(plugin, project);
    if (db == plugin::ddl_export::mysql)
        return std::make_unique<ddl_statement_builder<plugin::ddl_export_builder_mysql>>(plugin, project);
    if (db == plugin::ddl_export::oracle)
        return std::make_unique<ddl_statement_builder<plugin::ddl_export_builder_oracle>>(plugin, project);
    if (db == plugin::ddl_export::mssqlserver)
        return std::make_unique<ddl_statement_builder<plugin::ddl_export_builder_mssqlserver>>(plugin, project);
    return std::make_unique<ddl_statement_builder<plugin::ddl_export_builder_postgresql>>(plugin, project);
}

// The text of one statement of the dialect for the case named, in a model
// of a book, its author and a table t.
QString ddlDialectCaseStatement(ddl_statement_db db, const QString &which, bool exportRelationships)
{
    // All cases start from the same three entities, of which only book has a key at first. A
    // branch then adds the properties it needs and asks the builder for the text, without a
    // database. The ids are fixed by hand, as nothing is saved: those from 11 belong to author,
    // those from 21 to book and those from 31 to t.
    plugin::ddl_export ddl;
    ddl.setExportRelationships(exportRelationships);
    const model::entity_ptr author = ddl_test::entity(1, QStringLiteral("author"), QStringLiteral("t_author"));
    const model::entity_ptr book = ddl_test::entity(2, QStringLiteral("book"), QStringLiteral("t_book"));
    const model::entity_ptr t = ddl_test::entity(3, QStringLiteral("t"), QStringLiteral("t"));
    ddl_test::property(book, 21, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    const model::project_ptr project = ddl_test::memoryProject({author, book, t});
    const std::unique_ptr<plugin::ddl_export_builder> builder = ddlStatementBuilder(db, &ddl, project.get());
    // Adds the many-to-one from book to author over author_id, under id 22. It is a lambda because
    // some cases must not have the column. The branches that call it give author its key first,
    // the key whose type the column takes over.
    const auto writer = [&]() {
        const model::property_ptr made =
            ddl_test::relation(book, 22, QStringLiteral("author"), author, model::relationship::many_to_one, 201);
        made->setColumnName(QStringLiteral("author_id"));
        return made;
    };

    // A case name that no branch matches leaves this empty. A row that expects an empty text would
    // accept that, so the names in the data tables must repeat these strings exactly.
    QString sql;
    if (which == QLatin1String("book")) {
        ddl_test::property(book, 23, QStringLiteral("title"), QStringLiteral("QString"));
        sql = builder->createTable(book);
    } else if (which == QLatin1String("string key")) {
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        sql = builder->createTable(t);
    } else if (which == QLatin1String("reserved names")) {
        // user is not among the project's entities; createTable takes the entity it is given. The
        // PostgreSQL row for it expects a plain BIGINT key, where the long key of t_book, which is
        // in the project, is BIGSERIAL.
        const model::entity_ptr user = ddl_test::entity(4, QStringLiteral("user"), QStringLiteral("user"));
        ddl_test::property(user, 41, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(user, 42, QStringLiteral("order"), QStringLiteral("int"));
        sql = builder->createTable(user);
    } else if (which == QLatin1String("mixed-case names")) {
        const model::entity_ptr users = ddl_test::entity(5, QStringLiteral("Users"), QStringLiteral("Users"));
        ddl_test::property(users, 51, QStringLiteral("userId"), QStringLiteral("long"), QString(), true);
        ddl_test::property(users, 52, QStringLiteral("createdAt"), QStringLiteral("int"));
        sql = builder->createTable(users);
    } else if (which == QLatin1String("transient key")) {
        // The key exists in the model but is transient, so the table must come out with column a
        // alone: no key column and no key clause.
        ddl_test::property(t, 31, QStringLiteral("tvl_no_id"), QStringLiteral("long"), QString(), true)
            ->setIsTransient(true);
        ddl_test::property(t, 32, QStringLiteral("a"), QStringLiteral("int"));
        sql = builder->createTable(t);
    } else if (which == QLatin1String("pair key")) {
        ddl_test::property(t, 31, QStringLiteral("key"), QStringLiteral("std::pair<long, QString>"),
                           QStringLiteral("k1|k2"), true);
        sql = builder->createTable(t);
    } else if (which == QLatin1String("many-to-one to a string key")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        const model::property_ptr column = writer();
        // The two statements are separate samples of the same column, once inside CREATE TABLE and
        // once in ALTER TABLE. Run in a row they would clash, as author_id would be added twice,
        // so this case is compared as text only.
        sql = builder->createTable(book) + QLatin1Char('\n') + builder->addColumn(column);
    } else if (which == QLatin1String("many-to-one renamed")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        // Both sides carry id 22 and differ in column name and kind: before is a plain QString in
        // writer, after the relationship over author_id. The new column's type must come from
        // author's key, not from the old column.
        const model::property_ptr before = ddl_test::property(book, 22, QStringLiteral("author"),
                                                              QStringLiteral("QString"), QStringLiteral("writer"));
        const model::property_ptr after = writer();
        after->setAllowNull(false);
        sql = builder->renameColumn(before, after);
    } else if (which == QLatin1String("indexes")) {
        ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"))->setIsIndex(true);
        ddl_test::property(t, 32, QStringLiteral("n"), QStringLiteral("int"))->setIsIndex(true);
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        writer()->setIsIndex(true);
        QStringList statements;
        for (const auto &pair : *t->getListOfPropertyHelper(true))
            statements << builder->createIndex(pair.second);
        statements << builder->createIndex(book->getListOfPropertyHelper(true)->getByKey(22));
        sql = statements.join(QLatin1Char('\n'));
    } else if (which == QLatin1String("drop index") || which == QLatin1String("drop index in a schema")) {
        if (which == QLatin1String("drop index in a schema"))
            t->setTableName(QStringLiteral("sales.t"));
        // Two columns in one property give an index each, so dropping takes two statements. In
        // table sales.t the dot becomes an underscore in the index name: idx_sales_t_a and
        // idx_sales_t_b.
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"),
                                                         QStringLiteral("a|b"));
        c->setIsIndex(true);
        sql = builder->dropIndex(c);
    } else if (which == QLatin1String("rename table")) {
        sql = builder->renameTable(ddl_test::entity(3, QStringLiteral("a"), QStringLiteral("a")),
                                   ddl_test::entity(3, QStringLiteral("b"), QStringLiteral("b")));
    } else if (which == QLatin1String("rename column")) {
        // Before and after are the same property in two states, so they share id 31 and differ in
        // the column, a against b. NOT NULL is set on the new state because MySQL's CHANGE
        // restates the whole definition and would drop it if it were left out.
        const model::property_ptr before =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"), QStringLiteral("a"));
        const model::property_ptr after =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"), QStringLiteral("b"));
        after->setAllowNull(false);
        sql = builder->renameColumn(before, after);
    } else if (which == QLatin1String("rename to equal names")) {
        const model::property_ptr before = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"));
        sql = builder->renameColumn(before, before);
    } else if (which == QLatin1String("quoted names")) {
        // The name holds a backtick and a double quote, so it tests the escape of either style:
        // MySQL doubles the backtick, PostgreSQL and Oracle the double quote. The space in a b
        // forces quotes on a column as well, while id stays bare in the dialects that quote on
        // demand.
        t->setTableName(QStringLiteral("my`t\"x"));
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(t, 32, QStringLiteral("a b"), QStringLiteral("int"));
        sql = builder->createTable(t);
    } else if (which == QLatin1String("join table")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        const model::property_ptr books =
            ddl_test::relation(author, 12, QStringLiteral("books"), book, model::relationship::many_to_many, 202);
        const model::property_ptr authors =
            ddl_test::relation(book, 24, QStringLiteral("authors"), author, model::relationship::many_to_many, 203);
        // The link is author's, so the foreign key author_id takes the type of author's key and
        // the other column, book_id, that of book's. Nothing is saved here, so the inverse is
        // joined by hand.
        const model::relationship_ptr link = books->getRelation();
        link->setExtraTable(QStringLiteral("t_author_book"));
        link->setForeignKey(QStringLiteral("author_id"));
        link->setForeignKeyOwner(QStringLiteral("book_id"));
        link->setInverse(authors);
        sql = builder->createExtraTable(link);
    } else if (which == QLatin1String("join table to a string key")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        const model::property_ptr books =
            ddl_test::relation(author, 12, QStringLiteral("books"), book, model::relationship::many_to_many, 202);
        const model::property_ptr authors =
            ddl_test::relation(book, 24, QStringLiteral("authors"), author, model::relationship::many_to_many, 203);
        const model::relationship_ptr link = books->getRelation();
        link->setExtraTable(QStringLiteral("t_author_book"));
        link->setForeignKey(QStringLiteral("author_id"));
        link->setForeignKeyOwner(QStringLiteral("book_id"));
        link->setInverse(authors);
        sql = builder->createExtraTable(link);
    } else if (which == QLatin1String("script")) {
        // The bar parts the two texts, so a result of just "|" shows that both are empty.
        sql = builder->exportBegin() + QLatin1Char('|') + builder->exportEnd();
    } else if (which == QLatin1String("short key")) {
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("short"), QString(), true);
        sql = builder->createTable(t);
    } else if (which == QLatin1String("added unique column")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        const model::property_ptr c = ddl_test::property(author, 12, QStringLiteral("c"), QStringLiteral("QString"));
        c->setUnique(true);
        c->setAllowNull(false);
        // c is made in author and then taken out of the list again, so createTable leaves it out
        // and addColumn adds it. That makes the text a script that can run from start to end, as
        // the real-database rows do with it.
        author->getListOfPropertyHelper(true)->removeByKey(12);
        sql = builder->createTable(author) + QLatin1Char('\n') + builder->addColumn(c);
    } else if (which == QLatin1String("indexed many-to-one to a string key")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        const model::property_ptr column = writer();
        column->setIsIndex(true);
        sql = builder->createTable(author) + QLatin1Char('\n') + builder->createTable(book) + QLatin1Char('\n')
              + builder->createIndex(column);
    } else if (which == QLatin1String("foreign key to a string key")) {
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("QString"), QString(), true);
        const model::property_ptr column = writer();
        // The order matters on a real database: the constraint can be added only when the
        // referring table and the table it points to both exist.
        sql = builder->createTable(author) + QLatin1Char('\n') + builder->createTable(book) + QLatin1Char('\n')
              + builder->addForeignKey(column->getRelation());
    } else if (which == QLatin1String("book with isbn")) {
        // title has no index and keeps the dialect's long text type, while isbn is indexed and
        // needs a type that an index accepts; the two side by side show that the choice is made
        // per column.
        ddl_test::property(book, 23, QStringLiteral("title"), QStringLiteral("QString"));
        const model::property_ptr isbn = ddl_test::property(book, 24, QStringLiteral("isbn"), QStringLiteral("QString"));
        isbn->setIsIndex(true);
        isbn->setAllowNull(false);
        sql = builder->createTable(book);
    } else if (which == QLatin1String("long pair key")) {
        // The constraint's full name, pk_t_customer_order_line_order_no_line_no, has 41
        // characters. SQL Server keeps it; for Oracle it becomes pk_t_customer_order_l_c2770d55:
        // the first 21 characters, an underscore and 8 of the hash, 30 in all.
        t->setTableName(QStringLiteral("t_customer_order_line"));
        ddl_test::property(t, 31, QStringLiteral("key"), QStringLiteral("std::pair<long, long>"),
                           QStringLiteral("order_no|line_no"), true);
        sql = builder->createTable(t);
    } else if (which == QLatin1String("long index name")) {
        // The full index name, idx_t_customer_order_line_customer_reference_code, has 49
        // characters, so Oracle's 30 force the same cut: 21 from the start, an underscore and 8
        // for the hash. The start alone would be the same for two columns of this table; the hash
        // of the whole name tells them apart.
        t->setTableName(QStringLiteral("t_customer_order_line"));
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"),
                                                         QStringLiteral("customer_reference_code"));
        c->setIsIndex(true);
        sql = builder->createIndex(c);
    } else if (which == QLatin1String("unique and indexed strings")) {
        // a and d are unique, b is indexed and c is neither. The bounded string type goes to a and
        // b; d keeps its number type, since numbers can be indexed as they are, and the
        // soft-delete column comes last as plain text.
        ddl_test::property(t, 31, QStringLiteral("a"), QStringLiteral("QString"))->setUnique(true);
        ddl_test::property(t, 32, QStringLiteral("b"), QStringLiteral("QString"))->setIsIndex(true);
        ddl_test::property(t, 33, QStringLiteral("c"), QStringLiteral("QString"));
        ddl_test::property(t, 34, QStringLiteral("d"), QStringLiteral("int"))->setUnique(true);
        t->setSoftDeleteColumn(QStringLiteral("deleted"));
        sql = builder->createTable(t);
    } else if (which == QLatin1String("quoted renames")) {
        t->setTableName(QStringLiteral("it's"));
        // For sp_rename the old name is read as an identifier inside a string, so it is escaped
        // twice: a]'1 becomes [a]]'1] by doubling the bracket, then [a]]''1] by doubling the
        // quote. The new name is taken literally, so b]'2 gets its quote doubled and no brackets.
        const model::property_ptr before =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"), QStringLiteral("a]'1"));
        const model::property_ptr after =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"), QStringLiteral("b]'2"));
        sql = builder->renameColumn(before, after) + QLatin1Char('\n')
              + builder->renameTable(t, ddl_test::entity(3, QStringLiteral("u"), QStringLiteral("it's [new]")));
    }
    // sql already holds the finished text, so ending the project can't change the result. The
    // branches all meet here, so none of them skips the call.
    project->terminate();
    return sql;
}

// The sequence and the trigger that fill the long key "id" of the Oracle
// table, as they follow its CREATE TABLE.
QString ddlOracleKeyFill(const QString &table)
{
    // arg replaces each %1, so the table's name goes into the sequence, the trigger and the ON
    // clause alike; it is inserted bare, which suits plain names like t_book but not quoted ones.
    // The text ends in a newline and the case puts another before the next statement, hence the
    // empty line in the rows that use it.
    return QStringLiteral("CREATE SEQUENCE seq_inc_%1 START WITH 1 INCREMENT BY 1;\n"
                          "CREATE OR REPLACE TRIGGER trigger_inc_%1\n"
                          "\tBEFORE INSERT OR UPDATE OF id ON %1\n"
                          "\tFOR EACH ROW\n"
                          "\tBEGIN\n"
                          "\t\tIF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN\n"
                          "\t\t\tSELECT seq_inc_%1.NEXTVAL INTO :NEW.id FROM DUAL;\n"
                          "\t\tEND IF;\n"
                          "\tEND;\n"
                          "\t/\n")
        .arg(table);
}

// One dialect's column of the type table, in its order.
QStringList ddlDialectMappingValues(const plugin::ddl_export_builder::type_lst_type_mapping &mapping)
{
    QStringList values;
    for (const auto &pair : mapping)
        values << pair.first + QStringLiteral(" = ") + pair.second;
    return values;
}

// The 34 C++ types of every dialect's table with the dialect's SQL types.
QStringList ddlDialectExpectedMapping(const QStringList &sqlTypes)
{
    static const QStringList cppTypes = {
        "<default type>", "bool", "kz_bool", "char", "short", "int", "long", "long long", "qlonglong", "float",
        "double", "long double", "unsigned short", "unsigned int", "unsigned long", "unsigned long long",
        "qulonglong", "qint8", "quint8", "qint16", "quint16", "qint32", "quint32", "qint64", "quint64",
        "std::string", "std::wstring", "QString", "QVariant", "QUuid", "QDate", "QTime", "QDateTime", "QByteArray",
        "kz::KzDateNeutral", "kz::KzTimeNeutral", "kz::KzDateTimeNeutral"};
    // Names and types are joined by position: index 6 is long, so the seventh type of a row's list
    // is the one expected for long, BIGINT for MySQL. value() gives an empty text past the end, so
    // a list that is too short shows up as a name without a type in the comparison instead of
    // stopping the run.
    QStringList rows;
    for (int i = 0; i < cppTypes.count(); ++i)
        rows << cppTypes.at(i) + QStringLiteral(" = ") + sqlTypes.value(i);
    return rows;
}

// The SQL type that CREATE TABLE gives a column c of the C++ type in its
// role: "key" of t, "unique" or "indexed" column of t, "plain" column, or
// "foreign key": the many-to-one column t_c of r that points at t's key c.
QString ddlIndexableColumnType(ddl_statement_db db, const QString &role, const QString &cppType)
{
    plugin::ddl_export ddl;
    ddl.setExportRelationships(true);
    const model::entity_ptr t = ddl_test::entity(1, QStringLiteral("t"), QStringLiteral("t"));
    const model::entity_ptr r = ddl_test::entity(2, QStringLiteral("r"), QStringLiteral("r"));
    // For a foreign key the type of interest is that of r's column, but c must be t's key, as that
    // is what the column points at. In the other roles t gets a separate key id, so that c is
    // judged as an ordinary column.
    const bool key = role == QLatin1String("key") || role == QLatin1String("foreign key");
    if (!key)
        ddl_test::property(t, 10, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    const model::property_ptr c = ddl_test::property(t, 11, QStringLiteral("c"), cppType, QString(), key);
    c->setUnique(role == QLatin1String("unique"));
    c->setIsIndex(role == QLatin1String("indexed"));
    ddl_test::property(r, 20, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::relation(r, 21, QStringLiteral("parent"), t, model::relationship::many_to_one, 201)
        ->setColumnName(QStringLiteral("t_c"));
    const model::project_ptr project = ddl_test::memoryProject({t, r});
    const std::unique_ptr<plugin::ddl_export_builder> builder = ddlStatementBuilder(db, &ddl, project.get());
    const bool pointing = role == QLatin1String("foreign key");
    QString sql = builder->createTable(pointing ? r : t);
    // MySQL puts the names in backticks; without them one pattern reads the statements of all the
    // dialects here.
    sql.remove(QLatin1Char('`'));
    // The space or bracket in front makes c match as a whole name, and a type is taken with its
    // length: from "(c VARCHAR(255) NOT NULL" it reads VARCHAR(255). Of a type of two words it
    // would give just the first.
    static const QRegularExpression column(QStringLiteral("[ (](c|t_c) ([A-Z0-9]+(?:\\(\\d+\\))?)"));
    for (auto it = column.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) == (pointing ? QLatin1String("t_c") : QLatin1String("c")))
            return match.captured(2);
    }
    // No column found: the whole statement is returned, so the failed comparison shows what was
    // made instead of an empty text.
    return sql;
}

} // namespace

// QtTest calls each _data slot first to fill the table and then runs the slot of the same name
// once per row, so the column names added there must match the QFETCH names. statements and
// mendsOnRealDatabases draw on the same set of cases; one checks the text, the other what a
// database makes of it.
class DdlDialectStatementsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void mappings_data();
    void mappings();
    void statements_data();
    void statements();
    void mendsOnRealDatabases_data();
    void mendsOnRealDatabases();
    void indexableTypes_data();
    void indexableTypes();
    void schemasComeFirst_data();
    void schemasComeFirst();
};

TVL_TEST_CLASS(DdlDialectStatementsTest);

void DdlDialectStatementsTest::cleanup()
{
    context_test::restartContexts();
}

void DdlDialectStatementsTest::mappings_data()
{
    QTest::addColumn<ddl_statement_db>("db");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("enumerationType");
    QTest::addColumn<QStringList>("mapping");

    // The list follows the order of the C++ types in ddlDialectExpectedMapping. An unsigned 64-bit
    // value goes up to 18446744073709551615, which has 20 digits and doesn't fit a signed 64-bit
    // integer, hence NUMERIC(20).
    QTest::newRow("sqlite: its own name and the first column of the table")
        << plugin::ddl_export::sqlite << "sqlite" << "INTEGER"
        << ddlDialectExpectedMapping(
               {"TEXT", "SMALLINT", "SMALLINT", "INTEGER", "SMALLINT", "INTEGER", "INTEGER", "INTEGER", "INTEGER",
                "FLOAT", "FLOAT", "FLOAT", "INTEGER", "INTEGER", "NUMERIC(20)", "NUMERIC(20)", "NUMERIC(20)",
                "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "NUMERIC(20)", "TEXT",
                "TEXT", "TEXT", "TEXT", "TEXT", "DATE", "TIME", "TIMESTAMP", "BLOB", "TEXT", "TEXT", "TEXT"});
    // MySQL has unsigned integer types, so the unsigned C++ types need no wider type here. TIME
    // and DATETIME keep whole seconds unless a precision is given; with (3) the milliseconds of
    // QTime and QDateTime stay. LONGTEXT stands for strings, as TEXT ends at 65535 bytes.
    QTest::newRow("mysql: BIGINT for 64 bits, DOUBLE, LONGBLOB")
        << plugin::ddl_export::mysql << "mysql" << "INTEGER"
        << ddlDialectExpectedMapping(
               {"TEXT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "INTEGER", "BIGINT", "BIGINT", "BIGINT",
                "FLOAT", "DOUBLE", "DOUBLE", "SMALLINT UNSIGNED", "INT UNSIGNED", "BIGINT UNSIGNED",
                "BIGINT UNSIGNED", "BIGINT UNSIGNED", "SMALLINT", "SMALLINT UNSIGNED", "SMALLINT",
                "SMALLINT UNSIGNED", "INTEGER", "INT UNSIGNED", "BIGINT", "BIGINT UNSIGNED", "LONGTEXT", "LONGTEXT",
                "LONGTEXT", "LONGTEXT", "LONGTEXT", "DATE", "TIME(3)", "DATETIME(3)", "LONGBLOB", "LONGTEXT",
                "LONGTEXT", "LONGTEXT"});
    // PostgreSQL has no unsigned integers, so a larger type is needed: quint16 reaches 65535,
    // beyond SMALLINT's 32767, and becomes INTEGER; quint32 reaches 4294967295, beyond INTEGER's
    // 2147483647, and becomes BIGINT.
    QTest::newRow("postgresql: BOOLEAN, BIGINT for 64 bits, BYTEA")
        << plugin::ddl_export::postgresql << "postgresql" << "INTEGER"
        << ddlDialectExpectedMapping(
               {"TEXT", "BOOLEAN", "BOOLEAN", "SMALLINT", "SMALLINT", "INTEGER", "BIGINT", "BIGINT", "BIGINT",
                "FLOAT", "FLOAT", "FLOAT", "INTEGER", "BIGINT", "NUMERIC(20)", "NUMERIC(20)", "NUMERIC(20)",
                "SMALLINT", "SMALLINT", "SMALLINT", "INTEGER", "INTEGER", "BIGINT", "BIGINT", "NUMERIC(20)", "TEXT",
                "TEXT", "TEXT", "TEXT", "TEXT", "DATE", "TIME", "TIMESTAMP WITH TIME ZONE", "BYTEA", "TEXT", "TEXT",
                "TEXT"});
    // Oracle's INTEGER is a number of 38 digits, so unsigned 64-bit values fit it. Oracle has no
    // type for a time alone; QTime goes to DATE, which holds the time of day too. The neutral
    // types add up in length: 8 for the date and 6 for the time make 14 for both.
    QTest::newRow("oracle: CLOB where the others have TEXT, VARCHAR2 for the neutral types")
        << plugin::ddl_export::oracle << "oracle" << "INTEGER"
        << ddlDialectExpectedMapping(
               {"CLOB", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "INTEGER", "INTEGER", "INTEGER", "INTEGER",
                "FLOAT", "FLOAT", "FLOAT", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "SMALLINT",
                "SMALLINT", "SMALLINT", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "CLOB", "CLOB",
                "CLOB", "CLOB", "VARCHAR2(255)", "DATE", "DATE", "TIMESTAMP", "BLOB", "VARCHAR2(8)", "VARCHAR2(6)",
                "VARCHAR2(14)"});
    // TINYINT holds 0 to 255 on SQL Server, enough for a bool but not for a negative qint8, which
    // gets SMALLINT. Enumerations are INT here and INTEGER in the other four rows.
    QTest::newRow("mssqlserver: INT, also for enumerations, TINYINT, DATETIME, IMAGE")
        << plugin::ddl_export::mssqlserver << "mssqlserver" << "INT"
        << ddlDialectExpectedMapping(
               {"TEXT", "TINYINT", "TINYINT", "SMALLINT", "SMALLINT", "INT", "BIGINT", "BIGINT", "BIGINT", "FLOAT",
                "FLOAT", "FLOAT", "INT", "BIGINT", "NUMERIC(20)", "NUMERIC(20)", "NUMERIC(20)", "SMALLINT",
                "SMALLINT", "SMALLINT", "INT", "INT", "BIGINT", "BIGINT", "NUMERIC(20)", "TEXT", "TEXT", "TEXT",
                "TEXT", "TEXT", "DATE", "TIME", "DATETIME", "IMAGE", "TEXT", "TEXT", "TEXT"});
}

void DdlDialectStatementsTest::mappings()
{
    QFETCH(ddl_statement_db, db);
    QFETCH(QString, name);
    QFETCH(QString, enumerationType);
    QFETCH(QStringList, mapping);

    plugin::ddl_export ddl;
    const std::shared_ptr<plugin::ddl_export_builder> builder = ddl.getBuilder(db);
    QCOMPARE(builder->getBuilderName(), name);
    QCOMPARE(builder->getDefaultSqlPropertyType(true), enumerationType);
    // The last fall-back type is the table's own.
    QCOMPARE(QStringLiteral("<default type> = ") + builder->getDefaultSqlPropertyType(false), mapping.first());
    // The mapping is read in two ways, from the builder and through the plugin by database, and
    // both must give the same list in the same order.
    QCOMPARE(ddlDialectMappingValues(builder->getDefaultListTypeMapping()), mapping);
    QCOMPARE(ddlDialectMappingValues(ddl.getListTypeMappingByDb(db)), mapping);
}

void DdlDialectStatementsTest::statements_data()
{
    // which names a case of ddlDialectCaseStatement, and one case may serve several dialects and
    // both settings of the relationships. The expected text is compared as a whole, spaces and
    // line breaks included.
    QTest::addColumn<ddl_statement_db>("db");
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("exportRelationships");
    QTest::addColumn<QString>("expected");

    const ddl_statement_db mysql = plugin::ddl_export::mysql;
    const ddl_statement_db postgresql = plugin::ddl_export::postgresql;

    QTest::newRow("sqlite: a transient key (a table imported without one) has no column")
        << plugin::ddl_export::sqlite << "transient key" << true << "CREATE TABLE t (a INTEGER);";
    QTest::newRow("mysql: a transient key has no column, no key clause")
        << mysql << "transient key" << true << "CREATE TABLE `t` (`a` INTEGER);";
    QTest::newRow("mysql: names in backticks, AUTO_INCREMENT, the key in its own clause")
        << mysql << "book" << false
        << "CREATE TABLE `t_book` (`id` BIGINT NOT NULL AUTO_INCREMENT, `title` LONGTEXT, PRIMARY KEY (`id`));";
    // MySQL can't put a key or index on LONGTEXT without a prefix length, so a string key has to
    // be a VARCHAR of bounded length.
    QTest::newRow("mysql: a string key is VARCHAR(255) when relationships are exported")
        << mysql << "string key" << true << "CREATE TABLE `t` (`id` VARCHAR(255) NOT NULL, PRIMARY KEY (`id`));";
    QTest::newRow("mysql: a string key is VARCHAR(255) also without foreign keys")
        << mysql << "string key" << false << "CREATE TABLE `t` (`id` VARCHAR(255) NOT NULL, PRIMARY KEY (`id`));";
    QTest::newRow("mysql: a pair key gives its string column VARCHAR(255)")
        << mysql << "pair key" << false
        << "CREATE TABLE `t` (`k1` BIGINT NOT NULL, `k2` VARCHAR(255) NOT NULL, PRIMARY KEY (`k1`, `k2`));";
    // A foreign key needs matching types on both ends, so the column takes the VARCHAR(255) of
    // author's key rather than the LONGTEXT of a plain string.
    QTest::newRow("mysql: a many-to-one to a string key is VARCHAR(255), created and added")
        << mysql << "many-to-one to a string key" << true
        << "CREATE TABLE `t_book` (`id` BIGINT NOT NULL AUTO_INCREMENT, `author_id` VARCHAR(255), "
           "PRIMARY KEY (`id`));\nALTER TABLE `t_book` ADD COLUMN `author_id` VARCHAR(255);";
    // The column holds values of author's key with or without a constraint, so its type must not
    // depend on the setting.
    QTest::newRow("mysql: without foreign keys it takes the key's VARCHAR(255) too")
        << mysql << "many-to-one to a string key" << false
        << "CREATE TABLE `t_book` (`id` BIGINT NOT NULL AUTO_INCREMENT, `author_id` VARCHAR(255), "
           "PRIMARY KEY (`id`));\nALTER TABLE `t_book` ADD COLUMN `author_id` VARCHAR(255);";
    QTest::newRow("mysql: CHANGE of a many-to-one takes the key's type and its NOT NULL")
        << mysql << "many-to-one renamed" << true
        << "ALTER TABLE `t_book` CHANGE `writer` `author_id` VARCHAR(255) NOT NULL;";
    QTest::newRow("mysql: indexed strings are VARCHAR(255), indexed without a length")
        << mysql << "indexes" << false
        << "CREATE INDEX idx_t_c ON `t` (`c`);\nCREATE INDEX idx_t_n ON `t` (`n`);\n"
           "CREATE INDEX idx_t_book_author_id ON `t_book` (`author_id`);";
    QTest::newRow("mysql: a table is renamed by RENAME TABLE")
        << mysql << "rename table" << false << "RENAME TABLE `a` TO `b`;";
    QTest::newRow("mysql: a column is renamed by CHANGE with its type")
        << mysql << "rename column" << false << "ALTER TABLE `t` CHANGE `a` `b` INTEGER NOT NULL;";
    QTest::newRow("mysql: equal names rename nothing") << mysql << "rename to equal names" << false << "";
    QTest::newRow("mysql: a backtick inside a name is doubled")
        << mysql << "quoted names" << false
        << "CREATE TABLE `my``t\"x` (`id` BIGINT NOT NULL AUTO_INCREMENT, `a b` INTEGER, "
           "PRIMARY KEY (`id`));";
    QTest::newRow("mysql: join columns to a string key are VARCHAR(255)")
        << mysql << "join table to a string key" << true
        << "CREATE TABLE t_author_book (author_id VARCHAR(255), book_id BIGINT);";
    QTest::newRow("mysql: a script has no opening or closing text") << mysql << "script" << true << "|";

    QTest::newRow("postgresql: reserved words as names are quoted")
        << postgresql << "reserved names" << true
        << "CREATE TABLE \"user\" (id BIGINT NOT NULL PRIMARY KEY, \"order\" INTEGER) WITH (OIDS = FALSE);";
    // PostgreSQL folds a bare name to lower case; the mapping layer quotes its names, so the
    // script keeps the case the same way.
    QTest::newRow("postgresql: names with capitals are quoted, so that their case is kept")
        << postgresql << "mixed-case names" << true
        << "CREATE TABLE \"Users\" (\"userId\" BIGINT NOT NULL PRIMARY KEY, \"createdAt\" INTEGER) WITH (OIDS = FALSE);";
    // BIGSERIAL makes the sequence and the default along with the column, so PostgreSQL needs no
    // further statement for the key, unlike Oracle below.
    QTest::newRow("postgresql: a numeric key is BIGSERIAL, every table WITH (OIDS = FALSE)")
        << postgresql << "book" << false
        << "CREATE TABLE t_book (id BIGSERIAL NOT NULL PRIMARY KEY, title TEXT) WITH (OIDS = FALSE);";
    QTest::newRow("postgresql: a string key stays TEXT")
        << postgresql << "string key" << true << "CREATE TABLE t (id TEXT NOT NULL PRIMARY KEY) WITH (OIDS = FALSE);";
    QTest::newRow("postgresql: a pair key keeps its types in a key clause")
        << postgresql << "pair key" << true
        << "CREATE TABLE t (k1 BIGINT NOT NULL, k2 TEXT NOT NULL, PRIMARY KEY (k1, k2)) WITH (OIDS = FALSE);";
    QTest::newRow("postgresql: a many-to-one to a string key stays TEXT")
        << postgresql << "many-to-one to a string key" << true
        << "CREATE TABLE t_book (id BIGSERIAL NOT NULL PRIMARY KEY, author_id TEXT) WITH (OIDS = FALSE);\n"
           "ALTER TABLE t_book ADD COLUMN author_id TEXT;";
    // BIGSERIAL here would give the join columns sequences of their own, while their values have
    // to come from the rows they join.
    QTest::newRow("postgresql: a join table between long keys takes their plain type, no serial")
        << postgresql << "join table" << true
        << "CREATE TABLE t_author_book (author_id BIGINT, book_id BIGINT) WITH (OIDS = FALSE);";
    // In PostgreSQL an index lies in the schema of its table, so the schema must be named in DROP
    // INDEX unless the search path covers it. The schema goes before the index name, which has
    // sales in it as well.
    QTest::newRow("postgresql: the index of a table in a schema is dropped in that schema")
        << postgresql << "drop index in a schema" << false
        << "DROP INDEX sales.idx_sales_t_a;\nDROP INDEX sales.idx_sales_t_b;";
    QTest::newRow("postgresql: an index is dropped by its name alone")
        << postgresql << "drop index" << false << "DROP INDEX idx_t_a;\nDROP INDEX idx_t_b;";
    QTest::newRow("postgresql: a column is renamed by RENAME COLUMN")
        << postgresql << "rename column" << false << "ALTER TABLE t RENAME COLUMN a TO b;";
    QTest::newRow("postgresql: a name that is no plain identifier is quoted, its quote doubled")
        << postgresql << "quoted names" << false
        << "CREATE TABLE \"my`t\"\"x\" (id BIGSERIAL NOT NULL PRIMARY KEY, \"a b\" INTEGER) "
           "WITH (OIDS = FALSE);";
    QTest::newRow("postgresql: a script has no opening or closing text") << postgresql << "script" << true << "|";

    const ddl_statement_db oracle = plugin::ddl_export::oracle;
    const ddl_statement_db mssqlserver = plugin::ddl_export::mssqlserver;

    // INTEGER alone doesn't number the rows. The trigger takes the next sequence value when id is
    // 0 or NULL, so a row with another id keeps the value it brings. The slash on a line by itself
    // ends a PL/SQL block for SQL*Plus, so it is part of the script and not of the trigger.
    QTest::newRow("oracle: a long key gets a sequence and a trigger that fill it")
        << oracle << "book" << true
        << "CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY, title CLOB);\n"
           "CREATE SEQUENCE seq_inc_t_book START WITH 1 INCREMENT BY 1;\n"
           "CREATE OR REPLACE TRIGGER trigger_inc_t_book\n"
           "\tBEFORE INSERT OR UPDATE OF id ON t_book\n"
           "\tFOR EACH ROW\n"
           "\tBEGIN\n"
           "\t\tIF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN\n"
           "\t\t\tSELECT seq_inc_t_book.NEXTVAL INTO :NEW.id FROM DUAL;\n"
           "\t\tEND IF;\n"
           "\tEND;\n"
           "\t/\n";
    // Oracle accepts no CLOB as a key or in an ordinary index, so the string type changes to
    // VARCHAR2; 4000 bytes is its usual limit.
    QTest::newRow("oracle: a QString key is VARCHAR2(4000), without sequence")
        << oracle << "string key" << true << "CREATE TABLE t (id VARCHAR2(4000) NOT NULL PRIMARY KEY);";
    QTest::newRow("oracle: a pair key is a named constraint, without sequence")
        << oracle << "pair key" << false
        << "CREATE TABLE t (k1 INTEGER NOT NULL, k2 VARCHAR2(4000) NOT NULL, CONSTRAINT pk_t_k1_k2 PRIMARY KEY (k1, k2));";
    // A name made up longer than 30 characters keeps its start and ends with a hash of the whole.
    QTest::newRow("oracle: the key constraint's name is cut to 30 characters")
        << oracle << "long pair key" << false
        << "CREATE TABLE t_customer_order_line (order_no INTEGER NOT NULL, line_no INTEGER NOT NULL, "
           "CONSTRAINT pk_t_customer_order_l_c2770d55 PRIMARY KEY (order_no, line_no));";
    QTest::newRow("oracle: an index name is cut to 30 characters")
        << oracle << "long index name" << false
        << "CREATE INDEX idx_t_customer_order__29ee4a19 ON t_customer_order_line (customer_reference_code);";
    QTest::newRow("oracle: unique and indexed strings are VARCHAR2(4000), the others and the soft delete CLOB")
        << oracle << "unique and indexed strings" << false
        << "CREATE TABLE t (a VARCHAR2(4000) UNIQUE, b VARCHAR2(4000), c CLOB, d INTEGER UNIQUE, deleted CLOB);";
    // Oracle's ALTER TABLE takes ADD without the word COLUMN. The expected text is put together
    // from CREATE TABLE, the sequence and trigger of ddlOracleKeyFill, and the ALTER statement
    // after an empty line.
    QTest::newRow("oracle: a many-to-one to a string key is VARCHAR2(4000), created and added with ADD")
        << oracle << "many-to-one to a string key" << false
        << "CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY, author_id VARCHAR2(4000));\n"
               + ddlOracleKeyFill(QStringLiteral("t_book")) + "\nALTER TABLE t_book ADD author_id VARCHAR2(4000);";
    QTest::newRow("oracle: an added unique string is ADD with VARCHAR2(4000), never ADD COLUMN")
        << oracle << "added unique column" << false
        << "CREATE TABLE t_author (id INTEGER NOT NULL PRIMARY KEY);\n" + ddlOracleKeyFill(QStringLiteral("t_author"))
               + "\nALTER TABLE t_author ADD c VARCHAR2(4000) NOT NULL UNIQUE;";
    QTest::newRow("oracle: join columns to a string key are VARCHAR2(4000)")
        << oracle << "join table to a string key" << true
        << "CREATE TABLE t_author_book (author_id VARCHAR2(4000), book_id INTEGER);";
    QTest::newRow("oracle: an index is dropped by its name alone")
        << oracle << "drop index" << false << "DROP INDEX idx_t_a;\nDROP INDEX idx_t_b;";
    QTest::newRow("oracle: a column is renamed by RENAME COLUMN")
        << oracle << "rename column" << false << "ALTER TABLE t RENAME COLUMN a TO b;";
    // The prefix goes inside the quotes: the name is put together first, seq_inc_my`t"x, and then
    // quoted as a whole with its inner quote doubled. id is a plain name and stays bare in the
    // trigger.
    QTest::newRow("oracle: other names are quoted, the sequence's and the trigger's too")
        << oracle << "quoted names" << false
        << "CREATE TABLE \"my`t\"\"x\" (id INTEGER NOT NULL PRIMARY KEY, \"a b\" INTEGER);\n"
           "CREATE SEQUENCE \"seq_inc_my`t\"\"x\" START WITH 1 INCREMENT BY 1;\n"
           "CREATE OR REPLACE TRIGGER \"trigger_inc_my`t\"\"x\"\n"
           "\tBEFORE INSERT OR UPDATE OF id ON \"my`t\"\"x\"\n"
           "\tFOR EACH ROW\n"
           "\tBEGIN\n"
           "\t\tIF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN\n"
           "\t\t\tSELECT \"seq_inc_my`t\"\"x\".NEXTVAL INTO :NEW.id FROM DUAL;\n"
           "\t\tEND IF;\n"
           "\tEND;\n"
           "\t/\n";
    QTest::newRow("oracle: a script has no opening or closing text") << oracle << "script" << true << "|";

    // TEXT can't be an index key on SQL Server, and the key of a clustered index is limited to 900
    // bytes, which a VARCHAR(900) just fits. IDENTITY(1,1) starts at 1 and counts up by 1, so no
    // sequence or trigger follows.
    QTest::newRow("mssqlserver: a long key is an IDENTITY, an indexed string VARCHAR(900)")
        << mssqlserver << "book with isbn" << false
        << "CREATE TABLE t_book (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), title TEXT, isbn VARCHAR(900) NOT NULL);";
    QTest::newRow("mssqlserver: a QString key is VARCHAR(900), without IDENTITY")
        << mssqlserver << "string key" << false << "CREATE TABLE t (id VARCHAR(900) NOT NULL PRIMARY KEY);";
    QTest::newRow("mssqlserver: a pair key is a named constraint, without IDENTITY")
        << mssqlserver << "long pair key" << false
        << "CREATE TABLE t_customer_order_line (order_no BIGINT NOT NULL, line_no BIGINT NOT NULL, "
           "CONSTRAINT pk_t_customer_order_line_order_no_line_no PRIMARY KEY (order_no, line_no));";
    QTest::newRow("mssqlserver: unique and indexed strings are VARCHAR(900), the others and the soft delete TEXT")
        << mssqlserver << "unique and indexed strings" << false
        << "CREATE TABLE t (a VARCHAR(900) UNIQUE, b VARCHAR(900), c TEXT, d INT UNIQUE, deleted TEXT);";
    QTest::newRow("mssqlserver: a many-to-one to a string key is VARCHAR(900), created and added with ADD")
        << mssqlserver << "many-to-one to a string key" << false
        << "CREATE TABLE t_book (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), author_id VARCHAR(900));\n"
           "ALTER TABLE t_book ADD author_id VARCHAR(900);";
    QTest::newRow("mssqlserver: an added unique string is ADD with VARCHAR(900), never ADD COLUMN")
        << mssqlserver << "added unique column" << false
        << "CREATE TABLE t_author (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1));\n"
           "ALTER TABLE t_author ADD c VARCHAR(900) NOT NULL UNIQUE;";
    QTest::newRow("mssqlserver: join columns to a string key are VARCHAR(900)")
        << mssqlserver << "join table to a string key" << true
        << "CREATE TABLE t_author_book (author_id VARCHAR(900), book_id BIGINT);";
    QTest::newRow("mssqlserver: a column is renamed by sp_rename")
        << mssqlserver << "rename column" << false << "EXEC sp_rename 't.a', 'b', 'COLUMN';";
    QTest::newRow("mssqlserver: a table is renamed by sp_rename")
        << mssqlserver << "rename table" << false << "EXEC sp_rename 'a', 'b';";
    QTest::newRow("mssqlserver: sp_rename doubles quotes and brackets only the old name, its closing bracket doubled")
        << mssqlserver << "quoted renames" << false
        << "EXEC sp_rename '[it''s].[a]]''1]', 'b]''2', 'COLUMN';\nEXEC sp_rename '[it''s]', 'it''s [new]';";
    // Index names are unique only within a table on SQL Server, so the table's name has to come
    // first.
    QTest::newRow("mssqlserver: an index is dropped as table.index")
        << mssqlserver << "drop index" << false << "DROP INDEX t.idx_t_a;\nDROP INDEX t.idx_t_b;";
    QTest::newRow("mssqlserver: other names are bracketed")
        << mssqlserver << "quoted names" << false
        << "CREATE TABLE [my`t\"x] (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), [a b] INT);";
    QTest::newRow("mssqlserver: a script has no opening or closing text") << mssqlserver << "script" << true << "|";
}

void DdlDialectStatementsTest::statements()
{
    QFETCH(ddl_statement_db, db);
    QFETCH(QString, which);
    QFETCH(bool, exportRelationships);
    QFETCH(QString, expected);

    QCOMPARE(ddlDialectCaseStatement(db, which, exportRelationships), expected);
}

void DdlDialectStatementsTest::mendsOnRealDatabases_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("exportRelationships");
    QTest::addColumn<QStringList>("expected");

    // The expected lines describe the finished tables as catalog() lists them, in sorted order and
    // in the database's own type names.
    QTest::newRow("sqlite: a short key makes its table")
        << ddl_test::real_db::sqlite << "short key" << true
        << QStringList{"t: id SMALLINT NOT NULL", "t: primary key (id)"};
    // SQLite's ALTER TABLE can't add a UNIQUE column, so the uniqueness has to come from an index
    // made by a statement of its own.
    QTest::newRow("sqlite: an added unique column gets its unique index")
        << ddl_test::real_db::sqlite << "added unique column" << true
        << QStringList{"t_author: c TEXT NOT NULL", "t_author: id INTEGER NOT NULL", "t_author: primary key (id)",
                       "t_author: unique (c)"};
    QTest::newRow("mariadb: a NOT NULL unique column added to an empty table, without DEFAULT")
        << ddl_test::real_db::mariadb << "added unique column" << true
        << QStringList{"t_author: c varchar(255) NOT NULL", "t_author: id bigint(20) NOT NULL",
                       "t_author: primary key (id)", "t_author: unique (c)"};
    // PostgreSQL adds a NOT NULL column without default only while the table has no rows, which
    // holds here since the script has just made it. BIGSERIAL isn't a stored type; the catalog
    // shows bigint.
    QTest::newRow("postgresql: a NOT NULL unique column added to an empty table, without DEFAULT")
        << ddl_test::real_db::postgresql << "added unique column" << true
        << QStringList{"t_author: c text NOT NULL", "t_author: id bigint NOT NULL", "t_author: primary key (id)",
                       "t_author: unique (c)"};
    QTest::newRow("mariadb: an index on a many-to-one to a string key, both VARCHAR(255)")
        << ddl_test::real_db::mariadb << "indexed many-to-one to a string key" << false
        << QStringList{"t_author: id varchar(255) NOT NULL", "t_author: primary key (id)", "t_book: author_id varchar(255)",
                       "t_book: id bigint(20) NOT NULL", "t_book: index (author_id)", "t_book: primary key (id)"};
    // No index is asked for here, but InnoDB makes one on the referring column for its foreign
    // key, so the list has index (author_id). PostgreSQL makes none, and the same case there
    // expects no such line.
    QTest::newRow("mariadb: a foreign key to a QString key")
        << ddl_test::real_db::mariadb << "foreign key to a string key" << true
        << QStringList{"t_author: id varchar(255) NOT NULL", "t_author: primary key (id)",
                       "t_book: author_id varchar(255)", "t_book: foreign key (author_id) references t_author (id)",
                       "t_book: id bigint(20) NOT NULL", "t_book: index (author_id)", "t_book: primary key (id)"};
    QTest::newRow("mariadb: a name holding a backtick makes its table")
        << ddl_test::real_db::mariadb << "quoted names" << true
        << QStringList{"my`t\"x: a b int(11)", "my`t\"x: id bigint(20) NOT NULL", "my`t\"x: primary key (id)"};
    QTest::newRow("postgresql: a foreign key to a TEXT key")
        << ddl_test::real_db::postgresql << "foreign key to a string key" << true
        << QStringList{"t_author: id text NOT NULL", "t_author: primary key (id)", "t_book: author_id text",
                       "t_book: foreign key (author_id) references t_author (id)", "t_book: id bigint NOT NULL",
                       "t_book: primary key (id)"};
    QTest::newRow("postgresql: a quoted name makes its table")
        << ddl_test::real_db::postgresql << "quoted names" << true
        << QStringList{"my`t\"x: a b integer", "my`t\"x: id bigint NOT NULL", "my`t\"x: primary key (id)"};
}

void DdlDialectStatementsTest::mendsOnRealDatabases()
{
    QFETCH(ddl_test::real_db, kind);
    QFETCH(QString, which);
    QFETCH(bool, exportRelationships);
    QFETCH(QStringList, expected);

    // The case's text is made for the dialect that belongs to the database and written to a file,
    // since runScript takes a path. dir must live until then, as QTemporaryDir removes its folder
    // when it goes.
    const QString sql = ddlDialectCaseStatement(ddl_test::realDbDialect(kind), which, exportRelationships);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mend.sql"));
    QVERIFY(ddl_test::writeScript(path, sql.toUtf8()));
    ddl_test::real_database database(kind, QStringLiteral("ddl_mend"));
    QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
    QCOMPARE(database.runScript(path), QString());
    QCOMPARE(database.catalog(), expected);
}


void DdlDialectStatementsTest::indexableTypes_data()
{
    QTest::addColumn<ddl_statement_db>("db");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("cppType");
    QTest::addColumn<QString>("expected");

    // Holds the types a dialect gives a QString, a QByteArray and a QVariant once the column is a
    // key, unique, indexed or refers to a key.
    struct dialect_types
    {
        ddl_statement_db db;
        const char *name;
        const char *string;
        const char *bytes;
        const char *variant;
    };
    // PostgreSQL and SQLite can index their text and byte types directly, so they keep the types
    // of the mapping. The other three need a bounded type instead; for MySQL bytes become
    // VARBINARY, which has no character set.
    const dialect_types dialects[] = {
        {plugin::ddl_export::mysql, "mysql", "VARCHAR(255)", "VARBINARY(255)", "VARBINARY(255)"},
        {plugin::ddl_export::mssqlserver, "mssqlserver", "VARCHAR(900)", "VARCHAR(900)", "VARCHAR(900)"},
        {plugin::ddl_export::oracle, "oracle", "VARCHAR2(4000)", "VARCHAR2(4000)", "VARCHAR2(4000)"},
        {plugin::ddl_export::postgresql, "postgresql", "TEXT", "BYTEA", "TEXT"},
        {plugin::ddl_export::sqlite, "sqlite", "TEXT", "BLOB", "TEXT"}};
    for (const dialect_types &dialect : dialects) {
        // Five dialects, four roles and three types give 60 rows, and the five rows after the
        // loops check that plain columns and a unique number are left as the mapping has them.
        for (const char *role : {"key", "unique", "indexed", "foreign key"}) {
            const QPair<const char *, const char *> types[] = {
                {"QString", dialect.string}, {"QByteArray", dialect.bytes}, {"QVariant", dialect.variant}};
            for (const auto &type : types)
                QTest::addRow("%s: %s %s", dialect.name, role, type.first)
                    << dialect.db << QString::fromLatin1(role) << QString::fromLatin1(type.first)
                    << QString::fromLatin1(type.second);
        }
    }
    QTest::newRow("mysql: a plain string is LONGTEXT") << plugin::ddl_export::mysql << "plain" << "QString" << "LONGTEXT";
    QTest::newRow("mysql: plain bytes stay LONGBLOB")
        << plugin::ddl_export::mysql << "plain" << "QByteArray" << "LONGBLOB";
    QTest::newRow("oracle: a plain string stays CLOB") << plugin::ddl_export::oracle << "plain" << "QString" << "CLOB";
    QTest::newRow("mssqlserver: plain bytes stay IMAGE")
        << plugin::ddl_export::mssqlserver << "plain" << "QByteArray" << "IMAGE";
    QTest::newRow("mysql: a unique number keeps its type")
        << plugin::ddl_export::mysql << "unique" << "int" << "INTEGER";
}

void DdlDialectStatementsTest::indexableTypes()
{
    QFETCH(ddl_statement_db, db);
    QFETCH(QString, role);
    QFETCH(QString, cppType);
    QFETCH(QString, expected);
    QCOMPARE(ddlIndexableColumnType(db, role, cppType), expected);
}

void DdlDialectStatementsTest::schemasComeFirst_data()
{
    QTest::addColumn<ddl_statement_db>("db");
    QTest::addColumn<QString>("expected");
    // sales is used by the first and third tables but made once, and the schemas come in the order
    // of first use. my-shop needs quotes because a hyphen can't be in a bare name; IF NOT EXISTS
    // lets the statement pass where the schema is there already.
    QTest::newRow("postgresql: each schema once, quoted as table names, before the first table")
        << plugin::ddl_export::postgresql
        << "CREATE SCHEMA IF NOT EXISTS sales;\nCREATE SCHEMA IF NOT EXISTS \"my-shop\";\n"
           "CREATE TABLE sales.orders (id BIGSERIAL NOT NULL PRIMARY KEY) WITH (OIDS = FALSE);\n"
           "CREATE TABLE \"my-shop\".\"order-items\" (id BIGSERIAL NOT NULL PRIMARY KEY) WITH (OIDS = FALSE);\n"
           "CREATE TABLE sales.refunds (id BIGSERIAL NOT NULL PRIMARY KEY) WITH (OIDS = FALSE);\n"
           "CREATE TABLE plain (id BIGSERIAL NOT NULL PRIMARY KEY) WITH (OIDS = FALSE);";
    // The dot has no meaning inside the backticks: sales.orders is one table name here, not a
    // table in a database called sales.
    QTest::newRow("mysql: no schema is made")
        << plugin::ddl_export::mysql
        << "CREATE TABLE `sales.orders` (`id` BIGINT NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));\n"
           "CREATE TABLE `my-shop.order-items` (`id` BIGINT NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));\n"
           "CREATE TABLE `sales.refunds` (`id` BIGINT NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));\n"
           "CREATE TABLE `plain` (`id` BIGINT NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));";
}

void DdlDialectStatementsTest::schemasComeFirst()
{
    QFETCH(ddl_statement_db, db);
    QFETCH(QString, expected);
    ddl_test::project_on_disk disk;
    long id = 0;
    for (const char *table : {"sales.orders", "my-shop.order-items", "sales.refunds", "plain"}) {
        const model::entity_ptr made = ddl_test::entity(0, QStringLiteral("e%1").arg(++id), QString::fromLatin1(table));
        ddl_test::property(made, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        // The transient n has no column, so each expected table holds just its id.
        ddl_test::property(made, 0, QStringLiteral("n"), QStringLiteral("int"))->setIsTransient(true);
        QVERIFY(disk.save(made));
    }
    disk.reload();
    const QMap<QString, QString> scripts = ddl_test::exportScripts(disk, db, true, plugin::ddl_export::full);
    // first() needs a map that isn't empty, so the count is checked before it; a failed export
    // ends the test here.
    QCOMPARE(scripts.count(), 1);
    QCOMPARE(scripts.first().trimmed(), expected);
}

#include "ddl_dialect_statements_test.moc"
