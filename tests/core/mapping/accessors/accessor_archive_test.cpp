/*
 * Checks that member accessors write their values to Boost archives and read them back unchanged,
 * and that damaged or mismatched input makes the read throw. writeXml and writeBinary turn a list
 * of members and an owner into a string, and readXml and readBinary take that string back and need
 * the members in the order they were written. XML goes through OwnerElement, which wraps the
 * members in one owner element, while the binary form calls the members directly. The tests
 * compare the owners afterwards, or look at or alter the string between the two halves.
 */
#include "accessor_fixtures.h"

#include "support/test_registry.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/serialization/level.hpp>

#include <QtTest>

#include <sstream>

using namespace accessor_test;

namespace {

// Writers and readers share this flag, because a reader that expects a header fails on an archive
// written without one. It also lets badTextThrows read text put together by hand.
constexpr unsigned int archiveFlags = boost::archive::no_header;

// Members inside one element, as a class writes them: the archive checks the
// closing tags of nested elements only.
struct OwnerElement
{
    // Neither pointer is owned: the accessors belong to the fixtures and the owner to the calling
    // test, and both must outlive the archive call.
    QList<kz::JzDataMember *> members;
    void *owner;
};

} // namespace

// At this level Boost writes no class id or version for the wrapper, so its start tag is the bare
// name. The handwritten owner element in badTextThrows has the same shape. The trait must stand
// before the first archive call that instantiates it.
BOOST_CLASS_IMPLEMENTATION(OwnerElement, boost::serialization::object_serializable)

namespace boost::serialization {

// Boost calls this one function for both directions, so the members are visited in list order
// whether they are saved or loaded.
template <class Archive>
void serialize(Archive &ar, OwnerElement &element, const unsigned int)
{
    for (kz::JzDataMember *member : element.members) {
        // The choice is made at compile time because toArchive is given an output archive and
        // fromArchive an input one; the branch not taken is discarded and need not compile for the
        // other kind.
        if constexpr (Archive::is_saving::value)
            member->toArchive(element.owner, ar);
        else
            member->fromArchive(element.owner, ar);
    }
}

} // namespace boost::serialization

namespace {

// The members given, written into one archive of each kind.
std::string writeXml(const QList<kz::JzDataMember *> &members, const void *owner)
{
    // The inner block ends the archive's life before the stream is read, so whatever its
    // destructor still does to the stream is done by then.
    std::ostringstream stream;
    {
        boost::archive::xml_oarchive archive(stream, archiveFlags);
        // OwnerElement has a plain void pointer because loading needs one. The cast does no harm
        // here, since a saving archive passes the owner to toArchive only. The element is const
        // because Boost refuses at compile time to save a non-const object whose type it may
        // track.
        const OwnerElement element{members, const_cast<void *>(owner)};
        archive << boost::serialization::make_nvp("owner", element);
    }
    return stream.str();
}

// Throws what the archive throws. A failure part way through leaves the members already read
// changed in the owner.
void readXml(const QList<kz::JzDataMember *> &members, void *owner, const std::string &text)
{
    std::istringstream stream(text);
    boost::archive::xml_iarchive archive(stream, archiveFlags);
    OwnerElement element{members, owner};
    archive >> boost::serialization::make_nvp("owner", element);
}

std::string writeBinary(const QList<kz::JzDataMember *> &members, const void *owner)
{
    std::ostringstream stream;
    {
        boost::archive::binary_oarchive archive(stream, archiveFlags);
        // Binary data has no tags around the values, so nothing but the order of the list says
        // which bytes belong to which member.
        for (kz::JzDataMember *member : members)
            member->toArchive(owner, archive);
    }
    return stream.str();
}

// The members must be those given to writeBinary, in the same order. With others, bytes of one
// value would be taken for another without a tag to reveal it.
void readBinary(const QList<kz::JzDataMember *> &members, void *owner, const std::string &bytes)
{
    std::istringstream stream(bytes);
    boost::archive::binary_iarchive archive(stream, archiveFlags);
    for (kz::JzDataMember *member : members)
        member->fromArchive(owner, archive);
}

// The order is that of plainMemberKeys, the same on each call, so separate calls for writing and
// reading agree.
QList<kz::JzDataMember *> allPlainMembers()
{
    QList<kz::JzDataMember *> members;
    for (const QString &key : plainMemberKeys())
        members.append(plainMember(key));
    return members;
}

QByteArray hex(const std::string &bytes)
{
    return QByteArray::fromStdString(bytes).toHex(' ');
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to get its rows. Because the class is declared in a .cpp file, its moc output is included at the
// end.
class AccessorArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("binary");
        // Two rows for each key, so a failure names both the member and the archive kind.
        for (const QString &key : plainMemberKeys()) {
            QTest::newRow(qPrintable(key + QStringLiteral(" xml"))) << key << false;
            QTest::newRow(qPrintable(key + QStringLiteral(" binary"))) << key << true;
        }
    }

    // Each member kind alone reads back what it wrote, into an owner that
    // held other values before.
    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(bool, binary);
        const QList<kz::JzDataMember *> members{plainMember(key)};
        const PlainOwner source = filledPlainOwner();
        PlainOwner target;
        // The old pair is not in the source. A reader that added to the container instead of
        // replacing it would leave four pairs in text_map where the source has three, and the
        // comparison would fail.
        target.textMap.insert(QStringLiteral("old"), QStringLiteral("pair"));
        target.metaList = std::make_shared<kz::KzCollection<QString, QVariant>>();
        target.metaList->insert(QStringLiteral("old"), 1);
        if (binary)
            readBinary(members, &target, writeBinary(members, &source));
        else
            readXml(members, &target, writeXml(members, &source));
        QVERIFY(sameValue(members.first(), &source, &target));
    }

    // All member kinds in one archive, which shares class records between them.
    void wholeOwnerRoundTrip()
    {
        const PlainOwner source = filledPlainOwner();
        PlainOwner xmlTarget;
        PlainOwner binaryTarget;
        readXml(allPlainMembers(), &xmlTarget, writeXml(allPlainMembers(), &source));
        readBinary(allPlainMembers(), &binaryTarget, writeBinary(allPlainMembers(), &source));
        // The members are compared one at a time so that the failure message can give the key of
        // the one that differs.
        for (kz::JzDataMember *member : allPlainMembers()) {
            QVERIFY2(sameValue(member, &source, &xmlTarget), qPrintable(member->getKey()));
            QVERIFY2(sameValue(member, &source, &binaryTarget), qPrintable(member->getKey()));
        }
    }

    void xmlElements_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("element");
        QTest::newRow("long") << "number" << "<number>-9000000000</number>";
        QTest::newRow("int") << "small" << "<small>42</small>";
        QTest::newRow("bool") << "flag" << "<flag>1</flag>";
        // 0.1 has no exact binary form. Boost writes enough digits for the same double to be read
        // back, which is why the text ends in 6e-01 rather than being a plain 0.1.
        QTest::newRow("double") << "real" << "<real>1.00000000000000006e-01</real>";
        // The enumeration is written as its number: the filled owner holds Shade::dark, which is
        // 2.
        QTest::newRow("enumeration") << "shade" << "<shade>2</shade>";
    }

    void xmlElements()
    {
        QFETCH(QString, key);
        QFETCH(QString, element);
        const PlainOwner owner = filledPlainOwner();
        const QString text = QString::fromStdString(writeXml({plainMember(key)}, &owner));
        // Only the element itself is looked for, so line breaks, indentation and the surrounding
        // owner element do not matter.
        QVERIFY2(text.contains(element), qPrintable(text));
    }

    void binaryBytes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // QTest stores a bare string literal as a QString, which would not fit this column, so the
        // rows build each QByteArray explicitly.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("true") << "flag" << QVariant(true) << QByteArray("01");
        QTest::newRow("false") << "flag" << QVariant(false) << QByteArray("00");
        // The lowest byte comes first and a long takes eight bytes, so these rows hold on
        // little-endian platforms with a 64-bit long.
        QTest::newRow("long 1") << "number" << QVariant(1) << QByteArray("01 00 00 00 00 00 00 00");
        // In 32-bit two's complement -2 is fffffffe, which gives fe ff ff ff with the lowest byte
        // first.
        QTest::newRow("int -2") << "small" << QVariant(-2) << QByteArray("fe ff ff ff");
        QTest::newRow("enumeration 2") << "shade" << QVariant(2) << QByteArray("02 00 00 00");
    }

    void binaryBytes()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, bytes);
        PlainOwner owner;
        kz::JzDataMember *member = plainMember(key);
        QVERIFY(member->fromVariant(&owner, value));
        // An archive with no members shows what the archive itself writes. Cutting that length off
        // the front of the second string leaves the member's own bytes, whatever the length is.
        const std::string empty = writeBinary({}, &owner);
        const std::string written = writeBinary({member}, &owner);
        QCOMPARE(hex(written.substr(empty.size())), bytes);
    }

    // A missing element is never defaulted: the next element's closing tag
    // does not match.
    void tagMismatchThrows()
    {
        const PlainOwner source = filledPlainOwner();
        const std::string text = writeXml({plainMember(QStringLiteral("text"))}, &source);
        PlainOwner target;
        // The text was written under the tag "text" and is read by the accessor for "bytes". The
        // base exception is enough here; the case below checks the exact code.
        QVERIFY_THROWS_EXCEPTION(boost::archive::archive_exception,
                                 readXml({plainMember(QStringLiteral("bytes"))}, &target, text));
        PlainOwner small;
        // 5 is valid for the long that writes it and for the int that reads it, so the differing
        // tag is the only thing that can stop this read.
        small.number = 5;
        try {
            readXml({plainMember(QStringLiteral("small"))}, &target,
                    writeXml({plainMember(QStringLiteral("number"))}, &small));
            QFAIL("no exception");
        } catch (const boost::archive::xml_archive_exception &error) {
            QCOMPARE(error.code, boost::archive::xml_archive_exception::xml_archive_tag_mismatch);
        }
    }

    void badTextThrows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("element");
        QTest::newRow("bool from true") << "flag" << "<flag>true</flag>";
        QTest::newRow("int from letters") << "small" << "<small>abc</small>";
        QTest::newRow("enumeration from letters") << "shade" << "<shade>abc</shade>";
    }

    void badTextThrows()
    {
        QFETCH(QString, key);
        QFETCH(QString, element);
        PlainOwner owner = filledPlainOwner();
        // This matters for the enumeration row, where the failed read must leave Shade::dark in
        // place. The other rows do not touch shade.
        const Shade before = owner.shade;
        try {
            readXml({plainMember(key)}, &owner, "<owner>" + element.toStdString() + "</owner>");
            QFAIL("no exception");
        } catch (const boost::archive::archive_exception &error) {
            QCOMPARE(error.code, boost::archive::archive_exception::input_stream_error);
        }
        QCOMPARE(owner.shade, before);
    }

    void shortBinaryThrows()
    {
        PlainOwner owner;
        owner.number = 5;
        const QList<kz::JzDataMember *> members{plainMember(QStringLiteral("number"))};
        const std::string bytes = writeBinary(members, &owner);
        try {
            // The long is the last thing written and takes eight bytes, so dropping three leaves
            // five of them and the stream ends inside the value.
            readBinary(members, &owner, bytes.substr(0, bytes.size() - 3));
            QFAIL("no exception");
        } catch (const boost::archive::archive_exception &error) {
            QCOMPARE(error.code, boost::archive::archive_exception::input_stream_error);
        }
    }

    // A forged count fails the read before room for it is reserved.
    void forgedCountThrows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("binary");
        for (const char *key : {"text_map", "flags", "meta_list", "meta_hash"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 xml").arg(key))) << key << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 binary").arg(key))) << key << true;
        }
    }

    void forgedCountThrows()
    {
        QFETCH(QString, key);
        QFETCH(bool, binary);
        PlainOwner owner;
        kz::JzDataMember *member = plainMember(key);
        // Both shared containers exist but are empty, so there is a container with a count of zero
        // to forge. The flags and the text map are empty by default.
        owner.metaHash = std::make_shared<QHash<QString, QVariant>>();
        owner.metaList = std::make_shared<kz::KzCollection<QString, QVariant>>();
        std::string written = binary ? writeBinary({member}, &owner) : writeXml({member}, &owner);
        if (binary) {
            // An empty container ends with its count: eight bytes of zero.
            const qint64 forged = qint64(1) << 40;
            // The count is replaced in place with the same width, in the machine's own byte order
            // as the binary archive writes it.
            written.replace(written.size() - 8, 8, reinterpret_cast<const char *>(&forged), 8);
        } else {
            const std::string zero = "<count>0</count>";
            // 1099511627776 is 2 to the power of 40, the number used in the binary case.
            written.replace(written.find(zero), zero.size(), "<count>1099511627776</count>");
        }
        try {
            if (binary)
                readBinary({member}, &owner, written);
            else
                readXml({member}, &owner, written);
            QFAIL("no exception");
        } catch (const boost::archive::archive_exception &error) {
            QCOMPARE(error.code, boost::archive::archive_exception::input_stream_error);
        }
    }

    // Hashes are written in key order, so equal hashes give the same text.
    void hashesInKeyOrder()
    {
        PlainOwner one;
        PlainOwner two;
        one.metaHash = std::make_shared<QHash<QString, QVariant>>();
        two.metaHash = std::make_shared<QHash<QString, QVariant>>();
        for (int i = 0; i < 30; ++i) {
            one.flags.insert(QString::number(i), true);
            // The second owner gets the same thirty entries from 29 down to 0. The differing
            // insertion order may make Qt iterate the two hashes differently, which the sorted
            // output has to hide.
            two.flags.insert(QString::number(29 - i), true);
            one.metaHash->insert(QString::number(i), i);
            two.metaHash->insert(QString::number(29 - i), 29 - i);
        }
        const QList<kz::JzDataMember *> members{plainMember(QStringLiteral("flags")),
                                                plainMember(QStringLiteral("meta_hash"))};
        QCOMPARE(writeXml(members, &one), writeXml(members, &two));
        QCOMPARE(writeBinary(members, &one), writeBinary(members, &two));
    }

    void emptySharedPointerRoundTrip()
    {
        PlainOwner source;
        // The target starts with both containers set, so null pointers after the read show that
        // reading an empty pointer resets the old one.
        PlainOwner target = filledPlainOwner();
        const QList<kz::JzDataMember *> members{plainMember(QStringLiteral("meta_hash")),
                                                plainMember(QStringLiteral("meta_list"))};
        readXml(members, &target, writeXml(members, &source));
        QVERIFY(!target.metaHash);
        QVERIFY(!target.metaList);
    }
};

TVL_TEST_CLASS(AccessorArchiveTest);

#include "accessor_archive_test.moc"
