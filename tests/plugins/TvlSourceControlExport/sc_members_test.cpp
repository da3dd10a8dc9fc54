// The generic member writer and the persistable level: which members are
// written, in which order and form, and the failures of missing arguments.

#include "source_control_export_builder.h"

#include "core/model/comment.h"
#include "core/model/model_registration.h"
#include "kzeron/kz_class_x.h"
#include "support/test_registry.h"

#include <QtTest>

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
};

TVL_TEST_CLASS(ScMembersTest);

void ScMembersTest::initTestCase()
{
    model::registerAllClasses();
}

void ScMembersTest::persistable_data()
{
    QTest::addColumn<QStringList>("metaData");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("dates only, no meta data member without entries")
        << QStringList() << QStringList()
        << QByteArray("{\n    \"dt_creation\": \"20240102030405\",\n    \"dt_modification\": \"\"\n}");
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
    for (int i = 0; i + 1 < metaData.size(); i += 2)
        comment.setMetaData(metaData.at(i), metaData.at(i + 1));

    sc_builder::type_json_doc doc;
    doc.SetObject();
    const kz_bool result = sc_builder::cvtPersistableToJson(comment, doc, nullptr, excluded);
    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc).toUtf8(), expected);
}

void ScMembersTest::missingArguments_data()
{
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
    kz::JzClass *descriptor = withClass ? kz::KzClassX::getClass(QStringLiteral("model::persistable")) : nullptr;
    sc_builder::type_json_doc doc;
    doc.SetObject();
    const kz_bool result = sc_builder::cvtKzRegisteredClassToJson(
        descriptor, withOwner ? static_cast<const model::persistable *>(&comment) : nullptr, doc, QStringList(),
        nullptr, QStringList());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc), QStringLiteral("{}"));
}

#include "sc_members_test.moc"
