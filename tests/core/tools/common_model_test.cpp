/*
 * Checks the item models that tools::common_model hands out for combo boxes: fixed lists of type
 * names, and two lists that also take rows from the current project. The tests make a project
 * current through context::ctx_project, ask a getter for its model with true to have it refilled,
 * and read the rows back as texts, numbers or pointers. A getter returns the same model object on
 * later calls, so rows can remain from an earlier test and a test asks for a refill before it
 * relies on them. The current project is shared in the same way and is reset after each test.
 */
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"
#include "core/tools/common_model.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

namespace {

using combo_model_getter = QStandardItemModel *(*)();

// Qt::UserRole is 256, so this is role 257. It holds a number in the fixed lists and an
// enumeration or entity pointer in the rows taken from the project.
constexpr int comboModelValueRole = Qt::UserRole + 1;
// Role 258 holds the id of a row's entity, and 0 on the blank row.
constexpr int comboModelIdRole = Qt::UserRole + 2;

// Reads the first column from top to bottom. Each row must hold an item, as item() gives null for
// an empty cell and the result is used unchecked.
QStringList comboTexts(const QStandardItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row)->text();
    return texts;
}

// The values of role 257 as numbers; -1 for a row without one.
QList<qlonglong> comboValues(const QStandardItemModel *model)
{
    QList<qlonglong> values;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant value = model->item(row)->data(comboModelValueRole);
        // -1 can mark a missing value because the numbers in the fixed lists run from 0 to 17. 0
        // would not do: it is the real value of the blank rows.
        values << (value.isValid() ? value.toLongLong() : -1);
    }
    return values;
}

// The order counts, since the lists are compared row by row. These are 26 names at rows 0 to 25,
// so the project's enumerations start at row 26; a type added here moves the row numbers used
// further down.
const QStringList fixedPropertyTypes{
    "QString", "QUuid", "QDate", "QTime", "QDateTime", "QByteArray", "QVariant", "kz_bool", "bool",
    "char", "short", "int", "long", "qint64", "quint64", "qlonglong", "float", "double",
    "unsigned short", "unsigned int", "unsigned long", "kz::KzDateNeutral", "kz::KzTimeNeutral",
    "kz::KzDateTimeNeutral", "std::string", "std::wstring"};

// Callers insert the object under the same number that they pass as its id, so that key and id
// agree.
model::enumeration_ptr newEnumeration(long id, const QString &nameSpace, const QString &name)
{
    auto made = std::make_shared<model::enumeration>(id);
    made->setNamespace(nameSpace);
    made->setName(name);
    return made;
}

// As with enumerations, the id has to equal the key in the list: the tests look an entity up by
// key and compare the row's id with it.
model::entity_ptr newEntity(long id, const QString &nameSpace, const QString &name)
{
    auto made = std::make_shared<model::entity>(id);
    made->setNamespace(nameSpace);
    made->setName(name);
    return made;
}

} // namespace

// Lets a QVariant hold the function pointer, which a test data column needs. It stands outside the
// unnamed namespace because the macro specialises a Qt template and has to be used at global
// scope.
Q_DECLARE_METATYPE(combo_model_getter)

class CommonModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the test functions, so the classes are registered by the time
    // a test builds its project.
    void initTestCase() { model::registerAllClasses(); }
    void cleanup();

    void fixedListsHoldTheirRows_data();
    void fixedListsHoldTheirRows();
    void withoutAProjectOnlyTheFixedRowsRemain();
    void propertyTypesListTheProjectsNamedEnumerations();
    void entitiesListTheProjectsEntitiesWithTheirIds();
    void aResetRefillsTheSameModel_data();
    void aResetRefillsTheSameModel();
    void oneEntityRowRefreshed_data();
    void oneEntityRowRefreshed();
    void aRefreshOfTheEntitiesKeepsTheShownEntity_data();
    void aRefreshOfTheEntitiesKeepsTheShownEntity();

private:
    // Makes a project with two entities and three enumerations current.
    model::project_ptr openProject();

    // Lives as long as the test object, so the path given to a project stays valid through each
    // test; the directory is removed with the object.
    QTemporaryDir m_dir;
};

// Qt Test runs this after each data row, also when a check failed and left the test function
// early, so no project stays current for the next row.
void CommonModelTest::cleanup()
{
    context::ctx_project::setProject(nullptr);
    kz::KzSqlDatabase::clearAllDatabases();
}

// The lists hold deliberate gaps and an order that differs from the ids, so that the tests can
// tell skipping and ordering from luck. The caller gets the project back to change it while it is
// current.
model::project_ptr CommonModelTest::openProject()
{
    auto project = std::make_shared<model::project>();
    project->setLocation(m_dir.path());
    project->setName(QStringLiteral("shop"));
    auto enumerations = std::make_shared<model::list_of_enumeration>();
    enumerations->insert(3, newEnumeration(3, QStringLiteral("ns"), QStringLiteral("Color")));
    // Without a name: this one must not appear among the property types.
    enumerations->insert(4, newEnumeration(4, QString(), QString()));
    enumerations->insert(5, newEnumeration(5, QString(), QStringLiteral("Size")));
    project->setListOfAllEnums(enumerations);
    auto entities = std::make_shared<model::list_of_entity>();
    // 12 goes in before 11, so rows in the order of insertion differ from rows sorted by id.
    entities->insert(12, newEntity(12, QStringLiteral("shop"), QStringLiteral("order")));
    entities->insert(11, newEntity(11, QString(), QStringLiteral("customer")));
    // A key without an object: the entity list has to pass over it and give it no row.
    entities->insert(13, nullptr);
    project->setListOfAllEntities(entities);
    context::ctx_project::setProject(project);
    return project;
}

// "texts" and "values" belong together by position, so a row added to one needs its partner in the
// other. The getter itself is a column, which lets one test function check each list.
void CommonModelTest::fixedListsHoldTheirRows_data()
{
    QTest::addColumn<combo_model_getter>("getter");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<qlonglong>>("values");
    const QStringList simple{"", "QList", "QLinkedList", "QSet", "QVector", "std::vector", "std::list",
                             "std::set", "boost::unordered_set", "std::unordered_set"};
    // The numbers do not follow the order of the rows: "QList" is 10 and "QLinkedList" 9. They are
    // paired with the texts by position, so a swapped pair fails.
    const QList<qlonglong> simpleValues{0, 10, 9, 12, 13, 2, 3, 5, 7, 17};
    const QStringList keyValue{"", "kz::KzCollection", "QHash", "QMap", "QMultiHash", "QMultiMap",
                               "std::map", "boost::unordered_map", "std::unordered_map"};
    const QList<qlonglong> keyValueValues{0, 1, 8, 11, 14, 15, 4, 6, 16};

    QTest::newRow("empty") << &tools::common_model::getModelEmpty << QStringList() << QList<qlonglong>();
    // These rows carry text alone, which comboValues() reports as -1 for each.
    QTest::newRow("identifier types") << &tools::common_model::getModelIdType
                                      << QStringList{"long", "QString", "quint64", "QUuid", "qlonglong"}
                                      << QList<qlonglong>{-1, -1, -1, -1, -1};
    QTest::newRow("decorations") << &tools::common_model::getModelDecoration
                                 << QStringList{"", "boost::optional", "boost::shared_ptr", "QSharedPointer",
                                                "std::shared_ptr"}
                                 << QList<qlonglong>{0, 3, 1, 2, 5};
    // The same text has the same number in both decoration lists, for example 5 for
    // "std::shared_ptr", though the order differs and "boost::optional" is absent here.
    QTest::newRow("decorations of a relationship")
        << &tools::common_model::getModelDecorationForRelationship
        << QStringList{"", "std::shared_ptr", "QSharedPointer", "boost::shared_ptr"} << QList<qlonglong>{0, 5, 2, 1};
    QTest::newRow("simple collections") << &tools::common_model::getModelSimpleCollection << simple
                                        << simpleValues;
    QTest::newRow("key-value collections") << &tools::common_model::getModelKeyValueCollection << keyValue
                                           << keyValueValues;
    // mid(1) drops the blank row of the second list, so that only one remains: 10 rows and 8 more
    // make 18, and each number from 0 to 17 occurs once.
    QTest::newRow("all collections, one empty row first")
        << &tools::common_model::getModelAllCollection << simple + keyValue.mid(1)
        << simpleValues + keyValueValues.mid(1);
}

void CommonModelTest::fixedListsHoldTheirRows()
{
    QFETCH(combo_model_getter, getter);
    QFETCH(QStringList, texts);
    QFETCH(QList<qlonglong>, values);

    QStandardItemModel *model = getter();

    QVERIFY(model);
    // A QStandardItemModel that never got a row has no column either, hence 0 for the empty list.
    QCOMPARE(model->columnCount(), texts.isEmpty() ? 0 : 1);
    QCOMPARE(comboTexts(model), texts);
    QCOMPARE(comboValues(model), values);
    // toLongLong() also converts an int, so comparing the numbers would not notice a changed type;
    // code that reads the variant by its exact type would. values.at(row) stays in range because
    // the comparisons above end the test when the lengths differ.
    for (int row = 0; row < model->rowCount(); ++row)
        if (values.at(row) >= 0)
            QCOMPARE(model->item(row)->data(comboModelValueRole).metaType(), QMetaType::fromType<qlonglong>());
    // Asking again must give the same object, not an equal copy.
    QCOMPARE(getter(), model);
}

void CommonModelTest::withoutAProjectOnlyTheFixedRowsRemain()
{
    // Both models are first filled with project rows. Otherwise the test would show only that a
    // list without a project is short, not that old rows leave it.
    openProject();
    tools::common_model::getModelPrimitiveType(true);
    tools::common_model::getModelAllEntities(true);
    context::ctx_project::setProject(nullptr);

    QCOMPARE(comboTexts(tools::common_model::getModelPrimitiveType(true)), fixedPropertyTypes);
    const QStandardItemModel *entities = tools::common_model::getModelAllEntities(true);
    // One blank row stays, with no entity behind it and 0 as its id.
    QCOMPARE(comboTexts(entities), QStringList{QString()});
    QVERIFY(!entities->item(0)->data(comboModelValueRole).value<model::entity_ptr>());
    QCOMPARE(entities->item(0)->data(comboModelIdRole).toLongLong(), 0);
}

void CommonModelTest::propertyTypesListTheProjectsNamedEnumerations()
{
    const model::project_ptr project = openProject();

    const QStandardItemModel *types = tools::common_model::getModelPrimitiveType(true);

    // The text is namespace, name and "enum_" with the name again: "ns" and "Color" give
    // "ns::Color::enum_Color". An empty namespace leaves no "::" in front, and the enumeration
    // without a name under key 4 has no row.
    QCOMPARE(comboTexts(types), fixedPropertyTypes + QStringList({"ns::Color::enum_Color", "Size::enum_Size"}));
    // Row 26 is the first one after the 26 fixed types, and row 27 holds key 5 because key 4 was
    // left out.
    QCOMPARE(types->item(26)->data(comboModelValueRole).value<model::enumeration_ptr>(),
             project->getListOfAllEnums()->getByKey(3));
    QCOMPARE(types->item(27)->data(comboModelValueRole).value<model::enumeration_ptr>(),
             project->getListOfAllEnums()->getByKey(5));
    // The fixed types are plain text; the value role is what tells a project's enumeration from
    // them.
    QVERIFY(!types->item(0)->data(comboModelValueRole).isValid());
}

void CommonModelTest::entitiesListTheProjectsEntitiesWithTheirIds()
{
    const model::project_ptr project = openProject();

    const QStandardItemModel *entities = tools::common_model::getModelAllEntities(true);

    // Three keys give two rows after the blank one: the null under 13 is skipped, and 12 stays in
    // front of 11 as inserted.
    QCOMPARE(comboTexts(entities), (QStringList{QString(), "shop::order", "customer"}));
    QCOMPARE(entities->item(1)->data(comboModelValueRole).value<model::entity_ptr>(),
             project->getListOfAllEntities()->getByKey(12));
    QCOMPARE(entities->item(1)->data(comboModelIdRole).toLongLong(), 12);
    QCOMPARE(entities->item(2)->data(comboModelIdRole).toLongLong(), 11);
}

void CommonModelTest::aResetRefillsTheSameModel_data()
{
    QTest::addColumn<bool>("entities");
    QTest::addColumn<bool>("reset");
    QTest::newRow("property types, reset") << false << true;
    QTest::newRow("property types, no reset") << false << false;
    QTest::newRow("entities, reset") << true << true;
    QTest::newRow("entities, no reset") << true << false;
}

// Both kinds of object are added in each data row, and only the model under test is read. With
// reset the new row comes last; without it the model must stay as it was, although the project has
// changed.
void CommonModelTest::aResetRefillsTheSameModel()
{
    QFETCH(bool, entities);
    QFETCH(bool, reset);
    const auto get = [entities](bool again) {
        return entities ? tools::common_model::getModelAllEntities(again)
                        : tools::common_model::getModelPrimitiveType(again);
    };
    const model::project_ptr project = openProject();
    // Filled with true, because the model may still hold the rows of an earlier test.
    QStandardItemModel *first = get(true);
    // The texts are copied now: "first" and "second" are one object, so the old state could not be
    // read from it later.
    const QStringList before = comboTexts(first);

    project->getListOfAllEntities()->insert(14, newEntity(14, QString(), QStringLiteral("invoice")));
    project->getListOfAllEnums()->insert(6, newEnumeration(6, QString(), QStringLiteral("State")));
    QStandardItemModel *second = get(reset);

    QCOMPARE(second, first);
    const QString added = entities ? QStringLiteral("invoice") : QStringLiteral("State::enum_State");
    QCOMPARE(comboTexts(second), reset ? before + QStringList{added} : before);
}

void CommonModelTest::oneEntityRowRefreshed_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("the entity renamed: its row follows")
        << "rename" << QStringList{"", "shop::order", "sales::client"};
    QTest::newRow("an entity added meanwhile: the list is brought in line whole")
        << "add" << QStringList{"", "shop::order", "sales::client", "invoice"};
    QTest::newRow("an entity left meanwhile: the list is brought in line whole")
        << "remove" << QStringList{"", "sales::client"};
}

// The model is fetched once, before the change, and read again after refreshEntityRow() without
// another getter call. The refresh therefore has to work on the model already in use.
void CommonModelTest::oneEntityRowRefreshed()
{
    QFETCH(QString, change);
    QFETCH(QStringList, texts);
    const model::project_ptr project = openProject();
    const QStandardItemModel *entities = tools::common_model::getModelAllEntities(true);
    const model::entity_ptr customer = project->getListOfAllEntities()->getByKey(11);
    // The rename happens in each data row; "add" and "remove" change the list on top of it.
    customer->setName(QStringLiteral("client"));
    customer->setNamespace(QStringLiteral("sales"));
    if (change == QLatin1String("add"))
        project->getListOfAllEntities()->insert(14, newEntity(14, QString(), QStringLiteral("invoice")));
    else if (change == QLatin1String("remove"))
        project->getListOfAllEntities()->removeByKey(12);

    // Only the customer is passed, yet after "add" the row for "invoice" has to appear too, and
    // after "remove" the row of "shop::order" has to go.
    tools::common_model::refreshEntityRow(customer);

    QCOMPARE(comboTexts(entities), texts);
    // The row is looked up by its text because it moves: it is 2 after "rename" and "add", but 1
    // after "remove".
    const int row = static_cast<int>(texts.indexOf(QStringLiteral("sales::client")));
    QCOMPARE(entities->item(row)->data(comboModelValueRole).value<model::entity_ptr>(), customer);
    QCOMPARE(entities->item(row)->data(comboModelIdRole).toLongLong(), 11);
}

void CommonModelTest::aRefreshOfTheEntitiesKeepsTheShownEntity_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown"); // what the box showing "customer" shows afterwards
    QTest::newRow("nothing changed") << "none" << QStringList{"", "shop::order", "customer"} << "customer";
    QTest::newRow("a renamed entity: its row's text follows")
        << "rename" << QStringList{"", "shop::order", "sales::client"} << "sales::client";
    QTest::newRow("an added entity: its row comes in")
        << "add" << QStringList{"", "shop::order", "customer", "invoice"} << "customer";
    QTest::newRow("an entity inserted before the shown one")
        << "insert before" << QStringList{"", "invoice", "shop::order", "customer"} << "customer";
    // The entity in front of the shown one leaves, so the shown row moves from 2 to 1 and the box
    // has to move with it.
    QTest::newRow("a removed entity: its row goes") << "remove" << QStringList{"", "customer"} << "customer";
    QTest::newRow("another object under the same id: the row holds it")
        << "replace" << QStringList{"", "shop::order", "client"} << "client";
    QTest::newRow("a missing entity in the list: the gap skipped")
        << "null" << QStringList{"", "shop::order", "customer"} << "customer";
}

// Connects a real combo box to the model, changes the project and refills the model. Removing all
// rows and adding them again would lose the box's current row, so the texts alone do not prove
// enough: the box must still show the same entity.
void CommonModelTest::aRefreshOfTheEntitiesKeepsTheShownEntity()
{
    QFETCH(QString, change);
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    // Builds its own list instead of using openProject(), whose null entry would already be there
    // in the row that expects nothing to change.
    auto project = std::make_shared<model::project>();
    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(12, newEntity(12, QStringLiteral("shop"), QStringLiteral("order")));
    entities->insert(11, newEntity(11, QString(), QStringLiteral("customer")));
    project->setListOfAllEntities(entities);
    context::ctx_project::setProject(project);
    QStandardItemModel *model = tools::common_model::getModelAllEntities(true);
    QComboBox box;
    box.setModel(model);
    // Row 0 is blank and row 1 is "shop::order", so this shows "customer".
    box.setCurrentIndex(2);

    if (change == "rename") {
        entities->getByKey(11)->setNamespace(QStringLiteral("sales"));
        entities->getByKey(11)->setName(QStringLiteral("client"));
    } else if (change == "add") {
        entities->insert(14, newEntity(14, QString(), QStringLiteral("invoice")));
    } else if (change == "insert before") {
        // insert() puts a new key at the end, so an entity in front needs a new list. The two old
        // entities are carried over as the same objects, and only their positions change.
        auto reordered = std::make_shared<model::list_of_entity>();
        reordered->insert(14, newEntity(14, QString(), QStringLiteral("invoice")));
        reordered->insert(12, entities->getByKey(12));
        reordered->insert(11, entities->getByKey(11));
        // The checks below read "entities", so it has to point to the list that the project now
        // holds.
        entities = reordered;
        project->setListOfAllEntities(entities);
    } else if (change == "remove") {
        entities->removeByKey(12);
    } else if (change == "replace") {
        // Key 11 is removed and inserted again with a new object. It was the last key, so the
        // order stays the same while the pointer in the row has to change.
        entities->removeByKey(11);
        entities->insert(11, newEntity(11, QString(), QStringLiteral("client")));
    } else if (change == "null") {
        entities->insert(13, nullptr);
    }
    tools::common_model::getModelAllEntities(true);

    // With false the getter returns the model as it is, so the check does not cause a second
    // refill.
    QCOMPARE(tools::common_model::getModelAllEntities(false), model);
    QCOMPARE(comboTexts(model), texts);
    // Starts behind the blank row, so row r belongs to position r - 1 in the list. This also holds
    // for the "null" change, because the null stands last and no row follows it.
    for (int row = 1; row < model->rowCount(); ++row) {
        const auto entity = model->item(row)->data(comboModelValueRole).value<model::entity_ptr>();
        QCOMPARE(entity, entities->getByPosition(row - 1));
        QCOMPARE(model->item(row)->data(comboModelIdRole).toLongLong(), entity->getId());
    }
    QCOMPARE(box.currentText(), shown);
}

TVL_TEST_CLASS(CommonModelTest);

#include "common_model_test.moc"
