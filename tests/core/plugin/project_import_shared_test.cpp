// The pieces both project imports share: the switches and their guard, the
// private copy with its emptied tables, and the all-or-nothing swap of the
// project file.

#include "core/context/context_fixtures.h"
#include "core/context/ctx_custom.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/plugin/project_import_copy.h"
#include "core/plugin/project_import_swap.h"
#include "core/plugin/project_import_switches.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"
#include "core/undo_redo/undo_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Reads the model's process-wide switches.
struct import_switch_probe : public model::persistable
{
    static QList<bool> values()
    {
        return {m_bDisableTriggers, m_bDisableValidation, m_bDisableUpdateDateTimeModif,
                m_bDisableCheckProjectVersion, m_bDisableCreateInverseRelation};
    }
};

bool entityAutoIncrement()
{
    return kz::KzSingleton<kz::KzClass<model::entity>>::getSingleton()->getId(true)->getAutoIncrement();
}

QByteArray importFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool importWriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Row count of a table of an SQLite file, through a connection of its own.
long importRowCount(const QString &file, const QString &sql)
{
    return context_test::file_probe(file).value(sql).toLongLong();
}

// Makes one file read-only for this process, root included: a read-only
// bind mount of the file on itself where mounting is allowed, else its mode
// 0444, which binds every other user.
class read_only_file
{
public:
    explicit read_only_file(const QString &path) : m_sPath(path)
    {
        m_bMounted = mount({QStringLiteral("--bind"), path, path});
        if (m_bMounted && !mount({QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), path}))
            unmount();
        if (!m_bMounted)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    ~read_only_file() { unmount(); }
    read_only_file(const read_only_file &) = delete;
    read_only_file &operator=(const read_only_file &) = delete;

private:
    static bool mount(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("mount"), arguments);
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
    void unmount()
    {
        if (m_bMounted)
            QProcess::execute(QStringLiteral("umount"), {m_sPath});
        m_bMounted = false;
    }

    QString m_sPath;
    bool m_bMounted = false;
};

} // namespace

class ProjectImportSharedTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void guardRestoresEverySwitch();
    void copyIsPrivateAndNamedAfterTheProject_data();
    void copyIsPrivateAndNamedAfterTheProject();
    void customContextHasNoLogin();
    void emptyTablesEmptiesAndResetsCounters();
    void emptyTablesStopsAtTheFirstFailure();
    void copyIsWrittenWithoutWaitingForTheDisk_data();
    void copyIsWrittenWithoutWaitingForTheDisk();
    void swapKeepsThePreviousFileAsOld();
    void swapOfALinkedProjectKeepsItsBytesAsOld();
    void swapFailureLeavesTheProjectFile_data();
    void swapFailureLeavesTheProjectFile();
    void readOnlyProjectFileIsNeverReplaced_data();
    void readOnlyProjectFileIsNeverReplaced();
};

TVL_TEST_CLASS(ProjectImportSharedTest);

void ProjectImportSharedTest::init()
{
    QStandardPaths::setTestModeEnabled(true);
    undo_test::restartUndoContexts();
}

void ProjectImportSharedTest::cleanup()
{
    plugin::import_switches::restoreAll();
    undo_test::restartUndoContexts();
}

void ProjectImportSharedTest::guardRestoresEverySwitch()
{
    {
        const plugin::import_switches::guard restore;
        plugin::import_switches::changeAutoIncrement(false);
        plugin::import_switches::changeTriggersAndValidation(true);
        plugin::import_switches::changeReadSwitches(true);
        QCOMPARE(import_switch_probe::values(), QList<bool>({true, true, true, true, true}));
        QVERIFY(!entityAutoIncrement());
    }
    QCOMPARE(import_switch_probe::values(), QList<bool>({false, false, false, false, false}));
    QVERIFY(entityAutoIncrement());
}

void ProjectImportSharedTest::copyIsPrivateAndNamedAfterTheProject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("shop gives shop_<17 digits>.tvl") << QStringLiteral("shop") << QStringLiteral("^shop_\\d{17}\\.tvl$");
    QTest::newRow("a name ending .tvl keeps it once") << QStringLiteral("shop.tvl")
                                                      << QStringLiteral("^shop_\\d{17}\\.tvl$");
}

void ProjectImportSharedTest::copyIsPrivateAndNamedAfterTheProject()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    const undo_test::project_file file(name);
    QString copyPath;
    {
        plugin::project_import_copy copy;
        const kz_bool made = copy.create(*file.project());
        QVERIFY2(made, qPrintable(made.getDescription()));
        copyPath = copy.getPath();
        QVERIFY(QRegularExpression(pattern).match(QFileInfo(copyPath).fileName()).hasMatch());
        QCOMPARE(importFileBytes(copyPath), file.bytes());
        // The copy's folder is private to this user.
        const QFile::Permissions folder = QFileInfo(QFileInfo(copyPath).absolutePath()).permissions();
        QVERIFY(!(folder & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    }
    QVERIFY(!QFileInfo::exists(copyPath));
    QVERIFY(!QFileInfo::exists(QFileInfo(copyPath).absolutePath()));
}

void ProjectImportSharedTest::customContextHasNoLogin()
{
    const undo_test::project_file file;
    plugin::project_import_copy copy;
    QVERIFY(copy.create(*file.project()));
    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->m_sUserName = QStringLiteral("someone");
    custom->m_sPassword = QStringLiteral("secret");
    copy.pointCustomContext();
    QCOMPARE(custom->m_sDriverName, QStringLiteral("QSQLITE"));
    QCOMPARE(custom->m_sDatabaseName, copy.getPath());
    QCOMPARE(custom->m_sUserName, QString());
    QCOMPARE(custom->m_sPassword, QString());
}

void ProjectImportSharedTest::emptyTablesEmptiesAndResetsCounters()
{
    const undo_test::project_file file;
    QVERIFY(file.exec({QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('A', 'n')"),
                       QStringLiteral("INSERT INTO t_comment (comment_title) VALUES ('c')"),
                       QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key) VALUES ('g', 'k')")}));
    const QByteArray before = file.bytes();
    plugin::project_import_copy copy;
    QVERIFY(copy.create(*file.project()));
    copy.pointCustomContext();
    const kz_bool emptied = copy.emptyTables(plugin::project_import_copy::projectTables());
    QVERIFY2(emptied, qPrintable(emptied.getDescription()));
    kz::KzSqlDatabase::clearAllDatabases();
    QCOMPARE(importRowCount(copy.getPath(), QStringLiteral("SELECT COUNT(*) FROM t_entity")), 0L);
    QCOMPARE(importRowCount(copy.getPath(), QStringLiteral("SELECT COUNT(*) FROM t_comment")), 0L);
    QCOMPARE(importRowCount(copy.getPath(), QStringLiteral("SELECT COUNT(*) FROM t_project")), 0L);
    QCOMPARE(importRowCount(copy.getPath(),
                            QStringLiteral("SELECT COUNT(*) FROM sqlite_sequence WHERE name IN ('t_entity', 't_comment')")),
             0L);
    // A table of no listed class keeps its rows; the project file is untouched.
    QCOMPARE(importRowCount(copy.getPath(), QStringLiteral("SELECT COUNT(*) FROM t_plugin_params")), 1L);
    QCOMPARE(file.bytes(), before);
}

void ProjectImportSharedTest::emptyTablesStopsAtTheFirstFailure()
{
    const undo_test::project_file file;
    plugin::project_import_copy copy;
    QVERIFY(copy.create(*file.project()));
    copy.pointCustomContext();
    bool laterRan = false;
    QList<plugin::project_import_copy::table> tables = plugin::project_import_copy::projectTables().mid(0, 1);
    tables.append({QStringLiteral("t_refused"),
                   []() { return QSqlError(QStringLiteral("locked"), QString(), QSqlError::StatementError); }});
    tables.append({QStringLiteral("t_later"), [&laterRan]() {
                       laterRan = true;
                       return QSqlError();
                   }});
    const kz_bool emptied = copy.emptyTables(tables);
    QVERIFY(!emptied);
    QCOMPARE(emptied.getDescription(), QStringLiteral("Error deleting 't_refused' table :\nlocked"));
    QVERIFY(!laterRan);
}

void ProjectImportSharedTest::copyIsWrittenWithoutWaitingForTheDisk_data()
{
    QTest::addColumn<bool>("emptying");
    QTest::newRow("while its tables are emptied") << true;
    QTest::newRow("while the rows are written") << false;
}

// A failed import throws the copy away and the swap syncs the file it puts in
// place: the copy's own writes neither sync nor keep a journal file.
void ProjectImportSharedTest::copyIsWrittenWithoutWaitingForTheDisk()
{
    QFETCH(bool, emptying);
    const undo_test::project_file file;
    plugin::project_import_copy copy;
    QVERIFY(copy.create(*file.project()));
    copy.pointCustomContext();
    QStringList seen;
    const auto look = [&seen]() {
        QSqlQuery query(kz::KzSqlDatabase::getDatabase());
        for (const char *pragma : {"PRAGMA synchronous", "PRAGMA journal_mode"}) {
            if (query.exec(QString::fromLatin1(pragma)) && query.next())
                seen << query.value(0).toString();
        }
    };
    if (emptying) {
        const kz_bool emptied = copy.emptyTables({{QStringLiteral("t_look"), [&look]() {
                                                       look();
                                                       return QSqlError();
                                                   }}});
        QVERIFY2(emptied, qPrintable(emptied.getDescription()));
    } else {
        const context::ctx_scoped onCopy(context::ctx_custom::getSingleton());
        const kz_bool written = plugin::project_import_copy::writeInOneTransaction([&look]() {
            look();
            return kz_bool(true);
        });
        QVERIFY2(written, qPrintable(written.getDescription()));
    }
    QCOMPARE(seen, QStringList({QStringLiteral("0"), QStringLiteral("memory")}));
}

void ProjectImportSharedTest::swapKeepsThePreviousFileAsOld()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("shop.tvl"));
    const QString filled = dir.filePath(QStringLiteral("filled"));
    QVERIFY(importWriteFile(project, "first"));
    QVERIFY(QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(importWriteFile(filled, "second"));
    QVERIFY(plugin::import_swap::replaceProjectFile(filled, project));
    QCOMPARE(importFileBytes(project), QByteArray("second"));
    QCOMPARE(importFileBytes(project + QStringLiteral(".old")), QByteArray("first"));
    // The new file keeps the permissions of the file it replaces.
    const QFile::Permissions ownerGroupOther(0x7077);
    QCOMPARE(QFileInfo(project).permissions() & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // A second import replaces the ".old" of the first.
    QVERIFY(importWriteFile(filled, "third"));
    QVERIFY(plugin::import_swap::replaceProjectFile(filled, project));
    QCOMPARE(importFileBytes(project), QByteArray("third"));
    QCOMPARE(importFileBytes(project + QStringLiteral(".old")), QByteArray("second"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).count(), 3);
}

void ProjectImportSharedTest::swapOfALinkedProjectKeepsItsBytesAsOld()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/shop.tvl"));
    const QString project = dir.filePath(QStringLiteral("shop.tvl"));
    const QString filled = dir.filePath(QStringLiteral("filled"));
    QVERIFY(importWriteFile(target, "first"));
    QVERIFY(QFile::link(target, project));
    QVERIFY(importWriteFile(filled, "second"));
    QVERIFY(plugin::import_swap::replaceProjectFile(filled, project));
    QCOMPARE(importFileBytes(project), QByteArray("second"));
    // The ".old" holds the previous bytes itself, not a second link to a
    // file elsewhere that may change or go.
    const QFileInfo old(project + QStringLiteral(".old"));
    QVERIFY(!old.isSymLink());
    QCOMPARE(importFileBytes(old.filePath()), QByteArray("first"));
}

void ProjectImportSharedTest::swapFailureLeavesTheProjectFile_data()
{
    QTest::addColumn<bool>("missingCopy");
    QTest::addColumn<bool>("oldIsFolder");
    QTest::newRow("the filled copy is gone") << true << false;
    QTest::newRow("\"<file>.old\" cannot be replaced") << false << true;
}

void ProjectImportSharedTest::swapFailureLeavesTheProjectFile()
{
    QFETCH(bool, missingCopy);
    QFETCH(bool, oldIsFolder);
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString project = dir.filePath(QStringLiteral("shop.tvl"));
    const QString filled = other.filePath(QStringLiteral("filled"));
    QVERIFY(importWriteFile(project, "first"));
    if (!missingCopy)
        QVERIFY(importWriteFile(filled, "second"));
    if (oldIsFolder)
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("shop.tvl.old/inside")));
    const kz_bool swapped = plugin::import_swap::replaceProjectFile(filled, project);
    QVERIFY(!swapped);
    QCOMPARE(swapped.getDescription(), QStringLiteral("Cannot copy imported project file to directory :\n") + project);
    QCOMPARE(importFileBytes(project), QByteArray("first"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shop.tvl")});
}

void ProjectImportSharedTest::readOnlyProjectFileIsNeverReplaced_data()
{
    QTest::addColumn<bool>("swap");
    QTest::newRow("the swap refuses it") << true;
    QTest::newRow("the import's copy is not even made") << false;
}

void ProjectImportSharedTest::readOnlyProjectFileIsNeverReplaced()
{
    QFETCH(bool, swap);
    const undo_test::project_file file;
    const QString project = file.project()->getKey();
    const QByteArray before = file.bytes();
    QTemporaryDir other;
    const QString filled = other.filePath(QStringLiteral("filled"));
    QVERIFY(importWriteFile(filled, "second"));
    kz::KzSqlDatabase::clearAllDatabases();
    const read_only_file readOnly(project);
    if (QFileInfo(project).isWritable())
        QSKIP("neither a read-only mount nor a file mode makes the file read-only here");

    kz_bool result;
    QString copyPath;
    if (swap) {
        result = plugin::import_swap::replaceProjectFile(filled, project);
    } else {
        plugin::project_import_copy copy;
        result = copy.create(*file.project());
        copyPath = copy.getPath();
    }
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("'%1' is read-only").arg(project));
    QCOMPARE(copyPath, QString());
    QCOMPARE(importFileBytes(project), before);
    QCOMPARE(QDir(QFileInfo(project).absolutePath()).entryList({QStringLiteral("shop.tvl*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("shop.tvl")});
}

#include "project_import_shared_test.moc"
