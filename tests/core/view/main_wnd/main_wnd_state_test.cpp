// The window's stored layout: restored at start-up, written by a normal
// close, never by a refused or window-less one.
#include "main_wnd_fixture.h"

#include "support/test_registry.h"

#include <QDockWidget>
#include <QTabWidget>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// Counts the row that holds the main window's layout: 0 before the first normal close, 1 from then
// on.
const QString windowRowCount =
    QStringLiteral("SELECT COUNT(*) FROM t_widget_state WHERE key = 'view::main_wnd'");

int storedWindowRows(const main_wnd_test::installation &installation)
{
    // A new probe is opened on the database file for each call, so the result comes from what was
    // stored and not from the window's memory.
    return context_test::file_probe(installation.globalDatabase()).value(windowRowCount).toInt();
}

QVariant storedSplitter(const main_wnd_test::installation &installation)
{
    return context_test::file_probe(installation.globalDatabase())
        .value(QStringLiteral("SELECT splitter FROM t_widget_state WHERE key = 'view::main_wnd'"));
}

} // namespace

// A restart is played by building a second window on the same installation. Where a test does so,
// the first window lives in an inner block, so it is closed and destroyed before the second one
// reads the stored layout, while the installation outlives both.
class MainWndStateTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartIsMaximisedAndACloseStoresTheRow();
    void aLaterCloseUpdatesTheSameRow();
    void splitModeSurvivesARestart();
    void refusedOrWindowlessClose_data();
    void refusedOrWindowlessClose();
    void closingTheParametersDockLeavesSplitMode();
};

void MainWndStateTest::firstStartIsMaximisedAndACloseStoresTheRow()
{
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(storedWindowRows(installation), 0);

    // close() delivers the close event before it returns, so the row can be read right after it.
    QVERIFY(window->close());

    QCOMPARE(storedWindowRows(installation), 1);
    // The row count is checked beforehand because toInt() on an empty result would give 0 as well.
    QCOMPARE(storedSplitter(installation).toInt(), 0);
}

void MainWndStateTest::aLaterCloseUpdatesTheSameRow()
{
    const main_wnd_test::installation installation;
    {
        const auto first = main_wnd_test::newWindow();
        // The first start is maximised. That state has to be left before resizing, so that 1000 x
        // 600 is the size the close stores.
        first->setWindowState(Qt::WindowNoState);
        first->resize(1000, 600);
        QVERIFY(first->close());
    }
    QCOMPARE(storedWindowRows(installation), 1);

    const auto second = main_wnd_test::newWindow();
    // Restored from the row: no longer the first start's maximised window.
    QVERIFY(!(second->windowState() & Qt::WindowMaximized));
    QCOMPARE(second->size(), QSize(1000, 600));
    // Split mode is entered in the second window alone, so a stored 1 can only come from its
    // close, which shows that the row was updated.
    second->switchModeSplitter(true);
    QVERIFY(second->close());

    QCOMPARE(storedWindowRows(installation), 1);
    QCOMPARE(storedSplitter(installation).toInt(), 1);
}

void MainWndStateTest::splitModeSurvivesARestart()
{
    const main_wnd_test::installation installation;
    {
        const auto first = main_wnd_test::newWindow();
        first->switchModeSplitter(true);
        // The parameters dock hidden by the closing window keeps split mode.
        QVERIFY(first->close());
    }

    const auto window = main_wnd_test::newWindow();

    // No call switches the mode in this window; it comes from the stored row, and the pages have
    // already moved to the parameters tabs.
    QVERIFY(main_wnd_test_access::isModeSplitter(*window));
    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::centralTabs(*window)),
             QStringList{"Entities viewer"});
    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::parametersTabs(*window)),
             (QStringList{"Entity", "Property", "Relationship", "Enumeration"}));
    // Without a project the dock waits for a load.
    QVERIFY(window->findChild<QDockWidget *>("ParametersDockWidget")->isHidden());
}

void MainWndStateTest::refusedOrWindowlessClose_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("noGui");
    QTest::addColumn<bool>("closes");

    // The two cases differ in what close() returns: loading keeps the window open, while the mode
    // without a window lets it close. Neither writes a row.
    QTest::newRow("while a project loads: refused, nothing stored") << true << false << false;
    QTest::newRow("without a window: closes, nothing stored") << false << true << true;
}

void MainWndStateTest::refusedOrWindowlessClose()
{
    QFETCH(bool, loading);
    QFETCH(bool, noGui);
    QFETCH(bool, closes);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    main_wnd_test_access::setLoadingProject(*window, loading);
    main_wnd_test_access::setNoGui(*window, noGui);

    QCOMPARE(window->close(), closes);

    // No normal close has happened on this installation, so any row found here would come from the
    // close above.
    QCOMPARE(storedWindowRows(installation), 0);
}

void MainWndStateTest::closingTheParametersDockLeavesSplitMode()
{
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    window->switchModeSplitter(true);
    // Entering split mode twice must not add the pages a second time; the list below still has
    // four.
    window->switchModeSplitter(true);
    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::parametersTabs(*window)),
             (QStringList{"Entity", "Property", "Relationship", "Enumeration"}));

    auto *dock = window->findChild<QDockWidget *>("ParametersDockWidget");
    // Without a project the dock is hidden already, so closing it would not change its visibility.
    // Emitting the signal by hand tells the window what a closed dock would.
    emit dock->visibilityChanged(false);

    QVERIFY(!main_wnd_test_access::isModeSplitter(*window));
    // The pages return behind the viewer in their original order, and the parameters tabs are
    // empty again.
    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::centralTabs(*window)),
             (QStringList{"Entities viewer", "Entity", "Property", "Relationship", "Enumeration"}));
    QVERIFY(main_wnd_test::tabTexts(main_wnd_test_access::parametersTabs(*window)).isEmpty());
}

TVL_TEST_CLASS(MainWndStateTest);
#include "main_wnd_state_test.moc"
