/*
 * Builds a small project file on disk, opens it in a real main window and gives tests the means to
 * act on that window and to check the result. The objects used to build the file are let go before
 * the window loads it, so the lookups by name return the entities, properties and enumerations of
 * the window's own project. Helpers that select, type and click work through the window and its
 * widgets. The SQL helpers go to the project file by its path instead, so a test can compare what
 * the window holds with what was saved.
 */
#include "entity_params_fixture.h"

#include "context_fixtures.h"
#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/project/project.h"
#include "core/model/project/relationship.h"
#include "kzeron/database/kz_sql_database.h"
#include "tests/support/main_wnd_internals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace tvltest {

namespace {

// The book with its relationship to the author, and the colours.
void epAddBook(const model::project_ptr &project, const model::entity_ptr &author,
               model::list_of_entity &entities)
{
    // The author must already be saved, because the book's relation refers to it; the caller sees
    // to this by adding the book last.
    const model::entity_ptr book =
        entity_test::savedEntity(QStringLiteral("shop"), QStringLiteral("Book"), {QStringLiteral("title")});
    entity_test::addProperty(book, entity_test::relationProperty(QStringLiteral("author"), author, 0, 1001));
    book->setProject(project);
    const QSqlError saved = book->kzSave(model::list_of_property_ptr(), nullptr);
    // A failed save is only logged and the set-up goes on, so the warning is the first thing to
    // look for when a test misses its data.
    if (saved.isValid())
        qWarning("saving Book: %s", qPrintable(saved.text()));
    entities.insert(book->getId(), book);

    // The enumeration does not go into the list of entities; it is tied to the project by
    // setProject and its own save.
    auto colors = std::make_shared<model::enumeration>(0);
    colors->setNamespace(QStringLiteral("shop"));
    colors->setName(QStringLiteral("Color"));
    colors->addOrModifyKeyValue(QStringLiteral("RED"), QStringLiteral("1"));
    colors->addOrModifyKeyValue(QStringLiteral("BLUE"), QStringLiteral("2"));
    colors->setProject(project);
    const QSqlError enumSaved = colors->kzSave(nullptr);
    if (enumSaved.isValid())
        qWarning("saving Color: %s", qPrintable(enumSaved.text()));
}

// Saves the entities into a new project file and closes it.
QString epMakeProjectFile(const QString &location, bool withBook)
{
    const model::project_ptr project = context_test::newProject(location, QStringLiteral("shop_project"));
    // The new project is the current one while its entities are made and saved, and is taken back
    // before the function returns.
    context::ctx_project::setProject(project);
    const model::entity_ptr author =
        entity_test::savedEntity(QStringLiteral("shop"), QStringLiteral("Author"), {QStringLiteral("name")});
    const model::entity_ptr base = entity_test::savedEntity(
        QStringLiteral("shop"), QStringLiteral("Base"), {QStringLiteral("label"), QStringLiteral("code"), QStringLiteral("note")});
    const model::entity_ptr child =
        entity_test::savedEntity(QStringLiteral("shop"), QStringLiteral("Child"), {QStringLiteral("size")});
    // Set before the save so that the link is stored with the child. The loop below saves the base
    // first, so the parent is in the file by then.
    child->setParent(base);
    auto entities = std::make_shared<model::list_of_entity>();
    for (const model::entity_ptr &each : {author, base, child}) {
        entities->insert(each->getId(), each);
        each->setProject(project);
        const QSqlError saved = each->kzSave(model::list_of_property_ptr(), nullptr);
        if (saved.isValid())
            qWarning("saving %s: %s", qPrintable(each->getName()), qPrintable(saved.text()));
    }
    if (withBook)
        epAddBook(project, author, *entities);
    project->setListOfAllEntities(entities);
    // The project is closed, then dropped as the current one, and the databases are cleared last.
    // The window opens the same file next and must start from what is on disk.
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    // The key serves as the path of the file: the constructor hands it to doLoadProject and the
    // SQL helpers open it.
    return project->getKey();
}

} // namespace

// The order is fixed: the file must be complete before the window loads it, and the panel is
// fetched from the window's private part, so the window must exist first.
entity_params_fixture::entity_params_fixture(bool withBook)
{
    path = epMakeProjectFile(dir.path(), withBook);
    window = main_wnd_test::newWindow();
    window->doLoadProject(path);
    panel = view::main_wnd_internals::of(*window)->m_pEntityParams;
}

// The window goes first, while the databases it works with are still there; clearing them
// afterwards leaves nothing open for the next test.
entity_params_fixture::~entity_params_fixture()
{
    window.reset();
    kz::KzSqlDatabase::clearAllDatabases();
}

view::property_params *entity_params_fixture::propertyPanel() const
{
    return view::main_wnd_internals::of(*window)->m_pPropertyParams;
}

view::relationship_params *entity_params_fixture::relationshipPanel() const
{
    return view::main_wnd_internals::of(*window)->m_pRelationshipParams;
}

view::enumeration_params *entity_params_fixture::enumerationPanel() const
{
    return view::main_wnd_internals::of(*window)->m_pEnumerationParams;
}

model::project_ptr entity_params_fixture::project() const
{
    return view::main_wnd_test_access::project(*window);
}

model::entity_ptr entity_params_fixture::entity(const QString &name) const
{
    // Gives null when no project is open, when it has no list, or when no name matches. The
    // namespace is not compared, so of two entities with the same name the first one wins.
    const model::list_of_entity_ptr entities = project() ? project()->getListOfAllEntities() : nullptr;
    for (long index = 0; entities && index < entities->count(); ++index)
        if (entities->getByPosition(index) && entities->getByPosition(index)->getName() == name)
            return entities->getByPosition(index);
    return nullptr;
}

model::property_ptr entity_params_fixture::property(const QString &entityName, const QString &name) const
{
    // An unknown entity gives no list, so the loop is skipped and the result is null, as for an
    // unknown property.
    const model::entity_ptr owner = entity(entityName);
    const model::list_of_property_ptr properties = owner ? owner->getListOfProperty(false, true, false) : nullptr;
    for (long index = 0; properties && index < properties->count(); ++index)
        if (properties->getByPosition(index) && properties->getByPosition(index)->getName() == name)
            return properties->getByPosition(index);
    return nullptr;
}

model::enumeration_ptr entity_params_fixture::enumeration(const QString &name) const
{
    const model::list_of_enumeration_ptr enums = project() ? project()->getListOfAllEnums() : nullptr;
    for (long index = 0; enums && index < enums->count(); ++index)
        if (enums->getByPosition(index) && enums->getByPosition(index)->getName() == name)
            return enums->getByPosition(index);
    return nullptr;
}

// An empty name starts a new entity. A name that is not found passes a null entity on to
// doSelectEntity.
void entity_params_fixture::select(const QString &name)
{
    if (name.isEmpty())
        window->doNewEntity();
    else
        window->doSelectEntity(entity(name));
}

// Null when the cell has no widget or its widget is not a line edit.
QLineEdit *entity_params_fixture::gridEdit(QTableWidget *table, int row, int column) const
{
    return qobject_cast<QLineEdit *>(table->cellWidget(row, column));
}

// Types into column 3 of the last row: with four rows that is row 3. The keys are sent one by one,
// so the edit reacts as it does to a user, which setting its text would not bring about. The cell
// must have a line edit.
void entity_params_fixture::typeNewRow(QTableWidget *table, const QString &name)
{
    QTest::keyClicks(gridEdit(table, table->rowCount() - 1, 3), name);
}

void entity_params_fixture::clickSave()
{
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("m_btnSave")), Qt::LeftButton);
}

// Oldest command first. Without an undo stack the list is empty.
QStringList entity_params_fixture::undoTexts() const
{
    QStringList texts;
    for (int index = 0; undoStack() && index < undoStack()->count(); ++index)
        texts << undoStack()->text(index);
    return texts;
}

// Reads the project file and not the window's objects, so a change that has not been saved does
// not show here.
QVariant entity_params_fixture::value(const QString &sql) const
{
    return context_test::file_probe(path).value(sql);
}

// Gives one "name:order_level" text for each property, for example "label:1" and "code:2". The
// inner SELECT sorts the rows before they are joined. An entity without properties gives NULL,
// which becomes an empty text and, with the empty parts skipped, an empty list.
QStringList entity_params_fixture::propertyRows(long entityId) const
{
    return value(QStringLiteral("SELECT group_concat(name || ':' || order_level, ',') FROM "
                                "(SELECT name, order_level FROM t_property WHERE entity_id = %1 "
                                "ORDER BY order_level, name)")
                     .arg(entityId))
        .toString()
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Changes the file directly, past the window, whose loaded objects keep their old state.
bool entity_params_fixture::exec(const QString &sql) const
{
    return context_test::file_probe(path).exec(sql);
}

} // namespace tvltest
