// Every picture that the program's sources name is in its resources and
// loads, the program icon holds the sizes a desktop asks for, and every
// button of the main window's toolbar and every entry of its menus that is
// given a picture shows one.
#include "main_wnd_fixture.h"

#include "support/picture_checks.h"
#include "support/test_registry.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The resource paths that the sources of the program name: full paths
// (":/images/x.png", ":app_icon/x.ico", also inside forms) and the bare
// picture names that the menus prefix with ":/images/".
QStringList namedResourcePaths()
{
    return tvltest::namedResourcePaths({QStringLiteral(TVL_SOURCE_DIR "/core"), QStringLiteral(TVL_SOURCE_DIR "/launcher")},
                                       {QStringLiteral(":/images/")});
}

// The actions of a menu and of its submenus.
QList<QAction *> menuActions(const QMenu *menu)
{
    QList<QAction *> found;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        found << action;
        if (action->menu())
            found << menuActions(action->menu());
    }
    return found;
}

// The plug-ins' own actions (the test plug-ins have no picture): the
// entries of the Export and Import menus.
QList<QAction *> pluginActions(const QWidget &window)
{
    QList<QAction *> found;
    for (QAction *menu : window.findChild<QMenuBar *>()->actions())
        if (menu->menu() && (menu->text() == QLatin1String("&Export") || menu->text() == QLatin1String("&Import")))
            found << menu->menu()->actions();
    return found;
}

} // namespace

class WindowPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void namedPicturesLoad_data();
    void namedPicturesLoad();
    void programIconSizes_data();
    void programIconSizes();
    void toolbarButtonsShowPictures();
    void menuEntriesShowPictures();
};

void WindowPicturesTest::namedPicturesLoad_data()
{
    QTest::addColumn<QString>("path");
    const QStringList paths = namedResourcePaths();
    QVERIFY2(paths.size() > 60, qPrintable(QString::number(paths.size())));
    QVERIFY(paths.contains(QStringLiteral(":/images/undo.png")));
    QVERIFY(paths.contains(QStringLiteral(":app_icon/tvl_windows.ico")));
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void WindowPicturesTest::namedPicturesLoad()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), "not in the resources");
    const QImage image(path);
    QVERIFY2(!image.isNull(), "does not load");
    QVERIFY2(!tvltest::isOneColoured(image), "one colour: a placeholder, not a picture");
    // The element and command pictures are one set: all of one size.
    if (path.startsWith(QLatin1String(":/images/")))
        QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(!QIcon(path).pixmap(16, 16).isNull());
}

void WindowPicturesTest::programIconSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("big picture of the welcome page and the About box")
        << ":app_icon/tvl_big.png" << QList<int>{128};
    QTest::newRow("window icon") << ":app_icon/tvl_windows.ico" << QList<int>{16, 24, 32, 48, 64, 256};
}

void WindowPicturesTest::programIconSizes()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, sizes);
    QImageReader reader(path);
    QList<int> found;
    for (int index = 0; index < reader.imageCount() || (index == 0 && reader.imageCount() == 0); ++index) {
        reader.jumpToImage(index);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        // Drawn, not empty: the corner is clear and the middle is not.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
        found << image.width();
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found, sizes);
}

void WindowPicturesTest::toolbarButtonsShowPictures()
{
    main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    QCOMPARE(bars.size(), 1);
    const QList<QAction *> plugins = pluginActions(*window);
    int buttons = 0;
    for (QToolButton *button : bars.first()->findChildren<QToolButton *>()) {
        if (!button->defaultAction() || button->defaultAction()->isSeparator()
            || plugins.contains(button->defaultAction()))
            continue;
        ++buttons;
        const QImage shown = button->icon().pixmap(16, 16).toImage();
        QVERIFY2(!shown.isNull(), qPrintable(button->defaultAction()->text()));
        bool painted = false;
        for (int y = 0; y < shown.height() && !painted; ++y)
            for (int x = 0; x < shown.width() && !painted; ++x)
                painted = qAlpha(shown.pixel(x, y)) > 0;
        QVERIFY2(painted, qPrintable(button->defaultAction()->text()));
    }
    // Exit, three project commands, undo and redo, four per element kind,
    // tag, splitter, expand and collapse.
    QCOMPARE(buttons, 22);
    QVERIFY(!window->windowIcon().isNull());
}

void WindowPicturesTest::menuEntriesShowPictures()
{
    main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    QList<QAction *> entries;
    for (QAction *menu : window->menuBar()->actions())
        if (menu->menu())
            entries << menuActions(menu->menu());
    for (const QMenu *menu : window->findChildren<QMenu *>())
        if (!menu->parentWidget() || menu->parentWidget() == window.get())
            entries << menuActions(menu);
    const QList<QAction *> plugins = pluginActions(*window);
    QStringList withoutPicture;
    int pictured = 0;
    for (QAction *entry : std::as_const(entries)) {
        if (plugins.contains(entry))
            continue;
        if (entry->icon().isNull() || entry->icon().availableSizes().isEmpty()) {
            withoutPicture << entry->text();
            continue;
        }
        ++pictured;
        QVERIFY2(!entry->icon().pixmap(16, 16).isNull(), qPrintable(entry->text()));
    }
    // Only the naming note and the recent-projects submenu have no picture
    // in the code.
    withoutPicture.removeDuplicates();
    withoutPicture.sort();
    QCOMPARE(withoutPicture, (QStringList{"&Recent projects",
                                          "Note : naming convention actions iterate over each "
                                          "entity/property/enum to change the displayed name"}));
    QVERIFY2(pictured >= 40, qPrintable(QString::number(pictured)));
}

TVL_TEST_CLASS(WindowPicturesTest);

#include "window_pictures_test.moc"
