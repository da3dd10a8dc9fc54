/*
 * Drives the script objects "file" and "dir" from C++ and compares what they report with what is
 * really on disk. Each step goes through fileCall() or dirCall(), which pass an object name, a
 * function name and JSON arguments to the loaded call.js. State set by one step, such as a file
 * name, an open file or a directory path, is still there for the next, so the order of the calls
 * within a test matters. The engine and the temporary directory belong to the test object and
 * serve all test functions, while init() loads the script again before each one.
 */
#include "core/context/context_fixtures.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/script_fixtures.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonValue fileCall(tools::custom_javascript &engine, const QString &name, const QJsonArray &args = QJsonArray())
{
    return script_test::callGlobal(engine, QStringLiteral("file"), name, args);
}

QJsonValue dirCall(tools::custom_javascript &engine, const QString &name, const QJsonArray &args = QJsonArray())
{
    return script_test::callGlobal(engine, QStringLiteral("dir"), name, args);
}

// A file that cannot be opened and an empty file both give an empty array, so callers that care
// about existence must check it separately.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The globals "file" and "dir" of a user script, in a temporary directory.
class ScriptFileDirTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Trust is switched on before the script is loaded, since these tests are about files and
        // not about permission to run.
        script_test::restartScriptRun(true);
        QVERIFY(script_test::loadCallScript(m_engine, m_directory.path()));
    }
    void cleanup()
    {
        // The engine is a member that outlives the single test, so it is ended here for the next
        // init() to start it again.
        m_engine.terminate();
        script_test::restartScriptRun(false);
    }

    void writingGivesTheExactBytes_data();
    void writingGivesTheExactBytes();
    void aClosedFileReadsAndWritesNothing();
    void aFailedOpenLeavesTheFileClosed();
    void readingLineByLine();
    void wholeFileOperationsUseTheNamesGiven();
    void aFreshDirectoryIsTheWorkingDirectory();
    void makingAndRemovingPaths();
    void absoluteIsTheOppositeOfRelative_data();
    void absoluteIsTheOppositeOfRelative();

private:
    QString pathOf(const QString &name) const { return QDir(m_directory.path()).filePath(name); }

    // Files left by one test or data row are still present for the next. It is declared before the
    // engine and therefore removed after the engine is gone.
    QTemporaryDir m_directory;
    tools::custom_javascript m_engine;
};

void ScriptFileDirTest::writingGivesTheExactBytes_data()
{
    QTest::addColumn<QByteArray>("before");
    // The sum of QIODevice open flags as a script passes it: 1 reads, 2 writes, 4 appends and 8
    // truncates.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QByteArray>("after");

    // The two writes must join without anything between them: "é" gives two bytes, "€" three and "
    // x" two, seven in total, with nothing left of the old content.
    QTest::newRow("write and truncate: UTF-8, no byte-order mark, no added line end")
        << QByteArray("old content") << (2 | 8) << QStringList{"é€", " x"} << QByteArray("\xc3\xa9\xe2\x82\xac x");
    QTest::newRow("the script's own line ends are kept")
        << QByteArray() << (2 | 8) << QStringList{"a\n", "b"} << QByteArray("a\nb");
    QTest::newRow("append adds to the end") << QByteArray("old") << (2 | 4) << QStringList{"+new"}
                                            << QByteArray("old+new");
}

void ScriptFileDirTest::writingGivesTheExactBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(int, mode);
    QFETCH(QStringList, writes);
    QFETCH(QByteArray, after);
    const QString path = pathOf(QStringLiteral("out.txt"));
    // With an empty "before" no file is prepared, and the one from an earlier row may still be
    // there; the truncate flag in the mode then has to clear it.
    if (!before.isEmpty())
        script_test::writeScript(m_directory.path(), QStringLiteral("out.txt"), before);

    fileCall(m_engine, QStringLiteral("setFileName"), {path});
    QCOMPARE(fileCall(m_engine, QStringLiteral("open"), {mode}), QJsonValue(true));
    for (const QString &text : writes)
        fileCall(m_engine, QStringLiteral("write"), {text});
    // Closing comes before the bytes are read, because written text may still sit in a buffer
    // until then.
    fileCall(m_engine, QStringLiteral("close"));

    QCOMPARE(bytesOf(path), after);
    QCOMPARE(fileCall(m_engine, QStringLiteral("fileName")).toString(), path);
    // A closed file reports its end although it has content, so a script's reading loop stops
    // instead of running on.
    QCOMPARE(fileCall(m_engine, QStringLiteral("atEnd")), QJsonValue(true));
}

void ScriptFileDirTest::aClosedFileReadsAndWritesNothing()
{
    const QString path = pathOf(QStringLiteral("never.txt"));
    fileCall(m_engine, QStringLiteral("setFileName"), {path});

    QCOMPARE(fileCall(m_engine, QStringLiteral("atEnd")), QJsonValue(true));
    QCOMPARE(fileCall(m_engine, QStringLiteral("readLine")).toString(), QString());
    // The name is set but open() was not called, so the text is dropped and must not bring the
    // file into being.
    fileCall(m_engine, QStringLiteral("write"), {QStringLiteral("lost")});

    QVERIFY(!QFile::exists(path));
    // Zero is the "no error" value: using a closed file is ignored and not recorded as a failure.
    QCOMPARE(fileCall(m_engine, QStringLiteral("error")).toInt(), 0);
}

void ScriptFileDirTest::aFailedOpenLeavesTheFileClosed()
{
    // The directory "missing" does not exist, so the open fails for want of a parent directory as
    // well as a file.
    fileCall(m_engine, QStringLiteral("setFileName"), {pathOf(QStringLiteral("missing/file.txt"))});

    QCOMPARE(fileCall(m_engine, QStringLiteral("open"), {1}), QJsonValue(false));

    // In contrast to a file that was never opened, a failed open leaves an error code for the
    // script to read.
    QVERIFY(fileCall(m_engine, QStringLiteral("error")).toInt() != 0);
    QCOMPARE(fileCall(m_engine, QStringLiteral("atEnd")), QJsonValue(true));
    QCOMPARE(fileCall(m_engine, QStringLiteral("readLine")).toString(), QString());
}

void ScriptFileDirTest::readingLineByLine()
{
    // One line ends with CR LF and the other with LF alone; both ends must be removed from the
    // text returned, and the two bytes of "é" must come back as one character.
    const QString path =
        script_test::writeScript(m_directory.path(), QStringLiteral("in.txt"), "first \xc3\xa9\r\nsecond\n");
    fileCall(m_engine, QStringLiteral("setFileName"), {path});
    QCOMPARE(fileCall(m_engine, QStringLiteral("open"), {1}), QJsonValue(true));

    QStringList lines;
    // The limit of five lines ends the loop even if atEnd() never turns true, so a failure shows
    // as a wrong list and not as a hanging test.
    while (!fileCall(m_engine, QStringLiteral("atEnd")).toBool() && lines.size() < 5)
        lines << fileCall(m_engine, QStringLiteral("readLine")).toString();
    fileCall(m_engine, QStringLiteral("close"));

    QCOMPARE(lines, (QStringList{QStringLiteral("first é"), QStringLiteral("second")}));
}

void ScriptFileDirTest::wholeFileOperationsUseTheNamesGiven()
{
    const QString source = script_test::writeScript(m_directory.path(), QStringLiteral("a.txt"), "\xe2\x82\xac one");
    // A name of its own that the calls below must ignore: they work on the paths in their
    // arguments. The end of the test checks that this name is unchanged and that no such file was
    // created.
    fileCall(m_engine, QStringLiteral("setFileName"), {pathOf(QStringLiteral("own.txt"))});

    QCOMPARE(fileCall(m_engine, QStringLiteral("readAll"), {source}).toString(), QStringLiteral("€ one"));
    QCOMPARE(fileCall(m_engine, QStringLiteral("readAll"), {pathOf(QStringLiteral("none.txt"))}).toString(),
             QString());
    // The next steps build on each other: b.txt is made by the copy, becomes c.txt by the rename,
    // and is then found, removed and no longer found.
    QCOMPARE(fileCall(m_engine, QStringLiteral("copy"), {source, pathOf(QStringLiteral("b.txt"))}),
             QJsonValue(true));
    QCOMPARE(fileCall(m_engine, QStringLiteral("rename"), {pathOf(QStringLiteral("b.txt")),
                                                           pathOf(QStringLiteral("c.txt"))}),
             QJsonValue(true));
    QCOMPARE(fileCall(m_engine, QStringLiteral("exists"), {pathOf(QStringLiteral("c.txt"))}), QJsonValue(true));
    QCOMPARE(fileCall(m_engine, QStringLiteral("remove"), {pathOf(QStringLiteral("c.txt"))}), QJsonValue(true));
    QCOMPARE(fileCall(m_engine, QStringLiteral("exists"), {pathOf(QStringLiteral("c.txt"))}), QJsonValue(false));

    QCOMPARE(fileCall(m_engine, QStringLiteral("fileName")).toString(), pathOf(QStringLiteral("own.txt")));
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("own.txt"))));
}

void ScriptFileDirTest::aFreshDirectoryIsTheWorkingDirectory()
{
    // The working directory belongs to the whole process and has to be put back for the tests that
    // follow.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_directory.path()));
    script_test::writeScript(m_directory.path(), QStringLiteral("here.txt"), "x");

    // The answers are collected first and compared only after the directory is restored, because a
    // failing comparison would leave the function before that.
    const QString path = dirCall(m_engine, QStringLiteral("path")).toString();
    const QString appPath = dirCall(m_engine, QStringLiteral("appPath")).toString();
    const QJsonValue exists = dirCall(m_engine, QStringLiteral("exists"), {QStringLiteral("here.txt")});
    QDir::setCurrent(previous);

    QCOMPARE(path, QStringLiteral("."));
    // The canonical form is needed since the temporary directory may be reached through a symbolic
    // link, which the working directory path does not show.
    QCOMPARE(appPath, QDir(m_directory.path()).canonicalPath());
    QCOMPARE(exists, QJsonValue(true));
}

void ScriptFileDirTest::makingAndRemovingPaths()
{
    dirCall(m_engine, QStringLiteral("setPath"), {m_directory.path()});

    QCOMPARE(dirCall(m_engine, QStringLiteral("mkpath"), {QStringLiteral("a/b/c")}), QJsonValue(true));
    QVERIFY(QDir(pathOf(QStringLiteral("a/b/c"))).exists());
    QCOMPARE(dirCall(m_engine, QStringLiteral("exists"), {QStringLiteral("a/b")}), QJsonValue(true));
    // cd changes the path the object stands at. Without the cdUp below, "a/b/c" would be looked up
    // inside "a" and the removal would miss it.
    QCOMPARE(dirCall(m_engine, QStringLiteral("cd"), {QStringLiteral("a")}), QJsonValue(true));
    QCOMPARE(dirCall(m_engine, QStringLiteral("dirName")).toString(), QStringLiteral("a"));
    QCOMPARE(dirCall(m_engine, QStringLiteral("cdUp")), QJsonValue(true));

    // Removal climbs from "c" through "b" to "a", as each is empty by then. It stops at the
    // temporary directory, which still holds call.js.
    QCOMPARE(dirCall(m_engine, QStringLiteral("rmpath"), {QStringLiteral("a/b/c")}), QJsonValue(true));
    QVERIFY(!QDir(pathOf(QStringLiteral("a"))).exists());
    QVERIFY(QDir(m_directory.path()).exists());
}

void ScriptFileDirTest::absoluteIsTheOppositeOfRelative_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("relative");

    QTest::newRow("an absolute path") << "/tmp/x" << false;
    QTest::newRow("a relative path") << "x/y" << true;
    QTest::newRow("a dot path") << "./x" << true;
    QTest::newRow("the empty path") << "" << true;
    // Qt treats the ":/" prefix of resources as absolute, although the text does not begin with a
    // slash.
    QTest::newRow("a resource path") << ":/x" << false;
}

void ScriptFileDirTest::absoluteIsTheOppositeOfRelative()
{
    QFETCH(QString, path);
    QFETCH(bool, relative);

    // The same answer is asked for in two ways: for a path given as an argument, and further down
    // for the path the object itself was set to.
    QCOMPARE(dirCall(m_engine, QStringLiteral("isRelativePath"), {path}), QJsonValue(relative));
    QCOMPARE(dirCall(m_engine, QStringLiteral("isAbsolutePath"), {path}), QJsonValue(!relative));
    dirCall(m_engine, QStringLiteral("setPath"), {path});
    QCOMPARE(dirCall(m_engine, QStringLiteral("isRelative")), QJsonValue(relative));
    QCOMPARE(dirCall(m_engine, QStringLiteral("isAbsolute")), QJsonValue(!relative));
}

TVL_TEST_CLASS(ScriptFileDirTest);
#include "script_file_dir_test.moc"
