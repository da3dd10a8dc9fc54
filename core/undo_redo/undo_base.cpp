/*
 * Holds the two process-wide flags and the checks that steps go through before they are pushed or
 * replayed.
 */
#include "core/undo_redo/undo_base.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/settings/global_params.h"
#include "core/undo_redo/undo_host.h"

namespace undo_redo {

bool undo_base::m_bUndoRedoInEvent = false;
bool undo_base::m_bCreateUndoRedoInEvent = false;

undo_base::undo_base() : QUndoCommand(nullptr) {}

undo_base::~undo_base() = default;

bool undo_base::isUndoRedoInEvent()
{
    return m_bUndoRedoInEvent;
}

bool undo_base::isUndoRedoDisabled()
{
    const auto params = context::ctx_global::getGlobalParams();
    return params && params->getDisableUndoRedo();
}

bool undo_base::isLightStepPushAllowed()
{
    // A missing host does not refuse the step here; only a host in one of these modes does.
    const undo_host *host = undo_host::instance();
    if (host && (host->isNoGui() || host->isViewerMode()))
        return false;
    return !isUndoRedoDisabled() && !m_bUndoRedoInEvent;
}

undo_host *undo_base::replayHost()
{
    if (m_bUndoRedoInEvent)
        return nullptr;
    undo_host *host = undo_host::instance();
    if (!host || !context::ctx_project::getProject() || host->isLoadingProject() || host->isExecutingPlugin())
        return nullptr;
    return host;
}

bool undo_base::skipFirstRedo()
{
    // The flag is per step and stays set: the redo run by the push gets true, each later one gets
    // false and replays.
    if (m_bFirstRedoDone)
        return false;
    m_bFirstRedoDone = true;
    return true;
}

} // namespace undo_redo
