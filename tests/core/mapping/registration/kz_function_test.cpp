/*
 * Checks how a bound function object answers when it is called in the form it was made for and in
 * forms it was not. Each row names a call form, callAs turns it into one invoke or invokeStatic
 * call, and the test compares the answer and the side effects. A call in the wrong form has to
 * fail without running the bound function, which shows in an unchanged owner or an empty result.
 */
#include "support/test_registry.h"

#include "core/mapping/registration/kz_function.h"
#include "core/mapping/registration/function_fixtures.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace function_test;

namespace {

// Two things vary: whether an object is passed, and whether the argument comes as a text or as a
// list. The last form is a member call with a null object.
enum class call { member_text, member_list, static_text, static_list, member_without_object };

// The list forms carry the same text as their only element, so a function gives the same result
// for both. For member_without_object the given owner is ignored and null is passed.
kz::KzBool callAs(const kz::JzFunction &fct, call form, void *owner, const QString &text,
                  kz::any *ret)
{
    const std::vector<kz::any> list{kz::any(text)};
    switch (form) {
    case call::member_text:
        return fct.invoke(owner, text, ret);
    case call::member_list:
        return fct.invoke(owner, list, ret);
    case call::static_text:
        return fct.invokeStatic(text, ret);
    case call::static_list:
        return fct.invokeStatic(list, ret);
    case call::member_without_object:
        return fct.invoke(nullptr, text, ret);
    }
    // Reached only for a value outside the enumeration, since each enumerator returns above.
    return kz::KzBool();
}

} // namespace

// QFETCH and addColumn store the value in the test table by its meta type. The macro specializes a
// template of Qt and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(call)

class KzFunctionTest : public QObject
{
    Q_OBJECT

private slots:
    // A member function bound for animal, reached in each call form.
    void memberFunction_data()
    {
        QTest::addColumn<call>("form");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("name");

        QTest::newRow("text: one text argument") << call::member_text << true << "Rex";
        QTest::newRow("list") << call::member_list << true << "Rex";
        QTest::newRow("static text call") << call::static_text << false << "Fido";
        QTest::newRow("static list call") << call::static_list << false << "Fido";
        QTest::newRow("no object") << call::member_without_object << false << "Fido";
    }

    // rename hands back the old name: a good call leaves "Rex" in the owner and "Fido" in
    // previous. A refused call leaves "Fido" in the owner and carries code 0, unlike the code 1
    // that rename gives for its own failure.
    void memberFunction()
    {
        QFETCH(call, form);
        QFETCH(bool, value);
        const std::shared_ptr<kz::JzFunction> fct = kz::bind_fct_member<animal>(&animal::rename);
        animal owner;
        owner.m_name = QStringLiteral("Fido");
        kz::any previous;

        const kz::KzBool answer = callAs(*fct, form, &owner, QStringLiteral("Rex"), &previous);

        QCOMPARE(answer.getValue(), value);
        QTEST(owner.m_name, "name");
        if (value)
            QCOMPARE(kz::any_cast<QString>(previous), QStringLiteral("Fido"));
        else
            QCOMPARE(answer.getCode(), qint64(0));
    }

    void staticFunction_data()
    {
        QTest::addColumn<call>("form");
        QTest::addColumn<bool>("value");
        QTest::newRow("text") << call::static_text << true;
        QTest::newRow("list") << call::static_list << true;
        QTest::newRow("member text call") << call::member_text << false;
        QTest::newRow("member list call") << call::member_list << false;
    }

    void staticFunction()
    {
        QFETCH(call, form);
        QFETCH(bool, value);
        // The lambda reads the first parameter without a check, so it needs a list that is not
        // empty; the text form has to reach it as a list holding that one text.
        const std::shared_ptr<kz::JzFunction> fct =
            kz::bind_fct_static([](const std::vector<kz::any> &params, kz::any *ret) {
                *ret = kz::any_cast<QString>(params.front()).toUpper();
                return kz::KzBool(true);
            });
        animal owner;
        kz::any result;

        QCOMPARE(callAs(*fct, form, &owner, QStringLiteral("abc"), &result).getValue(), value);
        // The lambda sets the result whenever it runs, so an empty result means that it was not
        // called.
        QCOMPARE(result.empty(), !value);
        if (value)
            QCOMPARE(kz::any_cast<QString>(result), QStringLiteral("ABC"));
    }

    // A function's own failure reaches the caller as it answered it.
    void functionFailurePassesThrough()
    {
        const std::shared_ptr<kz::JzFunction> fct = kz::bind_fct_member<animal>(&animal::rename);
        animal owner;
        // The empty list gets as far as rename, whose own code and description are then compared,
        // so the wrapper must not replace them with an answer of its own.
        const kz::KzBool answer = fct->invoke(&owner, std::vector<kz::any>(), nullptr);
        QVERIFY(!answer.getValue());
        QCOMPARE(answer.getCode(), qint64(1));
        QCOMPARE(answer.getDescription(), QStringLiteral("one text expected"));
    }
};

TVL_TEST_CLASS(KzFunctionTest);

#include "kz_function_test.moc"
