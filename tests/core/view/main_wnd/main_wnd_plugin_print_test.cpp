// Pictures of the diagram for the printing plug-in, drawn from a plain scene
// given to the window: two rectangles, one of them selected.
#include "main_wnd_fixture.h"

#include "core/model/project/project.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Draws a small scene through the window's printAsPng() and printAsPdf() and checks the files,
// their sizes and colors, the messages and the selection. Each test function runs between init(),
// which puts a plain scene into the window's private data, and cleanup(). fillScene() gives that
// scene its content, and a test that skips it prints an empty one. The last test builds a window
// of its own, because the one from init() no longer points to its diagram scene. A file that
// cannot be opened reads as empty bytes here, so the check on its content fails.
QByteArray readPictureTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MainWndPluginPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pngOfTheScene();
    void pdfOfTheScene();
    void failures_data();
    void failures();
    void withoutSceneNothingWritten();
    void windowDrawsItsDiagramScene();

private:
    // Two rectangles inside the scene rectangle, the second one selected.
    void fillScene(const QRectF &area);
    kz_bool print(const QString &kind, const QString &file);

    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<view::main_wnd> m_window;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Both print methods take a project; a default-built one is enough for these tests.
    model::project m_project;
};

void MainWndPluginPrintTest::init()
{
    m_installation = std::make_unique<main_wnd_test::installation>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = main_wnd_test::newWindow();
    m_scene = std::make_unique<QGraphicsScene>();
    // The window gets a bare pointer while m_scene keeps the ownership, so the scene must live as
    // long as the window uses it.
    view::main_wnd_internals::of(*m_window)->m_pGraphicsScene = m_scene.get();
}

void MainWndPluginPrintTest::cleanup()
{
    // The window goes first, since it still points to the scene that the next line deletes.
    m_window.reset();
    m_scene.reset();
    m_dir.reset();
    m_installation.reset();
}

// The blue rectangle covers x 10 to 40 and y 10 to 30, the red one x 50 to 80 and y 15 to 35, so
// the corners of the scenes used here stay empty.
void MainWndPluginPrintTest::fillScene(const QRectF &area)
{
    m_scene->setSceneRect(area);
    m_scene->addRect(10, 10, 30, 20, QPen(Qt::black), QBrush(Qt::blue));
    QGraphicsRectItem *selected = m_scene->addRect(50, 15, 30, 20, QPen(Qt::black), QBrush(Qt::red));
    // Without this flag setSelected() has no effect, and the tests of the cleared selection would
    // prove nothing.
    selected->setFlag(QGraphicsItem::ItemIsSelectable);
    selected->setSelected(true);
}

// Any kind other than "png" prints a PDF.
kz_bool MainWndPluginPrintTest::print(const QString &kind, const QString &file)
{
    return kind == QLatin1String("png") ? m_window->printAsPng(m_project, file)
                                        : m_window->printAsPdf(m_project, file);
}

void MainWndPluginPrintTest::pngOfTheScene()
{
    // The fractions show the rounding to the nearest pixel: 100.4 gives 100 and 50.6 gives 51,
    // where cutting off would give 50.
    fillScene(QRectF(0, 0, 100.4, 50.6));
    QCOMPARE(m_scene->selectedItems().size(), 1);
    const QString file = m_dir->filePath(QStringLiteral("diagram.png"));

    const kz_bool written = m_window->printAsPng(m_project, file);

    QVERIFY2(written, qPrintable(written.getDescription()));
    const QImage image(file);
    QCOMPARE(image.size(), QSize(100, 51));
    // No rectangle reaches the corners, so they show the background, which must be painted white
    // rather than left transparent.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 50), QPoint(99, 50)})
        QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
    // The middle of the blue rectangle: 10 + 30 / 2 = 25 and 10 + 20 / 2 = 20.
    QCOMPARE(image.pixelColor(25, 20), QColor(Qt::blue));
    // Printing drops the selection, which would otherwise be drawn into the picture as an outline.
    QVERIFY(m_scene->selectedItems().isEmpty());
}

void MainWndPluginPrintTest::pdfOfTheScene()
{
    fillScene(QRectF(0, 0, 300, 200));
    const QString file = m_dir->filePath(QStringLiteral("diagram.pdf"));

    const kz_bool written = m_window->printAsPdf(m_project, file);

    QVERIFY2(written, qPrintable(written.getDescription()));
    const QByteArray pdf = readPictureTestFile(file);
    QVERIFY(pdf.startsWith("%PDF-"));
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot disturb
    // the search.
    const QRegularExpressionMatch page = mediaBox.match(QString::fromLatin1(pdf));
    QVERIFY(page.hasMatch());
    QCOMPARE(page.captured(1).toDouble(), 300.0);
    QCOMPARE(page.captured(2).toDouble(), 200.0);
    QVERIFY(m_scene->selectedItems().isEmpty());
}

// An empty message stands for a print that succeeds; in the others "<f>" stands for the full path,
// known only once the temporary folder exists.
void MainWndPluginPrintTest::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("emptyScene");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fullDisk");

    QTest::newRow("empty scene: no PNG")
        << "png" << true << "empty.png" << "Unable to save the PNG image file : '<f>'" << false;
    QTest::newRow("empty scene: a PDF all the same") << "pdf" << true << "empty.pdf" << QString() << false;
    QTest::newRow("PNG into a missing folder")
        << "png" << false << "missing/diagram.png" << "Unable to save the PNG image file : '<f>'" << false;
    QTest::newRow("PDF into a missing folder: a failure, not a success")
        << "pdf" << false << "missing/diagram.pdf" << "Unable to save the PDF file : '<f>'" << false;
    QTest::newRow("PNG on a full disk: a failure, and no partial file")
        << "png" << false << "full.png" << "Unable to save the PNG image file : '<f>'" << true;
    QTest::newRow("PDF on a full disk: a failure, and no partial file")
        << "pdf" << false << "full.pdf" << "Unable to save the PDF file : '<f>'" << true;
}

void MainWndPluginPrintTest::failures()
{
    QFETCH(QString, kind);
    QFETCH(bool, emptyScene);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, fullDisk);
    // A scene without items has an empty rectangle, which leaves a PNG no pixels to hold.
    if (!emptyScene)
        fillScene(QRectF(0, 0, 120, 80));
    const QString path = m_dir->filePath(file);
    // Every write to the full device fails as on a full disk.
    if (fullDisk)
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));

    const kz_bool written = print(kind, path);

    QCOMPARE(written.getValue(), message.isEmpty());
    QCOMPARE(written.getDescription(), QString(message).replace(QStringLiteral("<f>"), path));
    if (!message.isEmpty()) {
        QVERIFY(!QFile::exists(path));
        // exists() follows links, so the link to the full device is looked for by itself.
        QVERIFY(!QFileInfo(path).isSymLink());
    }
}

// Having no scene counts as success: print() returns true, writes no file and leaves the selection
// of the detached scene alone.
void MainWndPluginPrintTest::withoutSceneNothingWritten()
{
    fillScene(QRectF(0, 0, 120, 80));
    view::main_wnd_internals::of(*m_window)->m_pGraphicsScene = nullptr;

    for (const QString &kind : {QStringLiteral("png"), QStringLiteral("pdf")}) {
        const QString path = m_dir->filePath(QStringLiteral("diagram.") + kind);
        QVERIFY(print(kind, path));
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(m_scene->selectedItems().size(), 1);
    // The whole folder is looked at, so a file left under another name is noticed too.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void MainWndPluginPrintTest::windowDrawsItsDiagramScene()
{
    const auto window = main_wnd_test::newWindow();
    const view::main_wnd_private *views = view::main_wnd_internals::of(*window);
    QVERIFY(views->m_pScene);
    QCOMPARE(views->m_pGraphicsScene, static_cast<QGraphicsScene *>(views->m_pScene));
}

TVL_TEST_CLASS(MainWndPluginPrintTest);

#include "main_wnd_plugin_print_test.moc"
