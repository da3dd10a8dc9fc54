/*
 * Saves and loads the mapped struct sample through the registered-class JSON helper. The tests
 * hand the helper the class descriptor and a pointer to an object; the helper then works through
 * the registered members, which convert their own fields. They cover which members are written,
 * which format reaches them, and how a load treats missing keys, wrong kinds and absent arguments.
 * The members note their formats in a table shared by the process, so the format test clears it
 * before each phase.
 */
#include "support/test_registry.h"

#include "json_registered_fixtures.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using json_registered_test::receivedFormats;
using json_registered_test::sample;
using Helper = kz::cvt::detail::KzSerializeJsonRegistered_Helper;

namespace {

// The descriptor is a singleton shared by the tests here; register_class of the fixtures gives it
// its members.
kz::JzClass *sampleClass()
{
    return kz::KzSingleton<kz::KzClass<sample>>::getSingleton();
}

// Each field differs from its default in the struct, so a member that a load skips shows up in the
// comparison.
sample filledSample()
{
    sample object;
    object.id = 7;
    object.name = QStringLiteral("Zoë");
    object.tags = {QStringLiteral("a"), QStringLiteral("b")};
    object.colour = QColor(255, 0, 0, 128);
    object.secret = QStringLiteral("hidden");
    object.owner_id = 3;
    return object;
}

// secret is left out because it is not serialised: a loaded copy differs from its original in that
// field by design.
bool sameMembers(const sample &left, const sample &right)
{
    return left.id == right.id && left.name == right.name && left.tags == right.tags
           && left.colour == right.colour && left.owner_id == right.owner_id;
}

} // namespace

class KzSerializeJsonRegisteredTest : public QObject
{
    Q_OBJECT

private slots:
    // The comparison covers the whole object, so a "secret" key would fail it just as a missing
    // key would.
    void savesOneEntryPerSerialisedMember()
    {
        const sample object = filledSample();
        const QJsonValue json = Helper::save(sampleClass(), &object, QString());
        const QJsonObject expected{{"id", 7},
                                   {"name", QStringLiteral("Zoë")},
                                   {"tags", QJsonArray{"a", "b"}},
                                   {"colour", "#80ff0000"},
                                   {"owner_id", 3}};
        QCOMPARE(json, QJsonValue(expected));
    }

    void loadsWhatItSaved()
    {
        const sample original = filledSample();
        const QJsonValue json = Helper::save(sampleClass(), &original, QString());
        sample copy;
        const kz::KzBool result = Helper::load(json, sampleClass(), &copy, QString());
        QVERIFY2(result, qPrintable(result.getDescription()));
        QVERIFY(sameMembers(copy, original));
        // The original holds "hidden", so an empty text here shows that the value did not travel.
        QCOMPARE(copy.secret, QString());
    }

    void handsFormatsToMembers()
    {
        // Without this, entries left by an earlier test could satisfy the checks or make the one
        // for "secret" fail.
        receivedFormats().clear();
        const sample object = filledSample();
        Helper::save(sampleClass(), &object, QStringLiteral("CALLER_FORMAT"));
        QCOMPARE(receivedFormats().value("name"), QStringLiteral("CALLER_FORMAT"));
        QCOMPARE(receivedFormats().value("owner_id"), QStringLiteral("OWNER_FORMAT"));
        QVERIFY(!receivedFormats().contains("secret"));

        // The save in the argument runs before the load and notes an empty format for "tags". The
        // load then replaces it with CALLER_FORMAT, so the checks below see what the load passed
        // on.
        receivedFormats().clear();
        sample copy;
        QVERIFY(Helper::load(Helper::save(sampleClass(), &object, QString()), sampleClass(), &copy,
                             QStringLiteral("CALLER_FORMAT"))
                    .getValue());
        QCOMPARE(receivedFormats().value("tags"), QStringLiteral("CALLER_FORMAT"));
        QCOMPARE(receivedFormats().value("owner_id"), QStringLiteral("OWNER_FORMAT"));
    }

    // The same format also narrows a load: the full JSON contains "name", yet just the id is taken
    // from it and the target's own name stays.
    void onlyIdFormatCarriesTheIdentifierAlone()
    {
        const sample object = filledSample();
        const QJsonValue json = Helper::save(sampleClass(), &object, Helper::onlyIdFormat());
        QCOMPARE(json, QJsonValue(QJsonObject{{"id", 7}}));

        sample target;
        target.name = QStringLiteral("kept");
        const QJsonObject full = Helper::save(sampleClass(), &object, QString()).toObject();
        QVERIFY(Helper::load(full, sampleClass(), &target, Helper::onlyIdFormat()));
        QCOMPARE(target.id, 7L);
        QCOMPARE(target.name, QStringLiteral("kept"));
    }

    // A key that is absent leaves its member alone instead of resetting it to a default, so a
    // partial object works as an update.
    void missingMembersKeepTheirValues()
    {
        sample target = filledSample();
        QVERIFY(Helper::load(QJsonObject{{"name", "renamed"}}, sampleClass(), &target, QString()));
        QCOMPARE(target.name, QStringLiteral("renamed"));
        QCOMPARE(target.id, 7L);
        QCOMPARE(target.tags, QStringList({"a", "b"}));
    }

    // Null counts as a wrong kind too; it does not mean "no changes".
    void refusesWhatIsNotAnObject_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("array") << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("string") << QJsonValue("text");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("number") << QJsonValue(4);
    }

    void refusesWhatIsNotAnObject()
    {
        QFETCH(QJsonValue, value);
        sample target = filledSample();
        const kz::KzBool result = Helper::load(value, sampleClass(), &target, QString());
        QVERIFY(!result);
        QCOMPARE(result.getDescription(),
                 QStringLiteral("Unable to read an object of class 'json_registered_test::sample' "
                                "from JSON: the value is not a JSON object"));
        // The kind of the whole value is checked before a member is read, so nothing in the target
        // has changed.
        QVERIFY(sameMembers(target, filledSample()));
    }

    void failingMemberFailsTheLoad_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("message");
        // The name is a number, so the fixture member refuses it and builds the message from its
        // key. The rows below get the core converters' messages, which do not name the member.
        QTest::newRow("member's own message")
            << QJsonObject{{"id", 9}, {"name", 12}} << QStringLiteral("name: wrong JSON kind");
        // The first item is valid, but the list is replaced as a whole or not at all.
        QTest::newRow("core converter's message")
            << QJsonObject{{"tags", QJsonArray{"a", 1}}}
            << QStringLiteral("Unable to read a string list from JSON: item 1 is not a string");
        QTest::newRow("colour")
            << QJsonObject{{"colour", "not a colour"}}
            << QStringLiteral("Unable to read a colour from JSON: 'not a colour' is not a colour name");
    }

    void failingMemberFailsTheLoad()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, message);
        sample target = filledSample();
        const kz::KzBool result = Helper::load(json, sampleClass(), &target, QString());
        QVERIFY(!result);
        QCOMPARE(result.getDescription(), message);
        // The failing member itself is untouched; members before it were read.
        QCOMPARE(target.name, filledSample().name);
        QCOMPARE(target.tags, filledSample().tags);
    }

    // Saving has no way to report an error and answers null, while loading returns a failed
    // result.
    void withoutObjectOrClass()
    {
        QCOMPARE(Helper::save(sampleClass(), nullptr, QString()), QJsonValue(QJsonValue::Null));
        QCOMPARE(Helper::save(nullptr, nullptr, QString()), QJsonValue(QJsonValue::Null));
        sample target;
        // An empty object is valid input, as missing keys are allowed, so these two refusals can
        // come only from the null class and the null target.
        QVERIFY(!Helper::load(QJsonObject(), nullptr, &target, QString()));
        QVERIFY(!Helper::load(QJsonObject(), sampleClass(), nullptr, QString()));
    }
};

TVL_TEST_CLASS(KzSerializeJsonRegisteredTest);

#include "kz_serialize_json_registered_test.moc"
