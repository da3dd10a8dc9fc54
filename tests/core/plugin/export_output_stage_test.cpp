// The stage of an export run: files wait beside their places and move in
// together; a run that fails, by a refused link or a write that fails as on
// a full disk, leaves the folder as it was.

#include "core/context/context_fixtures.h"
#include "core/plugin/export_output_stage.h"
#include "core/plugin/export_run_helper.h"
#include "core/plugin/export_stage_folder.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>


// Each test works in a temporary folder of its own and compares listings of it, so a stray file or
// staging folder fails it as much as wrong content does.
class ExportOutputStageTest : public QObject
{
    Q_OBJECT

private slots:
    void commitMovesEverythingIn();
    void failedRunLeavesFolderAsItWas();
    void outputPathRefused_data();
    void outputPathRefused();
    void failingWriteLeavesFolderAsItWas();
    void leftoverStagingFolder_data();
    void leftoverStagingFolder();
    void fileMovedAsideByAKilledRunIsPutBack();
};

TVL_TEST_CLASS(ExportOutputStageTest);

namespace {

// Every entry below the folder: files with their bytes, folders and links
// marked; links are not followed.
QMap<QString, QByteArray> stageListing(const QString &dir)
{
    // The map sorts by path, so two listings compare equal whatever order the file system returns
    // its entries in.
    QMap<QString, QByteArray> entries;
    // Hidden brings in the staging folders, whose names start with a dot, and System brings in
    // links whose target does not exist. Without them a leftover of either kind would go
    // unnoticed.
    QDirIterator walk(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString relative = QDir(dir).relativeFilePath(entry.filePath());
        // Links are asked for first because isDir() looks at the target: a link to a folder would
        // otherwise be listed as a folder.
        if (entry.isSymLink()) {
            entries.insert(relative, "-> " + entry.symLinkTarget().toUtf8());
        } else if (entry.isDir()) {
            entries.insert(relative, "<dir>");
        } else {
            QFile file(entry.filePath());
            entries.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return entries;
}

bool stageWrite(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The staging folders in the export directory.
QStringList stagingFolders(const QString &dir)
{
    // The names start with a dot, so without QDir::Hidden the list would stay empty.
    return QDir(dir).entryList({QStringLiteral(".tvl_export_*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A run killed while it writes: a child process stages a file in the
// folder and is killed before its commit.
bool killRunWhileWriting(const QString &dir)
{
    // The child works on a copy of the process. SIGKILL ends it without running destructors, so
    // its stage cannot tidy up and the temporary folder, which the parent still uses, is not
    // removed by the child either.
    const pid_t child = ::fork();
    if (child == 0) {
        plugin::output_stage stage({dir});
        (void)stage.write(QDir(dir).filePath(QStringLiteral("a.txt")), "killed run\n", QString());
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    // True only if the fork worked, the child was collected and a signal ended it; reaching
    // _exit(0) would count as a failure. After the wait the process is gone, so the next run meets
    // a folder without a living owner.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

} // namespace

// Covers the ways a run changes a folder at once: a new file in new folders, a replaced file, a
// removed file, and one the run does not touch.
void ExportOutputStageTest::commitMovesEverythingIn()
{
    QTemporaryDir dir;
    const QDir out(dir.path());
    QVERIFY(stageWrite(out.filePath(QStringLiteral("kept.txt")), "user's\n"));
    QVERIFY(stageWrite(out.filePath(QStringLiteral("src/old.cpp")), "old\n"));
    QVERIFY(stageWrite(out.filePath(QStringLiteral("src/gone.cpp")), "gone\n"));
    {
        plugin::output_stage stage({dir.path()});
        QVERIFY(stage.makePath(out.filePath(QStringLiteral("include/deep"))));
        QVERIFY(stage.write(out.filePath(QStringLiteral("include/deep/a.h")), "a\n", QStringLiteral("failed : ")));
        QVERIFY(stage.write(out.filePath(QStringLiteral("src/old.cpp")), "first\n", QStringLiteral("failed : ")));
        // A second write to the same path replaces the first, so "new" is what written() returns
        // and what the commit puts in place.
        QVERIFY(stage.write(out.filePath(QStringLiteral("src/old.cpp")), "new\n", QStringLiteral("failed : ")));
        // The removal waits for the commit like the writes do.
        stage.removeOnCommit(out.filePath(QStringLiteral("src/gone.cpp")));
        QCOMPARE(stage.written(out.filePath(QStringLiteral("src/old.cpp"))), QByteArray("new\n"));
        // Nothing is in place before the commit.
        QCOMPARE(stageListing(dir.path()).value(QStringLiteral("src/old.cpp")), QByteArray("old\n"));
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("include/deep/a.h"))));
        QVERIFY(stage.commit());
    }
    // The list is complete: src/gone.cpp is missing from it, kept.txt has its old bytes, and since
    // hidden entries are listed too, no staging folder may be left.
    const QMap<QString, QByteArray> expected{{QStringLiteral("include"), "<dir>"},
                                             {QStringLiteral("include/deep"), "<dir>"},
                                             {QStringLiteral("include/deep/a.h"), "a\n"},
                                             {QStringLiteral("kept.txt"), "user's\n"},
                                             {QStringLiteral("src"), "<dir>"},
                                             {QStringLiteral("src/old.cpp"), "new\n"}};
    QCOMPARE(stageListing(dir.path()), expected);
}

// The stage goes out of scope without a commit, which is how a failed run ends. Its destructor has
// to drop the staged files, the new folders and the pending removal.
void ExportOutputStageTest::failedRunLeavesFolderAsItWas()
{
    QTemporaryDir dir;
    const QDir out(dir.path());
    QVERIFY(stageWrite(out.filePath(QStringLiteral("src/old.cpp")), "old\n"));
    const QMap<QString, QByteArray> before = stageListing(dir.path());
    {
        plugin::output_stage stage({dir.path()});
        // The stage makes itself the current one while it lives, and current() is null again once
        // it is gone.
        QCOMPARE(plugin::output_stage::current(), &stage);
        QVERIFY(stage.makePath(out.filePath(QStringLiteral("include/deep"))));
        QVERIFY(stage.write(out.filePath(QStringLiteral("include/deep/a.h")), "a\n", QString()));
        QVERIFY(stage.write(out.filePath(QStringLiteral("src/old.cpp")), "new\n", QString()));
        stage.removeOnCommit(out.filePath(QStringLiteral("src/old.cpp")));
    }
    QCOMPARE(plugin::output_stage::current(), nullptr);
    QCOMPARE(stageListing(dir.path()), before);
}

// The column "refused" holds the relative path of the link that stops the write, or nothing where
// the write is allowed. For a file further down it is the link and not the file:
// "linked/sub/x.txt" is refused because of "linked".
void ExportOutputStageTest::outputPathRefused_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("refused");

    QTest::newRow("a new file deep down") << QString() << QStringLiteral("a/b/c.txt") << QString();
    QTest::newRow("a link to a file outside") << QStringLiteral("file") << QStringLiteral("out.txt")
                                              << QStringLiteral("out.txt");
    QTest::newRow("a file below a link to a folder")
        << QStringLiteral("folder") << QStringLiteral("linked/sub/x.txt") << QStringLiteral("linked");
    // QFileInfo::exists() is false for such a link, so a check that only asked whether the target
    // exists would take the path for a new file.
    QTest::newRow("a dangling link") << QStringLiteral("dangling") << QStringLiteral("dangling.txt")
                                     << QStringLiteral("dangling.txt");
    // The target lies inside the export folder and the link is refused all the same: being a link
    // decides, not where it leads.
    QTest::newRow("a link to a file inside") << QStringLiteral("inside") << QStringLiteral("alias.txt")
                                             << QStringLiteral("alias.txt");
}

// Asks the same question twice, through checkOutputPath and through a write to the stage, and
// expects the same answer and the same description from both.
void ExportOutputStageTest::outputPathRefused()
{
    QFETCH(QString, setup);
    QFETCH(QString, path);
    QFETCH(QString, refused);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QDir out(dir.path());
    QVERIFY(stageWrite(QDir(outside.path()).filePath(QStringLiteral("t.txt")), "outside\n"));
    QVERIFY(stageWrite(out.filePath(QStringLiteral("real.txt")), "inside\n"));
    if (setup == QLatin1String("file"))
        QVERIFY(QFile::link(QDir(outside.path()).filePath(QStringLiteral("t.txt")), out.filePath(path)));
    if (setup == QLatin1String("folder"))
        QVERIFY(QFile::link(outside.path(), out.filePath(QStringLiteral("linked"))));
    if (setup == QLatin1String("dangling"))
        QVERIFY(QFile::link(QDir(outside.path()).filePath(QStringLiteral("none")), out.filePath(path)));
    if (setup == QLatin1String("inside"))
        QVERIFY(QFile::link(out.filePath(QStringLiteral("real.txt")), out.filePath(path)));
    // Both listings are taken after the link is made, so the link itself must survive unchanged
    // too.
    const QMap<QString, QByteArray> before = stageListing(dir.path());
    const QMap<QString, QByteArray> outsideBefore = stageListing(outside.path());

    const kz_bool checked = plugin::export_run::checkOutputPath(dir.path(), out.filePath(path));
    {
        // There is no commit, so even the allowed file does not reach the folder and the listing
        // below must match in every row.
        plugin::output_stage stage({dir.path()});
        const kz_bool written = stage.write(out.filePath(path), "new\n", QStringLiteral("failed : "));
        QCOMPARE(written.getValue(), refused.isEmpty());
        // The refusal comes back as it is, without the caller's "failed : " in front; that text
        // belongs to writes that fail.
        QCOMPARE(written.getDescription(), checked.getDescription());
    }
    if (refused.isEmpty()) {
        QVERIFY(checked);
    } else {
        QVERIFY(!checked);
        QCOMPARE(checked.getDescription(), QStringLiteral("Cannot write to '") + out.filePath(refused)
                                               + QStringLiteral("' : it is a symbolic link"));
    }
    QCOMPARE(stageListing(dir.path()), before);
    QCOMPARE(stageListing(outside.path()), outsideBefore);
    // QDir::filePath leaves the ".." in the path, so the check has to see for itself that it leads
    // out of the folder. This part does not depend on the row.
    const kz_bool away = plugin::export_run::checkOutputPath(dir.path(), out.filePath(QStringLiteral("../x.txt")));
    QVERIFY(!away);
    QVERIFY2(away.getDescription().contains(QStringLiteral("is not inside the export directory")),
             qPrintable(away.getDescription()));
}

// The first file is staged successfully and the second fails. Neither may show up afterwards, and
// the old file keeps its bytes.
void ExportOutputStageTest::failingWriteLeavesFolderAsItWas()
{
    QTemporaryDir dir;
    const QDir out(dir.path());
    QVERIFY(stageWrite(out.filePath(QStringLiteral("src/old.cpp")), "old\n"));
    const QMap<QString, QByteArray> before = stageListing(dir.path());
    {
        plugin::output_stage stage({dir.path()});
        QVERIFY(stage.makePath(out.filePath(QStringLiteral("include"))));
        QVERIFY(stage.write(out.filePath(QStringLiteral("include/small.h")), "small\n", QString()));
        // Declared outside the inner block so that the result outlives the guard. The guard covers
        // the failing write alone; the checks and the tidying up by the stage run without it.
        kz_bool written;
        {
            const context_test::no_file_growth full;
            written = stage.write(out.filePath(QStringLiteral("src/old.cpp")), QByteArray(64 * 1024, 'x'),
                                  QStringLiteral("An error occurred writing file : "));
        }
        QVERIFY(!written);
        // The description is the caller's text followed by the final path of the file, not the
        // place where it was staged.
        QCOMPARE(written.getDescription(),
                 QStringLiteral("An error occurred writing file : ") + out.filePath(QStringLiteral("src/old.cpp")));
    }
    QCOMPARE(stageListing(dir.path()), before);
}

// A staging folder that a killed run left goes with the next run into
// that folder; one whose run still writes, and a folder of that name that
// the program did not make, stay.
void ExportOutputStageTest::leftoverStagingFolder_data()
{
    QTest::addColumn<QString>("leftover");
    // The number of staging folders left once the next run has committed. That run's own folder is
    // gone by then, so any that remain were there before it.
    QTest::addColumn<int>("remaining");
    QTest::newRow("left by a killed run") << QStringLiteral("killed") << 0;
    QTest::newRow("of a run still writing") << QStringLiteral("living") << 1;
    QTest::newRow("a user's folder of that name") << QStringLiteral("user's") << 1;
}

void ExportOutputStageTest::leftoverStagingFolder()
{
    QFETCH(QString, leftover);
    QFETCH(int, remaining);
    QTemporaryDir dir;
    const QDir out(dir.path());
    // Held by pointer so that this run can outlast the block of the next one and be ended at a
    // chosen moment.
    std::unique_ptr<plugin::output_stage> living;
    if (leftover == QLatin1String("killed"))
        QVERIFY(killRunWhileWriting(dir.path()));
    if (leftover == QLatin1String("living")) {
        living = std::make_unique<plugin::output_stage>(QStringList{dir.path()});
        QVERIFY(living->write(out.filePath(QStringLiteral("b.txt")), "living run\n", QString()));
    }
    if (leftover == QLatin1String("user's"))
        QVERIFY(stageWrite(out.filePath(QStringLiteral(".tvl_export_Mine01/notes.txt")), "mine\n"));
    // Confirms that the setup made exactly one folder; otherwise the row for the killed run, which
    // expects 0, could pass without testing anything.
    QCOMPARE(stagingFolders(dir.path()).size(), 1);
    // Remembers the content, because a folder that stays must also be unchanged inside, not just
    // present.
    const QMap<QString, QByteArray> leftBefore = stageListing(out.filePath(stagingFolders(dir.path()).value(0)));

    {
        plugin::output_stage stage({dir.path()});
        QVERIFY(stage.write(out.filePath(QStringLiteral("a.txt")), "next run\n", QString()));
        QVERIFY(stage.commit());
    }

    QCOMPARE(stagingFolders(dir.path()).size(), remaining);
    if (remaining)
        QCOMPARE(stageListing(out.filePath(stagingFolders(dir.path()).value(0))), leftBefore);
    QCOMPARE(stageListing(dir.path()).value(QStringLiteral("a.txt")), QByteArray("next run\n"));
    // Ends the living run without a commit, so its folder goes now. In the other rows the pointer
    // is empty and nothing happens; the user's folder is the one that still counts 1.
    living.reset();
    QCOMPARE(stagingFolders(dir.path()).size(), leftover == QLatin1String("user's") ? 1 : 0);
}

// A run killed while it moved a file aside, before the new file took its
// place: the next run puts the file back before it removes the folder.
void ExportOutputStageTest::fileMovedAsideByAKilledRunIsPutBack()
{
    QTemporaryDir dir;
    const QDir out(dir.path());
    const QString target = out.filePath(QStringLiteral("old.txt"));
    QVERIFY(stageWrite(target, "old\n"));
    const pid_t child = ::fork();
    if (child == 0) {
        // The child uses the staging folder directly, since a whole run could not be stopped
        // between moving the old file aside and putting the new one in.
        plugin::stage_folder folder(dir.path());
        // The note comes before the rename: if the run dies between the two, the note refers to a
        // file still in its place, whereas a file moved without a note would have no record of
        // where it belongs.
        if (folder.open() && folder.noteKept(QStringLiteral("kept_0"), target))
            (void)::rename(QFile::encodeName(target).constData(),
                           QFile::encodeName(folder.filePath(QStringLiteral("kept_0"))).constData());
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status));
    // The child kills itself even if opening or noting failed, so its end by a signal proves
    // little. The missing file shows that the rename took place.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(stagingFolders(dir.path()).size(), 1);

    {
        plugin::output_stage stage({dir.path()});
        // The next run writes a different file, so old.txt can be in the final listing only if it
        // was put back.
        QVERIFY(stage.write(out.filePath(QStringLiteral("new.txt")), "new\n", QString()));
        QVERIFY(stage.commit());
    }

    // As hidden entries are listed, this also shows that the killed run's folder is gone and that
    // its file was moved out before the removal.
    const QMap<QString, QByteArray> expected{{QStringLiteral("new.txt"), "new\n"},
                                             {QStringLiteral("old.txt"), "old\n"}};
    QCOMPARE(stageListing(dir.path()), expected);
}

#include "export_output_stage_test.moc"
