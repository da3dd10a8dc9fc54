/*
 * Round-trips Qt values through the XML and binary Boost archives and checks that damaged input is
 * refused. The `same` overloads define equality more strictly than Qt's own operators, and the
 * shared helpers judge every read with them: `checkRoundTrip` for good archives, `checkRefused`
 * for bad ones. Most tests are table-driven, with a `_data` slot building rows of values or of
 * broken archives for the slot of the same name. Rows of bad input carry a `Refusal`, a
 * type-erased check that knows the target type, so one slot can serve texts, lists, fonts and
 * variants. Broken archives are made by patching freshly written ones, so they follow the current
 * format except for the one damaged spot.
 */
#include "support/test_registry.h"

#include "core/mapping/support/kz_date_time_neutral.h"
#include "kzeron/qt_value_fixtures.h"
#include "qt_archive_helpers.h"

#include <boost/archive/archive_exception.hpp>

#include <QColor>
#include <QFont>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <functional>
#include <limits>

using namespace qt_archive_test;
using namespace qt_value_test;
using boost::archive::archive_exception;

namespace {

// Qt's == treats a null string and an empty one as equal. The archives have to keep them apart, so
// null-ness is compared as well.
bool same(const QString &a, const QString &b) { return a == b && a.isNull() == b.isNull(); }
bool same(const QByteArray &a, const QByteArray &b) { return a == b && a.isNull() == b.isNull(); }
// Compares item by item because the list's own == would accept a null string in place of an empty
// one.
bool same(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!same(a.at(i), b.at(i)))
            return false;
    return true;
}
// An RGB colour and an extended RGB one can compare equal in Qt, so the spec is checked
// separately.
bool same(const QColor &a, const QColor &b) { return a == b && a.spec() == b.spec(); }
// The resolve mask, which records the attributes set explicitly on the font, takes no part in
// QFont's ==. A font that looks the same but has lost its mask would inherit differently, so it
// counts as different here.
bool same(const QFont &a, const QFont &b)
{
    return a == b && a.resolveMask() == b.resolveMask() && a.families() == b.families()
           && a.pixelSize() == b.pixelSize();
}
bool same(const QDate &a, const QDate &b) { return a == b && a.isValid() == b.isValid(); }
bool same(const QTime &a, const QTime &b) { return a == b && a.isValid() == b.isValid(); }
// QDateTime's == compares instants: 07:00 UTC equals 08:00 at offset +3600. Spec, offset, zone and
// the wall-clock date and time are compared too, so a value that comes back converted to another
// zone fails.
bool same(const QDateTime &a, const QDateTime &b)
{
    return a == b && a.isNull() == b.isNull() && a.timeSpec() == b.timeSpec()
           && a.offsetFromUtc() == b.offsetFromUtc() && a.timeZone() == b.timeZone()
           && same(a.date(), b.date()) && same(a.time(), b.time());
}
// Both forms are needed: texts that do not parse all convert to an invalid date-time, so only the
// text tells them apart.
bool same(const kz::KzDateTimeNeutral &a, const kz::KzDateTimeNeutral &b)
{
    return same(a.toString(), b.toString()) && same(a.toDateTime(), b.toDateTime());
}

// Declared ahead of its definition because it and sameEntries call each other: containers compare
// their values as variants, and variants holding a map or hash compare their entries.
bool same(const QVariant &a, const QVariant &b);

// Serves both QVariantMap and QVariantHash, comparing values with the strict variant overload
// instead of the container's own ==.
template <class Entries>
bool sameEntries(const Entries &a, const Entries &b)
{
    // Two hashes with the same contents may iterate in different orders, so keys that differ as
    // lists are compared again as sets. For sorted maps the first comparison already decides.
    if (a.keys() != b.keys() && QSet(a.keyBegin(), a.keyEnd()) != QSet(b.keyBegin(), b.keyEnd()))
        return false;
    // value() returns an invalid variant for an absent key, which could pass for a stored invalid
    // one. The key comparison above has to come first to rule that out.
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!same(it.value(), b.value(it.key())))
            return false;
    return a.size() == b.size();
}

// Picks the strict overload for the held type, so that null strings, colour specs or time zones
// are still told apart when they sit deep inside nested containers.
bool same(const QVariant &a, const QVariant &b)
{
    // The type is settled before the value because QVariant's == converts between numeric types:
    // an int 1 and a long long 1 would otherwise pass as the same.
    if (a.metaType() != b.metaType() || a.isNull() != b.isNull())
        return false;
    switch (a.metaType().id()) {
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // NaN is unequal to itself, so two NaNs are accepted explicitly. 0.0 == -0.0 holds, so the
        // sign bit is compared to catch a lost minus sign.
        return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
    }
    case QMetaType::QString:
        return same(a.toString(), b.toString());
    case QMetaType::QByteArray:
        return same(a.toByteArray(), b.toByteArray());
    case QMetaType::QStringList:
        return same(a.toStringList(), b.toStringList());
    // Recurses into the items; comparing the lists with == would fall back to Qt's looser equality
    // for each of them.
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!same(x.at(i), y.at(i)))
                return false;
        return true;
    }
    case QMetaType::QVariantMap:
        return sameEntries(a.toMap(), b.toMap());
    case QMetaType::QVariantHash:
        return sameEntries(a.toHash(), b.toHash());
    case QMetaType::QColor:
        return same(a.value<QColor>(), b.value<QColor>());
    case QMetaType::QFont:
        return same(a.value<QFont>(), b.value<QFont>());
    case QMetaType::QDate:
        return same(a.toDate(), b.toDate());
    case QMetaType::QTime:
        return same(a.toTime(), b.toTime());
    case QMetaType::QDateTime:
        return same(a.toDateTime(), b.toDateTime());
    // Reached by the types for which == is exact once the types match, such as bool, int and long
    // long, and by two invalid variants.
    default:
        return a == b;
    }
}

// Writes the value into both archive kinds and reads it back into a target
// that held something else.
template <class T>
void checkRoundTrip(const T &value, const T &other)
{
    // Starting from another value exposes a reader that leaves the target untouched or adds to it:
    // reading {"x"} into {"other"} must not give {"other", "x"}. A failing QVERIFY returns from
    // this helper only, so a caller with more to do has to ask QTest whether the test has failed.
    T fromXmlArchive = other;
    fromXml(toXml(value), fromXmlArchive);
    QVERIFY2(same(fromXmlArchive, value), toXml(value).constData());
    T fromBinaryArchive = other;
    fromBinary(toBinary(value), fromBinaryArchive);
    QVERIFY(same(fromBinaryArchive, value));
}

// Mixes the cases that are easily lost in nesting: an invalid variant, bytes containing a zero, a
// null string beside an empty one, non-ASCII text and empty containers. The byte array is given
// its length because the leading zero would otherwise end it.
QVariant nestedVariant()
{
    QVariantHash hash{{"x", QVariant()}, {"y", QByteArray("\0\xff", 2)}, {"z", QColor(Qt::red)}};
    QVariantList list{1, QStringLiteral("één"), hash, QVariantList{}, QDate(2024, 3, 5)};
    return QVariantMap{{"b", list}, {"a", QStringList{"p", QString(), ""}}, {"c", QVariantMap{}}};
}

// The innermost int counts as level one, so depth 1 gives a plain 1 and depth 64 wraps it in 63
// lists.
QVariant variantNestedTo(int depth)
{
    QVariant value = 1;
    for (int i = 1; i < depth; ++i)
        value = QVariantList{value};
    return value;
}

// Gives the bytes in the byte order of the machine running the test, the form in which withCount
// looks for a count in the binary archive.
QByteArray int64Bytes(qint64 value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

// The archive with the first 8-byte count `from` replaced by `to`.
QByteArray withCount(const QByteArray &archive, qint64 from, qint64 to)
{
    QByteArray patched = archive;
    // Only the first match is patched, so a caller has to choose a count whose bytes do not turn
    // up earlier in the archive. A count that is not found aborts the run; otherwise a row would
    // test an undamaged archive.
    const qsizetype at = patched.indexOf(int64Bytes(from));
    if (at < 0)
        qFatal("count %lld is not in the archive", from);
    // Eight bytes replace eight, so everything behind the count keeps its position and the count
    // is the only thing wrong.
    return patched.replace(at, 8, int64Bytes(to));
}

// Reads `input` into a target holding `sentinel`: the read must throw an
// archive exception and leave the target as it was.
template <class T>
void checkRefused(const QByteArray &input, bool xml, const T &sentinel)
{
    // The target starts as the sentinel, so a reader that fills it piece by piece and then fails
    // is caught by the comparison at the end.
    T target = sentinel;
    bool thrown = false;
    try {
        if (xml)
            fromXml(input, target);
        else
            fromBinary(input, target);
    } catch (const archive_exception &) {
        // Only archive exceptions count as a refusal. Another one, such as std::bad_alloc from
        // allocating for a forged count, is not caught here and so does not pass.
        thrown = true;
    }
    QVERIFY2(thrown, input.constData());
    QVERIFY(same(target, sentinel));
}

using Refusal = std::function<void(const QByteArray &, bool)>;

// Hides the target type behind one signature so that rows for different types fit in one table
// column. The sentinel is captured by copy because the rows are used after the _data slot has
// returned.
template <class T>
Refusal refusalOf(const T &sentinel)
{
    return [sentinel](const QByteArray &input, bool xml) { checkRefused(input, xml, sentinel); };
}

} // namespace

// Lets QTest keep a Refusal in a table column and QFETCH take it out again. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(kz::KzDateTimeNeutral)

class KzQtSerializationTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit at the edges of each type: null against empty, characters XML cannot carry,
    // numbers at the limits of their range, and each kind of colour and time specification.
    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();

        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("non-ASCII text") << QVariant(QStringLiteral("Grüße, 日本語, 😀"));
        QTest::newRow("XML markup text") << QVariant(QStringLiteral("<a href=\"x\">&amp;'</a>]]>"));
        QTest::newRow("blank-edged text") << QVariant(QStringLiteral("  two\n\tlines  "));
        // An XML parser may normalise "\r\n" to "\n", so a carriage return written as it is could
        // come back changed.
        QTest::newRow("carriage return") << QVariant(QStringLiteral("a\r\nb\r"));
        // XML 1.0 does not allow these control characters. The length 4 is passed because the
        // string contains a zero, which would otherwise end it after two characters.
        QTest::newRow("control characters") << QVariant(QString::fromUtf16(u"a\u0001\u0000b", 4));
        // Half a surrogate pair is not valid Unicode text, so a detour through UTF-8 would replace
        // it. QString can hold it, and it has to survive.
        QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xD800)) + QStringLiteral("x"));
        QTest::newRow("U+FFFF") << QVariant(QString(QChar(0xFFFF)));
        QTest::newRow("null bytes") << QVariant(QByteArray());
        QTest::newRow("empty bytes") << QVariant(QByteArray(""));
        QTest::newRow("binary bytes") << QVariant(QByteArray("\0\xff<&\x80", 5));
        QTest::newRow("empty list") << QVariant(QStringList());
        QTest::newRow("list with null and empty") << QVariant(QStringList{"x", QString(), "", "ü"});
        QTest::newRow("invalid colour") << QVariant(QColor());
        QTest::newRow("rgb colour") << QVariant(QColor(1, 2, 3, 4));
        // The components are 16 bits wide here. An 8-bit component of 1 is stored as 257, so a
        // plain 1 would be lost in a form that kept only 8 bits.
        QTest::newRow("16-bit colour") << QVariant(QColor::fromRgba64(1, 2, 3, 4));
        QTest::newRow("hsv colour") << QVariant(QColor::fromHsvF(0.3, 0.2, 0.1, 0.5));
        // Hue -1 is Qt's mark for a colour without a hue, so the component lies outside the usual
        // 0 to 359.
        QTest::newRow("achromatic hsl colour") << QVariant(QColor::fromHsl(-1, 0, 99));
        QTest::newRow("cmyk colour") << QVariant(QColor::fromCmyk(1, 2, 3, 4, 5));
        // Extended RGB allows components below 0 and above 1, which a 16-bit integer component
        // cannot express.
        QTest::newRow("extended colour") << QVariant(QColor::fromRgbF(1.5f, -0.25f, 0.5f));
        QTest::newRow("default font") << QVariant(QFont());
        QTest::newRow("decorated font") << QVariant(decoratedFont());
        QTest::newRow("pixel font") << QVariant(pixelFont());
        QTest::newRow("invalid date") << QVariant(QDate());
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5));
        QTest::newRow("date before Christ") << QVariant(QDate(-44, 3, 15));
        // A five-digit year, which a layout with fixed four-digit years would cut or misread; the
        // row before it covers a negative one.
        QTest::newRow("far date") << QVariant(QDate(20000, 12, 31));
        QTest::newRow("invalid time") << QVariant(QTime());
        QTest::newRow("midnight") << QVariant(QTime(0, 0));
        QTest::newRow("last millisecond") << QVariant(QTime(23, 59, 59, 999));
        QTest::newRow("null date-time") << QVariant(QDateTime());
        QTest::newRow("utc date-time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 10), Qt::UTC));
        QTest::newRow("local date-time") << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 59), Qt::LocalTime));
        QTest::newRow("offset date-time")
            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8), Qt::OffsetFromUTC, 19800));
        QTest::newRow("zone date-time")
            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8), QTimeZone(QByteArray("UTC+03:00"))));
        QTest::newRow("invalid variant") << QVariant();
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("int") << QVariant(-2);
        QTest::newRow("long long") << QVariant(std::numeric_limits<qlonglong>::min());
        // 0.1 has no exact binary form, so the XML text needs enough digits to read back as the
        // same double.
        QTest::newRow("double") << QVariant(0.1);
        QTest::newRow("negative zero") << QVariant(-0.0);
        QTest::newRow("tiny double") << QVariant(std::numeric_limits<double>::denorm_min());
        QTest::newRow("NaN") << QVariant(nan);
        QTest::newRow("infinity") << QVariant(inf);
        QTest::newRow("minus infinity") << QVariant(-inf);
        QTest::newRow("nested containers") << nestedVariant();
        QTest::newRow("empty hash") << QVariant(QVariantHash());
        // 64 levels is the deepest nesting that can be written; tooDeepNestingFails shows that 65
        // is refused.
        QTest::newRow("deepest nesting") << variantNestedTo(64);
    }

    // Each value as its own type (where it has an archive form) and inside a variant.
    void roundTrip()
    {
        QFETCH(QVariant, value);
        switch (value.metaType().id()) {
        case QMetaType::QString:
            checkRoundTrip(value.toString(), QStringLiteral("other"));
            break;
        case QMetaType::QByteArray:
            checkRoundTrip(value.toByteArray(), QByteArray("other"));
            break;
        case QMetaType::QStringList:
            checkRoundTrip(value.toStringList(), QStringList{"other"});
            break;
        case QMetaType::QColor:
            checkRoundTrip(value.value<QColor>(), QColor(Qt::green));
            break;
        case QMetaType::QFont:
            checkRoundTrip(value.value<QFont>(), QFont(QStringLiteral("Other"), 40));
            break;
        case QMetaType::QDate:
            checkRoundTrip(value.toDate(), QDate(2000, 1, 1));
            break;
        case QMetaType::QTime:
            checkRoundTrip(value.toTime(), QTime(1, 2));
            break;
        case QMetaType::QDateTime:
            checkRoundTrip(value.toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(1, 2), Qt::UTC));
            break;
        // Numbers, flags, invalid variants and variant containers are checked only inside a
        // variant, below.
        default:
            break;
        }
        // A failed check inside checkRoundTrip does not end this slot, so it stops here itself and
        // the first failure stays the one reported.
        if (QTest::currentTestFailed())
            return;
        checkRoundTrip(value, QVariant(QStringLiteral("other")));
    }

    // The last two rows convert to an invalid date-time, yet their text still has to come back
    // exactly as it was set.
    void neutralDateTimeRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("dateTime");
        QTest::newRow("valid") << "20240305070809" << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("other layout") << "2024-03-05" << QDateTime();
    }

    void neutralDateTimeRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, dateTime);
        kz::KzDateTimeNeutral value;
        value.setString(text);
        QCOMPARE(value.toDateTime(), dateTime);
        // The target starts with a valid date-time, so one left over after reading an empty or
        // unreadable text would show up.
        checkRoundTrip(value, kz::KzDateTimeNeutral(QDateTime(QDate(2000, 1, 1), QTime(1, 1))));
    }

    // Pins the written XML form, which a round trip alone cannot do. Plain text follows a "=",
    // text that XML cannot carry follows a "#" as Base64, and a null text has no marker at all.
    // That is how null and empty stay distinct: nothing against a lone "=".
    void xmlElements_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("text")
            << toXml(QStringLiteral("Zoé & co"))
            << QStringList{R"(<v class_id="0" tracking_level="0" version="0">=Zoé &amp; co</v>)"};
        QTest::newRow("null text") << toXml(QString()) << QStringList{R"(version="0"></v>)"};
        QTest::newRow("empty text") << toXml(QString("")) << QStringList{R"(version="0">=</v>)"};
        QTest::newRow("encoded text")
            << toXml(QString::fromUtf16(u"a\u0001", 2)) << QStringList{R"(version="0">#YQABAA==</v>)"};
        QTest::newRow("bytes") << toXml(QByteArray("ab")) << QStringList{R"(version="0">=YWI=</v>)"};
        // Boost writes the class attributes only where a class first occurs, so the second item is
        // a bare element.
        QTest::newRow("string list")
            << toXml(QStringList{"x", "y"})
            << QStringList{"<count>2</count>", R"(<item class_id="1" tracking_level="0" version="0">=x</item>)",
                           "<item>=y</item>"};
        QTest::newRow("int variant") << toXml(QVariant(42))
                                     << QStringList{"<type>int</type><value>42</value>"};
        QTest::newRow("invalid variant") << toXml(QVariant()) << QStringList{"<type>invalid</type></v>"};
        QTest::newRow("NaN variant")
            << toXml(QVariant(std::numeric_limits<double>::quiet_NaN())) << QStringList{"<value>nan</value>"};
        // The keys go in as b, a, c and a hash has no order of its own. Writing them sorted gives
        // equal hashes the same XML.
        QTest::newRow("hash variant in key order")
            << toXml(QVariant(QVariantHash{{"b", 1}, {"a", true}, {"c", 2}}))
            << QStringList{"<type>QVariantHash</type><count>3</count>", ">=a</first>", "<first>=b</first>",
                           "<first>=c</first>"};
        // 8-bit components are widened to 16 bits by multiplying by 257: 1, 2 and 3 become 257,
        // 514 and 771, and full alpha 255 becomes 65535.
        QTest::newRow("colour")
            << toXml(QColor(1, 2, 3))
            << QStringList{"<spec>1</spec><alpha>65535</alpha><c1>257</c1><c2>514</c2><c3>771</c3><c4>0</c4>"};
        // The mask is taken from the fixture, so the row follows the font that is built there. A
        // pixel size of -1 is what Qt reports for a font sized in points.
        QTest::newRow("font")
            << toXml(decoratedFont())
            << QStringList{QStringLiteral("<resolve_mask>%1</resolve_mask>").arg(decoratedFont().resolveMask()),
                           ">=DejaVu Sans</item>", "<style_name>=Condensed</style_name>",
                           "<point_size>10.5</point_size><pixel_size>-1</pixel_size><weight>600</weight>",
                           "<style>2</style><underline>1</underline>"};
        QTest::newRow("date") << toXml(QDate(-44, 3, 15)) << QStringList{">=-44-03-15</date>"};
        QTest::newRow("time") << toXml(QTime(7, 8, 9, 10)) << QStringList{">=07:08:09.010</time>"};
        QTest::newRow("date-time")
            << toXml(QDateTime(QDate(2024, 3, 5), QTime(7, 8), Qt::OffsetFromUTC, -3600))
            << QStringList{">=2024-03-05</date>", "<time>=07:08:00.000</time>", "<zone>=offset -3600</zone>"};
        kz::KzDateTimeNeutral neutral;
        neutral.setString(QStringLiteral("20240305070809"));
        QTest::newRow("neutral date-time")
            << toXml(neutral)
            << QStringList{R"(<dt_neutral class_id="1" tracking_level="0" version="0">=20240305070809</dt_neutral>)"};
    }

    void xmlElements()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, parts);
        // Layout whitespace between elements is not part of the form.
        const QString text = QString::fromUtf8(xml).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
        // The search resumes behind each match, so the parts have to appear in the given order and
        // may not overlap, while anything may stand between them.
        qsizetype from = 0;
        for (const QString &part : parts) {
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" not in order in ") + text));
            from = at + part.size();
        }
    }

    // Each row spoils one size, count or type name in a valid binary archive. The forged sizes
    // have to end in an archive exception, not in a huge allocation or in a read past the end.
    void badBinaryInputsFail_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Refusal>("refusal");
        const Refusal text = refusalOf(QStringLiteral("kept"));
        const Refusal bytes = refusalOf(QByteArray("kept"));
        const Refusal list = refusalOf(QStringList{"kept"});
        const Refusal variant = refusalOf(QVariant(QStringLiteral("kept")));
        const QByteArray abc = toBinary(QStringLiteral("abc"));
        QTest::newRow("text size 2^40") << withCount(abc, 3, qint64(1) << 40) << text;
        // 2^62 characters of two bytes make 2^63 bytes, one more than a signed 64-bit size can
        // hold, so a size computed by plain multiplication would overflow.
        QTest::newRow("text size 2^62") << withCount(abc, 3, qint64(1) << 62) << text;
        QTest::newRow("text size past the end") << withCount(abc, 3, 100) << text;
        QTest::newRow("text size -7") << withCount(abc, 3, -7) << text;
        // Drops one byte while the stored size still says three characters.
        QTest::newRow("text cut in a character") << abc.chopped(1) << text;
        QTest::newRow("bytes size 2^62") << withCount(toBinary(QByteArray("abcd")), 4, qint64(1) << 62) << bytes;
        QTest::newRow("bytes size past the end") << withCount(toBinary(QByteArray("abcd")), 4, 5) << bytes;
        // The items have two characters each, so no item's size is 3 and the patch hits the list
        // count.
        const QByteArray three = toBinary(QStringList{"ab", "cd", "ef"});
        QTest::newRow("list count 2^62") << withCount(three, 3, qint64(1) << 62) << list;
        QTest::newRow("list count over the bound") << withCount(three, 3, (qint64(1) << 28) + 1) << list;
        // Claims four items where three follow: a believable count that only the end of the data
        // disproves.
        QTest::newRow("list count past the end") << withCount(three, 3, 4) << list;
        QTest::newRow("list count -1") << withCount(three, 3, -1) << list;
        const QByteArray five = toBinary(QVariant(QVariantList{1, 2, 3, 4, 5}));
        QTest::newRow("variant list count 2^62") << withCount(five, 5, qint64(1) << 62) << variant;
        const QByteArray map = toBinary(QVariant(QVariantMap{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}));
        QTest::newRow("variant map count 2^62") << withCount(map, 5, qint64(1) << 62) << variant;
        QByteArray unknownType = toBinary(QVariant(7));
        // The replacement is as long as the name it replaces, so the stored length still fits and
        // only the lookup of the type can fail.
        unknownType.replace("int", "inx");
        QTest::newRow("unknown variant type") << unknownType << variant;
    }

    void badBinaryInputsFail()
    {
        QFETCH(QByteArray, input);
        QFETCH(Refusal, refusal);
        refusal(input, false);
    }

    // Each row edits one spot in XML that was just written: a marker, a count, a number out of
    // range, or a tag. The sentinels differ from the written values, so a read that wrongly
    // succeeds also shows as a changed target.
    void badXmlInputsFail_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Refusal>("refusal");
        const Refusal text = refusalOf(QStringLiteral("kept"));
        const Refusal variant = refusalOf(QVariant(QStringLiteral("kept")));
        auto edited = [](QByteArray xml, const char *from, const char *to) {
            // Aborts when the text to edit is absent. If the XML form changed, the row would
            // otherwise read intact XML and no longer test what its name says.
            if (!xml.contains(from))
                qFatal("'%s' is not in %s", from, xml.constData());
            return xml.replace(from, to);
        };
        QTest::newRow("text without marker") << edited(toXml(QStringLiteral("abc")), ">=abc<", ">abc<") << text;
        QTest::newRow("encoded text not Base64")
            << edited(toXml(QString::fromUtf16(u"a\u0001", 2)), "#YQABAA==", "#Y*") << text;
        // This Base64 holds a single byte, while a UTF-16 character takes two, so it decodes but
        // cannot form a text.
        QTest::newRow("encoded text of odd length")
            << edited(toXml(QString::fromUtf16(u"a\u0001", 2)), "#YQABAA==", "#YQ==") << text;
        QTest::newRow("bytes not Base64")
            << edited(toXml(QByteArray("ab")), "=YWI=", "=Y W*") << refusalOf(QByteArray("kept"));
        QTest::newRow("bytes without marker")
            << edited(toXml(QByteArray("ab")), "=YWI=", "YWI=") << refusalOf(QByteArray("kept"));
        const QByteArray list = toXml(QStringList{"x"});
        const Refusal keptList = refusalOf(QStringList{"kept"});
        QTest::newRow("list count -1") << edited(list, "<count>1</count>", "<count>-1</count>") << keptList;
        QTest::newRow("list count huge")
            << edited(list, "<count>1</count>", "<count>99999999999999</count>") << keptList;
        // A count that is acceptable in itself, but only one item follows, so the read has to fail
        // when the second is missing.
        QTest::newRow("list count past the end") << edited(list, "<count>1</count>", "<count>1000</count>") << keptList;
        QTest::newRow("list count not a number") << edited(list, "<count>1</count>", "<count>one</count>") << keptList;
        QTest::newRow("unknown variant type") << edited(toXml(QVariant(7)), ">int<", ">integer<") << variant;
        QTest::newRow("double not a number") << edited(toXml(QVariant(0.5)), ">0.5<", ">half<") << variant;
        QTest::newRow("bool not a flag") << edited(toXml(QVariant(true)), "<value>1<", "<value>yes<") << variant;
        const Refusal date = refusalOf(QDate(2000, 1, 1));
        QTest::newRow("month 13") << edited(toXml(QDate(2024, 3, 5)), "=2024-03-05", "=2024-13-05") << date;
        QTest::newRow("date in another layout") << edited(toXml(QDate(2024, 3, 5)), "=2024-03-05", "=05.03.2024") << date;
        QTest::newRow("hour 25") << edited(toXml(QTime(1, 0)), "=01:00:00.000", "=25:00:00.000") << refusalOf(QTime(3, 0));
        const QByteArray utc = toXml(QDateTime(QDate(2024, 3, 5), QTime(7, 8), Qt::UTC));
        const Refusal dateTime = refusalOf(QDateTime(QDate(2000, 1, 1), QTime(1, 2), Qt::UTC));
        QTest::newRow("unknown zone") << edited(utc, "=utc<", "=Mars/Olympus_Mons<") << dateTime;
        QTest::newRow("offset not a number") << edited(utc, "=utc<", "=offset east<") << dateTime;
        // 90000 seconds are 25 hours, more than the 86400 of a day. The text is a proper number,
        // so only a range check can refuse it.
        QTest::newRow("offset beyond a day") << edited(utc, "=utc<", "=offset 90000<") << dateTime;
        const QByteArray colour = toXml(QColor(1, 2, 3));
        const Refusal keptColour = refusalOf(QColor(Qt::green));
        QTest::newRow("colour spec 9") << edited(colour, "<spec>1<", "<spec>9<") << keptColour;
        // The largest 16-bit value is 65535; 70000 cut down to 16 bits would quietly become 4464,
        // another valid colour.
        QTest::newRow("colour component over 16 bits") << edited(colour, "<c1>257<", "<c1>70000<") << keptColour;
        QTest::newRow("colour element missing") << edited(colour, "<alpha>65535</alpha>", "") << keptColour;
        QTest::newRow("colour element renamed") << edited(colour, "<c1>257</c1>", "<c9>257</c9>") << keptColour;
        const QByteArray font = toXml(decoratedFont());
        const Refusal keptFont = refusalOf(pixelFont());
        // Qt takes font weights from 1 to 1000, and its styles are numbered 0 to 2, so this row
        // and the next lie outside the ranges.
        QTest::newRow("font weight 5000") << edited(font, "<weight>600<", "<weight>5000<") << keptFont;
        QTest::newRow("font style 7") << edited(font, "<style>2<", "<style>7<") << keptFont;
        QTest::newRow("font point size 0") << edited(font, "<point_size>10.5<", "<point_size>0<") << keptFont;
        QTest::newRow("font resolve mask out of range")
            << QByteArray(font).replace(QStringLiteral("<resolve_mask>%1<").arg(decoratedFont().resolveMask()).toUtf8(),
                                        "<resolve_mask>262144<")
            << keptFont;
        QTest::newRow("truncated") << toXml(nestedVariant()).chopped(40) << variant;
    }

    void badXmlInputsFail()
    {
        QFETCH(QByteArray, input);
        QFETCH(Refusal, refusal);
        refusal(input, true);
    }

    void everyTruncationFails()
    {
        const QVariant value = nestedVariant();
        const QByteArray binary = toBinary(value);
        // Cuts the archive at every length from nothing to one byte short, so that each field is
        // once the one that ends too early.
        for (qsizetype size = 0; size < binary.size(); ++size) {
            checkRefused(binary.left(size), false, QVariant(1));
            // checkRefused returns on failure without ending this loop. Stopping here names the
            // offending length and avoids repeating the failure for the remaining cuts.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("binary cut at %1").arg(size)));
        }
        // Cuts inside the value; a cut after its last item fails only once the value was read.
        const QByteArray xml = toXml(value);
        for (qsizetype size = 0; size <= xml.lastIndexOf("</item>"); size += 3) {
            checkRefused(xml.left(size), true, QVariant(1));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("XML cut at %1").arg(size)));
        }
    }

    void tooDeepNestingFails()
    {
        bool thrown = false;
        try {
            toXml(variantNestedTo(65));
        } catch (const archive_exception &error) {
            // Only the output error code counts, so an archive exception raised for another reason
            // does not pass as the depth check.
            thrown = error.code == archive_exception::output_stream_error;
        }
        QVERIFY(thrown);

        // A forged text nesting lists far deeper than any writer allows.
        QByteArray forged = R"(<v class_id="0" tracking_level="0" version="0">)";
        const int depth = 100000;
        // Only the first item carries class attributes, as in XML that Boost writes itself. Every
        // list is closed again below, so the depth is what the reader has to object to. A reader
        // recursing through all 100000 levels could exhaust the stack, which ends the process
        // instead of throwing.
        for (int i = 0; i < depth; ++i)
            forged += i == 0 ? QByteArray(R"(<type>QVariantList</type><count>1</count><item class_id="1" tracking_level="0" version="0">)")
                             : QByteArray("<type>QVariantList</type><count>1</count><item>");
        forged += "<type>invalid</type>";
        for (int i = 0; i < depth; ++i)
            forged += "</item>";
        forged += "</v>";
        checkRefused(forged, true, QVariant(1));
    }

    // The rows cover an unsupported type on its own, one inside a list that could itself be
    // written, and a single character, which is not accepted as text.
    void unsupportedVariantIsNotWritten_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("point") << QVariant(QPointF(1, 2));
        QTest::newRow("inside a list") << QVariant(QVariantList{1, QVariant(QPointF(1, 2))});
        QTest::newRow("char") << QVariant(QChar('x'));
    }

    void unsupportedVariantIsNotWritten()
    {
        QFETCH(QVariant, value);
        // Both writers have to refuse; the flag is reset for each, so a throw from the XML writer
        // cannot stand in for the binary one.
        for (bool xml : {true, false}) {
            bool thrown = false;
            try {
                xml ? toXml(value) : toBinary(value);
            } catch (const archive_exception &error) {
                thrown = error.code == archive_exception::output_stream_error;
                // The message is checked as well as the code, because the nesting limit raises the
                // same output error.
                QVERIFY(QByteArray(error.what()).contains("cannot be archived"));
            }
            QVERIFY(thrown);
        }
    }
};

TVL_TEST_CLASS(KzQtSerializationTest);

#include "kz_qt_serialization_test.moc"
