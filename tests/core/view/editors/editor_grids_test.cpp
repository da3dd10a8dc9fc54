// The behaviours that every editor grid shares (the two row grids and the
// two key/value grids), as one table of cases over the four of them.
#include "key_value_grid_fixture.h"
#include "row_grid_fixture.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/editors/editor_table.h"
#include "tests/support/test_registry.h"

#include <QApplication>
#include <QLayout>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The kinds form two families: properties and relations run on a row_grid_fixture, meta_data and
// enum_values on a key_value_grid_fixture. egRowName uses the numeric value as an index into its
// labels, so the order here and there must stay the same. A new kind also needs an entry in
// eg_all_kinds, or the shared cases skip it.
enum class eg_kind { properties, relations, meta_data, enum_values };
// What changes in a grid between two fits.
enum class eg_change { nothing, wider_item, column_resized_by_hand, larger_font, narrower_table, one_more_row };

} // namespace

// Q_DECLARE_METATYPE specialises a Qt template, so it stands at global scope between the two
// unnamed namespaces. It must also come before the first addColumn or QFETCH that uses the type,
// since test data is carried by meta type.
Q_DECLARE_METATYPE(eg_kind)
Q_DECLARE_METATYPE(eg_change)

namespace {

// One grid of any kind behind the same questions.
class eg_grid
{
public:
    // Exactly one of the two fixtures is built and the other pointer stays null for the life of
    // the object. The methods below tell the two families apart by that null or by m_kind, so both
    // must keep agreeing.
    explicit eg_grid(eg_kind kind) : m_kind(kind)
    {
        if (kind == eg_kind::properties || kind == eg_kind::relations)
            m_rows = std::make_unique<tvltest::row_grid_fixture>(
                kind == eg_kind::properties ? tvltest::row_grid_fixture::properties
                                            : tvltest::row_grid_fixture::relations);
        else
            m_pairs = std::make_unique<tvltest::key_value_grid_fixture>(
                kind == eg_kind::meta_data ? tvltest::key_value_grid_fixture::meta_data
                                           : tvltest::key_value_grid_fixture::enum_values);
    }

    bool isRowGrid() const { return m_rows != nullptr; }
    QTableWidget *table() const { return m_rows ? m_rows->table : m_pairs->table; }
    QString title() const { return m_rows ? m_rows->groupBox->title() : m_pairs->groupBox->title(); }
    QString baseTitle() const { return m_rows ? m_rows->baseTitle() : m_pairs->baseTitle(); }
    void fill()
    {
        if (m_rows)
            m_rows->grid()->fill();
        else
            m_pairs->grid->fill();
    }
    // A stored element (row grids) or a pair (key/value grids).
    void addStored(const QString &name, long id)
    {
        // A pair has no id, so `id` is dropped for the key/value grids and the value is set to
        // "1": addStored("title", 31) gives the pair title=1 there. Callers run fill() afterwards
        // to see the new row.
        if (m_rows)
            m_rows->addStored(name, id);
        else
            m_pairs->addOwnerPair(name, QStringLiteral("1"));
    }
    void resize()
    {
        if (m_rows)
            m_rows->grid()->resizeTableWidget();
        else
            m_pairs->grid->resizeTableWidget();
    }
    QLineEdit *nameEdit(int row) const { return m_rows ? m_rows->nameEdit(row) : m_pairs->keyEdit(row); }
    // The value, or a property's default value; a new relationship row
    // has no text field enabled besides its name.
    QLineEdit *valueEdit(int row) const
    {
        if (!m_rows)
            return m_pairs->valueEdit(row);
        // Null for relations, so a caller that runs over all kinds must check the result before
        // typing into it.
        return m_kind == eg_kind::properties ? m_rows->cell<QLineEdit>(row, 7) : nullptr;
    }
    QPushButton *deleteButton(int row) const { return m_rows ? m_rows->deleteButton(row) : m_pairs->deleteButton(row); }
    // Row grids: whether the row holds an object; key/value grids: a key.
    bool rowInUse(int row) const
    {
        // A key/value row has no object to ask for, so a non-empty key stands for being in use.
        // The trailing empty row therefore answers false in both families.
        if (m_pairs)
            return !m_pairs->grid->getKeyRow(row).isEmpty();
        return m_kind == eg_kind::properties ? m_rows->propertyGrid->getPropertyRow(row) != nullptr
                                             : m_rows->relationGrid->getRelationRow(row) != nullptr;
    }
    // The ids recorded for deletion; empty for a null list.
    QList<long> deletedIds() const
    {
        QList<long> ids;
        // The kind is tested first because m_rows is null for the key/value grids; they fall
        // through both conditions and give an empty list. The list itself is tested next, as it
        // may be null when nothing has been deleted.
        if (m_kind == eg_kind::properties && m_rows->propertyGrid->getListOfPropertiesToDelete())
            for (const auto &each : *m_rows->propertyGrid->getListOfPropertiesToDelete())
                ids << each.first;
        if (m_kind == eg_kind::relations && m_rows->relationGrid->getListOfRelationsToDelete())
            for (const auto &each : *m_rows->relationGrid->getListOfRelationsToDelete())
                ids << each.first;
        return ids;
    }
    bool hasDeleteList() const
    {
        // For row grids only: any kind other than properties goes to the relation grid through
        // m_rows, which is null for key/value grids. Unlike deletedIds(), this tells a null list
        // from an empty one.
        return m_kind == eg_kind::properties ? m_rows->propertyGrid->getListOfPropertiesToDelete() != nullptr
                                             : m_rows->relationGrid->getListOfRelationsToDelete() != nullptr;
    }
    QStringList names() const
    {
        // One entry for each table row, the empty last row included. That is why the expected
        // lists in the tests end in an empty string.
        QStringList shown;
        for (int row = 0; row < table()->rowCount(); ++row)
            shown << nameEdit(row)->text();
        return shown;
    }
    // Dereferences m_rows, so it may be called for properties and relations only.
    tvltest::row_grid_fixture &rows() { return *m_rows; }

private:
    eg_kind m_kind;
    std::unique_ptr<tvltest::row_grid_fixture> m_rows;
    std::unique_ptr<tvltest::key_value_grid_fixture> m_pairs;
};

const eg_kind eg_all_kinds[] = {eg_kind::properties, eg_kind::relations, eg_kind::meta_data, eg_kind::enum_values};

QByteArray egRowName(eg_kind kind, const char *behaviour)
{
    // Indexed by the value of eg_kind, in the order of its enumerators: relations has the value 1
    // and gives "relationships: " followed by the behaviour.
    static const char *const names[] = {"properties", "relationships", "meta data", "values"};
    return QByteArray(names[static_cast<int>(kind)]) + ": " + behaviour;
}

// One row per grid kind for the same behaviour.
void egRowsForAllKinds(const char *behaviour)
{
    QTest::addColumn<eg_kind>("kind");
    for (const eg_kind kind : eg_all_kinds)
        QTest::newRow(egRowName(kind, behaviour)) << kind;
}

// Shows the grid's form with a line edit after the grid; null when the
// window does not become active.
QLineEdit *egShowWithFieldAfter(eg_grid &grid)
{
    // The new field goes into the form's own layout, which also makes the form its owner, so
    // callers must not delete it. The window has to be active and not merely visible, because
    // keyboard focus is only given within the active window.
    QWidget *form = grid.table()->window();
    auto *after = new QLineEdit(form);
    form->layout()->addWidget(after);
    form->show();
    return QTest::qWaitForWindowActive(form) ? after : nullptr;
}

// Presses Tab in the focused widget until `after` has the focus: the
// widgets that took it, `after` last; at most 200 presses.
QList<QWidget *> egTabUntil(const QWidget *after)
{
    QList<QWidget *> visited;
    // The key goes to whichever widget has the focus at that moment, so a caller must set the
    // focus first. The starting widget is not in the result, and the list is empty if `after`
    // already has the focus. The limit ends the loop when Tab never leaves the grid; the last
    // entry is then not `after`.
    for (int press = 0; press < 200 && QApplication::focusWidget() != after; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    return visited;
}

// The row heights and column widths of a table.
QList<int> egSizes(const QTableWidget *table)
{
    // Heights come first, then widths: 3 rows and 5 columns give 8 numbers. Two tables with
    // different row counts therefore differ in length as well, and a plain list comparison finds
    // it.
    QList<int> sizes;
    for (int row = 0; row < table->rowCount(); ++row)
        sizes << table->rowHeight(row);
    for (int column = 0; column < table->columnCount(); ++column)
        sizes << table->columnWidth(column);
    return sizes;
}

// Fills a grid that holds the stored "title" (31) and "price" (32).
void egFillWithTwoStored(eg_grid &grid)
{
    // After the fill the table has 3 rows: title in row 0, price in row 1 and the empty row in row
    // 2. The row numbers in the tests below rely on this.
    grid.addStored(QStringLiteral("title"), 31);
    grid.addStored(QStringLiteral("price"), 32);
    grid.fill();
}

} // namespace

// Each test slot is paired with a slot of the same name ending in _data, which Qt Test runs first
// to get the rows. The grids are local to each test call, so no row of a table sees what another
// one left behind.
class editor_grids_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every data row, and the fixtures are built inside the tests, so
    // the test locations of QStandardPaths are in force before any of them exists.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void emptyGridShowsOneEmptyRow_data();
    void emptyGridShowsOneEmptyRow();
    void typingIntoTheEmptyRow_data();
    void typingIntoTheEmptyRow();
    void deleteButtons_data();
    void deleteButtons();
    void movesOnlyRefocusAtTheEdges_data();
    void movesOnlyRefocusAtTheEdges();
    void aMovedNewRowIsFreedWhenDeleted_data();
    void aMovedNewRowIsFreedWhenDeleted();
    void returnMovesTheFocus_data();
    void returnMovesTheFocus();
    void tabWalksTheTypedCellsThenTheButtons_data();
    void tabWalksTheTypedCellsThenTheButtons();
    void shiftTabFromAfterTheGridEntersItsLastTypedCell_data();
    void shiftTabFromAfterTheGridEntersItsLastTypedCell();
    void fitsMeasureAsThePlainDelegate_data();
    void fitsMeasureAsThePlainDelegate();
    void cellLineEditsMeasureAsPlainOnes_data();
    void cellLineEditsMeasureAsPlainOnes();
    void refillsKeepTheirDelegate_data();
    void refillsKeepTheirDelegate();
    void refilledRowsPointToTheirElements_data();
    void refilledRowsPointToTheirElements();
    void refilledRelationRowsShowAFreshFill_data();
    void refilledRelationRowsShowAFreshFill();
    void headersMeasureAsPlainOnes_data();
    void headersMeasureAsPlainOnes();
    void refitsFollowWhatChanged_data();
    void refitsFollowWhatChanged();
    void refilledHeightsMeasureAsThePlainDelegate_data();
    void refilledHeightsMeasureAsThePlainDelegate();
    void refilledPairRowsPointToTheirKeys_data();
    void refilledPairRowsPointToTheirKeys();
};

void editor_grids_test::fitsMeasureAsThePlainDelegate_data()
{
    egRowsForAllKinds("a fit gives the sizes that measuring every cell gives");
}

void editor_grids_test::fitsMeasureAsThePlainDelegate()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    grid.nameEdit(1)->setText(QStringLiteral("a much longer name than the others"));
    QTableWidget *table = grid.table();
    // A cell with an item is measured by its text, also where a widget lies.
    table->setItem(0, table->columnCount() - 1,
                   new QTableWidgetItem(QStringLiteral("a text wider than the widget of its cell")));
    // Rows are measured before columns, so a row's height is taken at the widths that the pass
    // before left. The order must be the same for both delegates being compared.
    const auto sizes = [table]() {
        table->resizeRowsToContents();
        table->resizeColumnsToContents();
        return egSizes(table);
    };
    // The cast proves that the grid installed its own delegate, and the pointer is kept to put it
    // back after the comparison.
    auto *delegate = dynamic_cast<view::editor_table::grid_delegate *>(table->itemDelegate());
    QVERIFY(delegate);
    // Wrapped texts take their height from the widths of the pass before.
    sizes();
    // The unrecorded pass before this has already settled the column widths, so the recorded pass
    // and the plain one start from the same widths. Without it, the first would take its heights
    // from the widths of the fill and the second from fitted ones, and wrapped texts could differ
    // for that reason alone.
    delegate->beginFit();
    const QList<int> fitted = sizes();
    delegate->endFit();
    // A table does not take ownership of a delegate set on it. The grid's own one survives the
    // swap, and this local one has to be replaced again before it goes out of scope.
    QStyledItemDelegate plain;
    table->setItemDelegate(&plain);
    QCOMPARE(fitted, sizes());
    table->setItemDelegate(delegate);
}

void editor_grids_test::emptyGridShowsOneEmptyRow_data()
{
    egRowsForAllKinds("no element gives one empty row and the count 0");
}

void editor_grids_test::emptyGridShowsOneEmptyRow()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    grid.fill();
    QCOMPARE(grid.table()->rowCount(), 1);
    QVERIFY(!grid.rowInUse(0));
    // The title counts the rows in use, not the table's rows: one row on screen, but " (0)" in the
    // title.
    QCOMPARE(grid.title(), grid.baseTitle() + QStringLiteral(" (0)"));
}

void editor_grids_test::typingIntoTheEmptyRow_data()
{
    QTest::addColumn<eg_kind>("kind");
    QTest::addColumn<bool>("valueBringsRowIntoUse");
    // Only a property comes into being from its value cell. A key/value row needs a key before it
    // counts, and a new relationship row has no value cell to type into, so its flag is never
    // read.
    for (const eg_kind kind : eg_all_kinds)
        QTest::newRow(egRowName(kind, "the first character of the name adds a row, more add nothing"))
            << kind << (kind == eg_kind::properties);
}

void editor_grids_test::typingIntoTheEmptyRow()
{
    QFETCH(eg_kind, kind);
    QFETCH(bool, valueBringsRowIntoUse);
    {
        eg_grid grid(kind);
        grid.fill();
        // One character first, then two more, to show that only the step from empty to not empty
        // adds a row: "a" gives 2 rows and the count 1, and "abc" still has 2 rows.
        QTest::keyClick(grid.nameEdit(0), Qt::Key_A);
        QVERIFY(grid.rowInUse(0));
        QCOMPARE(grid.table()->rowCount(), 2);
        QCOMPARE(grid.title(), grid.baseTitle() + QStringLiteral(" (1)"));
        QTest::keyClicks(grid.nameEdit(0), QStringLiteral("bc"));
        QCOMPARE(grid.table()->rowCount(), 2);
        QCOMPARE(grid.names(), (QStringList{QStringLiteral("abc"), QString()}));
        QVERIFY(!grid.rowInUse(1));
    }
    // A second grid, as the first one already has a row in use and could not show what typing a
    // value alone does.
    eg_grid grid(kind);
    grid.fill();
    // Relations end here, since valueEdit() gives null for them.
    if (!grid.valueEdit(0))
        return;
    QTest::keyClicks(grid.valueEdit(0), QStringLiteral("1"));
    QCOMPARE(grid.table()->rowCount(), valueBringsRowIntoUse ? 2 : 1);
    QCOMPARE(grid.rowInUse(0), valueBringsRowIntoUse);
}

void editor_grids_test::deleteButtons_data()
{
    egRowsForAllKinds("the empty row stays, stored rows are recorded, new ones are not");
}

void editor_grids_test::deleteButtons()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    // Typing into the empty row 2 makes it a new, never stored row and adds the next empty one:
    // title, price, fresh and the empty row make 4.
    QTest::keyClicks(grid.nameEdit(2), QStringLiteral("fresh"));
    QCOMPARE(grid.table()->rowCount(), 4);

    // Row 3 is the empty row; its button must leave the table as it is, or there would be no row
    // left to type into.
    QTest::mouseClick(grid.deleteButton(3), Qt::LeftButton);
    QCOMPARE(grid.names(), (QStringList{"title", "price", "fresh", ""}));
    // The new row goes before the stored one: after deleting row 2, title is still in row 0, so
    // the second click needs no adjusted index.
    QTest::mouseClick(grid.deleteButton(2), Qt::LeftButton);
    QTest::mouseClick(grid.deleteButton(0), Qt::LeftButton);
    QCOMPARE(grid.names(), (QStringList{"price", ""}));
    QCOMPARE(grid.title(), grid.baseTitle() + QStringLiteral(" (1)"));
    if (!grid.isRowGrid())
        return;
    // Two rows were deleted, but only title had a stored id. The row "fresh" was never stored, so
    // it leaves nothing to delete later.
    QCOMPARE(grid.deletedIds(), QList<long>{31});
    // A new fill starts a new round of editing: the list of the round before is dropped to null
    // and not just emptied.
    grid.fill();
    QVERIFY(!grid.hasDeleteList());
}

void editor_grids_test::movesOnlyRefocusAtTheEdges_data()
{
    QTest::addColumn<eg_kind>("kind");
    QTest::newRow(egRowName(eg_kind::properties, "moves record nothing; the edges only refocus"))
        << eg_kind::properties;
    QTest::newRow(egRowName(eg_kind::relations, "moves record nothing; the edges only refocus"))
        << eg_kind::relations;
}

void editor_grids_test::movesOnlyRefocusAtTheEdges()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    grid.table()->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.table()->window()));
    view::row_grid_params *rows = grid.rows().grid();

    // moveSelectedRow() takes the row from the focused cell, so the focus has to be set before
    // each first move. True moves up and false moves down.
    grid.nameEdit(0)->setFocus();
    rows->moveSelectedRow(true);
    QCOMPARE(grid.names(), (QStringList{"title", "price", ""}));
    QVERIFY(grid.nameEdit(0)->hasFocus());
    // Row 1 is the last row with an element. The empty row below it does not count as a place to
    // move to, so moving down changes nothing here.
    grid.nameEdit(1)->setFocus();
    rows->moveSelectedRow(false);
    QCOMPARE(grid.names(), (QStringList{"title", "price", ""}));
    QVERIFY(grid.nameEdit(1)->hasFocus());

    // Now a real move and its way back. The second call sets no focus in between, so it also
    // relies on the focus having followed price from row 1 to row 0.
    rows->moveSelectedRow(true);
    QCOMPARE(grid.names(), (QStringList{"price", "title", ""}));
    QVERIFY(grid.nameEdit(0)->hasFocus());
    rows->moveSelectedRow(false);
    QCOMPARE(grid.names(), (QStringList{"title", "price", ""}));
    QVERIFY(grid.nameEdit(1)->hasFocus());
    QVERIFY(grid.deletedIds().isEmpty());
    QCOMPARE(grid.title(), grid.baseTitle() + QStringLiteral(" (2)"));
}

void editor_grids_test::aMovedNewRowIsFreedWhenDeleted_data()
{
    QTest::addColumn<eg_kind>("kind");
    for (const eg_kind kind : {eg_kind::properties, eg_kind::relations})
        QTest::newRow(egRowName(kind, "a moved new row is freed when deleted")) << kind;
}

// A move files the row into its object, whose parts then point at one
// another; deleting that new row frees it, as nobody else holds it.
void editor_grids_test::aMovedNewRowIsFreedWhenDeleted()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    grid.fill();
    QTest::keyClicks(grid.nameEdit(0), QStringLiteral("first"));
    QTest::keyClicks(grid.nameEdit(1), QStringLiteral("second"));
    grid.table()->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.table()->window()));
    grid.nameEdit(0)->setFocus();
    grid.rows().grid()->moveSelectedRow(false);
    QCOMPARE(grid.names(), (QStringList{"second", "first", ""}));
    // A weak pointer, so that the test itself does not keep the object alive. The check that it
    // has not expired yet matters too: a pointer that was empty from the start would pass the
    // final check without proving anything. Relationship rows are watched through their property
    // as well.
    const std::weak_ptr<model::property> moved = grid.rows().rowProperty(1);
    QVERIFY(!moved.expired());

    // After the move, "first" is in row 1. If the parts held each other by owning pointers, the
    // count would never reach zero and the object would outlive its row.
    grid.rows().deleteButton(1)->click();
    QCOMPARE(grid.names(), (QStringList{"second", ""}));
    QVERIFY(moved.expired());
    QVERIFY(grid.deletedIds().isEmpty());
}

void editor_grids_test::returnMovesTheFocus_data()
{
    egRowsForAllKinds("Return moves on and does nothing in the last row");
}

void editor_grids_test::returnMovesTheFocus()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    grid.table()->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.table()->window()));
    // Return has two routes: in row grids it goes down the name column, in key/value grids it goes
    // from key to value and then to the key of the next row.
    if (grid.isRowGrid()) {
        grid.nameEdit(0)->setFocus();
        QTest::keyClick(grid.nameEdit(0), Qt::Key_Return);
        QVERIFY(grid.nameEdit(1)->hasFocus());
        // A disabled row (a base entity's property) is skipped.
        grid.nameEdit(1)->setEnabled(false);
        grid.nameEdit(0)->setFocus();
        QTest::keyClick(grid.nameEdit(0), Qt::Key_Return);
        QVERIFY(grid.nameEdit(2)->hasFocus());
        // Row 2 is the empty last row, so there is no name below it and the focus has to stay.
        QTest::keyClick(grid.nameEdit(2), Qt::Key_Return);
        QVERIFY(grid.nameEdit(2)->hasFocus());
        return;
    }
    grid.nameEdit(0)->setFocus();
    QTest::keyClick(grid.nameEdit(0), Qt::Key_Return);
    QVERIFY(grid.valueEdit(0)->hasFocus());
    QTest::keyClick(grid.valueEdit(0), Qt::Key_Return);
    QVERIFY(grid.nameEdit(1)->hasFocus());
    // In a key/value grid the end of the route is the value of the last row, not its key.
    grid.valueEdit(2)->setFocus();
    QTest::keyClick(grid.valueEdit(2), Qt::Key_Return);
    QVERIFY(grid.valueEdit(2)->hasFocus());
}

void editor_grids_test::tabWalksTheTypedCellsThenTheButtons_data()
{
    egRowsForAllKinds("Tab goes from cell to cell, then to the row buttons, then out of the grid");
}

// A user in the first name presses Tab again and again: every cell typed
// into comes in row order before any button, the buttons of the rows
// follow in row order, then the field after the grid. Shift+Tab goes back
// to the cell before.
void editor_grids_test::tabWalksTheTypedCellsThenTheButtons()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    QLineEdit *after = egShowWithFieldAfter(grid);
    QVERIFY(after);
    grid.nameEdit(0)->setFocus(Qt::MouseFocusReason);
    QList<QWidget *> visited = egTabUntil(after);
    // An empty list or a last entry other than `after` means that Tab never got out of the grid.
    // The comparison leaves the test in both cases, so the removeLast() that follows always has an
    // entry to remove.
    QCOMPARE(visited.isEmpty() ? nullptr : visited.last(), after);
    visited.removeLast();
    const auto isButton = [](const QWidget *widget) { return qobject_cast<const QPushButton *>(widget) != nullptr; };
    // The visited widgets are split at the first button. The check below that everything from
    // there on is a button is what proves that no cell comes after one.
    const auto firstButton = std::find_if(visited.cbegin(), visited.cend(), isButton);
    const QList<QWidget *> cells(visited.cbegin(), firstButton);
    const QList<QWidget *> buttons(firstButton, visited.cend());
    for (QWidget *cell : cells)
        QVERIFY2(grid.table()->viewport()->isAncestorOf(cell) && cell->isEnabled(), cell->metaObject()->className());
    QVERIFY(std::all_of(buttons.cbegin(), buttons.cend(), isButton));
    // One delete button for each of the three rows, the empty one included, and no other button. A
    // further button that Tab can reach would make this list differ.
    QCOMPARE(buttons, (QList<QWidget *>{grid.deleteButton(0), grid.deleteButton(1), grid.deleteButton(2)}));
    if (grid.isRowGrid()) {
        // The walk starts in the name of row 0, so that field is not in the list. An index above 0
        // for the second name means that at least one other cell of the first row was visited
        // before it; a missing field would give -1.
        QVERIFY(cells.indexOf(grid.nameEdit(1)) > 0);
        QVERIFY(cells.indexOf(grid.nameEdit(2)) > cells.indexOf(grid.nameEdit(1)));
        if (QLineEdit *value = grid.valueEdit(0))
            QVERIFY(cells.indexOf(value) >= 0 && cells.indexOf(value) < cells.indexOf(grid.nameEdit(1)));
    } else {
        // A key/value grid has just two typed cells in a row, so the whole order can be spelled
        // out, beginning with the value of row 0.
        QCOMPARE(cells, (QList<QWidget *>{grid.valueEdit(0), grid.nameEdit(1), grid.valueEdit(1), grid.nameEdit(2),
                                          grid.valueEdit(2)}));
    }
    // The cell that Shift+Tab should reach from the second name. In a key/value grid that name has
    // index 1, so this is 0, the value of row 0. A result below 0 would mean that nothing lies
    // between the two names, and then the first name is the one before.
    const int beforeSecondRow = cells.indexOf(grid.nameEdit(1)) - 1;
    grid.nameEdit(1)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid.nameEdit(1), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), beforeSecondRow < 0 ? grid.nameEdit(0) : cells.at(beforeSecondRow));
}

void editor_grids_test::shiftTabFromAfterTheGridEntersItsLastTypedCell_data()
{
    egRowsForAllKinds("Shift+Tab from the field after the grid goes back into its last typed cell");
}

// A user in the field after the grid presses Shift+Tab and types: the text
// lands in the grid's last cell that Tab reaches before the row buttons,
// not in a button.
void editor_grids_test::shiftTabFromAfterTheGridEntersItsLastTypedCell()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    QLineEdit *after = egShowWithFieldAfter(grid);
    QVERIFY(after);
    grid.nameEdit(0)->setFocus(Qt::MouseFocusReason);
    QList<QWidget *> visited = egTabUntil(after);
    const auto firstButton = std::find_if(visited.cbegin(), visited.cend(),
                                          [](const QWidget *widget) { return qobject_cast<const QPushButton *>(widget); });
    // The entry just before the first button is the last typed cell: for a key/value grid the
    // value of row 2. If Tab went straight to a button, the only typed cell is the one the walk
    // started from.
    QWidget *lastCell = firstButton == visited.cbegin() ? grid.nameEdit(0) : *(firstButton - 1);
    after->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    // The comparison is retried while events are processed, so the focus may also arrive after the
    // key press has returned.
    QTRY_COMPARE(QApplication::focusWidget(), lastCell);
    // The last cell of a row grid need not be a line edit, so typing is only tried where it is
    // one. Selecting all first makes "42" replace any text already there.
    if (auto *edit = qobject_cast<QLineEdit *>(lastCell)) {
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("42"));
        QCOMPARE(edit->text(), QStringLiteral("42"));
    }
}

void editor_grids_test::refillsKeepTheirDelegate_data()
{
    egRowsForAllKinds("refills add no delegate to the table");
}

void editor_grids_test::refillsKeepTheirDelegate()
{
    QFETCH(eg_kind, kind);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    // Only direct children are counted, which leaves out delegates that belong to the table's
    // inner widgets. Setting a new delegate does not delete the one before, so a fill that made
    // its own each time would raise this number by one per call.
    const auto delegates = [&grid]() {
        return grid.table()->findChildren<QAbstractItemDelegate *>(Qt::FindDirectChildrenOnly).size();
    };
    const auto afterFirstFill = delegates();
    grid.fill();
    grid.fill();
    QCOMPARE(delegates(), afterFirstFill);
    QVERIFY(dynamic_cast<view::editor_table::grid_delegate *>(grid.table()->itemDelegate()));
}

void editor_grids_test::refilledRowsPointToTheirElements_data()
{
    QTest::addColumn<eg_kind>("kind");
    for (const eg_kind kind : {eg_kind::properties, eg_kind::relations})
        QTest::newRow(egRowName(kind, "a refill with other elements: every widget finds its row's element"))
            << kind;
}

void editor_grids_test::refilledRowsPointToTheirElements()
{
    QFETCH(eg_kind, kind);
    tvltest::row_grid_fixture rows(kind == eg_kind::properties ? tvltest::row_grid_fixture::properties
                                                               : tvltest::row_grid_fixture::relations);
    rows.addStored(QStringLiteral("title"), 31);
    rows.addStored(QStringLiteral("price"), 32);
    rows.grid()->fill();
    // Removing the first element shifts the others: row 0 showed title (31) and now shows price
    // (32), row 1 goes from price to isbn (33). A widget still tied to the element of the first
    // fill would be found out.
    rows.entity->getListOfPropertyHelper(true)->removeByKey(31);
    rows.addStored(QStringLiteral("isbn"), 33);
    rows.grid()->fill();

    QTableWidget *table = rows.table;
    QCOMPARE(rows.names(), (QStringList{"price", "isbn", ""}));
    // The identity item in column 0 shows the element's id as text; the empty row has the id 0.
    const QStringList ids{"32", "33", "0"};
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *identity = table->item(row, 0);
        QCOMPARE(identity->text(), ids.at(row));
        // The identity item must have the flags of a fresh item, while the one in column 1 may
        // only be enabled, so neither selected nor edited.
        QCOMPARE(identity->flags(), QTableWidgetItem().flags());
        QCOMPARE(table->item(row, 1)->flags(), Qt::ItemIsEnabled);
        QVERIFY(!table->item(row, 1)->icon().isNull());
        for (int column = 0; column < table->columnCount(); ++column) {
            const QWidget *widget = table->cellWidget(row, column);
            if (!widget)
                continue;
            // Each cell widget carries a pointer to the identity item of its row, which ties it to
            // its element. A check box sits inside a container widget, so both the container and
            // the box have to carry it.
            QCOMPARE(widget->property("TVL_TABLE_KEY_ROW_ID").value<QTableWidgetItem *>(), identity);
            if (const QCheckBox *box = widget->findChild<QCheckBox *>())
                QCOMPARE(box->property("TVL_TABLE_KEY_ROW_ID").value<QTableWidgetItem *>(), identity);
        }
    }
    // The click shows that the link also works: row 0 is price now, so isbn stays and one element
    // is recorded. The earlier removal of 31 went straight to the model and is not counted.
    QTest::mouseClick(rows.deleteButton(0), Qt::LeftButton);
    QCOMPARE(rows.names(), (QStringList{"isbn", ""}));
    const auto deleted = kind == eg_kind::properties ? rows.propertyGrid->getListOfPropertiesToDelete()->count()
                                                     : rows.relationGrid->getListOfRelationsToDelete()->count();
    QCOMPARE(deleted, 1L);
}

namespace {

// What each cell of the table shows and lets the user do.
QStringList cellStates(const QTableWidget &table)
{
    QStringList states;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            // Each cell starts with its position, such as "1,3:", so that a failed comparison of
            // two tables names the cell that differs.
            QString state = QStringLiteral("%1,%2:").arg(row).arg(column);
            if (const QTableWidgetItem *item = table.item(row, column))
                state += QStringLiteral("item '%1' %2;").arg(item->text()).arg(int(item->flags()));
            const QWidget *widget = table.cellWidget(row, column);
            // A check box is wrapped in a container, so the box takes the container's place here.
            // Otherwise only the container's class and enabled state would be compared, not
            // whether the box is checked.
            if (const auto *box = widget ? widget->findChild<QCheckBox *>() : nullptr)
                widget = box;
            if (widget)
                state += QStringLiteral("%1 %2").arg(widget->metaObject()->className()).arg(widget->isEnabled());
            if (const auto *line = qobject_cast<const QLineEdit *>(widget))
                state += QStringLiteral(" '%1' %2 '%3'").arg(line->text()).arg(line->isReadOnly()).arg(line->placeholderText());
            if (const auto *combo = qobject_cast<const QComboBox *>(widget))
                state += QStringLiteral(" %1 '%2'").arg(combo->currentIndex()).arg(combo->currentText());
            if (const auto *box = qobject_cast<const QCheckBox *>(widget))
                state += QStringLiteral(" %1").arg(box->isChecked());
            states << state;
        }
    return states;
}

} // namespace

void editor_grids_test::refilledRelationRowsShowAFreshFill_data()
{
    QTest::addColumn<bool>("oneRowLess");
    QTest::newRow("the same rows, with other kinds and texts") << false;
    QTest::newRow("one row less") << true;
}

void editor_grids_test::refilledRelationRowsShowAFreshFill()
{
    QFETCH(bool, oneRowLess);
    // The relationships writer, editors and readers of Book; `changed`
    // gives them other kinds and texts.
    const auto addRelations = [oneRowLess](tvltest::row_grid_fixture &rows, bool changed) {
        rows.addStored(QStringLiteral("writer"), 31);
        // Only the changed set can leave out "editors" (32): the table then has writer, reviewers
        // and the empty row, 3 in place of 4.
        if (!(changed && oneRowLess))
            rows.addStored(QStringLiteral("editors"), 32);
        rows.addStored(changed ? QStringLiteral("reviewers") : QStringLiteral("readers"), 33);
    };
    const auto setKinds = [oneRowLess](tvltest::row_grid_fixture &rows, bool changed) {
        const auto relationOf = [&rows](long id) {
            return rows.entity->getListOfPropertyHelper(true)->getByKey(id)->getRelation();
        };
        // The same condition as in addRelations: with 32 left out, relationOf(32) would have no
        // element to find. For the same reason addRelations must run before setKinds.
        if (!(changed && oneRowLess)) {
            // Each row gets another kind on the refill: 32 goes from one_to_many to many_to_one,
            // 33 from many_to_many to one_to_many, and 31 is given many_to_many. Anything a cell
            // keeps from its old kind, such as a text or an enabled state, shows up against the
            // fresh table.
            relationOf(32)->setType(changed ? model::relationship::many_to_one : model::relationship::one_to_many);
            relationOf(32)->setForeignKey(QStringLiteral("book_id"));
        }
        relationOf(33)->setType(changed ? model::relationship::one_to_many : model::relationship::many_to_many);
        relationOf(33)->setExtraTable(QStringLiteral("book_reader"));
        if (changed) {
            relationOf(31)->setType(model::relationship::many_to_many);
            relationOf(31)->setForeignKeyOwner(QStringLiteral("writer_id"));
        }
    };
    // Declared outside the block so that the result outlives the first fixture, which is gone
    // before the fresh one is built.
    QStringList refilled;
    {
        tvltest::row_grid_fixture rows(tvltest::row_grid_fixture::relations);
        addRelations(rows, false);
        setKinds(rows, false);
        rows.grid()->fill();
        // The elements are replaced under the same ids, so the ids alone cannot tell the grid that
        // its rows have changed.
        rows.entity->getListOfPropertyHelper(true)->clear();
        addRelations(rows, true);
        setKinds(rows, true);
        rows.grid()->fill();
        refilled = cellStates(*rows.table);
        QCOMPARE(rows.table->rowCount(), oneRowLess ? 3 : 4);
    }
    tvltest::row_grid_fixture fresh(tvltest::row_grid_fixture::relations);
    addRelations(fresh, true);
    setKinds(fresh, true);
    fresh.grid()->fill();
    QCOMPARE(refilled, cellStates(*fresh.table));
}

void editor_grids_test::headersMeasureAsPlainOnes_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("largerFont");
    QTest::newRow("row labels of one and two digits") << Qt::Vertical << false;
    QTest::newRow("row labels in a larger font: the sizes follow") << Qt::Vertical << true;
    QTest::newRow("column labels") << Qt::Horizontal << false;
    QTest::newRow("column labels in a larger font: the sizes follow") << Qt::Horizontal << true;
}

void editor_grids_test::headersMeasureAsPlainOnes()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, largerFont);
    const QStringList labels{QStringLiteral("a"), QStringLiteral("a longer label"), QStringLiteral("b")};
    // Twelve rows, so that the default row labels 1 to 12 include both one and two digits.
    QTableWidget grid(12, 3);
    QTableWidget plain(12, 3);
    plain.setHorizontalHeaderLabels(labels);
    view::editor_table::setUpColumns(&grid, labels, {});
    const auto header = [orientation](const QTableWidget &table) {
        return orientation == Qt::Vertical ? table.verticalHeader() : table.horizontalHeader();
    };
    // Without this check the test could compare two plain headers with each other and pass.
    QVERIFY(dynamic_cast<view::editor_table::grid_header *>(header(grid)));
    const auto sizes = [&header](const QTableWidget &table) {
        QList<int> hints;
        for (int section = 0; section < header(table)->count(); ++section)
            hints << header(table)->sectionSizeHint(section);
        hints << header(table)->sizeHint().width() << header(table)->sizeHint().height();
        return hints;
    };
    // Measured once before anything changes, for both tables, so that a size the grid's header
    // might keep from this call would be out of date in the comparison after the change.
    const QList<int> before = sizes(plain);
    QCOMPARE(sizes(grid), before);
    for (QTableWidget *table : {&grid, &plain}) {
        if (largerFont) {
            QFont font = header(*table)->font();
            font.setPointSize(font.pointSize() * 3);
            header(*table)->setFont(font);
        }
        table->setHorizontalHeaderLabels({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a much wider one")});
    }
    QCOMPARE(sizes(grid), sizes(plain));
    // The first label does not change its text, "a" for columns and "1" for rows, so its size may
    // grow only through the font: larger if the font was tripled, otherwise not.
    QCOMPARE(sizes(grid).first() > before.first(), largerFont);
}

void editor_grids_test::cellLineEditsMeasureAsPlainOnes_data()
{
    QTest::addColumn<bool>("largerFont");
    QTest::newRow("another text: the same size") << false;
    QTest::newRow("a larger font: the size follows") << true;
}

void editor_grids_test::cellLineEditsMeasureAsPlainOnes()
{
    QFETCH(bool, largerFont);
    view::editor_table::grid_line_edit cell;
    QLineEdit plain;
    // Taken while the frame is still on. The last check therefore asks for more height than even
    // the framed field had, which the tripled font gives and a mere change of text does not.
    const QSize before = plain.sizeHint();
    // The cast gives both entries the same pointer type, as a braced list in a range-for needs one
    // common type.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(&cell), &plain})
        edit->setFrame(false);
    QCOMPARE(cell.sizeHint(), plain.sizeHint());
    for (QLineEdit *edit : {static_cast<QLineEdit *>(&cell), &plain}) {
        // The size hint of a line edit does not follow its text, so this long text must leave it
        // unchanged; only the font may alter it.
        edit->setText(QStringLiteral("a text much wider than the cell's own width"));
        if (largerFont) {
            QFont font = edit->font();
            font.setPointSize(font.pointSize() * 3);
            edit->setFont(font);
        }
    }
    QCOMPARE(cell.sizeHint(), plain.sizeHint());
    QCOMPARE(cell.sizeHint().height() > before.height(), largerFont);
}

void editor_grids_test::refilledHeightsMeasureAsThePlainDelegate_data()
{
    QTest::addColumn<eg_kind>("kind");
    QTest::addColumn<bool>("oneMoreRow");
    for (const eg_kind kind : eg_all_kinds) {
        QTest::newRow(egRowName(kind, "a refill of the same rows")) << kind << false;
        QTest::newRow(egRowName(kind, "a refill with one more row")) << kind << true;
    }
}

void editor_grids_test::refilledHeightsMeasureAsThePlainDelegate()
{
    QFETCH(eg_kind, kind);
    QFETCH(bool, oneMoreRow);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    QTableWidget *table = grid.table();
    if (oneMoreRow)
        grid.addStored(QStringLiteral("isbn"), 33);
    // No resize() follows: the heights looked at are the ones that the fill leaves by itself, not
    // those of a separate fit.
    grid.fill();
    const auto heights = [table]() {
        QList<int> sizes;
        for (int row = 0; row < table->rowCount(); ++row)
            sizes << table->rowHeight(row);
        // The table's own height is added after the row heights, so a refill that sizes its rows
        // well but keeps the old outer height fails too.
        return sizes << table->height();
    };
    const QList<int> refilled = heights();
    QStyledItemDelegate plain;
    QAbstractItemDelegate *delegate = table->itemDelegate();
    table->setItemDelegate(&plain);
    // Only rows are measured again; the columns keep the widths that the fill gave them. Wrapped
    // texts thus have the same room in both measurements.
    table->resizeRowsToContents();
    view::editor_table::fitHeightToRows(table, true);
    const QList<int> measured = heights();
    table->setItemDelegate(delegate);
    QCOMPARE(refilled, measured);
}

void editor_grids_test::refitsFollowWhatChanged_data()
{
    QTest::addColumn<eg_kind>("kind");
    QTest::addColumn<eg_change>("change");
    const std::pair<eg_change, const char *> changes[] = {
        {eg_change::nothing, "nothing changed"},
        {eg_change::wider_item, "a wider item"},
        {eg_change::column_resized_by_hand, "a column resized by hand"},
        {eg_change::larger_font, "a larger font"},
        {eg_change::narrower_table, "a narrower table"},
        {eg_change::one_more_row, "a refill with one more row"},
    };
    for (const eg_kind kind : eg_all_kinds)
        for (const auto &change : changes)
            QTest::newRow(egRowName(kind, change.second)) << kind << change.first;
}

// A grid fitted once and changed is fitted again to the sizes that
// measuring every cell gives.
void editor_grids_test::refitsFollowWhatChanged()
{
    QFETCH(eg_kind, kind);
    QFETCH(eg_change, change);
    eg_grid grid(kind);
    egFillWithTwoStored(grid);
    QTableWidget *table = grid.table();
    table->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(table->window()));
    // The first fit, made before the change. Whatever the grid remembers from it has to be renewed
    // by the second fit where the change affects it.
    grid.resize();
    switch (change) {
    case eg_change::nothing:
        break;
    case eg_change::wider_item:
        // One word: its height does not follow the widths of the fit before.
        table->item(0, 1)->setText(QStringLiteral("a_text_wider_than_the_column_was"));
        break;
    case eg_change::column_resized_by_hand:
        table->setColumnWidth(1, table->columnWidth(1) + 40);
        break;
    case eg_change::larger_font: {
        QFont font = table->font();
        font.setPointSize(font.pointSize() * 2);
        table->setFont(font);
        break;
    }
    case eg_change::narrower_table:
        table->window()->resize(table->window()->width() - 120, table->window()->height());
        // Runs the pending events, so that the form's layout can pass the smaller width on to the
        // table before it is fitted again.
        QTest::qWait(0);
        break;
    case eg_change::one_more_row:
        grid.addStored(QStringLiteral("isbn"), 33);
        grid.fill();
        break;
    }
    grid.resize();
    const QList<int> refitted = egSizes(table);

    // The same resize() runs once more with a plain delegate, so the two results can differ only
    // in how the cells are measured. The grid's delegate is still owned elsewhere and is put back
    // afterwards.
    QAbstractItemDelegate *delegate = table->itemDelegate();
    QStyledItemDelegate plain;
    table->setItemDelegate(&plain);
    grid.resize();
    const QList<int> measured = egSizes(table);
    table->setItemDelegate(delegate);
    QCOMPARE(refitted, measured);
}

void editor_grids_test::refilledPairRowsPointToTheirKeys_data()
{
    QTest::addColumn<eg_kind>("kind");
    for (const eg_kind kind : {eg_kind::meta_data, eg_kind::enum_values})
        QTest::newRow(egRowName(kind, "a refill with other pairs: every widget finds its row's key")) << kind;
}

void editor_grids_test::refilledPairRowsPointToTheirKeys()
{
    QFETCH(eg_kind, kind);
    tvltest::key_value_grid_fixture pairs(kind == eg_kind::meta_data ? tvltest::key_value_grid_fixture::meta_data
                                                                     : tvltest::key_value_grid_fixture::enum_values);
    for (const char *key : {"A", "B", "C"})
        pairs.addOwnerPair(QString::fromLatin1(key), QStringLiteral("1"));
    pairs.grid->fill();
    // Typing into the empty row 3 adds a fifth row. With the single pair D the refill must then
    // shrink the table from 5 rows to 2, the typed text being gone as well.
    QTest::keyClicks(pairs.keyEdit(3), QStringLiteral("typed"));
    // The two kinds of pairs are stored apart in their owner, so each has its own way of being
    // emptied.
    if (kind == eg_kind::meta_data)
        pairs.owner->clearMetaData();
    else
        pairs.owner->removeAllKeyValue();
    pairs.addOwnerPair(QStringLiteral("D"), QStringLiteral("4"));
    pairs.grid->fill();

    QTableWidget *table = pairs.table;
    QCOMPARE(pairs.rows(), (QStringList{"D=4", "="}));
    // The link from widget to row has a different property name in each of the two grids; reading
    // the wrong one would give a null pointer.
    const char *rowProperty = kind == eg_kind::meta_data ? "TVL_TABLE_META_DATA_KEY_ROW_ID"
                                                         : "TVL_TABLE_ENUM_VALUE_KEY_ROW_ID";
    const QStringList keys{"D", ""};
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *identity = table->item(row, 0);
        // The key is kept as data of the identity item under Qt::UserRole + 1, apart from what the
        // item shows. After the refill row 0 must hold "D" and not the "A" of the first fill, and
        // the empty row an empty key.
        QCOMPARE(identity->data(Qt::UserRole + 1).toString(), keys.at(row));
        QCOMPARE(table->item(row, 1)->flags(), Qt::ItemIsEnabled);
        for (int column = 2; column < 5; ++column)
            QCOMPARE(table->cellWidget(row, column)->property(rowProperty).value<QTableWidgetItem *>(), identity);
    }
    QCOMPARE(pairs.groupBox->title(), pairs.baseTitle() + QStringLiteral(" (1)"));
    // The reused rows must still react: a key in the empty row 1 brings it into use and adds a
    // third row. Deleting row 0 then removes D and leaves E, whose value was never typed and so is
    // empty.
    QTest::keyClicks(pairs.keyEdit(1), QStringLiteral("E"));
    QCOMPARE(table->rowCount(), 3);
    QTest::mouseClick(pairs.deleteButton(0), Qt::LeftButton);
    QCOMPARE(pairs.rows(), (QStringList{"E=", "="}));
}

TVL_TEST_CLASS(editor_grids_test);

#include "editor_grids_test.moc"
