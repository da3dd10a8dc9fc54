// The colour records of the open project: filing, removal, the built-in
// project records and the lookup from element to namespace to project.
#include "entity_fixtures.h"

#include "core/model/project/comment.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "color_test_fixture.h"
#include "core/view/diagram/color_settings.h"
#include "support/test_registry.h"

#include <QTest>

using view::color_settings;

namespace {

using color_test::clearAllColorLists;
using color_test::testColorRecord;

// Exercises the static colour lists in memory: which records are accepted, in what order they
// stand, and which record a lookup returns. Tests file records through insertOrUpdateColor() and
// read them back by position or by the getColorBy calls; only the lookup chain opens a project,
// because it needs an element's namespace. This sum covers all five lists, so a refused record
// that landed in any of them would be noticed.
long filedColorCount()
{
    return color_settings::m_lstColorByProject.count() + color_settings::m_lstColorByNamespace.count()
           + color_settings::m_lstColorByEntity.count() + color_settings::m_lstColorByEnum.count()
           + color_settings::m_lstColorByComment.count();
}

} // namespace

// Qt Test calls init() before and cleanup() after each test, and again for each row of a data
// table, so no row sees the records of another.
class ColorSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedRecords_data();
    void refusedRecords();
    void refilingMovesToTheEnd();
    void projectDefaults();
    void lookupChain_data();
    void lookupChain();
    void removeAllOfOneElement_data();
    void removeAllOfOneElement();
    void removeAllOfOneNamespace();
};

void ColorSettingsTest::init()
{
    clearAllColorLists();
}

// Runs even when a check has ended the test early, so an open project or a filed record does not
// reach the next test.
void ColorSettingsTest::cleanup()
{
    entity_test::closeProject();
    clearAllColorLists();
}

void ColorSettingsTest::refusedRecords_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("key");

    // The level and key here are valid but unused, as no record is built from them.
    QTest::newRow("null record") << true << "PROJECT" << "ENTITY_DEFAULT";
    QTest::newRow("empty key") << false << "PROJECT" << "";
    QTest::newRow("level in lower case") << false << "project" << "ENTITY_DEFAULT";
    QTest::newRow("unknown level") << false << "GROUP" << "ENTITY_DEFAULT|1";
}

void ColorSettingsTest::refusedRecords()
{
    QFETCH(bool, null);
    QFETCH(QString, level);
    QFETCH(QString, key);

    // One valid record is filed first, so the final count of 1 shows both that nothing was added
    // and that nothing was removed.
    color_settings::insertOrUpdateColor(testColorRecord(QStringLiteral("NAMESPACE"), QStringLiteral("ENUM_DEFAULT|app")));
    const color_settings::color_settings_ptr record = null ? nullptr : testColorRecord(level, key);
    QVERIFY(!color_settings::insertOrUpdateColor(record));
    QVERIFY(!color_settings::removeColor(record));
    QCOMPARE(filedColorCount(), 1L);
}

void ColorSettingsTest::refilingMovesToTheEnd()
{
    const QString level = QStringLiteral("ENTITY");
    QVERIFY(color_settings::insertOrUpdateColor(testColorRecord(level, QStringLiteral("ENTITY_DEFAULT|1"))));
    QVERIFY(color_settings::insertOrUpdateColor(testColorRecord(level, QStringLiteral("ENTITY_DEFAULT|2"))));
    // The same key with another contour: the order goes from 1, 2 to 2, 1 and the count stays 2.
    const auto replacement = testColorRecord(level, QStringLiteral("ENTITY_DEFAULT|1"), Qt::red);
    QVERIFY(color_settings::insertOrUpdateColor(replacement));

    QCOMPARE(color_settings::m_lstColorByEntity.count(), 2L);
    QCOMPARE(color_settings::m_lstColorByEntity.getKeyByPosition(1), QStringLiteral("ENTITY_DEFAULT|1"));
    // Compares pointers: the list holds the record it was given, not a copy.
    QCOMPARE(color_settings::getColorByEntity(QStringLiteral("ENTITY_DEFAULT"), 1), replacement);
    // Removal compares the level and the key only.
    QVERIFY(color_settings::removeColor(testColorRecord(level, QStringLiteral("ENTITY_DEFAULT|2"))));
    // The second removal finds nothing and reports false.
    QVERIFY(!color_settings::removeColor(testColorRecord(level, QStringLiteral("ENTITY_DEFAULT|2"))));
    QCOMPARE(color_settings::m_lstColorByEntity.count(), 1L);
}

void ColorSettingsTest::projectDefaults()
{
    // No one has filed the defaults at this point, as init() emptied the lists; the first project
    // lookup fills them in.
    const color_settings::color_settings_ptr normal =
        color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"));
    QVERIFY(normal);
    QCOMPARE(color_settings::m_lstColorByProject.count(), 16L);
    QCOMPARE(color_settings::m_lstColorByProject.getKeyByPosition(0), QStringLiteral("ENTITY_DEFAULT"));
    QCOMPARE(color_settings::m_lstColorByProject.getKeyByPosition(15),
             QStringLiteral("ENUM_MOUSE_HOVER_SELECTED"));
    QCOMPARE(normal->getColorLevel(), QStringLiteral("PROJECT"));
    QCOMPARE(normal->getColor1(), QColor(120, 120, 235));
    QCOMPARE(normal->getColor2(), QColor(200, 200, 255));
    QCOMPARE(normal->getColor3(), QColor(Qt::white));
    QCOMPARE(normal->getFontColor(), QColor(Qt::black));
    // There is no built-in background, so this lookup gives null and callers have to allow for
    // that.
    QVERIFY(!color_settings::getColorByProject(QStringLiteral("NAMESPACE_BACKGROUND")));

    // A changed record stays until the defaults are forced back.
    normal->setColor1(Qt::red);
    // The setter above changed the filed record itself, since the lookup returns a shared pointer
    // to it. With false, the red contour survives; the reset then restores it without adding a
    // seventeenth record.
    color_settings::initListOfColorByProject(false);
    QCOMPARE(color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"))->getColor1(),
             QColor(Qt::red));
    color_settings::resetAllColorByProject();
    QCOMPARE(color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"))->getColor1(),
             QColor(120, 120, 235));
    QCOMPARE(color_settings::m_lstColorByProject.count(), 16L);
}

void ColorSettingsTest::lookupChain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("filed");
    QTest::addColumn<QString>("found");

    // Each string is a level, a bar and the key. The list runs from the most to the least specific
    // record, so all.mid(1) drops the entity's own and all.mid(3) leaves just the project's.
    const QStringList all = {"ENTITY|ENTITY_DEFAULT|7", "NAMESPACE|ENTITY_DEFAULT|app",
                             "NAMESPACE|ENTITY_DEFAULT|", "PROJECT|ENTITY_DEFAULT"};
    QTest::newRow("entity record beats its namespace") << "entity" << all << "ENTITY_DEFAULT|7";
    // The records for "app" and for the empty namespace are both filed; entity 7 lives in "app",
    // so that one is found.
    QTest::newRow("namespace record beats the project")
        << "entity" << all.mid(1) << "ENTITY_DEFAULT|app";
    QTest::newRow("entity without records takes the project") << "entity" << all.mid(3)
                                                               << "ENTITY_DEFAULT";
    QTest::newRow("another entity's record is not taken")
        << "entity" << QStringList{"ENTITY|ENTITY_DEFAULT|8", "PROJECT|ENTITY_DEFAULT"}
        << "ENTITY_DEFAULT";
    // The ENUM record belongs to number 8, so enumeration 7 passes over it and takes the one for
    // "app".
    QTest::newRow("enumeration falls back to its namespace")
        << "enumeration"
        << QStringList{"ENUM|ENTITY_DEFAULT|8", "NAMESPACE|ENTITY_DEFAULT|app", "PROJECT|ENTITY_DEFAULT"}
        << "ENTITY_DEFAULT|app";
    // A comment does not use "app" even though a record for it is filed: its lookup goes to the
    // empty namespace.
    QTest::newRow("comment falls back to the empty namespace")
        << "comment"
        << QStringList{"NAMESPACE|COMMENT_DEFAULT|app", "NAMESPACE|COMMENT_DEFAULT|",
                       "PROJECT|COMMENT_DEFAULT"}
        << "COMMENT_DEFAULT|";
    QTest::newRow("comment record first")
        << "comment" << QStringList{"COMMENT|COMMENT_DEFAULT|7", "NAMESPACE|COMMENT_DEFAULT|"}
        << "COMMENT_DEFAULT|7";
}

void ColorSettingsTest::lookupChain()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, filed);
    QFETCH(QString, found);

    // Entity 7 and enumeration 7 live in the namespace "app".
    const model::project_ptr project = entity_test::openProject(
        {entity_test::makeEntity(7, QStringLiteral("app"), QStringLiteral("Customer"))});
    auto enumeration = std::make_shared<model::enumeration>(7);
    enumeration->setNamespace(QStringLiteral("app"));
    auto enumerations = std::make_shared<model::list_of_enumeration>();
    enumerations->insert(7, enumeration);
    project->setListOfAllEnums(enumerations);

    // The built-ins go in first, so a PROJECT record from the table replaces the default of the
    // same key.
    color_settings::initListOfColorByProject(false);
    for (const QString &each : filed) {
        const QString level = each.section(QLatin1Char('|'), 0, 0);
        // Everything after the first bar is the key, inner bar included:
        // "NAMESPACE|ENTITY_DEFAULT|app" gives "ENTITY_DEFAULT|app".
        const QString key = each.section(QLatin1Char('|'), 1);
        QVERIFY(color_settings::insertOrUpdateColor(testColorRecord(level, key)));
    }

    // The lookup takes the name without its owner, so "ENTITY_DEFAULT|7" is asked for as
    // "ENTITY_DEFAULT" with the number 7.
    const QString bareKey = found.section(QLatin1Char('|'), 0, 0);
    color_settings::color_settings_ptr record;
    if (kind == QLatin1String("entity"))
        record = color_settings::getColorByEntity(bareKey, 7);
    else if (kind == QLatin1String("enumeration"))
        record = color_settings::getColorByEnum(bareKey, 7);
    else
        record = color_settings::getColorByComment(bareKey, 7);
    QVERIFY(record);
    // The key tells which step of the chain answered, as it still carries the number or namespace
    // it was filed under.
    QCOMPARE(record->getColorKey(), found);
}

void ColorSettingsTest::removeAllOfOneElement_data()
{
    QTest::addColumn<long>("id");
    QTest::addColumn<QStringList>("left");

    // The number after the bar must match as a whole: 42 takes its two records and leaves both of
    // 420.
    QTest::newRow("42 keeps the records of 7, of 420 and without a number")
        << 42L
        << QStringList{"ENTITY_DEFAULT|7", "ENTITY_DEFAULT|420", "ENTITY_SELECTED|420",
                       "ENTITY_DEFAULT|"};
    // A key with nothing after the bar counts as number 0, so removing 0 takes "ENTITY_DEFAULT|"
    // as well.
    QTest::newRow("0 also takes the records without a number")
        << 0L
        << QStringList{"ENTITY_DEFAULT|7", "ENTITY_DEFAULT|42", "ENTITY_SELECTED|42",
                       "ENTITY_DEFAULT|420", "ENTITY_SELECTED|420"};
}

void ColorSettingsTest::removeAllOfOneElement()
{
    QFETCH(long, id);
    QFETCH(QStringList, left);

    // The expected lists follow this filing order, because removing records does not reorder the
    // rest.
    for (const char *key : {"ENTITY_DEFAULT|7", "ENTITY_DEFAULT|42", "ENTITY_SELECTED|42",
                            "ENTITY_DEFAULT|420", "ENTITY_SELECTED|420", "ENTITY_DEFAULT|"})
        color_settings::insertOrUpdateColor(
            testColorRecord(QStringLiteral("ENTITY"), QString::fromLatin1(key)));
    QVERIFY(color_settings::removeAllColorByEntity(id));

    QStringList keys;
    for (long i = 0; i < color_settings::m_lstColorByEntity.count(); ++i)
        keys << color_settings::m_lstColorByEntity.getKeyByPosition(i);
    // Comparing whole lists checks the order of the remaining keys as well as their number.
    QCOMPARE(keys, left);
}

void ColorSettingsTest::removeAllOfOneNamespace()
{
    // "apps" begins with the removed name and the last key has an empty namespace; both must stay,
    // while the entity and enumeration records of "app" go, leaving 2 of 4.
    for (const char *key : {"ENTITY_DEFAULT|app", "ENUM_DEFAULT|app", "ENTITY_DEFAULT|apps",
                            "ENTITY_DEFAULT|"})
        color_settings::insertOrUpdateColor(testColorRecord(QStringLiteral("NAMESPACE"), QString::fromLatin1(key)));
    QVERIFY(color_settings::removeAllColorByNamespace(QStringLiteral("app")));

    QCOMPARE(color_settings::m_lstColorByNamespace.count(), 2L);
    QCOMPARE(color_settings::m_lstColorByNamespace.getKeyByPosition(0), QStringLiteral("ENTITY_DEFAULT|apps"));
    QCOMPARE(color_settings::m_lstColorByNamespace.getKeyByPosition(1), QStringLiteral("ENTITY_DEFAULT|"));
}

TVL_TEST_CLASS(ColorSettingsTest);

#include "color_settings_test.moc"
