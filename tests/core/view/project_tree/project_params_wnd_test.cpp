// The new-project dialog: what it refuses and how, the overwrite question,
// the last location it stores and offers again, and a stored project shown
// read-only. Also the manual pages of the settings dialogs.
#include "global_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/tools/help_manual.h"
#include "core/view/project_tree/global_settings.h"
#include "core/view/project_tree/project_params_wnd.h"
#include "core/view/project_tree/project_settings.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QUrl>

namespace {

// A new row may hold NULL here; coalesce turns it into an empty string, so "no location yet" has a
// single form to compare with.
const QString lastLocationColumn = QStringLiteral("coalesce(last_project_location, '')");

QLineEdit *projectParamsField(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

// setText() does not pass through the field's validator, so a name such as "a-b", which cannot be
// typed, still reaches the check behind OK. Call it after init().
void fillProjectParams(view::project_params_wnd &dialog, const QString &name,
                       const QString &location)
{
    projectParamsField(dialog, "m_txtProjectName")->setText(name);
    projectParamsField(dialog, "m_txtProjectLocation")->setText(location);
}

void clickProjectParamsOk(view::project_params_wnd &dialog)
{
    dialog.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
}

} // namespace

// The tests drive the dialog through its child widgets, found by object name, and check three
// results: what the prompter recorded, what the project holds and what the settings row stores.
class ProjectParamsWndTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedProjects_data();
    void refusedProjects();
    void anExistingFileAsksBeforeOverwriting_data();
    void anExistingFileAsksBeforeOverwriting();
    void aNameCannotBeTypedWithOtherCharacters();
    void aStoredProjectIsShownReadOnly();
    void manualPages_data();
    void manualPages();
};

// "@missing" and "@folder" stand for paths known only at run time; the test replaces them in the
// location, and "@missing" in the expected text too.
void ProjectParamsWndTest::refusedProjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("text");

    // Both faults are gathered into one message, with the location first although the name is the
    // first field filled.
    QTest::newRow("empty name and location: one box, location first")
        << "" << "" << "Unable to save the project :\n- Project location cannot be empty\n- Project name cannot be empty";
    QTest::newRow("a missing location")
        << "shop" << "@missing" << "Unable to save the project :\n- Project location '@missing' doesn't exist";
    QTest::newRow("a name set past the input mask")
        << "a-b" << "@folder" << "Unable to save the project :\n- Project name 'a-b' is not valid";
}

void ProjectParamsWndTest::refusedProjects()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QString, text);
    tvltest::recording_prompter prompter;
    global_test::global_database global;
    QTemporaryDir folder;
    // The message repeats the location as it was entered, so the same native form is put into the
    // field and into the expected text.
    const QString missing = QDir::toNativeSeparators(folder.filePath(QStringLiteral("missing")));
    // With "@folder" the location becomes an existing directory, which leaves the name as the only
    // reason for the refusal.
    location.replace(QStringLiteral("@missing"), missing).replace(QStringLiteral("@folder"), folder.path());
    text.replace(QStringLiteral("@missing"), missing);
    const auto project = std::make_shared<model::project>();
    view::project_params_wnd dialog(project);
    dialog.init();
    fillProjectParams(dialog, name, location);

    clickProjectParamsOk(dialog);

    QCOMPARE(prompter.calls.size(), 1);
    QCOMPARE(prompter.calls.first().kind, QStringLiteral("warning"));
    QCOMPARE(prompter.calls.first().title, QStringLiteral("Unable to save project"));
    QCOMPARE(prompter.calls.first().text, text);
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The project object receives the typed name even when the dialog refuses it.
    QCOMPARE(project->getName(), name);
    // The last location is kept back after every refusal, also for "a-b", whose folder exists.
    QCOMPARE(global.stored(lastLocationColumn).toString(), QString());
}

void ProjectParamsWndTest::anExistingFileAsksBeforeOverwriting_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("No keeps the dialog open") << QMessageBox::No << false;
    QTest::newRow("Yes accepts and stores the location") << QMessageBox::Yes << true;
}

void ProjectParamsWndTest::anExistingFileAsksBeforeOverwriting()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, accepted);
    tvltest::recording_prompter prompter;
    global_test::global_database global;
    QTemporaryDir folder;
    // An empty file is enough to raise the question: it only has to bear the name that "shop"
    // would give the project in this folder.
    QFile existing(folder.filePath(QStringLiteral("shop.tvl")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // Queued before the click, because the answer is needed while the click is being handled.
    prompter.answers.enqueue(answer);
    view::project_params_wnd dialog(std::make_shared<model::project>());
    dialog.init();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create new project"));
    fillProjectParams(dialog, QStringLiteral("shop"), QDir::toNativeSeparators(folder.path()));

    clickProjectParamsOk(dialog);

    QCOMPARE(prompter.texts("question"),
             QStringList{"A project with the same name already exists in the directory.\nDo you "
                         "want to continue and overwrite it ?"});
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // After No the setting is still empty; after Yes it holds the folder in native form.
    QCOMPARE(global.stored(lastLocationColumn).toString(),
             accepted ? QDir::toNativeSeparators(folder.path()) : QString());
    // A second dialog with a project of its own shows that the location comes back from the
    // settings and not from the first dialog.
    view::project_params_wnd next(std::make_shared<model::project>());
    next.init();
    QCOMPARE(projectParamsField(next, "m_txtProjectLocation")->text(),
             accepted ? QDir::toNativeSeparators(folder.path()) : QString());
}

void ProjectParamsWndTest::aNameCannotBeTypedWithOtherCharacters()
{
    global_test::global_database global;
    view::project_params_wnd dialog(std::make_shared<model::project>());
    dialog.init();

    // Sends one key at a time, so each character meets the field's input check. In "my shop-2" the
    // space and the hyphen are rejected and the rest is kept, which gives "myshop2".
    QTest::keyClicks(projectParamsField(dialog, "m_txtProjectName"), QStringLiteral("my shop-2"));

    QCOMPARE(projectParamsField(dialog, "m_txtProjectName")->text(), QStringLiteral("myshop2"));
}

void ProjectParamsWndTest::aStoredProjectIsShownReadOnly()
{
    tvltest::recording_prompter prompter;
    global_test::global_database global;
    QTemporaryDir folder;
    const auto project = context_test::newProject(folder.path(), QStringLiteral("shop"));
    // With an id the project counts as stored: the dialog takes its edit title and disables the
    // fields, where a project without one gets "Create new project".
    project->setId(3);
    view::project_params_wnd dialog(project);
    dialog.init();

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit project parameters"));
    QVERIFY(!projectParamsField(dialog, "m_txtProjectName")->isEnabled());
    QVERIFY(!projectParamsField(dialog, "m_txtProjectLocation")->isEnabled());
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_btnProjectLocation"))->isEnabled());
    // A disabled field still accepts setText(). OK then has a different name to copy, and the
    // unchanged project shows that it copies nothing, though the dialog is accepted.
    projectParamsField(dialog, "m_txtProjectName")->setText(QStringLiteral("other"));
    clickProjectParamsOk(dialog);
    QCOMPARE(project->getName(), QStringLiteral("shop"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void ProjectParamsWndTest::manualPages_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("anchor");

    // Two ways to ask for help times three dialogs give six rows. The dialog's name is also its
    // anchor in the manual.
    for (const bool byKey : {false, true}) {
        const char *how = byKey ? "F1" : "the help button";
        QTest::addRow("%s opens the new project's page", how)
            << "project_params_wnd" << byKey << "project_params_wnd";
        QTest::addRow("%s opens the global settings' page", how)
            << "global_settings" << byKey << "global_settings";
        QTest::addRow("%s opens the project settings' page", how)
            << "project_settings" << byKey << "project_settings";
    }
}

void ProjectParamsWndTest::manualPages()
{
    QFETCH(QString, dialog);
    QFETCH(bool, byKey);
    QFETCH(QString, anchor);
    tvltest::recording_prompter prompter;
    global_test::global_database global;
    QTemporaryDir folder;
    const auto project = context_test::newProject(folder.path(), QStringLiteral("shop"));
    // The project settings dialog is built without arguments, so the project is made current
    // beforehand.
    context::ctx_project::setProject(project);
    QList<QUrl> opened;
    // The opener collects the addresses in place of a browser. It holds a reference to `opened`,
    // so the default is put back after the help request.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("project_params_wnd")) {
        // init() belongs to this dialog class and cannot be called through the QDialog pointer, so
        // it is called first and the ownership passed on afterwards. The other two dialogs are
        // ready once constructed.
        auto *params = new view::project_params_wnd(project);
        params->init();
        shown.reset(params);
    } else if (dialog == QLatin1String("global_settings")) {
        shown = std::make_unique<view::global_settings>();
    } else {
        shown = std::make_unique<view::project_settings>();
    }

    if (byKey) {
        const auto shortcuts = shown->findChildren<QShortcut *>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::Key_F1));
        // The dialog is never shown, so it has no focus and a key press would not reach the
        // shortcut; the signal is emitted directly after its key has been checked.
        emit shortcuts.first()->activated();
    } else {
        shown->findChild<QPushButton *>(QStringLiteral("m_btnHelpManual"))->click();
    }
    tools::help_manual::setUrlOpener(tools::help_manual::type_url_opener());

    // Comparing the whole list also requires that the page was opened only once.
    QCOMPARE(opened, QList<QUrl>{QUrl("https://tavrelo.org/manual/#" + anchor)});
}

TVL_TEST_CLASS(ProjectParamsWndTest);
#include "project_params_wnd_test.moc"
