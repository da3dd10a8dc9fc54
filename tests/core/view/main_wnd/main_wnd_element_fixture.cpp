/*
 * Opens a fresh project file in one long-lived window and fills it with known elements, so that
 * each test starts from the same content without building a new window. Elements are written
 * straight to the file with the model's save calls and reach the window's project only through
 * reload(), which is why openSample() ends with it. The lookups search the loaded project, while
 * read() and run() go to the file at m_path, so a test can compare what the window holds with what
 * was stored. Opening another file moves m_path on, and both helpers follow it.
 */
#include "main_wnd_element_fixture.h"

#include "core/context/ctx_global.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/settings/global_params.h"

#include <QSqlError>
#include <QTest>
#include <QUndoStack>

namespace element_test {

// The members are built in the order of their declaration, so the installation exists before the
// window is made.
sample_window::sample_window()
    : m_installation(std::make_unique<main_wnd_test::installation>()),
      m_window(main_wnd_test::newWindow()),
      m_dir(std::make_unique<QTemporaryDir>())
{
}

sample_window::~sample_window()
{
    // The default order would delete the temporary directory before the window. Resetting by hand
    // closes the window while its project file still exists, and keeps the installation until
    // last.
    m_window.reset();
    m_dir.reset();
    m_installation.reset();
}

void sample_window::resetWindow()
{
    // The window outlives each test, so a flag left raised by a test that stopped early would make
    // later ones fail.
    view::main_wnd_test_access::setViewerMode(*m_window, false);
    view::main_wnd_test_access::setNoGui(*m_window, false);
    view::main_wnd_test_access::setLoadingProject(*m_window, false);
    view::main_wnd_test_access::setExecutingPlugin(*m_window, false);
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    // Recorded calls and queued replies both go: an unused answer would otherwise be given to the
    // next test's first question.
    m_installation->prompter.calls.clear();
    m_installation->prompter.answers.clear();
    m_installation->prompter.dialogResults.clear();
}

void sample_window::openEmpty()
{
    resetWindow();
    // The counter rises before use, giving sample_1, sample_2 and so on, so no test reopens a file
    // that an earlier one wrote.
    m_path = main_wnd_test::makeProjectFile(m_dir->path(),
                                            QStringLiteral("sample_%1").arg(++m_files));
    m_window->doLoadProject(m_path);
    QVERIFY(project());
    // Empty selections drop what the previous test had selected in the shared window.
    m_window->doSelectListOfEntities({});
    m_window->doSelectListOfEnums({});
    m_window->doSelectListOfComments({});
    // Tests compare the stack's count with exact numbers, so it must start at zero.
    m_window->getUndoStack()->clear();
}

void sample_window::openSample()
{
    openEmpty();
    // A is kept because B's relationship needs it as target, so A has to be saved first.
    const model::entity_ptr a = saveEntity(QStringLiteral("app"), QStringLiteral("A"),
                                           {QStringLiteral("title")});
    saveEntity(QStringLiteral("app"), QStringLiteral("B"), {}, a);
    saveEntity(QStringLiteral("app::model"), QStringLiteral("M"));
    saveEntity(QStringLiteral("app::ui"), QStringLiteral("U"));
    // The next three namespaces resemble "app" by prefix, by letter case or by shape, so a rename
    // of "app" that matches too loosely shows up in them.
    saveEntity(QStringLiteral("application"), QStringLiteral("P"));
    saveEntity(QStringLiteral("App::model"), QStringLiteral("Q"));
    saveEntity(QStringLiteral("a_p"), QStringLiteral("R"));
    saveEnumeration(QStringLiteral("app"), QStringLiteral("Color"),
                    {QStringLiteral("RED"), QStringLiteral("GREEN")});
    saveEnumeration(QStringLiteral("app"), QStringLiteral("Size"), {QStringLiteral("SMALL")});
    saveComment(QStringLiteral("first"));
    saveComment(QStringLiteral("second"));
    reload();
}

void sample_window::reload()
{
    m_window->doReloadProject();
    m_window->getUndoStack()->clear();
    // Only the recorded calls are dropped here; replies already queued for the prompter stay.
    m_installation->prompter.calls.clear();
}

model::project_ptr sample_window::project() const
{
    return view::main_wnd_test_access::project(*m_window);
}

// Linear search by full key, such as "app::model::M". A null list and an unknown key both give
// nullptr, so callers must use the exact namespace.
model::entity_ptr sample_window::entity(const QString &key) const
{
    const model::list_of_entity_ptr entities = project()->getListOfAllEntities();
    for (long i = 0; entities && i < entities->count(); ++i)
        if (entities->getByPosition(i)->getKey() == key)
            return entities->getByPosition(i);
    return nullptr;
}

model::enumeration_ptr sample_window::enumeration(const QString &key) const
{
    const model::list_of_enumeration_ptr enums = project()->getListOfAllEnums();
    for (long i = 0; enums && i < enums->count(); ++i)
        if (enums->getByPosition(i)->getKey() == key)
            return enums->getByPosition(i);
    return nullptr;
}

model::comment_ptr sample_window::comment(const QString &title) const
{
    const model::list_of_comment_ptr comments = project()->getListOfAllComments();
    for (long i = 0; comments && i < comments->count(); ++i)
        if (comments->getByPosition(i)->getTitle() == title)
            return comments->getByPosition(i);
    return nullptr;
}

// With the target A, B gets the properties "B_id" and "a" and no "label"; M, with neither names
// nor target, gets "M_id" and "label".
model::entity_ptr sample_window::saveEntity(const QString &nameSpace, const QString &name,
                                            const QStringList &plainNames,
                                            const model::entity_ptr &target) const
{
    const model::entity_ptr made = entity_test::makeEntity(0, nameSpace, name);
    made->setProject(project());
    entity_test::addProperty(made, entity_test::keyProperty(name + QStringLiteral("_id")));
    // The plain properties are numbered from 1, and the relationship takes the next number: after
    // one plain property it gets 2.
    int order = 1;
    // An entity holds at least one property besides its key.
    const QStringList plains =
        plainNames.isEmpty() && !target ? QStringList{QStringLiteral("label")} : plainNames;
    for (const QString &plain : plains)
        entity_test::addProperty(made, entity_test::plainProperty(plain, 0, order++));
    if (target)
        entity_test::addProperty(made, entity_test::relationProperty(target->getName().toLower(),
                                                                     target, 0, order));
    // A failed save only prints a warning and the entity is still returned, so the test fails
    // later, at its own checks.
    const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

model::enumeration_ptr sample_window::saveEnumeration(const QString &nameSpace,
                                                      const QString &name,
                                                      const QStringList &keys) const
{
    auto made = std::make_shared<model::enumeration>();
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setProject(project());
    // Values follow the order of the keys: RED becomes "0" and GREEN "1".
    int value = 0;
    for (const QString &key : keys)
        made->addOrModifyKeyValue(key, QString::number(value++));
    const QSqlError error = made->kzSave(nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

model::comment_ptr sample_window::saveComment(const QString &title) const
{
    auto made = std::make_shared<model::comment>();
    made->setTitle(title);
    made->setText(title + QStringLiteral(" text"));
    // Inserted directly through the data layer; unlike the entities and enumerations, the comment
    // is given no project first.
    const QSqlError error = kz::dao::insert(*made);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(title), qPrintable(error.text()));
    return made;
}

QStringList sample_window::read(const QString &sql) const
{
    return main_wnd_test::readFromFile(m_path, sql);
}

QString sample_window::run(const QString &sql) const
{
    return main_wnd_test::runOnFile(m_path, sql);
}

} // namespace element_test
