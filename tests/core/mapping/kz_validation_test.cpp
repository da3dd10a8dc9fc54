/*
 * Exercises validation of a single object, of lists and keyed collections of shared pointers, and
 * of a shared pointer passed directly, comparing the messages, the failure paths and the current
 * path left behind. Two helpers flatten a failure set into string lists, so that one comparison
 * covers count, order and text together. Data-driven slots take their rows from the function of
 * the same name ending in "_data". The shared pointer rows depend on their order, because they
 * observe a class descriptor that stays built once an object has been validated.
 */
#include "support/test_registry.h"

#include "core/mapping/support/kz_validation.h"
#include "core/mapping/validation_fixtures.h"

#include <QTest>

using namespace validation_test;

namespace {

// Keeps duplicates and the order of insertion, so two objects failing the same check give two
// equal entries.
QStringList messagesOf(const kz::KzInvalidValueX &failures)
{
    QStringList messages;
    for (long i = 0; i < failures.count(); ++i)
        messages.append(failures.at(i).getMessage());
    return messages;
}

// Index i here belongs to the same failure as index i of messagesOf, which lets a test match a
// path to its message.
QStringList pathsOf(const kz::KzInvalidValueX &failures)
{
    QStringList paths;
    for (long i = 0; i < failures.count(); ++i)
        paths.append(failures.at(i).getPath());
    return paths;
}

// A null QString as name counts as an empty name, so makeItem(QString(), 1) fails just the name
// check and makeItem(QString(), 0) fails both checks.
std::shared_ptr<item> makeItem(const QString &name, long quantity)
{
    auto created = std::make_shared<item>();
    created->name = name;
    created->quantity = quantity;
    return created;
}

} // namespace

// Q_OBJECT stands in a source file here, so the generated moc source has to be included at the
// end, after the class is complete.
class KzValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void singleObject_data()
    {
        // The column types must match the types fetched later exactly: quantity is an int here and
        // widens to long only in makeItem.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("valid") << "bolt" << 3 << QStringList();
        QTest::newRow("base check") << "" << 3 << QStringList{"name is empty"};
        QTest::newRow("both checks") << "" << 0
                                     << QStringList{"name is empty", "quantity must be positive"};
    }

    void singleObject()
    {
        QFETCH(QString, name);
        QFETCH(int, quantity);
        QFETCH(QStringList, messages);

        auto object = makeItem(name, quantity);
        // The second argument is the validation group; an empty string selects the default group.
        const kz::KzInvalidValueX failures =
            kz::validator::detail::KzValidator_Helper_Generic<item>::validate(*object, QString());
        QCOMPARE(messagesOf(failures), messages);
        // The current path is set even for the valid row, where no failure carries it.
        QCOMPARE(failures.getCurrentPath(), QStringLiteral("t_item"));
        for (const QString &path : pathsOf(failures))
            QCOMPARE(path, QStringLiteral("t_item"));
    }

    void listWithNullElement()
    {
        // The null element adds no failure but still uses up index 1, so the third element reports
        // as [2], twice because it fails both checks.
        QList<std::shared_ptr<item>> list{makeItem(QString(), 1), nullptr, makeItem(QString(), 0)};
        const kz::KzInvalidValueX failures =
            kz::validator::detail::KzValidator_Helper_Container<QList<std::shared_ptr<item>>>::validate(
                list, QString());
        QCOMPARE(messagesOf(failures),
                 QStringList({"name is empty", "name is empty", "quantity must be positive"}));
        QCOMPARE(pathsOf(failures),
                 QStringList({"[0].t_item", "[2].t_item", "[2].t_item"}));
        // The container's own path stops at the index: the element's "t_item" appears in the
        // failure paths but not here.
        QCOMPARE(failures.getCurrentPath(), QStringLiteral("[2]"));
    }

    void keyedCollectionFollowsInsertionOrder()
    {
        // The keys 42 and 7 are inserted in descending order, so neither key order nor key values
        // could produce the expected paths [0] and [1].
        kz::KzCollection<long, std::shared_ptr<item>> collection;
        collection.insert(42, makeItem(QStringLiteral("first"), 0));
        collection.insert(7, makeItem(QString(), 1));
        const kz::KzInvalidValueX failures = kz::validator::detail::KzValidator_Helper_Container<
            kz::KzCollection<long, std::shared_ptr<item>>>::validate(collection, QString());
        QCOMPARE(pathsOf(failures), QStringList({"[0].t_item", "[1].t_item"}));
        QCOMPARE(messagesOf(failures), QStringList({"quantity must be positive", "name is empty"}));
    }

    // Only a failing element names its index in a path; the list's current
    // path still ends at its last element.
    void passingElementsAfterAFailureEndThePath()
    {
        // Index 1 is the sole failure; a passing object and a null pointer follow it, and the null
        // one still moves the current path on to [3].
        QList<std::shared_ptr<item>> list{makeItem(QStringLiteral("ok"), 1), makeItem(QString(), 1),
                                          makeItem(QStringLiteral("ok"), 1), nullptr};
        const kz::KzInvalidValueX failures =
            kz::validator::detail::KzValidator_Helper_Container<QList<std::shared_ptr<item>>>::validate(
                list, QString());
        QCOMPARE(pathsOf(failures), QStringList({"[1].t_item"}));
        QCOMPARE(failures.getCurrentPath(), QStringLiteral("[3]"));

        kz::KzCollection<long, std::shared_ptr<item>> collection;
        collection.insert(5, makeItem(QString(), 1));
        collection.insert(6, makeItem(QStringLiteral("ok"), 1));
        const kz::KzInvalidValueX keyed = kz::validator::detail::KzValidator_Helper_Container<
            kz::KzCollection<long, std::shared_ptr<item>>>::validate(collection, QString());
        QCOMPARE(pathsOf(keyed), QStringList({"[0].t_item"}));
        QCOMPARE(keyed.getCurrentPath(), QStringLiteral("[1]"));
    }

    void eleventhElementIsAtIndexTen()
    {
        // Ten passing elements fill the indexes 0 to 9, so the failing one is the first with a
        // two-digit index.
        QList<std::shared_ptr<item>> list;
        for (int i = 0; i < 10; ++i)
            list.append(makeItem(QStringLiteral("ok"), 1));
        list.append(makeItem(QString(), 1));
        const kz::KzInvalidValueX failures =
            kz::validator::detail::KzValidator_Helper_Container<QList<std::shared_ptr<item>>>::validate(
                list, QString());
        QCOMPARE(pathsOf(failures), QStringList({"[10].t_item"}));
    }

    void emptyContainersSetNoPath()
    {
        QList<std::shared_ptr<item>> list;
        const kz::KzInvalidValueX failures =
            kz::validator::detail::KzValidator_Helper_Container<QList<std::shared_ptr<item>>>::validate(
                list, QString());
        QCOMPARE(failures.count(), 0L);
        // Unlike a valid single object, which leaves its class name, a container without elements
        // leaves the path untouched.
        QVERIFY(failures.getCurrentPath().isEmpty());
    }

    // Null rows come first: the class's descriptor must still be unbuilt
    // when they run.
    void sharedPointerForms_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<bool>("null");
        QTest::addColumn<QStringList>("messages");

        for (const char *spelling : {"deduced", "pointer type", "element type"})
            QTest::addRow("null pointer, %s, builds no descriptor", spelling)
                << spelling << true << QStringList();
        for (const char *spelling : {"deduced", "pointer type", "element type"})
            QTest::addRow("object, %s, runs its class checks", spelling)
                << spelling << false << QStringList{"name is empty"};
    }

    void sharedPointerForms()
    {
        QFETCH(QString, spelling);
        QFETCH(bool, null);
        QFETCH(QStringList, messages);

        std::shared_ptr<untouched> object = null ? nullptr : std::make_shared<untouched>();
        // Assigned in one of three branches that differ just in the template argument; any other
        // spelling falls through to the deduced call.
        kz::KzInvalidValueX failures;
        if (spelling == QLatin1String("pointer type"))
            failures = kz::validate<std::shared_ptr<untouched>>(object);
        else if (spelling == QLatin1String("element type"))
            failures = kz::validate<untouched>(object);
        else
            failures = kz::validate(object);

        QCOMPARE(messagesOf(failures), messages);
        // The singleton lives as long as the process, so the first object row builds it for the
        // rows after it. Anything that built the descriptor of this class earlier would make the
        // null rows fail.
        QCOMPARE(kz::KzSingleton<kz::KzClass<untouched>>::isSingletonNull(), null);
        if (!null)
            QCOMPARE(failures.getCurrentPath(), QStringLiteral("t_untouched"));
    }

    void groupsSelectValidators_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("default group runs the base check") << QString() << QStringList{};
        QTest::newRow("object function wins over value function")
            << "strict" << QStringList{"strict check failed"};
        QTest::newRow("value function without a member adds nothing") << "detached" << QStringList{};
    }

    void groupsSelectValidators()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, messages);

        grouped object;
        // A non-empty name keeps the base check quiet, so any message must come from the chosen
        // group.
        object.name = QStringLiteral("named");
        const kz::KzInvalidValueX failures =
            kz::validator::detail::KzValidator_Helper_Generic<grouped>::validate(object, group);
        QCOMPARE(messagesOf(failures), messages);
    }
};

TVL_TEST_CLASS(KzValidationTest);

#include "kz_validation_test.moc"
