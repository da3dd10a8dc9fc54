// One evolution step between two states of a model in memory: for each kind
// of change, the statements written and their actions, in order. The user
// script puts each statement's action before it.

#include "ddl_test_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QDir>
#include <QtTest>

namespace {

// One state of the library: author (1) and book (2), each with a key and a
// text column, at version 1.
struct ddl_library_state
{
    // Each state builds its own entity objects, so a change made to the newer state never reaches
    // the older one. The ids are the same in both states. A changed name or table under the same
    // id is therefore expected to give a rename or nothing, not a drop and a create.
    model::entity_ptr author = ddl_test::entity(1, QStringLiteral("author"), QStringLiteral("t_author"));
    model::entity_ptr book = ddl_test::entity(2, QStringLiteral("book"), QStringLiteral("t_book"));
    // Must stay declared after author and book: members are initialized in the order of
    // declaration, and this list copies both pointers.
    QList<model::entity_ptr> entities{author, book};

    ddl_library_state()
    {
        // The last argument marks the key. Property ids are the entity id followed by a position,
        // so 11 and 12 belong to author and 21 and 22 to book; added properties below go on from
        // there with 13 or 23.
        ddl_test::property(author, 11, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(author, 12, QStringLiteral("name"), QStringLiteral("QString"));
        ddl_test::property(book, 21, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(book, 22, QStringLiteral("title"), QStringLiteral("QString"));
        // Both states start at version 1. A change to an existing entity counts only when the
        // newer state's version is higher, so most branches of ddlApplyChange() raise it to 2.
        author->setVersion(1);
        book->setVersion(1);
    }

    // Looks the property up by its key, so it is still found after its column was renamed, and
    // each state returns its own object.
    model::property_ptr title() const { return book->getListOfPropertyHelper(true)->getByKey(22); }
};

// A many-to-many pair between author and book through t_author_book.
void ddlLinkAuthorsAndBooks(ddl_library_state &state, long authorSide, long bookSide)
{
    // The last argument is the relation's own id, derived from the property's: side 13 gives 130
    // and side 23 gives 230, which keeps the two ends apart.
    const model::property_ptr books =
        ddl_test::relation(state.author, authorSide, QStringLiteral("books"), state.book,
                           model::relationship::many_to_many, authorSide * 10);
    const model::property_ptr authors =
        ddl_test::relation(state.book, bookSide, QStringLiteral("authors"), state.author,
                           model::relationship::many_to_many, bookSide * 10);
    // The two ends mirror each other: the foreign key of one is the owner key of the other, and
    // both name the same join table. Changing a column on one end alone would make them describe
    // different tables.
    books->getRelation()->setExtraTable(QStringLiteral("t_author_book"));
    books->getRelation()->setForeignKey(QStringLiteral("author_id"));
    books->getRelation()->setForeignKeyOwner(QStringLiteral("book_id"));
    // The inverse can be set only here, since both properties have to exist before either can
    // point to the other.
    books->getRelation()->setInverse(authors);
    authors->getRelation()->setExtraTable(QStringLiteral("t_author_book"));
    authors->getRelation()->setForeignKey(QStringLiteral("book_id"));
    authors->getRelation()->setForeignKeyOwner(QStringLiteral("author_id"));
    authors->getRelation()->setInverse(books);
}

// Applies the change named to the older state and the newer one.
void ddlApplyChange(const QString &which, ddl_library_state &older, ddl_library_state &newer)
{
    // The names compared here are the values of the "which" column in changes_data(). A name that
    // matches no branch changes nothing and leaves two equal states, so a new row needs its branch
    // here, spelled the same.
    if (which == QLatin1String("deleted entity")) {
        // Only the list loses the author; the member still holds the entity. The list is what
        // changes() builds the project from.
        newer.entities.removeOne(newer.author);
    } else if (which == QLatin1String("excluded now")) {
        // The flag is written as "0" here and as "FALSE" in the next branch, so that both
        // spellings are covered as a way to leave an entity out.
        newer.author->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("0"));
    } else if (which == QLatin1String("excluded before")) {
        // With the older author left out, its table counts as never created, and the newer state
        // has to create it in full.
        older.author->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("FALSE"));
    } else if (which == QLatin1String("new entity")) {
        // The shelf exists in the newer state alone. No version is set on it, as there is no older
        // shelf to compare with.
        const model::entity_ptr shelf = ddl_test::entity(3, QStringLiteral("shelf"), QStringLiteral("t_shelf"));
        ddl_test::property(shelf, 31, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(shelf, 32, QStringLiteral("place"), QStringLiteral("QString"))->setIsIndex(true);
        newer.entities.append(shelf);
    } else if (which == QLatin1String("renamed table")) {
        newer.book->setTableName(QStringLiteral("t_books"));
        newer.book->setVersion(2);
    } else if (which == QLatin1String("renamed entity")) {
        // Only the entity's name changes and the table stays t_book, so even the raised version
        // must give no statement.
        newer.book->setName(QStringLiteral("volume"));
        newer.book->setVersion(2);
    } else if (which == QLatin1String("renamed table, same version")) {
        // The same rename as in "renamed table", but without the raised version: this shows that
        // the version decides whether an entity is compared.
        newer.book->setTableName(QStringLiteral("t_books"));
    } else if (which == QLatin1String("became transient")) {
        newer.title()->setIsTransient(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("became persistent")) {
        // The older state is the one changed here: its title had no column, while the newer one
        // keeps the default persistent title.
        older.title()->setIsTransient(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("added indexed")) {
        ddl_test::property(newer.book, 23, QStringLiteral("pages"), QStringLiteral("int"))->setIsIndex(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("renamed and indexed")) {
        // Two changes on one property: the index must be named after the new column, giving
        // idx_t_book_book_title and not idx_t_book_title.
        newer.title()->setColumnName(QStringLiteral("book_title"));
        newer.title()->setIsIndex(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("index cleared")) {
        older.title()->setIsIndex(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("added unique")) {
        ddl_test::property(newer.book, 23, QStringLiteral("code"), QStringLiteral("QString"))->setUnique(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("indexed became transient")) {
        // The index flag is set in both states, so the transient flag is the only difference. A
        // single DROP COLUMN is expected, with no DROP INDEX beside it.
        older.title()->setIsIndex(true);
        newer.title()->setIsIndex(true);
        newer.title()->setIsTransient(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("added many-to-one")) {
        // The column's type is not given here. The expected INTEGER comes from the author's key,
        // which is a long.
        const model::property_ptr writer = ddl_test::relation(newer.book, 23, QStringLiteral("writer"), newer.author,
                                                              model::relationship::many_to_one, 230);
        writer->setColumnName(QStringLiteral("author_id"));
        writer->setAllowNull(false);
        // Set on purpose although the expected column carries no UNIQUE: many books may share one
        // author, so the flag must not reach the statement.
        writer->setUnique(true);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("added one-to-many and one-to-one")) {
        // Both relations point from author to book, and author alone gets the higher version,
        // since book itself is unchanged.
        ddl_test::relation(newer.author, 13, QStringLiteral("list_of_book"), newer.book,
                           model::relationship::one_to_many, 130);
        ddl_test::relation(newer.author, 14, QStringLiteral("profile"), newer.book,
                           model::relationship::one_to_one, 140);
        newer.author->setVersion(2);
    } else if (which == QLatin1String("added many-to-many")) {
        // Both entities are raised to version 2, so the join table can be met from either side and
        // must still be written once.
        ddlLinkAuthorsAndBooks(newer, 13, 23);
        newer.author->setVersion(2);
        newer.book->setVersion(2);
    } else if (which == QLatin1String("added side of a known join table")) {
        // The author's side has id 13 in the older state and 15 in the newer one, so it looks like
        // an added property. Its join table t_author_book is in both states, and that must keep it
        // from being created again.
        ddlLinkAuthorsAndBooks(older, 13, 23);
        ddlLinkAuthorsAndBooks(newer, 15, 23);
        newer.author->setVersion(2);
    } else if (which == QLatin1String("dropped foreign key")) {
        // The relation exists in the older state only, and the table is renamed in the same step.
        // The order of the statements then shows in the table names they use.
        ddl_test::relation(older.book, 23, QStringLiteral("writer"), older.author, model::relationship::many_to_one,
                           230)
            ->setColumnName(QStringLiteral("author_id"));
        newer.book->setTableName(QStringLiteral("t_books"));
        newer.book->setVersion(2);
    } else if (which == QLatin1String("added foreign keys")) {
        ddl_test::relation(newer.book, 23, QStringLiteral("writer"), newer.author, model::relationship::many_to_one,
                           230)
            ->setColumnName(QStringLiteral("author_id"));
        // A self relation: its target is the book that owns it, so the foreign key has to refer to
        // the table it is added to.
        ddl_test::relation(newer.book, 24, QStringLiteral("parent"), newer.book, model::relationship::many_to_one,
                           240)
            ->setColumnName(QStringLiteral("parent_id"));
        ddl_test::property(newer.book, 25, QStringLiteral("code"), QStringLiteral("QString"))->setIsIndex(true);
        newer.book->setVersion(2);
    }
}

} // namespace

class DdlEvolutionCompareTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each data row, so every row gets its own
    // folder and a newly written script.
    void init();
    void cleanup();
    void changes_data();
    void changes();

private:
    // Held by pointer so that init() can replace it and cleanup() can drop it; destroying a
    // QTemporaryDir removes the folder with the scripts in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

TVL_TEST_CLASS(DdlEvolutionCompareTest);

void DdlEvolutionCompareTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString script = m_dir->filePath(QStringLiteral("actions.js"));
    // The script gets the statement in args[0] and its action in args[5]. "DROP TABLE t_author;"
    // with DROP_TABLE comes back as "DROP_TABLE: DROP TABLE t_author;". An empty statement stays
    // empty, or a bare action would appear in the text compared.
    QVERIFY(ddl_test::writeScript(script, "({ customProcess: function (args) {\n"
                                          "    return args[0] === '' ? '' : args[5] + ': ' + args[0];\n"
                                          "} })\n"));
    // Has to happen before changes() passes the same path to initEngine(); cleanup() resets it, so
    // nothing carries over to the next row.
    tools::trust_service::instance().trustForRun(script);
}

void DdlEvolutionCompareTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    context_test::restartContexts();
    m_dir.reset();
}

void DdlEvolutionCompareTest::changes_data()
{
    QTest::addColumn<QString>("which");
    // Goes to setExportRelationships(). With false, a new relation gives its column but no
    // constraint, as in the many-to-one row; the last two rows set it to true to get the foreign
    // key statements.
    QTest::addColumn<bool>("relationships");
    // The full list in the order written: changes() compares the whole file, so an extra, missing
    // or moved statement fails the row.
    QTest::addColumn<QStringList>("statements");

    QTest::newRow("a deleted entity: DROP TABLE")
        << "deleted entity" << false << QStringList{"DROP_TABLE: DROP TABLE t_author;"};
    QTest::newRow("an entity excluded now: DROP TABLE")
        << "excluded now" << false << QStringList{"DROP_TABLE: DROP TABLE t_author;"};
    QTest::newRow("an entity excluded before counts as new: CREATE TABLE")
        << "excluded before" << false
        << QStringList{"CREATE_TABLE: CREATE TABLE t_author (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name TEXT);"};
    QTest::newRow("a new entity: CREATE TABLE, then its index after all entities")
        << "new entity" << false
        << QStringList{"CREATE_TABLE: CREATE TABLE t_shelf (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, place TEXT);",
                       "CREATE_INDEX: CREATE INDEX idx_t_shelf_place ON t_shelf (place);"};
    QTest::newRow("a renamed table: RENAME TABLE")
        << "renamed table" << false << QStringList{"RENAME_TABLE: ALTER TABLE t_book RENAME TO t_books;"};
    QTest::newRow("a renamed entity keeping its table: nothing") << "renamed entity" << false << QStringList();
    QTest::newRow("a renamed table at the same version: nothing")
        << "renamed table, same version" << false << QStringList();
    QTest::newRow("a property that became transient: DROP COLUMN")
        << "became transient" << false << QStringList{"DROP_COLUMN: ALTER TABLE t_book DROP COLUMN title;"};
    QTest::newRow("a transient property that became persistent: ADD COLUMN")
        << "became persistent" << false << QStringList{"ADD_COLUMN: ALTER TABLE t_book ADD COLUMN title TEXT;"};
    QTest::newRow("an added indexed property: ADD COLUMN, then its CREATE INDEX")
        << "added indexed" << false
        << QStringList{"ADD_COLUMN: ALTER TABLE t_book ADD COLUMN pages INTEGER;",
                       "CREATE_INDEX: CREATE INDEX idx_t_book_pages ON t_book (pages);"};
    QTest::newRow("a renamed column whose index was set: RENAME COLUMN, then CREATE INDEX")
        << "renamed and indexed" << false
        << QStringList{"RENAME_COLUMN: ALTER TABLE t_book RENAME COLUMN title TO book_title;",
                       "CREATE_INDEX: CREATE INDEX idx_t_book_book_title ON t_book (book_title);"};
    QTest::newRow("an index flag cleared: DROP INDEX")
        << "index cleared" << false << QStringList{"DROP_INDEX: DROP INDEX idx_t_book_title ON t_book;"};
    QTest::newRow("an added unique column keeps UNIQUE")
        << "added unique" << false << QStringList{"ADD_COLUMN: ALTER TABLE t_book ADD COLUMN code TEXT UNIQUE;"};
    QTest::newRow("an indexed column made transient is dropped, its index with it")
        << "indexed became transient" << false << QStringList{"DROP_COLUMN: ALTER TABLE t_book DROP COLUMN title;"};
    QTest::newRow("an added many-to-one column takes the target key's type and its NOT NULL, never UNIQUE")
        << "added many-to-one" << false
        << QStringList{"ADD_COLUMN: ALTER TABLE t_book ADD COLUMN author_id INTEGER NOT NULL;"};
    QTest::newRow("one-to-many and one-to-one relationships add no column")
        << "added one-to-many and one-to-one" << false << QStringList();
    QTest::newRow("a many-to-many new to existing entities lists its join table once")
        << "added many-to-many" << false
        << QStringList{"CREATE_EXTRA_TABLE: CREATE TABLE t_author_book (author_id INTEGER, book_id INTEGER);"};
    QTest::newRow("a many-to-many whose join table the older state had creates nothing")
        << "added side of a known join table" << false << QStringList();
    // The constraint is dropped while the table is still t_book; after the rename, the column is
    // dropped from t_books. Any other order would need other table names in these statements.
    QTest::newRow("a removed foreign key is dropped first, before the rename and the column")
        << "dropped foreign key" << true
        << QStringList{"DROP_FOREIGN_KEY: ALTER TABLE t_book DROP CONSTRAINT fk_t_book_author_id;",
                       "RENAME_TABLE: ALTER TABLE t_book RENAME TO t_books;",
                       "DROP_COLUMN: ALTER TABLE t_books DROP COLUMN author_id;"};
    // Six statements: three columns in the order of the properties 23, 24 and 25, one index, then
    // two constraints. Each REFERENCES literal continues the one before it, as adjacent literals
    // join into one string; a comma between them would make two statements.
    QTest::newRow("added foreign keys come after the indexes, a self relation's too")
        << "added foreign keys" << true
        << QStringList{"ADD_COLUMN: ALTER TABLE t_book ADD COLUMN author_id INTEGER;",
                       "ADD_COLUMN: ALTER TABLE t_book ADD COLUMN parent_id INTEGER;",
                       "ADD_COLUMN: ALTER TABLE t_book ADD COLUMN code TEXT;",
                       "CREATE_INDEX: CREATE INDEX idx_t_book_code ON t_book (code);",
                       "ADD_FOREIGN_KEY: ALTER TABLE t_book ADD CONSTRAINT fk_t_book_author_id FOREIGN KEY (author_id) "
                       "REFERENCES t_author (id);",
                       "ADD_FOREIGN_KEY: ALTER TABLE t_book ADD CONSTRAINT fk_t_book_parent_id FOREIGN KEY (parent_id) "
                       "REFERENCES t_book (id);"};
}

void DdlEvolutionCompareTest::changes()
{
    QFETCH(QString, which);
    QFETCH(bool, relationships);
    QFETCH(QStringList, statements);

    ddl_library_state older;
    ddl_library_state newer;
    // The change has to be applied before the projects are built from the two entity lists.
    ddlApplyChange(which, older, newer);
    const model::project_ptr previous = ddl_test::memoryProject(older.entities);
    const model::project_ptr current = ddl_test::memoryProject(newer.entities);

    plugin::ddl_export ddl;
    ddl.setDDLExportPath(m_dir->path());
    ddl.setExportRelationships(relationships);
    ddl.setCustomScriptFile(m_dir->filePath(QStringLiteral("actions.js")));
    auto engine = std::make_shared<tools::custom_javascript>();
    // The engine is loaded from the script first and set on the plug-in afterwards, so the plug-in
    // receives one that is ready to run.
    QVERIFY(engine->initEngine(ddl.getCustomScriptFile(), &ddl));
    ddl.setCustomScript(engine);
    ddl_test::test_builder builder(&ddl);
    // The build run hands the plug-in's engine to the builder.
    builder.setScriptEngine(ddl.getCustomScript());

    // The 4 is the version reached, so the step is from 3 to 4 and the file read below ends in
    // _v3_to_v4. It is independent of the entity versions 1 and 2 set in the states.
    const kz_bool result = builder.buildSchemaEvolutionCompare(previous, current, 4);
    QVERIFY2(result, qPrintable(result.getDescription()));
    const QString text = ddl_test::readText(QDir(m_dir->path()).filePath(QStringLiteral("shop_default_db_schema_v3_to_v4.sql")));
    // The file starts with a newline and ends with an empty line. One statement X gives "\nX\n\n",
    // and no statement gives "\n\n", so a step without changes still writes its file.
    QCOMPARE(text, QStringLiteral("\n") + statements.join(QLatin1Char('\n')) + (statements.isEmpty() ? "" : "\n")
                       + QStringLiteral("\n"));
    previous->terminate();
    current->terminate();
}

#include "ddl_evolution_compare_test.moc"
