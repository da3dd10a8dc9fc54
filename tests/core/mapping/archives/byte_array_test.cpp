/*
 * Checks two stored forms of mapped objects: the byte array that to_byte_array() and
 * from_byte_array() exchange behind a four-byte magic number, and Boost's binary archive. Good
 * data comes from the fixtures; tests then cut it, overwrite chosen bytes or let a stream operator
 * throw, and compare the result, the target object and the captured debug lines. Targets of reads
 * that must fail are filled first, because a failed read has to leave them unchanged. A slot
 * ending in _data supplies the rows that Qt Test passes one by one to the slot of the same name
 * without that ending.
 */
#include "archive_fixtures.h"

#include "core/mapping/archives/kz_byte_array.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <QTimeZone>
#include <QtTest>

#include <sstream>
#include <stdexcept>

using namespace archive_test;
using kz::serialization::qt::from_byte_array;
using kz::serialization::qt::to_byte_array;

namespace {

// An object whose stream operators raise what it is told to.
struct Raiser
{
    // The numeric values matter: they travel in the stream as none 0, standard 1 and other 2, and
    // raisedWhileReading() builds its input from them as a single byte.
    enum Kind { none, standard, other } kind = none;
    int value = 0;
};

QDataStream &operator<<(QDataStream &stream, const Raiser &raiser)
{
    if (raiser.kind == Raiser::standard)
        throw std::runtime_error("written badly");
    // An int does not derive from std::exception, so only a catch-all handler can take it. That is
    // the path that reports "unknown error".
    if (raiser.kind == Raiser::other)
        throw 42;
    return stream << qint32(raiser.kind) << qint32(raiser.value);
}

QDataStream &operator>>(QDataStream &stream, Raiser &raiser)
{
    qint32 kind = 0;
    // The kind read here only decides whether to throw and is not stored in the object. Both
    // throws come before `value` is assigned, so a target keeps its value when reading fails.
    stream >> kind;
    if (kind == Raiser::standard)
        throw std::runtime_error("read badly");
    if (kind == Raiser::other)
        throw 42;
    qint32 value = 0;
    stream >> value;
    raiser.value = value;
    return stream;
}

QByteArray magicAnd(const QByteArray &rest)
{
    return QByteArray::fromHex("000024de") + rest;
}

QByteArray streamed(const QString &text)
{
    // Qt writes a QString as a 32-bit byte count followed by big-endian UTF-16. "Europe/Paris" has
    // 12 characters, so it gives 00000018 and then 24 bytes. Because the count is part of the
    // result, one streamed text can replace another of a different length and the stream stays
    // well formed.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << text;
    return bytes;
}

// The byte array of a filled sample whose variant holds `value`, with the
// bytes `from` (hexadecimal) replaced by `to`.
QByteArray withVariant(const QVariant &value, const QByteArray &from, const QByteArray &to)
{
    Sample sample = filledSample();
    sample.variant = value;
    QByteArray data = to_byte_array(sample);
    const QByteArray original = QByteArray::fromHex(from);
    // The pattern has to identify one place only, since replace() changes each match. A pattern
    // that also occurred in another member would damage that one too, and the row would no longer
    // test the variant.
    Q_ASSERT(data.count(original) == 1);
    return data.replace(original, QByteArray::fromHex(to));
}

template <class T>
T binaryRoundTrip(const T &value)
{
    // T must be default constructible and have both archive operators. Reading uses a second
    // archive on the same stream, so nothing is carried over in memory from the writing side.
    std::stringstream stream;
    {
        // The inner scope destroys the output archive before the stream is read. Boost may
        // complete its output only in the destructor, so reading earlier could meet incomplete
        // data.
        boost::archive::binary_oarchive archive(stream);
        archive << value;
    }
    T read{};
    boost::archive::binary_iarchive archive(stream);
    archive >> read;
    return read;
}

} // namespace

// Each private slot runs as a test of its own, apart from the _data ones. Q_OBJECT stands in a
// .cpp here, which is why the matching .moc file has to be included at the end.
class ByteArrayTest : public QObject
{
    Q_OBJECT

private slots:
    // Every member kind comes back; the array starts with 00 00 24 DE.
    void roundTrip()
    {
        const QByteArray bytes = to_byte_array(filledSample());
        QVERIFY(bytes.startsWith(QByteArray::fromHex("000024de")));
        Sample read;
        // Bytes after the end of the object are not an error: the reader stops once the object is
        // complete, so the appended text must not change the result.
        const kz::KzBool result = from_byte_array(read, bytes + QByteArray("trailing"));
        QVERIFY(result.getValue());
        QCOMPARE(result.getCode(), 0);
        QVERIFY(result.getDescription().isEmpty());
        QVERIFY(sameSample(read, filledSample()));
    }

    // The whole class chain travels; related objects by identifier.
    void derivedClassCarriesItsBase()
    {
        const auto owner = ownerWithChildren(7, QStringLiteral("root"), {});
        Owner read;
        QVERIFY(from_byte_array(read, to_byte_array(*owner)).getValue());
        QCOMPARE(read.id, 7L);
        QCOMPARE(read.stamp.toString(), owner->stamp.toString());
        QCOMPARE(read.name, owner->name);
        QCOMPARE(read.notes, owner->notes);
        QCOMPARE(read.extra, owner->extra);
    }

    void refusedData_data()
    {
        // All damaged rows derive from this one valid array, so each differs from readable data
        // only in the bytes the row changes.
        const QByteArray good = to_byte_array(filledSample());
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("logged");
        QTest::newRow("empty") << QByteArray() << "input binary data is empty" << false;
        QTest::newRow("one byte") << QByteArray::fromHex("00") << "input binary data is not valid" << false;
        QTest::newRow("three bytes") << QByteArray::fromHex("000024") << "input binary data is not valid" << false;
        // The rest of the array is left valid, so only the first four bytes can be the reason for
        // the refusal.
        QTest::newRow("other magic") << QByteArray::fromHex("de240000") + good.mid(4)
                                     << "input binary data is not valid" << false;
        // This is the shortest input that passes the magic check. The failure then comes from
        // reading the object, which is why the message changes to a deserialization error and a
        // log line is expected.
        QTest::newRow("magic alone") << QByteArray::fromHex("000024de")
                                     << "deserialization error 'input binary data is truncated'" << true;
        QTest::newRow("cut in the middle") << good.left(good.size() / 2)
                                           << "deserialization error 'input binary data is truncated'" << true;
        QTest::newRow("cut by one byte") << good.chopped(1)
                                         << "deserialization error 'input binary data is truncated'" << true;
        // The array is valid in itself but names another class. The name stored after the magic
        // number has to match the class being read.
        QTest::newRow("another class") << to_byte_array(*ownerWithChildren(1, QStringLiteral("o"), {}))
                                       << "deserialization error 'input binary data is corrupted'" << true;
        QByteArray hugeCount = good;
        // Offset of the member count: 4 bytes of magic, 4 of text length, then the class name in
        // UTF-16. The name has 20 characters, so the offset is 4 + 4 + 40 = 48. Renaming or moving
        // Sample requires the literal to follow.
        const int countAt = 4 + 4 + int(QStringLiteral("archive_test::Sample").size()) * 2;
        hugeCount.replace(countAt, 4, QByteArray::fromHex("7fffffff"));
        QTest::newRow("forged member count") << hugeCount
                                             << "deserialization error 'input binary data is corrupted'" << true;
        QByteArray hugeText = good;
        // The length after the member count starts at offset 52. The value ffffffff would be read
        // as a null QString and not as a length, so the row uses fffffffe.
        hugeText.replace(countAt + 4, 4, QByteArray::fromHex("fffffffe"));
        QTest::newRow("forged text length") << hugeText
                                            << "deserialization error 'input binary data is truncated'" << true;
        const QString corrupted = QStringLiteral("deserialization error 'input binary data is corrupted'");
        // Qt stores a QVariant as type number, null flag and value, and a list value starts with
        // its element count. The pattern includes all three so that it matches only at the
        // variant; just the count changes.
        QTest::newRow("forged variant list count")
            << withVariant(QVariantList{1}, "00000009" "00" "00000001", "00000009" "00" "7fffffff") << corrupted << true;
        QTest::newRow("forged string list count")
            << withVariant(QStringList{QStringLiteral("a")}, "0000000b" "00" "00000001", "0000000b" "00" "ffffffff")
            << corrupted << true;
        QTest::newRow("variant of a type that is not stored")
            << withVariant(QVariantList{1}, "00000009" "00", "00001001" "00") << corrupted << true;
        const QDateTime paris(QDate(2024, 3, 1), QTime(12, 0), QTimeZone("Europe/Paris"));
        // The zone name is replaced together with its length prefix, so the text itself reads
        // correctly and the refusal must come from the check of the zone name.
        QTest::newRow("date-time in a zone named by a path")
            << withVariant(paris, streamed(QStringLiteral("Europe/Paris")).toHex(),
                           streamed(QStringLiteral("../../../../dev/stdin")).toHex())
            << corrupted << true;
    }

    // Each failure has its message (code 0), the object keeps every value,
    // and only failures past the magic number reach the debug log.
    void refusedData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        QFETCH(bool, logged);
        Sample target = filledSample();
        // Most rows are built from filledSample(), so an unchanged target would equal the data
        // being read. The different text makes a partial overwrite visible in the comparison with
        // `before`.
        target.text = QStringLiteral("kept");
        const Sample before = target;
        const tvltest::DebugCapture capture;
        const kz::KzBool result = from_byte_array(target, data);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getCode(), 0);
        QCOMPARE(result.getDescription(), message);
        QVERIFY(sameSample(target, before));
        QCOMPARE(capture.lines().size(), logged ? 1 : 0);
        if (logged)
            QCOMPARE(capture.lines().first(),
                     QStringLiteral("[Kzeron] kz::serialization::qt::from_byte_array() : ") + message);
    }

    void raisedWhileWriting_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("standard exception") << int(Raiser::standard) << "written badly";
        QTest::newRow("other exception") << int(Raiser::other) << "unknown error";
    }

    void raisedWhileWriting()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        Raiser raiser;
        raiser.kind = Raiser::Kind(kind);
        const tvltest::DebugCapture capture;
        // The exception does not leave to_byte_array(). The caller sees only an empty array, and
        // the cause is found in the debug log alone.
        QVERIFY(to_byte_array(raiser).isEmpty());
        QCOMPARE(capture.lines(),
                 QStringList{QStringLiteral("[Kzeron] kz::serialization::qt::to_byte_array() : serialization error '%1'")
                                 .arg(error)});
    }

    void raisedWhileReading_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("standard exception") << int(Raiser::standard) << "read badly";
        QTest::newRow("other exception") << int(Raiser::other) << "unknown error";
    }

    void raisedWhileReading()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        Raiser target;
        target.value = 5;
        const tvltest::DebugCapture capture;
        // Three zero bytes and the kind form one big-endian qint32: for `standard` the payload is
        // 00 00 00 01. No value bytes follow, because operator>> throws before it would read them.
        const kz::KzBool result = from_byte_array(target, magicAnd(QByteArray(3, char(0)) + char(kind)));
        QVERIFY(!result.getValue());
        QCOMPARE(result.getDescription(), QStringLiteral("deserialization error '%1'").arg(error));
        QCOMPARE(capture.lines().size(), 1);
        QCOMPARE(target.value, 5);
    }

    void sharedPointerForm_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("flag 1") << QByteArray::fromHex("01") << true;
        QTest::newRow("flag 2") << QByteArray::fromHex("02") << true;
        QTest::newRow("flag FF") << QByteArray::fromHex("ff") << true;
    }

    // Any non-zero flag is a null pointer; a held object is released.
    void sharedPointerForm()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, isNull);
        // The pointer has to hold an object beforehand; otherwise a reader that ignored the flag
        // would also leave it null and pass.
        auto pointer = std::make_shared<Child>();
        QDataStream stream(data);
        stream >> pointer;
        QCOMPARE(!pointer, isNull);
    }

    // A null pointer is the byte 01; an object replaces the held one with a
    // new object; a stream cut short keeps the held one.
    void sharedPointerObjects()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << std::shared_ptr<Child>();
        }
        QCOMPARE(bytes, QByteArray::fromHex("01"));

        auto written = std::make_shared<Child>();
        written->id = 3;
        written->label = QStringLiteral("three");
        QByteArray objectBytes;
        {
            QDataStream out(&objectBytes, QIODevice::WriteOnly);
            out << written;
        }
        QCOMPARE(objectBytes.at(0), char(0));
        auto held = std::make_shared<Child>();
        // `held` is the only owner of this object, so the weak pointer expires exactly when the
        // reader puts a new object in its place. Reading into the existing object would keep it
        // alive.
        const std::weak_ptr<Child> old = held;
        {
            QDataStream in(objectBytes);
            in >> held;
            QCOMPARE(in.status(), QDataStream::Ok);
        }
        QVERIFY(old.expired());
        QCOMPARE(held->label, QStringLiteral("three"));

        // A second owner keeps the address for the comparison below, which checks that the pointer
        // still refers to the same object and not to an equal copy.
        const auto kept = held;
        QDataStream cut(objectBytes.chopped(2));
        cut >> held;
        QCOMPARE(cut.status(), QDataStream::ReadPastEnd);
        QCOMPARE(held, kept);
    }

    // A list of shared pointers comes back in order, null ones included.
    void sharedPointerListRoundTrip()
    {
        QList<std::shared_ptr<Child>> read;
        const kz::KzBool result = from_byte_array(read, to_byte_array(childList()));
        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0)->label, QStringLiteral("one"));
        QVERIFY(!read.at(1));
        QCOMPARE(read.at(2)->id, 3L);
    }

    // The two reproducers of the list reader (a count that asked for 64 GB in
    // 8 bytes, and one past the bound followed by a null pointer), and counts
    // above the bytes left: refused before anything is reserved, the list
    // kept as it was.
    void sharedPointerListForgedCount_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        const QString corrupted = QStringLiteral("deserialization error 'input binary data is corrupted'");
        QTest::newRow("reproducer: 8 bytes, a count of 4294967295") << magicAnd(QByteArray::fromHex("ffffffff"))
                                                                   << corrupted;
        // 10000001 is 268435457, one more than 2^28. The null pointer after it is readable, so the
        // refusal has to come from the count itself.
        QTest::newRow("reproducer: a count past 2^28, then a null pointer")
            << magicAnd(QByteArray::fromHex("10000001" "01")) << corrupted;
        const QString truncated = QStringLiteral("deserialization error 'input binary data is truncated'");
        // 05f5e100 is 100000000, which lies below 2^28, so the message is "truncated" and not
        // "corrupted". A pointer takes at least its flag byte, so two bytes left can hold two
        // pointers at most.
        QTest::newRow("a count of 100000000 with two pointers left")
            << magicAnd(QByteArray::fromHex("05f5e100" "0101")) << truncated;
        QTest::newRow("a count of 3 with two pointers left") << magicAnd(QByteArray::fromHex("00000003" "0101"))
                                                             << truncated;
    }

    void sharedPointerListForgedCount()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        auto kept = std::make_shared<Child>();
        QList<std::shared_ptr<Child>> target{kept};
        const tvltest::DebugCapture capture;
        const kz::KzBool result = from_byte_array(target, data);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getDescription(), message);
        QCOMPARE(target.size(), 1);
        QCOMPARE(target.first(), kept);
    }

    // The binary archive form of the graph and of the containers.
    void binaryArchives()
    {
        kz::KzCollection<QString, QStringList> scripts;
        scripts.insert(QStringLiteral("p"), QStringList{"a", "b"});
        // The same key is inserted twice on purpose: the collection keeps both entries, so the
        // count after reading must be 2, and the empty list must survive as an entry.
        scripts.insert(QStringLiteral("p"), QStringList());
        const auto readScripts = binaryRoundTrip(scripts);
        QCOMPARE(readScripts.count(), 2L);
        QCOMPARE(readScripts.getByPosition(0), (QStringList{"a", "b"}));

        // The explicit size of 2 is needed because the text starts with a zero byte, at which a
        // plain C string would end.
        const QHash<QString, QVariant> hash{{"x", 1.5}, {"y", QByteArray("\0z", 2)}};
        QCOMPARE(binaryRoundTrip(hash), hash);

        QVERIFY(sameSample(binaryRoundTrip(filledSample()), filledSample()));
    }

    // A binary count is 8 raw bytes; a forged one fails at the end of the data.
    void forgedBinaryCount()
    {
        std::stringstream stream;
        {
            // Without the header the stream holds only the collection's own data. The reading
            // archive below must pass the same flag, or it would look for a header that is not
            // there.
            boost::archive::binary_oarchive archive(stream, boost::archive::no_header);
            const kz::KzCollection<QString, QString> empty;
            archive << empty;
        }
        std::string bytes = stream.str();
        // Guards the subtraction below: size() is unsigned, so with fewer than 8 bytes the
        // position would wrap around.
        QVERIFY(bytes.size() >= 8);
        // An empty collection ends with its count, so the last 8 bytes are replaced, in the
        // machine's own byte order as a binary archive uses. The count becomes 1099511627776 with
        // no element behind it.
        const qint64 forged = qint64(1) << 40;
        bytes.replace(bytes.size() - 8, 8, reinterpret_cast<const char *>(&forged), 8);
        std::istringstream input(bytes);
        boost::archive::binary_iarchive archive(input, boost::archive::no_header);
        kz::KzCollection<QString, QString> read;
        // The entry shows that the failed read neither clears the collection nor adds to it: the
        // count is still 1 after the exception.
        read.insert(QStringLiteral("kept"), QStringLiteral("yes"));
        QVERIFY_THROWS_EXCEPTION(boost::archive::archive_exception, archive >> read);
        QCOMPARE(read.count(), 1L);
    }
};

TVL_TEST_CLASS(ByteArrayTest);

#include "byte_array_test.moc"
