/*
 * Turns a class and its bases into one flat list of members: it climbs from the descriptor to the
 * topmost base, then walks back down, with a hash from key to list position to find keys declared
 * twice.
 */
#include "kzeron/archives/kz_registered_members.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QHash>
#include <QString>

namespace kz {

std::vector<JzDataMember *> archivedMembersOfChain(const JzClass *descriptor)
{
    std::vector<const JzClass *> chain;
    for (const JzClass *level = descriptor; level; level = level->getBaseClass())
        chain.insert(chain.begin(), level);
    std::vector<JzDataMember *> members;
    QHash<QString, std::size_t> placeOfKey;
    for (const JzClass *level : chain) {
        const JzDataMemberX *registry = level->getDataMemberX();
        const long count = registry ? registry->count() : 0;
        for (long position = 0; position < count; ++position) {
            JzDataMember *member = registry->get(position);
            // This skip comes before the key lookup, so a lower class that redeclares a key
            // without serializing it leaves the base's member in the list.
            if (!member || !member->getSerialize())
                continue;
            const auto known = placeOfKey.constFind(member->getKey());
            if (known != placeOfKey.constEnd()) {
                members[known.value()] = member;
                continue;
            }
            placeOfKey.insert(member->getKey(), members.size());
            members.push_back(member);
        }
    }
    return members;
}

} // namespace kz
