/*
 * Checks that values written as archive text come back with type, order and sharing intact, and
 * that bad text is refused without touching the target. Round trips are judged by text: a value is
 * written, read into a new one and written again, and both texts must match. The failure tests
 * edit a valid text, read it into a value with known content and look at the result, the message
 * and, in part, the debug output. Graphs whose children point back to their owner have to be cut
 * by hand after use.
 */
#include "archive_fixtures.h"

#include "archive_text_helpers.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QPoint>
#include <QtTest>

#include <functional>

using namespace archive_test;

namespace {

using LongChildren = kz::KzCollection<long, std::shared_ptr<Child>>;
// Pointers to a class without virtual functions: boost takes the pointer's
// own class for a new class id, never a class named in the text.
using HashPointers = kz::KzCollection<long, std::shared_ptr<QHash<QString, QVariant>>>;

// Two separate hashes of one class: the first pointer brings the class into the archive, the
// second meets it as already known.
HashPointers hashPointers()
{
    HashPointers hashes;
    hashes.insert(1, std::make_shared<QHash<QString, QVariant>>(QHash<QString, QVariant>{{"a", 1}}));
    hashes.insert(2, std::make_shared<QHash<QString, QVariant>>(QHash<QString, QVariant>{{"b", 2}}));
    return hashes;
}

// Writes the value, reads the text into a new value and writes that again:
// the two texts are equal exactly when the value came back with its type.
template <class T>
QStringList roundTrip(const T &value)
{
    const QString text = textOf(value);
    T read{};
    const bool ok = readText(read, text).getValue();
    // After a failed read the second text is null, so comparing it with the first reports the
    // failure.
    return {text, ok ? textOf(read) : QString()};
}

// The key "b" stands on both sides of "a", so a container that sorts its keys or drops repeats
// would be noticed. The forged texts are edited from this value and look for its count of 3 and
// its double, so both must stay.
kz::KzCollection<QString, QVariant> variantPairs()
{
    kz::KzCollection<QString, QVariant> pairs;
    pairs.insert(QStringLiteral("b"), QVariant(2.5));
    pairs.insert(QStringLiteral("a"), QVariant(QStringLiteral("Zoé")));
    pairs.insert(QStringLiteral("b"), QVariant());
    return pairs;
}

// Pairs the expected root tag with a function that returns the text first written and the text
// written after reading. The std::function hides the value's type, so that different types fit in
// one list.
struct RootCase
{
    const char *tag;
    std::function<QStringList()> roundTrip;
};

const QList<RootCase> &rootCases()
{
    static const QList<RootCase> cases{
        {"QStringList", [] { return roundTrip(QStringList{"a", QString(), "\u00e9\t<&>"}); }},
        {"std.shared_ptr-archive_test.Owner-",
         [] {
             // roundTrip() would not do here: it drops the value it read, and that graph has a
             // cycle of its own which must be reached to be cut.
             const auto owner = ownerWithChildren(3, QStringLiteral("o"), {4});
             const QString text = textOf(owner);
             std::shared_ptr<Owner> read;
             const bool ok = readText(read, text).getValue();
             // Both texts are taken while the cycles still stand, so the reference back to the
             // owner is part of the comparison.
             const QStringList texts{text, ok ? textOf(read) : QString()};
             // The child points back to its owner: the cycles are cut before the graphs go.
             for (const std::shared_ptr<Owner> &graph : {owner, read})
                 if (graph)
                     graph->children->getByPosition(0)->owner.reset();
             return texts;
         }},
        {"std.shared_ptr-archive_test.Child-",
         [] {
             // This child has no owner and so no cycle, and the general round trip is enough.
             auto child = std::make_shared<Child>();
             child->label = QStringLiteral("alone");
             return roundTrip(child);
         }},
        {"kz.KzCollection-QString_QVariant-", [] { return roundTrip(variantPairs()); }},
        {"QHash-QString_QVariant-",
         [] { return roundTrip(QHash<QString, QVariant>{{"x", 1}, {"y", QStringList{"z"}}}); }},
        {"kz.KzCollection-QString_QStringList-",
         [] {
             kz::KzCollection<QString, QStringList> scripts;
             scripts.insert(QStringLiteral("plugin"), QStringList{"before", "after"});
             return roundTrip(scripts);
         }},
        {"kz.KzCollection-QString_QString-",
         [] {
             kz::KzCollection<QString, QString> pairs;
             pairs.insert(QStringLiteral("k"), QStringLiteral("v"));
             pairs.insert(QStringLiteral("k"), QString());
             return roundTrip(pairs);
         }},
        {"kz.KzCollection-long_std.shared_ptr-archive_test.Child--",
         [] {
             // One child under two keys with a null pointer between them covers an object, a null
             // and a reference to an object already written. Key 7 also differs from the child's
             // id of 5.
             LongChildren children;
             auto child = std::make_shared<Child>();
             child->id = 5;
             children.insert(5, child);
             children.insert(6, nullptr);
             children.insert(7, child);
             return roundTrip(children);
         }},
        {"QColor", [] { return roundTrip(QColor::fromCmyk(10, 20, 30, 40, 50)); }},
        {"QFont",
         [] {
             QFont font(QStringLiteral("Serif"), 13);
             font.setItalic(true);
             return roundTrip(font);
         }},
        {"QHash-QString_bool-", [] { return roundTrip(QHash<QString, bool>{{"open", true}, {"shut", false}}); }},
        {"archive_test.Sample", [] { return roundTrip(filledSample()); }},
    };
    return cases;
}

} // namespace

class ArchiveTextTest : public QObject
{
    Q_OBJECT

private slots:
    void rootTypesRoundTrip_data()
    {
        // The rows carry just a position; the list is static, so the test finds the same case at
        // that position.
        QTest::addColumn<int>("index");
        for (int i = 0; i < rootCases().size(); ++i)
            QTest::newRow(rootCases().at(i).tag) << i;
    }

    // The text starts with the root tag of the type (no declaration) and the
    // value read back writes the same text again.
    void rootTypesRoundTrip()
    {
        QFETCH(int, index);
        const RootCase &root = rootCases().at(index);
        const QStringList texts = root.roundTrip();
        // The space after the tag matters: without it a longer tag that merely begins with the
        // expected one would pass.
        QVERIFY(texts.first().startsWith(QLatin1Char('<') + QLatin1String(root.tag) + QLatin1Char(' ')));
        QCOMPARE(texts.last(), texts.first());
    }

    // Pairs keep their order, repeats and values; a shared object is written
    // once and read back shared.
    void valuesComeBack()
    {
        kz::KzCollection<QString, QVariant> pairs;
        QVERIFY(readText(pairs, textOf(variantPairs())).getValue());
        // The literal is a long because QCOMPARE wants both sides to have the same type.
        QCOMPARE(pairs.count(), 3L);
        QCOMPARE(pairs.getKeyByPosition(0), QStringLiteral("b"));
        // Read by position, since the key "b" occurs twice: position 0 holds 2.5 and position 2
        // the invalid variant.
        QCOMPARE(pairs.getByPosition(0), QVariant(2.5));
        QCOMPARE(pairs.getByPosition(1), QVariant(QStringLiteral("Zoé")));
        QVERIFY(!pairs.getByPosition(2).isValid());

        LongChildren children;
        auto child = std::make_shared<Child>();
        children.insert(1, child);
        children.insert(2, child);
        LongChildren read;
        QVERIFY(readText(read, textOf(children)).getValue());
        // These compare pointers, not contents: both entries must be one object, and it must be a
        // new one rather than the child that was written.
        QCOMPARE(read.getByPosition(0), read.getByPosition(1));
        QVERIFY(read.getByPosition(0) != child);

        // Starts from the defaults, which differ from the filled sample, so equality can only come
        // from the text.
        Sample sample;
        QVERIFY(readText(sample, textOf(filledSample())).getValue());
        QVERIFY(sameSample(sample, filledSample()));
    }

    // Characters outside ASCII are UTF-8 in the archive and unchanged in the text.
    void textIsUtf8()
    {
        // The characters take two, three and four bytes in UTF-8, and the last is a surrogate pair
        // in a QString. Finding the word unchanged in the text shows that it was neither escaped
        // nor decoded with another character set.
        const QString word = QStringLiteral("\u00c5ngstr\u00f6m \u2603 \U0001F600");
        const QString text = textOf(QStringList{word});
        QVERIFY(text.contains(word));
        QStringList read;
        QVERIFY(readText(read, text).getValue());
        QCOMPARE(read, QStringList{word});
    }

    void emptyTextIsRefusedSilently_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QString(QLatin1String(""));
    }

    void emptyTextIsRefusedSilently()
    {
        QFETCH(QString, text);
        // The content set beforehand shows whether a refused read touches the value.
        QStringList value{QStringLiteral("kept")};
        // Set up before the read, so that any line the read prints would be caught.
        const tvltest::DebugCapture capture;
        const kz::KzBool result = readText(value, text);
        QVERIFY(!result.getValue());
        // An empty text gives false with no description and no debug line, unlike a damaged text,
        // which gives both.
        QCOMPARE(result.getCode(), 0);
        QVERIFY(result.getDescription().isEmpty());
        QVERIFY(capture.lines().isEmpty());
        QCOMPARE(value, QStringList{QStringLiteral("kept")});
    }

    // A value that cannot be written gives an empty text and one debug line.
    void writeFailure()
    {
        kz::KzCollection<QString, QVariant> pairs;
        // The archive has no written form for a QPoint in a variant. textOf() returns a plain
        // string, so an empty one is the only sign of failure the caller gets.
        pairs.insert(QStringLiteral("point"), QVariant(QPoint(1, 2)));
        const tvltest::DebugCapture capture;
        QVERIFY(textOf(pairs).isEmpty());
        // The total and the count of matching lines are both one, so no second message was
        // printed. The matched part stops before the wording of the error itself.
        QCOMPARE(capture.lines().size(), 1);
        QCOMPARE(capture.count(QStringLiteral(
                     "[Kzeron] kz::KzArchive_ToString<T>::toString() -> Serialization error : '")),
                 1);
    }

    void forgedInputFails_data()
    {
        const QString pairs = textOf(variantPairs());
        QTest::addColumn<QString>("text");
        QTest::newRow("cut in the middle") << pairs.left(pairs.size() / 2);
        // Cuts just the root's end tag: all three pairs are still there to be read, and the text
        // must be refused all the same.
        QTest::newRow("cut before the end tag") << pairs.left(pairs.lastIndexOf(QLatin1Char('<')));
        // replace() changes the string it is called on, hence the copy in these rows.
        QTest::newRow("huge count") << QString(pairs).replace(QLatin1String("<count>3<"), QLatin1String("<count>4000000000000<"));
        // 2^63 - 1, the largest signed 64-bit number.
        QTest::newRow("largest count") << QString(pairs).replace(QLatin1String("<count>3<"), QLatin1String("<count>9223372036854775807<"));
        // Announces five pairs where three follow, so the reader meets the end tag while it still
        // expects a pair.
        QTest::newRow("count above the items") << QString(pairs).replace(QLatin1String("<count>3<"), QLatin1String("<count>5<"));
        QTest::newRow("count not a number") << QString(pairs).replace(QLatin1String("<count>3<"), QLatin1String("<count>three<"));
        QTest::newRow("other root tag of the same layout") << textOf(QHash<QString, QVariant>{{"a", 1}});
        // The opening bracket and the space limit the edit to the start tag. The new name begins
        // with the expected one, so comparing only the beginning would let it through.
        QTest::newRow("root tag longer") << QString(pairs).replace(QLatin1String("<kz.KzCollection-QString_QVariant- "), QLatin1String("<kz.KzCollection-QString_QVariant-x "));
        QTest::newRow("unknown variant type") << QString(pairs).replace(QLatin1String(">double<"), QLatin1String(">QPoint<"));
        QTest::newRow("not XML") << QStringLiteral("garbage \u0001");
        QTest::newRow("declaration only") << QStringLiteral("<?xml version=\"1.0\"?>");
    }

    // Every bad text fails with the message and one debug line, and the
    // value keeps what it held.
    void forgedInputFails()
    {
        QFETCH(QString, text);
        kz::KzCollection<QString, QVariant> value;
        // This pair is in none of the forged texts. If it is still alone after the failure, no
        // pair read before the error has reached the value.
        value.insert(QStringLiteral("kept"), QVariant(1));
        const tvltest::DebugCapture capture;
        const kz::KzBool result = readText(value, text);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getCode(), 0);
        QVERIFY2(result.getDescription().startsWith(QLatin1String("Deserialization error : '")),
                 qPrintable(result.getDescription()));
        QVERIFY(result.getDescription().endsWith(QLatin1Char('\'')));
        QCOMPARE(capture.lines().size(), 1);
        // The debug line is the function's prefix followed by exactly the description that the
        // caller gets.
        QCOMPARE(capture.count(QStringLiteral("[Kzeron] kz::KzArchive_FromString<T>::fromString() -> ")
                               + result.getDescription()),
                 1);
        QCOMPARE(value.count(), 1L);
        QCOMPARE(value.getByKey(QStringLiteral("kept")), QVariant(1));
    }

    // A forged graph: a child list whose element claims a class that the
    // process does not know, or a reference to an object never written.
    void forgedGraphFails_data()
    {
        LongChildren children;
        auto child = std::make_shared<Child>();
        children.insert(1, child);
        // The second entry is written as a reference to the first object, "_1". The first row
        // points it to "_9", an id that no object in the text has.
        children.insert(2, child);
        const QString text = textOf(children);
        QTest::addColumn<QString>("text");
        QTest::newRow("reference to an unknown object")
            << QString(text).replace(QLatin1String("object_id_reference=\"_1\""), QLatin1String("object_id_reference=\"_9\""));
        // The text ends after the child's id, in the middle of the object.
        QTest::newRow("cut inside an object") << text.left(text.indexOf(QLatin1String("<label")));
    }

    void forgedGraphFails()
    {
        QFETCH(QString, text);
        LongChildren value;
        const kz::KzBool result = readText(value, text);
        QVERIFY(!result.getValue());
        QVERIFY(result.getDescription().startsWith(QLatin1String("Deserialization error : '")));
        // The first child is complete in the row with the wrong reference, yet even that one must
        // not show up in the value.
        QCOMPARE(value.count(), 0L);
    }

    // The first pointer enters the hash class in the archive's class table as
    // class 3. The same class given the next id, the table's size, would make
    // boost write one entry past the table's end.
    void pointerClassIds_data()
    {
        const QString text = textOf(hashPointers());
        // If the hash class ever gets another id, the edits below find nothing; the text then
        // stays readable and both forged rows fail.
        const QString firstPointer = QStringLiteral("<px class_id=\"3\" ");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("as written") << text << true;
        // Ids 0 to 3 fill four places, so 4 equals the table's size and 5 in the next row lies
        // beyond it.
        QTest::newRow("pointer class given the table's size as a new id")
            << QString(text).replace(firstPointer, QStringLiteral("<px class_id=\"4\" ")) << false;
        QTest::newRow("pointer class given an id past the table's size")
            << QString(text).replace(firstPointer, QStringLiteral("<px class_id=\"5\" ")) << false;
    }

    void pointerClassIds()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QVERIFY(text.contains(QLatin1String("<px class_id=\"")));
        HashPointers value;
        // Key 9 is not in the text, so it tells a value that was replaced from one that was left
        // alone.
        value.insert(9, nullptr);
        const kz::KzBool result = readText(value, text);
        QVERIFY2(result.getValue() == readable, qPrintable(result.getDescription()));
        if (readable) {
            // Equal texts also show that the entry under key 9 is gone: a successful read replaces
            // the content and does not add to it.
            QCOMPARE(textOf(value), text);
            return;
        }
        // The refusal has to come from the check of the class id, not from some later error in the
        // same text.
        QVERIFY2(result.getDescription().contains(QLatin1String("class id")),
                 qPrintable(result.getDescription()));
        QCOMPARE(value.count(), 1L);
        QCOMPARE(value.getKeyByPosition(0), 9L);
    }
};

TVL_TEST_CLASS(ArchiveTextTest);

#include "archive_text_test.moc"
