/*
 * Builds the surroundings in which a main window can be tested without a user: fresh contexts over
 * a private data directory, dialogs and URL opening replaced by hooks, and direct access to the
 * window's private state. An installation has to exist before a window is made, since its
 * constructor loads the global context and sets the hooks, and its destructor undoes both. The
 * access functions mostly read or assign one private field, so setting a value through them does
 * not run the steps that normally lead to it. The remaining helpers make project files, query them
 * through a separate SQLite connection, and find actions and tabs in a built window.
 */
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/plugin/host.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/tools/help_manual.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/end_of_class.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace view {

void main_wnd_test_access::setProject(main_wnd &window, const model::project_ptr &project)
{
    // The project set aside is terminated once the test class has ended, as
    // the views may still show its elements until then; dropped unterminated,
    // its relationships and their properties would hold one another.
    if (window.d->m_pProject && window.d->m_pProject != project)
        tvltest::atEndOfClass([replaced = window.d->m_pProject] { replaced->terminate(); });
    // Passing the project already held schedules nothing above, so it is not terminated while
    // still in use.
    window.d->m_pProject = project;
}

void main_wnd_test_access::registerWindow(main_wnd *window)
{
    context::ctx_global::setMainWnd(window);
    plugin::host::setInstance(window, window);
}

void main_wnd_test_access::setViewerMode(main_wnd &window, bool viewer)
{
    window.d->m_bViewerMode = viewer;
}

void main_wnd_test_access::setNoGui(main_wnd &window, bool noGui)
{
    window.d->m_bNoGui = noGui;
}

void main_wnd_test_access::setLoadingProject(main_wnd &window, bool loading)
{
    window.d->m_bLoadingProject = loading;
}

void main_wnd_test_access::setExecutingPlugin(main_wnd &window, bool executing)
{
    window.setExecutingPlugin(executing);
}

// Assigns this one field; a selected enumeration or comment stays set, so a test that needs a
// single selection clears the others itself.
void main_wnd_test_access::setSelectedEntity(main_wnd &window, const model::entity_ptr &entity)
{
    window.d->m_pSelectedEntity = entity;
}

void main_wnd_test_access::setSelectedEnumeration(main_wnd &window,
                                                  const model::enumeration_ptr &enumeration)
{
    window.d->m_pSelectedEnumeration = enumeration;
}

void main_wnd_test_access::setSelectedComment(main_wnd &window, const model::comment_ptr &comment)
{
    window.d->m_pSelectedComment = comment;
}

bool main_wnd_test_access::isModeSplitter(const main_wnd &window)
{
    return window.d->m_bModeSplitter;
}

model::entity_ptr main_wnd_test_access::selectedEntity(const main_wnd &window)
{
    return window.d->m_pSelectedEntity;
}

model::property_ptr main_wnd_test_access::selectedProperty(const main_wnd &window)
{
    return window.d->m_pSelectedProperty;
}

QLabel *main_wnd_test_access::statusMessage(const main_wnd &window)
{
    return window.d->m_pStatusMessage;
}

QProgressBar *main_wnd_test_access::progressBar(const main_wnd &window)
{
    return window.d->m_pProgressBar;
}

QTabWidget *main_wnd_test_access::centralTabs(const main_wnd &window)
{
    return window.d->m_pCentralTabWidget;
}

QTabWidget *main_wnd_test_access::parametersTabs(const main_wnd &window)
{
    return window.d->m_pParametersTabWidget;
}

// Null when the stacked widget has not been built or has no page.
QWidget *main_wnd_test_access::centralPage(const main_wnd &window)
{
    return window.d->m_pCentralStackedWidget ? window.d->m_pCentralStackedWidget->currentWidget()
                                          : nullptr;
}

QMenu *main_wnd_test_access::recentProjectsMenu(const main_wnd &window)
{
    return window.d->m_pMenuRecentProjects;
}

// Keys come in the list's own iteration order. The list is dereferenced unchecked, so it must
// already exist.
QList<long> main_wnd_test_access::recentProjectKeys(const main_wnd &window)
{
    QList<long> keys;
    for (const auto &entry : *window.d->m_pListOfRecentProjects)
        keys << entry.first;
    return keys;
}

void main_wnd_test_access::checkAppArguments(main_wnd &window, const QStringList &arguments)
{
    window.checkAppArguments(arguments);
}

QString main_wnd_test_access::projectFileToLoadAtStartup(const main_wnd &window)
{
    return window.d->m_sProjectFileToLoadAtStartup;
}

QStringList main_wnd_test_access::pluginsToExecuteAtStartup(const main_wnd &window)
{
    return window.d->m_lstPluginToExecuteAtStartup;
}

model::project_ptr main_wnd_test_access::project(const main_wnd &window)
{
    return window.d->m_pProject;
}

plugin::base_interface *main_wnd_test_access::plugin(const main_wnd &window, const QString &guid)
{
    // Export plug-ins are searched first, so an identifier present in both lists yields the export
    // one. The contains() test keeps getByKey() from being asked for an absent key.
    if (window.d->m_lstExportPlugin.contains(guid))
        return window.d->m_lstExportPlugin.getByKey(guid).second;
    if (window.d->m_lstImportPlugin.contains(guid))
        return window.d->m_lstImportPlugin.getByKey(guid).second;
    return nullptr;
}

QMenu *main_wnd_test_access::projectContextMenu(const main_wnd &window)
{
    return window.d->m_pCtxMnuProject;
}

} // namespace view

namespace main_wnd_test {

installation::installation()
{
    context_test::restartContexts();
    // The data directory is set up between restarting the contexts and loading the global one, so
    // that the load finds the new directory.
    m_data = std::make_unique<context_test::app_data_dir>();
    context::ctx_global::loadContext();
    // The lambda captures this, so the opener must not outlive the installation; the destructor
    // replaces it.
    tools::help_manual::setUrlOpener([this](const QUrl &url) { openedUrls << url; });
    // Starts from default hooks, dropping whatever an earlier test left, before the one override
    // below.
    view::main_wnd_dialogs::current() = view::main_wnd_dialogs();
    // A context menu would wait for a user.
    view::main_wnd_dialogs::current().contextMenu = [](view::main_wnd *, QMenu *) {};
}

installation::~installation()
{
    view::main_wnd_dialogs::current() = view::main_wnd_dialogs();
    tools::help_manual::setUrlOpener({});
    // The contexts are restarted while the data directory still exists; the directory is released
    // last.
    context_test::restartContexts();
    m_data.reset();
}

QString installation::globalDatabase() const
{
    return m_data->filePath(QStringLiteral("Tavrelo_1_2_1.db"));
}

QString makeProjectFile(const QString &location, const QString &name)
{
    const model::project_ptr project = context_test::newProject(location, name);
    context::ctx_project::setProject(project);
    // Ends the project's time as the current one. The local pointer still holds it, so its key can
    // be read for the return value.
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return project->getKey();
}

// A missing file and an existing empty one give the same result, so a test that must tell them
// apart checks existence itself.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// Runs `sql` on the file; `rows` gets the first column of its rows.
QString queryFile(const QString &path, const QString &sql, QStringList *rows)
{
    // One fixed connection name serves every call, so the connection has to be removed before the
    // next call adds it again.
    const QString name = QStringLiteral("main_wnd_test_file");
    QString error;
    {
        // The database and query objects live in this inner block because Qt requires them to be
        // destroyed before removeDatabase() is called for their connection.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        // SQLite opens a path with no file as a new empty database, so a wrong path tends to show
        // up as a failed statement and not here.
        if (!database.open()) {
            error = QStringLiteral("cannot open");
        } else {
            QSqlQuery query(database);
            if (!query.exec(sql))
                error = query.lastError().text();
            // After a failed exec() the query is not active and next() returns false, so no rows
            // are added. An SQL NULL becomes an empty string.
            while (rows && query.next())
                *rows << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

QStringList readFromFile(const QString &path, const QString &sql)
{
    QStringList rows;
    const QString error = queryFile(path, sql, &rows);
    // An error takes the place of the rows as a single entry. Selecting from an absent table, for
    // example, gives a list of one text, which then appears in the failed comparison of the test.
    return error.isEmpty() ? rows : QStringList{error};
}

QString runOnFile(const QString &path, const QString &sql)
{
    // With no list to fill, the rows of a select are not read.
    return queryFile(path, sql, nullptr);
}

std::unique_ptr<view::main_wnd> newWindow()
{
    auto window = std::make_unique<view::main_wnd>();
    window->init();
    return window;
}

QAction *findAction(const QWidget &window, const QString &text)
{
    // Searches all descendants and compares the whole text, including any "&" mnemonic. If several
    // actions share the text, the first one found is returned.
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

QAction *pluginRunAction(const QWidget &window, const QString &guid)
{
    // A plug-in's settings action can carry the same identifier, so the text decides: of "Shop"
    // and "Shop (settings)" the first is returned. An action without data reads as an empty
    // string, so an empty identifier would match it.
    for (QAction *action : window.findChildren<QAction *>())
        if (action->data().toString() == guid
            && !action->text().endsWith(QLatin1String(" (settings)")))
            return action;
    return nullptr;
}

QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    // A null widget ends the loop at once and gives an empty list.
    for (int index = 0; tabs && index < tabs->count(); ++index)
        texts << tabs->tabText(index);
    return texts;
}

} // namespace main_wnd_test
