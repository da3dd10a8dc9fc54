#include "kzeron/json/kz_serialize_json_registered.h"

#include "kzeron/archives/kz_registered_members.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QHash>
#include <QJsonObject>
#include <QVarLengthArray>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace kz::cvt::detail {

namespace {

// The members that take part in the JSON of the class: the identifier alone
// under the only-id format, else every archived member of the class chain.
std::vector<JzDataMember *> jsonMembers(const JzClass &descriptor, bool onlyId)
{
    if (!onlyId)
        return archivedMembersOfChain(&descriptor);
    std::vector<JzDataMember *> members;
    const JzDataMemberX *registry = descriptor.getDataMemberX();
    if (JzDataMember *id = registry ? registry->getId_WithDaoStrategy() : nullptr)
        members.push_back(id);
    return members;
}

// A member's own format (set on relations) wins over the caller's.
QString formatFor(const JzDataMember &member, const QString &format)
{
    const QString own = member.getFormat();
    return own.isEmpty() ? format : own;
}

// The objects whose JSON is being written on this thread, outermost first. An
// object met again inside its own JSON (a cycle of shared pointers) is written
// by its id alone instead of recursing without end.
class WritingChain
{
public:
    explicit WritingChain(const void *object)
    {
        m_cycle = std::find(chain().begin(), chain().end(), object) != chain().end();
        chain().push_back(object);
    }
    ~WritingChain() { chain().pop_back(); }

    WritingChain(const WritingChain &) = delete;
    WritingChain &operator=(const WritingChain &) = delete;

    bool isCycle() const { return m_cycle; }

private:
    static std::vector<const void *> &chain()
    {
        thread_local std::vector<const void *> objects;
        return objects;
    }

    bool m_cycle = false;
};

// The members of a class that its JSON is read into, in their order, and
// the place of each member's key among them.
struct read_members
{
    explicit read_members(std::vector<JzDataMember *> list) : members(std::move(list))
    {
        for (std::size_t place = 0; place < members.size(); ++place)
            placeOfKey.insert(members[place]->getKey(), place);
    }

    std::vector<JzDataMember *> members;
    QHash<QString, std::size_t> placeOfKey;
};

// While the outermost read of JSON into an object runs on this thread, the
// members of each class it meets are worked out once: the registry does not
// change while a value is read. Lists stay in place while others are added.
class ReadingMembers
{
public:
    ReadingMembers() { ++state().depth; }
    ~ReadingMembers()
    {
        if (--state().depth == 0)
            state().lists.clear();
    }

    ReadingMembers(const ReadingMembers &) = delete;
    ReadingMembers &operator=(const ReadingMembers &) = delete;

    const read_members &of(const JzClass &descriptor, const QString &format) const
    {
        const key_type key(&descriptor, format == KzSerializeJsonRegistered_Helper::onlyIdFormat());
        auto &lists = state().lists;
        auto found = lists.find(key);
        if (found == lists.end())
            found = lists.emplace(key, read_members(jsonMembers(descriptor, key.second))).first;
        return found->second;
    }

private:
    using key_type = std::pair<const JzClass *, bool>;

    struct reading
    {
        int depth = 0;
        std::map<key_type, read_members> lists;
    };

    static reading &state()
    {
        thread_local reading current;
        return current;
    }
};

} // namespace

QString KzSerializeJsonRegistered_Helper::onlyIdFormat()
{
    return QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID");
}

QJsonValue KzSerializeJsonRegistered_Helper::save(JzClass *descriptor, const void *object,
                                                  const QString &format)
{
    JzDataMemberX *registry = descriptor ? descriptor->getDataMemberX() : nullptr;
    if (!registry || !object)
        return QJsonValue(QJsonValue::Null);
    const WritingChain writing(object);
    const QString effectiveFormat = writing.isCycle() ? onlyIdFormat() : format;
    QJsonObject json;
    for (JzDataMember *member : jsonMembers(*descriptor, effectiveFormat == onlyIdFormat())) {
        const QString memberFormat =
            writing.isCycle() ? effectiveFormat : formatFor(*member, effectiveFormat);
        json.insert(member->getKey(), member->toJson(object, memberFormat));
    }
    return json;
}

KzBool KzSerializeJsonRegistered_Helper::load(const QJsonValue &value, JzClass *descriptor,
                                              void *object, const QString &format)
{
    JzDataMemberX *registry = descriptor ? descriptor->getDataMemberX() : nullptr;
    if (!registry || !object)
        return KzBool(false, 0, QStringLiteral("Unable to read JSON: no registered class or no object"));
    const QString className = descriptor->getKey();
    if (!value.isObject())
        return KzBool(false, 0,
                      QStringLiteral("Unable to read an object of class '%1' from JSON: the value is not a JSON object")
                          .arg(className));
    const QJsonObject json = value.toObject();
    const ReadingMembers reading;
    const read_members &known = reading.of(*descriptor, format);
    // The entries are taken in one walk, then read in the members' order.
    QVarLengthArray<QJsonValue, 64> entries(qsizetype(known.members.size()), QJsonValue(QJsonValue::Undefined));
    for (auto entry = json.constBegin(); entry != json.constEnd(); ++entry) {
        const auto place = known.placeOfKey.constFind(entry.key());
        if (place != known.placeOfKey.constEnd())
            entries[qsizetype(place.value())] = entry.value();
    }
    for (std::size_t place = 0; place < known.members.size(); ++place) {
        if (entries[qsizetype(place)].isUndefined())
            continue;
        JzDataMember *member = known.members[place];
        KzBool result = member->fromJson(object, entries[qsizetype(place)], formatFor(*member, format));
        if (!result) {
            if (result.getDescription().isEmpty())
                result.setDescription(QStringLiteral("Unable to read member '%1' of class '%2' from JSON")
                                          .arg(member->getKey(), className));
            return result;
        }
    }
    return KzBool(true);
}

} // namespace kz::cvt::detail
