// The relationship grid: columns, kinds and what they enable, stored rows,
// new rows, and the foreign keys and defaults it files.
#include "row_grid_fixture.h"
#include "tests/support/test_registry.h"

#include "core/model/entity_fixtures.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

#include <QStandardPaths>
#include <QTest>

using tvltest::row_grid_fixture;

namespace {

// Columns of the kind boxes, by kind 0..3.
const int lr_kind_columns[] = {8, 6, 5, 7};

void lrTick(row_grid_fixture &fixture, int row, int kind)
{
    QTest::mouseClick(fixture.checkBox(row, lr_kind_columns[kind]), Qt::LeftButton, {}, QPoint(5, 5));
}

int lrSelectTarget(row_grid_fixture &fixture, int row, const QString &key)
{
    QComboBox *target = fixture.cell<QComboBox>(row, 4);
    const int index = target->findText(key);
    target->setCurrentIndex(index);
    return index;
}

} // namespace

class list_relations_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void headers();
    void kindEnablesCells_data();
    void kindEnablesCells();
    void storedRowLocksTargetAndKind();
    void newRowDefaults();
    void manyToManyDefaults_data();
    void manyToManyDefaults();
    void emptyForeignKeyFilesTheDefault();
    void manyToManyLinkColumnsDiffer_data();
    void manyToManyLinkColumnsDiffer();
    void foreignKeyCellShowsWhatIsStored_data();
    void foreignKeyCellShowsWhatIsStored();
};

void list_relations_params_test::headers()
{
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.grid()->fill();
    QStringList headers;
    for (int column = 0; column < fixture.table->columnCount(); ++column)
        headers << fixture.table->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList{"[ID]", " ", " ", "Name", "Target", "n-1", "1-n", "n-n", "1-1", "Decoration",
                                   "Collection", "Foreign key", "FK owner", "Extra table", "Index", " "}));
    for (const int hidden : {0, 2, 12, 13, 14})
        QVERIFY(fixture.table->isColumnHidden(hidden));
}

void list_relations_params_test::kindEnablesCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("collection");
    QTest::addColumn<bool>("foreignKey");
    QTest::addColumn<bool>("ownerAndExtraTable");
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("one-to-one enables nothing") << 0 << false << false << false << false;
    QTest::newRow("one-to-many enables collection and foreign key") << 1 << true << true << false << true;
    QTest::newRow("many-to-one enables nothing") << 2 << false << false << false << false;
    QTest::newRow("many-to-many enables all four") << 3 << true << true << true << true;
}

void list_relations_params_test::kindEnablesCells()
{
    QFETCH(int, kind);
    QFETCH(bool, collection);
    QFETCH(bool, foreignKey);
    QFETCH(bool, ownerAndExtraTable);
    QFETCH(bool, placeholder);
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.grid()->fill();
    fixture.relationGrid->updateDefaultForeignKey(QStringLiteral("Book_id"));
    QTest::keyClicks(fixture.nameEdit(0), QStringLiteral("link"));
    lrTick(fixture, 0, kind);
    // Clicking the ticked kind leaves it ticked.
    lrTick(fixture, 0, kind);

    QCOMPARE(fixture.relationGrid->getRelationTypeRow(0), kind);
    for (int other = 0; other < 4; ++other)
        QCOMPARE(fixture.checkBox(0, lr_kind_columns[other])->isChecked(), other == kind);
    QCOMPARE(fixture.cell<QComboBox>(0, 10)->isEnabled(), collection);
    QCOMPARE(fixture.cell<QLineEdit>(0, 11)->isEnabled(), foreignKey);
    QCOMPARE(fixture.cell<QLineEdit>(0, 12)->isEnabled(), ownerAndExtraTable);
    QCOMPARE(fixture.cell<QLineEdit>(0, 13)->isEnabled(), ownerAndExtraTable);
    QCOMPARE(fixture.cell<QLineEdit>(0, 11)->placeholderText(), placeholder ? QStringLiteral("Book_id") : QString());
}

void list_relations_params_test::storedRowLocksTargetAndKind()
{
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.addStored(QStringLiteral("author"), 33);
    fixture.grid()->fill();
    QCOMPARE(fixture.cell<QComboBox>(0, 4)->currentText(), QStringLiteral("shop::Author"));
    QVERIFY(!fixture.cell<QComboBox>(0, 4)->isEnabled());
    for (const int column : lr_kind_columns)
        QVERIFY(!fixture.checkBox(0, column)->isEnabled());
    QVERIFY(fixture.nameEdit(0)->isEnabled());
    QVERIFY(fixture.cell<QComboBox>(0, 9)->isEnabled());
    QVERIFY(fixture.cell<QComboBox>(1, 4)->isEnabled());
}

void list_relations_params_test::newRowDefaults()
{
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.grid()->fill();
    QVERIFY(fixture.checkBox(0, 5)->isChecked());
    QCOMPARE(fixture.relationGrid->getRelationTypeRow(0), 2);
    QCOMPARE(fixture.cell<QComboBox>(0, 9)->currentData(Qt::UserRole + 1).toInt(), 5);
    QCOMPARE(fixture.cell<QComboBox>(0, 10)->currentData(Qt::UserRole + 1).toInt(), 1);
    QVERIFY(!fixture.cell<QComboBox>(0, 10)->isEnabled());
    QVERIFY(!fixture.cell<QLineEdit>(0, 11)->isEnabled());
    QVERIFY(fixture.cell<QLineEdit>(0, 11)->placeholderText().isEmpty());
}

void list_relations_params_test::manyToManyDefaults_data()
{
    QTest::addColumn<QString>("loadedOwner");
    QTest::addColumn<QString>("loadedExtraTable");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("extraTable");
    QTest::newRow("new: FK owner is the target's key, extra table t_tvl_Book_Author")
        << QString() << QString() << QStringLiteral("Author_id") << QStringLiteral("t_tvl_Book_Author");
    QTest::newRow("loaded: keeps its own owner and extra table")
        << QStringLiteral("writer_id") << QStringLiteral("t_books_writers") << QStringLiteral("writer_id")
        << QStringLiteral("t_books_writers");
}

void list_relations_params_test::manyToManyDefaults()
{
    QFETCH(QString, loadedOwner);
    QFETCH(QString, loadedExtraTable);
    QFETCH(QString, owner);
    QFETCH(QString, extraTable);
    row_grid_fixture fixture(row_grid_fixture::relations);
    int row = 0;
    if (!loadedOwner.isEmpty()) {
        fixture.addRelationProperty(QStringLiteral("writers"), 0);
        const model::relationship_ptr loaded = fixture.entity->getListOfRelation()->getByPosition(0);
        loaded->setType(model::relationship::many_to_many);
        loaded->setForeignKeyOwner(loadedOwner);
        loaded->setExtraTable(loadedExtraTable);
        fixture.grid()->fill();
    } else {
        fixture.grid()->fill();
        QTest::keyClicks(fixture.nameEdit(0), QStringLiteral("writers"));
        QVERIFY(lrSelectTarget(fixture, 0, QStringLiteral("shop::Author")) > 0);
        lrTick(fixture, 0, model::relationship::many_to_many);
    }
    const model::relationship_ptr filed = fixture.relationGrid->fileRow(row);
    QVERIFY(filed);
    QCOMPARE(static_cast<int>(filed->getType()), 3);
    QCOMPARE(filed->getForeignKeyOwner(), owner);
    QCOMPARE(filed->getExtraTable(), extraTable);
    QCOMPARE(filed->getProperty()->getName(), QStringLiteral("writers"));
    QCOMPARE(filed->getProperty()->getType()->getEntity(), fixture.author);
}

void list_relations_params_test::emptyForeignKeyFilesTheDefault()
{
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.addStored(QStringLiteral("first"), 33);
    fixture.addStored(QStringLiteral("second"), 34);
    fixture.grid()->fill();
    QTest::keyClicks(fixture.nameEdit(2), QStringLiteral("reviews"));
    QVERIFY(lrSelectTarget(fixture, 2, QStringLiteral("shop::Author")) > 0);
    lrTick(fixture, 2, model::relationship::one_to_many);
    fixture.relationGrid->updateDefaultForeignKey(QStringLiteral("Book_id"));
    QCOMPARE(fixture.relationGrid->fileRow(2)->getForeignKey(), QStringLiteral("Book_id"));
    fixture.relationGrid->updateDefaultForeignKey(QStringLiteral("pk_Book"));
    const model::relationship_ptr reviews = fixture.relationGrid->fileRow(2);
    QCOMPARE(reviews->getForeignKey(), QStringLiteral("pk_Book"));
    QCOMPARE(reviews->getProperty()->getOrder(), 1003);
    QCOMPARE(reviews->getProperty()->getEntity(), fixture.entity);
    const auto filed = fixture.relationGrid->file();
    QCOMPARE(filed->count(), 3L);
    QCOMPARE(filed->getKeyByPosition(2), -2L);
}

void list_relations_params_test::manyToManyLinkColumnsDiffer_data()
{
    QTest::addColumn<QString>("bookKey");
    QTest::addColumn<QString>("authorKey");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("typed"); // the foreign key typed, empty: left to its default
    QTest::addColumn<QString>("foreignKey");
    QTest::addColumn<QString>("owner");
    QTest::newRow("keys named apart: the keys' names")
        << "Book_id" << "Author_id" << "shop::Author" << "" << "Book_id" << "Author_id";
    QTest::newRow("both keys id: named from the entities")
        << "id" << "id" << "shop::Author" << "" << "book_id" << "author_id";
    QTest::newRow("typed foreign key as the target's key: the target's column named from it")
        << "Book_id" << "id" << "shop::Author" << "id" << "id" << "author_id";
    QTest::newRow("typed foreign key apart: kept") << "id" << "id" << "shop::Author" << "book_ref" << "book_ref"
                                                   << "id";
    QTest::newRow("to itself, key id: the target's column named from the relationship")
        << "id" << "id" << "shop::Book" << "" << "book_id" << "writers_id";
}

void list_relations_params_test::manyToManyLinkColumnsDiffer()
{
    QFETCH(QString, bookKey);
    QFETCH(QString, authorKey);
    QFETCH(QString, target);
    QFETCH(QString, typed);
    QFETCH(QString, foreignKey);
    QFETCH(QString, owner);
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.entity->getPropertyId(true)->setName(bookKey);
    fixture.author->getPropertyId(true)->setName(authorKey);
    fixture.grid()->fill();
    fixture.relationGrid->updateDefaultForeignKey(bookKey);
    QTest::keyClicks(fixture.nameEdit(0), QStringLiteral("writers"));
    QVERIFY(lrSelectTarget(fixture, 0, target) > 0);
    lrTick(fixture, 0, model::relationship::many_to_many);
    QTest::keyClicks(fixture.cell<QLineEdit>(0, 11), typed);

    const model::relationship_ptr filed = fixture.relationGrid->fileRow(0);

    QVERIFY(filed);
    QCOMPARE(filed->getForeignKey(), foreignKey);
    QCOMPARE(filed->getForeignKeyOwner(), owner);
    kz::KzInvalidValueX invalid;
    filed->kzIsValid(invalid);
    QStringList messages;
    for (long i = 0; i < invalid.count(); ++i)
        messages << invalid.at(i).getMessage();
    QCOMPARE(messages, QStringList());
}

void list_relations_params_test::foreignKeyCellShowsWhatIsStored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("stored");
    QTest::newRow("one-to-one: read-only and empty") << 0 << false << QString();
    QTest::newRow("one-to-many: editable, keeps the typed key") << 1 << true << "owner_id";
    QTest::newRow("many-to-one: read-only and empty") << 2 << false << QString();
    QTest::newRow("many-to-many: editable, keeps the typed key") << 3 << true << "owner_id";
}

void list_relations_params_test::foreignKeyCellShowsWhatIsStored()
{
    QFETCH(int, kind);
    QFETCH(bool, editable);
    QFETCH(QString, stored);
    row_grid_fixture fixture(row_grid_fixture::relations);
    fixture.grid()->fill();
    QTest::keyClicks(fixture.nameEdit(0), QStringLiteral("link"));
    QVERIFY(lrSelectTarget(fixture, 0, QStringLiteral("shop::Author")) > 0);
    lrTick(fixture, 0, model::relationship::one_to_many);
    QTest::keyClicks(fixture.cell<QLineEdit>(0, 11), QStringLiteral("owner_id"));
    lrTick(fixture, 0, kind);

    QLineEdit *foreignKey = fixture.cell<QLineEdit>(0, 11);
    QCOMPARE(foreignKey->isReadOnly(), !editable);
    QCOMPARE(foreignKey->isEnabled(), editable);
    QCOMPARE(foreignKey->text(), stored);
    const model::relationship_ptr filed = fixture.relationGrid->fileRow(0);
    QVERIFY(filed);
    QCOMPARE(filed->getForeignKey(), stored);
}

TVL_TEST_CLASS(list_relations_params_test);

#include "list_relations_params_test.moc"
