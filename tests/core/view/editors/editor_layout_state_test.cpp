// The editors' layout states in the global database: written when the real
// window closes, read back at the next start, one row per context key.
#include "entity_params_fixture.h"
#include "tests/support/test_registry.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/support/kz_singleton.h"
#include "tests/support/main_wnd_internals.h"

#include <QGroupBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

namespace {

// The order counts: lsRowCounts follows it, and the tests compare its result with lists written in
// the same order.
const QStringList layoutTables{QStringLiteral("t_view_entity_params"), QStringLiteral("t_view_property_params"),
                               QStringLiteral("t_view_relationship_params"),
                               QStringLiteral("t_view_enumeration_params")};

// "table:rows" of the four tables, all rows and the "main_window" ones.
QStringList lsRowCounts(const QString &database)
{
    const context_test::file_probe probe(database);
    // The sum over an empty table is NULL, and joining NULL to a text makes the whole text NULL,
    // hence the ifnull: an empty table reads "0/0". One "main_window" row and one of another key
    // would read "2/1".
    QStringList counts;
    for (const QString &table : layoutTables)
        counts << table + QStringLiteral(":")
                      + probe.value(QStringLiteral("SELECT count(*) || '/' || ifnull(sum(context_key = 'main_window'), 0) FROM ")
                                    + table)
                            .toString();
    return counts;
}

// The group boxes of the four panels with the table each one shows or hides.
struct ls_group
{
    // Object names for findChild, except panel, which is a name that lsPanel understands.
    const char *panel, *group, *table;
};
// The data rows of collapsedGroupsStartCollapsed point into this array by position, so a group
// added or moved before the end shifts their numbers.
const ls_group lsGroups[] = {
    {"entity", "m_grpListProperties", "m_lstProperties"},
    {"entity", "m_grpListRelationships", "m_lstRelationships"},
    {"entity", "m_grpMetaData", "m_lstMetaData"},
    {"property", "m_grpMetaData", "m_lstMetaData"},
    {"relationship", "m_grpMetaData", "m_lstMetaData"},
    {"enumeration", "m_grpListValues", "m_lstValues"},
    {"enumeration", "m_grpMetaData", "m_lstMetaData"},
};

// Takes the panel from the window's private part. The first three names are compared; whatever
// else is passed, "enumeration" included, gives the enumeration panel.
QWidget *lsPanel(const view::main_wnd &window, const QString &name)
{
    const view::main_wnd_private *views = view::main_wnd_internals::of(window);
    if (name == QStringLiteral("entity"))
        return static_cast<QWidget *>(views->m_pEntityParams);
    if (name == QStringLiteral("property"))
        return static_cast<QWidget *>(views->m_pPropertyParams);
    if (name == QStringLiteral("relationship"))
        return static_cast<QWidget *>(views->m_pRelationshipParams);
    return static_cast<QWidget *>(views->m_pEnumerationParams);
}

} // namespace

// Each test makes its own installation, directly or through the fixture, before it opens a window
// or touches a record, and reads the global database of that installation. No test relies on rows
// left by another.
class editor_layout_state_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void closesInsertThenUpdateOneRowEach();
    void collapsedGroupsStartCollapsed_data();
    void collapsedGroupsStartCollapsed();
    void blankRecordReadsAndWritesNothing();
    void recordsRoundTripByContextKey();
    void openProjectGetsNoLayoutTable();
    void refusedSaveIsShownAndTheWindowCloses();
};

// The first close has to insert and the second to update. If the second close inserted again, the
// counts would be "2/2" instead of staying at "1/1".
void editor_layout_state_test::closesInsertThenUpdateOneRowEach()
{
    const main_wnd_test::installation install;
    // The four tables exist and are empty before a window has been opened, so the rows counted
    // later come from the closes.
    QCOMPARE(lsRowCounts(install.globalDatabase()),
             (QStringList{"t_view_entity_params:0/0", "t_view_property_params:0/0", "t_view_relationship_params:0/0",
                          "t_view_enumeration_params:0/0"}));
    for (int start = 0; start < 2; ++start) {
        // The window is destroyed at the end of each turn, so the second one is a real new start
        // on the rows that the first one wrote.
        const auto window = main_wnd_test::newWindow();
        QVERIFY(window->close());
        QCOMPARE(lsRowCounts(install.globalDatabase()),
                 (QStringList{"t_view_entity_params:1/1", "t_view_property_params:1/1",
                              "t_view_relationship_params:1/1", "t_view_enumeration_params:1/1"}));
    }
    // Neither round may have put a message before the user.
    QVERIFY(install.prompter.calls.isEmpty());
}

void editor_layout_state_test::collapsedGroupsStartCollapsed_data()
{
    QTest::addColumn<QList<int>>("collapsed"); // indexes into lsGroups
    QTest::newRow("entity properties") << QList<int>{0};
    QTest::newRow("enumeration values only") << QList<int>{5};
    QTest::newRow("enumeration meta data only") << QList<int>{6};
    // These are the m_grpMetaData groups of all four panels. They share one object name, so this
    // row shows that each panel keeps its own state.
    QTest::newRow("every meta-data group") << QList<int>{2, 3, 4, 6};
}

void editor_layout_state_test::collapsedGroupsStartCollapsed()
{
    QFETCH(QList<int>, collapsed);
    const main_wnd_test::installation install;
    {
        // The inner block destroys the first window before the second is made, so the state can
        // reach the second only through what was stored.
        const auto first = main_wnd_test::newWindow();
        for (int index : collapsed) {
            auto *group = lsPanel(*first, QString::fromLatin1(lsGroups[index].panel))
                              ->findChild<QGroupBox *>(QString::fromLatin1(lsGroups[index].group));
            // setChecked does not emit clicked, which Qt keeps for the user's own clicks, so the
            // signal is emitted by hand to act out the whole click.
            group->setChecked(false);
            emit group->clicked(false);
        }
        QVERIFY(first->close());
    }
    const auto second = main_wnd_test::newWindow();
    // All seven groups are checked, not just the collapsed ones. With {5}, the values group must
    // start closed while group 6 in the same panel stays open.
    for (int index = 0; index < int(std::size(lsGroups)); ++index) {
        const QWidget *panel = lsPanel(*second, QString::fromLatin1(lsGroups[index].panel));
        const bool open = !collapsed.contains(index);
        const QString where = QString::fromLatin1(lsGroups[index].panel) + QStringLiteral(" ")
                              + QString::fromLatin1(lsGroups[index].group);
        QVERIFY2(panel->findChild<QGroupBox *>(QString::fromLatin1(lsGroups[index].group))->isChecked() == open,
                 qPrintable(where));
        // isHidden tells whether the table itself was hidden. isVisible would also be false for an
        // open group whose window is not on the screen.
        QVERIFY2(panel->findChild<QTableWidget *>(QString::fromLatin1(lsGroups[index].table))->isHidden() != open,
                 qPrintable(where));
    }
}

void editor_layout_state_test::blankRecordReadsAndWritesNothing()
{
    const main_wnd_test::installation install;
    // No window is open in this test, so it brings in the global context itself, ahead of the
    // first record.
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    // The records are made without a context key. Saving and restoring them has to succeed, which
    // shows as an error that is not valid, and still leave the database alone.
    view::entity_params entityRecord;
    view::property_params propertyRecord;
    view::relationship_params relationshipRecord;
    view::enumeration_params enumerationRecord;
    QVERIFY(!entityRecord.saveState().isValid());
    QVERIFY(!propertyRecord.saveState().isValid());
    QVERIFY(!relationshipRecord.saveState().isValid());
    QVERIFY(!enumerationRecord.saveState().isValid());
    QVERIFY(!entityRecord.restoreState().isValid());
    QVERIFY(!enumerationRecord.restoreState().isValid());
    // Success alone would not tell a skipped save from a row written under an empty key; the
    // counts do.
    QCOMPARE(lsRowCounts(install.globalDatabase()),
             (QStringList{"t_view_entity_params:0/0", "t_view_property_params:0/0", "t_view_relationship_params:0/0",
                          "t_view_enumeration_params:0/0"}));
}

void editor_layout_state_test::recordsRoundTripByContextKey()
{
    const main_wnd_test::installation install;
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    // Sets down the defaults that the rest of the test builds on: an empty key and both groups
    // expanded.
    const view::enumeration_params blank;
    QVERIFY(blank.getContextKey().isEmpty());
    QVERIFY(blank.getExpandListValues());
    QVERIFY(blank.getExpandMetaData());

    view::enumeration_params layout(nullptr, QStringLiteral("main_window"));
    // Only one of the two flags leaves its default, so mixing up the two columns would show in the
    // checks at the end.
    layout.setExpandListValues(false);
    QVERIFY(!kz::dao::save(layout).isValid());
    // A second row with both flags still true. If the fetch picked this row instead of the one
    // asked for, getExpandListValues would be true and the test would fail.
    view::enumeration_params other(nullptr, QStringLiteral("other"));
    QVERIFY(!kz::dao::save(other).isValid());

    // A new record that knows only its key; its flags start as true, so the false below can come
    // only from the fetch.
    view::enumeration_params read(nullptr, QStringLiteral("main_window"));
    QVERIFY(!kz::dao::fetch_by_id(read).isValid());
    QVERIFY(!read.getExpandListValues());
    QVERIFY(read.getExpandMetaData());
}

void editor_layout_state_test::openProjectGetsNoLayoutTable()
{
    // Here a project is open while the window closes, so there are two databases that the layout
    // could end up in.
    tvltest::entity_params_fixture fixture;
    QVERIFY(fixture.window->close());
    const QStringList projectTables = context_test::file_probe(fixture.path).tables();
    for (const QString &table : layoutTables)
        QVERIFY2(!projectTables.contains(table), qPrintable(table));
    // The same close did write the four layouts, so their absence from the project file does not
    // come from a save that never ran.
    QCOMPARE(lsRowCounts(fixture.install.globalDatabase()),
             (QStringList{"t_view_entity_params:1/1", "t_view_property_params:1/1",
                          "t_view_relationship_params:1/1", "t_view_enumeration_params:1/1"}));
}

void editor_layout_state_test::refusedSaveIsShownAndTheWindowCloses()
{
    const main_wnd_test::installation install;
    // The trigger makes SQLite abort each insert into this one table with the given text, while
    // the other three tables accept theirs.
    QVERIFY(context_test::file_probe(install.globalDatabase())
                .exec(QStringLiteral("CREATE TRIGGER refuse_layout BEFORE INSERT ON t_view_property_params "
                                     "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    const auto window = main_wnd_test::newWindow();
    // The close still has to be accepted although one of the saves fails.
    QVERIFY(window->close());
    const QStringList critical = install.prompter.texts("critical");
    // One refused table gives one message; the three saves that work add none.
    QCOMPARE(critical.size(), 1);
    // Only the start is compared, as more error text may follow the trigger's message.
    QVERIFY2(critical.first().startsWith(QStringLiteral("An error occurred saving widget state :\nrefused by test")),
             qPrintable(critical.first()));
    // The refused table stays empty and the other three have their row, so one failed save does
    // not keep the others from being written.
    QCOMPARE(lsRowCounts(install.globalDatabase()),
             (QStringList{"t_view_entity_params:1/1", "t_view_property_params:0/0", "t_view_relationship_params:1/1",
                          "t_view_enumeration_params:1/1"}));
}

TVL_TEST_CLASS(editor_layout_state_test);
#include "editor_layout_state_test.moc"
