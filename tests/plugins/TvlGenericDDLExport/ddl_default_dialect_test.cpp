// Statement texts of the default dialect, read back exactly, with the join
// tables and indexes that creating a table lists for later.

#include "ddl_test_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// The book, its author (key "id" of type long) and the model around them.
struct ddl_dialect_model
{
    // Members are initialised in the order they are declared. The two entities must stay first,
    // because the keys and the relation below are created on them.
    model::entity_ptr author = ddl_test::entity(1, QStringLiteral("author"), QStringLiteral("t_author"));
    model::entity_ptr book = ddl_test::entity(2, QStringLiteral("book"), QStringLiteral("t_book"));
    // The empty string leaves the column name unset, and the statements then use the property
    // name, here "id". The last argument makes the property the key.
    model::property_ptr authorKey =
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    model::property_ptr bookKey =
        ddl_test::property(book, 21, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    // Belongs to the book and points to the author, so its column lands in t_book and takes its
    // type from the author's key.
    model::property_ptr writer = ddl_test::relation(book, 22, QStringLiteral("author"), author,
                                                    model::relationship::many_to_one, 201);
};

// The text of one statement of the dialect for the case named.
QString ddlDialectStatement(const QString &which, ddl_test::test_builder &builder)
{
    // The model is built anew for each call, so a branch may change the book, the author or the
    // relation without touching another case.
    ddl_dialect_model shop;
    // Named here so that the expected texts can rely on author_id. Some branches replace it.
    shop.writer->setColumnName(QStringLiteral("author_id"));
    // A bare entity without properties or key that most branches fill to suit their case.
    model::entity_ptr t = ddl_test::entity(3, QStringLiteral("t"), QStringLiteral("t"));
    const model::project_ptr project = ddl_test::memoryProject({shop.author, shop.book, t});
    // The project lives only as long as this function, so every statement has to be built before
    // terminate() at the end.
    builder.setCurrentProject(project.get());

    QString sql;
    // The names tested in this chain must match the first value of the rows in statements_data().
    // A name without a branch leaves the text empty, which equals what the rows with an empty
    // expectation ask for.
    if (which == QLatin1String("person")) {
        t->setTableName(QStringLiteral("t_person"));
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        const model::property_ptr name = ddl_test::property(t, 32, QStringLiteral("name"), QStringLiteral("QString"));
        name->setAllowNull(false);
        name->setUnique(true);
        sql = builder.createTable(t);
    } else if (which == QLatin1String("no key")) {
        ddl_test::property(t, 31, QStringLiteral("name"), QStringLiteral("QString"));
        sql = builder.createTable(t);
    } else if (which == QLatin1String("composite key")) {
        // The column name is split at the bar and the pair gives one type to each part: c1 and c2
        // both become INTEGER. With two key columns the key moves to a clause of its own at the
        // end.
        ddl_test::property(t, 31, QStringLiteral("key"), QStringLiteral("std::pair<long, long>"),
                           QStringLiteral("c1|c2"), true);
        ddl_test::property(t, 32, QStringLiteral("name"), QStringLiteral("QString"));
        sql = builder.createTable(t);
    } else if (which == QLatin1String("derived from a many-to-one")) {
        // The novel has no key of its own. Its table takes id from the book, then adds genre, and
        // the book's author_id comes last.
        t->setTableName(QStringLiteral("t_novel"));
        ddl_test::property(t, 31, QStringLiteral("genre"), QStringLiteral("QString"));
        t->setParent(shop.book);
        sql = builder.createTable(t);
    } else if (which == QLatin1String("empty")) {
        sql = builder.createTable(t);
    } else if (which == QLatin1String("soft delete")) {
        shop.book->setSoftDeleteColumn(QStringLiteral("deleted"));
        ddl_test::property(shop.book, 23, QStringLiteral("title"), QStringLiteral("QString"));
        sql = builder.createTable(shop.book);
    } else if (which == QLatin1String("quoted soft delete")) {
        // The space in the name is what forces the quotes. The plain name "deleted" in the case
        // before stays bare.
        shop.book->setSoftDeleteColumn(QStringLiteral("is deleted"));
        sql = builder.createTable(shop.book);
    } else if (which == QLatin1String("duplicate column")) {
        // Two properties share column c with different types. The first one decides, so the column
        // is TEXT and not INTEGER.
        ddl_test::property(t, 31, QStringLiteral("a"), QStringLiteral("QString"), QStringLiteral("c"));
        ddl_test::property(t, 32, QStringLiteral("b"), QStringLiteral("int"), QStringLiteral("c"));
        sql = builder.createTable(t);
    } else if (which == QLatin1String("drop index")) {
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"));
        c->setIsIndex(true);
        sql = builder.dropIndex(c);
    } else if (which == QLatin1String("create index")) {
        // One indexed property on two columns gives two statements, idx_t_a and idx_t_b, separated
        // by a line break.
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"),
                                                         QStringLiteral("a|b"));
        c->setIsIndex(true);
        sql = builder.createIndex(c);
    } else if (which == QLatin1String("rename from column 1")) {
        // The columns are compared pair by pair: a stays a and gives nothing, b becomes c and
        // gives one RENAME. The line break belongs to the position, not to the statements already
        // written, so the text begins with it.
        const model::property_ptr before =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"), QStringLiteral("a|b"));
        const model::property_ptr after =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"), QStringLiteral("a|c"));
        sql = builder.renameColumn(before, after);
    } else if (which == QLatin1String("rename to equal names")) {
        // The same property stands for both sides, so no column name differs and no statement is
        // written.
        const model::property_ptr before = ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("int"));
        sql = builder.renameColumn(before, before);
    } else if (which == QLatin1String("rename to more columns")) {
        // One column against two cannot be renamed pair by pair. Column a is dropped and added
        // again although both sides have it, so these statements do not carry its data over.
        const model::property_ptr before =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"), QStringLiteral("a"));
        const model::property_ptr after =
            ddl_test::property(t, 31, QStringLiteral("c"), QStringLiteral("QString"), QStringLiteral("a|b"));
        sql = builder.renameColumn(before, after);
    } else if (which == QLatin1String("add two columns")) {
        // The parts of the pair go to the columns in order: a is INTEGER from int and b is TEXT
        // from QString. The NOT NULL of the property applies to both.
        const model::property_ptr c = ddl_test::property(t, 31, QStringLiteral("c"),
                                                         QStringLiteral("std::pair<int, QString>"),
                                                         QStringLiteral("a|b"));
        c->setAllowNull(false);
        sql = builder.addColumn(c);
    } else if (which == QLatin1String("add many-to-one column")) {
        // Both flags are set, but the expected statement holds NOT NULL alone: UNIQUE is not
        // written for the added column.
        shop.writer->setAllowNull(false);
        shop.writer->setUnique(true);
        sql = builder.addColumn(shop.writer);
    } else if (which == QLatin1String("rename many-to-one to two columns")) {
        // The old form is a plain text property with the same id as the relation, on one column.
        // The relation then takes two columns, so writer is dropped and two are added. The
        // author's key has a single long, which gives author_id INTEGER, and author_rev, which has
        // no matching key part, becomes TEXT.
        const model::property_ptr before = ddl_test::property(shop.book, 22, QStringLiteral("author"),
                                                              QStringLiteral("QString"), QStringLiteral("writer"));
        shop.writer->setAllowNull(false);
        shop.writer->setColumnName(QStringLiteral("author_id|author_rev"));
        sql = builder.renameColumn(before, shop.writer);
    } else if (which == QLatin1String("add foreign key")) {
        sql = builder.addForeignKey(shop.writer->getRelation());
    } else if (which == QLatin1String("drop foreign key")) {
        sql = builder.dropForeignKey(shop.writer->getRelation());
    } else if (which == QLatin1String("one-to-many foreign key")) {
        // Both results are joined into one text, so the row passes only if adding and dropping are
        // both empty.
        shop.writer->getRelation()->setType(model::relationship::one_to_many);
        sql = builder.addForeignKey(shop.writer->getRelation()) + builder.dropForeignKey(shop.writer->getRelation());
    } else if (which == QLatin1String("rename table")) {
        // Same id and name as t but another table name. It is not part of the project, since
        // renameTable() gets both sides as arguments.
        const model::entity_ptr renamed = ddl_test::entity(3, QStringLiteral("t"), QStringLiteral("t_new"));
        sql = builder.renameTable(t, renamed) + QLatin1Char('\n') + builder.dropTable(renamed);
    } else if (which == QLatin1String("reserved words")) {
        t->setTableName(QStringLiteral("order"));
        ddl_test::property(t, 31, QStringLiteral("order"), QStringLiteral("int"));
        // The property name differs from its column on purpose: quoting looks at the column
        // "user", not at "userName". The property "orders" shows that a longer name containing a
        // reserved word stays bare.
        ddl_test::property(t, 32, QStringLiteral("userName"), QStringLiteral("QString"), QStringLiteral("user"));
        ddl_test::property(t, 33, QStringLiteral("orders"), QStringLiteral("int"));
        sql = builder.createTable(t);
    } else if (which == QLatin1String("two keys on one column")) {
        // The second relation refers to t, so t needs a key column for the REFERENCES part.
        ddl_test::property(t, 31, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        const model::property_ptr second =
            ddl_test::relation(shop.book, 23, QStringLiteral("author_2"), t, model::relationship::many_to_one, 202);
        // Puts the second relation on the column the first one uses. Names made from table and
        // column alone would collide, so the second constraint gets the ending _2, and
        // dropForeignKey() has to arrive at the same name.
        second->setColumnName(QStringLiteral("author_id"));
        sql = builder.addForeignKey(shop.writer->getRelation()) + QLatin1Char('\n')
              + builder.addForeignKey(second->getRelation()) + QLatin1Char('\n')
              + builder.dropForeignKey(second->getRelation());
    } else if (which == QLatin1String("reserved foreign key column")) {
        // Only the column in the brackets is quoted. The constraint name fk_t_book_order contains
        // the word but is not reserved itself.
        shop.writer->setColumnName(QStringLiteral("order"));
        sql = builder.addForeignKey(shop.writer->getRelation());
    } else if (which == QLatin1String("join table")) {
        // The key of t is a pair, so its side of the join table needs two columns: a INTEGER from
        // long and b TEXT from QString.
        ddl_test::property(t, 31, QStringLiteral("key"), QStringLiteral("std::pair<long, QString>"),
                           QStringLiteral("k1|k2"), true);
        const model::property_ptr tags =
            ddl_test::relation(t, 32, QStringLiteral("books"), shop.book, model::relationship::many_to_many, 301);
        // The other half of the many-to-many relation, on the book, whose key is a single long.
        // That gives the third column, c INTEGER.
        const model::property_ptr inverse =
            ddl_test::relation(shop.book, 24, QStringLiteral("owners"), t, model::relationship::many_to_many, 302);
        const model::relationship_ptr link = tags->getRelation();
        link->setExtraTable(QStringLiteral("t_x"));
        link->setForeignKey(QStringLiteral("a|b"));
        link->setForeignKeyOwner(QStringLiteral("c"));
        // Ties the two halves together, and only the half that belongs to t is passed on to
        // createExtraTable().
        link->setInverse(inverse);
        sql = builder.createExtraTable(link);
    }
    // The text is complete by now, and each branch passes through here, so the project is closed
    // for every case.
    project->terminate();
    return sql;
}

} // namespace

// The rows of statements() compare single texts, while the last two tests look at the lists the
// builder keeps while it creates several tables.
class DdlDefaultDialectTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void statements_data();
    void statements();
    void baseIndexListedOnce();
    void joinTableListedOnce();
};

TVL_TEST_CLASS(DdlDefaultDialectTest);

// Qt Test calls cleanup() after each row as well as after each test, also when a comparison failed
// and the test returned early. The next row therefore starts with restarted contexts.
void DdlDefaultDialectTest::cleanup()
{
    context_test::restartContexts();
}

// The row title describes the rule, the first value selects the branch in ddlDialectStatement(),
// and the second is the full expected text. It is compared exactly, so spaces, line breaks and the
// closing semicolon count.
void DdlDefaultDialectTest::statements_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a numeric key and a unique not-null text")
        << "person" << "CREATE TABLE t_person (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE);";
    // Without a key the column gets neither NOT NULL nor a key clause.
    QTest::newRow("no key: no PRIMARY KEY anywhere") << "no key" << "CREATE TABLE t (name TEXT);";
    QTest::newRow("a composite key gets its clause after the columns")
        << "composite key" << "CREATE TABLE t (c1 INTEGER NOT NULL, c2 INTEGER NOT NULL, name TEXT, PRIMARY KEY (c1, c2));";
    QTest::newRow("an entity without columns") << "empty" << "CREATE TABLE t ();";
    QTest::newRow("a derived table carries its base's many-to-one column")
        << "derived from a many-to-one"
        << "CREATE TABLE t_novel (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, genre TEXT, author_id INTEGER);";
    // The order is the entity's own columns, then the soft-delete column, then the relation
    // columns: id, title, deleted, author_id.
    QTest::newRow("the soft-delete column comes before the many-to-one columns")
        << "soft delete"
        << "CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, title TEXT, deleted TEXT, author_id INTEGER);";
    QTest::newRow("a soft-delete column that is no plain name is quoted")
        << "quoted soft delete"
        << "CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, \"is deleted\" TEXT, author_id INTEGER);";
    QTest::newRow("a duplicate column is written once") << "duplicate column" << "CREATE TABLE t (c TEXT);";
    QTest::newRow("drop index names its table") << "drop index" << "DROP INDEX idx_t_c ON t;";
    QTest::newRow("one index per column")
        << "create index" << "CREATE INDEX idx_t_a ON t (a);\nCREATE INDEX idx_t_b ON t (b);";
    QTest::newRow("a rename whose first change is at column 1 starts with a line break")
        << "rename from column 1" << "\nALTER TABLE t RENAME COLUMN b TO c;";
    QTest::newRow("a rename to equal names is empty") << "rename to equal names" << "";
    QTest::newRow("a rename to more columns drops, then adds")
        << "rename to more columns"
        << "ALTER TABLE t DROP COLUMN a;\nALTER TABLE t ADD COLUMN a TEXT;\nALTER TABLE t ADD COLUMN b TEXT;";
    QTest::newRow("two column names give two statements")
        << "add two columns"
        << "ALTER TABLE t ADD COLUMN a INTEGER NOT NULL;\nALTER TABLE t ADD COLUMN b TEXT NOT NULL;";
    QTest::newRow("an added many-to-one column takes the target key's type and its NOT NULL")
        << "add many-to-one column" << "ALTER TABLE t_book ADD COLUMN author_id INTEGER NOT NULL;";
    QTest::newRow("a many-to-one column added by a rename takes the target key's types")
        << "rename many-to-one to two columns"
        << "ALTER TABLE t_book DROP COLUMN writer;\nALTER TABLE t_book ADD COLUMN author_id INTEGER NOT NULL;\n"
           "ALTER TABLE t_book ADD COLUMN author_rev TEXT NOT NULL;";
    QTest::newRow("a many-to-one foreign key")
        << "add foreign key"
        << "ALTER TABLE t_book ADD CONSTRAINT fk_t_book_author_id FOREIGN KEY (author_id) REFERENCES t_author (id);";
    QTest::newRow("a dropped many-to-one foreign key")
        << "drop foreign key" << "ALTER TABLE t_book DROP CONSTRAINT fk_t_book_author_id;";
    QTest::newRow("a one-to-many relationship has no foreign key") << "one-to-many foreign key" << "";
    QTest::newRow("rename and drop a table")
        << "rename table" << "ALTER TABLE t RENAME TO t_new;\nDROP TABLE t_new;";
    QTest::newRow("words the SQL standard reserves are delimited, other names stay bare")
        << "reserved words" << "CREATE TABLE \"order\" (\"order\" INTEGER, \"user\" TEXT, orders INTEGER);";
    QTest::newRow("two keys on one column get constraint names of their own")
        << "two keys on one column"
        << "ALTER TABLE t_book ADD CONSTRAINT fk_t_book_author_id FOREIGN KEY (author_id) REFERENCES t_author (id);\n"
           "ALTER TABLE t_book ADD CONSTRAINT fk_t_book_author_id_2 FOREIGN KEY (author_id) REFERENCES t (id);\n"
           "ALTER TABLE t_book DROP CONSTRAINT fk_t_book_author_id_2;";
    QTest::newRow("a reserved foreign-key column is delimited in the constraint")
        << "reserved foreign key column"
        << "ALTER TABLE t_book ADD CONSTRAINT fk_t_book_order FOREIGN KEY (\"order\") REFERENCES t_author (id);";
    // The three columns are written with their types only, without NOT NULL and without a key
    // clause.
    QTest::newRow("a join table for \"a|b\" and \"c\" has three columns")
        << "join table" << "CREATE TABLE t_x (a INTEGER, b TEXT, c INTEGER);";
}

void DdlDefaultDialectTest::statements()
{
    QFETCH(QString, which);
    QFETCH(QString, expected);

    // A new builder for each row, so nothing it collected for one statement can affect the next.
    ddl_test::test_builder builder;
    QCOMPARE(ddlDialectStatement(which, builder), expected);
}

// The derived table repeats the columns of its base, so the indexed property "code" is met twice
// when both tables are created. The builder must still list it once for the later index
// statements.
void DdlDefaultDialectTest::baseIndexListedOnce()
{
    const model::entity_ptr base = ddl_test::entity(1, QStringLiteral("base"), QStringLiteral("t_base"));
    ddl_test::property(base, 11, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    const model::property_ptr code = ddl_test::property(base, 12, QStringLiteral("code"), QStringLiteral("QString"));
    // Marks property 12, the id that the final comparison expects.
    code->setIsIndex(true);
    const model::entity_ptr derived = ddl_test::entity(2, QStringLiteral("derived"), QStringLiteral("t_derived"));
    derived->setParent(base);
    const model::project_ptr project = ddl_test::memoryProject({base, derived});
    ddl_test::test_builder builder;
    builder.setCurrentProject(project.get());

    // The text is not needed here. The call is made because creating the base table lists its
    // index, which the second call then meets again.
    builder.createTable(base);
    QCOMPARE(builder.createTable(derived),
             QStringLiteral("CREATE TABLE t_derived (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, code TEXT);"));
    // The list holds property ids. A second entry for the derived table would make it 12, 12 and
    // fail.
    QCOMPARE(builder.indexIds(), QList<long>{12});
    project->terminate();
}

// Two separate many-to-many relations, one on each side, name the same join table. Creating both
// tables must list that table once, or it would be created twice later.
void DdlDefaultDialectTest::joinTableListedOnce()
{
    const model::entity_ptr left = ddl_test::entity(1, QStringLiteral("left"), QStringLiteral("t_left"));
    const model::entity_ptr right = ddl_test::entity(2, QStringLiteral("right"), QStringLiteral("t_right"));
    ddl_test::relation(left, 11, QStringLiteral("rights"), right, model::relationship::many_to_many, 101)
        ->getRelation()->setExtraTable(QStringLiteral("t_left_right"));
    // This relation has an id of its own and is not linked to the first as its inverse, so the
    // shared table name is what connects them here.
    ddl_test::relation(right, 21, QStringLiteral("lefts"), left, model::relationship::many_to_many, 201)
        ->getRelation()->setExtraTable(QStringLiteral("t_left_right"));
    const model::project_ptr project = ddl_test::memoryProject({left, right});
    ddl_test::test_builder builder;
    builder.setCurrentProject(project.get());

    // Each call reaches the relation of its own entity, so both are needed to bring the same table
    // name up twice.
    builder.createTable(left);
    builder.createTable(right);
    QCOMPARE(builder.extraTableNames(), QStringList{QStringLiteral("t_left_right")});
    project->terminate();
}

#include "ddl_default_dialect_test.moc"
