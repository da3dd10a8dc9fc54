#include "kzeron/archives/kz_serialize_registered.h"

#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/archives/kz_registered_members.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"

#include <QDataStream>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace kz {

namespace {

// More entries than any class declares members: refused as forged.
constexpr qint32 maxEntryCount = 4096;
// Items of one list or map, and items reserved ahead of reading them.
constexpr quint32 maxItemCount = quint32(1) << 28;
constexpr quint32 reserveLimit = 1024;
using kz::serialization::maxVariantDepth;

// Values of these types are read by Qt without allocating what the data
// claims; lists and maps are read here, item by item. Qt's own list reader
// reserves whatever count the data states, and other types' readers may
// allocate as much or need a GUI application, so they are not stored.
bool isPlainStreamType(int typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QColor:
        return true;
    default:
        return false;
    }
}

bool isContainerType(int typeId)
{
    return typeId == QMetaType::QStringList || typeId == QMetaType::QVariantList
           || typeId == QMetaType::QVariantMap || typeId == QMetaType::QVariantHash;
}

// Whether the value, and every value inside it, has a stream form this
// reader takes back.
bool isStreamable(const QVariant &value, int depth = 0)
{
    const int typeId = value.metaType().id();
    if (isPlainStreamType(typeId) || typeId == QMetaType::QStringList)
        return true;
    if (!isContainerType(typeId) || depth >= maxVariantDepth)
        return false;
    const QVariantList items = typeId == QMetaType::QVariantList ? value.toList()
                               : typeId == QMetaType::QVariantMap ? value.toMap().values()
                                                                   : value.toHash().values();
    return std::all_of(items.cbegin(), items.cend(),
                       [depth](const QVariant &item) { return isStreamable(item, depth + 1); });
}

// A date-time in a time zone names the zone, and Qt opens a file under that
// name: only zones that the system lists are read.
bool hasKnownZone(QDataStream &stream)
{
    QIODevice *device = stream.device();
    if (!device)
        return false;
    QDataStream ahead(device->peek(13 + 4 + 512));
    ahead.setVersion(stream.version());
    ahead.setByteOrder(stream.byteOrder());
    QDate date;
    QTime time;
    qint8 spec = 0;
    ahead >> date >> time >> spec;
    if (ahead.status() != QDataStream::Ok || spec != Qt::TimeZone)
        return true;
    QString zone;
    ahead >> zone;
    return ahead.status() == QDataStream::Ok
           && (zone == QLatin1String("OffsetFromUtc") || QTimeZone::isTimeZoneIdAvailable(zone.toUtf8()));
}

quint32 readCount(QDataStream &stream)
{
    quint32 count = 0;
    stream >> count;
    if (count > maxItemCount)
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream.status() == QDataStream::Ok ? count : 0;
}

bool readVariant(QDataStream &stream, QVariant &value, int depth);

template <class Map>
Map readVariantMap(QDataStream &stream, int depth)
{
    Map map;
    const quint32 count = readCount(stream);
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        QVariant item;
        stream >> key;
        if (readVariant(stream, item, depth + 1))
            map.insert(key, item);
    }
    return map;
}

template <class List, class ReadItem>
List readList(QDataStream &stream, ReadItem readItem)
{
    List list;
    const quint32 count = readCount(stream);
    list.reserve(std::min(count, reserveLimit));
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
        list.append(readItem());
    return list;
}

// A variant in Qt's stream form (type id, null flag, value), reading lists
// and maps item by item; a type that is not stored sets ReadCorruptData.
bool readVariant(QDataStream &stream, QVariant &value, int depth)
{
    quint32 typeId = 0;
    qint8 isNull = 0;
    stream >> typeId >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (depth >= maxVariantDepth || !(isPlainStreamType(int(typeId)) || isContainerType(int(typeId)))
        || (typeId == QMetaType::QDateTime && !hasKnownZone(stream))) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    switch (typeId) {
    case QMetaType::UnknownType:
        value = QVariant();
        break;
    case QMetaType::QStringList:
        value = readList<QStringList>(stream, [&stream] {
            QString item;
            stream >> item;
            return item;
        });
        break;
    case QMetaType::QVariantList:
        value = readList<QVariantList>(stream, [&stream, depth] {
            QVariant item;
            readVariant(stream, item, depth + 1);
            return item;
        });
        break;
    case QMetaType::QVariantMap:
        value = readVariantMap<QVariantMap>(stream, depth);
        break;
    case QMetaType::QVariantHash:
        value = readVariantMap<QVariantHash>(stream, depth);
        break;
    default: {
        const QMetaType type{int(typeId)};
        QVariant read(type);
        if (!type.load(stream, read.data()))
            stream.setStatus(QDataStream::ReadCorruptData);
        value = read;
        break;
    }
    }
    return stream.status() == QDataStream::Ok;
}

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
    QList<QVariant> values;
    values.reserve(qsizetype(members.size()));
    for (JzDataMember *member : members) {
        values.append(member->toVariant(object, QString(), -1, cvt::context::e_ctx_none));
        if (!isStreamable(values.last())) {
            stream.setStatus(QDataStream::WriteFailed);
            return;
        }
    }
    stream << descriptor->getKey() << qint32(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        stream << members[i]->getKey() << values.at(qsizetype(i));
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
        stream >> entry.first;
        readVariant(stream, entry.second, 0);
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
