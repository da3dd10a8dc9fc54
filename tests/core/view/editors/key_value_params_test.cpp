/*
 * Runs the same checks on the meta data grid and the enumeration values grid, mostly through data
 * rows made for both kinds. A test typically gives the owner some pairs, calls fill() to show
 * them, acts on the cells like a user and then compares the rows, the title or, after file(), the
 * owner's pairs. Where the two grids differ, as in repeated keys, input rules and height, the data
 * rows name the kind themselves. Fixtures are built inside the tests, so no state is shared
 * between rows.
 */
#include "key_value_grid_fixture.h"
#include "tests/support/test_registry.h"

#include <QScrollBar>
#include <QTest>

#include <cstdlib>

using tvltest::key_value_grid_fixture;
typedef key_value_grid_fixture::grid_kind kv_grid_kind;
// Needed so that the kind can be the type of a data column and be read back with QFETCH. The macro
// specialises a Qt template and has to stand outside any namespace.
Q_DECLARE_METATYPE(kv_grid_kind)

namespace {

const kv_grid_kind kv_both_kinds[] = {key_value_grid_fixture::meta_data, key_value_grid_fixture::enum_values};

const char *kv_kind_name(kv_grid_kind kind)
{
    return kind == key_value_grid_fixture::meta_data ? "meta data" : "values";
}

// The kind comes first in the name, as in "values: half rows are not written", because QtTest
// needs to tell apart the rows that one behaviour gets for the two grids.
QByteArray kv_row_name(kv_grid_kind kind, const char *behaviour)
{
    return QByteArray(kv_kind_name(kind)) + ": " + behaviour;
}

void kv_add_owner_pairs(key_value_grid_fixture &fixture, const QStringList &pairs)
{
    // The owner is filled directly and in the order given, without passing through the grid or its
    // input rules.
    for (const QString &pair : pairs)
        fixture.addOwnerPair(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
}

// Types the key, then the value, into the grid's last row, as a user does.
void kv_type_rows(key_value_grid_fixture &fixture, const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        // Read again for each pair, since a key typed into the last row appends another one. The
        // value then still goes to the row that got the key.
        const int last = fixture.table->rowCount() - 1;
        QTest::keyClicks(fixture.keyEdit(last), pair.section(QLatin1Char('='), 0, 0));
        QTest::keyClicks(fixture.valueEdit(last), pair.section(QLatin1Char('='), 1));
    }
}

QString kv_title(const key_value_grid_fixture &fixture, int count)
{
    // With two pairs the values grid is titled "List of values (2)"; the empty last row is not
    // counted.
    return fixture.baseTitle() + QStringLiteral(" (%1)").arg(count);
}

} // namespace

// Each test has a _data function that QtTest runs first, and the test is then run once for each
// row added there.
class key_value_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillShowsPairsAndTheEmptyRow_data();
    void fillShowsPairsAndTheEmptyRow();
    void clearReleasesTheOwner_data();
    void clearReleasesTheOwner();
    void typingIntoTheLastRow_data();
    void typingIntoTheLastRow();
    void deleteButtons_data();
    void deleteButtons();
    void returnMovesTheFocus_data();
    void returnMovesTheFocus();
    void fileWritesCompleteRows_data();
    void fileWritesCompleteRows();
    void inputRules_data();
    void inputRules();
    void withoutTableNothingChanges_data();
    void withoutTableNothingChanges();
    void fillKeepsAHiddenTableHidden_data();
    void fillKeepsAHiddenTableHidden();
    void narrowTableKeepsFittedWidths_data();
    void narrowTableKeepsFittedWidths();
    void verticalScrollBarNarrowsKeyAndValue_data();
    void verticalScrollBarNarrowsKeyAndValue();
};

void key_value_params_test::fillShowsPairsAndTheEmptyRow_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<QStringList>("ownerPairs");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<int>("expectedCount");
    for (const kv_grid_kind kind : kv_both_kinds) {
        // rows() writes the empty last row as "=", so this one entry means a grid without pairs.
        QTest::newRow(kv_row_name(kind, "no element gives one empty row"))
            << kind << QStringList() << QStringList{"="} << 0;
        QTest::newRow(kv_row_name(kind, "pairs keep the owner's order"))
            << kind << QStringList{"B=2", "A=0x1F"} << QStringList{"B=2", "A=0x1F", "="} << 2;
        // E is left out of both the rows and the count: three pairs in the owner give two filled
        // rows, the empty one and the title "(2)".
        QTest::newRow(kv_row_name(kind, "a pair with an empty value is not shown and leaves no gap"))
            << kind << QStringList{"A=1", "E=", "C=3"} << QStringList{"A=1", "C=3", "="} << 2;
    }
}

void key_value_params_test::fillShowsPairsAndTheEmptyRow()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(QStringList, ownerPairs);
    QFETCH(QStringList, expectedRows);
    QFETCH(int, expectedCount);
    key_value_grid_fixture fixture(kind);
    kv_add_owner_pairs(fixture, ownerPairs);

    fixture.grid->fill();
    // X=9 is typed but not filed. The second fill() has to rebuild the rows from the owner, so the
    // typed pair disappears and no row is shown twice.
    kv_type_rows(fixture, {"X=9"});
    fixture.grid->fill();

    QCOMPARE(fixture.rows(), expectedRows);
    QCOMPARE(fixture.groupBox->title(), kv_title(fixture, expectedCount));
    QCOMPARE(fixture.table->columnCount(), 5);
    // Column 0 is part of the table but hidden; the key and value that a user sees are columns 2
    // and 3.
    QVERIFY(fixture.table->isColumnHidden(0));
    QCOMPARE(fixture.table->horizontalHeaderItem(2)->text(), QStringLiteral("Key"));
    QCOMPARE(fixture.table->horizontalHeaderItem(3)->text(), QStringLiteral("Value"));
}

void key_value_params_test::clearReleasesTheOwner_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    for (const kv_grid_kind kind : kv_both_kinds)
        QTest::newRow(kv_row_name(kind, "clear empties the table, keeps the title, and file writes nothing"))
            << kind;
}

void key_value_params_test::clearReleasesTheOwner()
{
    QFETCH(kv_grid_kind, kind);
    key_value_grid_fixture fixture(kind);
    kv_add_owner_pairs(fixture, {"A=1"});
    fixture.grid->fill();

    fixture.grid->clear();
    QCOMPARE(fixture.table->rowCount(), 0);
    // The title still says 1 although the table has no rows left: clear() does not touch it.
    QCOMPARE(fixture.groupBox->title(), kv_title(fixture, 1));

    // With the owner released, fill() shows only the empty row. If the grid still knew the owner,
    // filing this empty table would remove A=1, so the pair still being there proves the release.
    fixture.grid->fill();
    QCOMPARE(fixture.rows(), QStringList{"="});
    fixture.grid->file();
    QCOMPARE(fixture.ownerPairs(), QStringList{"A=1"});
}

void key_value_params_test::typingIntoTheLastRow_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<int>("expectedRowCount");
    for (const kv_grid_kind kind : kv_both_kinds) {
        QTest::newRow(kv_row_name(kind, "a first key character appends an empty row"))
            << kind << "A" << "" << 2;
        // Only the first character finds its row to be the last one. For "ABC" the A appends row
        // 1, and B and C are then typed into a row that has a successor.
        QTest::newRow(kv_row_name(kind, "more key characters append nothing more"))
            << kind << "ABC" << "" << 2;
        // It is the key that makes the grid grow, so a value alone leaves the single row and a
        // count of 0.
        QTest::newRow(kv_row_name(kind, "typing only into the last value appends nothing"))
            << kind << "" << "12" << 1;
    }
}

void key_value_params_test::typingIntoTheLastRow()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(QString, keyText);
    QFETCH(QString, valueText);
    QFETCH(int, expectedRowCount);
    key_value_grid_fixture fixture(kind);
    fixture.grid->fill();

    QTest::keyClicks(fixture.keyEdit(0), keyText);
    // An empty text sends no key at all, so each case touches only the cell it is about.
    QTest::keyClicks(fixture.valueEdit(0), valueText);

    QCOMPARE(fixture.table->rowCount(), expectedRowCount);
    QVERIFY(fixture.keyEdit(expectedRowCount - 1)->text().isEmpty());
    // One row less than the table has: 2 rows give "(1)", and the lone empty row gives "(0)".
    QCOMPARE(fixture.groupBox->title(), kv_title(fixture, expectedRowCount - 1));
}

void key_value_params_test::deleteButtons_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<bool>("eraseFirstKey");
    QTest::addColumn<QList<int>>("clickedRows");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<QStringList>("expectedFiled");
    for (const kv_grid_kind kind : kv_both_kinds) {
        QTest::newRow(kv_row_name(kind, "a filled row is removed and is gone after file"))
            << kind << false << QList<int>{0} << QStringList{"B=2", "="} << QStringList{"B=2"};
        // Both clicks go to row 0. After the first, B=2 has moved up from row 1, so its button
        // must find its present row when clicked and not use the one it was created in.
        QTest::newRow(kv_row_name(kind, "the row moved up by a removal is still found by its button"))
            << kind << false << QList<int>{0, 0} << QStringList{"="} << QStringList();
        // Two pairs fill rows 0 and 1, so index 2 is the empty row; it must stay, as new pairs are
        // typed there.
        QTest::newRow(kv_row_name(kind, "the empty last row is not removed"))
            << kind << false << QList<int>{2} << QStringList{"A=1", "B=2", "="}
            << QStringList{"A=1", "B=2"};
        // The button leaves the row "=1" in place, but file() skips it for its missing key, so A
        // is gone from the owner all the same.
        QTest::newRow(kv_row_name(kind, "a row whose key was erased is not removed"))
            << kind << true << QList<int>{0} << QStringList{"=1", "B=2", "="} << QStringList{"B=2"};
    }
}

void key_value_params_test::deleteButtons()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(bool, eraseFirstKey);
    QFETCH(QList<int>, clickedRows);
    QFETCH(QStringList, expectedRows);
    QFETCH(QStringList, expectedFiled);
    key_value_grid_fixture fixture(kind);
    kv_add_owner_pairs(fixture, {"A=1", "B=2"});
    fixture.grid->fill();
    if (eraseFirstKey)
        fixture.keyEdit(0)->clear();

    for (const int row : clickedRows) {
        // Overwritten before each click, the title can be right at the end only if the click
        // renewed it, even where no row was removed.
        fixture.groupBox->setTitle(QStringLiteral("stale"));
        fixture.deleteButton(row)->click();
    }

    QCOMPARE(fixture.rows(), expectedRows);
    // Each row but the last is counted, complete or not: "=1", "B=2" and "=" give 2.
    QCOMPARE(fixture.groupBox->title(), kv_title(fixture, static_cast<int>(expectedRows.size()) - 1));
    fixture.grid->file();
    QCOMPARE(fixture.ownerPairs(), expectedFiled);
}

void key_value_params_test::returnMovesTheFocus_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedColumn");
    for (const kv_grid_kind kind : kv_both_kinds) {
        // The four numbers are the row and column the focus starts from, then those it should
        // reach. Return in the key of row 1 leads to column 3 of the same row.
        QTest::newRow(kv_row_name(kind, "key to the value of its row")) << kind << 1 << 2 << 1 << 3;
        QTest::newRow(kv_row_name(kind, "value to the key of the next row")) << kind << 0 << 3 << 1 << 2;
        QTest::newRow(kv_row_name(kind, "value to the key of the empty row")) << kind << 1 << 3 << 2 << 2;
        // There is no row after the last one, so the focus stays where it is.
        QTest::newRow(kv_row_name(kind, "nothing in the last row's value")) << kind << 2 << 3 << 2 << 3;
    }
}

void key_value_params_test::returnMovesTheFocus()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedColumn);
    key_value_grid_fixture fixture(kind);
    kv_add_owner_pairs(fixture, {"A=1", "B=2"});
    fixture.grid->fill();
    fixture.form.show();
    QWidget *from = fixture.table->cellWidget(fromRow, fromColumn);
    from->setFocus();
    // The window's own record of its focus child is used, which does not depend on the desktop
    // making this window the active one.
    QCOMPARE(fixture.form.focusWidget(), from);

    QTest::keyClick(from, Qt::Key_Return);

    QCOMPARE(fixture.form.focusWidget(), fixture.table->cellWidget(expectedRow, expectedColumn));
}

void key_value_params_test::fileWritesCompleteRows_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<QStringList>("ownerPairs");
    QTest::addColumn<QStringList>("typedRows");
    QTest::addColumn<QStringList>("expectedFiled");
    for (const kv_grid_kind kind : kv_both_kinds) {
        QTest::newRow(kv_row_name(kind, "typed rows follow the stored ones in order"))
            << kind << QStringList{"A=1"} << QStringList{"B=2", "C=3"} << QStringList{"A=1", "B=2", "C=3"};
        // K goes into row 1 and appends row 2, where 5 is typed as a value without a key. Neither
        // row is complete, so the owner keeps just A=1.
        QTest::newRow(kv_row_name(kind, "half rows are not written"))
            << kind << QStringList{"A=1"} << QStringList{"K=", "=5"} << QStringList{"A=1"};
    }
    // fill() does not show a pair whose value is empty, and file() writes what the rows hold; E is
    // therefore lost although nobody deleted it.
    QTest::newRow("meta data: a value reading as an empty text is gone after file")
        << key_value_grid_fixture::meta_data << QStringList{"A=1", "E="} << QStringList()
        << QStringList{"A=1"};
    // The rows are filed from top to bottom, so K first gets 1 and then 2.
    QTest::newRow("meta data: a repeated key keeps the later value")
        << key_value_grid_fixture::meta_data << QStringList() << QStringList{"K=1", "K=2"}
        << QStringList{"K=2"};
    // Here the order counts as well: A=1, B=2, A=3 ends as A=3, B=2, with A changed in its old
    // place and not moved behind B.
    QTest::newRow("values: a repeated key gives one value at the first position with the second value")
        << key_value_grid_fixture::enum_values << QStringList() << QStringList{"A=1", "B=2", "A=3"}
        << QStringList{"A=3", "B=2"};
}

void key_value_params_test::fileWritesCompleteRows()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(QStringList, ownerPairs);
    QFETCH(QStringList, typedRows);
    QFETCH(QStringList, expectedFiled);
    key_value_grid_fixture fixture(kind);
    kv_add_owner_pairs(fixture, ownerPairs);
    fixture.grid->fill();
    // With no typed rows this does nothing, and file() gets the table just as fill() left it.
    kv_type_rows(fixture, typedRows);

    fixture.grid->file();

    QCOMPARE(fixture.ownerPairs(), expectedFiled);
}

void key_value_params_test::inputRules_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const kv_grid_kind values = key_value_grid_fixture::enum_values;
    const kv_grid_kind meta = key_value_grid_fixture::meta_data;
    // The number is the column typed into: 2 for the key, 3 for the value.
    QTest::newRow("values: key of letters, digits and underscore") << values << 2 << "RED_1" << true;
    QTest::newRow("values: key with a space") << values << 2 << "a b" << false;
    QTest::newRow("values: hexadecimal value") << values << 3 << "0x1F" << true;
    QTest::newRow("values: negative value") << values << 3 << "-3" << true;
    QTest::newRow("values: decimal point in a value") << values << 3 << "1.5" << false;
    // The texts refused for enumeration values are accepted here, so these two rows show that the
    // rules belong to the values grid alone.
    QTest::newRow("meta data: any key") << meta << 2 << "a b" << true;
    QTest::newRow("meta data: any value") << meta << 3 << "1.5" << true;
}

void key_value_params_test::inputRules()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    key_value_grid_fixture fixture(kind);
    fixture.grid->fill();
    // An empty owner leaves just row 0, whose cells must already follow the rules.
    auto *edit = qobject_cast<QLineEdit *>(fixture.table->cellWidget(0, column));

    QTest::keyClicks(edit, text);

    // A refused character does not enter the cell, so the text ends up different from what was
    // typed; "a b" without its space would read "ab".
    QCOMPARE(edit->text() == text, accepted);
}

void key_value_params_test::withoutTableNothingChanges_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    for (const kv_grid_kind kind : kv_both_kinds)
        QTest::newRow(kv_row_name(kind, "fill and file leave the owner and the title alone")) << kind;
}

void key_value_params_test::withoutTableNothingChanges()
{
    QFETCH(kv_grid_kind, kind);
    key_value_grid_fixture fixture(kind, false);
    kv_add_owner_pairs(fixture, {"A=1"});

    // Each of these calls has to notice that there is no table and return. file() in particular
    // must not take the missing rows for an empty grid, or A=1 would be removed from the owner.
    fixture.grid->fill();
    fixture.grid->checkTableRowNew();
    fixture.grid->resizeTableWidget();
    fixture.grid->file();

    QCOMPARE(fixture.ownerPairs(), QStringList{"A=1"});
    QCOMPARE(fixture.groupBox->title(), fixture.baseTitle());
    // The form's own table was never given to the grid and so has no rows.
    QCOMPARE(fixture.table->rowCount(), 0);
    QVERIFY(fixture.grid->getKeyRow(0).isEmpty());
    // isEmpty() is also true for a null string, so this second check is what demands an empty text
    // that is not null.
    QVERIFY(!fixture.grid->getKeyRow(0).isNull());
}

void key_value_params_test::fillKeepsAHiddenTableHidden_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<bool>("hiddenBefore");
    for (const kv_grid_kind kind : kv_both_kinds) {
        QTest::newRow(kv_row_name(kind, "a shown table is shown again")) << kind << false;
        QTest::newRow(kv_row_name(kind, "a hidden table stays hidden")) << kind << true;
    }
}

void key_value_params_test::fillKeepsAHiddenTableHidden()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(bool, hiddenBefore);
    key_value_grid_fixture fixture(kind);
    fixture.form.show();
    // The state is set before fill(), which must leave it as it was and neither show a hidden
    // table nor leave a shown one hidden.
    fixture.table->setHidden(hiddenBefore);

    fixture.grid->fill();

    QCOMPARE(fixture.table->isHidden(), hiddenBefore);
    // Updates left switched off would keep the table from repainting after the fill.
    QVERIFY(fixture.table->updatesEnabled());
}

void key_value_params_test::narrowTableKeepsFittedWidths_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<bool>("fitted");
    for (const kv_grid_kind kind : kv_both_kinds) {
        // At 500 pixels there is room to spare for key and value, while the 20 pixels of the next
        // case leave nothing to share out.
        QTest::newRow(kv_row_name(kind, "a wide table shares its width between key and value"))
            << kind << 500 << false;
        QTest::newRow(kv_row_name(kind, "a narrow table keeps the fitted widths")) << kind << 20 << true;
    }
}

void key_value_params_test::narrowTableKeepsFittedWidths()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(int, tableWidth);
    QFETCH(bool, fitted);
    key_value_grid_fixture fixture(kind);
    kv_add_owner_pairs(fixture, {"A=1"});
    // The fixed width keeps the layout from stretching the table to the width of the form.
    fixture.table->setFixedWidth(tableWidth);
    fixture.form.show();

    fixture.grid->fill();
    // These widths must be read before the columns are resized to their contents, which replaces
    // them with the fitted ones to compare against.
    const int keyWidth = fixture.table->columnWidth(2);
    const int valueWidth = fixture.table->columnWidth(3);
    fixture.table->resizeColumnsToContents();

    // For the narrow table both widths must equal the fitted ones; for the wide table it is enough
    // that one differs, and the next check then asks for two equal columns.
    QCOMPARE(keyWidth == fixture.table->columnWidth(2) && valueWidth == fixture.table->columnWidth(3), fitted);
    if (!fitted)
        QCOMPARE(keyWidth, valueWidth);
}

void key_value_params_test::verticalScrollBarNarrowsKeyAndValue_data()
{
    QTest::addColumn<kv_grid_kind>("kind");
    QTest::addColumn<bool>("scrolls");
    // The meta data take what their rows need; the values stop at the page.
    QTest::newRow(kv_row_name(key_value_grid_fixture::meta_data, "grows with its rows, no scroll bar"))
        << key_value_grid_fixture::meta_data << false;
    QTest::newRow(kv_row_name(key_value_grid_fixture::enum_values, "key and value give the scroll bar its width"))
        << key_value_grid_fixture::enum_values << true;
}

void key_value_params_test::verticalScrollBarNarrowsKeyAndValue()
{
    QFETCH(kv_grid_kind, kind);
    QFETCH(bool, scrolls);
    key_value_grid_fixture fixture(kind);
    fixture.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.form));
    fixture.grid->fill();
    // Lets the pending events run, so that the widths below are read after any fitting that was
    // put off until the event loop.
    QTest::qWait(0);
    QVERIFY(!fixture.table->verticalScrollBar()->isVisible());
    // The sum for a grid with only the empty row is the reference for both kinds.
    const int withoutScrollBar = fixture.table->columnWidth(2) + fixture.table->columnWidth(3);

    // The keys K0 to K59 all differ, because a repeated key would replace a pair instead of adding
    // one. The value may repeat, as the owner is filled directly.
    for (int index = 0; index < 60; ++index)
        fixture.addOwnerPair(QStringLiteral("K%1").arg(index), QStringLiteral("1"));
    fixture.grid->fill();
    if (!scrolls) {
        QTest::qWait(0);
        QVERIFY(!fixture.table->verticalScrollBar()->isVisible());
        // Without a scroll bar the sixty rows must not change the space that key and value share.
        QCOMPARE(fixture.table->columnWidth(2) + fixture.table->columnWidth(3), withoutScrollBar);
        return;
    }
    // The scroll bar appears only after the layout has run, so it is polled for; the wait ends as
    // soon as it is visible, and the long limit matters only on failure.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.table->verticalScrollBar()->isVisible(), 120000);
    QTest::qWait(0);
    const int withScrollBar = fixture.table->columnWidth(2) + fixture.table->columnWidth(3);

    // Key and value together must lose the scroll bar's width. One pixel is allowed for halving an
    // odd width: 500 gives 250 + 250, and with a bar of 15 the remaining 485 gives 242 + 242 =
    // 484, so the loss is 16 instead of 15.
    QVERIFY2(std::abs(withoutScrollBar - withScrollBar - fixture.table->verticalScrollBar()->width()) <= 1,
             qPrintable(QStringLiteral("%1 %2 %3").arg(withoutScrollBar).arg(withScrollBar)
                            .arg(fixture.table->verticalScrollBar()->width())));
}

TVL_TEST_CLASS(key_value_params_test);

#include "key_value_params_test.moc"
