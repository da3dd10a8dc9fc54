/*
 * Filters the project's entities once into the key lists that listPasses later turns into text,
 * both in the order of the project's own list.
 */
#include "engine_project_lists.h"

#include "engine_run.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"

namespace tools::cpp_engine {

listed_entities listedEntities(const model::project &project, bool customFiles,
                               const std::function<bool(model::entity &)> &exported)
{
    listed_entities listed;
    const model::list_of_entity_ptr all = project.getListOfAllEntities();
    for (long i = 0; all && i < all->count(); ++i) {
        const model::entity_ptr &item = all->getByPosition(i);
        if (!item)
            continue;
        // Set before the filters, so a project whose entities are all refused still counts as
        // having one.
        listed.any = true;
        if (item->getId() == 0 || !exported(*item))
            continue;
        const QString key = flatKey(item->getKey());
        listed.generated << key;
        if (customFiles)
            listed.custom << key;
    }
    return listed;
}

} // namespace tools::cpp_engine
