#pragma once

// Shared pieces of the undo tests: a window stand-in that owns an undo stack
// and records what the steps ask of it (with a small scene of box positions),
// a project file made by the project context in a temporary directory, and
// global settings in a private data directory.

#include "core/model/support/model_fwd.h"
#include "core/undo_redo/undo_host.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <utility>

namespace undo_test {

class fake_undo_host : public undo_redo::undo_host
{
public:
    struct move_call
    {
        long itemId;
        bool undo;
    };

    // Registers itself; `withStack` false gives a window without undo stack.
    explicit fake_undo_host(bool withStack = true);
    ~fake_undo_host() override;

    bool isViewerMode() const override { return viewerMode; }
    bool isNoGui() const override { return noGui; }
    QUndoStack *getUndoStack() const override { return m_stack.get(); }
    bool isLoadingProject() const override { return loadingProject; }
    bool isExecutingPlugin() const override { return executingPlugin; }
    void lockUndoRedoCommand(bool lock) override { locks.append(lock); }
    // Records the project file as it is at the reload, then runs `onReload`.
    void doReloadProjectFromUndoRedo(reloaded_file kind) override;
    // Moves the boxes of `positions` the way the diagram does: the dragged box
    // to the step's position, the others by the same offset.
    void moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo) override;

    // Deletes the stack, and with it every step it owns.
    void dropStack() { m_stack.reset(); }

    bool viewerMode = false;
    bool noGui = false;
    bool loadingProject = false;
    bool executingPlugin = false;

    QList<bool> locks;
    QList<QByteArray> reloadedFiles;
    QList<reloaded_file> reloads;
    QList<move_call> moves;
    // Box positions by (type, id).
    QMap<std::pair<int, long>, QPointF> positions;
    std::function<void()> onReload;

private:
    std::unique_ptr<QUndoStack> m_stack;
};

// A project named `name` whose file the project context creates in a
// temporary directory; the project is the current one while this lives.
class project_file
{
public:
    explicit project_file(const QString &name = QStringLiteral("shop"));
    ~project_file();

    model::project_ptr project() const { return m_project; }
    QString path() const;
    // The file's bytes, read after the mapping layer's connections closed.
    QByteArray bytes() const;
    // Runs statements through the mapping layer on the current database (the
    // project file), as the window writes.
    bool exec(const QStringList &statements) const;

private:
    QTemporaryDir m_dir;
    model::project_ptr m_project;
};

// The installation's global settings in a private data directory, loaded
// on first use.
class global_settings
{
public:
    global_settings();
    ~global_settings();

    // False while the global context holds no settings record.
    bool disableUndoRedo(bool disable) const;

private:
    QString m_previousName;
};

// Forgets every context and both re-entrancy flags of the steps.
void restartUndoContexts();

// The bytes that a compressed copy holds.
QByteArray uncompressedCopy(const QString &path);

} // namespace undo_test
