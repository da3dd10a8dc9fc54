#include "kzeron/json/kz_serialize_json_registered.h"

#include "kzeron/archives/kz_registered_members.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace kz::cvt::detail {

namespace {

// The members that take part in the JSON of the class: the identifier alone
// under the only-id format, else every archived member of the class chain.
std::vector<JzDataMember *> jsonMembers(const JzClass &descriptor, const QString &format)
{
    if (format != KzSerializeJsonRegistered_Helper::onlyIdFormat())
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
    for (JzDataMember *member : jsonMembers(*descriptor, effectiveFormat)) {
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
    for (JzDataMember *member : jsonMembers(*descriptor, format)) {
        const QJsonObject::const_iterator entry = json.constFind(member->getKey());
        if (entry == json.constEnd())
            continue;
        KzBool result = member->fromJson(object, entry.value(), formatFor(*member, format));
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
