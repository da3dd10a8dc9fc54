// The property grid: which properties it shows, base rows, types, new rows
// and how rows are filed.
#include "row_grid_fixture.h"
#include "tests/support/test_registry.h"

#include "core/model/entity_fixtures.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/common_model.h"

#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>

using tvltest::row_grid_fixture;

namespace {

// The base entity "shop::Base" of three plain properties, in the project.
model::entity_ptr lpBaseEntity(row_grid_fixture &fixture)
{
    model::entity_ptr base = entity_test::makeEntity(5, QStringLiteral("shop"), QStringLiteral("Base"));
    entity_test::addProperty(base, entity_test::keyProperty(QStringLiteral("Base_id"), 50));
    for (int index = 0; index < 3; ++index)
        entity_test::addProperty(base, entity_test::plainProperty(QStringLiteral("base%1").arg(index), 51 + index, index + 1));
    fixture.propertyGrid->setBaseEntity(base);
    return base;
}

// What each row shows: name, type, decoration, collection, default value,
// index, transient and whether it can be edited.
QStringList lpRowStates(const row_grid_fixture &fixture)
{
    QStringList states;
    for (int row = 0; row < fixture.table->rowCount(); ++row)
        states << QStringList{fixture.nameEdit(row)->text(), fixture.cell<QComboBox>(row, 4)->currentText(),
                              QString::number(fixture.cell<QComboBox>(row, 5)->currentIndex()),
                              QString::number(fixture.cell<QComboBox>(row, 6)->currentIndex()),
                              fixture.cell<QLineEdit>(row, 7)->text(),
                              QString::number(fixture.checkBox(row, 8)->isChecked()),
                              QString::number(fixture.checkBox(row, 9)->isChecked()),
                              QString::number(fixture.nameEdit(row)->isEnabled())}
                      .join(QLatin1Char('|'));
    return states;
}

QList<long> lpKeys(const model::list_of_property_ptr &list)
{
    QList<long> keys;
    for (long index = 0; list && index < list->count(); ++index)
        keys << list->getKeyByPosition(index);
    return keys;
}

} // namespace

class list_properties_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void shownRows_data();
    void shownRows();
    void baseRowsAreDisabledAndNotFiled();
    void unknownTypeIsAddedToTheSharedModel();
    void newRowDefaultsAndFiling();
    void returnSkipsBaseRows();
    void aRefillShowsItsRowsAsAFirstFill_data();
    void aRefillShowsItsRowsAsAFirstFill();
};

void list_properties_params_test::shownRows_data()
{
    QTest::addColumn<bool>("withRelationship");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("title");
    QTest::newRow("a key, two plain and one relationship property give two rows")
        << true << QStringList{"title", "price", ""} << QStringLiteral("List of properties (2)");
    QTest::newRow("the key alone gives the empty row")
        << false << QStringList{""} << QStringLiteral("List of properties (0)");
}

void list_properties_params_test::shownRows()
{
    QFETCH(bool, withRelationship);
    QFETCH(QStringList, names);
    QFETCH(QString, title);
    row_grid_fixture fixture(row_grid_fixture::properties);
    if (withRelationship) {
        fixture.addStored(QStringLiteral("title"), 31);
        fixture.addRelationProperty(QStringLiteral("author"), 33);
        fixture.addStored(QStringLiteral("price"), 32);
    }
    fixture.grid()->fill();
    QCOMPARE(fixture.names(), names);
    QCOMPARE(fixture.groupBox->title(), title);
    QCOMPARE(fixture.table->columnCount(), 11);
    QVERIFY(fixture.table->isColumnHidden(0));
    QVERIFY(fixture.table->isColumnHidden(2));
}

void list_properties_params_test::baseRowsAreDisabledAndNotFiled()
{
    row_grid_fixture fixture(row_grid_fixture::properties);
    fixture.addStored(QStringLiteral("title"), 31);
    lpBaseEntity(fixture);
    fixture.grid()->fill();
    QTest::keyClicks(fixture.nameEdit(4), QStringLiteral("fresh"));

    QCOMPARE(fixture.names(), (QStringList{"title", "base0", "base1", "base2", "fresh", ""}));
    QCOMPARE(fixture.groupBox->title(), QStringLiteral("List of properties (5)"));
    for (int row = 1; row <= 3; ++row) {
        QVERIFY(!fixture.nameEdit(row)->isEnabled());
        QVERIFY(!fixture.cell<QComboBox>(row, 4)->isEnabled());
        QVERIFY(!fixture.checkBox(row, 8)->isEnabled());
        QVERIFY(!fixture.deleteButton(row)->isEnabled());
        QVERIFY(!(fixture.table->item(row, 1)->flags() & Qt::ItemIsEnabled));
    }
    QVERIFY(fixture.nameEdit(0)->isEnabled());

    const model::list_of_property_ptr filed = fixture.propertyGrid->file();
    QCOMPARE(entity_test::namesOf(filed), (QStringList{"title", "fresh"}));
    QCOMPARE(lpKeys(filed), (QList<long>{0, -4}));
    QCOMPARE(filed->getByPosition(1)->getOrder(), 5);
    QCOMPARE(filed->getByPosition(1)->getEntity(), fixture.entity);
}

void list_properties_params_test::unknownTypeIsAddedToTheSharedModel()
{
    row_grid_fixture fixture(row_grid_fixture::properties);
    const model::property_ptr title = entity_test::plainProperty(QStringLiteral("title"), 31, 1);
    title->getType()->setPrimitiveType(QStringLiteral("MyType"));
    entity_test::addProperty(fixture.entity, title);
    fixture.addStored(QStringLiteral("price"), 32);
    fixture.grid()->fill();

    QCOMPARE(fixture.cell<QComboBox>(0, 4)->currentText(), QStringLiteral("MyType"));
    QCOMPARE(fixture.cell<QComboBox>(1, 4)->currentText(), QStringLiteral("QString"));
    QVERIFY(fixture.cell<QComboBox>(1, 4)->findText(QStringLiteral("MyType")) >= 0);
    QVERIFY(tools::common_model::getModelPrimitiveType(false)->findItems(QStringLiteral("MyType")).size() == 1);
    row_grid_fixture other(row_grid_fixture::properties);
    other.grid()->fill();
    QVERIFY(other.cell<QComboBox>(0, 4)->findText(QStringLiteral("MyType")) >= 0);
}

void list_properties_params_test::newRowDefaultsAndFiling()
{
    row_grid_fixture fixture(row_grid_fixture::properties);
    fixture.grid()->fill();
    QCOMPARE(fixture.cell<QComboBox>(0, 4)->currentText(), QStringLiteral("QString"));
    QCOMPARE(fixture.cell<QComboBox>(0, 5)->currentData(Qt::UserRole + 1).toInt(), 0);
    QCOMPARE(fixture.cell<QComboBox>(0, 6)->currentData(Qt::UserRole + 1).toInt(), 0);
    QVERIFY(fixture.cell<QLineEdit>(0, 7)->text().isEmpty());
    QVERIFY(!fixture.checkBox(0, 8)->isChecked());
    QVERIFY(!fixture.checkBox(0, 9)->isChecked());

    QTest::keyClicks(fixture.nameEdit(0), QStringLiteral("isbn"));
    QTest::keyClicks(fixture.cell<QLineEdit>(0, 7), QStringLiteral("none"));
    fixture.cell<QComboBox>(0, 6)->setCurrentIndex(fixture.cell<QComboBox>(0, 6)->findText(QStringLiteral("QList")));
    fixture.checkBox(0, 9)->setChecked(true);
    const model::property_ptr isbn = fixture.propertyGrid->fileRow(0);
    QVERIFY(isbn);
    QCOMPARE(isbn->getName(), QStringLiteral("isbn"));
    QCOMPARE(isbn->getOrder(), 1);
    QCOMPARE(isbn->getType()->getPrimitiveType(), QStringLiteral("QString"));
    QCOMPARE(isbn->getType()->getDefaultValue(), QStringLiteral("none"));
    QCOMPARE(static_cast<int>(isbn->getType()->getCollection()), 10);
    QVERIFY(isbn->isTransient());
    QVERIFY(!isbn->isIndex());
    QVERIFY(!fixture.propertyGrid->fileRow(1));
}

void list_properties_params_test::returnSkipsBaseRows()
{
    row_grid_fixture fixture(row_grid_fixture::properties);
    fixture.addStored(QStringLiteral("title"), 31);
    lpBaseEntity(fixture);
    fixture.grid()->fill();
    QTest::keyClicks(fixture.nameEdit(4), QStringLiteral("fresh"));
    fixture.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.form));
    fixture.nameEdit(0)->setFocus();
    QTest::keyClick(fixture.nameEdit(0), Qt::Key_Return);
    QVERIFY(fixture.nameEdit(4)->hasFocus());
}

TVL_TEST_CLASS(list_properties_params_test);

#include "list_properties_params_test.moc"

void list_properties_params_test::aRefillShowsItsRowsAsAFirstFill_data()
{
    QTest::addColumn<bool>("otherEntity");
    QTest::newRow("the same entity: unsaved edits give way") << false;
    QTest::newRow("an entity of fewer properties: a former row becomes the empty row") << true;
}

void list_properties_params_test::aRefillShowsItsRowsAsAFirstFill()
{
    QFETCH(bool, otherEntity);
    row_grid_fixture fixture(row_grid_fixture::properties);
    fixture.addStored(QStringLiteral("title"), 31);
    fixture.addStored(QStringLiteral("price"), 32);
    fixture.grid()->fill();
    const QLineEdit *firstName = fixture.nameEdit(0);
    QTest::keyClicks(fixture.nameEdit(0), QStringLiteral("x"));
    fixture.cell<QComboBox>(0, 4)->setEditText(QStringLiteral("Foo"));
    fixture.cell<QComboBox>(1, 5)->setCurrentIndex(2);
    fixture.cell<QComboBox>(1, 6)->setCurrentIndex(1);
    QTest::keyClicks(fixture.cell<QLineEdit>(1, 7), QStringLiteral("none"));
    fixture.checkBox(1, 8)->setChecked(true);
    fixture.nameEdit(1)->setEnabled(false);

    row_grid_fixture fresh(row_grid_fixture::properties);
    for (row_grid_fixture *each : {&fixture, &fresh}) {
        if (otherEntity) {
            model::entity_ptr shelf = entity_test::makeEntity(3, QStringLiteral("shop"), QStringLiteral("Shelf"));
            entity_test::addProperty(shelf, entity_test::plainProperty(QStringLiteral("size"), 41, 1));
            each->propertyGrid->setEntity(shelf);
        } else if (each == &fresh) {
            each->addStored(QStringLiteral("title"), 31);
            each->addStored(QStringLiteral("price"), 32);
        }
        each->grid()->fill();
    }

    QCOMPARE(lpRowStates(fixture), lpRowStates(fresh));
    QCOMPARE(fixture.nameEdit(0), firstName);
}
