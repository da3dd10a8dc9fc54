/*
 * Checks how functions are stored on class descriptors and found again by name. Tests insert
 * recording functions into the member or static table of a class, invoke the key through the same
 * or another class of the chain, and read from the recorder which call arrived, with which owner
 * and result pointer. The descriptors are shared by all tests and nothing is removed from their
 * tables, so every stored function needs a key not yet used in its table. Most tests therefore
 * build the key from the current data row's tag. The helpers at the top turn the class names and
 * flags in the data tables into calls on the matching template.
 */
#include "support/test_registry.h"

#include "core/mapping/registration/kz_function.h"
#include "core/mapping/registration/class_access.h"
#include "core/mapping/registration/function_fixtures.h"
#include "core/mapping/registration/registration_fixtures.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace function_test;
using registration_test::circle;
using registration_test::descriptorOf;
using registration_test::shape;

namespace {

// Picks the member or static table at run time. The answer is the stored function, or null when
// the insertion was refused.
template <class T>
kz::JzFunction *insertInto(bool isStatic, const std::shared_ptr<kz::JzFunction> &fct,
                           const QString &key)
{
    kz::KzClass<T> *descriptor = descriptorOf<T>();
    return isStatic ? descriptor->insertFctStatic(fct, key) : descriptor->insertFct(fct, key);
}

// Calls the invoke overload chosen by the two flags, with an empty text or an empty list as
// arguments. The owner is ignored for static calls.
template <class T>
kz::KzBool invokeThrough(T *owner, bool isStatic, const QString &key, bool listForm)
{
    const std::vector<kz::any> noValues;
    if (isStatic)
        return listForm ? kz::KzClass<T>::invokeStatic(key, noValues)
                        : kz::KzClass<T>::invokeStatic(key, QString());
    return listForm ? kz::KzClass<T>::invoke(key, owner, noValues)
                    : kz::KzClass<T>::invoke(key, owner, QString());
}

// The answer expected when no function ran: false, code 0, no description. A failed check here
// returns from this helper alone, and the calling test carries on with its next statement.
void checkDefaultAnswer(const kz::KzBool &answer)
{
    QVERIFY(!answer.getValue());
    QCOMPARE(answer.getCode(), qint64(0));
    QVERIFY(answer.getDescription().isEmpty());
}

} // namespace

class KzClassFunctionTest : public QObject
{
    Q_OBJECT

    puppy m_puppy;
    // Serves the shape and circle rows, while m_puppy serves the animal, dog and puppy rows.
    circle m_circle;

    // Classes by the names the tables use, with the part of the test objects
    // that a function stored for that class receives.
    kz::JzFunction *insertOn(const QString &cls, bool isStatic,
                             const std::shared_ptr<kz::JzFunction> &fct, const QString &key)
    {
        if (cls == "animal")
            return insertInto<animal>(isStatic, fct, key);
        if (cls == "dog")
            return insertInto<dog>(isStatic, fct, key);
        if (cls == "puppy")
            return insertInto<puppy>(isStatic, fct, key);
        if (cls == "shape")
            return insertInto<shape>(isStatic, fct, key);
        // Any name not matched above lands on circle, here and in the two helpers below, so a
        // misspelt name in a table would silently test circle.
        return insertInto<circle>(isStatic, fct, key);
    }

    // The explicit template argument makes the compiler convert the object's address to the named
    // class, so a call through animal starts from the animal part of m_puppy.
    kz::KzBool invokeOn(const QString &cls, bool isStatic, const QString &key, bool listForm)
    {
        if (cls == "animal")
            return invokeThrough<animal>(&m_puppy, isStatic, key, listForm);
        if (cls == "dog")
            return invokeThrough<dog>(&m_puppy, isStatic, key, listForm);
        if (cls == "puppy")
            return invokeThrough<puppy>(&m_puppy, isStatic, key, listForm);
        if (cls == "shape")
            return invokeThrough<shape>(&m_circle, isStatic, key, listForm);
        return invokeThrough<circle>(&m_circle, isStatic, key, listForm);
    }

    // Gives the address a function stored for the class should receive. The cast to the base must
    // come before the conversion to void *, because a void * can no longer be adjusted: for
    // "animal" the plain address of m_puppy would point at the wrong part.
    void *partOf(const QString &cls)
    {
        if (cls == "animal")
            return static_cast<animal *>(&m_puppy);
        if (cls == "dog")
            return static_cast<dog *>(&m_puppy);
        if (cls == "puppy")
            return &m_puppy;
        if (cls == "shape")
            return static_cast<shape *>(&m_circle);
        return &m_circle;
    }

private slots:
    void insertionStoresAndNamesTheFunction_data()
    {
        QTest::addColumn<bool>("isStatic");
        QTest::newRow("member table") << false;
        QTest::newRow("static table") << true;
    }

    void insertionStoresAndNamesTheFunction()
    {
        QFETCH(bool, isStatic);
        const QString key = QStringLiteral("stored ") + QTest::currentDataTag();
        auto fct = std::make_shared<recording_function>();
        // A key set beforehand shows that insertion overwrites it with the key used for the table.
        fct->setKey(QStringLiteral("previous"));

        QCOMPARE(insertInto<dog>(isStatic, fct, key), static_cast<kz::JzFunction *>(fct.get()));
        QCOMPARE(fct->getKey(), key);
        kz::KzClass<dog> *descriptor = descriptorOf<dog>();
        kz::JzClass::type_fct_table *table = isStatic ? descriptor->fctStaticX() : descriptor->fctMemberX();
        kz::JzClass::type_fct_table *other = isStatic ? descriptor->fctMemberX() : descriptor->fctStaticX();
        QVERIFY(table->getByKey(key) == fct);
        QVERIFY(!other->contains(key));
        // Two owners remain, the local pointer and the table; the temporary from getByKey is
        // already gone.
        QCOMPARE(fct.use_count(), 2L);
    }

    void insertionRefusals_data()
    {
        QTest::addColumn<bool>("isStatic");
        QTest::addColumn<QString>("refusal");
        // Produces six rows, one per pairing of table and refusal, with tags such as "static
        // table, taken key".
        for (bool isStatic : {false, true}) {
            const char *table = isStatic ? "static" : "member";
            for (const char *refusal : {"empty key", "taken key", "empty function"})
                QTest::addRow("%s table, %s", table, refusal) << isStatic << QString(refusal);
        }
    }

    void insertionRefusals()
    {
        QFETCH(bool, isStatic);
        QFETCH(QString, refusal);
        const QString key = QStringLiteral("refusal ") + QTest::currentDataTag();
        auto first = std::make_shared<recording_function>();
        // Fills the key first, so that the taken key row has something to collide with and the
        // other rows can show that an existing entry survives.
        QVERIFY(insertInto<dog>(isStatic, first, key) != nullptr);
        kz::KzClass<dog> *descriptor = descriptorOf<dog>();
        kz::JzClass::type_fct_table *table = isStatic ? descriptor->fctStaticX() : descriptor->fctMemberX();
        const long countBefore = table->count();

        auto second = std::make_shared<recording_function>();
        second->setKey(QStringLiteral("previous"));
        kz::JzFunction *answer = nullptr;
        // Each branch spoils one thing: the key is empty, the key belongs to first, or the
        // function is null under a key that is still free.
        if (refusal == "empty key")
            answer = insertInto<dog>(isStatic, second, QString());
        else if (refusal == "taken key")
            answer = insertInto<dog>(isStatic, second, key);
        else
            answer = insertInto<dog>(isStatic, nullptr, QStringLiteral("unused ") + key);

        QVERIFY(answer == nullptr);
        QCOMPARE(table->count(), countBefore);
        // A taken key keeps its first function; the later one does not replace it.
        QVERIFY(table->getByKey(key) == first);
        // A refused function keeps its own key, and the table holds no reference to it. In the
        // empty function row second is never passed, so both checks hold trivially there.
        QCOMPARE(second->getKey(), QStringLiteral("previous"));
        QCOMPARE(second.use_count(), 1L);
    }

    // The search climbs the declared bases and never descends; each function
    // receives the part of the object that belongs to its class.
    void invocationSearchesUpward_data()
    {
        QTest::addColumn<QString>("storedOn");
        QTest::addColumn<QString>("invokedOn");
        QTest::addColumn<bool>("isStatic");
        QTest::addColumn<bool>("found");

        // Rows read as stored on, invoked on, static, found. In the first, the search starts at
        // puppy, passes dog and finds the function on animal.
        QTest::newRow("member of animal from puppy") << "animal" << "puppy" << false << true;
        QTest::newRow("member of dog from puppy") << "dog" << "puppy" << false << true;
        QTest::newRow("member of animal from dog") << "animal" << "dog" << false << true;
        QTest::newRow("member of puppy from dog") << "puppy" << "dog" << false << false;
        QTest::newRow("member of puppy from animal") << "puppy" << "animal" << false << false;
        QTest::newRow("member of shape from circle") << "shape" << "circle" << false << true;
        QTest::newRow("member of circle from shape") << "circle" << "shape" << false << false;
        QTest::newRow("static of animal from puppy") << "animal" << "puppy" << true << true;
        QTest::newRow("static of puppy from animal") << "puppy" << "animal" << true << false;
        QTest::newRow("static of shape from circle") << "shape" << "circle" << true << true;
    }

    void invocationSearchesUpward()
    {
        QFETCH(QString, storedOn);
        QFETCH(QString, invokedOn);
        QFETCH(bool, isStatic);
        QFETCH(bool, found);
        const QString key = QTest::currentDataTag();
        // Code 5 tells this function's answer apart from the default answer, whose code is 0.
        auto fct = std::make_shared<recording_function>(kz::KzBool(true, 5, QStringLiteral("ran")));
        QVERIFY(insertOn(storedOn, isStatic, fct, key) != nullptr);

        for (bool listForm : {false, true}) {
            const kz::KzBool answer = invokeOn(invokedOn, isStatic, key, listForm);
            if (!found) {
                // A miss is checked for both argument forms, hence continue and not an early
                // return.
                checkDefaultAnswer(answer);
                continue;
            }
            QVERIFY(answer.getValue());
            QCOMPARE(answer.getCode(), qint64(5));
            using form = recording_function::call_form;
            const form expected = isStatic ? (listForm ? form::static_list : form::static_text)
                                           : (listForm ? form::member_list : form::member_text);
            QCOMPARE(fct->lastForm, expected);
            // The owner is compared with the part for the class that stored the function, not the
            // one it was invoked on. For a function of animal called through puppy, that is the
            // animal address. Static calls must record a null owner.
            QCOMPARE(fct->lastOwner, isStatic ? nullptr : partOf(storedOn));
        }
        // One call per argument form when found, none otherwise.
        QCOMPARE(fct->calls, found ? 2 : 0);
    }

    // Guards the owner checks above: if both addresses were equal, a forgotten pointer adjustment
    // on the way up would go unnoticed.
    void animalPartLiesAwayFromThePuppy()
    {
        QVERIFY(partOf("animal") != partOf("puppy"));
    }

    void memberAndStaticTablesAreSeparate()
    {
        const QString key = QStringLiteral("in both tables");
        auto member = std::make_shared<recording_function>();
        auto statical = std::make_shared<recording_function>();
        // The same key is accepted in both tables of one class, so being taken counts per table.
        QVERIFY(descriptorOf<dog>()->insertFct(member, key) != nullptr);
        QVERIFY(descriptorOf<dog>()->insertFctStatic(statical, key) != nullptr);

        // Both calls start at puppy, which has no such key, and reach dog. The counters show that
        // each kind of call looks in its own table.
        QVERIFY(kz::KzClass<puppy>::invoke(key, &m_puppy, QString()).getValue());
        QCOMPARE(member->calls, 1);
        QCOMPARE(statical->calls, 0);

        QVERIFY(kz::KzClass<puppy>::invokeStatic(key, QString()).getValue());
        QCOMPARE(member->calls, 1);
        QCOMPARE(statical->calls, 1);
        QCOMPARE(statical->lastForm, recording_function::static_text);
    }

    void answers_data()
    {
        QTest::addColumn<bool>("storeOnPuppy");
        QTest::addColumn<bool>("puppyValue");
        QTest::addColumn<qint64>("puppyCode");
        QTest::addColumn<QString>("puppyMessage");
        QTest::addColumn<bool>("storeOnAnimal");
        QTest::addColumn<bool>("nullObject");
        QTest::addColumn<bool>("value");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("puppyCalls");
        QTest::addColumn<int>("animalCalls");

        // The stored function would answer true, so a false answer with no calls shows that it was
        // not run for a null object.
        QTest::newRow("null object reaches no function")
            << true << true << qint64(0) << QString() << true << true
            << false << qint64(0) << QString() << 0 << 0;
        QTest::newRow("name in no class")
            << false << true << qint64(0) << QString() << false << false
            << false << qint64(0) << QString() << 0 << 0;
        // A function that answers false still counts as found. The search stops at puppy with code
        // 7, and the function on animal, which would give 99, is not called.
        QTest::newRow("own false answer ends the search")
            << true << false << qint64(7) << "refused" << true << false
            << false << qint64(7) << "refused" << 1 << 0;
        QTest::newRow("own answer passes through")
            << true << true << qint64(3) << "done" << false << false
            << true << qint64(3) << "done" << 1 << 0;
        // With nothing stored on puppy, the function on animal answers with code 99.
        QTest::newRow("miss climbs to the base")
            << false << true << qint64(0) << QString() << true << false
            << true << qint64(99) << "animal" << 0 << 1;
    }

    void answers()
    {
        QFETCH(bool, storeOnPuppy);
        QFETCH(bool, puppyValue);
        QFETCH(qint64, puppyCode);
        QFETCH(QString, puppyMessage);
        QFETCH(bool, storeOnAnimal);
        QFETCH(bool, nullObject);
        const QString key = QTest::currentDataTag();
        // Both recorders exist in every row, stored or not, so their call counts can be checked
        // the same way each time.
        auto onPuppy = std::make_shared<recording_function>(kz::KzBool(puppyValue, puppyCode, puppyMessage));
        auto onAnimal = std::make_shared<recording_function>(kz::KzBool(true, 99, QStringLiteral("animal")));
        if (storeOnPuppy)
            QVERIFY(descriptorOf<puppy>()->insertFct(onPuppy, key) != nullptr);
        if (storeOnAnimal)
            QVERIFY(descriptorOf<animal>()->insertFct(onAnimal, key) != nullptr);

        const kz::KzBool answer =
            kz::KzClass<puppy>::invoke(key, nullObject ? nullptr : &m_puppy, std::vector<kz::any>());

        QTEST(answer.getValue(), "value");
        QTEST(answer.getCode(), "code");
        QTEST(answer.getDescription(), "message");
        QTEST(onPuppy->calls, "puppyCalls");
        QTEST(onAnimal->calls, "animalCalls");
    }

    void argumentsReachTheFunctionUnchanged_data()
    {
        QTest::addColumn<bool>("isStatic");
        QTest::addColumn<bool>("listForm");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listSize");
        QTest::addColumn<bool>("withResult");

        // The text column matters in the text rows alone, and the list size in the list rows
        // alone.
        QTest::newRow("member, empty text, no result holder") << false << false << QString() << 0 << false;
        QTest::newRow("member, list of two, result holder") << false << true << QString() << 2 << true;
        // The text holds a comma and an equals sign to show that it arrives as one string, neither
        // split nor parsed.
        QTest::newRow("static, text, result holder") << true << false << "a, b=1" << 0 << true;
        QTest::newRow("static, empty list, no result holder") << true << true << QString() << 0 << false;
    }

    void argumentsReachTheFunctionUnchanged()
    {
        QFETCH(bool, isStatic);
        QFETCH(bool, listForm);
        QFETCH(QString, text);
        QFETCH(int, listSize);
        QFETCH(bool, withResult);
        const QString key = QTest::currentDataTag();
        auto fct = std::make_shared<recording_function>();
        QVERIFY(insertInto<animal>(isStatic, fct, key) != nullptr);
        // Parentheses select the constructor that makes listSize copies; with two, the function
        // must see a list of size 2.
        const std::vector<kz::any> values(listSize, kz::any(1L));
        kz::any result;
        kz::any *holder = withResult ? &result : nullptr;

        // Functions are stored on animal but invoked through puppy, so the arguments also have to
        // survive the climb to the base. The lambda runs at once, which lets the answer be const
        // despite the four different calls.
        const kz::KzBool invoked = [&] {
            if (isStatic && listForm)
                return kz::KzClass<puppy>::invokeStatic(key, values, holder);
            if (isStatic)
                return kz::KzClass<puppy>::invokeStatic(key, text, holder);
            if (listForm)
                return kz::KzClass<puppy>::invoke(key, &m_puppy, values, holder);
            return kz::KzClass<puppy>::invoke(key, &m_puppy, text, holder);
        }();
        QVERIFY2(invoked.getValue(), qPrintable(invoked.getDescription()));

        QCOMPARE(fct->calls, 1);
        // Compares the pointer itself: the function must get the caller's own holder, or null when
        // none was given.
        QCOMPARE(fct->lastResult, holder);
        if (listForm)
            QCOMPARE(fct->lastListSize, std::size_t(listSize));
        else
            QCOMPARE(fct->lastText, text);
        // The recorder never writes to the result, so a filled holder would mean that the
        // invocation did.
        QVERIFY(result.empty());
    }

    // A function may itself call functions by name, of its own class included.
    void functionInvokesAnotherByName()
    {
        QVERIFY(descriptorOf<animal>()->insertFct(kz::bind_fct_member<animal>(&animal::rename),
                                                  QStringLiteral("rename")));
        // Runs as a function of dog, yet rename is stored on animal, so both inner calls climb one
        // level. The first passes the list on, the second uses the text form.
        auto renameTwice = [](dog &owner, const std::vector<kz::any> &params, kz::any *ret) {
            const kz::KzBool first = kz::KzClass<dog>::invoke(QStringLiteral("rename"), &owner, params, ret);
            // A failed first call ends the function with its answer, so the second rename does not
            // run.
            if (!first)
                return first;
            return kz::KzClass<dog>::invoke(QStringLiteral("rename"), &owner,
                                            QStringLiteral("Rex II"), ret);
        };
        QVERIFY(descriptorOf<dog>()->insertFct(kz::bind_fct_member<dog>(renameTwice),
                                               QStringLiteral("rename twice")));

        m_puppy.m_name = QStringLiteral("Fido");
        kz::any previous;
        // rename accepts exactly one QString in a list, so the text "Rex" has to arrive as such a
        // list. The first rename turns Fido into Rex and puts Fido in the result; the second turns
        // Rex into Rex II and overwrites the result with Rex, because both share one holder.
        const kz::KzBool answer = kz::KzClass<puppy>::invoke(
            QStringLiteral("rename twice"), &m_puppy, QStringLiteral("Rex"), &previous);

        QVERIFY(answer.getValue());
        QCOMPARE(m_puppy.m_name, QStringLiteral("Rex II"));
        QCOMPARE(kz::any_cast<QString>(previous), QStringLiteral("Rex"));
    }
};

TVL_TEST_CLASS(KzClassFunctionTest);

#include "kz_class_function_test.moc"
