/*
 * Writes mapped objects to XML and binary archives and reads them back, mostly through a graph in
 * which an owner and its children point at each other. A typical test takes the text from textOf,
 * edits it, hands it to readText, and then checks both the returned result and the target. The
 * element helpers make those edits by regular expression and give an empty string when the wanted
 * element is not there. Owner and children keep each other alive through shared pointers, so tests
 * that build or read children call release before they end.
 */
#include "archive_fixtures.h"

#include "archive_text_helpers.h"
#include "support/test_registry.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <QRegularExpression>
#include <QtTest>

#include <sstream>

using namespace archive_test;

namespace {

using OwnerPtr = std::shared_ptr<Owner>;

// The text with the first element of that name, start tag to end tag, removed.
QString withoutElement(QString text, const QString &name)
{
    // The space or closing bracket after the name keeps "name" from matching a longer tag that
    // merely begins with it. The lazy match stops at the first end tag of that name, and the
    // option lets it run across line breaks.
    const QRegularExpression element(QStringLiteral("<%1[ >].*?</%1>").arg(name),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = element.match(text);
    // The text parameter is a copy, so cutting it leaves the caller's text alone. Without a match
    // the result is a null string, which the caller can tell from a successful edit.
    return match.hasMatch() ? text.remove(match.capturedStart(), match.capturedLength()) : QString();
}

// Where the first element of that name starts, or -1.
qsizetype elementAt(const QString &text, const QString &name)
{
    return text.indexOf(QRegularExpression(QStringLiteral("<%1[ >]").arg(name)));
}

// The text with the first elements of the two names exchanged.
QString withElementsSwapped(const QString &text, const QString &first, const QString &second)
{
    // Both searches run on the unchanged text, so the positions they report can be combined below.
    const auto element = [&](const QString &name) {
        return QRegularExpression(QStringLiteral("<%1[ >].*?</%1>").arg(name),
                                  QRegularExpression::DotMatchesEverythingOption)
            .match(text);
    };
    const QRegularExpressionMatch one = element(first);
    const QRegularExpressionMatch two = element(second);
    // The element named first must end before the other starts. Overlapping, nested or reversed
    // elements give a null string, because the slices below would otherwise repeat or lose text.
    if (!one.hasMatch() || !two.hasMatch() || one.capturedEnd() > two.capturedStart())
        return QString();
    // A text made of head, one, middle, two, tail becomes head, two, middle, one, tail, with its
    // length unchanged.
    return text.left(one.capturedStart()) + two.captured() + text.mid(one.capturedEnd(), two.capturedStart() - one.capturedEnd())
           + one.captured() + text.mid(two.capturedEnd());
}

// Expects exactly the graph that ownerWithChildren builds from id 7, name "root" and children 1
// and 2. A failing check returns from this function only: the test is marked as failed, but its
// caller goes on.
void checkGraph(const OwnerPtr &owner)
{
    // Has to come first, since the lines below dereference the pointer.
    QVERIFY(owner);
    QCOMPARE(owner->id, 7L);
    QCOMPARE(owner->objectName(), QStringLiteral("object root"));
    QCOMPARE(owner->stamp.toString(), QStringLiteral("20240229235958"));
    QCOMPARE(owner->name, QStringLiteral("root"));
    // QString treats null and empty as equal, so this shows that the second note survives as an
    // entry, not that it is still null.
    QCOMPARE(owner->notes, (QStringList{QStringLiteral("first"), QString()}));
    QCOMPARE(owner->meta.count(), 2L);
    QCOMPARE(owner->meta.getByKey(QStringLiteral("count")), QVariant(qlonglong(3)));
    QCOMPARE(owner->extra, QStringLiteral("extra of root"));
    QVERIFY(owner->children);
    QCOMPARE(owner->children->count(), 2L);
    for (long position = 0; position < 2; ++position) {
        const std::shared_ptr<Child> &child = owner->children->getByPosition(position);
        QCOMPARE(child->id, owner->children->getKeyByPosition(position));
        QCOMPARE(child->label, QStringLiteral("child %1").arg(child->id));
        // Compares addresses, not contents: a child that came back with its own equal copy of the
        // owner would fail here.
        QCOMPARE(child->owner.get(), owner.get());
    }
}

// Breaks the owner/child cycles so that the objects are released.
void release(const OwnerPtr &owner)
{
    // Accepts a null owner, an owner without children and null entries. The caller's pointer keeps
    // the owner alive while the children let go of it one by one.
    if (owner && owner->children)
        for (long position = 0; position < owner->children->count(); ++position)
            if (owner->children->getByPosition(position))
                owner->children->getByPosition(position)->owner.reset();
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in "_data" supplies rows for
// the slot whose name it extends. The test then fetches the columns of its row by name and type.
class MappedArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    // The owner comes back as one object that its children share, in XML
    // (no header, the root tag of the type) and in the binary archive.
    void graphRoundTrip()
    {
        const OwnerPtr owner = ownerWithChildren(7, QStringLiteral("root"), {1, 2});
        const QString text = textOf(owner);
        // The tag is the C++ type name made fit for XML: "::" appears as a dot and each angle
        // bracket as a dash.
        QVERIFY(text.startsWith(QLatin1String("<std.shared_ptr-archive_test.Owner- ")));
        QVERIFY(!text.contains(QLatin1String("<?xml")));
        OwnerPtr read;
        QVERIFY(readText(read, text).getValue());
        checkGraph(read);
        // Writing the read graph again must give the same text, which also covers whatever
        // checkGraph does not look at. It has to happen before release, which clears the
        // children's owner pointers.
        QCOMPARE(textOf(read), text);
        release(read);

        std::stringstream stream;
        {
            // The inner scope destroys the writing archive before the same stream is read, so
            // nothing of its output can still be pending.
            boost::archive::binary_oarchive archive(stream);
            archive << owner;
        }
        OwnerPtr binary;
        {
            boost::archive::binary_iarchive archive(stream);
            archive >> binary;
        }
        checkGraph(binary);
        release(binary);
        release(owner);
    }

    // Base part first (its QObject part, then its members), then the own
    // members in registration order; the children's class information once.
    void elementOrder()
    {
        const OwnerPtr owner = ownerWithChildren(7, QStringLiteral("root"), {1, 2});
        const QString text = textOf(owner);
        // The first occurrence of each name is what counts. "id" and "name" also have to be the
        // owner's, because "children" comes later in the list.
        const QStringList order{"archive_test.Base", "QObject", "object_name", "id", "stamp",
                                "name", "notes", "meta", "children", "extra"};
        qsizetype previous = -1;
        for (const QString &name : order) {
            const qsizetype at = elementAt(text, name);
            // A missing element gives -1, which is never greater than the previous position, not
            // even at the start where that is -1 too. One comparison therefore catches both
            // absence and wrong order.
            QVERIFY2(at > previous, qPrintable(name));
            previous = at;
        }
        const qsizetype secondChild = text.indexOf(QLatin1String("=child 2"));
        // Searches backwards from the second child's label to the nearest pointer tag opened
        // before it. The slice taken next ends just before the closing bracket, so it holds that
        // tag's attributes alone.
        const qsizetype pointer = text.lastIndexOf(QLatin1String("<px "), secondChild);
        const QString pointerTag = text.mid(pointer, text.indexOf(QLatin1Char('>'), pointer) - pointer);
        // Boost writes a class's id and version where the class first occurs, and afterwards only
        // a reference to that id.
        QVERIFY2(pointerTag.contains(QLatin1String("class_id_reference")), qPrintable(pointerTag));
        QVERIFY(!pointerTag.contains(QLatin1String("version=")));
        release(owner);
    }

    void brokenLayoutFails_data()
    {
        // The change is a small command: "without" and an element, "swap" and two elements, or
        // "sample without" and an element, which works on a Sample instead of an owner.
        QTest::addColumn<QString>("change");
        // True demands that the error speak of a tag mismatch; false leaves the kind of error
        // open.
        QTest::addColumn<bool>("tagMismatch");
        QTest::newRow("own text member missing") << "without name" << false;
        QTest::newRow("base member missing") << "without stamp" << false;
        QTest::newRow("QObject part missing") << "without QObject" << false;
        // Both members hold text, so either content would fit in the other's place, and the name
        // check has to tell them apart.
        QTest::newRow("two members swapped") << "swap name extra" << true;
        QTest::newRow("sample text member missing") << "sample without text" << true;
    }

    // Elements are read by position: a missing or moved element fails, at
    // the latest on the end-tag name check, never with a silent default.
    void brokenLayoutFails()
    {
        QFETCH(QString, change);
        QFETCH(bool, tagMismatch);
        const QStringList words = change.split(QLatin1Char(' '));
        kz::KzBool result;
        if (words.first() == QLatin1String("sample")) {
            const Sample kept = filledSample();
            // The target starts as a copy of the kept value, so the comparison after the read
            // shows whether a failed read changed anything.
            Sample target = kept;
            const QString text = withoutElement(textOf(filledSample()), words.last());
            // An edit that found nothing gives an empty text, which would fail to read as well and
            // let the row pass for the wrong reason.
            QVERIFY(!text.isEmpty());
            result = readText(target, text);
            QVERIFY(sameSample(target, kept));
        } else {
            const OwnerPtr owner = ownerWithChildren(7, QStringLiteral("root"), {1});
            const QString written = textOf(owner);
            const QString text = words.first() == QLatin1String("swap")
                                     ? withElementsSwapped(written, words.at(1), words.at(2))
                                     : withoutElement(written, words.last());
            QVERIFY(!text.isEmpty());
            // Id 9 and the name "kept" differ from what the text holds, so a partial overwrite
            // would show. This owner has no children and therefore needs no release.
            OwnerPtr read = ownerWithChildren(9, QStringLiteral("kept"), {});
            const Owner *before = read.get();
            result = readText(read, text);
            QCOMPARE(read.get(), before);
            QCOMPARE(read->name, QStringLiteral("kept"));
            release(owner);
        }
        QVERIFY(!result.getValue());
        QVERIFY(result.getDescription().startsWith(QLatin1String("Deserialization error : '")));
        if (tagMismatch)
            QVERIFY2(result.getDescription().contains(QLatin1String("tag mismatch")),
                     qPrintable(result.getDescription()));
    }

    // A pointer of a base class to a derived object names the derived class
    // by its export key and reads back as that class.
    void derivedThroughBasePointer()
    {
        const OwnerPtr owner = ownerWithChildren(7, QStringLiteral("root"), {1, 2});
        // The same object through a base pointer: the static type given to textOf is now Base, so
        // the text itself has to say which class to create.
        const std::shared_ptr<Base> base = owner;
        const QString text = textOf(base);
        QVERIFY(text.contains(QLatin1String("class_name=\"archive_test::Owner\"")));
        std::shared_ptr<Base> read;
        QVERIFY(readText(read, text).getValue());
        // The cast gives null if the object came back as a plain Base, and checkGraph then fails
        // on its first line.
        checkGraph(std::dynamic_pointer_cast<Owner>(read));
        release(std::dynamic_pointer_cast<Owner>(read));

        // Shares the object just read, so the comparison below fails if the refused read replaces
        // the pointer. The edited text names a class for which there is no export key.
        std::shared_ptr<Base> untouched = read;
        const kz::KzBool refused = readText(
            untouched, QString(text).replace(QLatin1String("archive_test::Owner"), QLatin1String("archive_test::Gone")));
        QVERIFY(!refused.getValue());
        QCOMPARE(untouched, read);
        release(owner);
    }

    // Members newer than the stored class version are not read and keep the
    // value of the new object; the base part is gated by its own version.
    void newerMembersSkipped_data()
    {
        QTest::addColumn<int>("storedVersion");
        QTest::addColumn<bool>("dropExtra");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("extra");
        QTest::newRow("version 2") << 2 << false << true << "extra of root";
        // "extra" belongs to version 2 of the class. With 1 stored, the reader does not look for
        // the element, and the member keeps the "unset" of a new object.
        QTest::newRow("version 1") << 1 << true << true << "unset";
        // The reader skips the member, but its element is still there where the end of the object
        // is expected, so the read fails.
        QTest::newRow("version 1 holding a newer element") << 1 << false << false << QString();
    }

    void newerMembersSkipped()
    {
        QFETCH(int, storedVersion);
        QFETCH(bool, dropExtra);
        QFETCH(bool, reads);
        QFETCH(QString, extra);
        const OwnerPtr owner = ownerWithChildren(7, QStringLiteral("root"), {});
        QString text = textOf(owner);
        const QString versionTwo = QStringLiteral("<px class_id=\"1\" tracking_level=\"1\" version=\"2\"");
        // If the tag were written differently, the replacement would change nothing and the
        // version 1 rows would run on version 2 text.
        QVERIFY(text.contains(versionTwo));
        text.replace(versionTwo, QString(versionTwo).replace(QLatin1String("version=\"2\""),
                                                             QStringLiteral("version=\"%1\"").arg(storedVersion)));
        if (dropExtra)
            text = withoutElement(text, QStringLiteral("extra"));
        OwnerPtr read;
        QCOMPARE(readText(read, text).getValue(), reads);
        if (!reads) {
            // A failed read leaves the null pointer null instead of handing out a half-filled
            // owner.
            QVERIFY(!read);
            return;
        }
        QCOMPARE(read->name, QStringLiteral("root"));
        QCOMPARE(read->id, 7L);
        QCOMPARE(read->notes, owner->notes);
        QCOMPARE(read->extra, extra);
    }

    // Repeated keys: two pairs in a keyed collection (the key finds the
    // later), one entry holding the later value in a hash.
    void repeatedKeys()
    {
        kz::KzCollection<QString, QString> pairs;
        pairs.insert(QStringLiteral("a"), QStringLiteral("1"));
        pairs.insert(QStringLiteral("b"), QStringLiteral("2"));
        kz::KzCollection<QString, QString> readPairs;
        // Renaming key "b" in the text turns the pairs into a=1 and a=2. The brackets in the
        // pattern restrict the match to a whole value.
        QVERIFY(readText(readPairs, textOf(pairs).replace(QLatin1String(">=b<"), QLatin1String(">=a<")))
                    .getValue());
        QCOMPARE(readPairs.count(), 2L);
        QCOMPARE(readPairs.getKeyByPosition(1), QStringLiteral("a"));
        QCOMPARE(readPairs.getByKey(QStringLiteral("a")), QStringLiteral("2"));

        QHash<QString, bool> hash{{QStringLiteral("a"), false}, {QStringLiteral("b"), true}};
        QHash<QString, bool> readHash;
        // Keys are written in order, so "a" with false comes before the renamed entry with true,
        // and the later value overwrites it.
        QVERIFY(readText(readHash, textOf(hash).replace(QLatin1String(">=b<"), QLatin1String(">=a<")))
                    .getValue());
        QCOMPARE(readHash, (QHash<QString, bool>{{QStringLiteral("a"), true}}));
    }

    // Hashes are written in key order, so equal hashes give equal text.
    void hashTextIsStable()
    {
        QHash<QString, QVariant> first;
        QHash<QString, QVariant> second;
        // One hash is filled from 0 to 49 and the other from 49 to 0, so the contents are equal
        // while the insertion orders are opposite.
        for (int i = 0; i < 50; ++i) {
            first.insert(QString::number(i), i);
            second.insert(QString::number(49 - i), 49 - i);
        }
        QCOMPARE(textOf(first), textOf(second));
    }

    // A negative count stands for no item; an empty text of a collection
    // replaces what the target held.
    void emptyAndNegativeCounts()
    {
        kz::KzCollection<QString, QString> target;
        target.insert(QStringLiteral("x"), QStringLiteral("y"));
        const QString empty = textOf(kz::KzCollection<QString, QString>());
        QVERIFY(empty.contains(QLatin1String("<count>0</count>")));
        QVERIFY(readText(target, empty).getValue());
        QCOMPARE(target.count(), 0L);
        // The read before this emptied the target. Without a new entry, the count of 0 below would
        // prove nothing about the negative count.
        target.insert(QStringLiteral("x"), QStringLiteral("y"));
        QVERIFY(readText(target, QString(empty).replace(QLatin1String("<count>0<"), QLatin1String("<count>-1<")))
                    .getValue());
        QCOMPARE(target.count(), 0L);
    }
};

TVL_TEST_CLASS(MappedArchiveTest);

#include "mapped_archive_test.moc"
