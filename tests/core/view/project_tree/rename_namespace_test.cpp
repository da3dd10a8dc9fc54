// The namespace rename dialog: what the name field lets through, how the
// dialog ends and which manual page it opens.
#include "core/tools/help_manual.h"
#include "core/view/project_tree/rename_namespace.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QUrl>

// Drives the real dialog through its child widgets, found by object name, and reads the outcome
// from the name getter, the result code or a captured URL. Each test slot runs once per row of the
// _data function that shares its name, and the column names there must match the QFETCH names.
// Every row builds a fresh dialog, so no typed text carries over. The clipboard and the URL opener
// lie outside the dialog and outlive a row.
class RenameNamespaceTest : public QObject
{
    Q_OBJECT

private slots:
    void typedAndPastedNames_data();
    void typedAndPastedNames();
    void endings_data();
    void endings();
    void manualAddress_data();
    void manualAddress();
};

void RenameNamespaceTest::typedAndPastedNames_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("expected");

    // Typing is filtered key by key: of the three keys in "a b" the blank is dropped and "ab"
    // stays. A paste is taken whole or not at all, so the same text leaves the field empty.
    QTest::newRow("a blank cannot be typed") << "a b" << false << "ab";
    QTest::newRow("a name with a blank cannot be pasted") << "a b" << true << "";
    QTest::newRow("nested namespaces can be typed") << "app::core" << false << "app::core";
    QTest::newRow("nested namespaces can be pasted") << "app::core" << true << "app::core";
    QTest::newRow("digits and underscores can be typed") << "v_2" << false << "v_2";
    QTest::newRow("a dash or a dot cannot be typed") << "a-b.c" << false << "abc";
    QTest::newRow("a path cannot be pasted") << "../x" << true << "";
}

void RenameNamespaceTest::typedAndPastedNames()
{
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(QString, expected);
    view::rename_namespace dialog;
    auto *edit = dialog.findChild<QLineEdit *>("m_txtNamespaceName");
    QVERIFY(edit);

    if (paste) {
        QApplication::clipboard()->setText(input);
        edit->paste();
    } else {
        QTest::keyClicks(edit, input);
    }

    QCOMPARE(dialog.getNamespaceName(), expected);
}

void RenameNamespaceTest::endings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("Ok accepts the name as set") << "app::core" << "m_btnOk" << int(QDialog::Accepted);
    QTest::newRow("Ok accepts an empty name; the caller judges it")
        << "" << "m_btnOk" << int(QDialog::Accepted);
    QTest::newRow("Cancel rejects") << "app" << "m_btnCancel" << int(QDialog::Rejected);
}

void RenameNamespaceTest::endings()
{
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(int, result);
    view::rename_namespace dialog;
    dialog.setNamespaceName(name);
    // open() returns at once, while exec() would wait in its own event loop and the click below
    // would never be reached.
    dialog.open();

    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(dialog.result(), result);
    // Rejected is also the result of a dialog that nobody has ended, so for Cancel this check
    // shows that the click closed it.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.getNamespaceName(), name);
}

void RenameNamespaceTest::manualAddress_data()
{
    QTest::addColumn<bool>("byKey");

    QTest::newRow("the help button opens the dialog's page") << false;
    QTest::newRow("F1 opens the dialog's page") << true;
}

void RenameNamespaceTest::manualAddress()
{
    QFETCH(bool, byKey);
    QList<QUrl> opened;
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    view::rename_namespace dialog;

    if (byKey) {
        const auto shortcuts = dialog.findChildren<QShortcut *>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::Key_F1));
        QCOMPARE(shortcuts.first()->context(), Qt::WindowShortcut);
        // The signal is emitted directly because a real key press needs an active window; the key
        // and context checks above cover what this skips.
        emit shortcuts.first()->activated();
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton *>("m_btnHelpManual"), Qt::LeftButton);
    }
    tools::help_manual::setUrlOpener(tools::help_manual::type_url_opener());

    // Comparing the whole list also fails when one request opens the page twice.
    QCOMPARE(opened, QList<QUrl>{QUrl("https://tavrelo.org/manual/#rename_namespace")});
}

TVL_TEST_CLASS(RenameNamespaceTest);
#include "rename_namespace_test.moc"
