// The project-wide renames of the main window: naming conventions and the
// move of a namespace's entities, each one undo step, read back from the
// project file after the reload.
#include "main_wnd_element_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/project_tree/project_tree.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlError>
#include <QTest>
#include <QUndoStack>

namespace {

// Name and table name joined by a bar. ifnull is needed because joining a NULL gives NULL in SQL;
// an unset name thus reads as "shop|". The rows have no fixed order, so it is meant for projects
// with a single entity.
const char *const entityRows = "SELECT name || '|' || ifnull(table_name, '') FROM t_entity";
// Sorted by name as plain text, capitals before small letters, so "MyId|" comes before
// "firstName|". Expected lists must follow the order of the names after the rename.
const char *const propertyRows =
    "SELECT name || '|' || ifnull(column_name, '') FROM t_property ORDER BY name";

// Saves an entity of the namespace "app" with its key property first, then
// the plain properties; `table` replaces the table name.
model::entity_ptr saveNamed(const model::project_ptr &project, const QString &name,
                            const QString &table, const QStringList &properties)
{
    // Id 0 marks the entity as new, so the save inserts it.
    const model::entity_ptr made = entity_test::makeEntity(0, QStringLiteral("app"), name);
    made->setProject(project);
    made->setTableName(table);
    // value(0) gives an empty string for an empty list where at(0) would assert; the callers put
    // the key's name first.
    entity_test::addProperty(made, entity_test::keyProperty(properties.value(0)));
    // Starts at 1 because the key is already added, so the index serves as the property's position
    // too.
    for (int i = 1; i < properties.count(); ++i)
        entity_test::addProperty(made, entity_test::plainProperty(properties.at(i), 0, i));
    const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

} // namespace

// Tests share one window, but every data row starts with an empty project file and an empty undo
// stack, so exact row lists and step counts can be compared.
class MainWndElementNamingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void conventions_data();
    void conventions();
    void onlyOneToManyForeignKeysChange();
    void enumerationsChangeAndUndoRestoresEveryName();
    void namesAlreadyInTheConventionWriteNothing();
    void aClashEndsOnlyTheEntityPass();
    void moveNamespace_data();
    void moveNamespace();
    void unchangedDialogMovesNothing();

private:
    std::unique_ptr<element_test::sample_window> m_sample;
};

void MainWndElementNamingTest::initTestCase()
{
    m_sample = std::make_unique<element_test::sample_window>();
}

void MainWndElementNamingTest::init()
{
    // The empty project is enough for most tests, which save just the elements they need; the
    // namespace tests open the full sample on top of it.
    m_sample->openEmpty();
    // Drops the dialog hooks that the namespace tests install, some of which refer to local
    // variables of a finished test.
    view::main_wnd_dialogs::current() = view::main_wnd_dialogs();
}

void MainWndElementNamingTest::cleanupTestCase()
{
    m_sample.reset();
}

void MainWndElementNamingTest::conventions_data()
{
    QTest::addColumn<QString>("convention");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("entityAfter");
    QTest::addColumn<QStringList>("propertiesAfter");

    // The table name was empty, so the old entity name moves there and the entity still points to
    // the same table. "id" and "label" do not change and get no column name.
    QTest::newRow("snake_case: MyEntity keeps its old name as table name")
        << "snake_case" << "MyEntity" << "" << QStringList{"id", "label"} << "my_entity|MyEntity"
        << QStringList{"id|", "label|"};
    QTest::newRow("snake_case: every capital starts a word")
        << "snake_case" << "shop" << "t_shop" << QStringList{"id", "myEntityID"}
        << "shop|t_shop" << QStringList{"id|", "my_entity_i_d|myEntityID"};
    // "order_a" becomes "orderA"; the last underscore of "name_" has no letter after it and just
    // goes, giving "name".
    QTest::newRow("camelCase: underscores go and raise the next letter")
        << "camelCase" << "order" << "t_order" << QStringList{"id", "order_a", "name_"}
        << "order|t_order" << QStringList{"id|", "name|name_", "orderA|order_a"};
    // "_id" loses its underscore and gets a capital, so it ends as "Id" with the column "_id";
    // "shop" becomes "Shop" and keeps "t_shop".
    QTest::newRow("PascalCase: leading underscores go, the column keeps the old name")
        << "PascalCase" << "shop" << "t_shop" << QStringList{"_id", "label"} << "Shop|t_shop"
        << QStringList{"Id|_id", "Label|label"};
}

void MainWndElementNamingTest::conventions()
{
    QFETCH(QString, convention);
    QFETCH(QString, entity);
    QFETCH(QString, table);
    QFETCH(QStringList, properties);
    QFETCH(QString, entityAfter);
    QFETCH(QStringList, propertiesAfter);
    // The entity is only in the file after the save; the reload brings it into the project that
    // the rename works on.
    saveNamed(m_sample->project(), entity, table, properties);
    m_sample->reload();

    QVERIFY(QMetaObject::invokeMethod(&m_sample->window(), "doNamingConvention",
                                      Q_ARG(QString, convention)));

    // The rename must run without any question or message; an error box would be counted here.
    QCOMPARE(m_sample->installation().prompter.calls.count(), 0);
    QCOMPARE(m_sample->read(entityRows), QStringList{entityAfter});
    QCOMPARE(m_sample->read(propertyRows), propertiesAfter);
    // Takes the part before the bar, "my_entity" in the first row, and looks it up in the loaded
    // project, so the window's copy is checked along with the file.
    QVERIFY(m_sample->entity(QStringLiteral("app::") + entityAfter.section('|', 0, 0)));
}

// One entity gets three relationships to the same target, each with a foreign key in snake_case,
// and only the one-to-many key may turn into camelCase.
void MainWndElementNamingTest::onlyOneToManyForeignKeysChange()
{
    // The target is saved first, as the relationships below refer to it.
    const model::entity_ptr order =
        saveNamed(m_sample->project(), QStringLiteral("order"), QStringLiteral("t_order"),
                  {QStringLiteral("id"), QStringLiteral("label")});
    const model::entity_ptr customer = entity_test::makeEntity(0, QStringLiteral("app"),
                                                               QStringLiteral("customer"));
    customer->setProject(m_sample->project());
    entity_test::addProperty(customer, entity_test::keyProperty(QStringLiteral("id")));
    const QList<std::pair<model::relationship::type_relation, QString>> kinds{
        {model::relationship::one_to_many, QStringLiteral("customer_id")},
        {model::relationship::one_to_one, QStringLiteral("profile_id")},
        {model::relationship::many_to_many, QStringLiteral("tag_id")}};
    // Numbers the properties link1 to link3, which is also their position. These names are already
    // camelCase, so the query can find them after the rename.
    int order_level = 1;
    for (const auto &kind : kinds) {
        const model::property_ptr link = entity_test::addProperty(
            customer, entity_test::relationProperty(QStringLiteral("link") + QString::number(order_level),
                                                    order, 0, order_level));
        // Raised before the early continue, so the one-to-one link uses up its number as well.
        ++order_level;
        link->getRelation()->setType(kind.first);
        link->getRelation()->setForeignKey(kind.second);
        // A one-to-one property holds a single object; the two "many" kinds go on to get a
        // collection type.
        if (kind.first == model::relationship::one_to_one)
            continue;
        link->getType()->setCollection(model::property_type::collection_std_vector);
        // A many-to-many relationship goes through a table of its own, so it also needs the
        // owner's key and that table's name.
        if (kind.first == model::relationship::many_to_many) {
            link->getRelation()->setForeignKeyOwner(QStringLiteral("owner_id"));
            link->getRelation()->setExtraTable(QStringLiteral("t_customer_tag"));
        }
    }
    // Unlike the helpers, which only warn, this stops the test: without the saved relationships
    // the query below would have nothing to compare.
    const QSqlError saved = customer->kzSave(model::list_of_property_ptr(), nullptr);
    QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
    m_sample->reload();

    QVERIFY(QMetaObject::invokeMethod(&m_sample->window(), "doNamingConvention",
                                      Q_ARG(QString, QStringLiteral("camelCase"))));

    // The one-to-one key is not kept by the model; the many-to-many one is.
    QCOMPARE(m_sample->read(QStringLiteral(
                 "SELECT t_property.name || ':' || ifnull(foreign_key, '') FROM t_relationship "
                 "JOIN t_property ON t_property.id = t_relationship.property_id "
                 "WHERE t_property.name LIKE 'link%' ORDER BY t_property.name")),
             (QStringList{"link1:customerId", "link2:", "link3:tag_id"}));
}

void MainWndElementNamingTest::enumerationsChangeAndUndoRestoresEveryName()
{
    saveNamed(m_sample->project(), QStringLiteral("MyThing"), QStringLiteral("t_thing"),
              {QStringLiteral("MyId"), QStringLiteral("firstName")});
    m_sample->saveEnumeration(QStringLiteral("app"), QStringLiteral("MyColor"),
                              {QStringLiteral("RED_ONE"), QStringLiteral("GREEN")});
    m_sample->saveComment(QStringLiteral("MyNote"));
    m_sample->reload();
    // Created after the reload above, so it counts only the loads caused by the rename.
    const QSignalSpy loads(&m_sample->window(), SIGNAL(onLoadProject(model::project_ptr)));

    QVERIFY(QMetaObject::invokeMethod(&m_sample->window(), "doNamingConvention",
                                      Q_ARG(QString, QStringLiteral("snake_case"))));

    // Entities, properties and enumerations change in one go, and the project is loaded once for
    // all of them.
    QCOMPARE(loads.count(), 1);
    QCOMPARE(m_sample->read(entityRows), QStringList{"my_thing|t_thing"});
    // Each renamed property keeps its old name as column name, so the stored columns are still
    // found: "firstName" becomes "first_name|firstName".
    QCOMPARE(m_sample->read(propertyRows), (QStringList{"first_name|firstName", "my_id|MyId"}));
    QCOMPARE(m_sample->read(QStringLiteral("SELECT namespace || '::' || name FROM t_enumeration")),
             QStringList{"app::my_color"});
    const model::enumeration_ptr color = m_sample->enumeration(QStringLiteral("app::my_color"));
    QVERIFY(color);
    QCOMPARE(color->getKeyValueCount(), 2L);
    // Only the enumeration's own name changes. Its keys stay as they were, and so does the
    // comment's title checked next.
    QCOMPARE(color->getKeyValue(0).first, QStringLiteral("RED_ONE"));
    QCOMPARE(m_sample->read(QStringLiteral("SELECT comment_title FROM t_comment")), QStringList{"MyNote"});
    QUndoStack *stack = m_sample->window().getUndoStack();
    // One step for the whole rename, so a single undo must bring back everything.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("naming convention snake_case"));

    stack->undo();

    // Undo restores more than the names: the column names filled in by the rename are empty again,
    // while "t_thing", set before it, stays.
    QCOMPARE(m_sample->read(entityRows), QStringList{"MyThing|t_thing"});
    QCOMPARE(m_sample->read(propertyRows), (QStringList{"MyId|", "firstName|"}));
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_enumeration")),
             QStringList{"MyColor"});
}

// Every name here is already camelCase, so the rename finds no work: no reload, no undo step, and
// no column names filled in.
void MainWndElementNamingTest::namesAlreadyInTheConventionWriteNothing()
{
    saveNamed(m_sample->project(), QStringLiteral("shop"), QStringLiteral("t_shop"),
              {QStringLiteral("id"), QStringLiteral("firstName")});
    m_sample->saveEnumeration(QStringLiteral("app"), QStringLiteral("color"),
                              {QStringLiteral("RED")});
    m_sample->reload();
    // The spy starts after the reload, so any load it sees would come from the rename.
    const QSignalSpy loads(&m_sample->window(), SIGNAL(onLoadProject(model::project_ptr)));

    QVERIFY(QMetaObject::invokeMethod(&m_sample->window(), "doNamingConvention",
                                      Q_ARG(QString, QStringLiteral("camelCase"))));

    QCOMPARE(loads.count(), 0);
    QCOMPARE(m_sample->window().getUndoStack()->count(), 0);
    QCOMPARE(m_sample->read(propertyRows), (QStringList{"firstName|", "id|"}));
}

// "MyEntity" would turn into "my_entity", which another entity of the same namespace already has.
// The entity names must then all stay, while the property names are still converted.
void MainWndElementNamingTest::aClashEndsOnlyTheEntityPass()
{
    saveNamed(m_sample->project(), QStringLiteral("MyEntity"), QStringLiteral("t_a"),
              {QStringLiteral("id"), QStringLiteral("label")});
    saveNamed(m_sample->project(), QStringLiteral("my_entity"), QStringLiteral("t_b"),
              {QStringLiteral("id"), QStringLiteral("label")});
    saveNamed(m_sample->project(), QStringLiteral("OtherOne"), QStringLiteral("t_c"),
              {QStringLiteral("id"), QStringLiteral("someName")});
    m_sample->reload();

    QVERIFY(QMetaObject::invokeMethod(&m_sample->window(), "doNamingConvention",
                                      Q_ARG(QString, QStringLiteral("snake_case"))));

    const QStringList errors = m_sample->installation().prompter.texts(QStringLiteral("critical"));
    // A single message for the whole pass, naming the entity that could not be renamed.
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().startsWith(
                 "An error occurred during naming convention for entity MyEntity :\n"),
             qPrintable(errors.first()));
    QVERIFY2(errors.first().contains("already exists"), qPrintable(errors.first()));
    // "OtherOne" clashes with nothing and still keeps its name, so the failure stops the pass for
    // all entities. Ids follow the order of saving, which fixes the row order.
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_entity ORDER BY id")),
             (QStringList{"MyEntity", "my_entity", "OtherOne"}));
    // Shows that the property pass ran after the failed one: "someName" was converted and kept its
    // old name as column.
    QVERIFY(m_sample->read(propertyRows).contains("some_name|someName"));
    // What did change can still be undone, as one step.
    QCOMPARE(m_sample->window().getUndoStack()->count(), 1);
}

void MainWndElementNamingTest::moveNamespace_data()
{
    QTest::addColumn<QString>("target");
    // The columns follow the order in which openSample() saves the entities, which is also the
    // order of their ids.
    QTest::addColumn<QStringList>("namespaces"); // of A, B, M, U, P, Q, R; "-": unchanged
    QTest::addColumn<QString>("error");

    const QStringList unchanged{"app", "app", "app::model", "app::ui", "application",
                                "App::model", "a_p"};
    const QString invalid = QStringLiteral(
        "An error occurred renaming namespace 'app' :\nEntity namespace '%1' is not valid "
        "(example : 'my_app::my_namespace')");
    // Only A and B lie directly in "app". The nested "app::model" and "app::ui" stay, and so do
    // the names that merely look alike.
    QTest::newRow("app to app::core::model moves only app's entities")
        << "app::core::model"
        << QStringList{"app::core::model", "app::core::model", "app::model", "app::ui",
                       "application", "App::model", "a_p"}
        << "";
    // The empty text is a valid target here, unlike the badly formed names in the rows below.
    QTest::newRow("the empty name moves them to the global namespace")
        << ""
        << QStringList{"", "", "app::model", "app::ui", "application", "App::model", "a_p"}
        << "";
    // Refused names leave all seven namespaces as they were and report the name as typed, put in
    // for %1.
    QTest::newRow("a single colon is refused") << "a:b" << unchanged << invalid.arg("a:b");
    QTest::newRow("three colons are refused") << "a:::b" << unchanged << invalid.arg("a:::b");
    QTest::newRow("a space is refused") << "a b" << unchanged << invalid.arg("a b");
}

void MainWndElementNamingTest::moveNamespace()
{
    QFETCH(QString, target);
    QFETCH(QStringList, namespaces);
    QFETCH(QString, error);
    // init() has opened an empty project; this opens the sample in another new file, which becomes
    // the one that is read back.
    m_sample->openSample();
    view::main_wnd &window = m_sample->window();
    QStringList menus;
    view::main_wnd_dialogs::current().contextMenu = [&menus](view::main_wnd *, QMenu *menu) {
        menus << menu->title();
    };
    // Stands in for the dialog: it receives the current namespace in `name`, writes the new one
    // back through the reference, and returns true for accepted. It declines anything but "app",
    // so the move also fails if the window remembered the wrong namespace.
    view::main_wnd_dialogs::current().renameNamespace = [&target](view::main_wnd *,
                                                                  QString &name) {
        if (name != QLatin1String("app"))
            return false;
        name = target;
        return true;
    };
    // The menu request is what tells the window which namespace the following action is about.
    emit view::main_wnd_internals::of(window)->m_pProjectTree->onShowCtxMnuNamespace(QStringLiteral("app"));
    QCOMPARE(menus.count(), 1);
    const QString everyNamespace = QStringLiteral("SELECT namespace FROM t_entity ORDER BY id");

    main_wnd_test::findAction(window, QStringLiteral("&Move entities to another namespace"))
        ->trigger();

    QCOMPARE(m_sample->read(everyNamespace), namespaces);
    // Color and Size are in "app" too, but the move is for entities only, so both stay in every
    // row.
    QCOMPARE(m_sample->read(QStringLiteral("SELECT namespace FROM t_enumeration")),
             (QStringList{"app", "app"}));
    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("critical")),
             error.isEmpty() ? QStringList() : QStringList{error});
    QUndoStack *stack = window.getUndoStack();
    // A refused move must not leave an empty step on the undo stack.
    QCOMPARE(stack->count(), error.isEmpty() ? 1 : 0);
    // With nothing moved there is no step to name or undo, so the error rows end here.
    if (!error.isEmpty())
        return;
    QCOMPARE(stack->text(0), QStringLiteral("rename namespace from app to ") + target);
    stack->undo();
    // Only A and B were moved, so the first two rows are enough to show that the undo worked.
    QCOMPARE(m_sample->read(everyNamespace).mid(0, 2), (QStringList{"app", "app"}));
}

// The dialog is accepted with its name untouched. The window has to notice that nothing changed
// and neither reload the project nor add an undo step.
void MainWndElementNamingTest::unchangedDialogMovesNothing()
{
    m_sample->openSample();
    view::main_wnd &window = m_sample->window();
    view::main_wnd_dialogs::current().contextMenu = [](view::main_wnd *, QMenu *) {};
    view::main_wnd_dialogs::current().renameNamespace = [](view::main_wnd *, QString &) {
        return true;
    };
    // Makes "app" the current namespace through the slot itself; the empty hook above keeps the
    // menu from being shown.
    window.doShowCtxMnuNamespace(QStringLiteral("app"));
    // Starts counting after the sample is open, because opening it loads the project as well.
    const QSignalSpy loads(&window, SIGNAL(onLoadProject(model::project_ptr)));

    window.doRenameNamespace();

    QCOMPARE(loads.count(), 0);
    QCOMPARE(window.getUndoStack()->count(), 0);
}

// The registration makes the test program find the class; the moc file below belongs here because
// the Q_OBJECT class has no header.
TVL_TEST_CLASS(MainWndElementNamingTest);
#include "main_wnd_element_naming_test.moc"
