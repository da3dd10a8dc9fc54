// The plug-in's settings: its rows in the project file read and replaced
// as a whole, the dialog that a run opens when both switches are off, the
// dialog's checks, choosers and manual page, and the database failures.

#include "printer.h"
#include "printer_fixture.h"
#include "printer_settings.h"

#include "core/plugin/accepted_guids.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Finds a widget at any depth by its object name and gives null when there is none. The callers
// use the result unchecked, so a widget renamed in the dialog has to be renamed in these tests
// too.
template <class T>
T *printerWidget(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// "png=<on> <directory> pdf=<on> <directory>" of the plug-in's fields.
QString printerFields(const plugin::printer &printer)
{
    // The directories are read as stored, not resolved. A printer with PNG on in "out" and nothing
    // for PDF gives "png=1 out pdf=0 ", and a cleared one "png=0  pdf=0 ": the double and the
    // trailing space are the empty directories.
    return QStringLiteral("png=%1 %2 pdf=%3 %4")
        .arg(int(printer.getPngPrinter()))
        .arg(printer.getPngPrinterPath(false))
        .arg(int(printer.getPdfPrinter()))
        .arg(printer.getPdfPrinterPath(false));
}

// "png=<ticked> <text> pdf=<ticked> <text>" of the dialog's fields.
QString printerDialogFields(const QDialog &dialog)
{
    // Uses the layout of printerFields(), but the texts are those on display, so their separators
    // are the platform's own.
    return QStringLiteral("png=%1 %2 pdf=%3 %4")
        .arg(int(printerWidget<QGroupBox>(dialog, "m_grpPngPrinterSettings")->isChecked()))
        .arg(printerWidget<QLineEdit>(dialog, "m_txtPngFileLocation")->text())
        .arg(int(printerWidget<QGroupBox>(dialog, "m_grpPdfPrinterSettings")->isChecked()))
        .arg(printerWidget<QLineEdit>(dialog, "m_txtPdfFileLocation")->text());
}

// Ticks the boxes and types the texts as a user does.
void fillPrinterDialog(QDialog *dialog, bool png, const QString &pngText, bool pdf, const QString &pdfText)
{
    // Setting a text from code also works on a field that its unticked box has disabled. Rows with
    // a directory under an unticked box depend on that.
    printerWidget<QGroupBox>(*dialog, "m_grpPngPrinterSettings")->setChecked(png);
    printerWidget<QLineEdit>(*dialog, "m_txtPngFileLocation")->setText(pngText);
    printerWidget<QGroupBox>(*dialog, "m_grpPdfPrinterSettings")->setChecked(pdf);
    printerWidget<QLineEdit>(*dialog, "m_txtPdfFileLocation")->setText(pdfText);
}

// These are in the order in which storedRows() is expected to list them, so the same list serves
// as input and as expected result.
const QStringList printerFourRows = {QStringLiteral("PRINTER_PNG=1"), QStringLiteral("PRINTER_PDF=0"),
                                     QStringLiteral("PRINTER_PNG_FILE_PATH=out"),
                                     QStringLiteral("PRINTER_PDF_FILE_PATH=docs/pdf")};

} // namespace

// Some tests run the plug-in through the window, others create a printer and a dialog directly.
// The latter still need the shop_window first: no path is handed over, so settings are read from
// and written to the project it has open.
class PrinterSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void loadRows_data();
    void loadRows();
    void saveReplacesEveryRow();
    void unreadableRows();
    void refusedSave();
    void dialogOfARun_data();
    void dialogOfARun();
    void fieldsShowStoredDirectories();
    void okChecks_data();
    void okChecks();
    void directoryChooser_data();
    void directoryChooser();
    void manualPage();
};

TVL_TEST_CLASS(PrinterSettingsTest);

// Every row starts from the fields that loadRows() sets, "png=1 before pdf=0 before", so each
// difference in the expected text was caused by a stored row.
void PrinterSettingsTest::loadRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("fields");

    QTest::newRow("the four rows fill the four fields")
        << printerFourRows << QStringLiteral("png=1 out pdf=0 docs/pdf");
    QTest::newRow("absent rows leave their fields as they were")
        << QStringList({QStringLiteral("PRINTER_PDF=1")}) << QStringLiteral("png=1 before pdf=1 before");
    // If case were ignored, "printer_png=0" would turn PNG off; the expected "png=1" shows that it
    // does not.
    QTest::newRow("unknown keys and keys in another case are ignored")
        << QStringList({QStringLiteral("PRINTER_COLOR=1"), QStringLiteral("printer_png=0"),
                        QStringLiteral("PRINTER_PNG_FILE_PATH=out")})
        << QStringLiteral("png=1 out pdf=0 before");
    QTest::newRow("no rows: nothing changes") << QStringList() << QStringLiteral("png=1 before pdf=0 before");
}

void PrinterSettingsTest::loadRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, fields);
    printer_test::shop_window shop;
    shop.storeRows(rows);
    plugin::printer printer;
    // The values differ from those of a new printer, so a load that reset the fields first would
    // be noticed. The PDF switch is left at its initial off.
    printer.setPngPrinter(true);
    printer.setPngPrinterPath(QStringLiteral("before"));
    printer.setPdfPrinterPath(QStringLiteral("before"));

    // The result is an error object, so valid means that something went wrong; success is the
    // invalid one.
    QVERIFY(!printer.loadSettings().isValid());
    QCOMPARE(printerFields(printer), fields);
}

void PrinterSettingsTest::saveReplacesEveryRow()
{
    printer_test::shop_window shop;
    // The fifth row has a key the plug-in does not know. It must be gone after the save, which
    // shows that the old rows are removed and not just updated key by key.
    shop.storeRows(printerFourRows + QStringList({QStringLiteral("PRINTER_COLOR=1")}));
    plugin::printer printer;
    QVERIFY(!printer.loadSettings().isValid());
    // One field is changed between load and save: PRINTER_PDF goes from 0 to 1 while the other
    // three must come back as they were.
    printer.setPdfPrinter(true);

    QVERIFY(!printer.saveSettings().isValid());
    QCOMPARE(shop.storedRows(), QStringList({QStringLiteral("PRINTER_PNG=1"), QStringLiteral("PRINTER_PDF=1"),
                                             QStringLiteral("PRINTER_PNG_FILE_PATH=out"),
                                             QStringLiteral("PRINTER_PDF_FILE_PATH=docs/pdf")}));
    // Clearing empties the fields in memory, both the switches and the directories.
    printer.clearSettings();
    QCOMPARE(printerFields(printer), QStringLiteral("png=0  pdf=0 "));
}

// The settings cannot be read, and the run must end with that error. Going on with default values
// would look like both switches off and open the dialog.
void PrinterSettingsTest::unreadableRows()
{
    printer_test::shop_window shop;
    // Stored before the table is renamed, since the rows need it. PNG is switched on with a valid
    // directory, so a run that got past the error would leave a picture.
    shop.storeSettings(shop.folder(QStringLiteral("out")), QString());
    QVERIFY(context_test::file_probe(shop.diagram.path())
                .exec(QStringLiteral("ALTER TABLE t_plugin_params RENAME TO t_plugin_params_away")));

    shop.run();
    const QStringList errors = shop.pluginErrors();
    QCOMPARE(errors.count(), 1);
    // Only the fixed beginning and the table name are compared, because the text between them
    // comes from the database.
    QVERIFY2(errors.first().startsWith(QStringLiteral("Error loading plugin settings : "))
                 && errors.first().contains(QStringLiteral("t_plugin_params")),
             qPrintable(errors.first()));
    QCOMPARE(shop.filesAround(), QStringList({QStringLiteral("out")}));
    QVERIFY(shop.diagram.installation.prompter.texts(QStringLiteral("execDialog")).isEmpty());
}

void PrinterSettingsTest::refusedSave()
{
    printer_test::shop_window shop;
    shop.folder(QStringLiteral("out"));
    // The rows have to be in place before the trigger exists, as it would refuse them too.
    shop.storeRows(printerFourRows);
    // The trigger stops inserts only, so removing the old rows still works and the save fails
    // halfway. That is the case in which stored settings could be lost.
    QVERIFY(context_test::file_probe(shop.diagram.path())
                .exec(QStringLiteral("CREATE TRIGGER refuse_printer_rows BEFORE INSERT ON t_plugin_params "
                                     "BEGIN SELECT RAISE(ABORT, 'printer rows refused'); END")));
    plugin::printer printer;
    view::printer_settings dialog;
    dialog.setPlugin(&printer);
    // PDF is ticked here but off in the stored rows, so a save that went through in part would
    // show in the last comparison.
    fillPrinterDialog(&dialog, true, QStringLiteral("out"), true, QStringLiteral("out"));

    printerWidget<QPushButton>(dialog, "m_btnOk")->click();
    const auto &calls = shop.diagram.installation.prompter.calls;
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.first().kind, QStringLiteral("warning"));
    QCOMPARE(calls.first().title, QStringLiteral("TvlPrinter"));
    QVERIFY2(calls.first().text.startsWith(QStringLiteral("Error saving plugin settings : "))
                 && calls.first().text.contains(QStringLiteral("printer rows refused")),
             qPrintable(calls.first().text));
    // After a failed save the dialog must not count as accepted, so that the entries can be
    // corrected or tried again.
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The old rows are all back: removing and inserting must succeed or fail together.
    QCOMPARE(shop.storedRows(), printerFourRows);
}

// "button" is the object name of the button that closes the dialog, "rows" what is stored
// afterwards and "files" what the run leaves beside the project.
void PrinterSettingsTest::dialogOfARun_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tickPng");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("Cancel stores nothing and the run succeeds without a file")
        << QStringLiteral("m_btnCancel") << false << QStringList() << QStringList({QStringLiteral("out")});
    // The directory of an unticked box is stored as well, so "out" is still there when PNG is
    // switched on later.
    QTest::newRow("Ok with both boxes unticked stores both off and writes nothing")
        << QStringLiteral("m_btnOk") << false
        << QStringList({QStringLiteral("PRINTER_PNG=0"), QStringLiteral("PRINTER_PDF=0"),
                        QStringLiteral("PRINTER_PNG_FILE_PATH=out"), QStringLiteral("PRINTER_PDF_FILE_PATH=")})
        << QStringList({QStringLiteral("out")});
    // The run goes on with the settings just accepted; no second run is needed for the picture.
    QTest::newRow("Ok with the PNG box ticked stores it and the run writes the PNG")
        << QStringLiteral("m_btnOk") << true
        << QStringList({QStringLiteral("PRINTER_PNG=1"), QStringLiteral("PRINTER_PDF=0"),
                        QStringLiteral("PRINTER_PNG_FILE_PATH=out"), QStringLiteral("PRINTER_PDF_FILE_PATH=")})
        << QStringList({QStringLiteral("out"), QStringLiteral("out/Shop.png")});
}

void PrinterSettingsTest::dialogOfARun()
{
    QFETCH(QString, button);
    QFETCH(bool, tickPng);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, files);
    printer_test::shop_window shop;
    shop.folder(QStringLiteral("out"));
    tvltest::recording_prompter &prompter = shop.diagram.installation.prompter;
    QString shown;
    // Plays the user when the run opens its dialog, so it has to be set before run(). The local
    // variables are captured by reference, which holds because the run ends inside this function.
    prompter.dialogActions = [&](QDialog *dialog) {
        // Read before the fields are filled, as this is the only moment at which the dialog shows
        // what it opened with.
        shown = printerDialogFields(*dialog);
        fillPrinterDialog(dialog, tickPng, QStringLiteral("out"), false, QString());
        printerWidget<QPushButton>(*dialog, qPrintable(button))->click();
    };

    shop.run();
    // One dialog per run: accepting with both boxes unticked must not bring it up again.
    QCOMPARE(prompter.texts(QStringLiteral("execDialog")).count(), 1);
    // Nothing was stored, so the dialog opens with both boxes unticked and both texts empty.
    QCOMPARE(shown, QStringLiteral("png=0  pdf=0 "));
    QCOMPARE(shop.pluginErrors(), QStringList());
    QCOMPARE(shop.storedRows(), rows);
    QCOMPARE(shop.filesAround(), files);
}

void PrinterSettingsTest::fieldsShowStoredDirectories()
{
    printer_test::shop_window shop;
    shop.folder(QStringLiteral("docs/pdf"));
    // One directory is absolute and the other relative, and both must be shown in the form in
    // which they were stored.
    const QString absolute = shop.folder(QStringLiteral("pictures"));
    shop.storeRows({QStringLiteral("PRINTER_PNG=0"), QStringLiteral("PRINTER_PDF=1"),
                    QStringLiteral("PRINTER_PNG_FILE_PATH=") + absolute,
                    QStringLiteral("PRINTER_PDF_FILE_PATH=docs/pdf")});
    plugin::printer printer;
    view::printer_settings dialog;
    // The test never calls loadSettings(), so the stored values on display show that handing over
    // the plug-in also loads them.
    dialog.setPlugin(&printer);

    QCOMPARE(printerDialogFields(dialog), QStringLiteral("png=0 %1 pdf=1 %2")
                                       .arg(QDir::toNativeSeparators(absolute),
                                            QDir::toNativeSeparators(QStringLiteral("docs/pdf"))));
    // A dialog without a plug-in is allowed and stays empty, although the open project has rows.
    view::printer_settings empty;
    empty.setPlugin(nullptr);
    QCOMPARE(printerDialogFields(empty), QStringLiteral("png=0  pdf=0 "));
}

// An empty "warning" means that Ok must be accepted. Otherwise it is the exact text of the one
// warning, and "rows" is empty because nothing may be stored.
void PrinterSettingsTest::okChecks_data()
{
    QTest::addColumn<bool>("png");
    QTest::addColumn<QString>("pngText");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("pdfText");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("a ticked PNG box with an empty text stays open")
        << true << QString() << false << QString() << QStringLiteral("Directory for PNG doesn't exist : ''")
        << QStringList();
    QTest::newRow("a ticked PDF box with an empty text stays open")
        << false << QString() << true << QString() << QStringLiteral("Directory for PDF doesn't exist : ''")
        << QStringList();
    // The PDF entry is valid here, so the PNG failure alone has to keep both from being stored.
    QTest::newRow("a missing PNG directory is named as typed")
        << true << QStringLiteral("nowhere") << true << QStringLiteral("out")
        << QStringLiteral("Directory for PNG doesn't exist : 'nowhere'") << QStringList();
    // "nowhere" does not exist, yet it is stored unchanged: only the directory of a ticked box has
    // to exist.
    QTest::newRow("an unticked box is not checked")
        << false << QStringLiteral("nowhere") << true << QStringLiteral("out") << QString()
        << QStringList({QStringLiteral("PRINTER_PNG=0"), QStringLiteral("PRINTER_PDF=1"),
                        QStringLiteral("PRINTER_PNG_FILE_PATH=nowhere"), QStringLiteral("PRINTER_PDF_FILE_PATH=out")});
    // Relative texts are looked up from the project's folder, where the test creates "out/inner",
    // and are not turned into absolute paths when stored.
    QTest::newRow("relative directories are stored as typed")
        << true << QStringLiteral("out/inner") << true << QStringLiteral("out") << QString()
        << QStringList({QStringLiteral("PRINTER_PNG=1"), QStringLiteral("PRINTER_PDF=1"),
                        QStringLiteral("PRINTER_PNG_FILE_PATH=out/inner"),
                        QStringLiteral("PRINTER_PDF_FILE_PATH=out")});
}

void PrinterSettingsTest::okChecks()
{
    QFETCH(bool, png);
    QFETCH(QString, pngText);
    QFETCH(bool, pdf);
    QFETCH(QString, pdfText);
    QFETCH(QString, warning);
    QFETCH(QStringList, rows);
    printer_test::shop_window shop;
    shop.folder(QStringLiteral("out/inner"));
    plugin::printer printer;
    view::printer_settings dialog;
    dialog.setPlugin(&printer);
    // Typed with the platform's separators but expected with "/" in the rows. Where the separator
    // is a backslash, "out\inner" must therefore be stored as "out/inner".
    fillPrinterDialog(&dialog, png, QDir::toNativeSeparators(pngText), pdf, QDir::toNativeSeparators(pdfText));

    printerWidget<QPushButton>(dialog, "m_btnOk")->click();
    const auto &calls = shop.diagram.installation.prompter.calls;
    QCOMPARE(calls.count(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(calls.first().kind, QStringLiteral("warning"));
        QCOMPARE(calls.first().title, QStringLiteral("TvlPrinter"));
        QCOMPARE(calls.first().text, warning);
    }
    QCOMPARE(dialog.result() == QDialog::Accepted, warning.isEmpty());
    QCOMPARE(shop.storedRows(), rows);
    // On success the plug-in itself holds the new directory. After a warning its fields must still
    // be those of a new printer, so the checks have to come before anything is copied to it.
    if (warning.isEmpty())
        QCOMPARE(printer.getPngPrinterPath(false), pngText);
    else
        QCOMPARE(printerFields(printer), QStringLiteral("png=0  pdf=0 "));
}

// "other" is the field of the other format. It must stay empty, which catches a button connected
// to the wrong field.
void PrinterSettingsTest::directoryChooser_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("other");

    QTest::newRow("PNG") << QStringLiteral("m_grpPngPrinterSettings") << QStringLiteral("m_btnPngFileLocation")
                         << QStringLiteral("m_txtPngFileLocation") << QStringLiteral("m_txtPdfFileLocation");
    QTest::newRow("PDF") << QStringLiteral("m_grpPdfPrinterSettings") << QStringLiteral("m_btnPdfFileLocation")
                         << QStringLiteral("m_txtPdfFileLocation") << QStringLiteral("m_txtPngFileLocation");
}

void PrinterSettingsTest::directoryChooser()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, other);
    printer_test::shop_window shop;
    const QString chosen = shop.folder(QStringLiteral("chosen"));
    tvltest::recording_prompter &prompter = shop.diagram.installation.prompter;
    plugin::printer printer;
    view::printer_settings dialog;
    dialog.setPlugin(&printer);
    // The chooser belongs to its box: usable once the box is ticked.
    printerWidget<QPushButton>(dialog, qPrintable(button))->click();
    // An unticked group box disables what it contains, and click() on a disabled button does
    // nothing, so no chooser was opened.
    QCOMPARE(prompter.texts(QStringLiteral("existingDirectory")).count(), 0);
    printerWidget<QGroupBox>(dialog, qPrintable(box))->setChecked(true);

    // A cancelled chooser leaves the text; a chosen folder replaces it.
    printerWidget<QLineEdit>(dialog, qPrintable(field))->setText(QStringLiteral("typed"));
    // No answer is queued for the prompter, which makes this chooser a cancelled one.
    printerWidget<QPushButton>(dialog, qPrintable(button))->click();
    QCOMPARE(printerWidget<QLineEdit>(dialog, qPrintable(field))->text(), QStringLiteral("typed"));
    // The detour through ".." leads back to the same folder, so the field shows the short path
    // only if the answer is cleaned first.
    prompter.fileNames.enqueue(chosen + QStringLiteral("/../chosen"));
    printerWidget<QPushButton>(dialog, qPrintable(button))->click();

    // The cancelled and the answered chooser count, the click on the disabled button does not.
    QCOMPARE(prompter.texts(QStringLiteral("existingDirectory")).count(), 2);
    QCOMPARE(printerWidget<QLineEdit>(dialog, qPrintable(field))->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(printerWidget<QLineEdit>(dialog, qPrintable(other))->text(), QString());
}

void PrinterSettingsTest::manualPage()
{
    printer_test::shop_window shop;
    plugin::printer printer;
    view::printer_settings dialog;
    dialog.setPlugin(&printer);
    dialog.show();
    dialog.activateWindow();
    // Qt matches keyboard shortcuts only in an active window, so the key press below has to wait
    // for this.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    printerWidget<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    const QList<QUrl> &opened = shop.diagram.installation.openedUrls;
    // One page for the button and one for F1.
    QCOMPARE(opened.count(), 2);
    // Only the section at the end of the address is fixed here, so the place of the manual may
    // vary; the last check demands that both ways open the same page.
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#printer_settings")));
    QCOMPARE(opened.last(), opened.first());
}

#include "printer_settings_test.moc"
