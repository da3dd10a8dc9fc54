// The plug-in as the window hosts it, run from its "&Export" entry on the
// diagram of the project "Shop": the pictures written, the switches, every
// failure as the window reports it, names that cannot be file names, and a
// run without a window that has nothing to write.

#include "plugin_project_fixture.h"
#include "printer.h"
#include "printer_fixture.h"

#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The action lookup, the getGuid() check and the inserted settings rows share this one identifier,
// so they cannot drift apart.
QString printerRunGuid()
{
    return QString::fromLatin1(plugin::guid::printer);
}

// "Pages" and "Page size" of a PDF as `pdfinfo` shows them: "1 612x792".
QString pdfPageText(const QString &file)
{
    // Both patterns must match. Otherwise the whole tool output comes back behind "no pdf: ", so a
    // failed comparison shows what the tool said about the file instead of an empty text.
    const QString info = printer_test::pdfInfo(file);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Decimals are accepted and kept as printed: a page of "612.5 x 792 pts" becomes "612.5x792",
    // which can never equal the whole numbers of expectedPdfPageText().
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!pages.hasMatch() || !size.hasMatch())
        return QStringLiteral("no pdf: ") + info;
    return pages.captured(1) + QLatin1Char(' ') + size.captured(1) + QLatin1Char('x') + size.captured(2);
}

// The PDF must be a single page with as many points as the scene has pixels: a scene of 640 x 480
// expects "1 640x480".
QString expectedPdfPageText(const QSize &size)
{
    return QStringLiteral("1 %1x%2").arg(size.width()).arg(size.height());
}

// True when the image has at least one pixel that is not white.
bool printedImageHasDrawing(const QImage &image)
{
    // Stops at the first pixel that differs. The comparison includes alpha, so a transparent pixel
    // counts as drawing too. A null image, as a failed load gives it, has height 0 and falls
    // through to false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// The PNG and PDF files among the paths.
QStringList printedPictures(const QStringList &paths)
{
    // The suffixes are compared with case, and the order of the paths is kept.
    QStringList pictures;
    for (const QString &path : paths)
        if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".pdf")))
            pictures << path;
    return pictures;
}

} // namespace

// Qt Test calls a slot named with "_data" first and then runs its partner once for each row. Every
// test function builds its own project, so rows and tests share no files or settings. Q_OBJECT in
// a .cpp file also needs the moc include at the end of the file.
class PrinterRunTest : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void bothPictures();
    void switches_data();
    void switches();
    void failures_data();
    void failures();
    void projectNames_data();
    void projectNames();
    void batchWithBothSwitchesOff();
    void withoutWindowNothingIsWritten();
    void hugeDiagramNamesItsSize_data();
    void hugeDiagramNamesItsSize();
};

TVL_TEST_CLASS(PrinterRunTest);

void PrinterRunTest::identity()
{
    printer_test::shop_window shop;
    plugin::base_interface *hosted = shop.hosted();
    QVERIFY(hosted);
    // The run entry is found by the plug-in's identifier, so its text can be checked independently
    // below. The settings entry further down is found by its text instead.
    QAction *run = main_wnd_test::pluginRunAction(*shop.diagram.window, printerRunGuid());
    QVERIFY(run);
    QCOMPARE(run->text(), QStringLiteral("Print the entities diagram"));
    QCOMPARE(run->toolTip(),
             QStringLiteral("TvlPrinter : Print the entities diagram as a PNG image file or a PDF file."));
    QVERIFY(!run->icon().isNull());
    // The menu text is compared with its "&" mnemonic included. An entry without a submenu gives a
    // null menu, which the check after the loop catches before the pointer is used.
    QMenu *exportMenu = nullptr;
    for (QAction *entry : shop.diagram.window->menuBar()->actions())
        if (entry->text() == QLatin1String("&Export"))
            exportMenu = entry->menu();
    QVERIFY(exportMenu);
    QVERIFY(exportMenu->actions().contains(run));
    QVERIFY(main_wnd_test::findAction(*shop.diagram.window, QStringLiteral("Print the entities diagram (settings)")));
    QCOMPARE(hosted->getName(), QStringLiteral("TvlPrinter"));
    QCOMPARE(hosted->getVersion(), QStringLiteral("1.1.3"));
    QCOMPARE(hosted->getGuid(), printerRunGuid());
    QVERIFY(!hosted->getPreviewWidget());
}

// Runs the export twice on the same project, so that a first write and an overwrite have to meet
// the same checks.
void PrinterRunTest::bothPictures()
{
    printer_test::shop_window shop;
    // Separate folders show that each picture goes to its own configured directory.
    const QString pngDir = shop.folder(QStringLiteral("png"));
    const QString pdfDir = shop.folder(QStringLiteral("pdf"));
    shop.storeSettings(pngDir, pdfDir);
    // The selection is made so that the check at the end of the loop means something: a run must
    // leave nothing selected. Without the check on the next line, that later one could pass on a
    // scene that never had a selection.
    shop.diagram.entityBox(QStringLiteral("Customer"))->setSelected(true);
    QVERIFY(!shop.diagram.scene()->selectedItems().isEmpty());
    const QSize size = shop.sceneSize();
    // A lower bound on the scene keeps the size comparisons below from passing on an empty or
    // nearly empty diagram.
    QVERIFY(size.width() > 300 && size.height() > 200);
    const QString png = QDir(pngDir).filePath(QStringLiteral("Shop.png"));
    const QString pdf = QDir(pdfDir).filePath(QStringLiteral("Shop.pdf"));
    // This form matches the signal by its text at run time. If the signature changes, the code
    // still compiles, but the spy records nothing and the message count below fails.
    QSignalSpy messages(shop.hosted(), SIGNAL(onMessage(QString, int, int)));

    for (int runs = 0; runs < 2; ++runs) {
        if (runs == 1) {
            // The second run replaces what the first one wrote.
            for (const QString &file : {png, pdf}) {
                // The three bytes are neither a PNG nor a PDF. If the second run skipped a file,
                // the image would load as null and the PDF text would start with "no pdf: ". The
                // QFile closes at the end of each pass, before the run writes to the same path.
                QFile old(file);
                QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
                old.write("old");
            }
            // The spy keeps adding up, so without this the second pass would see four messages
            // instead of two.
            messages.clear();
        }
        shop.run();
        // Errors are compared before the files, so a failed run shows its own message rather than
        // a wrong image size.
        QCOMPARE(shop.pluginErrors(), QStringList());
        const QImage image(png);
        QCOMPARE(image.size(), size);
        QVERIFY(printedImageHasDrawing(image));
        QCOMPARE(pdfPageText(pdf), expectedPdfPageText(size));
        QCOMPARE(messages.count(), 2);
        // The order is part of the check: the PNG is reported first, then the PDF, each with its
        // full path.
        QCOMPARE(messages.at(0), QVariantList({QStringLiteral("Print entities diagram as a PNG image file : '") + png
                                                   + QStringLiteral("'"),
                                               1, 10000}));
        QCOMPARE(messages.at(1), QVariantList({QStringLiteral("Print entities diagram as a PDF file : '") + pdf
                                                   + QStringLiteral("'"),
                                               1, 10000}));
        QVERIFY(shop.diagram.scene()->selectedItems().isEmpty());
    }
    // Folders are listed as entries of their own, and the list is in name order: "pdf" comes first
    // although "png" was created first. A leftover temporary file would show up here.
    QCOMPARE(shop.filesAround(), QStringList({QStringLiteral("pdf"), QStringLiteral("pdf/Shop.pdf"),
                                              QStringLiteral("png"), QStringLiteral("png/Shop.png")}));
    // With a switch on, a run must not ask for settings.
    QVERIFY(shop.diagram.installation.prompter.texts(QStringLiteral("execDialog")).isEmpty());
}

// A null text means that the switch is off, any other text that it is on with this directory.
// "<abs>" stands for the project's folder, which is known only once the test has built its
// project.
void PrinterRunTest::switches_data()
{
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("PNG only writes only Shop.png")
        << QStringLiteral("<abs>/out") << QString() << QStringList({QStringLiteral("out/Shop.png")});
    QTest::newRow("PDF only writes only Shop.pdf")
        << QString() << QStringLiteral("<abs>/out") << QStringList({QStringLiteral("out/Shop.pdf")});
    QTest::newRow("a PNG directory relative to the project file is found beside it")
        << QStringLiteral("out") << QString() << QStringList({QStringLiteral("out/Shop.png")});
    // The two files differ only in their suffix, so one directory can take both.
    QTest::newRow("both in one directory")
        << QStringLiteral("out") << QStringLiteral("out")
        << QStringList({QStringLiteral("out/Shop.pdf"), QStringLiteral("out/Shop.png")});
}

void PrinterRunTest::switches()
{
    QFETCH(QString, png);
    QFETCH(QString, pdf);
    QFETCH(QStringList, files);
    printer_test::shop_window shop;
    shop.folder(QStringLiteral("out"));
    // Null is handed back untouched because it carries the "switched off" meaning. For "<abs>/out"
    // the marker is replaced by the project's folder, while a plain "out" stays relative.
    const auto placed = [&shop](const QString &path) {
        return path.isNull() ? path : QString(path).replace(QStringLiteral("<abs>"), shop.location());
    };
    shop.storeSettings(placed(png), placed(pdf));

    shop.run();
    QCOMPARE(shop.pluginErrors(), QStringList());
    // The folder itself comes first, then the row's files. With one switch on, this also proves
    // that the other picture was not written.
    QCOMPARE(shop.filesAround(), QStringList({QStringLiteral("out")}) + files);
    if (!png.isNull())
        QCOMPARE(QImage(QDir(shop.location()).filePath(QStringLiteral("out/Shop.png"))).size(), shop.sceneSize());
    if (!pdf.isNull())
        QCOMPARE(pdfPageText(QDir(shop.location()).filePath(QStringLiteral("out/Shop.pdf"))),
                 expectedPdfPageText(shop.sceneSize()));
}

// "folders" is what exists before the run and "files" what must be there after it. A null
// directory means switched off, while an empty one means switched on with nothing entered.
void PrinterRunTest::failures_data()
{
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("files");

    // The PDF directory is valid here, so the absence of Shop.pdf shows that the PNG failure ends
    // the run before the PDF.
    QTest::newRow("PNG on without a directory: no PDF either")
        << QStringLiteral("") << QStringLiteral("out") << QStringList({QStringLiteral("out")})
        << QStringLiteral("You must define a PNG file path to print the entities diagram as a PNG image file")
        << QStringList({QStringLiteral("out")});
    QTest::newRow("a missing PNG directory is named as entered")
        << QStringLiteral("missing/pictures") << QString() << QStringList()
        << QStringLiteral("Path to print as PNG image file doesn't exist : 'missing/pictures'") << QStringList();
    // A directory in the place of the target file makes the write fail without relying on file
    // permissions. Shop.pdf must be missing although its directory is fine.
    QTest::newRow("a folder named Shop.png: no PDF")
        << QStringLiteral("out") << QStringLiteral("out")
        << QStringList({QStringLiteral("out"), QStringLiteral("out/Shop.png")})
        << QStringLiteral("Unable to save the PNG image file : '<abs>/out/Shop.png'")
        << QStringList({QStringLiteral("out"), QStringLiteral("out/Shop.png")});
    // The PNG is written before the PDF is tried, and the later failure does not take it back.
    QTest::newRow("a folder named Shop.pdf: the PNG stays")
        << QStringLiteral("out") << QStringLiteral("docs")
        << QStringList({QStringLiteral("out"), QStringLiteral("docs"), QStringLiteral("docs/Shop.pdf")})
        << QStringLiteral("Unable to save the PDF file : '<abs>/docs/Shop.pdf'")
        << QStringList({QStringLiteral("docs"), QStringLiteral("docs/Shop.pdf"), QStringLiteral("out"),
                        QStringLiteral("out/Shop.png")});
    QTest::newRow("PDF only without a directory")
        << QString() << QStringLiteral("") << QStringList()
        << QStringLiteral("You must define a PDF file path to print the entities diagram as a PDF file") << QStringList();
    QTest::newRow("PDF only into a missing directory")
        << QString() << QStringLiteral("nowhere") << QStringList()
        << QStringLiteral("Path to print as PDF file doesn't exist : 'nowhere'") << QStringList();
}

void PrinterRunTest::failures()
{
    QFETCH(QString, png);
    QFETCH(QString, pdf);
    QFETCH(QStringList, folders);
    QFETCH(QString, error);
    QFETCH(QStringList, files);
    printer_test::shop_window shop;
    for (const QString &folder : folders)
        shop.folder(folder);
    shop.storeSettings(png, pdf);

    shop.run();
    // Exactly one error is expected, so a run must stop at its first failure and not go on to
    // report the second picture. Rows without "<abs>" pass through the replacement unchanged.
    QCOMPARE(shop.pluginErrors(), QStringList({QString(error).replace(QStringLiteral("<abs>"), shop.location())}));
    QCOMPARE(shop.filesAround(), files);
    QVERIFY(shop.diagram.installation.prompter.texts(QStringLiteral("execDialog")).isEmpty());
}

void PrinterRunTest::projectNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");

    // The refused names share this text, and "%1" takes the name exactly as it was set, with its
    // separators or its NUL.
    const QString mend = QStringLiteral("Cannot print the entities diagram : project name '%1' cannot be used as a "
                                        "file name");
    QTest::newRow("an empty name") << QString()
                                   << QStringLiteral("Cannot print the entities diagram : project name is empty");
    // The explicit length 3 keeps the NUL and the "b" behind it; without it the text would end at
    // "a". In the row title the NUL is spelled out, because a title is a C string and would be cut
    // there.
    for (const QString &name : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("/tmp/x"),
                                QStringLiteral("a\\b"), QString::fromUtf8("a\0b", 3)})
        QTest::newRow(qPrintable(QStringLiteral("refused: ") + QString(name).replace(QChar(0), QStringLiteral("NUL"))))
            << name << mend.arg(name);
}

void PrinterRunTest::projectNames()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    printer_test::shop_window shop;
    // Two levels deep, so that a name which climbs up stays inside the project's folder: "../x"
    // would give "out/x.png".
    const QString out = shop.folder(QStringLiteral("out/inner"));
    // The name is changed in the open window, so the diagram is already loaded when the run meets
    // the bad name.
    view::main_wnd_test_access::project(*shop.diagram.window)->setName(name);
    QStringList escapes;
    for (const QString &suffix : {QStringLiteral(".png"), QStringLiteral(".pdf")})
        escapes << QDir::cleanPath(out + QLatin1Char('/') + name + suffix);
    // Files that already lie at those places are remembered. The check below then asks whether a
    // run changed their existence, not whether they exist at all.
    QStringList existing;
    for (const QString &escape : escapes)
        if (QFileInfo::exists(escape))
            existing << escape;

    // Both switches off first: the name is refused before any dialog; then
    // both on: before any file.
    for (const bool switchedOn : {false, true}) {
        if (switchedOn)
            shop.storeSettings(out, out);
        // Each pass expects one error and no dialog of its own, so what the prompter recorded
        // before is dropped first.
        shop.diagram.installation.prompter.calls.clear();
        shop.run();
        QCOMPARE(shop.pluginErrors(), QStringList({error}));
        QVERIFY(shop.diagram.installation.prompter.texts(QStringLiteral("execDialog")).isEmpty());
        // The host itself opens the project file under a name cut at a NUL,
        // so only pictures are looked for.
        QCOMPARE(printedPictures(shop.filesAround()), QStringList());
        // Stronger than the picture check above: the chosen directory must hold no file of any
        // kind.
        QVERIFY(QDir(out).isEmpty());
        for (const QString &escape : escapes)
            QCOMPARE(QFileInfo::exists(escape), existing.contains(escape));
    }
}

// In a window, both switches off would open the settings dialog. In batch mode nobody can answer
// it, so the run must fail with a message in the debug output instead.
void PrinterRunTest::batchWithBothSwitchesOff()
{
    printer_test::shop_window shop;
    shop.storeSettings(QString(), QString());
    view::main_wnd_test_access::setNoGui(*shop.diagram.window, true);
    shop.diagram.installation.prompter.calls.clear();
    {
        // The capture lives only in this block, so debug output from the steps after it is not
        // collected.
        const tvltest::DebugCapture debug;
        shop.run();
        QCOMPARE(debug.count(QStringLiteral("[Tavrelo] [ERROR] Plugin error : Cannot print the entities diagram : PNG "
                                            "and PDF are both switched off")),
                 1);
    }
    view::main_wnd_test_access::setNoGui(*shop.diagram.window, false);
    // No prompt of any kind is allowed here, not just no settings dialog.
    QVERIFY(shop.diagram.installation.prompter.calls.isEmpty());
    QCOMPARE(shop.filesAround(), QStringList());
}

// Calls the exporter directly on a project that has no window and therefore no diagram scene. That
// must count as success with nothing written, although both switches are on.
void PrinterRunTest::withoutWindowNothingIsWritten()
{
    tvltest::project_on_disk disk;
    const QString out = disk.exportDir();
    // Each text closes the quote of the key and opens that of the value, so "PRINTER_PNG', '1"
    // fills the single "%2" with two columns. Both arguments are inserted in one pass, so a "%1"
    // inside the path would not be replaced again.
    for (const QString &row : {QStringLiteral("PRINTER_PNG', '1"), QStringLiteral("PRINTER_PDF', '1"),
                               QStringLiteral("PRINTER_PNG_FILE_PATH', '") + out,
                               QStringLiteral("PRINTER_PDF_FILE_PATH', '") + out})
        QVERIFY(disk.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                         "VALUES ('%1', '%2')")
                              .arg(printerRunGuid(), row)));
    plugin::printer printer;
    QSignalSpy messages(&printer, &plugin::base_interface::onMessage);

    const kz_bool result = printer.exportProject(*disk.project());
    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    // Proves that the rows were read. Without it, the empty directory could simply mean that both
    // switches had stayed off.
    QVERIFY(printer.getPngPrinter() && printer.getPdfPrinter());
    QVERIFY(QDir(out).isEmpty());
    QCOMPARE(messages.count(), 0);
    QVERIFY(disk.prompter.calls.isEmpty());
}

// The expected texts stop at the opening bracket because the size behind it depends on the layout;
// the test works that part out itself.
void PrinterRunTest::hugeDiagramNamesItsSize_data()
{
    QTest::addColumn<bool>("png");
    QTest::addColumn<QString>("error");

    QTest::newRow("PNG") << true
                         << QStringLiteral("Unable to save the PNG image file : '<abs>/out/Shop.png' : the diagram is "
                                           "too large to draw (");
    QTest::newRow("PDF") << false
                         << QStringLiteral("Unable to save the PDF file : '<abs>/out/Shop.pdf' : the diagram is too "
                                           "large to draw (");
}

void PrinterRunTest::hugeDiagramNamesItsSize()
{
    QFETCH(bool, png);
    QFETCH(QString, error);
    printer_test::shop_window shop;
    shop.folder(QStringLiteral("out"));
    const QString out = QDir(shop.location()).filePath(QStringLiteral("out"));
    // Only the picture under test is switched on, so the single error has to come from it.
    shop.storeSettings(png ? out : QString(), png ? QString() : out);
    // A place far out but finite, as a damaged or hand-edited row gives it.
    shop.diagram.moveBox(shop.diagram.entityBox(QStringLiteral("Order")), 3.0e9, 2.0e9);
    // The scene's rectangle must be brought up to date after the move, because both the check
    // below and the expected message are taken from it.
    shop.diagram.scene()->doUpdateSceneRect({});
    const QSizeF area = shop.diagram.scene()->sceneRect().size();
    QVERIFY(area.width() > 1.0e9);

    shop.run();
    const QStringList errors = shop.pluginErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QString(error).replace(QStringLiteral("<abs>"), shop.location())),
             qPrintable(errors.first()));
    // The size is written with six significant digits: a width of 3000000500 reads "3e+09". Start
    // and end of the message are checked apart, each failure showing the whole text.
    QVERIFY2(errors.first().endsWith(QStringLiteral("%1 x %2 pixels)").arg(area.width(), 0, 'g', 6).arg(area.height(), 0, 'g', 6)),
             qPrintable(errors.first()));
    // The size must be refused before a file is created, so not even an empty one may remain.
    QCOMPARE(shop.filesAround(), QStringList({QStringLiteral("out")}));
}

#include "printer_run_test.moc"
