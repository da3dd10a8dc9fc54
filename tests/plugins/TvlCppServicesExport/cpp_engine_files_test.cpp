// The shared engine's text and file helpers: empty lines collapsed, and
// generated files written as new, replaced, or refused, never through a
// link.

#include "engine_files.h"
#include "engine_walk.h"

#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Tests that touch the disk work in a QTemporaryDir of their own for each row, so no row sees the
// files of another.
class CppEngineFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void collapseEmptyLines_data();
    void collapseEmptyLines();
    void writeText_data();
    void writeText();
    void writeIfChanged_data();
    void writeIfChanged();
};

TVL_TEST_CLASS(CppEngineFilesTest);

// A run of three or more line feeds shrinks to two, which leaves at most one empty line; shorter
// runs stay as they are.
void CppEngineFilesTest::collapseEmptyLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one line feed stays") << "a\nb" << "a\nb";
    QTest::newRow("two line feeds stay") << "a\n\nb" << "a\n\nb";
    QTest::newRow("three become two") << "a\n\n\nb" << "a\n\nb";
    QTest::newRow("four become two") << "a\n\n\n\nb" << "a\n\nb";
    QTest::newRow("runs at both ends and between") << "\n\n\na\n\n\n\n\nb\n\n\n" << "\n\na\n\nb\n\n";
    // Three line feeds in all, but the carriage return splits them into runs of one and two, so
    // nothing is removed.
    QTest::newRow("carriage returns break a run") << "a\n\r\n\nb" << "a\n\r\n\nb";
    QTest::newRow("an empty text") << "" << "";
    QTest::newRow("runs after long lines")
        << QString(300, QLatin1Char('a')) + QStringLiteral("\n\n\n\n") + QString(70, QLatin1Char('b'))
               + QStringLiteral("\n\n\n")
        << QString(300, QLatin1Char('a')) + QStringLiteral("\n\n") + QString(70, QLatin1Char('b'))
               + QStringLiteral("\n\n");
    // The run reaches the end with no other character to close it, and 100 line feeds must still
    // become two.
    QTest::newRow("a long run ends the text") << QStringLiteral("a") + QString(100, QLatin1Char('\n')) << "a\n\n";
}

void CppEngineFilesTest::collapseEmptyLines()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // The text is changed in place; it is this row's local copy from QFETCH.
    tools::cpp_engine::collapseEmptyLines(text);
    QCOMPARE(text, expected);
}

// The first column names what stands at out.h beforehand. An empty failure means success, and an
// empty written skips the check of the contents. The accented letter takes two bytes in UTF-8, so
// a write in a one-byte encoding would show.
void CppEngineFilesTest::writeText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("a new file") << "none" << "" << QByteArray("é\n");
    QTest::newRow("an existing file is replaced") << "file" << "" << QByteArray("é\n");
    QTest::newRow("a link is replaced, its target left alone") << "link" << "" << QByteArray("é\n");
    QTest::newRow("a dangling link is replaced, nothing made where it pointed")
        << "dangling" << "" << QByteArray("é\n");
    QTest::newRow("a folder of that name cannot be opened")
        << "folder" << "open : <p> : Filename refers to a directory" << QByteArray();
}

void CppEngineFilesTest::writeText()
{
    QFETCH(QString, before);
    QFETCH(QString, failure);
    QFETCH(QByteArray, written);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.h"));
    const QString target = dir.filePath(QStringLiteral("target.h"));
    if (before == QLatin1String("file"))
        QVERIFY(tvltest::writeFile(path, "old\n"));
    if (before == QLatin1String("link") || before == QLatin1String("dangling")) {
        if (before == QLatin1String("link"))
            QVERIFY(tvltest::writeFile(target, "target\n"));
        // The link is made in both cases, but only "link" has a file at its target; for "dangling"
        // it points at nothing.
        QVERIFY(QFile::link(target, path));
    }
    if (before == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));

    const kz_bool result = tools::cpp_engine::writeText(path, QStringLiteral("é\n"), QStringLiteral("open : "),
                                                        QStringLiteral("write : "));

    QCOMPARE(result.getValue(), failure.isEmpty());
    // On success the description must be empty; on failure the prefix passed in comes first, then
    // the path in place of <p>.
    QCOMPARE(result.getDescription(), QString(failure).replace(QStringLiteral("<p>"), path));
    if (!written.isEmpty()) {
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(tvltest::tree(dir.path()).value(QStringLiteral("out.h")), written);
    }
    // A missing key yields an empty array, so this one comparison covers the untouched target and
    // the rows that have none.
    QCOMPARE(tvltest::tree(dir.path()).value(QStringLiteral("target.h")),
             before == QLatin1String("link") ? QByteArray("target\n") : QByteArray());
    // An empty file would look the same as a missing one above, so existence is checked on its
    // own: writing through the dangling link would have created the target.
    QCOMPARE(QFileInfo::exists(target), before == QLatin1String("link"));
}

void CppEngineFilesTest::writeIfChanged_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("a missing file is made even for an empty text") << false << QByteArray() << "" << QByteArray();
    QTest::newRow("a missing file is made") << false << QByteArray() << "x\n" << QByteArray("x\n");
    // The year in the first line is the only difference, so the old bytes, 1999 included, must
    // survive. In the next row the body differs too, and the whole text is written with its new
    // banner.
    QTest::newRow("only the banner differs: the file is left as it was")
        << true << QByteArray("/* 1999 ****/\n\nbody\n") << "/* 2026 ****/\n\nbody\n"
        << QByteArray("/* 1999 ****/\n\nbody\n");
    QTest::newRow("a changed body is written") << true << QByteArray("/* 1999 ****/\n\nold\n")
                                               << "/* 2026 ****/\n\nnew\n"
                                               << QByteArray("/* 2026 ****/\n\nnew\n");
    QTest::newRow("an empty text empties a file") << true << QByteArray("x\n") << "" << QByteArray();
    QTest::newRow("a text fills an empty file") << true << QByteArray() << "x\n" << QByteArray("x\n");
}

void CppEngineFilesTest::writeIfChanged()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.h"));
    if (exists)
        QVERIFY(tvltest::writeFile(path, before));
    // Read before the write, because writeIfChanged() is given the earlier text to compare with
    // and the file may be replaced by the call.
    const QString previous = tools::cpp_engine::previousText(path);

    const kz_bool written = tools::cpp_engine::writeIfChanged(path, previous, text, QStringLiteral("open : "),
                                                              QStringLiteral("write : "));
    QVERIFY2(written, qPrintable(written.getDescription()));
    // Needed for the row with a missing file and an empty text: the comparison below would also
    // pass if no file had been made.
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(tvltest::tree(dir.path()).value(QStringLiteral("out.h")), after);
}

#include "cpp_engine_files_test.moc"
