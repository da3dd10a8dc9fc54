// Names that become the project file's name, typed in the window: a name
// that cannot be one file name is refused with a message and no file is ever
// made, neither under that name nor under a name cut short at a NUL.
#include "main_wnd_fixture.h"

#include "core/model/project/project.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "support/test_registry.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using view::main_wnd_test_access;

// Each row of the data table runs refusedNames once between init and cleanup, so a row starts with
// a fresh installation whose prompter has recorded nothing. That is what lets the test count
// messages exactly.
class MainWndFileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup()
    {
        // The hook captures locals of refusedNames by reference, and those are gone by now, also
        // when a check failed and returned early.
        view::main_wnd_dialogs::current().projectParams = nullptr;
        m_installation.reset();
    }

    void refusedNames_data();
    void refusedNames();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

void MainWndFileNamesTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subFolder");
    QTest::addColumn<bool>("newProject");

    const struct
    {
        const char *row;
        QString name;
        // Null in most rows, which leaves the project directly in the temporary folder. The last
        // row fills it to put the NUL in the path while the name stays valid.
        QString subFolder;
    } names[] = {{"a NUL in the name", QStringLiteral("sh") + QChar(0) + QStringLiteral("op"), QString()},
                 {"a line feed in the name", QStringLiteral("sh\nop"), QString()},
                 {"a tab in the name", QStringLiteral("sh\top"), QString()},
                 {"a path separator in the name", QStringLiteral("sub/shop"), QString()},
                 {"a backslash in the name", QStringLiteral("sh\\op"), QString()},
                 {"the name ..", QStringLiteral(".."), QString()},
                 {"a NUL in the location", QStringLiteral("shop"), QStringLiteral("in") + QChar(0) + QStringLiteral("side")}};
    // Each entry gives two rows, one per way into the window, so the seven entries make fourteen
    // runs.
    for (const auto &each : names) {
        QTest::addRow("new project, %s", each.row) << each.name << each.subFolder << true;
        QTest::addRow("open by path, %s", each.row) << each.name << each.subFolder << false;
    }
}

void MainWndFileNamesTest::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, subFolder);
    QFETCH(bool, newProject);
    const QTemporaryDir dir;
    // With this folder present, "sub/shop" would lead to a place where a file can be made, so a
    // missing folder cannot be the reason for the refusal.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    const QString location = subFolder.isEmpty() ? dir.path() : dir.filePath(subFolder);
    const auto window = main_wnd_test::newWindow();
    // Stands in for the parameters dialog: fills in the project as a user would and accepts.
    view::main_wnd_dialogs::current().projectParams = [&](view::main_wnd *, const model::project_ptr &project) {
        project->setName(name);
        project->setLocation(location);
        return int(QDialog::Accepted);
    };

    if (newProject)
        window->doNewProject();
    else
        window->doLoadProject(location + QLatin1Char('/') + name + QStringLiteral(".tvl"));

    QVERIFY(!main_wnd_test_access::project(*window));
    // Checked before the calls to first() below, which need a non-empty list.
    QCOMPARE(m_installation->prompter.calls.size(), 1);
    QVERIFY2(m_installation->prompter.calls.first().kind != QLatin1String("question"),
             qPrintable(m_installation->prompter.calls.first().text));
    if (newProject && subFolder.isEmpty())
        QCOMPARE(m_installation->prompter.calls.first().text,
                 QStringLiteral("Project name '%1' cannot be used as a file name").arg(name));
    else if (newProject)
        QCOMPARE(m_installation->prompter.calls.first().text,
                 QStringLiteral("Project location '%1' cannot be used as a path").arg(location));
    // Hidden and System entries are listed too, so a stray file starting with a dot is also seen.
    // A name cut at the NUL would show up here as an entry starting with "sh".
    QDir::Filters every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(dir.path()).entryList(every), QStringList{"sub"});
    QCOMPARE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(every), QStringList());
}

TVL_TEST_CLASS(MainWndFileNamesTest);

#include "main_wnd_file_names_test.moc"
