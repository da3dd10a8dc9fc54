// The SQL-to-C++ type-mapping editor over a table widget, and the import
// result dialog.
#include "support/test_registry.h"

#include "import_type_mapping.h"
#include "wnd_import_result.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// One name for the list of pairs, because the macros that take it, Q_DECLARE_METATYPE and QFETCH,
// would split the spelled-out type at the comma inside QPair.
typedef QList<QPair<QString, QString>> type_mapping_pairs;

// A table and its group box, with an editor over them.
struct type_mapping_form
{
    // Members are initialised in declaration order, so the window, the group box and the table
    // exist before the editor receives them. Destruction runs backwards: the editor goes first,
    // then the window, which deletes the group box and the table as its child widgets.
    QWidget window;
    QGroupBox *group = new QGroupBox(QStringLiteral("Mapping"), &window);
    QTableWidget *table = new QTableWidget(group);
    view::import_type_mapping editor{table, group, QStringLiteral("Mapping"), QString()};

    // Column 2 holds the SQL type and column 3 the C++ type. The cast gives null when the cell has
    // no widget or one that is not a line edit, so a caller that uses the result directly relies
    // on the row being there.
    QLineEdit *cell(int row, int column) const { return qobject_cast<QLineEdit *>(table->cellWidget(row, column)); }
    void show(const type_mapping_pairs &pairs)
    {
        view::import_type_mapping::type_mapping mapping;
        for (const auto &pair : pairs)
            mapping.insert(pair.first, pair.second);
        // Handing over the mapping does not touch the table, so fill() has to follow before the
        // rows can be read.
        editor.setListOfTypeMapping(mapping);
        editor.fill();
    }
    type_mapping_pairs filed()
    {
        // file() carries the rows of the table back into the editor's mapping. Without it the
        // getter would still return what was set before the edits.
        editor.file();
        type_mapping_pairs pairs;
        for (const auto &pair : editor.getListOfTypeMapping())
            pairs << qMakePair(pair.first, pair.second);
        return pairs;
    }
    QStringList sqlTexts() const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (cell(row, 2) ? cell(row, 2)->text() : QStringLiteral("<none>"));
        return texts;
    }
};

} // namespace

// Lets the pair list travel through the test data columns. The macro specialises a Qt template, so
// it stands at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(type_mapping_pairs)

class ImportTypeMappingTest : public QObject
{
    Q_OBJECT

private slots:
    // The "rows" column lists the SQL texts from top to bottom, including the empty row that
    // closes the table, while "filed" holds what comes back from the editor without that row.
    void fillAndFile_data()
    {
        QTest::addColumn<type_mapping_pairs>("mapping");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<type_mapping_pairs>("filed");
        QTest::addColumn<QString>("title");
        // QStringList{""} is a list of one empty string, so the table must have one row; an empty
        // list would mean no rows at all.
        QTest::newRow("empty mapping: one empty row, (0) in the title")
            << type_mapping_pairs() << QStringList{""} << type_mapping_pairs() << QStringLiteral("Mapping (0)");
        // Three pairs go in and "text" is dropped for its empty C++ type. That leaves two filled
        // rows plus the empty one, two filed pairs, and a 2 in the title.
        QTest::newRow("a pair with an empty C++ type is skipped")
            << type_mapping_pairs{{"int", "long"}, {"text", ""}, {"varchar", "QString"}}
            << QStringList{"int", "varchar", ""} << type_mapping_pairs{{"int", "long"}, {"varchar", "QString"}}
            << QStringLiteral("Mapping (2)");
    }

    void fillAndFile()
    {
        QFETCH(type_mapping_pairs, mapping);
        QFETCH(QStringList, rows);
        QFETCH(type_mapping_pairs, filed);
        QFETCH(QString, title);
        type_mapping_form form;
        form.show(mapping);
        // The texts are compared before filed() runs, so they show what fill() alone put in the
        // table.
        QCOMPARE(form.sqlTexts(), rows);
        QCOMPARE(form.filed(), filed);
        QCOMPARE(form.group->title(), title);
    }

    // Two rows of one SQL type: the upper one's C++ type wins.
    void repeatedSqlTypeKeepsTheUpperRow()
    {
        type_mapping_form form;
        // An empty mapping still gives row 0 to type into. Row 1 appears once row 0 has an SQL
        // type, which is why the cells are set from top to bottom: cell(1, 2) would be null before
        // that.
        form.show({});
        form.cell(0, 2)->setText(QStringLiteral("int"));
        form.cell(0, 3)->setText(QStringLiteral("long"));
        form.cell(1, 2)->setText(QStringLiteral("int"));
        form.cell(1, 3)->setText(QStringLiteral("short"));
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE(form.filed(), (type_mapping_pairs{{"int", "long"}}));
        // The title counts the filled rows, not the distinct SQL types: two rows say "int", so it
        // shows 2 although one pair was filed.
        QCOMPARE(form.group->title(), QStringLiteral("Mapping (2)"));
    }

    // The table starts with its single empty row. Typing in column 2 brings it to 2 rows, typing
    // in column 3 leaves it at 1.
    void trailingRow_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rows");
        QTest::newRow("a letter in the SQL cell appends a row") << 2 << 2;
        QTest::newRow("a C++ type alone does not") << 3 << 1;
    }

    void trailingRow()
    {
        QFETCH(int, column);
        QFETCH(int, rows);
        type_mapping_form form;
        form.show({});
        // Typed through key events rather than setText(), so the row is appended in answer to what
        // a user would do.
        QTest::keyClicks(form.cell(0, column), QStringLiteral("v"));
        QCOMPARE(form.table->rowCount(), rows);
    }

    void deleteButtons()
    {
        type_mapping_form form;
        form.show({{"int", "long"}, {"text", "QString"}});
        // Row 2 is the empty closing row, and its button must leave the table as it is, so there
        // is still a row for a new pair.
        qobject_cast<QPushButton *>(form.table->cellWidget(2, 4))->click();
        QCOMPARE(form.sqlTexts(), (QStringList{"int", "text", ""}));
        // Deleting row 0 moves "text" up to row 0 and the empty row to row 1, and the title falls
        // to 1.
        qobject_cast<QPushButton *>(form.table->cellWidget(0, 4))->click();
        QCOMPARE(form.sqlTexts(), (QStringList{"text", ""}));
        QCOMPARE(form.group->title(), QStringLiteral("Mapping (1)"));
    }

    // Return moves to the C++ cell of the row, then to the SQL cell of the
    // next row; nothing from the last row.
    void returnMovesTheFocus()
    {
        type_mapping_form form;
        // QApplication::focusWidget() reports a widget of the active window, so the window must be
        // shown and active before the focus can be compared.
        form.window.show();
        form.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // One pair gives row 0 with "int" and "long" and the empty row 1, which is the last row
        // for the Return key.
        form.show({{"int", "long"}});
        form.cell(0, 2)->setFocus();
        QTest::keyClick(form.cell(0, 2), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.cell(0, 3));
        QTest::keyClick(form.cell(0, 3), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.cell(1, 2));
        form.cell(1, 3)->setFocus();
        QTest::keyClick(form.cell(1, 3), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.cell(1, 3));
    }

    // The two halves of show() taken apart: after the setter the getter already answers "text",
    // while the table keeps "int" until fill() is called.
    void setMappingWithoutFillLeavesTheTable()
    {
        type_mapping_form form;
        form.show({{"int", "long"}});
        view::import_type_mapping::type_mapping other;
        other.insert(QStringLiteral("text"), QStringLiteral("QString"));
        form.editor.setListOfTypeMapping(other);
        QCOMPARE(form.sqlTexts(), (QStringList{"int", ""}));
        QCOMPARE(form.editor.getListOfTypeMapping().getKeyByPosition(0), QStringLiteral("text"));
    }

    // Errors are joined by an empty line, with none after the last one: "first" and "second"
    // become "first\n\nsecond".
    void resultDialog_data()
    {
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("text");
        QTest::newRow("no error: empty text") << QStringList() << QString();
        QTest::newRow("one error unchanged") << QStringList{"Table 'x' : failed"} << QStringLiteral("Table 'x' : failed");
        QTest::newRow("two errors, an empty line between")
            << QStringList{"first", "second"} << QStringLiteral("first\n\nsecond");
    }

    void resultDialog()
    {
        QFETCH(QStringList, errors);
        QFETCH(QString, text);
        view::wnd_import_result dialog(QStringLiteral("wnd_sqlite_import_result"),
                                       QStringLiteral("SQLite import plugin results"), nullptr);
        // A first list is set so that the second call has something to replace. In the row without
        // errors, the text must go back to empty instead of keeping "replaced".
        dialog.setListOfErrors({QStringLiteral("replaced")});
        dialog.setListOfErrors(errors);
        // The widgets are found by their object names, so renaming one in the dialog makes
        // findChild() return null here.
        auto *result = dialog.findChild<QPlainTextEdit *>(QStringLiteral("m_txtResult"));
        QCOMPARE(result->toPlainText(), text);
        QVERIFY(result->isReadOnly());
        QCOMPARE(dialog.objectName(), QStringLiteral("wnd_sqlite_import_result"));
        QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("m_grpResult"))->title(),
                 QStringLiteral("SQLite import plugin results"));
        dialog.show();
        // click() runs the connected slots before it returns, so the dialog's state can be checked
        // at once, without an event loop.
        dialog.findChild<QPushButton *>(QStringLiteral("m_btnClose"))->click();
        QVERIFY(dialog.isHidden());
        // result() returns an int, and QCOMPARE wants both sides of the same type, hence the cast
        // of the enum value.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

TVL_TEST_CLASS(ImportTypeMappingTest);

#include "import_type_mapping_test.moc"
