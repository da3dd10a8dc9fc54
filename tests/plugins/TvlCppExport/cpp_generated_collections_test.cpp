// Generated C++ projects beside the main build test: every collection of
// the relationship editor's list holding a one-to-many builds, and its
// round-trip program stores, reads back, compares and deletes the parent
// and child of each on a fresh SQLite file; the library model derived from
// the persistable base class (kind 2) builds, and its program stores and
// reads its objects on a file made by the project's DDL script.

#include "cpp_generated_projects.h"
#include "cpp_generated_runs.h"
#include "cpp_type_table_model.h"

#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using cpp_test::cppRunProgram;
using cpp_test::cppRunRows;

class CppGeneratedCollectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCollectionHoldsAOneToMany();
    void persistableBaseBuildsAndRuns();
};

TVL_TEST_CLASS(CppGeneratedCollectionsTest);

void CppGeneratedCollectionsTest::everyCollectionHoldsAOneToMany()
{
    QCOMPARE(int(cpp_test::editorCollections().size()), 17);
    const cpp_test::generated_project &project = cpp_test::collectionProject(QStringLiteral("collections"));
    QVERIFY2(project.libraryBuilt, qPrintable(project.buildLog.right(3000)));
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(3000)));
    QFile header(QDir(project.folder).filePath(QStringLiteral("include/types_parent_QMultiHash.gen.h")));
    QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(header.fileName()));
    QVERIFY(header.readAll().contains("QMultiHash<long, "));

    QTemporaryDir dir;
    const QString ran = cppRunProgram(project.program, {dir.filePath(QStringLiteral("round_trip.db"))});
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
}

void CppGeneratedCollectionsTest::persistableBaseBuildsAndRuns()
{
    const cpp_test::generated_project &project = cpp_test::collectionProject(QStringLiteral("kind2"));
    QVERIFY2(project.libraryBuilt, qPrintable(project.buildLog.right(3000)));
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(3000)));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.db"));
    const QString ran = cpp_test::runOnScriptedFile(project, file);
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT book_id, tag_code FROM t_book_tag ORDER BY book_id, tag_code")),
             QStringList({QStringLiteral("1|2"), QStringLiteral("1|3"), QStringLiteral("2|3")}));
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT code, label FROM t_tag ORDER BY code")),
             QStringList({QStringLiteral("1|one"), QStringLiteral("2|two (stored)"),
                          QStringLiteral("3|three (stored)")}));
}

#include "cpp_generated_collections_test.moc"
