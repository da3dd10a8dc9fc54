// The views' model batch held by a plug-in run.
#include "core/view/main_wnd/main_wnd_private.h"

#include "core/model/project/entity.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/diagram/scene.h"
#include "core/view/project_tree/project_tree.h"

#include <utility>

namespace view {

// Holds back the entity inserts and updates that arrive during a plug-in run and relays them at
// its end. Begin opens the model batches of the scene and the project tree; the two hold methods
// then queue entities and return true, which tells the caller that the entity was kept. End
// empties the queues, relays the inserts, closes the scene's batch, relays the updates and closes
// the tree's batch last. While a relay runs, the hold methods return false, so a relayed entity is
// not queued a second time.
void main_wnd_private::beginPluginViewBatch()
{
    if (m_bPluginViewBatch)
        return;
    m_bPluginViewBatch = true;
    if (m_pScene)
        m_pScene->beginModelBatch();
    if (m_pProjectTree)
        m_pProjectTree->beginModelBatch();
}

void main_wnd_private::endPluginViewBatch(const held_entity_relay *relay)
{
    if (!m_bPluginViewBatch)
        return;
    // The queues are emptied before the relay is looked at, so a null relay drops what was held
    // and the next run starts with none of it.
    const QList<model::entity_ptr> inserted = std::exchange(m_lstHeldEntityInserts, {});
    const QList<model::entity_ptr> updated = std::exchange(m_lstHeldEntityUpdates, {});
    m_setHeldEntityUpdateIds.clear();
    if (relay) {
        const tools::scoped_in_event relaying(m_bRelayingEntityUpdates, true, -1);
        for (const model::entity_ptr &entity : inserted)
            relay->insert(entity);
    }
    // The boxes are built before the held updates re-read the entities, as
    // each box was built before the updates that followed its insert.
    if (m_pScene)
        m_pScene->endModelBatch();
    if (relay && relay->update) {
        const tools::scoped_in_event relaying(m_bRelayingEntityUpdates, true, -1);
        for (const model::entity_ptr &entity : updated)
            relay->update(entity);
    }
    m_bPluginViewBatch = false;
    if (m_pProjectTree)
        m_pProjectTree->endModelBatch();
}

bool main_wnd_private::holdEntityInsert(const model::entity_ptr &entity)
{
    if (!m_bPluginViewBatch || m_bRelayingEntityUpdates)
        return false;
    m_lstHeldEntityInserts.append(entity);
    return true;
}

bool main_wnd_private::holdEntityUpdate(const model::entity_ptr &entity)
{
    if (!m_bPluginViewBatch || m_bRelayingEntityUpdates)
        return false;
    // A null entity counts as id 0, here and in the search below.
    const long id = entity ? entity->getId() : 0;
    if (!m_setHeldEntityUpdateIds.contains(id)) {
        m_setHeldEntityUpdateIds.insert(id);
        m_lstHeldEntityUpdates.append(entity);
        return true;
    }
    // A repeated update moves to the end of the list: updates of entities 1, 2, 1 are relayed as
    // 2, 1. The search starts from the back and stops at the first match, since the set of ids
    // lets each id into the list once.
    for (qsizetype i = m_lstHeldEntityUpdates.count() - 1; i >= 0; --i) {
        const model::entity_ptr &known = m_lstHeldEntityUpdates.at(i);
        if ((known ? known->getId() : 0) == id) {
            m_lstHeldEntityUpdates.removeAt(i);
            break;
        }
    }
    m_lstHeldEntityUpdates.append(entity);
    return true;
}

} // namespace view
