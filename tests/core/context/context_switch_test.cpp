/*
 * Checks which database the shared connection setting names while contexts are loaded, scoped and
 * cleared, and how a relative path is resolved against the project file. The contexts and the
 * setting are singletons, so a test works on the same objects as the one before it and has to
 * start from a reset. Most checks compare the setting's database name with an expected path and do
 * not look into the database itself.
 */
#include "context_fixtures.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <vector>

using namespace context_test;

namespace {

// Fills the one custom context without loading it: the setting changes when the caller or a scope
// loads it. Clearing first drops a host or port left from earlier use.
context::ctx_custom *customOn(const QString &path)
{
    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->clear();
    custom->m_sDriverName = QStringLiteral("QSQLITE");
    custom->m_sDatabaseName = path;
    return custom;
}

} // namespace

class ContextSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row and cleanup() after it, also when the row fails, so
    // neither a context nor a database name reaches the next row.
    void init() { restartContexts(); }
    void cleanup() { restartContexts(); }

    void scopesRestoreThePreviousContext_data();
    void scopesRestoreThePreviousContext();
    void customClearWritesEmptyValues();
    void projectWithoutNameOrLocationSwitchesNothing_data();
    void projectWithoutNameOrLocationSwitchesNothing();
    void pathsResolveAgainstTheProjectFile_data();
    void pathsResolveAgainstTheProjectFile();
};

void ContextSwitchTest::scopesRestoreThePreviousContext_data()
{
    // `inside` is the file set with every scope open, `afterInner` the one after the innermost
    // scope closes, `afterAll` the one after the rest close too.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("scopes");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("afterInner");
    QTest::addColumn<QString>("afterAll");

    // "P" the project file, "G" the global database, "C" a custom file, "N" a
    // null context, "-" no database; `scopes` open nested, outermost first.
    QTest::newRow("null scope switches and restores nothing") << "P" << "N" << "P" << "P" << "P";
    QTest::newRow("custom scope inside the project restores the project") << "P" << "C" << "C" << "P" << "P";
    QTest::newRow("scope on the current project keeps it") << "P" << "P" << "P" << "P" << "P";
    // Starts on the project; C switches to the custom file and P back to the project. Closing P
    // returns to the custom file, closing C to the project.
    QTest::newRow("nested scopes restore in reverse order") << "P" << "CP" << "P" << "C" << "P";
    // With no context before it, the scope has nothing to return to, so its file stays set after
    // it closes.
    QTest::newRow("scope before any context keeps its own") << "-" << "C" << "C" << "C" << "C";
    QTest::newRow("global scope inside the project restores the project") << "P" << "G" << "G" << "P" << "P";
    QTest::newRow("scope on the current global database keeps it") << "G" << "G" << "G" << "G" << "G";
    QTest::newRow("project scope inside a global scope inside a custom one")
        << "C" << "GP" << "P" << "G" << "C";
}

void ContextSwitchTest::scopesRestoreThePreviousContext()
{
    QFETCH(QString, before);
    QFETCH(QString, scopes);
    const QTemporaryDir directory;
    const app_data_dir data;
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("switch"));
    const QString customFile = directory.filePath(QStringLiteral("copy.db"));
    const auto fileOf = [&](const QString &letter) {
        return letter == QLatin1String("P")   ? project->getKey()
               : letter == QLatin1String("G") ? data.filePath(QStringLiteral("Tavrelo_1_2_1.db"))
               : letter == QLatin1String("C") ? customFile
                                              : QString();
    };
    const auto contextOf = [&](QChar letter) -> context::ctx_base * {
        if (letter == QLatin1Char('P'))
            return context::ctx_project::getSingleton();
        if (letter == QLatin1Char('G'))
            return context::ctx_global::getSingleton();
        if (letter == QLatin1Char('C'))
            return customOn(customFile);
        return nullptr;
    };

    // The project's file exists before any scope, so that no scope creates it.
    context::ctx_project::setProject(project);
    // setProject() has already made the project current, so "P" needs no step; "-" forgets the
    // contexts, while the project's file stays on disk.
    if (before == QLatin1String("-"))
        restartContexts();
    else if (before != QLatin1String("P"))
        contextOf(before.at(0))->load();
    {
        std::vector<std::unique_ptr<context::ctx_scoped>> opened;
        for (const QChar letter : scopes)
            opened.push_back(std::make_unique<context::ctx_scoped>(contextOf(letter)));
        QFETCH(QString, inside);
        QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), fileOf(inside));
        // Needs at least one letter in `scopes`. The rows open at most two, so the block's end
        // closes one at most; a vector promises no reverse destruction, so a third would need its
        // own pop_back().
        opened.pop_back();
        QFETCH(QString, afterInner);
        QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), fileOf(afterInner));
    }
    QFETCH(QString, afterAll);
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), fileOf(afterAll));
}

void ContextSwitchTest::customClearWritesEmptyValues()
{
    context::ctx_custom *custom = customOn(QStringLiteral("x.db"));
    custom->m_sHostName = QStringLiteral("db.example");
    custom->m_iPort = 5432;
    // This load puts x.db, the host and port 5432 into the setting, so the checks below would fail
    // if the later clear() and load() left one of them there.
    custom->load();
    custom->clear();
    custom->load();

    const kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    QCOMPARE(setting->getDatabaseName(), QString());
    QCOMPARE(setting->getHostName(), QString());
    QCOMPARE(setting->getPort(), -1);
    QCOMPARE(context::ctx_base::getCurrentContext(), static_cast<context::ctx_base *>(custom));
}

void ContextSwitchTest::projectWithoutNameOrLocationSwitchesNothing_data()
{
    QTest::addColumn<bool>("withLocation");
    QTest::addColumn<QString>("name");

    QTest::newRow("no location") << false << "p";
    QTest::newRow("no name") << true << "";
}

void ContextSwitchTest::projectWithoutNameOrLocationSwitchesNothing()
{
    QFETCH(bool, withLocation);
    QFETCH(QString, name);
    const QTemporaryDir directory;
    const QString customFile = directory.filePath(QStringLiteral("before.db"));
    // A loaded custom file gives the setting a name, so an unchanged setting can be told from an
    // emptied one.
    customOn(customFile)->load();

    const model::project_ptr project = newProject(withLocation ? directory.path() : QString(), name);
    context::ctx_project::setProject(project);

    QCOMPARE(context::ctx_project::getProject(), project);
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), customFile);
    // before.db would be listed here too, so loading a context must only name its file, not create
    // it.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList());
}

void ContextSwitchTest::pathsResolveAgainstTheProjectFile_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("resolved");

    QTest::newRow("existing file beside the project: resolved") << true << true << true;
    QTest::newRow("nothing beside the project: unchanged") << true << false << false;
    // The script exists, but with no project there is no directory to resolve against, so the
    // relative path comes back as given.
    QTest::newRow("no project: unchanged") << false << true << false;
}

void ContextSwitchTest::pathsResolveAgainstTheProjectFile()
{
    QFETCH(bool, withProject);
    QFETCH(bool, fileExists);
    QFETCH(bool, resolved);
    const QTemporaryDir directory;
    QVERIFY(QDir(directory.path()).mkpath(QStringLiteral("scripts")));
    const QString script = directory.filePath(QStringLiteral("scripts/a.js"));
    if (fileExists) {
        // Opening for writing creates the script, empty; its existence is what counts.
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (withProject)
        context::ctx_project::setProject(newProject(directory.path(), QStringLiteral("x")));

    const QString relative = QStringLiteral("scripts/a.js");
    QCOMPARE(context::ctx_project::getPathFromProjectFile(relative),
             resolved ? QDir::toNativeSeparators(script) : relative);
}

TVL_TEST_CLASS(ContextSwitchTest);
#include "context_switch_test.moc"
