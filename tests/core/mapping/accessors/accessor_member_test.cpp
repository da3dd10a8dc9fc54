/*
 * Checks what an accessor says about its member apart from archives and JSON: the type name, the
 * address inside an owner and equality between two owners. Equality takes most of the tests
 * because its rule depends on the kind of member: text and numbers go by value, date-times by
 * their text, ordered maps by sequence and shared pointers by address. The logging test replaces
 * Qt's process-wide message handler for a moment and hands its messages over through a file-level
 * pointer.
 */
#include "accessor_fixtures.h"

#include "support/test_registry.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace accessor_test;

namespace {

// An enumeration whose name is registered nowhere and asked for only here.
enum class Unnamed : qint32 { first };

// Gives the accessors in unregisteredTypeNameLoggedOnce a field of the unregistered type to point
// at.
struct Unregistered
{
    Unnamed value = Unnamed::first;
};

// Counts messages, not occurrences: a message that contains the part twice counts once.
int countMessagesContaining(const QStringList &messages, const QString &part)
{
    int count = 0;
    for (const QString &message : messages)
        count += message.contains(part) ? 1 : 0;
    return count;
}

// A Qt message handler is a plain function and cannot carry state, so the list to fill is reached
// through this pointer. It points to a local list of the test and must be null again before that
// list is destroyed.
QStringList *capturedMessages = nullptr;

// While installed, this handler keeps messages from the normal output, because it does not pass
// them on to the previous handler.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
}

} // namespace

class AccessorMemberTest : public QObject
{
    Q_OBJECT

private slots:
    // The names are compared in full, spaces included. sameValue in the fixtures relies on the
    // std::shared_ptr prefix of the last two rows to choose how to compare.
    void typeNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("long") << "number" << "long";
        QTest::newRow("int") << "small" << "int";
        QTest::newRow("bool") << "flag" << "bool";
        QTest::newRow("double") << "real" << "double";
        QTest::newRow("text") << "text" << "QString";
        QTest::newRow("bytes") << "bytes" << "QByteArray";
        QTest::newRow("variant") << "variant" << "QVariant";
        QTest::newRow("colour") << "colour" << "QColor";
        QTest::newRow("font") << "font" << "QFont";
        QTest::newRow("date-time") << "stamp" << "kz::KzDateTimeNeutral";
        QTest::newRow("string list") << "strings" << "QStringList";
        QTest::newRow("string lists") << "string_lists" << "kz::KzCollection<QString, QStringList>";
        QTest::newRow("flag map") << "flags" << "QHash<QString, bool>";
        QTest::newRow("text map") << "text_map" << "kz::KzCollection<QString, QString>";
        QTest::newRow("meta hash") << "meta_hash" << "std::shared_ptr<QHash<QString, QVariant>>";
        QTest::newRow("meta list")
            << "meta_list" << "std::shared_ptr<kz::KzCollection<QString, QVariant>>";
    }

    void typeNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(plainMember(key)->getType(), expected);
        // Asked twice on purpose: the name must be the same on a later call as on the first.
        QCOMPARE(plainMember(key)->getType(), expected);
    }

    void relationTypeNames()
    {
        QCOMPARE(relationMember(QStringLiteral("parent"))->getType(),
                 QStringLiteral("std::shared_ptr<accessor_test::Related>"));
        // The name is put together from nested types, down to the class the inner pointer refers
        // to.
        QCOMPARE(relationMember(QStringLiteral("children"))->getType(),
                 QStringLiteral(
                     "std::shared_ptr<kz::KzCollection<long, std::shared_ptr<accessor_test::Related>>>"));
    }

    // An unregistered type takes its run-time name and logs that once, from
    // the first getType of any accessor of the type.
    void unregisteredTypeNameLoggedOnce()
    {
        // Two accessors with different keys but the same type, so one message in total shows that
        // the logging is once for the type and not once for each accessor.
        kz::KzDataMember<Unnamed, Unregistered> first(QStringLiteral("a"), 0, true, true, nullptr,
                                                      &Unregistered::value);
        kz::KzDataMember<Unnamed, Unregistered> second(QStringLiteral("b"), 0, true, true, nullptr,
                                                       &Unregistered::value);
        QStringList messages;
        // The pointer is set before the handler is installed and cleared after the old one is
        // back, so the handler does not see a stale list.
        capturedMessages = &messages;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const QString name = first.getType();
        const QString again = second.getType();
        // The old handler is restored before any check, because a failing QCOMPARE or QVERIFY
        // returns from the test at once and would leave the handler installed with a pointer to a
        // dead list.
        qInstallMessageHandler(previous);
        capturedMessages = nullptr;

        // The fallback is the run-time name of the pointer type, not of the enumeration itself.
        QCOMPARE(name, QString::fromLatin1(typeid(Unnamed *).name()));
        QCOMPARE(again, name);
        QCOMPARE(countMessagesContaining(messages, QStringLiteral("Unable to define correct class name")),
                 1);
        // first() needs a list that is not empty, which the count of 1 above has already
        // established.
        QVERIFY(messages.first().startsWith(
            QStringLiteral("[Kzeron] Unable to define correct class name : '%1'").arg(name)));
    }

    void addressOfNullOwner()
    {
        kz::JzDataMember *member = plainMember(QStringLiteral("text"));
        const kz::JzDataMember *constMember = member;
        // text is not the first field, so adding its offset to a null owner would give a small
        // address that is not null. The accessor has to return null itself.
        QVERIFY(member->getDataVoidPtr(static_cast<void *>(nullptr)) == nullptr);
        QVERIFY(constMember->getDataVoidPtr(static_cast<const void *>(nullptr)) == nullptr);

        const kz::any mutablePointer = member->getDataPtr(static_cast<void *>(nullptr));
        const kz::any constPointer = constMember->getDataPtr(static_cast<const void *>(nullptr));
        // The any is not empty: it holds a typed pointer that happens to be null, so the cast
        // below succeeds.
        QVERIFY(!mutablePointer.empty());
        QVERIFY(kz::any_cast<QString *>(mutablePointer) == nullptr);
        QVERIFY(kz::any_cast<const QString *>(constPointer) == nullptr);
        // any_cast needs the exact type. The const access stores a const QString pointer, and
        // asking for a mutable one throws instead of dropping the const.
        QVERIFY_THROWS_EXCEPTION(kz::bad_any_cast, kz::any_cast<QString *>(constPointer));
    }

    void addressOfMember()
    {
        PlainOwner owner;
        kz::JzDataMember *member = plainMember(QStringLiteral("number"));
        // The untyped address must be that of the field itself, not of a copy; the typed pointer
        // is then used to write 17 straight into the owner.
        QCOMPARE(member->getDataVoidPtr(static_cast<void *>(&owner)), static_cast<void *>(&owner.number));
        *kz::any_cast<long *>(member->getDataPtr(static_cast<void *>(&owner))) = 17;
        QCOMPARE(owner.number, 17L);
        const kz::JzDataMember *constMember = member;
        QCOMPARE(*kz::any_cast<const long *>(constMember->getDataPtr(static_cast<const void *>(&owner))),
                 17L);
    }

    void equalityOfOwners()
    {
        PlainOwner owner;
        for (const QString &key : plainMemberKeys()) {
            kz::JzDataMember *member = plainMember(key);
            // A null owner equals nothing, not even another null owner.
            QVERIFY2(!member->isEqual(nullptr, &owner), qPrintable(key));
            QVERIFY2(!member->isEqual(&owner, nullptr), qPrintable(key));
            QVERIFY2(!member->isEqual(nullptr, nullptr), qPrintable(key));
            QVERIFY2(member->isEqual(&owner, &owner), qPrintable(key));
        }
        // NaN differs from itself, so this passes only if one owner compared with itself is equal
        // without looking at the value. With two owners the same NaN is unequal, as
        // equalityOfValues checks.
        owner.real = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(plainMember(QStringLiteral("real"))->isEqual(&owner, &owner));
    }

    void equalityOfValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<bool>("equal");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("NaN in two owners") << "real" << QVariant(nan) << QVariant(nan) << false;
        QTest::newRow("+0 and -0") << "real" << QVariant(0.0) << QVariant(-0.0) << true;
        // Qt's own comparison treats a null string and an empty one as equal, and the accessor
        // keeps that. The same holds for the byte arrays below.
        QTest::newRow("null and empty text")
            << "text" << QVariant(QString()) << QVariant(QStringLiteral("")) << true;
        QTest::newRow("case counts")
            << "text" << QVariant(QStringLiteral("abc")) << QVariant(QStringLiteral("ABC")) << false;
        QTest::newRow("null and empty bytes")
            << "bytes" << QVariant(QByteArray()) << QVariant(QByteArray("")) << true;
        QTest::newRow("last byte differs")
            << "bytes" << QVariant(QByteArray("ab")) << QVariant(QByteArray("ac")) << false;
        QTest::newRow("list order")
            << "strings" << QVariant(QStringList{"a", "b"}) << QVariant(QStringList{"b", "a"})
            << false;
        QTest::newRow("same list")
            << "strings" << QVariant(QStringList{"a", "b"}) << QVariant(QStringList{"a", "b"})
            << true;
        // The enumeration is set from its number, so 2 stands for Shade::dark in both owners.
        QTest::newRow("enumeration by number") << "shade" << QVariant(2) << QVariant(2) << true;
        QTest::newRow("enumeration differs") << "shade" << QVariant(1) << QVariant(2) << false;
    }

    void equalityOfValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(bool, equal);
        kz::JzDataMember *member = plainMember(key);
        PlainOwner one;
        PlainOwner two;
        // Setting the value is checked as well, since a failed set would leave two default owners
        // that compare equal for the wrong reason.
        QVERIFY(setPlain(member, &one, first));
        QVERIFY(setPlain(member, &two, second));
        QCOMPARE(member->isEqual(&one, &two), equal);
    }

    // The date-time compares by its stored text, not by the time below it.
    void dateTimeComparesByText()
    {
        PlainOwner one;
        PlainOwner two;
        // The two times differ only in milliseconds, 100 against 900. The stored text stops at
        // whole seconds, 20240102030405 for both, so they are equal.
        one.stamp.setDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 100), Qt::UTC));
        two.stamp.setDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 900), Qt::UTC));
        QVERIFY(plainMember(QStringLiteral("stamp"))->isEqual(&one, &two));
    }

    // Flag maps compare by value: the same entries inserted in another order
    // are equal, although Qt may iterate them differently.
    void flagMapsCompareByValue()
    {
        PlainOwner one;
        PlainOwner two;
        for (int i = 0; i < 50; ++i) {
            one.flags.insert(QString::number(i), i % 2 == 0);
            // The second map gets the same fifty entries from 49 down to 0; the value depends on
            // the key's number and not on the step, so both maps hold the same pairs.
            two.flags.insert(QString::number(49 - i), (49 - i) % 2 == 0);
        }
        kz::JzDataMember *member = plainMember(QStringLiteral("flags"));
        QVERIFY(member->isEqual(&one, &two));
        QCOMPARE(member->toVariant(&one), member->toVariant(&two));
        // 7 is odd, so its entry was false, and this single change must make the maps unequal.
        two.flags[QStringLiteral("7")] = true;
        QVERIFY(!member->isEqual(&one, &two));
    }

    void textMapsCompareInOrder()
    {
        PlainOwner one;
        PlainOwner two;
        one.textMap.insert(QStringLiteral("a"), QStringLiteral("1"));
        one.textMap.insert(QStringLiteral("b"), QStringLiteral("2"));
        two.textMap.insert(QStringLiteral("b"), QStringLiteral("2"));
        two.textMap.insert(QStringLiteral("a"), QStringLiteral("1"));
        kz::JzDataMember *member = plainMember(QStringLiteral("text_map"));
        // Both hold a=1 and b=2, but in opposite order, and for this container the order is part
        // of the value.
        QVERIFY(!member->isEqual(&one, &two));
        two.textMap.clear();
        two.textMap.insert(QStringLiteral("a"), QStringLiteral("1"));
        two.textMap.insert(QStringLiteral("b"), QStringLiteral("2"));
        QVERIFY(member->isEqual(&one, &two));
    }

    // Shared pointers compare by the object they point to, never by content.
    void sharedPointersCompareByAddress()
    {
        RelationOwner one;
        RelationOwner two;
        kz::JzDataMember *member = relationMember(QStringLiteral("parent"));
        // Both pointers are null at this point, and two null pointers are equal.
        QVERIFY(member->isEqual(&one, &two));
        one.parent = std::make_shared<Related>();
        two.parent = std::make_shared<Related>();
        // The two objects have equal fields but different addresses, which is enough to make them
        // unequal.
        QVERIFY(!member->isEqual(&one, &two));
        two.parent = one.parent;
        QVERIFY(member->isEqual(&one, &two));

        PlainOwner first;
        PlainOwner second;
        first.metaHash = std::make_shared<QHash<QString, QVariant>>();
        second.metaHash = std::make_shared<QHash<QString, QVariant>>();
        // Two empty hashes are unequal too, because they are separate objects. Tests that want the
        // content compared use sameValue.
        QVERIFY(!plainMember(QStringLiteral("meta_hash"))->isEqual(&first, &second));
    }

private:
    // A string list is assigned directly and skips fromVariant; other values go through the
    // accessor. The owner must really be a PlainOwner, since the cast cannot check it. Outside the
    // private slots, this is a helper that Qt Test does not run.
    static bool setPlain(kz::JzDataMember *member, void *owner, const QVariant &value)
    {
        if (value.typeId() == QMetaType::QStringList) {
            static_cast<PlainOwner *>(owner)->strings = value.toStringList();
            return true;
        }
        return member->fromVariant(owner, value);
    }
};

TVL_TEST_CLASS(AccessorMemberTest);

#include "accessor_member_test.moc"
