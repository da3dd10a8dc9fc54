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

class CppEngineFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void collapseEmptyLines_data();
    void collapseEmptyLines();
    void writeText_data();
    void writeText();
};

TVL_TEST_CLASS(CppEngineFilesTest);

void CppEngineFilesTest::collapseEmptyLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one line feed stays") << "a\nb" << "a\nb";
    QTest::newRow("two line feeds stay") << "a\n\nb" << "a\n\nb";
    QTest::newRow("three become two") << "a\n\n\nb" << "a\n\nb";
    QTest::newRow("four become two") << "a\n\n\n\nb" << "a\n\nb";
    QTest::newRow("runs at both ends and between") << "\n\n\na\n\n\n\n\nb\n\n\n" << "\n\na\n\nb\n\n";
    QTest::newRow("carriage returns break a run") << "a\n\r\n\nb" << "a\n\r\n\nb";
    QTest::newRow("an empty text") << "" << "";
}

void CppEngineFilesTest::collapseEmptyLines()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    tools::cpp_engine::collapseEmptyLines(text);
    QCOMPARE(text, expected);
}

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
    QTest::newRow("a folder of that name cannot be opened") << "folder" << "open : <p>" << QByteArray();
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
        QVERIFY(QFile::link(target, path));
    }
    if (before == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));

    const QString result = tools::cpp_engine::writeText(path, QStringLiteral("é\n"), QStringLiteral("open : "),
                                                        QStringLiteral("write : "));

    QCOMPARE(result, QString(failure).replace(QStringLiteral("<p>"), path));
    if (!written.isEmpty()) {
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(tvltest::tree(dir.path()).value(QStringLiteral("out.h")), written);
    }
    QCOMPARE(tvltest::tree(dir.path()).value(QStringLiteral("target.h")),
             before == QLatin1String("link") ? QByteArray("target\n") : QByteArray());
    QCOMPARE(QFileInfo::exists(target), before == QLatin1String("link"));
}

#include "cpp_engine_files_test.moc"
