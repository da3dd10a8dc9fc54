// The installation's settings record: its defaults, the widths read back
// from stored rows through the validating getters, the mapping-library path
// with and without its environment references, and equality.

#include "core/model/model_test_fixture.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QtTest>

using model_test::model_database;

class GlobalParamsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void storedWidthsReadThroughTheGetters_data();
    void storedWidthsReadThroughTheGetters();
    void rowSurvivesInsertAndFetch();
    void kzeronPathExpansion_data();
    void kzeronPathExpansion();
    void equalityComparesStoredWidths();
};

TVL_TEST_CLASS(GlobalParamsTest);

void GlobalParamsTest::defaults()
{
    const model::global_params record;
    QCOMPARE(record.getId(), 1L);
    QCOMPARE(model::global_params(7).getId(), 7L);
    QCOMPARE(record.getEntityWidth(), 150);
    QCOMPARE(record.getEnumerationWidth(), 150);
    QCOMPARE(record.getCommentWidth(), 200);
    QVERIFY(!record.getAutoLoadLastProjectAtStartup());
    QVERIFY(!record.getDisplayPropertyTypeInEntitiesViewer());
    QVERIFY(!record.getOldStyleToDrawRelationship());
    QVERIFY(!record.getDisableUndoRedo());
    QVERIFY(record.getRecentProjects().isEmpty());
    QVERIFY(record.getLastProjectLocation().isEmpty());
    QVERIFY(record.getKzeronPath(false).isEmpty());
}

void GlobalParamsTest::storedWidthsReadThroughTheGetters_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("entity");
    QTest::addColumn<int>("comment");

    QTest::newRow("49 is below the range") << 49 << 150 << 200;
    QTest::newRow("50 is the lowest width") << 50 << 50 << 50;
    QTest::newRow("500 is the highest width") << 500 << 500 << 500;
    QTest::newRow("501 is above the range") << 501 << 150 << 200;
    QTest::newRow("0 reads as the default") << 0 << 150 << 200;
    QTest::newRow("a negative width reads as the default") << -20 << 150 << 200;
}

void GlobalParamsTest::storedWidthsReadThroughTheGetters()
{
    QFETCH(int, stored);
    QFETCH(int, entity);
    QFETCH(int, comment);

    model_database database;
    model::global_params record;
    QVERIFY(!record.kzInsert({}, nullptr, false).isValid());
    QVERIFY(database.exec(QStringLiteral("UPDATE t_global_params SET entity_width = ?, "
                                         "enumeration_width = ?, comment_width = ? WHERE id = 1"),
                          {stored, stored, stored}));

    model::global_params read;
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QCOMPARE(read.getEntityWidth(), entity);
    QCOMPARE(read.getEnumerationWidth(), entity);
    QCOMPARE(read.getCommentWidth(), comment);
    // The stored value stays as it is.
    QCOMPARE(database.value(QStringLiteral("SELECT entity_width FROM t_global_params")).toInt(),
             stored);
}

void GlobalParamsTest::rowSurvivesInsertAndFetch()
{
    model_database database;
    model::global_params record;
    QVERIFY(!record.kzInsert({}, nullptr, false).isValid());
    // Repeats and letter case are kept as stored.
    const QStringList recent{QStringLiteral("/p/a|a"), QStringLiteral("/p/b|B"),
                             QStringLiteral("/p/a|A")};
    QVERIFY(database.exec(QStringLiteral("UPDATE t_global_params SET list_recent_projects = ?, "
                                         "kzeron_path = ?, disable_undo_redo = 1 WHERE id = 1"),
                          {kz::KzArchive_ToString<QStringList>::toString(recent, 1),
                           QStringLiteral("$$(K)/include")}));
    model::global_params read;
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QCOMPARE(read.getRecentProjects(), recent);
    QCOMPARE(read.getKzeronPath(false), QStringLiteral("$$(K)/include"));
    QVERIFY(read.getDisableUndoRedo());
    QVERIFY(!read.getAutoLoadLastProjectAtStartup());
}

void GlobalParamsTest::kzeronPathExpansion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("expanded");

    QTest::newRow("a set variable is replaced")
        << "$$(KZERON_DIR)/include" << QByteArray("/opt/k") << "/opt/k/include";
    QTest::newRow("an unset variable reads as empty")
        << "$$(KZERON_DIR)/include" << QByteArray() << "/include";
    QTest::newRow("a reference without its closing parenthesis stays")
        << "$$(KZERON_DIR/include" << QByteArray("/opt/k") << "$$(KZERON_DIR/include";
    QTest::newRow("a variable naming itself stops")
        << "$$(KZERON_DIR)/x" << QByteArray("$$(KZERON_DIR)") << "";
}

void GlobalParamsTest::kzeronPathExpansion()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, variable);
    QFETCH(QString, expanded);

    model_database database;
    if (variable.isNull())
        qunsetenv("KZERON_DIR");
    else
        qputenv("KZERON_DIR", variable);
    model::global_params record;
    QVERIFY(!record.kzInsert({}, nullptr, false).isValid());
    QVERIFY(database.exec(QStringLiteral("UPDATE t_global_params SET kzeron_path = ?"), {stored}));
    QVERIFY(!record.kzFetchById(QVariant(), {}, {}, nullptr).isValid());

    QCOMPARE(record.getKzeronPath(false), stored);
    const QString read = record.getKzeronPath(true);
    qunsetenv("KZERON_DIR");
    if (!expanded.isEmpty())
        QCOMPARE(read, expanded);
}

void GlobalParamsTest::equalityComparesStoredWidths()
{
    model_database database;
    model::global_params first;
    model::global_params second;
    QVERIFY(first == second);
    QVERIFY(!first.kzInsert({}, nullptr, false).isValid());
    QVERIFY(!second.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(database.exec(QStringLiteral("UPDATE t_global_params SET entity_width = 20")));
    QVERIFY(!first.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    // Both read as 150, yet the stored widths differ.
    QCOMPARE(first.getEntityWidth(), second.getEntityWidth());
    QVERIFY(!(first == second));
    QVERIFY(database.exec(QStringLiteral("UPDATE t_global_params SET entity_width = 150")));
    QVERIFY(!first.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(first == second);
}

#include "global_params_test.moc"
