#include "core/undo_redo/undo_project.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_host.h"
#include "kzeron/kz_sql_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWidget>
#include <QtDebug>

namespace undo_redo {

namespace {

// A project file larger than this is never copied; a compressed copy larger
// than the second limit is not kept and marks the project as too big.
constexpr qint64 maxProjectFileSizeForUndo = 50000000;
constexpr qint64 maxCompressedCopySizeForUndo = 5000000;
const char *const projectTooBigProperty = "TVL_UNDO_PROJECT_IS_TOO_BIG";

kz_bool undoProjectFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

QString undoTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

// Puts the previous project file back after a failed restore.
void putBackPreviousProjectFile(const QString &projectPath, const QString &oldPath)
{
    QFile::remove(projectPath);
    QFile::rename(oldPath, projectPath);
}

} // namespace

undo_project::undo_project() = default;

undo_project::~undo_project()
{
    if (!m_sUndoFilePath.isEmpty())
        QFile::remove(m_sUndoFilePath);
    if (!m_sRedoFilePath.isEmpty())
        QFile::remove(m_sRedoFilePath);
}

void undo_project::undo()
{
    replay(m_sUndoFilePath, true);
}

void undo_project::redo()
{
    if (skipFirstRedo())
        return;
    replay(m_sRedoFilePath, false);
}

void undo_project::replay(const QString &path, bool undoing)
{
    if (m_bUndoRedoInEvent)
        return;
    const tools::scoped_in_event inEvent(m_bUndoRedoInEvent, true, -1);
    undo_host *host = undo_host::instance();
    const model::project_ptr project = context::ctx_project::getProject();
    if (!host || !project || host->isLoadingProject() || host->isExecutingPlugin())
        return;

    const tools::wait_cursor wait;
    host->lockUndoRedoCommand(true);
    const kz_bool restored = restoreProject(project, path);
    if (!restored) {
        const char *const where = undoing ? "undo" : "redo";
        qDebug("[Tavrelo] undo_redo::undo_project::%s() : %s", where,
               qPrintable(restored.getDescription()));
        tools::prompter::current().warning(
            dynamic_cast<QWidget *>(host), context::ctx_global::getAppName(),
            QStringLiteral("Cannot %1 '%2', the project file is left as it was :\n%3")
                .arg(QString::fromLatin1(where), text(), restored.getDescription()));
        // Nothing was undone or redone: the stack drops the step rather than
        // moving past it.
        setObsolete(true);
    }
    context::ctx_project::setProject(project);
    host->doReloadProjectFromUndoRedo();
    host->lockUndoRedoCommand(false);
}

bool undo_project::canBePushedToUndoStack() const
{
    if (m_bUndoRedoInEvent || m_sUndoFilePath.isEmpty() || m_sRedoFilePath.isEmpty()
        || isUndoRedoDisabled())
        return false;
    const QFileInfo undoFile(m_sUndoFilePath);
    const QFileInfo redoFile(m_sRedoFilePath);
    return undoFile.exists() && undoFile.isReadable() && redoFile.exists() && redoFile.isReadable();
}

kz_bool undo_project::backupUndoProject(model::project_ptr project)
{
    return backupOnce(project, m_sUndoFilePath, QStringLiteral("backupUndoProject"));
}

kz_bool undo_project::backupRedoProject(model::project_ptr project)
{
    return backupOnce(project, m_sRedoFilePath, QStringLiteral("backupRedoProject"));
}

kz_bool undo_project::backupOnce(const model::project_ptr &project, QString &path,
                                 const QString &caller)
{
    if (!project)
        return undoProjectFailure(QStringLiteral("undo_project::%1() : project is invalid").arg(caller));
    if (!path.isEmpty())
        return undoProjectFailure(QStringLiteral("undo_project::%1() has already been called").arg(caller));
    const kz_bool result = backupProject(project, path);
    if (!result)
        path.clear();
    // Taking the copy closed the connections: make the project's file the
    // current database again.
    context::ctx_project::setProject(project);
    return result;
}

kz_bool undo_project::checkCopyAllowed(QUndoStack *&stack) const
{
    stack = nullptr;
    const undo_host *host = undo_host::instance();
    if (host) {
        stack = host->getUndoStack();
        if (host->isNoGui())
            return undoProjectFailure(QStringLiteral("no undo/redo action in no GUI mode"));
        if (host->isViewerMode())
            return undoProjectFailure(QStringLiteral("no undo/redo action in viewer mode"));
    }
    if (isUndoRedoDisabled())
        return undoProjectFailure(QStringLiteral("undo/redo feature is disabled"));
    if (stack && stack->property(projectTooBigProperty).toString() == QLatin1String("1"))
        return undoProjectFailure(
            QStringLiteral("undo_project::backupProject() : current project is too big (property "
                           "'TVL_UNDO_PROJECT_IS_TOO_BIG' has been enabled)"));
    return kz_bool(true, 0, QString());
}

bool undo_project::hasCopyDirectory()
{
    if (!m_pCopyDir)
        m_pCopyDir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tvl_undo_redo_XXXXXX")));
    return m_pCopyDir->isValid();
}

QString undo_project::newCopyPath(const QString &baseName) const
{
    QString candidate;
    for (int counter = 1; counter < 999; ++counter) {
        candidate = m_pCopyDir->filePath(QStringLiteral("tvl_undo_redo_%1_%2_%3.tvl")
                                             .arg(baseName, undoTimeStamp())
                                             .arg(counter));
        if (!QFileInfo::exists(candidate))
            break;
    }
    return candidate;
}

kz_bool undo_project::backupProject(model::project_ptr project, QString &path)
{
    path.clear();
    if (!project)
        return undoProjectFailure(QStringLiteral("undo_project::backupProject() : project is invalid"));
    if (m_bCreateUndoRedoInEvent)
        return undoProjectFailure(QStringLiteral(
            "undo_project::backupProject() : another undo/redo action is already creating"));
    QUndoStack *stack = nullptr;
    const kz_bool allowed = checkCopyAllowed(stack);
    if (!allowed)
        return allowed;

    const tools::wait_cursor wait;
    QString baseName = project->getName();
    if (baseName.endsWith(QLatin1String(".tvl")))
        baseName.chop(4);
    // The name only labels the copy: it must not lead out of the directory.
    baseName.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (!hasCopyDirectory())
        return undoProjectFailure(QStringLiteral("Cannot get temp directory to copy undo/redo project file"));

    const QString projectPath = project->getKey();
    kz::KzSqlDatabase::clearAllDatabases();
    const qint64 projectSize = QFileInfo(projectPath).size();
    if (projectSize > maxProjectFileSizeForUndo)
        return undoProjectFailure(QStringLiteral("Project file is too big (%1) : %2").arg(projectSize).arg(projectPath));

    QFile projectFile(projectPath);
    if (!projectFile.open(QIODevice::ReadOnly))
        return undoProjectFailure(QStringLiteral("Cannot open project file in read mode : ") + projectPath);
    const QByteArray compressed = qCompress(projectFile.readAll(), -1);
    projectFile.close();
    if (compressed.isEmpty())
        return undoProjectFailure(QStringLiteral("Cannot compress project file : ") + projectPath);
    if (compressed.size() > maxCompressedCopySizeForUndo) {
        if (stack)
            stack->setProperty(projectTooBigProperty, QStringLiteral("1"));
        return undoProjectFailure(QStringLiteral("Compressed project file is too big (%1) : %2")
                                      .arg(compressed.size())
                                      .arg(projectPath));
    }

    // A new file only: an existing one is never overwritten.
    const QString copyPath = newCopyPath(baseName);
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return undoProjectFailure(QStringLiteral("Cannot open temporary compressed file in write mode : ") + copyPath);
    if (copy.write(compressed) != compressed.size() || !copy.flush()) {
        copy.close();
        QFile::remove(copyPath);
        return undoProjectFailure(QStringLiteral("Unable to write in temporary compressed file : ") + copyPath);
    }
    copy.close();
    if (!QFileInfo::exists(copyPath))
        return undoProjectFailure(QStringLiteral("Cannot compress project file to temp directory : ") + copyPath);
    path = QFileInfo(copyPath).absoluteFilePath();
    return kz_bool(true, 0, QString());
}

kz_bool undo_project::restoreProject(model::project_ptr project, const QString &path)
{
    if (!project)
        return undoProjectFailure(QStringLiteral("Project is empty"));
    if (path.isEmpty())
        return undoProjectFailure(QStringLiteral("Input file is empty"));
    if (!QFileInfo::exists(path))
        return undoProjectFailure(QStringLiteral("Input file doesn't exist : ") + path);

    const tools::wait_cursor wait;
    const QString projectPath = project->getKey();
    kz::KzSqlDatabase::clearAllDatabases();
    if (!QFileInfo(projectPath).isWritable())
        return undoProjectFailure(QStringLiteral("Project file is not writable : ") + projectPath);

    QFile copy(path);
    if (!copy.open(QIODevice::ReadOnly))
        return undoProjectFailure(QStringLiteral("Cannot open compressed file in read mode") + path);
    const QByteArray content = qUncompress(copy.readAll());
    copy.close();
    if (content.isEmpty())
        return undoProjectFailure(QStringLiteral("Cannot uncompress stream, result is empty"));

    const QString oldPath = projectPath + QLatin1Char('.') + undoTimeStamp() + QStringLiteral(".old");
    if (!QFile::rename(projectPath, oldPath))
        return undoProjectFailure(QStringLiteral("Cannot rename project file from %1 to %2").arg(projectPath, oldPath));
    QFile projectFile(projectPath);
    if (!projectFile.open(QIODevice::WriteOnly)) {
        putBackPreviousProjectFile(projectPath, oldPath);
        return undoProjectFailure(QStringLiteral("Cannot open project file in write mode : ") + projectPath);
    }
    if (projectFile.write(content) != content.size() || !projectFile.flush()) {
        projectFile.close();
        putBackPreviousProjectFile(projectPath, oldPath);
        return undoProjectFailure(QStringLiteral("Unable to write project file : ") + projectPath);
    }
    projectFile.close();
    QFile::remove(oldPath);
    return kz_bool(true, 0, QString());
}

} // namespace undo_redo
