/*
 * Exercises the undo step that keeps whole copies of the project file: backupUndoProject() stores
 * a compressed copy before a change, backupRedoProject() one after it, and undo() and redo() write
 * the matching copy back and have the host read the project again. stepAround() makes these calls
 * in the order they need, and the host's stack then owns the step. Two static flags, one for
 * creating and one for replaying, keep steps from nesting. Many tests change or replace the file
 * over a second connection, since a replay must not overwrite what another program wrote.
 */
#include "undo_fixtures.h"

#include "core/model/project/project.h"
#include "core/undo_redo/undo_base.h"
#include "core/undo_redo/undo_move_item.h"
#include "core/undo_redo/undo_project.h"
#include "core/tools/scoped_in_event.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Leaves t_entity alone, so entityNamesOf() gives the same list before and after it; addMine is
// the change that shows up there.
const QStringList addShopTable{QStringLiteral("CREATE TABLE t_shop (name TEXT)"),
                               QStringLiteral("INSERT INTO t_shop VALUES ('corner')")};

// A step holding the file as it was before `change` and as it is after.
std::unique_ptr<undo_redo::undo_project> stepAround(const undo_test::project_file &file,
                                                    const QStringList &change)
{
    auto step = std::make_unique<undo_redo::undo_project>();
    step->setText(QStringLiteral("modify entity shop::order"));
    // QVERIFY can't be used here: on failure it returns without a value, which a function
    // returning a pointer doesn't allow. qVerify() records the failure and the function goes on.
    QTest::qVerify(step->backupUndoProject(file.project()).getValue(), "backupUndoProject", "", __FILE__, __LINE__);
    {
        // Raised only while the change is written. backupProject() refuses a copy while this flag
        // is up, as copiesAreRefused_data() lists, so the block has to end before the after-copy
        // is taken.
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        file.exec(change);
    }
    QTest::qVerify(step->backupRedoProject(file.project()).getValue(), "backupRedoProject", "", __FILE__, __LINE__);
    // The caller owns the step until it releases it to addUndoRedoCommand(); a step that is never
    // pushed deletes its copies when the pointer goes.
    return step;
}

const QStringList addMine{QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Mine', 'shop')")};

// Runs `use` on a connection of its own to the file, as another program would.
template <typename Use>
void onOtherConnection(const QString &path, Use use)
{
    {
        // The inner block destroys this handle before removeDatabase(), which must not be called
        // while the connection is still in use. The connection name is fixed, so calls must not be
        // nested.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("undo_outside"));
        other.setDatabaseName(path);
        if (other.open())
            use(other);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("undo_outside"));
}

// Another program's change of the file.
bool changeFromOutside(const QString &path, const QString &sql)
{
    // Stays false when the connection can't be opened, because the callback is then not run. The
    // query is a temporary and is gone before its connection is removed.
    bool done = false;
    onOtherConnection(path, [&](QSqlDatabase &other) { done = QSqlQuery(other).exec(sql); });
    return done;
}

// Another program's import: a changed copy of the file renamed over it,
// while this process keeps its connection to the file it opened.
bool renameInChangedCopy(const QString &path, const QString &sql)
{
    const QString replacement = path + QStringLiteral(".other");
    // rename() puts the copy in place of the file in one step, whereas QFile::rename() refuses an
    // existing target. The path then leads to a new file, while a connection opened earlier stays
    // on the old one. Any failing part makes the result false and skips the rest.
    return QFile::copy(path, replacement) && changeFromOutside(replacement, sql)
           && std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()) == 0;
}

// The entity names of the file, sorted.
QStringList entityNamesOf(const QString &path)
{
    // An empty list also comes back when the file can't be opened or read, so a comparison with an
    // empty list does not tell that from a table without rows.
    QStringList names;
    onOtherConnection(path, [&](QSqlDatabase &other) {
        QSqlQuery rows(other);
        if (rows.exec(QStringLiteral("SELECT name FROM t_entity ORDER BY name")))
            while (rows.next())
                names << rows.value(0).toString();
    });
    return names;
}

} // namespace

class UndoProjectTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { undo_test::restartUndoContexts(); }
    void cleanup() { undo_test::restartUndoContexts(); }

    void aStepKeepsTheFileBeforeAndAfterTheChange();
    void undoWritesTheFirstCopyBackAndRedoTheSecond();
    void aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns_data();
    void aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns();
    void nothingIsPushedCreatedOrReplayedDuringAReplay();
    void copiesAreRefused_data();
    void copiesAreRefused();
    void eachCopyIsTakenOnce_data();
    void eachCopyIsTakenOnce();
    void thePushRule_data();
    void thePushRule();
    void theProjectFileSizeLimit_data();
    void theProjectFileSizeLimit();
    void theCompressedCopySizeLimit_data();
    void theCompressedCopySizeLimit();
    void aStepsCopyOverTheLimitIsDroppedWhenWaitedFor();
    void restoreFailuresLeaveTheProjectFileAsItWas_data();
    void restoreFailuresLeaveTheProjectFileAsItWas();
    void aFailedReplayIsReportedAndLeavesTheStack_data();
    void aFailedReplayIsReportedAndLeavesTheStack();
    void copiesLiveInAPrivateDirectoryAndGoWithTheirStep_data();
    void copiesLiveInAPrivateDirectoryAndGoWithTheirStep();
    void aCopyNeverReplacesAnotherOne();
    void aReplayNeverOverwritesAnotherProgramsChange_data();
    void aReplayNeverOverwritesAnotherProgramsChange();
    void aStepAfterAnotherProgramsChangeDropsTheOlderSteps();
    void aFileReplacedByAnotherProgramIsWrittenThroughANewConnection();
    void theProgramsOwnWritesAreNoOutsideChange_data();
    void theProgramsOwnWritesAreNoOutsideChange();
    void anOutsideChangeAfterOwnWritesIsNoticed_data();
    void anOutsideChangeAfterOwnWritesIsNoticed();
    void theNextBeforeCopyHoldsTheFileAsItIsThen_data();
    void theNextBeforeCopyHoldsTheFileAsItIsThen();
    void theAfterCopyHoldsTheFileAsTheChangeLeftIt_data();
    void theAfterCopyHoldsTheFileAsTheChangeLeftIt();
};

void UndoProjectTest::aStepKeepsTheFileBeforeAndAfterTheChange()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    const QByteArray before = file.bytes();

    auto step = stepAround(file, addShopTable);
    const QByteArray after = file.bytes();

    QVERIFY(before != after);
    QCOMPARE(undo_test::uncompressedCopy(step->getUndoFilePath()), before);
    QCOMPARE(undo_test::uncompressedCopy(step->getRedoFilePath()), after);
    QFile copy(step->getUndoFilePath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy is plain qCompress() output at the default level, with nothing before or after it.
    QCOMPARE(copy.readAll(), qCompress(before, -1));
    QVERIFY(step->canBePushedToUndoStack());

    // The copies go with their step.
    const QStringList copies{step->getUndoFilePath(), step->getRedoFilePath()};
    step.reset();
    for (const QString &path : copies)
        QVERIFY(!QFileInfo::exists(path));
    // The directory made for the copies has to go too, or each step would leave an empty folder
    // behind.
    QVERIFY(!QFileInfo::exists(QFileInfo(copies.first()).absolutePath()));
}

void UndoProjectTest::undoWritesTheFirstCopyBackAndRedoTheSecond()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    const QByteArray before = file.bytes();
    auto step = stepAround(file, addShopTable);
    const QByteArray after = file.bytes();

    // release() gives the step to the host, so from here on it may only be reached through the
    // stack.
    QVERIFY(host.addUndoRedoCommand(step.release()));
    QCOMPARE(host.getUndoStack()->count(), 1);
    // QUndoStack runs redo() on the step as part of the push. The change is already in the file,
    // so that first call must not write, reload or lock anything.
    QCOMPARE(file.bytes(), after);
    QVERIFY(host.reloadedFiles.isEmpty());
    QVERIFY(host.locks.isEmpty());

    host.getUndoStack()->undo();
    QCOMPARE(file.bytes(), before);
    // reloadedFiles holds the bytes found at each reload, so this also shows the order: the copy
    // was back in place before the host was told to read.
    QCOMPARE(host.reloadedFiles, QList<QByteArray>{before});
    QCOMPARE(host.locks, (QList<bool>{true, false}));

    host.getUndoStack()->redo();
    QCOMPARE(file.bytes(), after);
    QCOMPARE(host.reloadedFiles, (QList<QByteArray>{before, after}));
    // Both reloads read a copy that the step wrote back.
    using reloaded = undo_redo::undo_host::reloaded_file;
    QCOMPARE(host.reloads, (QList<reloaded>{reloaded::restored_copy, reloaded::restored_copy}));
    // Runs on the project's own connection, which must find the table again after the file was
    // written back twice.
    QVERIFY(file.exec({QStringLiteral("SELECT name FROM t_shop")}));
    QCOMPARE(QDir(file.project()->getLocation()).entryList({QStringLiteral("*.old")}, QDir::Files),
             QStringList());
}

void UndoProjectTest::aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("plugin");
    QTest::newRow("a project loads") << true << false;
    QTest::newRow("a plug-in runs") << false << true;
}

void UndoProjectTest::aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns()
{
    QFETCH(bool, loading);
    QFETCH(bool, plugin);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addShopTable).release()));
    const QByteArray after = file.bytes();

    // Set only after the push, so it is undo() itself that has to hold back and not the rule for
    // pushing.
    host.loadingProject = loading;
    host.executingPlugin = plugin;
    host.getUndoStack()->undo();

    QCOMPARE(file.bytes(), after);
    QVERIFY(host.reloadedFiles.isEmpty());
    QVERIFY(host.locks.isEmpty());
}

void UndoProjectTest::nothingIsPushedCreatedOrReplayedDuringAReplay()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addShopTable).release()));
    // Made in advance and kept off the stack, so that the first step's replay can try to push and
    // undo it from within.
    auto other = stepAround(file, {QStringLiteral("INSERT INTO t_shop VALUES ('market')")});
    QVERIFY(other->canBePushedToUndoStack());

    bool pushable = true;
    kz_bool moved;
    // Starts at -1, so the later comparison with 1 also fails if the callback never ran.
    int reloadsInside = -1;
    bool asked = false;
    // The host calls this in the middle of the step's undo(), while the replay flag is up. The
    // guard `asked` stops a recursion: if other->undo() did replay, it would bring another reload
    // and so end up here again.
    host.onReload = [&]() {
        if (asked)
            return;
        asked = true;
        pushable = other->canBePushedToUndoStack();
        // This overload takes type, id and name directly instead of a box.
        moved = undo_redo::undo_move_item::createUndoCommand(undo_redo::undo_move_item::entityItemType, 3,
                                                             QStringLiteral("order"), QPointF(0, 0),
                                                             QPointF(5, 5), {});
        other->undo();
        // Still 1, the reload of the outer undo: the nested undo() returned without writing or
        // reloading.
        reloadsInside = host.reloadedFiles.size();
    };
    host.getUndoStack()->undo();

    QVERIFY(!pushable);
    QVERIFY(!moved);
    QCOMPARE(moved.getDescription(), QStringLiteral("an undo/redo action is in event"));
    QCOMPARE(reloadsInside, 1);
    // The flag has to be down again once the replay ends, or no step could be pushed for the rest
    // of the session.
    QVERIFY(!undo_redo::undo_base::isUndoRedoInEvent());
    QVERIFY(other->canBePushedToUndoStack());
}

void UndoProjectTest::copiesAreRefused_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("no project") << "no project"
                                << "undo_project::backupProject() : project is invalid";
    QTest::newRow("a step is being created")
        << "creating" << "undo_project::backupProject() : another undo/redo action is already creating";
    QTest::newRow("no-GUI window") << "no gui" << "no undo/redo action in no GUI mode";
    QTest::newRow("viewer window") << "viewer" << "no undo/redo action in viewer mode";
    QTest::newRow("undo disabled in the settings") << "disabled" << "undo/redo feature is disabled";
    // The setting counts even when there is no window to ask.
    QTest::newRow("undo disabled without a window") << "disabled, no window"
                                                    << "undo/redo feature is disabled";
    QTest::newRow("project marked too big")
        << "too big"
        << "undo_project::backupProject() : current project is too big (property "
           "'TVL_UNDO_PROJECT_IS_TOO_BIG' has been enabled)";
    // The message ends with the path of the project file, which is known only in the test and is
    // appended there.
    QTest::newRow("project file missing") << "missing" << "Cannot open project file in read mode : ";
    QTest::newRow("no temporary directory") << "no temp" << "Cannot get temp directory to copy undo/redo project file";
}

void UndoProjectTest::copiesAreRefused()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    const undo_test::global_settings settings;
    auto host = std::make_unique<undo_test::fake_undo_host>();
    const undo_test::project_file file;
    model::project_ptr project = file.project();

    if (situation == QLatin1String("no project"))
        project = nullptr;
    host->noGui = situation == QLatin1String("no gui");
    host->viewerMode = situation == QLatin1String("viewer");
    if (situation.startsWith(QLatin1String("disabled")))
        QVERIFY(settings.disableUndoRedo(true));
    if (situation == QLatin1String("disabled, no window"))
        host.reset();
    // The mark is a property of the undo stack, not of the project, so it needs a host to carry
    // it. theCompressedCopySizeLimit() shows how it gets there.
    if (situation == QLatin1String("too big"))
        host->getUndoStack()->setProperty("TVL_UNDO_PROJECT_IS_TOO_BIG", QStringLiteral("1"));
    if (situation == QLatin1String("missing")) {
        QVERIFY(QFile::remove(file.path()));
        message += file.path();
    }
    // A null array means that TMPDIR was not set; the guard then removes the variable instead of
    // leaving it empty. It also runs when a failed check returns early, so later tests find the
    // old value.
    const QByteArray tempDir = qgetenv("TMPDIR");
    const auto restoreTempDir = qScopeGuard([&tempDir]() {
        tempDir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tempDir);
    });
    // A folder where nobody, not even the superuser, can make a directory.
    if (situation == QLatin1String("no temp"))
        qputenv("TMPDIR", "/proc");
    const bool creating = situation == QLatin1String("creating");
    // The third of the static conditions: the flag is raised only in the row "creating" and lasts
    // until the end of the test.
    const tools::scoped_in_event inCreation(undo_redo::undo_base::m_bCreateUndoRedoInEvent, creating, -1);

    undo_redo::undo_project step;
    // Filled beforehand, to prove that a refused copy clears the path and leaves no stale one for
    // the caller.
    QString path = QStringLiteral("left over");
    const kz_bool result = step.backupProject(project, path);

    QVERIFY(!result);
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), message);
    QVERIFY(path.isEmpty());
}

// A copy that was taken uses up its call, a refused one does not: after a refusal the same call
// may be made again and succeeds.
void UndoProjectTest::eachCopyIsTakenOnce_data()
{
    QTest::addColumn<bool>("redoCopy");
    QTest::addColumn<bool>("firstRefused");
    QTest::addColumn<bool>("secondTaken");
    QTest::addColumn<QString>("secondMessage");
    QTest::newRow("before-copy twice")
        << false << false << false << "undo_project::backupUndoProject() has already been called";
    QTest::newRow("after-copy twice")
        << true << false << false << "undo_project::backupRedoProject() has already been called";
    QTest::newRow("before-copy again after a refusal") << false << true << true << "";
    QTest::newRow("after-copy again after a refusal") << true << true << true << "";
}

void UndoProjectTest::eachCopyIsTakenOnce()
{
    QFETCH(bool, redoCopy);
    QFETCH(bool, firstRefused);
    QFETCH(bool, secondTaken);
    QFETCH(QString, secondMessage);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    undo_redo::undo_project step;
    // Both copies follow the same rule, so the column redoCopy picks the pair of backup and
    // getter, and the test runs unchanged for either.
    const auto backup = [&]() {
        return redoCopy ? step.backupRedoProject(file.project()) : step.backupUndoProject(file.project());
    };
    const auto copyPath = [&]() { return redoCopy ? step.getRedoFilePath() : step.getUndoFilePath(); };

    // No-GUI mode is merely a handy way to get the first call refused; it is switched off again
    // before the second.
    host.noGui = firstRefused;
    QCOMPARE(bool(backup()), !firstRefused);
    QCOMPARE(copyPath().isEmpty(), firstRefused);
    // After a copy the project's file is the current database.
    QVERIFY(file.exec({QStringLiteral("SELECT count(*) FROM t_project")}));
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), file.path());

    host.noGui = false;
    const QString firstPath = copyPath();
    const kz_bool second = backup();
    QCOMPARE(bool(second), secondTaken);
    QCOMPARE(second.getDescription(), secondMessage);
    // The refused second call must leave the first copy in place, since the step would otherwise
    // lose the state it was made for.
    if (!secondTaken)
        QCOMPARE(copyPath(), firstPath);
}

void UndoProjectTest::thePushRule_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("pushable");
    QTest::newRow("both copies taken") << "both" << true;
    QTest::newRow("no before-copy") << "no undo copy" << false;
    QTest::newRow("no after-copy") << "no redo copy" << false;
    QTest::newRow("before-copy removed since") << "undo copy removed" << false;
    QTest::newRow("after-copy removed since") << "redo copy removed" << false;
    QTest::newRow("undo disabled in the settings") << "disabled" << false;
    QTest::newRow("a step replays") << "replaying" << false;
}

void UndoProjectTest::thePushRule()
{
    QFETCH(QString, situation);
    QFETCH(bool, pushable);
    const undo_test::global_settings settings;
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    undo_redo::undo_project step;
    // Nothing is written between the two copies, so they hold the same content. The rule asks that
    // both exist, not that they differ.
    if (situation != QLatin1String("no undo copy"))
        QVERIFY(step.backupUndoProject(file.project()));
    if (situation != QLatin1String("no redo copy"))
        QVERIFY(step.backupRedoProject(file.project()));
    // The path is still known to the step afterwards; the rule has to look for the file itself.
    if (situation == QLatin1String("undo copy removed"))
        QVERIFY(QFile::remove(step.getUndoFilePath()));
    if (situation == QLatin1String("redo copy removed"))
        QVERIFY(QFile::remove(step.getRedoFilePath()));
    if (situation == QLatin1String("disabled"))
        QVERIFY(settings.disableUndoRedo(true));
    const bool replaying = situation == QLatin1String("replaying");
    const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bUndoRedoInEvent, replaying, -1);

    QCOMPARE(step.canBePushedToUndoStack(), pushable);
}

void UndoProjectTest::theProjectFileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("copied");
    QTest::newRow("a file of exactly the limit is copied") << qint64(50000000) << true;
    QTest::newRow("one byte more is refused") << qint64(50000001) << false;
}

void UndoProjectTest::theProjectFileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, copied);
    const QTemporaryDir dir;
    // Made by hand around a plain file: the copy works on bytes, so no database is needed. There
    // is no host in this test either, and the copy is still taken.
    auto project = std::make_shared<model::project>();
    project->setLocation(dir.path());
    project->setName(QStringLiteral("big"));
    QFile big(project->getKey());
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Growing the file fills it with zeros. 50,000,000 of them compress to a tiny fraction, so the
    // separate limit for the compressed copy stays out of play.
    QVERIFY(big.resize(size));
    big.close();

    undo_redo::undo_project step;
    QString path;
    const kz_bool result = step.backupProject(project, path);

    QCOMPARE(bool(result), copied);
    QCOMPARE(path.isEmpty(), !copied);
    if (!copied)
        QCOMPARE(result.getDescription(),
                 QStringLiteral("Project file is too big (50000001) : ") + project->getKey());
}

void UndoProjectTest::theCompressedCopySizeLimit_data()
{
    QTest::addColumn<int>("compressedSize");
    QTest::addColumn<bool>("copied");
    QTest::newRow("a copy of exactly the limit is kept") << 5000000 << true;
    QTest::newRow("one byte more marks the project too big") << 5000001 << false;
}

void UndoProjectTest::theCompressedCopySizeLimit()
{
    QFETCH(int, compressedSize);
    QFETCH(bool, copied);
    // Random bytes barely compress: find the length whose copy has the size.
    QByteArray noise(compressedSize, Qt::Uninitialized);
    // A fixed seed, so each run works on the same bytes and finds the same length.
    QRandomGenerator generator(20261217);
    // Fills whole 32-bit words: 5000001 / 4 gives 1250000 words, which leaves the last byte unset.
    // The length found below is smaller than that, as the copy is longer than its random input, so
    // the byte is not used.
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    // A first guess below the target, since the compressed form of random bytes is slightly longer
    // than the input.
    qsizetype length = compressedSize - 2000;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const qsizetype found = qCompress(noise.left(length), -1).size();
        if (found == compressedSize)
            break;
        // Corrects the length by the miss. If 4998000 bytes gave a copy of 4999540 for a target of
        // 5000000, the next try would take 4998460.
        length += compressedSize - found;
    }
    // Twenty tries may still miss. The test then stops here instead of judging the limit with a
    // copy of the wrong size.
    QCOMPARE(qCompress(noise.left(length), -1).size(), compressedSize);

    undo_test::fake_undo_host host;
    const QTemporaryDir dir;
    auto project = std::make_shared<model::project>();
    project->setLocation(dir.path());
    project->setName(QStringLiteral("noise"));
    QFile file(project->getKey());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(noise.left(length)), length);
    file.close();

    undo_redo::undo_project step;
    QString path;
    const kz_bool result = step.backupProject(project, path);

    QCOMPARE(bool(result), copied);
    // Read from the stack after the copy: a copy within the limit must not leave a mark there,
    // because the mark blocks the copies that follow.
    const QVariant tooBig = host.getUndoStack()->property("TVL_UNDO_PROJECT_IS_TOO_BIG");
    if (copied) {
        QVERIFY(!tooBig.isValid());
        return;
    }
    QCOMPARE(result.getDescription(), QStringLiteral("Compressed project file is too big (%1) : %2")
                                          .arg(compressedSize)
                                          .arg(project->getKey()));
    QCOMPARE(tooBig.toString(), QStringLiteral("1"));
    QVERIFY(path.isEmpty());
    // Later copies are refused before the file is read again, even a small one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    const kz_bool later = step.backupProject(project, path);
    QVERIFY(!later);
    QVERIFY(later.getDescription().startsWith(
        QStringLiteral("undo_project::backupProject() : current project is too big")));
}

void UndoProjectTest::aStepsCopyOverTheLimitIsDroppedWhenWaitedFor()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    // Random bytes barely compress: the file's copy is over the limit.
    QVERIFY(file.exec({QStringLiteral("CREATE TABLE t_noise (bytes BLOB)"),
                       QStringLiteral("INSERT INTO t_noise VALUES (randomblob(5200000))")}));

    undo_redo::undo_project step;
    // Returns true although the copy will be over the limit, unlike backupProject() in the test
    // before. The excess shows only afterwards: the path is empty, the step can't be pushed and
    // the stack carries the mark.
    QVERIFY(step.backupUndoProject(file.project()));
    QVERIFY(step.getUndoFilePath().isEmpty());
    QVERIFY(!step.canBePushedToUndoStack());
    QCOMPARE(host.getUndoStack()->property("TVL_UNDO_PROJECT_IS_TOO_BIG").toString(), QStringLiteral("1"));
}

void UndoProjectTest::restoreFailuresLeaveTheProjectFileAsItWas_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("message");
    // The copy's path is empty in this row as well, so the message shows that the project is
    // checked before the path.
    QTest::newRow("no project") << "no project" << "Project is empty";
    QTest::newRow("no copy named") << "" << "Input file is empty";
    QTest::newRow("copy missing") << "missing" << "Input file doesn't exist : %1";
    // A folder stands where the copy should be: the path exists, so the check before passes, but
    // it can't be opened for reading as a file.
    QTest::newRow("copy that cannot be opened") << "directory" << "Cannot open compressed file in read mode%1";
    QTest::newRow("copy that is not compressed") << "garbage" << "Cannot uncompress stream, result is empty";
}

void UndoProjectTest::restoreFailuresLeaveTheProjectFileAsItWas()
{
    QFETCH(QString, copy);
    QFETCH(QString, message);
    const undo_test::project_file file;
    const QByteArray before = file.bytes();
    const QTemporaryDir dir;
    // Stays empty for the rows without a project and without a copy name. "missing" gets a path at
    // which nothing is ever created.
    QString path = copy.isEmpty() || copy == QLatin1String("no project") ? QString() : dir.filePath(copy);
    if (copy == QLatin1String("directory"))
        QVERIFY(QDir(dir.path()).mkdir(copy));
    if (copy == QLatin1String("garbage")) {
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a compressed project file");
    }

    undo_redo::undo_project step;
    const kz_bool result =
        step.restoreProject(copy == QLatin1String("no project") ? nullptr : file.project(), path);

    QVERIFY(!result);
    QCOMPARE(result.getCode(), 0);
    // arg() is applied only where there is a placeholder, because QString::arg() prints a warning
    // when it finds none.
    QCOMPARE(result.getDescription(), message.contains(QLatin1String("%1")) ? message.arg(path) : message);
    // Each of these failures has to come before the project file is touched, and no *.old file may
    // be left beside it.
    QCOMPARE(file.bytes(), before);
    QCOMPARE(QDir(file.project()->getLocation()).entryList({QStringLiteral("*.old")}, QDir::Files),
             QStringList());
}

void UndoProjectTest::aFailedReplayIsReportedAndLeavesTheStack_data()
{
    QTest::addColumn<bool>("redoing");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("undo of a removed copy") << false << true << "Input file doesn't exist : ";
    QTest::newRow("undo of a damaged copy") << false << false << "Cannot uncompress stream, result is empty";
    QTest::newRow("redo of a damaged copy") << true << false << "Cannot uncompress stream, result is empty";
}

void UndoProjectTest::aFailedReplayIsReportedAndLeavesTheStack()
{
    QFETCH(bool, redoing);
    QFETCH(bool, removed);
    QFETCH(QString, reason);
    tvltest::recording_prompter prompter;
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    auto step = stepAround(file, addShopTable);
    // Asked for now, since the step belongs to the stack after the push.
    const QString copy = redoing ? step->getRedoFilePath() : step->getUndoFilePath();
    QVERIFY(host.addUndoRedoCommand(step.release()));
    QUndoStack *stack = host.getUndoStack();
    // A step can only be redone after an undo. That undo works, as only the after-copy gets
    // damaged, and it adds a reload, so the bytes and the count are taken after it.
    if (redoing)
        stack->undo();
    const QByteArray current = file.bytes();
    const int reloads = host.reloadedFiles.size();
    // Either the copy is gone, or it is there with content that does not uncompress; the two fail
    // at different points of the restore.
    if (removed) {
        QVERIFY(QFile::remove(copy));
    } else {
        QFile damaged(copy);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("damaged");
    }

    // Created just before the replay, so that the count below concerns the messages of this one
    // call.
    const tvltest::DebugCapture debug;
    redoing ? stack->redo() : stack->undo();

    const QString where = redoing ? QStringLiteral("redo") : QStringLiteral("undo");
    QCOMPARE(file.bytes(), current);
    // One warning for the user and one line in the debug output, both with the same reason.
    QCOMPARE(prompter.calls.size(), 1);
    QCOMPARE(prompter.calls.first().kind, QStringLiteral("warning"));
    QCOMPARE(prompter.calls.first().title, QStringLiteral("Tavrelo"));
    QVERIFY2(prompter.calls.first().text.startsWith(
                 QStringLiteral("Cannot %1 'modify entity shop::order', the project file is left as it was :\n%2")
                     .arg(where, reason)),
             qPrintable(prompter.calls.first().text));
    QCOMPARE(debug.count(QStringLiteral("[Tavrelo] undo_redo::undo_project::%1() : %2").arg(where, reason)), 1);
    // The stack does not count the step as undone or redone: it is gone.
    QCOMPARE(stack->count(), 0);
    QVERIFY(!stack->canUndo());
    QVERIFY(!stack->canRedo());
    // The host reads the project again even though the restore failed, exactly once.
    QCOMPARE(host.reloadedFiles.size(), reloads + 1);
    // The file left as it was is read as any file is.
    QCOMPARE(host.reloads.last(), undo_redo::undo_host::reloaded_file::as_found);
    // The last two entries belong to the failed replay: the lock is released on this path too, or
    // Undo and Redo would stay disabled.
    QCOMPARE(host.locks.mid(host.locks.size() - 2), (QList<bool>{true, false}));
}

void UndoProjectTest::copiesLiveInAPrivateDirectoryAndGoWithTheirStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain name") << "shop" << "shop";
    // Only the lower-case ending is cut off, as the next row shows.
    QTest::newRow("name ending in .tvl") << "shop.tvl" << "shop";
    QTest::newRow("name ending in .TVL keeps it") << "shop.TVL" << "shop.TVL";
    // The slash becomes an underscore, so "sub/shop" is one file name and not a folder with a
    // file. In the same way "../shop" gives ".._shop", which can't lead out of the directory.
    QTest::newRow("name with a folder stays inside") << "sub/shop" << "sub_shop";
    QTest::newRow("name climbing out stays inside") << "../shop" << ".._shop";
}

void UndoProjectTest::copiesLiveInAPrivateDirectoryAndGoWithTheirStep()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    const QTemporaryDir dir;
    // The project lies in sub/inner. The name "sub/shop" then needs the folder sub/inner/sub and
    // "../shop" needs sub, so with these the project file can be created under each name of the
    // table.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub/inner/sub")));
    auto project = std::make_shared<model::project>();
    project->setLocation(dir.filePath(QStringLiteral("sub/inner")));
    project->setName(name);
    QFile projectFile(project->getKey());
    QVERIFY(projectFile.open(QIODevice::WriteOnly));
    projectFile.write("project content");
    projectFile.close();

    auto step = std::make_unique<undo_redo::undo_project>();
    QString path;
    QVERIFY(step->backupProject(project, path));

    const QFileInfo copy(path);
    QVERIFY(copy.isAbsolute());
    // The label is escaped, since the dots in "shop.TVL" and ".._shop" would otherwise match any
    // character. The closing _1 is what the first copy of a step gets.
    QVERIFY2(QRegularExpression(QStringLiteral("^tvl_undo_redo_%1_\\d{17}_1\\.tvl$")
                                    .arg(QRegularExpression::escape(label)))
                 .match(copy.fileName())
                 .hasMatch(),
             qPrintable(copy.fileName()));
    const QFileInfo folder(copy.absolutePath());
    // The folder is a direct child of the temporary directory but not that directory itself, which
    // other programs share.
    QVERIFY(folder.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
    QCOMPARE(folder.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // No right at all for the group or for others, because the copies hold the whole project. The
    // owner's rights are not compared.
    QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                     | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QCOMPARE(undo_test::uncompressedCopy(path), QByteArray("project content"));

    step.reset();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(folder.absoluteFilePath()));
}

void UndoProjectTest::aCopyNeverReplacesAnotherOne()
{
    const QTemporaryDir dir;
    auto project = std::make_shared<model::project>();
    project->setLocation(dir.path());
    project->setName(QStringLiteral("shop"));
    undo_redo::undo_project step;
    QStringList paths;
    // Five copies of one project, taken by one step in quick succession, so the project name can't
    // tell them apart. The file holds a different digit each time.
    for (int i = 0; i < 5; ++i) {
        QFile projectFile(project->getKey());
        QVERIFY(projectFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        projectFile.write(QByteArray::number(i));
        projectFile.close();
        QString path;
        QVERIFY(step.backupProject(project, path));
        paths << path;
    }

    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), paths.size());
    // Distinct paths alone would not do: each copy must still hold its own digit after the later
    // ones were written.
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(undo_test::uncompressedCopy(paths.at(i)), QByteArray::number(i));
}

void UndoProjectTest::aReplayNeverOverwritesAnotherProgramsChange_data()
{
    QTest::addColumn<bool>("undoing");
    QTest::newRow("an undo keeps the other program's entity") << true;
    QTest::newRow("a redo keeps the other program's entity") << false;
}

void UndoProjectTest::aReplayNeverOverwritesAnotherProgramsChange()
{
    QFETCH(bool, undoing);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    // The before-copy knows neither Mine nor Theirs, and the after-copy knows only Mine. Writing
    // back either one would lose Theirs, whichever way the step is replayed.
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addMine).release()));
    // A redo needs an undo first. It runs before the outside change and so goes through, which
    // takes Mine out of the file.
    if (!undoing)
        host.getUndoStack()->undo();
    QCOMPARE(entityNamesOf(file.path()), undoing ? QStringList{"Mine"} : QStringList());
    QVERIFY(changeFromOutside(file.path(),
                              QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Theirs', 'shop')")));
    // Counted after that first undo, so that only the reload of the refused replay is added.
    const int reloads = int(host.reloadedFiles.count());
    tvltest::recording_prompter prompter;

    if (undoing)
        host.getUndoStack()->undo();
    else
        host.getUndoStack()->redo();
    // The file is just as the other program left it: with Mine if the step was still done, without
    // it if it had been undone.
    QCOMPARE(entityNamesOf(file.path()), undoing ? (QStringList{"Mine", "Theirs"}) : QStringList{"Theirs"});
    QCOMPARE(prompter.texts(QStringLiteral("warning")).count(), 1);
    QVERIFY2(prompter.texts(QStringLiteral("warning")).first().startsWith(
                 QStringLiteral("'%1' was changed by another program: 'modify entity shop::order' is not %2")
                     .arg(file.path(), undoing ? QStringLiteral("undone") : QStringLiteral("redone"))),
             qPrintable(prompter.texts(QStringLiteral("warning")).first()));
    // The project is read again; the step that would overwrite the change goes.
    QCOMPARE(int(host.reloadedFiles.count()), reloads + 1);
    QCOMPARE(host.reloads.last(), undo_redo::undo_host::reloaded_file::as_found);
    // The stack is empty, so the refused step can't be tried again.
    QCOMPARE(host.getUndoStack()->count(), 0);
}

void UndoProjectTest::aStepAfterAnotherProgramsChangeDropsTheOlderSteps()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addMine).release()));
    tvltest::recording_prompter prompter;
    // The window's own diagram writes are no change of another program.
    QVERIFY(file.exec(addShopTable));
    auto unchanged = stepAround(file, {QStringLiteral("UPDATE t_entity SET namespace = 'store'")});
    QCOMPARE(prompter.calls.count(), 0);
    QVERIFY(host.addUndoRedoCommand(unchanged.release()));
    QCOMPARE(host.getUndoStack()->count(), 2);

    QVERIFY(changeFromOutside(file.path(),
                              QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Theirs', 'shop')")));
    // Queued before stepAround(), because the question comes up while the before-copy of the new
    // step is taken. "No" leaves the project as it is in memory.
    prompter.answers.enqueue(QMessageBox::No);
    auto next = stepAround(file, {QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Second', 'shop')")});
    QCOMPARE(prompter.texts(QStringLiteral("question")),
             QStringList{QStringLiteral("'%1' was changed by another program. The steps that could undo what was done "
                                        "before are dropped, so that none overwrites that change.\nRead the project "
                                        "again from the file?")
                             .arg(file.path())});
    // The older steps are gone before the new one is pushed, and they go even though the answer
    // was "No".
    QCOMPARE(host.getUndoStack()->count(), 0);
    QVERIFY(host.addUndoRedoCommand(next.release()));
    // Undo goes back to the file as the other program left it, no further.
    host.getUndoStack()->undo();
    // The before-copy was taken after the outside change, so undoing "Second" keeps both Mine and
    // Theirs.
    QCOMPARE(entityNamesOf(file.path()), (QStringList{"Mine", "Theirs"}));
    QVERIFY(!host.getUndoStack()->canUndo());
}

void UndoProjectTest::aFileReplacedByAnotherProgramIsWrittenThroughANewConnection()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addMine).release()));
    // Makes the project's connection read the file as it is now, so that the rename leaves this
    // connection behind on the old file.
    QVERIFY(file.exec({QStringLiteral("SELECT count(*) FROM t_entity")}));
    QVERIFY(renameInChangedCopy(file.path(),
                                QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Theirs', 'shop')")));
    tvltest::recording_prompter prompter;
    prompter.answers.enqueue(QMessageBox::No);

    auto next = std::make_unique<undo_redo::undo_project>();
    // Taking the before-copy is the point at which the replaced file is noticed; the write that
    // follows depends on it.
    QVERIFY(next->backupUndoProject(file.project()));
    QCOMPARE(prompter.texts(QStringLiteral("question")).count(), 1);
    // The window's next write lands in the file that is there now.
    QVERIFY(file.exec({QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Second', 'shop')")}));
    // Without a new connection "Second" would go to the old file, which no longer has a name, and
    // would be absent from this list.
    QCOMPARE(entityNamesOf(file.path()), (QStringList{"Mine", "Second", "Theirs"}));
}

// The first row changes model rows, the second only a table outside them, the third both. None may
// be taken for the work of another program.
void UndoProjectTest::theProgramsOwnWritesAreNoOutsideChange_data()
{
    QTest::addColumn<QStringList>("ownWrite");
    QTest::newRow("a model row written without a step")
        << QStringList{QStringLiteral("UPDATE t_entity SET namespace = 'store'")};
    QTest::newRow("a diagram table") << addShopTable;
    QTest::newRow("several writes") << (addShopTable + QStringList{QStringLiteral("DELETE FROM t_entity")});
}

void UndoProjectTest::theProgramsOwnWritesAreNoOutsideChange()
{
    QFETCH(QStringList, ownWrite);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addMine).release()));
    tvltest::recording_prompter prompter;
    // Written through the mapping layer's connection, as the window writes.
    QVERIFY(file.exec(ownWrite));
    // The before-copy is taken here, right after the window's own write, so this is the first
    // place where a false alarm would show.
    QVERIFY(host.addUndoRedoCommand(
        stepAround(file, {QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Second', 'shop')")})
            .release()));
    QCOMPARE(host.getUndoStack()->count(), 2);
    host.getUndoStack()->undo();
    // This second undo writes back a copy that is older than the own write, so that write goes as
    // well, and without a question.
    host.getUndoStack()->undo();
    QCOMPARE(prompter.calls.count(), 0);
    // Both steps are undone. Steps dropped because of an outside change would have come with a
    // message, which the comparison before rules out.
    QCOMPARE(host.getUndoStack()->index(), 0);
}

// Two ways of changing the file crossed with two ways of noticing it: a replay of the last step,
// or the before-copy of a new one.
void UndoProjectTest::anOutsideChangeAfterOwnWritesIsNoticed_data()
{
    QTest::addColumn<bool>("renamedIn");
    QTest::addColumn<bool>("byUndo");
    QTest::newRow("another connection's write, next step") << false << false;
    QTest::newRow("another connection's write, undo") << false << true;
    QTest::newRow("a file renamed in, next step") << true << false;
    QTest::newRow("a file renamed in, undo") << true << true;
}

void UndoProjectTest::anOutsideChangeAfterOwnWritesIsNoticed()
{
    QFETCH(bool, renamedIn);
    QFETCH(bool, byUndo);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addMine).release()));
    // The program's own write comes first on purpose: accepting it must not hide the outside
    // change that follows. It also creates the table that the outside statement writes to.
    QVERIFY(file.exec(addShopTable));
    // A table that no model row lives in: any change of the file counts.
    const QString theirs = QStringLiteral("INSERT INTO t_shop VALUES ('theirs')");
    if (renamedIn) {
        QVERIFY(renameInChangedCopy(file.path(), theirs));
    } else {
        QVERIFY(changeFromOutside(file.path(), theirs));
    }
    tvltest::recording_prompter prompter;
    // Used only when a new step is made, which asks a question. The undo shows a warning and takes
    // no answer.
    prompter.answers.enqueue(QMessageBox::No);
    if (byUndo) {
        host.getUndoStack()->undo();
        QCOMPARE(prompter.texts(QStringLiteral("warning")).count(), 1);
        QVERIFY(prompter.texts(QStringLiteral("warning")).first().contains(QStringLiteral("changed by another program")));
    } else {
        auto next = std::make_unique<undo_redo::undo_project>();
        QVERIFY(next->backupUndoProject(file.project()));
        QCOMPARE(prompter.texts(QStringLiteral("question")).count(), 1);
    }
    // Either way the older step is dropped, since its copies lack the other program's row.
    QCOMPARE(host.getUndoStack()->count(), 0);
}

// Right after a step the file equals that step's after-copy, so only the first row would pass if
// the next before-copy were simply taken from there. The others change the file in between, each
// by another route.
void UndoProjectTest::theNextBeforeCopyHoldsTheFileAsItIsThen_data()
{
    QTest::addColumn<QString>("since");
    QTest::newRow("nothing written since the step") << "nothing";
    QTest::newRow("the program's own write since") << "own write";
    QTest::newRow("another connection's write since") << "other write";
    QTest::newRow("a file renamed in since") << "renamed in";
    QTest::newRow("the step undone since") << "undone";
}

void UndoProjectTest::theNextBeforeCopyHoldsTheFileAsItIsThen()
{
    QFETCH(QString, since);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    QVERIFY(host.addUndoRedoCommand(stepAround(file, addMine).release()));
    const QString theirs = QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Theirs', 'shop')");
    if (since == QLatin1String("own write")) {
        QVERIFY(file.exec({QStringLiteral("UPDATE t_entity SET namespace = 'store'")}));
    } else if (since == QLatin1String("other write")) {
        QVERIFY(changeFromOutside(file.path(), theirs));
    } else if (since == QLatin1String("renamed in")) {
        QVERIFY(renameInChangedCopy(file.path(), theirs));
    } else if (since == QLatin1String("undone")) {
        // The file now equals the step's before-copy and no longer its after-copy, through a write
        // made by the replay itself.
        host.getUndoStack()->undo();
    }
    tvltest::recording_prompter prompter;
    // Needed in the two rows with an outside change, where the copy brings up the question; in the
    // others it stays in the queue.
    prompter.answers.enqueue(QMessageBox::No);

    auto next = std::make_unique<undo_redo::undo_project>();
    QVERIFY(next->backupUndoProject(file.project()));
    // Nothing has written since the copy was taken, so the file's present bytes are the right
    // measure.
    QCOMPARE(undo_test::uncompressedCopy(next->getUndoFilePath()), file.bytes());
}

void UndoProjectTest::theAfterCopyHoldsTheFileAsTheChangeLeftIt_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("the program's own write at once") << "own write";
    QTest::newRow("another connection's write at once") << "other write";
}

void UndoProjectTest::theAfterCopyHoldsTheFileAsTheChangeLeftIt()
{
    QFETCH(QString, next);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    const std::unique_ptr<undo_redo::undo_project> step = stepAround(file, addMine);
    // The state the change left behind, read before the extra write below.
    const QByteArray left = file.bytes();
    // The write follows before anything has asked for the after-copy's path, so a copy that read
    // the file only on demand would pick up the wrong content.
    if (next == QLatin1String("own write")) {
        QVERIFY(file.exec({QStringLiteral("UPDATE t_entity SET namespace = 'store'")}));
    } else {
        QVERIFY(changeFromOutside(file.path(),
                                  QStringLiteral("INSERT INTO t_entity (name, namespace) VALUES ('Theirs', 'shop')")));
    }
    // Guards the test itself: if the write had left the bytes alone, the next comparison would
    // prove nothing.
    QVERIFY(file.bytes() != left);
    QCOMPARE(undo_test::uncompressedCopy(step->getRedoFilePath()), left);
}

TVL_TEST_CLASS(UndoProjectTest);

#include "undo_project_test.moc"
