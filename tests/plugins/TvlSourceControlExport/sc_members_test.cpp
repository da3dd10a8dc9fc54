// The generic member writer and the persistable level: which members are
// written, in which order and form, and the failures of missing arguments.

#include "source_control_export_builder.h"

#include "core/mapping/members/kz_data_member_value_ptr.h"
#include "core/model/project/comment.h"
#include "core/view/diagram/color_settings.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "support/debug_capture.h"
#include "core/model/registration/model_registration.h"
#include "kzeron/registry/kz_class_x.h"
#include "support/test_registry.h"

#include <QtTest>

// Exercises the reflection-driven writer that turns registered C++ members into JSON, and the
// typed member access by descriptor. The class descriptors are registered once before the first
// test, and the tests then look them up by name. The writer tests fill a document and compare its
// serialised text, so the order of members counts as much as their values. The failure cases check
// the returned description or the captured debug line as well as the result.
typedef plugin::source_control_export_builder sc_builder;

class ScMembersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void persistable_data();
    void persistable();
    void missingArguments_data();
    void missingArguments();
    void colorsAndFont();
    void valuePtr_data();
    void valuePtr();
};

TVL_TEST_CLASS(ScMembersTest);

void ScMembersTest::initTestCase()
{
    // QtTest runs this slot once before the others. The getClass() lookups in the later tests need
    // the descriptors registered here.
    model::registerAllClasses();
    kz::KzClassX::registerAllClasses(true, true);
}

void ScMembersTest::persistable_data()
{
    QTest::addColumn<QStringList>("metaData");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QByteArray>("expected");

    // The creation date 2024-01-02 03:04:05 is written as the digits 20240102030405. The
    // modification date is never set and still appears, as an empty string, whereas an empty meta
    // data list leaves out its member altogether.
    QTest::newRow("dates only, no meta data member without entries")
        << QStringList() << QStringList()
        << QByteArray("{\n    \"dt_creation\": \"20240102030405\",\n    \"dt_modification\": \"\"\n}");
    // The flat list holds key and value in turn, here zeta=1 and alpha=x. As zeta comes before
    // alpha in the expected text, sorting the keys would fail this row.
    QTest::newRow("meta data keep the order in which they were added")
        << QStringList({QStringLiteral("zeta"), QStringLiteral("1"), QStringLiteral("alpha"), QStringLiteral("x")})
        << QStringList()
        << QByteArray("{\n    \"dt_creation\": \"20240102030405\",\n    \"dt_modification\": \"\",\n"
                      "    \"list_meta_data\": {\n        \"zeta\": \"1\",\n        \"alpha\": \"x\"\n    }\n}");
    QTest::newRow("a further left-out key is not written")
        << QStringList() << QStringList({QStringLiteral("dt_modification")})
        << QByteArray("{\n    \"dt_creation\": \"20240102030405\"\n}");
}

void ScMembersTest::persistable()
{
    QFETCH(QStringList, metaData);
    QFETCH(QStringList, excluded);
    QFETCH(QByteArray, expected);
    model::comment comment(7);
    comment.setDateCreation(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    // Steps through the pairs: four strings give i = 0 and i = 2, and an empty list gives no turn.
    // The i + 1 bound keeps at(i + 1) inside the list.
    for (int i = 0; i + 1 < metaData.size(); i += 2)
        comment.setMetaData(metaData.at(i), metaData.at(i + 1));

    sc_builder::type_json_doc doc;
    doc.SetObject();
    // The object is a comment, but only members of its persistable level may appear, so the
    // expected texts hold no title and no trace of the 7.
    const kz_bool result = sc_builder::cvtPersistableToJson(comment, doc, nullptr, excluded);
    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc).toUtf8(), expected);
}

void ScMembersTest::missingArguments_data()
{
    // Each row leaves out exactly one of the two arguments, so the message can be tied to the one
    // that is missing.
    QTest::addColumn<bool>("withClass");
    QTest::addColumn<bool>("withOwner");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no class descriptor")
        << false << true
        << QStringLiteral("Cannot convert from kz::registered class to JSON : parameter 'pClass' is required");
    QTest::newRow("no object")
        << true << false
        << QStringLiteral("Cannot convert from kz::registered class to JSON : parameter 'pOwner' is required");
}

void ScMembersTest::missingArguments()
{
    QFETCH(bool, withClass);
    QFETCH(bool, withOwner);
    QFETCH(QString, expected);
    model::comment comment(7);
    // The descriptor is that of model::persistable, so the object below is handed over as a
    // pointer to that base class and not as a model::comment pointer.
    kz::JzClass *descriptor = withClass ? kz::KzClassX::getClass(QStringLiteral("model::persistable")) : nullptr;
    sc_builder::type_json_doc doc;
    doc.SetObject();
    const kz_bool result = sc_builder::cvtKzRegisteredClassToJson(
        descriptor, withOwner ? static_cast<const model::persistable *>(&comment) : nullptr, doc, QStringList(),
        nullptr, QStringList());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    // A refused call must leave the document as it was: still an empty object, with no member half
    // written.
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc), QStringLiteral("{}"));
}

void ScMembersTest::colorsAndFont()
{
    view::color_settings record;
    record.setColorLevel(QStringLiteral("PROJECT"));
    record.setColorKey(QStringLiteral("ENTITY_DEFAULT"));
    // No alpha is given here, so 255 is expected in the output; color_2 sets 128 to show that a
    // given alpha is kept.
    record.setColor1(QColor(1, 2, 3));
    record.setColor2(QColor(4, 5, 6, 128));
    QFont font(QStringLiteral("Sans Serif"), 11);
    font.setItalic(true);
    record.setFont(font);
    sc_builder::type_json_doc doc;
    // The string list passed after the document names the members to leave out. With color_id,
    // color_3 and font_color gone, the level, the key, two colours and the font remain, in that
    // order.
    doc.SetObject();
    const kz_bool result = sc_builder::cvtKzRegisteredClassToJson(
        kz::KzClassX::getClass(QStringLiteral("view::color_settings")), &record, doc,
        QStringList({QStringLiteral("color_id"), QStringLiteral("color_3"), QStringLiteral("font_color")}), nullptr,
        QStringList());
    QVERIFY(result);
    // The font is written as the text of QFont::toString(). That part is taken from the font at
    // run time because its format depends on the Qt version.
    const QByteArray expected = "{\n    \"color_level\": \"PROJECT\",\n    \"color_key\": \"ENTITY_DEFAULT\",\n"
                                "    \"color_1\": {\n        \"red\": 1,\n        \"green\": 2,\n        \"blue\": 3,\n"
                                "        \"alpha\": 255\n    },\n"
                                "    \"color_2\": {\n        \"red\": 4,\n        \"green\": 5,\n        \"blue\": 6,\n"
                                "        \"alpha\": 128\n    },\n"
                                "    \"font\": \""
                                + font.toString().toUtf8() + "\"\n}";
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc).toUtf8(), expected);
}

void ScMembersTest::valuePtr_data()
{
    QTest::addColumn<bool>("asFont");
    QTest::addColumn<bool>("withOwner");
    // An empty debugLine also stands for success: the test then expects a non-null pointer and no
    // debug output.
    QTest::addColumn<QString>("debugLine");

    QTest::newRow("a colour member read as a colour") << false << true << QString();
    // Asking for a QFont where the member holds a QColor must not reinterpret the memory: the
    // mismatch ends in a null pointer and one logged line.
    QTest::newRow("a colour member read as a font gives null")
        << true << true << QStringLiteral("[Kzeron] kz::JzDataMember::getValuePtr<T>() : 'bad any cast exception'");
    QTest::newRow("no owner gives null")
        << false << false
        << QStringLiteral("[Kzeron] kz::JzDataMember::getValuePtr<T>() : 'cannot access data-member pointer'");
}

void ScMembersTest::valuePtr()
{
    QFETCH(bool, asFont);
    QFETCH(bool, withOwner);
    QFETCH(QString, debugLine);
    view::color_settings record;
    record.setColor1(QColor(7, 8, 9));
    const kz::JzDataMember *member =
        kz::KzClassX::getClass(QStringLiteral("view::color_settings"))->getDataMemberX()->get_WithDaoStrategy(
            QStringLiteral("color_1"));
    QVERIFY(member);
    // The capture has to exist before getValuePtr() runs, or the lines it logs would not be
    // collected.
    const tvltest::DebugCapture debug;
    const void *owner = withOwner ? &record : nullptr;
    const bool found = asFont ? member->getValuePtr<QFont>(owner) != nullptr
                              : member->getValuePtr<QColor>(owner) != nullptr;
    QCOMPARE(found, debugLine.isEmpty());
    // The whole list is compared, so a second message would fail the row just as a missing one
    // would.
    QCOMPARE(debug.lines(), debugLine.isEmpty() ? QStringList() : QStringList({debugLine}));
    // Only the row that reads a QColor with an owner gets here, so the dereference has a valid
    // pointer and can check the value itself.
    if (found)
        QCOMPARE(*member->getValuePtr<QColor>(owner), QColor(7, 8, 9));
}

#include "sc_members_test.moc"
