// The picture of a form, which tells whether its page holds unsaved changes,
// changes with every value that the form's editing widgets show, in plain
// places and in a grid's cells alike, and with nothing else.
#include "core/view/editors/editor_changes.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// A page as the editors build theirs: a line edit, an editable combo, a spin
// box, a check box, and a grid whose row holds an item, a name editor, an
// editable combo and a centred check box.
struct picture_form
{
    QWidget form;
    QLineEdit *name = new QLineEdit(&form);
    QComboBox *choice = new QComboBox(&form);
    QSpinBox *count = new QSpinBox(&form);
    QCheckBox *flag = new QCheckBox(&form);
    QTableWidget *grid = new QTableWidget(1, 4, &form);
    QLineEdit *cellName = new QLineEdit;
    QComboBox *cellType = new QComboBox;
    QCheckBox *cellFlag = nullptr;

    picture_form()
    {
        name->setText(QStringLiteral("Book"));
        for (QComboBox *combo : {choice, cellType}) {
            combo->setEditable(true);
            combo->addItems({QStringLiteral("int"), QStringLiteral("QString")});
            // The grids' combos have their popup list made.
            combo->view();
        }
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("7")));
        grid->setCellWidget(0, 1, cellName);
        grid->setCellWidget(0, 2, cellType);
        auto *container = new QWidget;
        auto *layout = new QHBoxLayout(container);
        cellFlag = new QCheckBox(container);
        layout->addWidget(cellFlag);
        grid->setCellWidget(0, 3, container);
    }
};

using form_change = std::function<void(picture_form &)>;

} // namespace

Q_DECLARE_METATYPE(form_change)

class EditorChangesPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void thePictureFollowsTheShownValues_data();
    void thePictureFollowsTheShownValues();
};

void EditorChangesPictureTest::thePictureFollowsTheShownValues_data()
{
    QTest::addColumn<form_change>("change");
    QTest::addColumn<bool>("differs");
    using change = form_change;
    QTest::newRow("a line edit's text") << change([](picture_form &f) { f.name->setText(QStringLiteral("Note")); })
                                        << true;
    QTest::newRow("a combo's chosen entry") << change([](picture_form &f) { f.choice->setCurrentIndex(1); }) << true;
    QTest::newRow("text typed into an editable combo")
        << change([](picture_form &f) { f.choice->lineEdit()->setText(QStringLiteral("long")); }) << true;
    QTest::newRow("a spin box's value") << change([](picture_form &f) { f.count->setValue(3); }) << true;
    QTest::newRow("a check box") << change([](picture_form &f) { f.flag->setChecked(true); }) << true;
    QTest::newRow("a grid item's text")
        << change([](picture_form &f) { f.grid->item(0, 0)->setText(QStringLiteral("8")); }) << true;
    QTest::newRow("a grid's name editor")
        << change([](picture_form &f) { f.cellName->setText(QStringLiteral("title")); }) << true;
    QTest::newRow("text typed into a grid's combo")
        << change([](picture_form &f) { f.cellType->lineEdit()->setText(QStringLiteral("double")); }) << true;
    QTest::newRow("a grid's centred check box") << change([](picture_form &f) { f.cellFlag->setChecked(true); })
                                                << true;
    QTest::newRow("a grid row added") << change([](picture_form &f) { f.grid->setRowCount(2); }) << true;
    QTest::newRow("the entry under the pointer in a combo's popup list")
        << change([](picture_form &f) {
               f.cellType->view()->setCurrentIndex(f.cellType->model()->index(1, 0));
           })
        << false;
}

void EditorChangesPictureTest::thePictureFollowsTheShownValues()
{
    QFETCH(form_change, change);
    QFETCH(bool, differs);
    picture_form form;
    const QStringList before = view::formPicture(&form.form);
    QCOMPARE(view::formPicture(&form.form), before);
    change(form);
    QCOMPARE(view::formPicture(&form.form) != before, differs);
}

TVL_TEST_CLASS(EditorChangesPictureTest);

#include "editor_changes_picture_test.moc"
