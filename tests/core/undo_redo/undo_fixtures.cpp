/*
 * Builds the undo tests' surroundings by changing process-wide state: the registered undo host,
 * the current project, the open databases and the application name. Constructors put that state in
 * place and destructors clear or restore it, so the fixtures should nest as local variables do.
 * Project files are copies of a template made on first use.
 */
#include "undo_fixtures.h"

#include "core/context/context_fixtures.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/undo_redo/undo_base.h"
#include "core/undo_redo/undo_move_item.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

namespace undo_test {

fake_undo_host::fake_undo_host(bool withStack)
    : m_stack(withStack ? std::make_unique<QUndoStack>() : nullptr)
{
    setInstance(this);
}

fake_undo_host::~fake_undo_host()
{
    // Clears the registration whichever host holds it; an earlier host does not come back.
    setInstance(nullptr);
}

void fake_undo_host::doReloadProjectFromUndoRedo(reloaded_file kind)
{
    reloads.append(kind);
    const model::project_ptr project = context::ctx_project::getProject();
    // Without a project or a readable file an empty entry is added, so reloadedFiles keeps step
    // with reloads.
    QFile file(project ? project->getKey() : QString());
    reloadedFiles.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (onReload)
        onReload();
}

void fake_undo_host::moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo)
{
    moves.append({step->getItemId(), undo});
    const std::pair<int, long> dragged(step->getItemType(), step->getItemId());
    if (!positions.contains(dragged))
        return;
    const QPointF target = undo ? step->getUndoPosition() : step->getRedoPosition();
    // Taken before the dragged box's position is overwritten. From (10,10) to a target of (30,15)
    // the offset is (20,5), and a box at (0,0) lands on (20,5).
    const QPointF offset = target - positions.value(dragged);
    positions[dragged] = target;
    for (const auto &other : step->getOtherItemsSelected())
        if (positions.contains(other))
            positions[other] += offset;
}

namespace {

// Creating a project file with every table takes long: the context makes one
// once, and each test starts from a copy of it.
QString emptyProjectFileTemplate()
{
    static QTemporaryDir templateDir;
    static QString templatePath;
    if (templatePath.isEmpty()) {
        auto project = std::make_shared<model::project>();
        project->setLocation(templateDir.path());
        project->setName(QStringLiteral("template"));
        context::ctx_project::setProject(project);
        // The template has to be closed and no longer current before it is copied, so that later
        // writes cannot reach it.
        context::ctx_project::setProject(nullptr);
        kz::KzSqlDatabase::clearAllDatabases();
        kz::KzSqlDatabase::getSingleton()->setDatabaseName(QString());
        templatePath = project->getKey();
    }
    return templatePath;
}

} // namespace

project_file::project_file(const QString &name) : m_project(std::make_shared<model::project>())
{
    m_project->setLocation(m_dir.path());
    m_project->setName(name);
    // The first call for the template sets and clears the current project, so the copy must
    // precede setProject() below.
    QFile::copy(emptyProjectFileTemplate(), m_project->getKey());
    context::ctx_project::setProject(m_project);
}

project_file::~project_file()
{
    // Runs before m_dir is destroyed, so the connections are closed when the directory is deleted.
    context::ctx_project::setProject(nullptr);
    kz::KzSqlDatabase::clearAllDatabases();
}

QString project_file::path() const
{
    return m_project->getKey();
}

QByteArray project_file::bytes() const
{
    kz::KzSqlDatabase::clearAllDatabases();
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool project_file::exec(const QStringList &statements) const
{
    // Stops at the first failure; statements before it are not rolled back here.
    for (const QString &statement : statements) {
        kz::KzSqlQuery query(statement);
        const QSqlError error = kz::dao::call_query(query);
        if (error.isValid()) {
            qWarning("%s : %s", qPrintable(statement), qPrintable(error.text()));
            return false;
        }
    }
    return true;
}

global_settings::global_settings() : m_previousName(QCoreApplication::applicationName())
{
    // The data location contains the application name, so a unique name gives an unused directory.
    // It must be set before the global context loads.
    QCoreApplication::setApplicationName(QStringLiteral("tvl_undo_")
                                         + QUuid::createUuid().toString(QUuid::Id128));
}

global_settings::~global_settings()
{
    // Read while the temporary name still applies, or the real application's data would be removed
    // below.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    kz::KzSingleton<context::ctx_global>::deleteSingleton();
    kz::KzSqlDatabase::clearAllDatabases();
    QDir(dataDir).removeRecursively();
    QCoreApplication::setApplicationName(m_previousName);
}

bool global_settings::disableUndoRedo(bool disable) const
{
    context::ctx_global::loadContext();
    const auto params = context::ctx_global::getGlobalParams();
    if (params)
        (void)params->setDisableUndoRedo(disable); // the undo code reads the value in memory
    // The project's file is the current database again.
    context::ctx_project::loadContext();
    return params != nullptr;
}

void restartUndoContexts()
{
    undo_redo::undo_host::setInstance(nullptr);
    undo_redo::undo_base::m_bUndoRedoInEvent = false;
    undo_redo::undo_base::m_bCreateUndoRedoInEvent = false;
    context_test::restartContexts();
}

// An unreadable file and data that qUncompress() rejects both give an empty array.
QByteArray uncompressedCopy(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? qUncompress(file.readAll()) : QByteArray();
}

} // namespace undo_test
