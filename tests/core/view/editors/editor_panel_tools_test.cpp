// Choosing the shown item of the editors' combo boxes.
#include "core/view/editors/editor_panel_tools.h"
#include "tests/support/test_registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>

namespace {

// A combo of the items "int", "long", "QString" with the values 1, 2, 3.
void ptFillCombo(QComboBox &combo, QStandardItemModel &model)
{
    // Values start at 1 while rows start at 0, so the item at index 2 has the value 3. The value
    // sits under Qt::UserRole + 1, apart from the text.
    int value = 1;
    for (const char *text : {"int", "long", "QString"}) {
        auto *item = new QStandardItem(QString::fromLatin1(text));
        item->setData(value++, Qt::UserRole + 1);
        model.appendRow(item);
    }
    // The combo does not take over the model, so the caller must keep the model alive longer,
    // which the test does by declaring it first.
    combo.setModel(&model);
}

} // namespace

class editor_panel_tools_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void comboShowsTheChosenItem_data();
    void comboShowsTheChosenItem();
};

void editor_panel_tools_test::comboShowsTheChosenItem_data()
{
    // Here "before" is an index and "value" an item's value: 2 and 3 both mean "QString".
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::newRow("another item: it becomes current") << false << 0 << QString() << 3 << "QString" << 1;
    QTest::newRow("the current item: nothing changes") << false << 1 << QString() << 2 << "long" << 0;
    QTest::newRow("an unknown value: the current item stays") << false << 1 << QString() << 9 << "long" << 0;
    QTest::newRow("editable, the current item: nothing changes") << true << 2 << QString() << 3 << "QString" << 0;
    // Index 2 stays current under the typed "Foo", and value 3 belongs to that index, so no index
    // change comes to refresh the text; it has to be put back on its own.
    QTest::newRow("editable, another text typed over the current item: the item's text again")
        << true << 2 << "Foo" << 3 << "QString" << 0;
    QTest::newRow("editable, another item: it becomes current") << true << 2 << QString() << 1 << "int" << 1;
}

void editor_panel_tools_test::comboShowsTheChosenItem()
{
    QFETCH(bool, editable);
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    QStandardItemModel model;
    QComboBox combo;
    combo.setEditable(editable);
    ptFillCombo(combo, model);
    combo.setCurrentIndex(before);
    // Only an editable combo has a line edit, so a row with typed text must also set editable.
    // Setting the text leaves the current index as it was.
    if (!typed.isEmpty())
        combo.lineEdit()->setText(typed);
    // Made after the set-up, so that the changes made by filling the combo and choosing "before"
    // are not counted.
    const QSignalSpy indexChanges(&combo, &QComboBox::currentIndexChanged);

    view::detail::selectComboValue(&combo, value);

    QCOMPARE(combo.currentText(), shown);
    // In an editable combo the shown text can differ from the current item's, so both are
    // compared.
    QCOMPARE(combo.itemText(combo.currentIndex()), shown);
    QCOMPARE(indexChanges.count(), changes);
}

TVL_TEST_CLASS(editor_panel_tools_test);

#include "editor_panel_tools_test.moc"
