// The quick scan of archive text against the XML reader's check: texts as
// the writer gives them pass the scan, and the scan accepts no text that the
// reader refuses, so the check's verdict and wording stay the reader's.

#include "archive_fixtures.h"

#include "archive_text_helpers.h"
#include "kzeron/archives/kz_archive_text_check.h"
#include "kzeron/archives/kz_checked_xml_iarchive.h"
#include "support/test_registry.h"

#include <QtTest>

#include <string>

using namespace archive_test;

namespace {

// The same flags value that textOf() passes, so texts from both routes have the same form.
constexpr unsigned int withoutHeader = 1;
constexpr unsigned int withHeader = 0;

// Root tags follow the type name with "::" written as ".", each angle bracket as "-" and the comma
// as "_": kz::KzCollection<QString, QVariant> becomes the tag below.
const char *const pairsTag = "kz.KzCollection-QString_QVariant-";
const char *const listTag = "QStringList";

// Key, value and type of every kind the meta data holds, non-ASCII and
// escaped characters included.
std::string pairsText(unsigned int flags)
{
    // The refusal rows search this text for "<count>3<" and for the bytes of the second key, so
    // the number of pairs and that key must change together with those rows.
    kz::KzCollection<QString, QVariant> pairs;
    pairs.insert(QStringLiteral("TVL_GENERATED_BY_POSTGRESQL_IMPORT_PLUGIN"), QVariant(QStringLiteral("1")));
    // The key has characters of two, three and four UTF-8 bytes.
    pairs.insert(QStringLiteral("zo\u00e9 \u20ac \U0001F600"), QVariant(2.5));
    pairs.insert(QStringLiteral("a<b>&\"c'"), QVariant());
    return kz::KzArchive_ToString<kz::KzCollection<QString, QVariant>>::toString(pairs, flags).toStdString();
}

std::string listText()
{
    // XML does not allow "]]>" in plain character data, so the writer has to escape it; the tab,
    // the carriage return and the line feed test white space in a value.
    return textOf(QStringList{QStringLiteral("a"), QString(), QStringLiteral("\u00e9\t<&>\r\n]]>")}).toStdString();
}

// An owner whose child points back to it; the cycle is cut once written.
QByteArray graphText()
{
    const auto owner = ownerWithChildren(3, QStringLiteral("o"), {4});
    const QByteArray text = textOf(owner).toUtf8();
    // Comes after the text is taken, since a child without its owner would be written differently.
    owner->children->getByPosition(0)->owner.reset();
    return text;
}

// A written text with its first `from` replaced by `to`.
std::string edited(const std::string &text, const std::string &from, const std::string &to)
{
    // Works on bytes, so it can also split a UTF-8 sequence. If `from` is missing, the text comes
    // back unchanged; in the refusal rows that shows as a failure, because the scan accepts the
    // unedited text.
    std::string result = text;
    const std::size_t at = result.find(from);
    if (at != std::string::npos)
        result.replace(at, from.size(), to);
    return result;
}

// The columns text, tag and flags, with the written texts of the meta data
// and of escaped characters.
void addWrittenRows()
{
    // Both tests that use these rows fetch the columns by these names and types.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<uint>("flags");
    QTest::newRow("meta data pairs") << QByteArray::fromStdString(pairsText(withoutHeader)) << QByteArray(pairsTag)
                                     << withoutHeader;
    QTest::newRow("meta data pairs with header") << QByteArray::fromStdString(pairsText(withHeader))
                                                 << QByteArray(pairsTag) << withHeader;
    QTest::newRow("escaped characters and line ends") << QByteArray::fromStdString(listText())
                                                      << QByteArray(listTag) << withoutHeader;
}

} // namespace

// Three functions are compared: isPlainArchiveText is the scan, archiveTextReaderFault asks the
// reader alone, and archiveTextFault is the check that combines them. The scan may pass on a sound
// text to the reader, but a text it accepts must be one the reader accepts. Qt Test runs each slot
// once for every row of the slot with the same name and the suffix _data.
class ArchiveTextCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenTextsArePlain_data()
    {
        addWrittenRows();
        QTest::newRow("empty list") << textOf(QStringList()).toUtf8() << QByteArray(listTag) << withoutHeader;
        QTest::newRow("object graph with references")
            << graphText() << QByteArray("std.shared_ptr-archive_test.Owner-") << withoutHeader;
        // Written by hand to cover an element closed in its own tag.
        QTest::newRow("empty element") << QByteArray("<QStringList><count>0</count><item_version/></QStringList>")
                                       << QByteArray(listTag) << withoutHeader;
    }

    void writtenTextsArePlain()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, tag);
        QFETCH(uint, flags);
        const std::string bytes = text.toStdString();
        // The scan takes a yes or no for the header where the other two take the flags: flags 0
        // means a header is expected.
        QVERIFY(kz::detail::isPlainArchiveText(bytes, tag.toStdString(), flags == withHeader));
        // An empty string means no fault. The reader is asked directly as well, so a wrong
        // acceptance by the scan cannot hide behind the combined check.
        QCOMPARE(kz::detail::archiveTextReaderFault(bytes, tag.constData(), flags), QString());
        QCOMPARE(kz::archiveTextFault(bytes, tag.constData(), flags), QString());
    }

    // Texts the scan leaves to the reader: the check answers as the reader
    // does, accepting the sound ones.
    void otherTextsGoToTheReader_data()
    {
        const std::string pairs = pairsText(withoutHeader);
        const std::string header = pairsText(withHeader);
        // An empty fault means the reader accepts the text; otherwise it is a part of the message.
        // "(line" stands in the rows whose text is not well-formed XML, while the wordings in full
        // belong to rules of the archive form.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("fault");
        const auto row = [](const char *name, const std::string &text, unsigned int flags, const char *fault) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << flags << QString::fromUtf8(fault);
        };
        row("attribute in single quotes", edited(pairs, "tracking_level=\"0\"", "tracking_level='0'"),
            withoutHeader, "");
        row("spaces around the equals sign", edited(pairs, "tracking_level=\"0\"", "tracking_level = \"0\""),
            withoutHeader, "");
        // Character 51 is the digit 3, so the count is the same number in another spelling.
        row("character reference", edited(pairs, "<count>3</count>", "<count>&#51;</count>"), withoutHeader, "");
        row("other declaration", edited(header, "standalone=\"yes\" ", ""), withHeader, "");
        row("comment", edited(pairs, "<count>", "<!-- c --><count>"), withoutHeader,
            "comment, processing instruction or entity in an archive");
        row("processing instruction", edited(pairs, "<count>", "<?p x?><count>"), withoutHeader,
            "comment, processing instruction or entity in an archive");
        row("character data section", edited(pairs, "<count>3<", "<count><![CDATA[3]]><"), withoutHeader,
            "character data section in an archive");
        row("document type without header", "<!DOCTYPE x>" + pairs, withoutHeader,
            "document type in an archive without header");
        row("document type inside the root", edited(pairs, "<count>", "<!DOCTYPE x><count>"), withoutHeader,
            "document type in an archive without header");
        row("unknown entity", edited(pairs, "<count>3<", "<count>&x;<"), withoutHeader, "(line");
        row("bare ampersand", edited(pairs, "<count>3<", "<count>&<"), withoutHeader, "(line");
        row("control character", edited(pairs, "<count>3<", "<count>\x01<"), withoutHeader, "(line");
        row("character reference to a control", edited(pairs, "<count>3<", "<count>&#1;<"), withoutHeader,
            "(line");
        // The character is the two bytes C3 A9. Dropping the second leaves a lead byte followed by
        // a space, which is not valid UTF-8.
        row("cut UTF-8 sequence", edited(pairs, "zo\xc3\xa9", "zo\xc3"), withoutHeader, "(line");
        row("end of character data section in text", edited(pairs, "<count>3<", "<count>]]><"), withoutHeader,
            "(line");
        row("end tag of another element", edited(pairs, "</count>", "</counts>"), withoutHeader, "(line");
        // The last "<" opens the root's end tag, so all of the content stays and just that tag is
        // lost.
        row("unclosed element", pairs.substr(0, pairs.rfind('<')), withoutHeader, "(line");
        row("text after the root", pairs + "x", withoutHeader, "(line");
        row("second root", pairs + pairs, withoutHeader, "(line");
        // Each call replaces the first match: the inner one renames the start tag, the outer one
        // the end tag. The XML stays well formed and only the name is wrong.
        row("other root", edited(edited(pairs, pairsTag, "other"), pairsTag, "other"), withoutHeader,
            "the root element is not");
        row("other value element", edited(edited(header, pairsTag, "other"), pairsTag, "other"), withHeader,
            "the value element is not");
        row("duplicate attribute", edited(pairs, "tracking_level=\"0\"", "tracking_level=\"0\" tracking_level=\"0\""),
            withoutHeader, "(line");
        row("attribute without a space before it", edited(pairs, " version=\"0\"", "version=\"0\""),
            withoutHeader, "(line");
        row("unknown attribute", edited(pairs, "tracking_level=\"0\"", "tracking=\"0\""), withoutHeader,
            "unknown attribute 'tracking'");
        row("class id past boost's range", edited(pairs, "class_id=\"0\"", "class_id=\"32768\""), withoutHeader,
            "out of range");
        row("tracking level above one", edited(pairs, "tracking_level=\"0\"", "tracking_level=\"2\""),
            withoutHeader, "out of range");
        row("object id without underscore", edited(pairs, "class_id=\"0\"", "class_id=\"0\" object_id=\"1\""),
            withoutHeader, "out of range");
        row("class name with a space", edited(pairs, "class_id=\"0\"", "class_id=\"0\" class_name=\"a b\""),
            withoutHeader, "out of range");
        row("declaration only", "<?xml version=\"1.0\"?>", withHeader, "(line");
    }

    void otherTextsGoToTheReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(uint, flags);
        QFETCH(QString, fault);
        const std::string bytes = text.toStdString();
        // Makes sure the row really reaches the reader; a text the scan took would prove nothing
        // here.
        QVERIFY(!kz::detail::isPlainArchiveText(bytes, pairsTag, flags == withHeader));
        const QString reader = kz::detail::archiveTextReaderFault(bytes, pairsTag, flags);
        // The messages must be equal word for word, not just both be faults.
        QCOMPARE(kz::archiveTextFault(bytes, pairsTag, flags), reader);
        if (fault.isEmpty())
            QCOMPARE(reader, QString());
        else
            QVERIFY2(reader.contains(fault), qPrintable(reader));
    }

    // Every text one byte away from a written one, by replacement, insertion
    // or removal: whatever the scan accepts, the reader accepts.
    void scanAcceptsNothingTheReaderRefuses_data()
    {
        addWrittenRows();
    }

    void scanAcceptsNothingTheReaderRefuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, tag);
        QFETCH(uint, flags);
        // Markup characters, white space, parts of names and numbers, a control character, and
        // single bytes that break UTF-8: a lead byte, a continuation byte and FF, which UTF-8 does
        // not use.
        static const std::string bytes[] = {"<", ">", "&", "\"", "'", "/", "=", ";", "!", "?", "]", " ", "\t",
                                            "x", "_", "0", "9", "-", "\x01", "\x7f", "\xc2", "\xa9", "\xff"};
        const std::string written = text.toStdString();
        const std::string root = tag.toStdString();
        const bool header = flags == withHeader;
        // Counts the changed texts that got as far as the reader, so that a scan refusing
        // everything cannot pass.
        int accepted = 0;
        const auto check = [&](const std::string &changed) {
            if (!kz::detail::isPlainArchiveText(changed, root, header))
                return;
            ++accepted;
            const QString fault = kz::detail::archiveTextReaderFault(changed, tag.constData(), flags);
            QVERIFY2(fault.isEmpty(), qPrintable(QString::fromStdString(changed) + QStringLiteral(" : ") + fault));
        };
        // Each position gives one removal and, for each of the 23 bytes, one replacement and one
        // insertion: 47 texts, or 47000 for a text of 1000 bytes. Each change is made on a fresh
        // copy, so the changes never add up.
        for (std::size_t at = 0; at < written.size(); ++at) {
            check(std::string(written).erase(at, 1));
            for (const std::string &byte : bytes) {
                check(std::string(written).replace(at, 1, byte));
                check(std::string(written).insert(at, byte));
                // A failing QVERIFY2 inside the lambda returns from the lambda alone, so the loop
                // has to look for the failure itself and stop.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(accepted > 0);
    }
};

TVL_TEST_CLASS(ArchiveTextCheckTest);

#include "archive_text_check_test.moc"
