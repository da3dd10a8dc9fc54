/*
 * Reports whether a namespace and name pair is already taken in the project file, looking at
 * entities and enumerations. A qualified_name_once hands its scope a callback that keeps the
 * answers in a map, so a repeated question does not read the file again.
 */
#include "core/model/validation/qualified_name_once.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"

namespace model {

bool isQualifiedNameStored(const QString &nameSpace, const QString &name, long id)
{
    list_of_entity entities;
    // A list that a failed read has partly filled is emptied, so it cannot report a name as taken.
    if (fetchByQualifiedName<entity>(nameSpace, name, entities, nullptr).isValid())
        entities.clear();
    kz::KzCollection<long, enumeration_ptr> enumerations;
    if (fetchByQualifiedName<enumeration>(nameSpace, name, enumerations, nullptr).isValid())
        enumerations.clear();
    if (entities.count() > 1)
        return true;
    if (entities.count() == 1) {
        const entity_ptr found = entities.getByPosition(0);
        return id == 0 || !found || found->getId() != id;
    }
    return enumerations.count() > 0;
}

qualified_name_once::qualified_name_once()
    : m_scope([this](const QString &nameSpace, const QString &name, long id) {
          // The id belongs to the key: a name may be free for entity 7, which holds it, yet taken
          // for id 0.
          const auto question = std::make_tuple(nameSpace, name, id);
          const auto known = m_answers.find(question);
          if (known != m_answers.end())
              return known->second;
          return m_answers.emplace(question, isQualifiedNameStored(nameSpace, name, id)).first->second;
      })
{
}

} // namespace model
