// The about box, the welcome page and the manual addresses they open.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/tools/help_manual.h"
#include "core/undo_redo/undo_host.h"
#include "core/view/main_wnd/app_about.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/project_welcome.h"
#include "support/test_registry.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// The expected addresses are built from this one; the about box adds its anchor to it, while the
// window and the welcome page open it as it is.
const QString manualUrl = QStringLiteral("https://tavrelo.org/manual/");

} // namespace

// The tests judge the result by what the installation object recorded: the URLs opened and the
// prompter's calls, with their kind and text. It is created first in each test, before a window or
// dialog exists.
class AppAboutTest : public QObject
{
    Q_OBJECT

private slots:
    void aboutBoxTexts_data();
    void aboutBoxTexts();
    void manualAddresses_data();
    void manualAddresses();
    void aboutRunsThroughThePrompter();
    void manualWithoutABrowserSaysWhereItIs_data();
    void manualWithoutABrowserSaysWhereItIs();
    void welcomeButtonsNeedARegisteredWindow();
    void windowRegistersItselfForItsLifetime();
};

void AppAboutTest::aboutBoxTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("contains");
    // Text the label must not hold, mostly the placeholder that would remain if the dialog did not
    // fill the label in.
    QTest::addColumn<QString>("lacks");

    QTest::newRow("name and version")
        << "m_lblAppName" << "Tavrelo 1.2.9" << "[App Name]";
    // QT_VERSION_STR is a string literal fixed at compile time and joins "Qt " there, so the row
    // expects the version built against, not the one loaded at run time.
    QTest::newRow("the Qt the program was built with")
        << "m_lblQtVersion" << QStringLiteral("Qt " QT_VERSION_STR) << "[Qt version]";
    // Boost's own version macro separates the numbers with underscores, as in 1_74, so the dialog
    // has to convert it.
    QTest::newRow("boost with dots, never underscores")
        << "m_lblKzeronVersion" << "boost 1.74" << "1_74";
    QTest::newRow("the mapping library") << "m_lblKzeronVersion" << "Kzeron 1.5.1" << "[";
    QTest::newRow("our own connector router draws the relationships")
        << "m_lblOtherDetails" << "connector router" << "libavoid";
    QTest::newRow("the icon label shows no text") << "m_lblAppIcon" << "" << "[App Icon]";
}

void AppAboutTest::aboutBoxTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, contains);
    QFETCH(QString, lacks);
    const main_wnd_test::installation installation;
    const view::app_about about;

    // Labels are found by object name, so renaming one in the form breaks its row. The check comes
    // before the pointer is used.
    const auto *found = about.findChild<QLabel *>(label);
    QVERIFY(found);
    QVERIFY2(found->text().contains(contains), qPrintable(found->text()));
    QVERIFY2(!found->text().contains(lacks), qPrintable(found->text()));
}

void AppAboutTest::manualAddresses_data()
{
    // Each road is a key that manualAddresses() compares with its branches; a new row needs a
    // matching branch, or it falls into the last one and triggers the menu entry.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("address");

    QTest::newRow("F1 in the about box: its anchor") << "about F1" << manualUrl + "#app_about";
    QTest::newRow("the about box's help button: its anchor")
        << "about button" << manualUrl + "#app_about";
    QTest::newRow("the welcome page's help button: no anchor") << "welcome button" << manualUrl;
    QTest::newRow("F1 in the window: no anchor") << "window F1" << manualUrl;
    QTest::newRow("the window's manual entry: no anchor") << "window menu" << manualUrl;
    QTest::newRow("F1 while a project loads: swallowed") << "window F1 loading" << QString();
}

void AppAboutTest::manualAddresses()
{
    QFETCH(QString, road);
    QFETCH(QString, address);
    main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    view::app_about about(window.get());

    if (road == "about F1") {
        const auto shortcuts = about.findChildren<QShortcut *>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::Key_F1));
        // The signal is emitted by hand because Qt gives shortcut keys to the active window, and
        // this test does not show the dialog. The key itself is checked just above.
        emit shortcuts.first()->activated();
    } else if (road == "about button") {
        QTest::mouseClick(about.findChild<QPushButton *>("m_btnHelpManual"), Qt::LeftButton);
    } else if (road == "welcome button") {
        auto *welcome = window->findChild<view::project_welcome *>();
        QTest::mouseClick(welcome->findChild<QPushButton *>("m_btnHelpManual"), Qt::LeftButton);
    } else if (road.startsWith("window F1")) {
        // Serves two rows: "window F1" sets the loading flag to false and "window F1 loading" sets
        // it to true. The flag has to be set before the key is sent.
        main_wnd_test_access::setLoadingProject(*window, road.endsWith("loading"));
        QTest::keyClick(window.get(), Qt::Key_F1);
    } else {
        main_wnd_test::findAction(*window, "&Documentation - Manual - User guide")->trigger();
    }

    // Comparing the whole list also catches an address opened twice. A row without an address
    // expects no opening at all.
    QCOMPARE(installation.openedUrls,
             address.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(address)});
}

void AppAboutTest::manualWithoutABrowserSaysWhereItIs_data()
{
    QTest::addColumn<bool>("started");
    QTest::newRow("a browser starts: nothing is said") << true;
    QTest::newRow("no browser starts: the user is told where the manual is") << false;
}

// Help > Documentation when the desktop starts no browser tells the user so
// and gives the manual's address.
void AppAboutTest::manualWithoutABrowserSaysWhereItIs()
{
    QFETCH(bool, started);
    main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    QList<QUrl> asked;
    // The launcher notes the request and returns started as the desktop's answer, so both outcomes
    // can be tested without a browser.
    tools::help_manual::setUrlLauncher([&asked, started](const QUrl &url) {
        asked << url;
        return started;
    });

    main_wnd_test::findAction(*window, "&Documentation - Manual - User guide")->trigger();

    // The address is asked for exactly once in both rows; a failed start must not lead to a second
    // try.
    QCOMPARE(asked, QList<QUrl>{QUrl(manualUrl)});
    QCOMPARE(installation.prompter.texts("warning"),
             started ? QStringList()
                     : QStringList{QStringLiteral("No web browser could be started to show the user manual.\n"
                                                  "The manual is at: ")
                                   + manualUrl});
}

void AppAboutTest::aboutRunsThroughThePrompter()
{
    main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();

    main_wnd_test::findAction(*window, "&About Tavrelo")->trigger();

    // The dialog runs through the prompter, which records its title, so the test can check it
    // without a user closing a modal box.
    QCOMPARE(installation.prompter.texts("execDialog"), QStringList{"About Tavrelo"});
}

void AppAboutTest::welcomeButtonsNeedARegisteredWindow()
{
    main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    int newProjectDialogs = 0;
    // Stands in for the project settings dialog: it counts the calls and answers as if the user
    // had cancelled.
    view::main_wnd_dialogs::current().projectParams = [&](view::main_wnd *,
                                                          const model::project_ptr &) {
        ++newProjectDialogs;
        return int(QDialog::Rejected);
    };
    // The window registered itself when it was made, so it is taken out while the first page is
    // built and put back before the clicks. The dead buttons thus show that the page looks for the
    // window at construction, not at the click.
    context::ctx_global::setMainWnd(nullptr);
    view::project_welcome unregistered;
    context::ctx_global::setMainWnd(window.get());

    for (const char *button : {"m_btnOpenProject", "m_btnNewProject", "m_btnHelpManual"})
        QTest::mouseClick(unregistered.findChild<QPushButton *>(button), Qt::LeftButton);

    QVERIFY(installation.openedUrls.isEmpty());
    QVERIFY(installation.prompter.calls.isEmpty());
    QCOMPARE(newProjectDialogs, 0);
    QVERIFY(!unregistered.autoFillBackground());
    // Without a window the page also leaves its look unset: no filled background, and the icon
    // label keeps its placeholder.
    QCOMPARE(unregistered.findChild<QLabel *>("m_lblAppIcon")->text(), QStringLiteral("[App Icon]"));

    // Built with the window registered, the same three clicks now have one effect each: a file
    // prompt, a settings dialog and the opened manual.
    view::project_welcome registered;
    for (const char *button : {"m_btnOpenProject", "m_btnNewProject", "m_btnHelpManual"})
        QTest::mouseClick(registered.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(installation.openedUrls, QList<QUrl>{QUrl(manualUrl)});
    QCOMPARE(installation.prompter.texts("openFileName").size(), 1);
    QCOMPARE(newProjectDialogs, 1);
    QVERIFY(registered.autoFillBackground());
}

void AppAboutTest::windowRegistersItselfForItsLifetime()
{
    const main_wnd_test::installation installation;
    auto window = main_wnd_test::newWindow();
    QCOMPARE(context::ctx_global::getMainWnd(), window.get());
    // Both registries must point to this window. The cast makes the expected pointer the base
    // class type, as instance() returns it.
    QCOMPARE(undo_redo::undo_host::instance(), static_cast<undo_redo::undo_host *>(window.get()));

    // Destroying the window must clear both registrations, or later callers would get a pointer to
    // a dead object.
    window.reset();

    QVERIFY(!context::ctx_global::getMainWnd());
    QVERIFY(!undo_redo::undo_host::instance());
}

// Registered after the class is complete; the moc output for its Q_OBJECT is included below.
TVL_TEST_CLASS(AppAboutTest);
#include "app_about_test.moc"
