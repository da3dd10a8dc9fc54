/*
 * Writes Qt values to boost XML and binary archives and reads them back. Each save has a load that
 * takes the same elements in the same order, since a binary archive holds no names to
 * resynchronise on. Texts and byte arrays have one form per archive kind, chosen at compile time
 * by isXml; dates, times, fonts and variants are built from named elements on top of them.
 * Variants recurse through the archive operators, with a per-thread depth count as the brake.
 * Readers check counts, sizes and ranges and throw through failRead. The explicit instantiations
 * at the end make the template bodies available to other translation units.
 */
#include "kzeron/archives/kz_qt_serialization.h"

#include "core/mapping/support/kz_date_time_neutral.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_qt_value_fields.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/utility.hpp>

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

using boost::archive::archive_exception;
using boost::serialization::make_nvp;
using kz::serialization::loadElement;

namespace {

// Bounds on what a reader accepts, checked before anything is allocated.
constexpr qint64 maxItemCount = qint64(1) << 28;     // items of one list or map
// A text is held to half of this in UTF-16 units, as each unit takes two bytes.
constexpr qint64 maxByteCount = qint64(1) << 30;     // bytes of one text or byte array
// A false count therefore costs little: a claim of 5000000 items reserves room for 1024, and the
// list grows further only as items really arrive.
constexpr qint64 reserveLimit = 1024;                // items reserved ahead of reading
constexpr qint64 readChunk = qint64(1) << 16;        // bytes taken from a binary stream at once
using kz::serialization::maxVariantDepth;           // variants nested in variant containers

// XML text forms of texts and byte arrays: empty for a null value, otherwise
// a one-character marker followed by the value.
constexpr char plainMarker = '=';
// Used for texts only. A byte array carries the plain marker even though its value is always in
// Base64, so a marker has to be read together with the type it stands in.
constexpr char encodedMarker = '#';

// True for the two XML archives; any other archive takes the binary branches, which rely on
// save_binary and load_binary.
template <class Archive>
constexpr bool isXml = std::is_same_v<Archive, boost::archive::xml_oarchive>
                       || std::is_same_v<Archive, boost::archive::xml_iarchive>;

// Being noreturn, it may end a function that returns a value, as in textOfXmlForm. The UTF-8 bytes
// are a temporary, which is enough because the exception copies the message into its own buffer.
[[noreturn]] void failRead(const QString &detail)
{
    throw archive_exception(archive_exception::input_stream_error, detail.toUtf8().constData());
}

// The counterpart for writers; the differing exception code tells a caller which direction failed.
[[noreturn]] void failWrite(const QString &detail)
{
    throw archive_exception(archive_exception::output_stream_error, detail.toUtf8().constData());
}

// Counts the variants being written or read inside one another on this
// thread, so that a forged archive cannot nest them until the stack runs out
// and a writer never produces what a reader would refuse.
class VariantDepth
{
public:
    // Counts one more level, or throws with the exception code of the given direction.
    explicit VariantDepth(bool reading)
    {
        // Level 64 is the last one accepted. The 65th raises the count to 65, sets it back to 64
        // and throws; the step back is needed here because the destructor does not run for an
        // object whose constructor threw.
        if (++s_depth > maxVariantDepth) {
            --s_depth;
            const QString detail = QStringLiteral("variants nested deeper than %1").arg(maxVariantDepth);
            if (reading)
                failRead(detail);
            failWrite(detail);
        }
    }
    // Also runs while an exception unwinds the nested calls, so a failed archive leaves the count
    // where it stood before.
    ~VariantDepth() { --s_depth; }
    // A copy would lower the count a second time for a single increment.
    VariantDepth(const VariantDepth &) = delete;
    VariantDepth &operator=(const VariantDepth &) = delete;

private:
    // Shared by reading and writing on one thread; archives handled on other threads do not add to
    // it.
    static thread_local int s_depth;
};

thread_local int VariantDepth::s_depth = 0;

// The count is written as a qint64 whatever the container's own size type, because loadCount reads
// exactly that width from a binary archive.
template <class Archive>
void saveCount(Archive &ar, qint64 count)
{
    ar << make_nvp("count", count);
}

// Reads what saveCount wrote. The range is checked here so that callers can reserve and loop on
// the result directly; 0 is valid and gives an empty container.
template <class Archive>
qint64 loadCount(Archive &ar)
{
    qint64 count = 0;
    loadElement(ar, "count", count);
    if (count < 0 || count > maxItemCount)
        failRead(QStringLiteral("count %1 out of range").arg(count));
    return count;
}

// Bytes of a binary archive, taken chunk by chunk so that a forged size fails
// at the end of the stream instead of allocating what it claims.
QByteArray loadRawBytes(boost::archive::binary_iarchive &ar, qint64 size)
{
    // Stays null when size is 0, because the loop is not entered; callers that tell null from
    // empty put that right themselves.
    QByteArray bytes;
    while (bytes.size() < size) {
        const qint64 offset = bytes.size();
        // The last chunk takes the remainder: 150000 bytes arrive as 65536, 65536 and 18928.
        const qint64 chunk = std::min(readChunk, size - offset);
        bytes.resize(offset + chunk);
        ar.load_binary(bytes.data() + offset, static_cast<std::size_t>(chunk));
    }
    return bytes;
}

// Binary size of a text or byte array: -1 for a null value.
qint64 loadBinarySize(boost::archive::binary_iarchive &ar, qint64 limit)
{
    // The limit is in the caller's own unit: UTF-16 units for a text, bytes for a byte array. Only
    // -1 is accepted below zero.
    qint64 size = 0;
    ar >> size;
    if (size < -1 || size > limit)
        failRead(QStringLiteral("size %1 out of range").arg(size));
    return size;
}

// Characters that XML 1.0 text can carry; anything else is written encoded.
bool isXmlSafe(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // A surrogate pair stands for one character above U+FFFF, which XML allows, so both halves
        // are judged together.
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            // Steps over the low half, which would fail the test below if it were looked at alone.
            ++i;
            continue;
        }
        // Leaves out the other control characters, U+FFFE, U+FFFF and the whole surrogate range,
        // so a low surrogate with no high one before it is refused here.
        const bool allowed = unit == 0x9 || unit == 0xA || unit == 0xD
                             || (unit >= 0x20 && unit < 0xD800) || (unit >= 0xE000 && unit <= 0xFFFD);
        if (!allowed)
            return false;
    }
    return true;
}

// Strict decoding: a character outside the Base64 alphabet makes the read fail instead of being
// skipped, which would yield different bytes unnoticed. The second argument only names the value
// in the message.
QByteArray decodeBase64(const QByteArray &encoded, const char *what)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        failRead(QStringLiteral("%1 is not valid Base64").arg(QLatin1String(what)));
    return decoded.decoded;
}


// Undoes xmlFormOfText: an empty form gives a null text, the form =abc gives abc, and a # is
// followed by Base64 of the UTF-16 units.
QString textOfXmlForm(const std::string &form)
{
    if (form.empty())
        return {};
    const QByteArray body = QByteArray::fromStdString(form.substr(1));
    if (form.front() == plainMarker) {
        QString text = QString::fromUtf8(body);
        // Null is reserved for the empty form, so a form that consists of the marker alone must
        // not come back as null.
        if (text.isNull())
            text = QString(QLatin1String(""));
        return text;
    }
    if (form.front() == encodedMarker) {
        const QByteArray units = decodeBase64(body, "encoded text");
        // Each unit takes two bytes, so three bytes, say, would be one unit and a stray half that
        // the division below would silently drop.
        if (units.size() % 2 != 0)
            failRead(QStringLiteral("encoded text has an odd number of bytes"));
        // The bytes are taken as units just as they lie in memory, matching xmlFormOfText, which
        // encodes them without swapping.
        return QString(reinterpret_cast<const QChar *>(units.constData()), units.size() / 2);
    }
    // A text with any other first character is refused rather than taken as it stands, so abc
    // without its marker is an error.
    failRead(QStringLiteral("text without its marker"));
}

// Dates, times and zones as readable texts (see docs/formats.md).
QString textOfDate(const QDate &date)
{
    // An invalid date has a text of its own instead of failing, so null dates can be archived.
    if (!date.isValid())
        return QString(QLatin1String(""));
    // Month and day are padded to two digits as dateOfText demands, the year is not: 7 March 2024
    // becomes 2024-03-07, and the same day in the year 5 becomes 5-03-07.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QDate dateOfText(const QString &text)
{
    // An empty text is the null date, not an error; other texts must parse.
    if (text.isEmpty())
        return {};
    // Nine digits at most keep the year within int, as 999999999 is below 2147483647, so toInt
    // cannot overflow. The pattern is static so that it is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d{1,9})-(\\d\\d)-(\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QDate date = match.hasMatch()
                           ? QDate(match.captured(1).toInt(), match.captured(2).toInt(),
                                   match.captured(3).toInt())
                           : QDate();
    // Catches texts of the wrong shape as well as days that do not exist: 2023-02-30 matches the
    // pattern but gives an invalid QDate.
    if (!date.isValid())
        failRead(QStringLiteral("'%1' is not a date").arg(text));
    return date;
}

// Milliseconds are the resolution of QTime, so nothing is lost: 09:05:03.007 reads back as the
// same time. timeOfText uses the same pattern, and the two must change together.
QString textOfTime(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss.zzz")) : QString(QLatin1String(""));
}

QTime timeOfText(const QString &text)
{
    // As with dates, an empty text means a null time and skips the check below.
    if (text.isEmpty())
        return {};
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss.zzz"));
    if (!time.isValid())
        failRead(QStringLiteral("'%1' is not a time").arg(text));
    return time;
}

// These words are part of the stored form. A zone text that matches none of them is taken as a
// time zone id.
const QString localZone = QStringLiteral("local");
const QString utcZone = QStringLiteral("utc");
const QString offsetZonePrefix = QStringLiteral("offset ");

QString textOfZone(const QDateTime &value)
{
    // The offset is written in seconds, so +05:30 becomes offset 19800. A named zone is written by
    // its id alone, without its rules, which the reading system has to supply.
    switch (value.timeSpec()) {
    case Qt::UTC:
        return utcZone;
    case Qt::OffsetFromUTC:
        return offsetZonePrefix + QString::number(value.offsetFromUtc());
    case Qt::TimeZone:
        return QString::fromUtf8(value.timeZone().id());
    case Qt::LocalTime:
        break;
    }
    return localZone;
}

QDateTime dateTimeOfTexts(const QString &dateText, const QString &timeText, const QString &zone)
{
    // Both texts are parsed first, so a malformed date or time fails whatever the zone says.
    const QDate date = dateOfText(dateText);
    const QTime time = timeOfText(timeText);
    // No date, no time and local time are what a default QDateTime has, so it is returned as such.
    // With another zone the value is still built below, which keeps its time specification.
    if (!date.isValid() && !time.isValid() && zone == localZone)
        return {};
    if (zone == localZone)
        return QDateTime(date, time, Qt::LocalTime);
    if (zone == utcZone)
        return QDateTime(date, time, Qt::UTC);
    if (zone.startsWith(offsetZonePrefix)) {
        bool ok = false;
        // The prefix ends in a space, so offset 3600 leaves 3600, one hour east of UTC.
        const int seconds = zone.mid(offsetZonePrefix.size()).toInt(&ok);
        // Accepts 14 hours either way, that is -50400 to 50400 seconds, and refuses a remainder
        // that is not a whole number.
        if (!ok || seconds < -14 * 3600 || seconds > 14 * 3600)
            failRead(QStringLiteral("'%1' is not a zone offset").arg(zone));
        return QDateTime(date, time, Qt::OffsetFromUTC, seconds);
    }
    // Qt opens a file under the zone's name: only zones the system lists are taken.
    const QByteArray zoneId = zone.toUtf8();
    const QTimeZone timeZone = QTimeZone::isTimeZoneIdAvailable(zoneId) ? QTimeZone(zoneId) : QTimeZone();
    if (!timeZone.isValid())
        failRead(QStringLiteral("unknown time zone '%1'").arg(zone));
    return QDateTime(date, time, timeZone);
}

// The types a variant may hold in an archive, under their stored names.
struct VariantType
{
    // Qt's id is used in memory only; archives carry the name, so they do not depend on Qt's
    // numbering.
    int typeId;
    const char *name;
};

// Both directions look types up here. A new type also needs a case in the QVariant save and in the
// QVariant load, as a listed type without one would store its name but no value, and reading it
// would leave the target as it was. Changing a name makes archives that hold it unreadable.
constexpr VariantType variantTypes[] = {
    {QMetaType::UnknownType, "invalid"}, {QMetaType::Bool, "bool"},
    {QMetaType::Int, "int"},             {QMetaType::LongLong, "qlonglong"},
    {QMetaType::Double, "double"},       {QMetaType::QString, "QString"},
    {QMetaType::QByteArray, "QByteArray"}, {QMetaType::QStringList, "QStringList"},
    {QMetaType::QVariantList, "QVariantList"}, {QMetaType::QVariantMap, "QVariantMap"},
    {QMetaType::QVariantHash, "QVariantHash"}, {QMetaType::QDate, "QDate"},
    {QMetaType::QTime, "QTime"},         {QMetaType::QDateTime, "QDateTime"},
    {QMetaType::QColor, "QColor"},       {QMetaType::QFont, "QFont"},
};

// Returns null for a type that is not listed; the QVariant save turns that into a write error.
const VariantType *variantTypeById(int typeId)
{
    for (const VariantType &type : variantTypes)
        if (type.typeId == typeId)
            return &type;
    return nullptr;
}

// The comparison is exact, including case: qstring does not find QString. Null means unknown, and
// the QVariant load reports it.
const VariantType *variantTypeByName(const std::string &name)
{
    for (const VariantType &type : variantTypes)
        if (name == type.name)
            return &type;
    return nullptr;
}

// A double in XML: exact decimal text, "-0", "nan", "inf" or "-inf".
template <class Archive>
void saveReal(Archive &ar, const char *name, double value)
{
    if constexpr (isXml<Archive>) {
        // Negative zero compares equal to 0.0, so only the sign bit tells the two apart.
        const bool negativeZero = value == 0.0 && std::signbit(value);
        // Seventeen significant digits are enough to get the same double back: 0.1 is written as
        // 0.10000000000000001.
        std::string text = negativeZero ? std::string("-0") : QByteArray::number(value, 'g', 17).toStdString();
        ar << make_nvp(name, text);
    } else {
        ar << make_nvp(name, value);
    }
}

template <class Archive>
double loadReal(Archive &ar, const char *name)
{
    if constexpr (isXml<Archive>) {
        std::string text;
        loadElement(ar, name, text);
        bool ok = false;
        // QByteArray converts in the C locale, so the decimal point does not depend on the user's
        // settings.
        const double value = QByteArray::fromStdString(text).toDouble(&ok);
        if (!ok)
            failRead(QStringLiteral("'%1' is not a number").arg(QString::fromStdString(text)));
        return value;
    } else {
        double value = 0.0;
        loadElement(ar, name, value);
        return value;
    }
}

// Taking the value by const reference lets callers pass a temporary such as value.toBool(), which
// make_nvp, needing an lvalue, would not accept directly.
template <class Archive, class Value>
void saveNamed(Archive &ar, const char *name, const Value &value)
{
    ar << make_nvp(name, value);
}

// Returns the value instead of filling the caller's object, so a caller's target is assigned only
// once the read has succeeded. Value cannot be deduced and has to be named at each call.
template <class Archive, class Value>
Value loadNamed(Archive &ar, const char *name)
{
    Value value{};
    loadElement(ar, name, value);
    return value;
}

// Each item goes back through the QVariant save, which is where nesting happens and the depth is
// counted.
template <class Archive>
void saveVariantItems(Archive &ar, const QVariantList &items)
{
    saveCount(ar, items.size());
    for (const QVariant &item : items)
        ar << make_nvp("item", item);
}

// Mirrors saveVariantItems. Items gather in a local list, so a failure halfway leaves the caller's
// variant alone.
template <class Archive>
QVariantList loadVariantItems(Archive &ar)
{
    const qint64 count = loadCount(ar);
    QVariantList items;
    items.reserve(std::min(count, reserveLimit));
    for (qint64 i = 0; i < count; ++i)
        items.append(loadNamed<Archive, QVariant>(ar, "item"));
    return items;
}

// Map and hash entries, in key order, as pairs "first" (key) and "second" (value).
template <class Archive, class Entries>
void saveVariantEntries(Archive &ar, const Entries &entries)
{
    QStringList keys = entries.keys();
    // A hash has no fixed iteration order; sorting makes equal contents give equal archives. Map
    // keys come out in order already.
    std::sort(keys.begin(), keys.end());
    saveCount(ar, keys.size());
    for (const QString &key : std::as_const(keys)) {
        const std::pair<QString, QVariant> entry(key, entries.value(key));
        ar << make_nvp("item", entry);
    }
}

// Serves maps and hashes alike, and takes the entries in any order.
template <class Archive, class Entries>
Entries loadVariantEntries(Archive &ar)
{
    const qint64 count = loadCount(ar);
    Entries entries;
    std::pair<QString, QVariant> entry;
    for (qint64 i = 0; i < count; ++i) {
        loadElement(ar, "item", entry);
        // When a key occurs twice, the later entry replaces the earlier one, and the result then
        // holds fewer entries than the count said.
        entries.insert(entry.first, entry.second);
    }
    return entries;
}

} // namespace

namespace kz::serialization {

// Examples: a null text gives an empty form, a text without characters gives the marker alone, and
// a<b gives =a<b, with the XML escapes added later by the archive.
std::string xmlFormOfText(const QString &value)
{
    if (value.isNull())
        return {};
    if (isXmlSafe(value))
        return plainMarker + value.toStdString();
    // Encodes the raw UTF-16 units, so even unpaired surrogates survive, which UTF-8 could not
    // carry. A text of the single unit U+0001 makes two bytes, hence four Base64 characters after
    // the marker.
    const QByteArray units(reinterpret_cast<const char *>(value.utf16()), value.size() * 2);
    return encodedMarker + units.toBase64().toStdString();
}

} // namespace kz::serialization

namespace boost::serialization {

template <class Archive>
void save(Archive &ar, const QString &value, const unsigned int)
{
    if constexpr (isXml<Archive>) {
        std::string form = kz::serialization::xmlFormOfText(value);
        // The caller's named element is already open. A null name adds no tags, so the form
        // becomes the direct content of that element; load uses a null name for the same reason.
        ar << make_nvp(nullptr, form);
    } else {
        // Counts UTF-16 units, not bytes: -1 for null, 0 for empty, and 3 for abc, which is then
        // followed by six bytes.
        const qint64 size = value.isNull() ? -1 : value.size();
        ar << size;
        if (size > 0)
            ar.save_binary(value.utf16(), static_cast<std::size_t>(size) * 2);
    }
}

template <class Archive>
void load(Archive &ar, QString &value, const unsigned int)
{
    if constexpr (isXml<Archive>) {
        std::string form;
        ar >> make_nvp(nullptr, form);
        value = textOfXmlForm(form);
    } else {
        // Half the byte limit, as the size is in units; twice the size then stays within
        // maxByteCount.
        const qint64 size = loadBinarySize(ar, maxByteCount / 2);
        if (size < 0) {
            value = QString();
            return;
        }
        const QByteArray units = loadRawBytes(ar, size * 2);
        value = QString(reinterpret_cast<const QChar *>(units.constData()), size);
        // A stored size of 0 means empty, while null has its own size of -1, so the two must stay
        // distinct here.
        if (value.isNull())
            value = QString(QLatin1String(""));
    }
}

template <class Archive>
void save(Archive &ar, const QByteArray &value, const unsigned int)
{
    if constexpr (isXml<Archive>) {
        // A byte array is put in Base64 even when its bytes are printable: the two bytes Hi become
        // =SGk=. Null is the empty form, as for texts.
        std::string form = value.isNull() ? std::string() : plainMarker + value.toBase64().toStdString();
        ar << make_nvp(nullptr, form);
    } else {
        const qint64 size = value.isNull() ? -1 : value.size();
        ar << size;
        if (size > 0)
            ar.save_binary(value.constData(), static_cast<std::size_t>(size));
    }
}

template <class Archive>
void load(Archive &ar, QByteArray &value, const unsigned int)
{
    if constexpr (isXml<Archive>) {
        std::string form;
        ar >> make_nvp(nullptr, form);
        if (form.empty()) {
            value = QByteArray();
            return;
        }
        // The # marker is refused as well, since it belongs to texts only.
        if (form.front() != plainMarker)
            failRead(QStringLiteral("byte array without its marker"));
        QByteArray bytes = decodeBase64(QByteArray::fromStdString(form.substr(1)), "byte array");
        // Null was dealt with above by the empty form, so an array that merely has no bytes must
        // not end up null.
        if (bytes.isNull())
            bytes = QByteArray("");
        value = bytes;
    } else {
        // The size is in bytes here, so the full limit applies.
        const qint64 size = loadBinarySize(ar, maxByteCount);
        if (size < 0) {
            value = QByteArray();
            return;
        }
        QByteArray bytes = loadRawBytes(ar, size);
        if (bytes.isNull())
            bytes = QByteArray("");
        value = bytes;
    }
}

// Writes the count and then each text in its own form, so null and empty items stay distinct.
template <class Archive>
void save(Archive &ar, const QList<QString> &value, const unsigned int)
{
    saveCount(ar, value.size());
    for (const QString &item : value)
        ar << make_nvp("item", item);
}

template <class Archive>
void load(Archive &ar, QList<QString> &value, const unsigned int)
{
    const qint64 count = loadCount(ar);
    // Filled apart from the target and assigned at the end, so a failure in the middle of the list
    // leaves the target unchanged.
    QList<QString> items;
    items.reserve(std::min(count, reserveLimit));
    QString item;
    for (qint64 i = 0; i < count; ++i) {
        loadElement(ar, "item", item);
        items.append(item);
    }
    value = items;
}

template <class Archive>
void save(Archive &ar, const QVariant &value, const unsigned int)
{
    // Lives until the end of the call, so it covers the nested saves started from the switch
    // below.
    const VariantDepth depth(false);
    const VariantType *type = variantTypeById(value.metaType().id());
    // Tested before anything is written for this variant, so an unsupported type does not leave
    // half an element behind it.
    if (!type)
        failWrite(QStringLiteral("a variant of type '%1' cannot be archived")
                      .arg(QString::fromLatin1(value.metaType().name())));
    std::string name = type->name;
    // The type goes first because the reader needs it to know what follows. An invalid variant
    // consists of this element alone.
    ar << make_nvp("type", name);
    switch (type->typeId) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::Bool:
        saveNamed(ar, "value", value.toBool());
        break;
    case QMetaType::Int:
        saveNamed(ar, "value", value.toInt());
        break;
    case QMetaType::LongLong:
        saveNamed(ar, "value", value.toLongLong());
        break;
    case QMetaType::Double:
        saveReal(ar, "value", value.toDouble());
        break;
    case QMetaType::QString:
        saveNamed(ar, "value", value.toString());
        break;
    case QMetaType::QByteArray:
        saveNamed(ar, "value", value.toByteArray());
        break;
    case QMetaType::QStringList:
        saveNamed(ar, "value", value.toStringList());
        break;
    case QMetaType::QVariantList:
        // Lists, maps and hashes write a count and items directly, with no value element around
        // them; load has to do the same.
        saveVariantItems(ar, value.toList());
        break;
    case QMetaType::QVariantMap:
        saveVariantEntries(ar, value.toMap());
        break;
    case QMetaType::QVariantHash:
        saveVariantEntries(ar, value.toHash());
        break;
    case QMetaType::QDate:
        saveNamed(ar, "value", value.toDate());
        break;
    case QMetaType::QTime:
        saveNamed(ar, "value", value.toTime());
        break;
    case QMetaType::QDateTime:
        saveNamed(ar, "value", value.toDateTime());
        break;
    case QMetaType::QColor:
        saveNamed(ar, "value", value.value<QColor>());
        break;
    case QMetaType::QFont:
        saveNamed(ar, "value", value.value<QFont>());
        break;
    }
}

template <class Archive>
void load(Archive &ar, QVariant &value, const unsigned int)
{
    // Taken before the first element is read, so the limit holds for each nested variant before
    // its contents are touched.
    const VariantDepth depth(true);
    std::string name;
    loadElement(ar, "type", name);
    const VariantType *type = variantTypeByName(name);
    if (!type)
        failRead(QStringLiteral("unknown variant type '%1'").arg(QString::fromStdString(name)));
    switch (type->typeId) {
    case QMetaType::UnknownType:
        value = QVariant();
        break;
    case QMetaType::Bool:
        // The template argument fixes the type the variant ends up with, so it has to agree with
        // the table: reading a stored qlonglong as int would give back a variant of another type.
        value = loadNamed<Archive, bool>(ar, "value");
        break;
    case QMetaType::Int:
        value = loadNamed<Archive, int>(ar, "value");
        break;
    case QMetaType::LongLong:
        value = loadNamed<Archive, qlonglong>(ar, "value");
        break;
    case QMetaType::Double:
        value = loadReal(ar, "value");
        break;
    case QMetaType::QString:
        value = loadNamed<Archive, QString>(ar, "value");
        break;
    case QMetaType::QByteArray:
        value = loadNamed<Archive, QByteArray>(ar, "value");
        break;
    case QMetaType::QStringList:
        value = loadNamed<Archive, QStringList>(ar, "value");
        break;
    case QMetaType::QVariantList:
        value = loadVariantItems(ar);
        break;
    case QMetaType::QVariantMap:
        value = loadVariantEntries<Archive, QVariantMap>(ar);
        break;
    case QMetaType::QVariantHash:
        value = loadVariantEntries<Archive, QVariantHash>(ar);
        break;
    case QMetaType::QDate:
        value = loadNamed<Archive, QDate>(ar, "value");
        break;
    case QMetaType::QTime:
        value = loadNamed<Archive, QTime>(ar, "value");
        break;
    case QMetaType::QDateTime:
        value = loadNamed<Archive, QDateTime>(ar, "value");
        break;
    case QMetaType::QColor:
        value = loadNamed<Archive, QColor>(ar, "value");
        break;
    case QMetaType::QFont:
        value = loadNamed<Archive, QFont>(ar, "value");
        break;
    }
}

// Stores the raw fields of the colour's own spec without converting to RGB, so an HSV or CMYK
// colour comes back as such. What c1 to c4 stand for depends on the spec.
template <class Archive>
void save(Archive &ar, const QColor &value, const unsigned int)
{
    const kz::detail::ColorFields fields = kz::detail::colorFields(value);
    ar << make_nvp("spec", fields.spec);
    ar << make_nvp("alpha", fields.alpha);
    ar << make_nvp("c1", fields.components[0]);
    ar << make_nvp("c2", fields.components[1]);
    ar << make_nvp("c3", fields.components[2]);
    ar << make_nvp("c4", fields.components[3]);
}

template <class Archive>
void load(Archive &ar, QColor &value, const unsigned int)
{
    kz::detail::ColorFields fields;
    loadElement(ar, "spec", fields.spec);
    loadElement(ar, "alpha", fields.alpha);
    loadElement(ar, "c1", fields.components[0]);
    loadElement(ar, "c2", fields.components[1]);
    loadElement(ar, "c3", fields.components[2]);
    loadElement(ar, "c4", fields.components[3]);
    // Writes to the target only when the fields make a colour, so a failure leaves it unchanged.
    if (!kz::detail::colorFromFields(fields, value))
        failRead(QStringLiteral("colour spec %1 unknown").arg(fields.spec));
}

template <class Archive>
void save(Archive &ar, const QFont &value, const unsigned int)
{
    using Kind = kz::detail::FontAttribute::Kind;
    // Goes ahead of the attributes because load needs the mask to decide where each of them is
    // applied.
    saveNamed(ar, kz::detail::fontResolveMaskName, qint64(value.resolveMask()));
    // The table gives names, order and kinds to both directions. All attributes are written,
    // resolved or not, so the sequence of elements is the same for each font.
    for (const kz::detail::FontAttribute &attribute : kz::detail::fontAttributes()) {
        const QVariant field = attribute.get(value);
        switch (attribute.kind) {
        case Kind::Text:
            saveNamed(ar, attribute.name, field.toString());
            break;
        case Kind::TextList:
            saveNamed(ar, attribute.name, field.toStringList());
            break;
        case Kind::Real:
            saveReal(ar, attribute.name, field.toDouble());
            break;
        case Kind::Integer:
            saveNamed(ar, attribute.name, field.toInt());
            break;
        case Kind::Flag:
            saveNamed(ar, attribute.name, field.toBool());
            break;
        }
    }
}

template <class Archive>
void load(Archive &ar, QFont &value, const unsigned int)
{
    using Kind = kz::detail::FontAttribute::Kind;
    const qint64 mask = loadNamed<Archive, qint64>(ar, kz::detail::fontResolveMaskName);
    // Checked before use because it is narrowed to uint further down.
    if (!kz::detail::isValidFontResolveMask(mask))
        failRead(QStringLiteral("font resolve mask %1 out of range").arg(mask));
    QFont font;
    for (const kz::detail::FontAttribute &attribute : kz::detail::fontAttributes()) {
        QVariant field;
        switch (attribute.kind) {
        case Kind::Text:
            field = loadNamed<Archive, QString>(ar, attribute.name);
            break;
        case Kind::TextList:
            field = loadNamed<Archive, QStringList>(ar, attribute.name);
            break;
        case Kind::Real:
            field = loadReal(ar, attribute.name);
            break;
        case Kind::Integer:
            field = loadNamed<Archive, int>(ar, attribute.name);
            break;
        case Kind::Flag:
            field = loadNamed<Archive, bool>(ar, attribute.name);
            break;
        }
        // Unresolved attributes are still checked, on a scratch font.
        QFont scratch;
        // One shared bit is enough, which matters for families, which has two. With only the
        // weight bit set, the weight goes to the real font and the other attributes to scratch
        // fonts.
        QFont &target = (mask & attribute.resolveBits) ? font : scratch;
        if (!attribute.set(target, field))
            failRead(QStringLiteral("font %1 %2 out of range")
                         .arg(QLatin1String(attribute.name), field.toString()));
    }
    // Has to come after the setters, since these mark attributes as resolved on their own:
    // setStyleHint, for one, marks the style strategy too. Setting the mask last restores exactly
    // the stored one.
    font.setResolveMask(uint(mask));
    value = font;
}

template <class Archive>
void save(Archive &ar, const QDate &value, const unsigned int)
{
    saveNamed(ar, "date", textOfDate(value));
}

template <class Archive>
void load(Archive &ar, QDate &value, const unsigned int)
{
    // dateOfText throws before the assignment takes place, so a bad text leaves the target as it
    // was.
    value = dateOfText(loadNamed<Archive, QString>(ar, "date"));
}

template <class Archive>
void save(Archive &ar, const QTime &value, const unsigned int)
{
    saveNamed(ar, "time", textOfTime(value));
}

template <class Archive>
void load(Archive &ar, QTime &value, const unsigned int)
{
    value = timeOfText(loadNamed<Archive, QString>(ar, "time"));
}

template <class Archive>
void save(Archive &ar, const QDateTime &value, const unsigned int)
{
    // Date and time are written as the value's own clock shows them, with no conversion to UTC;
    // the zone beside them says how to read them.
    saveNamed(ar, "date", textOfDate(value.date()));
    saveNamed(ar, "time", textOfTime(value.time()));
    saveNamed(ar, "zone", textOfZone(value));
}

template <class Archive>
void load(Archive &ar, QDateTime &value, const unsigned int)
{
    // Read in separate statements because their order must match save; as arguments of a single
    // call they could be evaluated in any order.
    const QString date = loadNamed<Archive, QString>(ar, "date");
    const QString time = loadNamed<Archive, QString>(ar, "time");
    const QString zone = loadNamed<Archive, QString>(ar, "zone");
    value = dateTimeOfTexts(date, time, zone);
}

template <class Archive>
void save(Archive &ar, const kz::KzDateTimeNeutral &value, const unsigned int)
{
    saveNamed(ar, "dt_neutral", value.toString());
}

template <class Archive>
void load(Archive &ar, kz::KzDateTimeNeutral &value, const unsigned int)
{
    // The text is handed on unchecked by this function; how it is interpreted is up to setString.
    value.setString(loadNamed<Archive, QString>(ar, "dt_neutral"));
}

template <class Archive>
void save(Archive &ar, const QObject &value, const unsigned int)
{
    // Only the name is stored; properties, children and connections are not.
    saveNamed(ar, "object_name", value.objectName());
}

template <class Archive>
void load(Archive &ar, QObject &value, const unsigned int)
{
    // Changes the existing object in place, as a QObject cannot be copied or assigned.
    value.setObjectName(loadNamed<Archive, QString>(ar, "object_name"));
}

// The templates are defined in this source file alone, so each type needs all four instantiations;
// using another archive class would compile against the declarations but fail to link.
#define KZ_INSTANTIATE_QT_ARCHIVE_FORM(Type)                                                  \
    template KZERON_EXPORT void save(archive::xml_oarchive &, const Type &, const unsigned int); \
    template KZERON_EXPORT void save(archive::binary_oarchive &, const Type &, const unsigned int); \
    template KZERON_EXPORT void load(archive::xml_iarchive &, Type &, const unsigned int);     \
    template KZERON_EXPORT void load(archive::binary_iarchive &, Type &, const unsigned int);

// A new type needs a line here as well as its declaration in the header.
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QString)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QByteArray)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QList<QString>)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QVariant)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QColor)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QFont)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QDate)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QTime)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QDateTime)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(kz::KzDateTimeNeutral)
KZ_INSTANTIATE_QT_ARCHIVE_FORM(QObject)

#undef KZ_INSTANTIATE_QT_ARCHIVE_FORM

} // namespace boost::serialization
