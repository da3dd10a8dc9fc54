/*
 * Checks the type-erased kz::any through its public casts and through the holder objects
 * underneath it. The first test is a table of reads, whose rows carry a ready-made ReadAttempt
 * reporting whether the cast matched, gave another value or threw. The later tests follow
 * ownership: use counts and a destruction flag show that holders take shares of shared pointers
 * and leave raw pointers alone.
 */
#include "core/mapping/support/kz_any.h"
#include "support/test_registry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

namespace {

// WrongValue stands apart from Threw, so that a cast which wrongly succeeds and hands back a
// default is not taken for a refusal.
enum class ReadOutcome { Matched, WrongValue, Threw };

using ReadAttempt = std::function<ReadOutcome()>;

// A typed read of value at T, checked against what it should give back.
template <typename T>
ReadAttempt readAs(const kz::any &value, const T &expected = T())
{
    // Both captures are copies, because the attempt runs after the data function and its temporary
    // kz::any are gone. In rows that expect Threw, the expected value matters just when the cast
    // succeeds after all.
    return [value, expected] {
        try {
            return kz::any_cast<T>(value) == expected ? ReadOutcome::Matched
                                                      : ReadOutcome::WrongValue;
        } catch (const kz::bad_any_cast &) {
            return ReadOutcome::Threw;
        }
    };
}

// Object whose destruction the test can observe while holding raw pointers to it.
struct Tracked
{
    explicit Tracked(bool *destroyed) : m_destroyed(destroyed) {}
    ~Tracked() { *m_destroyed = true; }
    bool *m_destroyed;
};

// Base and Derived give the table two shared pointer types that C++ converts implicitly, from
// Derived to Base, and that kz::any_cast must still keep apart.
struct Base
{
    virtual ~Base() = default;
};

struct Derived : Base
{
};

} // namespace

Q_DECLARE_METATYPE(ReadAttempt)
Q_DECLARE_METATYPE(ReadOutcome)

class KzAnyTest : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyTheExactType_data();
    void readsOnlyTheExactType();
    void failedReadLeavesValueUsable();
    void failureMessage();
    void typeNamesHeldQualifiers();
    void sharedPointerSharesFollowHolders();
    void cloneOfNullSharedPointerIsNull();
    void rawPointersAreNotDeleted();
    void cloneOfTextSharesIt();
    void copiesMovesAndAssignments();
};

void KzAnyTest::readsOnlyTheExactType_data()
{
    QTest::addColumn<ReadAttempt>("read");
    QTest::addColumn<ReadOutcome>("outcome");

    // Static, because the rows keep pointers to it and are run after this function has returned.
    static QString text = QStringLiteral("member");
    const QString *readOnly = &text;
    QString *writable = &text;
    const auto derived = std::make_shared<Derived>();
    const auto pointers = std::make_pair(&text, &text);

    QTest::newRow("const QString* as const QString*") << readAs(kz::any(readOnly), readOnly) << ReadOutcome::Matched;
    QTest::newRow("const QString* as QString*") << readAs(kz::any(readOnly), writable) << ReadOutcome::Threw;
    QTest::newRow("QString* as QString*") << readAs(kz::any(writable), writable) << ReadOutcome::Matched;
    QTest::newRow("QString* as const QString*") << readAs(kz::any(writable), readOnly) << ReadOutcome::Threw;
    QTest::newRow("QString* as QString") << readAs<QString>(kz::any(writable)) << ReadOutcome::Threw;
    QTest::newRow("QString as QString") << readAs(kz::any(text), text) << ReadOutcome::Matched;
    QTest::newRow("QString as QVariant") << readAs<QVariant>(kz::any(text)) << ReadOutcome::Threw;
    QTest::newRow("QVariant as QVariant") << readAs(kz::any(QVariant(4)), QVariant(4)) << ReadOutcome::Matched;
    QTest::newRow("int as long") << readAs<long>(kz::any(3)) << ReadOutcome::Threw;
    QTest::newRow("text list as text list")
        << readAs(kz::any(QList<QString>{"a", "b"}), QList<QString>{"a", "b"}) << ReadOutcome::Matched;
    QTest::newRow("pair of pointers as the same pair") << readAs(kz::any(pointers), pointers) << ReadOutcome::Matched;
    QTest::newRow("shared Derived as shared Derived") << readAs(kz::any(derived), derived) << ReadOutcome::Matched;
    QTest::newRow("shared Derived as shared Base")
        << readAs<std::shared_ptr<Base>>(kz::any(derived)) << ReadOutcome::Threw;
    QTest::newRow("empty as int") << readAs<int>(kz::any()) << ReadOutcome::Threw;
    QTest::newRow("empty as void*") << readAs<void *>(kz::any()) << ReadOutcome::Threw;
    QTest::newRow("empty as QString") << readAs<QString>(kz::any()) << ReadOutcome::Threw;
}

void KzAnyTest::readsOnlyTheExactType()
{
    QFETCH(ReadAttempt, read);
    QFETCH(ReadOutcome, outcome);
    QCOMPARE(read(), outcome);
}

void KzAnyTest::failedReadLeavesValueUsable()
{
    const kz::any value(QStringLiteral("kept"));
    QVERIFY_THROWS_EXCEPTION(kz::bad_any_cast, kz::any_cast<int>(value));
    QCOMPARE(kz::any_cast<QString>(value), QStringLiteral("kept"));
}

void KzAnyTest::failureMessage()
{
    try {
        kz::any_cast<int>(kz::any());
        QFAIL("reading an empty value must throw");
    } catch (const std::exception &failure) {
        QCOMPARE(failure.what(), "kz::bad_any_cast : failed conversion using kz::any_cast");
    }
}

void KzAnyTest::typeNamesHeldQualifiers()
{
    const QString text;
    // typeid ignores const on the outermost level but not on what a pointer points to, so the two
    // pointer types stay distinct as long as the holder keeps its template argument unchanged.
    const kz::any::holder<const QString *> holder(&text);
    QVERIFY(holder.type() == typeid(const QString *));
    QVERIFY(holder.type() != typeid(QString *));
    QVERIFY(kz::any().type() == typeid(void));
    QVERIFY(kz::any().empty());
}

void KzAnyTest::sharedPointerSharesFollowHolders()
{
    auto object = std::make_shared<QString>("object");
    const std::weak_ptr<QString> watch = object;
    auto holder = std::make_unique<kz::any::holder<std::shared_ptr<QString>>>(object);
    // From here the holder owns the one share left, so the counts below belong to the holders
    // alone: 1, then 2 with the clone, 1 once it is reset and 0 at the end.
    object.reset();
    QCOMPARE(watch.use_count(), 1L);

    std::unique_ptr<kz::any::placeholder> clone(holder->clone());
    QCOMPARE(watch.use_count(), 2L);
    QVERIFY(clone->type() == typeid(std::shared_ptr<QString>));
    clone.reset();
    QCOMPARE(watch.use_count(), 1L);

    holder.reset();
    QVERIFY(watch.expired());
}

void KzAnyTest::cloneOfNullSharedPointerIsNull()
{
    const kz::any::holder<std::shared_ptr<QString>> holder(nullptr);
    const std::unique_ptr<kz::any::placeholder> clone(holder.clone());
    QVERIFY(!static_cast<kz::any::holder<std::shared_ptr<QString>> &>(*clone).held);
}

void KzAnyTest::rawPointersAreNotDeleted()
{
    bool destroyed = false;
    Tracked object(&destroyed);
    Tracked action(&destroyed);
    {
        kz::any value(&object);
        const kz::any copy(value);
        const kz::any pairValue(std::make_pair(&action, &object));
        const kz::any pairCopy(pairValue);
        QCOMPARE(kz::any_cast<Tracked *>(copy), &object);
        const auto pair = kz::any_cast<std::pair<Tracked *, Tracked *>>(pairCopy);
        QCOMPARE(pair.first, &action);
        QCOMPARE(pair.second, &object);
    }
    // Read after the holders have gone but while both objects still live, since their own
    // destructors set the flag at the end of the function.
    QVERIFY(!destroyed);
}

void KzAnyTest::cloneOfTextSharesIt()
{
    auto original = std::make_unique<kz::any::holder<QString>>(QStringLiteral("shared text"));
    std::unique_ptr<kz::any::placeholder> clone(original->clone());
    const auto &cloned = static_cast<kz::any::holder<QString> &>(*clone).held;
    // QString shares its characters on copy. Equal data addresses show that clone() made no deep
    // copy, and constData() does not detach.
    QCOMPARE(cloned.constData(), original->held.constData());

    original.reset();
    QCOMPARE(cloned, QStringLiteral("shared text"));
}

void KzAnyTest::copiesMovesAndAssignments()
{
    const auto first = std::make_shared<int>(1);
    const auto second = std::make_shared<int>(2);

    kz::any value(first);
    kz::any copy(value);
    // One share each in first, value and copy.
    QCOMPARE(first.use_count(), 3L);

    kz::any moved(std::move(copy));
    // Moving passes on the share of copy instead of adding one, so the total stays at 3.
    QCOMPARE(first.use_count(), 3L);

    moved = kz::any(second);
    // The share of first that moved held is dropped, which leaves first and value. The other
    // object is now owned by second and moved, the temporary having gone.
    QCOMPARE(first.use_count(), 2L);
    QCOMPARE(second.use_count(), 2L);

    // Self-assignment through an alias: releasing the old content before copying it would lose the
    // share that value holds.
    const kz::any &same = value;
    value = same;
    QCOMPARE(first.use_count(), 2L);
    QCOMPARE(kz::any_cast<std::shared_ptr<int>>(value), first);

    // Assigning an empty value releases the last share besides first.
    value = kz::any();
    QVERIFY(value.empty());
    QCOMPARE(first.use_count(), 1L);
}

TVL_TEST_CLASS(KzAnyTest);

#include "kz_any_test.moc"
