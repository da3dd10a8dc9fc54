// Names that become one part of a path, and paths that must stay inside
// their output folder even through symbolic links.

#include "core/tools/file_name_helper.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Runs two table-driven checks of tools::file_name_helper, in which each _data method fills rows
// that Qt Test feeds one at a time to the method of the same name. The name check works on strings
// alone, while the path check builds a new temporary tree for each row, because its answer depends
// on where links on disk lead. Paths in the rows are relative to the root of that tree, and its
// folder "out" is the output folder.
class FileNameHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void isFileName_data();
    void isFileName();
    void staysInside_data();
    void staysInside();
};

TVL_TEST_CLASS(FileNameHelperTest);

void FileNameHelperTest::isFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("a plain name") << "shop_Person" << true;
    QTest::newRow("dots inside a name") << "a..b.gen.h" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("the current folder") << "." << false;
    QTest::newRow("the parent folder") << ".." << false;
    QTest::newRow("a slash") << "a/b" << false;
    QTest::newRow("a backslash") << "a\\b" << false;
    // The NUL is joined in as a QChar so that the name really has three characters; a plain
    // literal converted from const char * would end after the "a" and test an ordinary name.
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false;
    QTest::newRow("U+0001") << QStringLiteral("n\x01_Person") << false;
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << false;
}

void FileNameHelperTest::isFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(tools::file_name_helper::isFileName(name), accepted);
}

void FileNameHelperTest::staysInside_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");

    QTest::newRow("an existing file") << "out/include/a.h" << true;
    QTest::newRow("a file and folders still to make") << "out/custom/src/a.cpp" << true;
    QTest::newRow("the folder itself") << "out" << false;
    // As text this begins with "out/", so comparing prefixes without resolving ".." would accept
    // it.
    QTest::newRow("up and out") << "out/../x.h" << false;
    QTest::newRow("a link to a file inside") << "out/include/inner.h" << true;
    QTest::newRow("a link to a file outside") << "out/include/outer.h" << false;
    // "out/linked" leads to the root, so this is really new.h beside "out"; the file doesn't exist
    // yet, so the link has to be found in its parent folder.
    QTest::newRow("below a linked folder leading out") << "out/linked/new.h" << false;
    // An existence test follows the link and finds nothing, as for a file still to make, yet
    // writing through it would create none.h outside "out".
    QTest::newRow("a dangling link") << "out/include/dangling.h" << false;
}

void FileNameHelperTest::staysInside()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);

    const QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("out/include")));
    for (const char *file : {"out/include/a.h", "outside.h"}) {
        QFile made(dir.filePath(QLatin1String(file)));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("out/include/a.h")), dir.filePath(QStringLiteral("out/include/inner.h"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.h")), dir.filePath(QStringLiteral("out/include/outer.h"))));
    QVERIFY(QFile::link(root.path(), dir.filePath(QStringLiteral("out/linked"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("none.h")), dir.filePath(QStringLiteral("out/include/dangling.h"))));

    QCOMPARE(tools::file_name_helper::staysInside(dir.filePath(QStringLiteral("out")), dir.filePath(path)), inside);
}

#include "file_name_helper_test.moc"
