/*
 * Checks small mapping types one by one: value assignment, conversion between date-times and
 * fourteen-digit text, primary key validity, UTF-8 text for XML reading, and property tables
 * shared by copies. In the table-driven tests a slot ending in _data fills the rows, and the slot
 * of the same name runs once per row, fetching columns by name and type. The time zone rows change
 * the TZ variable of the whole process, so a guard object restores it before the next row or test.
 * The other tests keep all their state in local objects.
 */
#include "support/test_registry.h"

#include "core/mapping/archives/kz_archive_wide_traits.h"
#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_date_time_neutral.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_property_bag.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QTest>

#include <ctime>

namespace {

// Sets the process's TZ for a test and puts the previous one back.
class zone_in_force
{
public:
    // qgetenv returns an empty array both for an unset variable and for an empty one, so whether
    // TZ was set is recorded separately.
    zone_in_force() : m_previous(qgetenv("TZ")), m_wasSet(qEnvironmentVariableIsSet("TZ")) {}
    // Restoring in the destructor also covers a failed QCOMPARE, which returns from the test
    // early. An unset TZ must be removed and not set to empty: unset means the system's zone,
    // empty means UTC.
    ~zone_in_force()
    {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it last read, so tzset must follow the change to the
        // variable.
        tzset();
    }
    // A copy would restore TZ when it is destroyed, while the first guard's scope may still need
    // the test zone.
    zone_in_force(const zone_in_force &) = delete;
    zone_in_force &operator=(const zone_in_force &) = delete;

    // Records nothing itself: the caller must already hold a zone_in_force, or the previous TZ is
    // lost.
    static void use(const QByteArray &name)
    {
        qputenv("TZ", name);
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_wasSet;
};

} // namespace

class KzSmallTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void boolAssignment()
    {
        // The start values differ from the source in all three fields, so a field left out of the
        // assignment would show.
        kz::KzBool target(true, 0, QString());
        const kz::KzBool source(false, -1, QStringLiteral("invalid name"));
        target = source;
        QCOMPARE(target.getValue(), false);
        QCOMPARE(target.getCode(), qint64(-1));
        QCOMPARE(target.getDescription(), QStringLiteral("invalid name"));

        // Assigns the object to itself through a reference. An assignment that cleared the target
        // before reading the source would lose the name here.
        kz::KzBool &alias = target;
        target = alias;
        QCOMPARE(target.getValue(), false);
        QCOMPARE(target.getCode(), qint64(-1));
        QCOMPARE(target.getDescription(), QStringLiteral("invalid name"));
    }

    void dateTimeUpdate_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expectedDateTime");
        QTest::addColumn<QString>("expectedText");

        const QDateTime march5(QDate(2024, 3, 5), QTime(7, 8, 9));
        QTest::newRow("nothing to complete") << QDateTime() << QString() << QDateTime() << QString();
        QTest::newRow("date-time rebuilds the text")
            << march5 << QStringLiteral("19990101000000") << march5 << QStringLiteral("20240305070809");
        QTest::newRow("text gives the date-time")
            << QDateTime() << QStringLiteral("20240305070809") << march5 << QStringLiteral("20240305070809");
        // The dashes and the length of ten do not fit the fourteen-digit layout, so the text is
        // kept as it is and the date-time stays invalid.
        QTest::newRow("other layout stays unparsed")
            << QDateTime() << QStringLiteral("2024-03-05") << QDateTime() << QStringLiteral("2024-03-05");
        // Fourteen digits that name no date or time give no date-time, as the
        // format-driven parse does.
        for (const char *text : {"20240230070809", "20240305250809", "20240305076009", "2024030507080x",
                                 "00000000000000"})
            QTest::newRow(text) << QDateTime() << QString::fromLatin1(text)
                                << QDateTime::fromString(QString::fromLatin1(text),
                                                         QStringLiteral("yyyyMMddhhmmss"))
                                << QString::fromLatin1(text);
        // February 2024 has 29 days, so this text names a real day, unlike 20240230 in the rows
        // above.
        QTest::newRow("leap day") << QDateTime() << QStringLiteral("20240229235959")
                                  << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))
                                  << QStringLiteral("20240229235959");
    }

    void dateTimeUpdate()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QFETCH(QDateTime, expectedDateTime);
        QFETCH(QString, expectedText);

        kz::KzDateTimeNeutral value;
        value.setString(text);
        // Rows with an invalid date-time start from the text alone.
        if (dateTime.isValid())
            value = kz::KzDateTimeNeutral(dateTime);
        value.update();
        QCOMPARE(value.toDateTime(), expectedDateTime);
        QCOMPARE(value.toString(), expectedText);
    }

    // A stamp's text is the one Qt's own format gives, in and out of the
    // years of four digits.
    void dateTimeText_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        // The text has no place for milliseconds, and they must be cut off, not rounded:
        // 23:59:59.999 on 29 February 2024 gives 20240229235959, still the same day.
        const QTime late(23, 59, 59, 999);
        QTest::newRow("today") << QDateTime(QDate(2026, 12, 20), QTime(4, 5, 6, 7));
        QTest::newRow("first second") << QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        QTest::newRow("leap day, last millisecond") << QDateTime(QDate(2024, 2, 29), late);
        // Short years are padded with zeros to four digits, so this row gives 00010101010203.
        QTest::newRow("year 1") << QDateTime(QDate(1, 1, 1), QTime(1, 2, 3));
        QTest::newRow("year 999") << QDateTime(QDate(999, 10, 11), QTime(12, 13, 14));
        QTest::newRow("year 9999") << QDateTime(QDate(9999, 12, 31), late);
        QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0));
        QTest::newRow("year -44") << QDateTime(QDate(-44, 3, 15), QTime(10, 0));
        // The text shows the date-time's own clock fields without converting them to local time.
        // This row and the next, whose offset of 5400 seconds is an hour and a half, both give
        // 20260630223000.
        QTest::newRow("UTC") << QDateTime(QDate(2026, 6, 30), QTime(22, 30), Qt::UTC);
        QTest::newRow("an offset") << QDateTime(QDate(2026, 6, 30), QTime(22, 30), Qt::OffsetFromUTC, 5400);
    }

    void dateTimeText()
    {
        QFETCH(QDateTime, dateTime);
        // The expected text comes from Qt at run time, so the rows for years beyond four digits or
        // below zero follow whatever Qt writes.
        QCOMPARE(kz::KzDateTimeNeutral(dateTime).toString(), dateTime.toString(QStringLiteral("yyyyMMddhhmmss")));
    }

    // A stored text reads as a local date-time of the time zone in force when
    // it is read, also right after the same text was read in another zone:
    // its validity (a local time that a clock change skips has none), its
    // offset and its instant.
    void dateTimeParseFollowsTimeZone_data()
    {
        QTest::addColumn<QByteArray>("zoneBefore");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Seconds east of UTC, negative to the west. Rows marked invalid carry 0 here, which is
        // not compared.
        QTest::addColumn<int>("offset");

        const QString winter = QStringLiteral("20240101000000");
        // On 31 March 2024 clocks in Paris jump from 02:00 to 03:00, so 02:30 does not exist
        // there, though it does in UTC.
        const QString skipped = QStringLiteral("20240331023000");
        // On 27 October 2024 clocks in Paris go back from 03:00 to 02:00, so 02:30 occurs twice:
        // first at offset 7200, then at 3600. The row below expects the second.
        const QString twice = QStringLiteral("20241027023000");
        QTest::newRow("same zone again") << QByteArray("UTC") << QByteArray("UTC") << winter << true << 0;
        QTest::newRow("Paris after UTC") << QByteArray("UTC") << QByteArray("Europe/Paris") << winter << true << 3600;
        QTest::newRow("UTC after Paris") << QByteArray("Europe/Paris") << QByteArray("UTC") << winter << true << 0;
        QTest::newRow("skipped hour in Paris after UTC")
            << QByteArray("UTC") << QByteArray("Europe/Paris") << skipped << false << 0;
        QTest::newRow("UTC after the skipped hour in Paris")
            << QByteArray("Europe/Paris") << QByteArray("UTC") << skipped << true << 0;
        QTest::newRow("repeated hour in Paris, its second pass")
            << QByteArray("UTC") << QByteArray("Europe/Paris") << twice << true << 3600;
        QTest::newRow("Sao Paulo after Paris")
            << QByteArray("Europe/Paris") << QByteArray("America/Sao_Paulo") << winter << true << -10800;
        // The leading colon changes the TZ string but not the zone, so the offset must stay 3600.
        QTest::newRow("Paris named another way after Paris")
            << QByteArray("Europe/Paris") << QByteArray(":Europe/Paris") << winter << true << 3600;
        // Both reads meet the same skipped time in the same zone, and the second must be found
        // invalid again.
        QTest::newRow("Paris after the skipped hour in Paris")
            << QByteArray("Europe/Paris") << QByteArray("Europe/Paris") << skipped << false << 0;
        // TZ set to an empty value means UTC, so the Paris offset from the first read must not
        // linger.
        QTest::newRow("empty zone after Paris") << QByteArray("Europe/Paris") << QByteArray("") << winter << true << 0;
    }

    void dateTimeParseFollowsTimeZone()
    {
        QFETCH(QByteArray, zoneBefore);
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, offset);

        // A local date-time works out its offset when asked: the zone stays
        // in force until the value has been compared.
        const zone_in_force restore;
        zone_in_force::use(zoneBefore);
        // The first read is made only for its effect: its result is dropped, but anything kept
        // from parsing this text now belongs to zoneBefore.
        kz::KzDateTimeNeutral before;
        before.setString(text);
        (void)before.toDateTime();
        zone_in_force::use(zone);
        // A new object is used, so a wrong zone could come only from state shared between objects.
        kz::KzDateTimeNeutral read;
        read.setString(text);
        const QDateTime dateTime = read.toDateTime();
        const bool isValid = read.isValid();

        QCOMPARE(isValid, valid);
        QCOMPARE(dateTime.isValid(), valid);
        // A skipped local time has no offset or instant to compare. The return ends this row only.
        if (!valid)
            return;
        QCOMPARE(dateTime.timeSpec(), Qt::LocalTime);
        QCOMPARE(dateTime.offsetFromUtc(), offset);
        // Reads the same digits as UTC, the first eight as the date and the rest as the time, to
        // get an instant that does not depend on TZ.
        const QDateTime asUtc(QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd")),
                              QTime::fromString(text.mid(8), QStringLiteral("hhmmss")), Qt::UTC);
        // Local time is UTC plus the offset, so the offset is subtracted. Midnight on 1 January in
        // Paris is 3600000 ms before midnight UTC; in Sao Paulo the offset is negative and the
        // instant falls 10800000 ms after it.
        QCOMPARE(dateTime.toMSecsSinceEpoch(), asUtc.toMSecsSinceEpoch() - qint64(offset) * 1000);
    }

    void validPrimaryKey_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<bool>("valid");

        QTest::newRow("empty string") << QVariant(QString()) << false;
        // Strings and byte arrays count as keys when they are not empty, whatever they contain, so
        // the text 0 is valid while the integer 0 below is not.
        QTest::newRow("string 0") << QVariant(QStringLiteral("0")) << true;
        QTest::newRow("one-byte array") << QVariant(QByteArray("x")) << true;
        QTest::newRow("empty array") << QVariant(QByteArray()) << false;
        QTest::newRow("no value") << QVariant() << false;
        QTest::newRow("integer 0") << QVariant(qlonglong(0)) << false;
        // An integer key only has to differ from zero; negative values pass.
        QTest::newRow("integer -1") << QVariant(qlonglong(-1)) << true;
        QTest::newRow("integer 42") << QVariant(42) << true;
        // A QDate does not convert to an integer, so it cannot be a key.
        QTest::newRow("no integer conversion") << QVariant(QDate(2024, 1, 1)) << false;
    }

    void validPrimaryKey()
    {
        QFETCH(QVariant, id);
        QFETCH(bool, valid);
        QCOMPARE(kz::trait::detail::is_valid_primary_key<QVariant>::get(id), valid);
    }

    void narrowTextForXmlReaders()
    {
        // The old content must be replaced, not appended to.
        std::string target = "previous";
        kz::trait::archive_wide_traits<boost::archive::xml_iarchive>::cvtQString<false, 0>::fromQString(
            QStringLiteral("Größe"), target);
        // In UTF-8 ö is C3 B6 and ß is C3 9F. The literal is split before the e, which is a
        // hexadecimal digit and would otherwise be read as part of the last escape.
        QCOMPARE(target, std::string("Gr\xC3\xB6\xC3\x9F" "e"));
        kz::trait::archive_wide_traits<boost::archive::xml_iarchive>::cvtQString<false, 0>::fromQString(
            QString(), target);
        QVERIFY(target.empty());
    }

    void propertyBagCopiesShareOneTable()
    {
        kz::KzPropertyBag bag;
        // An empty bag has no table yet. A copy made now has nothing to share, so the later write
        // to bag does not reach it.
        QVERIFY(!bag.getPropertyBagTable());
        kz::KzPropertyBag copy(bag);
        bag.setPropertyBag(QStringLiteral("b"), 2);
        QVERIFY(!copy.existPropertyBag(QStringLiteral("b")));

        // By now the table exists, so this copy shares it and a write through either object shows
        // in both.
        kz::KzPropertyBag shared(bag);
        shared.setPropertyBag(QStringLiteral("a"), 1);
        QCOMPARE(bag.getPropertyBag(QStringLiteral("a")), QVariant(1));
        // The keys come back as a, b although b was set first.
        QCOMPARE(bag.getAllPropertyBagKeys(), QList<QString>({QStringLiteral("a"), QStringLiteral("b")}));
    }

    void failureCopySharesItsProperties()
    {
        kz::KzInvalidValue failure(QStringLiteral("name is empty"), QStringLiteral("name"),
                                   QStringLiteral("t_entity"));
        // The property must be set before the copy is made, so that there is a table to share. The
        // copy then overwrites level, and the original reads 2 as well.
        failure.setPropertyBag(QStringLiteral("level"), 1);
        kz::KzInvalidValue copy(failure);
        copy.setPropertyBag(QStringLiteral("level"), 2);
        QCOMPARE(failure.getPropertyBag(QStringLiteral("level")), QVariant(2));
        QCOMPARE(copy.getMessage(), failure.getMessage());
        QCOMPARE(copy.getPath(), QStringLiteral("t_entity"));
    }
};

TVL_TEST_CLASS(KzSmallTypesTest);

#include "kz_small_types_test.moc"
