// The row grids' pools of row widgets: made in advance, taken by a fill,
// refilled by the timer, owned and freed by their own grid.
#include "row_grid_fixture.h"
#include "tests/support/test_registry.h"

#include "core/model/entity_fixtures.h"

#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using tvltest::pooled_widgets;
using tvltest::row_grid_fixture;

namespace {

// Names run p0, p1, ... and ids 100, 101, ...: a count of 149 ends at p148 with id 248. No id is
// 0, so the fixture treats them all as stored.
void pgAddPlainProperties(row_grid_fixture &fixture, int count)
{
    for (int index = 0; index < count; ++index)
        fixture.addStored(QStringLiteral("p%1").arg(index), 100 + index);
}

// Relies on the timer being a child object of the grid; findChild() returns null otherwise, and
// the callers use the result unchecked.
QTimer *pgRefillTimer(const row_grid_fixture &fixture)
{
    return fixture.grid()->findChild<QTimer *>();
}

} // namespace

class row_grid_pools_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and data row; test mode points the standard
    // paths away from the user's own settings and data.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void gridsPrepareTheirPools_data();
    void gridsPrepareTheirPools();
    void fillWithinThePoolsCreatesNoWidget();
    void largeFillCreatesTheRestAndTheTimerRefills();
    void twoGridsServeTheirOwnRows();
    void pooledWidgetsShownInRowsTakeUpdates_data();
    void pooledWidgetsShownInRowsTakeUpdates();
};

void row_grid_pools_test::gridsPrepareTheirPools_data()
{
    QTest::addColumn<int>("kind");
    // The kind travels as an int, a type Qt's meta-type system already knows, and is cast back to
    // the enum after QFETCH.
    QTest::newRow("property grid: 151 widgets in each of its 9 pools") << int(row_grid_fixture::properties);
    QTest::newRow("relationship grid: 41 widgets in each of its 14 pools") << int(row_grid_fixture::relations);
}

void row_grid_pools_test::gridsPrepareTheirPools()
{
    QFETCH(int, kind);
    {
        row_grid_fixture fixture(static_cast<row_grid_fixture::grid_kind>(kind));
        const pooled_widgets pooled = pooled_widgets::count();
        if (kind == row_grid_fixture::properties) {
            QCOMPARE(pooled.typeCombos, 151);
            QCOMPARE(pooled.decorationCombos, 151);
            QCOMPARE(pooled.collectionCombos, 151);
            // Two pools hold buttons, so their widgets add up: 2 * 151 = 302. The multipliers with
            // the single counts make the 9 pools of this grid: 3 combo, 2 button, 2 edit and 2
            // check box pools.
            QCOMPARE(pooled.buttons, 2 * 151);
            QCOMPARE(pooled.nameRuleEdits, 151);
            QCOMPARE(pooled.plainEdits, 151);
            QCOMPARE(pooled.checkBoxContainers, 2 * 151);
        } else {
            QCOMPARE(pooled.targetCombos, 41);
            QCOMPARE(pooled.relationDecorationCombos, 41);
            QCOMPARE(pooled.allCollectionCombos, 41);
            QCOMPARE(pooled.buttons, 2 * 41);
            // Four pools of edits with a validator give 164, and five of check box containers 205;
            // with three combo and two button pools that makes 14.
            QCOMPARE(pooled.nameRuleEdits, 4 * 41);
            QCOMPARE(pooled.plainEdits, 0);
            QCOMPARE(pooled.checkBoxContainers, 5 * 41);
        }
        QVERIFY(!pgRefillTimer(fixture)->isActive());
    }
    // A widget left behind without a parent would still be in allWidgets() and count as pooled, so
    // the sum reaches 0 only if the grid freed it.
    const pooled_widgets freed = pooled_widgets::count();
    QCOMPARE(freed.buttons + freed.nameRuleEdits + freed.plainEdits + freed.checkBoxContainers, 0);
}

void row_grid_pools_test::fillWithinThePoolsCreatesNoWidget()
{
    row_grid_fixture fixture(row_grid_fixture::properties);
    pgAddPlainProperties(fixture, 149);
    // Taken after the pools exist and before fill(), so that a difference can come from the fill
    // alone.
    const int widgetsBefore = static_cast<int>(QApplication::allWidgets().size());
    fixture.grid()->fill();
    // The 149 plain properties and the empty last row make 150; the key property gets no row. One
    // type combo of 151 stays in the pool.
    QCOMPARE(fixture.table->rowCount(), 150);
    QCOMPARE(static_cast<int>(QApplication::allWidgets().size()), widgetsBefore);
    QCOMPARE(pooled_widgets::count().typeCombos, 1);
}

void row_grid_pools_test::largeFillCreatesTheRestAndTheTimerRefills()
{
    row_grid_fixture fixture(row_grid_fixture::properties);
    pgAddPlainProperties(fixture, 200);
    const auto typeCombosInTable = [&fixture] {
        int count = 0;
        for (int row = 0; row < fixture.table->rowCount(); ++row)
            count += fixture.cell<QComboBox>(row, 4) != nullptr;
        return count;
    };
    fixture.grid()->fill();
    QCOMPARE(fixture.table->rowCount(), 201);
    QCOMPARE(typeCombosInTable(), 201);
    // 151 rows came from the pools; the 50 others were made on the spot.
    QCOMPARE(pooled_widgets::count().typeCombos, 0);
    // Checked before the event loop runs again; the QTRY macros below process events, which lets
    // the timer fire.
    QVERIFY(pgRefillTimer(fixture)->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(pooled_widgets::count().typeCombos, 152, 120000);
    // The type combos reaching 152 says nothing of the other pools, so the timer must stop before
    // they are counted. The 120000 ms are a ceiling, and the wait ends as soon as the condition
    // holds.
    QTRY_VERIFY_WITH_TIMEOUT(!pgRefillTimer(fixture)->isActive(), 120000);
    const pooled_widgets pooled = pooled_widgets::count();
    QCOMPARE(pooled.decorationCombos, 152);
    QCOMPARE(pooled.checkBoxContainers, 2 * 152);
}

void row_grid_pools_test::twoGridsServeTheirOwnRows()
{
    row_grid_fixture first(row_grid_fixture::properties);
    first.grid()->fill();
    auto secondGroup = std::make_unique<QGroupBox>(QStringLiteral("List of properties"));
    // The group box owns the table. The grid is declared after the group box, so it is destroyed
    // first, while its table still exists.
    auto *secondTable = new QTableWidget(secondGroup.get());
    view::list_properties_params second(secondTable, secondGroup.get(), secondGroup->title());
    second.setEntity(entity_test::makeEntity(3, QStringLiteral("shop"), QStringLiteral("Shelf")));
    second.fill();

    // Typing in the empty last row turns it into a property and appends a new empty row: rows go
    // from 1 to 2, while the title counts one property. The first grid must stay at 1 row and
    // "(0)".
    QTest::keyClicks(qobject_cast<QLineEdit *>(secondTable->cellWidget(0, 3)), QStringLiteral("size"));
    QCOMPARE(secondTable->rowCount(), 2);
    QVERIFY(second.getPropertyRow(0));
    QCOMPARE(secondGroup->title(), QStringLiteral("List of properties (1)"));
    QCOMPARE(first.table->rowCount(), 1);
    QCOMPARE(first.groupBox->title(), QStringLiteral("List of properties (0)"));

    // The same in the other direction: typing in the first grid must not add a row to the second.
    QTest::keyClicks(first.nameEdit(0), QStringLiteral("title"));
    QCOMPARE(first.table->rowCount(), 2);
    QCOMPARE(secondTable->rowCount(), 2);
}

void row_grid_pools_test::pooledWidgetsShownInRowsTakeUpdates_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("typed");
    for (const int kind : {int(row_grid_fixture::properties), int(row_grid_fixture::relations)}) {
        const QByteArray grid = kind == row_grid_fixture::properties ? "property grid: " : "relationship grid: ";
        QTest::newRow(grid + "rows of a fill") << kind << false;
        QTest::newRow(grid + "the row added by typing") << kind << true;
    }
}

// Widgets that a fill or a typed row takes from the pools paint in their rows.
void row_grid_pools_test::pooledWidgetsShownInRowsTakeUpdates()
{
    QFETCH(int, kind);
    QFETCH(bool, typed);
    row_grid_fixture fixture(static_cast<row_grid_fixture::grid_kind>(kind));
    fixture.addStored(QStringLiteral("title"), 31);
    fixture.grid()->fill();
    // Row 0 holds the stored object and row 1 is the empty last row, so typing there makes a third
    // row.
    if (typed)
        QTest::keyClicks(fixture.nameEdit(1), QStringLiteral("price"));
    QCOMPARE(fixture.table->rowCount(), typed ? 3 : 2);
    QVERIFY(fixture.table->updatesEnabled());
    for (int row = 0; row < fixture.table->rowCount(); ++row) {
        for (int column = 0; column < fixture.table->columnCount(); ++column) {
            QWidget *widget = fixture.table->cellWidget(row, column);
            if (!widget)
                continue;
            // A widget whose updates are disabled does not repaint, though it sits in its cell.
            // Children are checked too, since a check box lies inside a container.
            QVERIFY2(widget->updatesEnabled(), qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
            for (const QWidget *child : widget->findChildren<QWidget *>())
                QVERIFY(child->updatesEnabled());
        }
    }
}

// The class is declared in this source file, so the moc output for its Q_OBJECT must be included
// after it.
TVL_TEST_CLASS(row_grid_pools_test);

#include "row_grid_pools_test.moc"
