// The project lifecycle: open, new, load and reload.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/context/project_file_access.h"
#include "core/context/project_file_check.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/validation/project_structure.h"
#include "core/model/settings/global_params.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/tools/common_model.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/project_tree/project_file_name.h"
#include "core/view/project_tree/project_tree.h"
#include "core/view/main_wnd/project_welcome.h"
#include "kzeron/database/kz_sql_database.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUndoStack>
#include <QUuid>

namespace view {

namespace {

// Process-wide: a reload that a reload causes does nothing.
bool g_bReloadProjectInProgress = false;

// What a failed load shows: the fixed first line that scripts look for,
// then the file and the fault.
QString loadFailure(const QString &fault)
{
    return main_wnd::tr("An error occurred loading the project :") + QStringLiteral("\n") + fault;
}

} // namespace

// Makes p the window's project in place of the current one. p is stored in d->m_pProject before
// its file is checked, and a failed check resets that pointer to null. The steps after the checks
// therefore serve three cases: a loaded project, a failed load and a null p, the last two ending
// on the welcome page.
void main_wnd::doLoadProject(model::project_ptr p)
{
    const tools::wait_cursor wait;
    // Returns without a message during another load or a plugin run, which is why
    // doReloadProjectFromPlugin lifts the plugin flag before it reloads.
    if (d->m_bLoadingProject || d->m_bExecutingPlugin)
        return;
    // Loading the same pointer again asks nothing, and neither does a reload, because
    // doReloadProject has already put the question where one is due.
    if (d->m_pProject && d->m_pProject != p && !d->m_bReloadingProject && !confirmLeavingEditors())
        return;
    // Raised until the function returns. Meanwhile the selection slots turn down real elements and
    // the other load commands return at once.
    const tools::scoped_in_event loading(d->m_bLoadingProject, true, -1);
    // Taken now because the closing message also names a project that failed to open, when
    // d->m_pProject is already null.
    const QString requestedName = p ? p->getName() : QString();
    doStatusBarMessage(tr("Loading project : ") + requestedName, 0, 0);

    const std::shared_ptr<model::global_params> globalParams =
        context::ctx_global::getGlobalParams();
    const bool undoRedoDisabled = globalParams && globalParams->getDisableUndoRedo();

    // Both states are saved while d->m_pProject is still the project being left and the views
    // still show it; after the clearing below there would be nothing left to save.
    if (d->m_pProject && d->m_pProject != p) {
        saveMainViewState();
        saveProjectTreeState();
        // The diagram and the tree of the project left go before the next
        // project is read, which then takes the memory they gave back instead
        // of adding to it: an undo or a reload holds one diagram at a time.
        // The tree's filter is kept or cleared when the next project fills it.
        if (d->m_pScene)
            d->m_pScene->doLoadProject(model::project_ptr());
        if (d->m_pProjectTree)
            d->m_pProjectTree->clearTreeView(true);
        d->m_pProject->terminate();
    }

    // A reload run by an undo or redo step keeps the stack: the stack is still
    // running that step, and clearing it would free the step under it.
    if (d->m_pUndoStack && !undo_redo::undo_base::isUndoRedoInEvent()
        && (!d->m_bReloadingProject || undoRedoDisabled)) {
        // Opening another project empties the stack, since its steps belong to the project left. A
        // plain reload with undo enabled keeps it: m_bReloadingProject is true and
        // undoRedoDisabled false, so the last condition fails.
        d->m_pUndoStack->clear();
        // Setting an invalid QVariant removes the dynamic property from the stack altogether.
        d->m_pUndoStack->setProperty("TVL_UNDO_PROJECT_IS_TOO_BIG", QVariant());
    }

    // These lists and pointers share ownership of elements of the project left. The lists must
    // also be empty before the null selections further down: with two or more entities still
    // listed, doSelectEntity_Impl would refuse the change.
    d->m_lstSelectedEntities.clear();
    d->m_lstSelectedEnums.clear();
    d->m_lstSelectedComments.clear();
    d->m_pSelectedEntity.reset();
    d->m_pSelectedProperty.reset();
    d->m_pSelectedEnumeration.reset();
    d->m_pSelectedComment.reset();

    d->m_pProject = p;
    d->m_bProjectReadOnly = false;
    // True marks the window as busy while the load runs; the call at the end of the function
    // passes false.
    updateAction(true);

    // A plugin entry may hold a null pointer, hence the test. Settings are cleared on every load,
    // even one that then fails.
    for (const auto &entry : std::as_const(d->m_lstExportPlugin))
        if (entry.second.second)
            entry.second.second->clearSettings();
    for (const auto &entry : std::as_const(d->m_lstImportPlugin))
        if (entry.second.second)
            entry.second.second->clearSettings();

    if (d->m_pProject) {
        // The key is used as the path of the project's file in all the checks that follow.
        const QString key = d->m_pProject->getKey();
        if (!QFile::exists(key)) {
            tools::prompter::current().critical(
                this, QStringLiteral("Tavrelo"),
                tr("Project file doesn't exist '") + key + QStringLiteral("'."));
            d->m_pProject.reset();
        } else if (const QString problem = context::projectFileProblem(
                       key, d->m_bReloadingRestoredCopy ? context::damage_search::none
                                                        : context::damage_search::every_page);
                   !problem.isEmpty()) {
            // A file that is no project of this version is neither opened nor written.
            tools::prompter::current().critical(this, QStringLiteral("Tavrelo"), loadFailure(problem));
            d->m_pProject.reset();
        } else {
            // A file this user cannot write opens through a read-only connection:
            // the window then offers only what viewer mode offers.
            d->m_bProjectReadOnly = !d->m_bViewerMode && !context::canWriteProjectFile(key);
            // Set before the fetch. The two refusals above happen earlier, so only a failed fetch
            // has to terminate the project as well as reset it.
            context::ctx_project::setProject(d->m_pProject);
            const QSqlError error = d->m_pProject->kzFetchById(nullptr);
            if (error.isValid()) {
                tools::prompter::current().critical(
                    this, QStringLiteral("Tavrelo"), loadFailure(tr("'%1' is damaged: %2").arg(key, error.text())));
                d->m_pProject->terminate();
                d->m_pProject.reset();
            }
        }
    }
    // A null p is a request to show no project and does not count as a failure.
    const bool failed = p && !d->m_pProject;

    // The structure check only warns and leaves the project open. A reload skips it, so an undo
    // step does not bring the same warning back.
    if (d->m_pProject && !d->m_bReloadingProject)
        reportEntityStructureProblems(*d->m_pProject);

    if (d->m_pProject) {
        // A failure here costs the color settings only: the user is warned and the load goes on.
        const QSqlError colors = view::color_settings::fetchAll();
        if (colors.isValid())
            tools::prompter::current().warning(
                this, QStringLiteral("Tavrelo"),
                tr("An error occurred loading the project color settings :") + QStringLiteral("\n")
                    + colors.text());
    }

    // Null gets past the slots' loading test, which turns down real elements only. The calls reset
    // the tab captions and tell the views that nothing is selected.
    doSelectComment(model::comment_ptr());
    doSelectEnumeration(model::enumeration_ptr());
    doSelectProperty(model::property_ptr());
    doSelectEntity(model::entity_ptr());

    emit onLoadProject(d->m_pProject);

    // Only a project that opened is remembered, as location and name joined by a bar: location
    // "/data/models" and name "shop" give "/data/models|shop".
    if (globalParams && d->m_pProject)
        globalParams->addToRecentProject(d->m_pProject->getLocation() + QStringLiteral("|")
                                         + d->m_pProject->getName());
    updateRecentProjects();
    // Restoring comes after onLoadProject, when the views have been given the new project. The
    // tree's state is restored even when there is none.
    if (d->m_pProject)
        restoreMainViewState();
    restoreProjectTreeState();

    // The cast gives both branches of the conditional one type, QWidget pointer, which the
    // compiler needs to choose between the tabs and the welcome page.
    if (d->m_pCentralStackedWidget && d->m_pCentralTabWidget)
        d->m_pCentralStackedWidget->setCurrentWidget(
            d->m_pProject ? static_cast<QWidget *>(d->m_pCentralTabWidget) : d->m_pProjectWelcome);
    updateZoomToolState();
    showParametersDock();

    tools::common_model::getModelAllEntities(true);
    tools::common_model::getModelPrimitiveType(true);

    if (d->m_pProject && d->m_bProjectReadOnly)
        doStatusBarMessage(tr("Project loaded read-only : '%1' cannot be written, changes are off")
                               .arg(d->m_pProject->getKey()),
                           1, 0);
    else
        doStatusBarMessage((failed ? tr("Project not opened : ") : tr("Project loaded : ")) + requestedName, 0, 0);
    // Sent with m_bLoadingProject still raised, so a receiver that directly starts another load
    // from here is turned away by the first test of this function.
    emit onProjectLoaded(d->m_pProject);
    updateMainTitle();
    updateAction(false);
}

// Lists the problems in one warning, each on its own line after a dash: "a" and "b" end the text
// with "- a" and "- b". The project itself is const and is not repaired.
void main_wnd::reportEntityStructureProblems(const model::project &project)
{
    const QStringList problems = model::findProjectStructureProblems(project);
    if (problems.isEmpty())
        return;
    tools::prompter::current().warning(
        this, QStringLiteral("Tavrelo"),
        tr("Some entities of project file '") + project.getKey() + tr("' are not valid :")
            + QStringLiteral("\n- ") + problems.join(QStringLiteral("\n- ")));
}

// Turns a path into an unread project object with a location and a name, then hands it to the
// other overload, which does the checking and reading.
void main_wnd::doLoadProject(const QString &sFullFileName)
{
    if (d->m_bLoadingProject || sFullFileName.isEmpty())
        return;
    const QFileInfo file(sFullFileName);
    auto project = std::make_shared<model::project>();
    project->setLocation(file.absolutePath());
    // Only the last suffix is cut: "/data/shop.v2.tvl" gives the location "/data" and the name
    // "shop.v2". A name without a dot is kept whole.
    project->setName(file.fileName().contains(QLatin1Char('.')) ? file.completeBaseName()
                                                                 : file.fileName());
    doLoadProject(project);
}

void main_wnd::doOpenProject()
{
    if (d->m_bLoadingProject)
        return;
    const QString file = tools::prompter::current().openFileName(
        this, QString(), QString(), tr("Tavrelo project (*.tvl)"));
    // An empty name means the user cancelled the file dialog, and the current project stays.
    if (!file.isEmpty())
        doLoadProject(file);
}

// Works only as a slot of a QAction that carries a project_ptr in its data. Called directly,
// sender() is null and nothing happens; data of another type yields a null project, which is
// ignored rather than loaded.
void main_wnd::doLoadProjectByAction()
{
    if (d->m_bLoadingProject)
        return;
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const model::project_ptr project = action->data().value<model::project_ptr>();
    if (project)
        doLoadProject(project);
}

void main_wnd::doNewProject()
{
    if (d->m_bLoadingProject || d->m_bExecutingPlugin || !confirmLeavingEditors())
        return;
    // The new project takes the place of the current one while its dialog is open, so every early
    // return below has to put the previous one back.
    const model::project_ptr previous = d->m_pProject;
    auto created = std::make_shared<model::project>();
    d->m_pProject = created;
    created->setGuid(QUuid::createUuid().toString(QUuid::WithBraces));

    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    // A projectParams function that is not set is treated like a cancelled dialog.
    if (!dialogs.projectParams || dialogs.projectParams(this, created) != QDialog::Accepted) {
        d->m_pProject = previous;
        return;
    }
    // The name becomes the file's name: the file is never made under another.
    const bool nameUsable = tools::file_name_helper::isFileName(created->getName());
    if (!nameUsable || !tools::file_name_helper::hasNoControlCharacter(created->getLocation())) {
        d->m_pProject = previous;
        tools::prompter::current().warning(
            this, QStringLiteral("Tavrelo"),
            nameUsable ? tr("Project location '%1' cannot be used as a path").arg(created->getLocation())
                       : projectNameError(*created));
        return;
    }

    // Left until the dialog is accepted and the name and location have passed, because the returns
    // above hand the previous project back for further use.
    if (previous)
        previous->terminate();
    const QString key = created->getKey();
    if (QFile::exists(key)) {
        // The databases are closed before the file is removed, since some platforms refuse to
        // delete a file that is still open.
        kz::KzSqlDatabase::clearAllDatabases();
        QFile::remove(key);
    }
    context::ctx_project::setProject(created);
    // d->m_pProject is already this object, so doLoadProject neither asks about the editors a
    // second time nor terminates the previous project again. It does turn down a project whose
    // file is missing, so the file must exist again by now.
    doLoadProject(created);
}

// Reads the open project again into a new object and loads that one. Nothing happens without a
// project or for one whose id is 0.
void main_wnd::doReloadProject()
{
    if (g_bReloadProjectInProgress || d->m_bLoadingProject || !d->m_pProject || d->m_pProject->getId() == 0)
        return;
    // The plugin and undo reloads below raise this flag, so the question about the editors is
    // asked only for a reload that the user starts.
    if (!d->m_bReloadAfterFileChange && !confirmLeavingEditors())
        return;
    const tools::scoped_in_event guard(g_bReloadProjectInProgress, true, -1);
    // Tells doLoadProject that this is a reload: it then asks nothing, skips the structure warning
    // and, with undo enabled, keeps the undo stack.
    const tools::scoped_in_event reloading(d->m_bReloadingProject, true, -1);

    // A new pointer with the same id. Because it differs from d->m_pProject, doLoadProject clears
    // the views and terminates the old object as it would for another project.
    auto reloaded = std::make_shared<model::project>(d->m_pProject->getId());
    const QSqlError error = reloaded->kzFetchById(QVariant::fromValue(reloaded->getId()),
                                                  QList<QString>(), QList<QString>(), nullptr);
    // Up to here the open project is untouched, so after an error the user simply goes on with it.
    if (error.isValid()) {
        tools::prompter::current().critical(
            this, QStringLiteral("Tavrelo"),
            tr("An error occurred reloading the project :") + QStringLiteral("\n") + error.text());
        return;
    }
    doLoadProject(reloaded);
}

void main_wnd::doReloadProjectFromPlugin()
{
    // What the run sent the views reaches them before the reload saves
    // their state and draws the project again; its entity inserts and
    // updates are left to the reload, which reads every entity again.
    const bool batched = d->isPluginViewBatchHeld();
    d->endPluginViewBatch(nullptr);
    {
        // With the plugin flag still up, doLoadProject would return at its first test. The inner
        // block ends both scopes before the batch is started again.
        const executing_plugin_scope notRunning(*this, false);
        const tools::scoped_in_event changed(d->m_bReloadAfterFileChange, true, -1);
        doReloadProject();
    }
    if (batched)
        d->beginPluginViewBatch();
    updateAction(false);
}

void main_wnd::doReloadProjectFromUndoRedo(reloaded_file file)
{
    {
        // Passes the reason for the reload on through flags, as doReloadProject takes no
        // arguments. With restored_copy, the file check runs with damage_search::none; any other
        // value has every page searched.
        const tools::scoped_in_event reloading(d->m_bReloadingProject, true, -1);
        const tools::scoped_in_event changed(d->m_bReloadAfterFileChange, true, -1);
        const tools::scoped_in_event restored(d->m_bReloadingRestoredCopy, file == reloaded_file::restored_copy, -1);
        doReloadProject();
    }
    updateAction(false);
}

// Once the last entity is gone, empties the tables of properties, property types, relationships
// and diagram items. One remaining entity is enough to keep them all.
void main_wnd_private::checkEntityCountToResetProject()
{
    long count = 0;
    const QSqlError counted = kz::dao::count<model::entity>(count);
    // The error is tested together with the count: count starts at 0, so a failed query could
    // otherwise look like an empty project and lead to the deletions.
    if (counted.isValid() || count >= 1)
        return;
    // The deletions stop at the first error, leaving the later tables as they are. If the
    // relationships cannot be deleted, for example, the diagram items stay.
    if (kz::dao::delete_all<model::property>().isValid())
        return;
    if (kz::dao::delete_all<model::property_type>().isValid())
        return;
    if (kz::dao::delete_all<model::relationship>().isValid())
        return;
    (void)kz::dao::delete_all<view::entity_item>(); // best effort, as the steps above
}

} // namespace view
