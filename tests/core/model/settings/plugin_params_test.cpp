// Plug-in settings rows in a temporary project file: the validation of GUID
// and key, values of every kind stored and read back (containers as
// "$$JSON$$" text), and equality.

#include "core/model/model_test_fixture.h"

#include "core/model/settings/plugin_params.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using model_test::messagesOf;
using model_test::model_database;

namespace {

std::shared_ptr<model::plugin_params> setting(const QString &guid, const QString &key,
                                              const QVariant &value)
{
    auto record = std::make_shared<model::plugin_params>();
    record->setGuid(guid);
    record->setParamKey(key);
    record->setParamValue(value);
    return record;
}

} // namespace

class PluginParamsTest : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void valuesSurviveInsertAndFetch_data();
    void valuesSurviveInsertAndFetch();
    void equality_data();
    void equality();
};

TVL_TEST_CLASS(PluginParamsTest);

void PluginParamsTest::validation_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("stored");

    const QString guid = QStringLiteral("TvlCppExport");
    QTest::newRow("guid and key given is valid") << guid << "path" << QStringList() << true;
    QTest::newRow("a key of one letter between blanks is valid and keeps its blanks")
        << guid << "  k  " << QStringList() << true;
    QTest::newRow("a blank guid is refused")
        << "   " << "path" << QStringList{"Plugin GUID is empty"} << false;
    QTest::newRow("an empty key is refused")
        << guid << "" << QStringList{"Plugin parameter key is empty"} << false;
    QTest::newRow("neither guid nor key gives both messages in order")
        << "" << " \t" << QStringList{"Plugin GUID is empty", "Plugin parameter key is empty"}
        << false;
}

void PluginParamsTest::validation()
{
    QFETCH(QString, guid);
    QFETCH(QString, key);
    QFETCH(QStringList, messages);
    QFETCH(bool, stored);

    model_database database;
    const auto record = setting(guid, key, QVariant());
    QCOMPARE(messagesOf(record->kzValidate(QList<QString>())), messages);

    const QSqlError error = record->kzInsert({}, nullptr, false);
    QCOMPARE(!error.isValid(), stored);
    QCOMPARE(database.value(QStringLiteral("SELECT count(*) FROM t_plugin_params")).toInt(),
             stored ? 1 : 0);
    if (stored)
        QCOMPARE(database.value(QStringLiteral("SELECT param_key FROM t_plugin_params")).toString(),
                 key);
}

void PluginParamsTest::valuesSurviveInsertAndFetch_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("storedAsJson");

    QTest::newRow("a null value") << QVariant() << false;
    QTest::newRow("a text") << QVariant(QStringLiteral("/tmp/out")) << false;
    QTest::newRow("a boolean") << QVariant(true) << false;
    QTest::newRow("a string list is stored as JSON text")
        << QVariant(QStringList{"a", "b", "a"}) << true;
    QTest::newRow("a map is stored as JSON text")
        << QVariant(QVariantMap{{"x", 1}, {"y", QStringLiteral("z")}}) << true;
    QTest::newRow("a list is stored as JSON text")
        << QVariant(QVariantList{1, QStringLiteral("two")}) << true;
}

void PluginParamsTest::valuesSurviveInsertAndFetch()
{
    QFETCH(QVariant, value);
    QFETCH(bool, storedAsJson);

    model_database database;
    const auto record = setting(QStringLiteral("TvlDDLExport_WND"), QStringLiteral("key"), value);
    QVERIFY(!record->kzInsert({}, nullptr, false).isValid());

    const QString column =
        database.value(QStringLiteral("SELECT param_value FROM t_plugin_params")).toString();
    QCOMPARE(column.startsWith(QStringLiteral("$$JSON$$")), storedAsJson);

    model::plugin_params read(record->getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QCOMPARE(read.getGuid(), QStringLiteral("TvlDDLExport_WND"));
    QCOMPARE(read.getParamKey(), QStringLiteral("key"));
    if (value.isNull())
        QVERIFY(read.getParamValue().isNull());
    else if (value.typeId() == QMetaType::Bool)
        QCOMPARE(read.getParamValue().toBool(), value.toBool());
    else
        QCOMPARE(read.getParamValue().toString(), value.toString());
    if (value.typeId() == QMetaType::QStringList)
        QCOMPARE(read.getParamValue().toStringList(), value.toStringList());
    if (value.typeId() == QMetaType::QVariantMap)
        QCOMPARE(read.getParamValue().toMap(), value.toMap());
}

void PluginParamsTest::equality_data()
{
    QTest::addColumn<long>("otherId");
    QTest::addColumn<QString>("otherKey");
    QTest::addColumn<QVariant>("otherValue");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same id, key and value are equal") << 3L << "Path" << QVariant(1) << true;
    QTest::newRow("keys differing in letter case are not equal")
        << 3L << "path" << QVariant(1) << false;
    QTest::newRow("different values are not equal") << 3L << "Path" << QVariant(2) << false;
    QTest::newRow("different ids are not equal") << 4L << "Path" << QVariant(1) << false;
}

void PluginParamsTest::equality()
{
    QFETCH(long, otherId);
    QFETCH(QString, otherKey);
    QFETCH(QVariant, otherValue);
    QFETCH(bool, equal);

    model::plugin_params first(3);
    first.setGuid(QStringLiteral("g"));
    first.setParamKey(QStringLiteral("Path"));
    first.setParamValue(1);
    model::plugin_params second(otherId);
    second.setGuid(QStringLiteral("g"));
    second.setParamKey(otherKey);
    second.setParamValue(otherValue);
    QCOMPARE(first == second, equal);
}

#include "plugin_params_test.moc"
