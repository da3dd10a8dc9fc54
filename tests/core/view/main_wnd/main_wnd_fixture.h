#pragma once

// Shared pieces of the main window's tests: a fresh installation (its own
// global database), a built window, and access to the window's state.

#include "context_fixtures.h"
#include "core/model/support/model_fwd.h"
#include "core/view/main_wnd/main_wnd.h"
#include "support/recording_prompter.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;

namespace view {

// Reads and sets what the window keeps private, in place of the roads
// (command line, project load, views) that later set it.
class main_wnd_test_access
{
public:
    // Registers the window by each of its faces, as its `init` does: with the
    // global context and as the plug-ins' host; null unregisters it.
    static void registerWindow(main_wnd *window);
    static void setProject(main_wnd &window, const model::project_ptr &project);
    static void setViewerMode(main_wnd &window, bool viewer);
    static void setNoGui(main_wnd &window, bool noGui);
    static void setLoadingProject(main_wnd &window, bool loading);
    static void setExecutingPlugin(main_wnd &window, bool executing);
    static void setSelectedEntity(main_wnd &window, const model::entity_ptr &entity);
    static void setSelectedEnumeration(main_wnd &window, const model::enumeration_ptr &enumeration);
    static void setSelectedComment(main_wnd &window, const model::comment_ptr &comment);
    static bool isModeSplitter(const main_wnd &window);
    static model::entity_ptr selectedEntity(const main_wnd &window);
    static model::property_ptr selectedProperty(const main_wnd &window);
    static QLabel *statusMessage(const main_wnd &window);
    static QProgressBar *progressBar(const main_wnd &window);
    static QTabWidget *centralTabs(const main_wnd &window);
    static QTabWidget *parametersTabs(const main_wnd &window);
    static QWidget *centralPage(const main_wnd &window);
    static QMenu *recentProjectsMenu(const main_wnd &window);
    static QList<long> recentProjectKeys(const main_wnd &window);
    // The command line, start-up load and project lifecycle.
    static void checkAppArguments(main_wnd &window, const QStringList &arguments);
    static QString projectFileToLoadAtStartup(const main_wnd &window);
    static QStringList pluginsToExecuteAtStartup(const main_wnd &window);
    static model::project_ptr project(const main_wnd &window);
    // Plug-in hosting: the accepted plug-in of that identifier (export or
    // import), null when there is none; the project context menu.
    static plugin::base_interface *plugin(const main_wnd &window, const QString &guid);
    static QMenu *projectContextMenu(const main_wnd &window);
};

} // namespace view

namespace main_wnd_test {

// A new installation for the length of a test: its own data directory and
// global database, no registered window, and a recording prompter.
class installation
{
public:
    installation();
    ~installation();

    // The path of the global database file.
    QString globalDatabase() const;

    tvltest::recording_prompter prompter;
    // Every address that the program asked the desktop to open.
    QList<QUrl> openedUrls;

private:
    std::unique_ptr<context_test::app_data_dir> m_data;
};

// A new project file `name`.tvl in `location`, made through the project
// context; no project is current afterwards. Returns the file's path.
QString makeProjectFile(const QString &location, const QString &name);

// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// One column of the rows of `sql`, read from a database file through a
// connection of its own, as texts (the error text when it fails).
QStringList readFromFile(const QString &path, const QString &sql);
// Runs one statement on a database file through a connection of its own;
// the error text, empty on success.
QString runOnFile(const QString &path, const QString &sql);

// A window built by `init`, destroyed with the object.
std::unique_ptr<view::main_wnd> newWindow();

// The window's action with this menu text; null when there is none.
QAction *findAction(const QWidget &window, const QString &text);

// The action that runs the hosted plug-in of that identifier; null when
// there is none.
QAction *pluginRunAction(const QWidget &window, const QString &guid);

// The tab texts of a tab widget, in order.
QStringList tabTexts(const QTabWidget *tabs);

} // namespace main_wnd_test
