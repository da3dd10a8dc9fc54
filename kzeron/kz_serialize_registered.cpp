#include "kzeron/kz_serialize_registered.h"

#include "kzeron/jz_class.h"
#include "kzeron/jz_data_member.h"
#include "kzeron/kz_registered_members.h"

#include <QDataStream>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace kz {

namespace {

// More entries than any class declares members: refused as forged.
constexpr qint32 maxEntryCount = 4096;

KzBool corrupt(QDataStream &stream, const QString &message)
{
    stream.setStatus(QDataStream::ReadCorruptData);
    return KzBool(false, 0, message);
}

// The stream's own failure: data cut short, or a value it cannot read.
KzBool unreadable(const QDataStream &stream)
{
    return KzBool(false, 0, stream.status() == QDataStream::ReadPastEnd
                                ? QStringLiteral("the data ends before the object")
                                : QStringLiteral("the data holds a value that cannot be read"));
}

} // namespace

void KzSerializeRegistered_Helper::save(QDataStream &stream, JzClass *descriptor, const void *object)
{
    if (!descriptor || !object) {
        stream.setStatus(QDataStream::WriteFailed);
        return;
    }
    const std::vector<JzDataMember *> members = archivedMembersOfChain(descriptor);
    stream << descriptor->getKey() << qint32(members.size());
    for (JzDataMember *member : members)
        stream << member->getKey() << member->toVariant(object, QString(), -1, cvt::context::e_ctx_none);
}

KzBool KzSerializeRegistered_Helper::load(QDataStream &stream, JzClass *descriptor, void *object)
{
    if (!descriptor || !object)
        return corrupt(stream, QStringLiteral("no registered class or no object to read"));
    QString classKey;
    qint32 count = 0;
    stream >> classKey >> count;
    if (stream.status() != QDataStream::Ok)
        return unreadable(stream);
    if (classKey != descriptor->getKey())
        return corrupt(stream, QStringLiteral("the data holds an object of class '%1', not '%2'")
                                   .arg(classKey, descriptor->getKey()));
    if (count < 0 || count > maxEntryCount)
        return corrupt(stream, QStringLiteral("member count %1 out of range").arg(count));

    QList<std::pair<QString, QVariant>> entries;
    entries.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        std::pair<QString, QVariant> entry;
        stream >> entry.first >> entry.second;
        if (stream.status() != QDataStream::Ok)
            return unreadable(stream);
        entries.append(std::move(entry));
    }

    QHash<QString, JzDataMember *> memberOfKey;
    for (JzDataMember *member : archivedMembersOfChain(descriptor))
        memberOfKey.insert(member->getKey(), member);
    for (const auto &[key, value] : std::as_const(entries)) {
        JzDataMember *member = memberOfKey.value(key);
        if (!member)
            continue;
        // A null value resets the member and is reported as false by design.
        const KzBool stored = member->fromVariant(object, value, QString(), -1, cvt::context::e_ctx_none);
        if (!stored.getValue() && !value.isNull())
            return corrupt(stream, QStringLiteral("member '%1' of class '%2' refuses its value")
                                       .arg(key, descriptor->getKey()));
    }
    return KzBool(true, 0, QString());
}

} // namespace kz
