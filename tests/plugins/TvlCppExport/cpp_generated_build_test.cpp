// The generated C++ projects build with the system's compiler against the
// mapping library's SDK. The library model, for kinds 0, 1 and 3 with PIMPL
// off and on: a program linked to the generated library stores and reads
// its objects with their relations on an SQLite file made by the project's
// DDL script, and the rows it leaves are the ones expected. The type table
// and the sample project exported in batch mode: their round-trip programs
// create the tables, store, read back, compare and delete every entity's
// object on a fresh SQLite file, and the generated build reads no file of
// the tests' folders, and it ignores no result that the SDK marks.

#include "cpp_generated_projects.h"
#include "cpp_generated_runs.h"

#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using cpp_test::cppRunProgram;
using cpp_test::cppRunRows;

class CppGeneratedBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void builds_data();
    void builds();
    void runs_data();
    void runs();
    void roundTrips_data();
    void roundTrips();
    void linksByAddingTheExportFolder();
    void sampleManyToManyNamesTheOwnersColumnFirst();
};

TVL_TEST_CLASS(CppGeneratedBuildTest);

void CppGeneratedBuildTest::builds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pimpl");

    QTest::newRow("no inheritance") << 0 << false;
    QTest::newRow("no inheritance, PIMPL") << 0 << true;
    QTest::newRow("persistable interface") << 1 << false;
    QTest::newRow("persistable interface, PIMPL") << 1 << true;
    QTest::newRow("QObject and persistable interface") << 3 << false;
    QTest::newRow("QObject and persistable interface, PIMPL") << 3 << true;
}

void CppGeneratedBuildTest::builds()
{
    QFETCH(int, kind);
    QFETCH(bool, pimpl);

    const cpp_test::generated_project &project =
        cpp_test::generatedProject(static_cast<plugin::cpp_template::enum_template>(kind), pimpl);
    QVERIFY2(project.libraryBuilt, qPrintable(project.buildLog.right(1500)));
    QVERIFY(QDir(project.folder).exists(QStringLiteral("bin")));
    // The SDK's results are [[nodiscard]]: the generated code drops none.
    QVERIFY2(!project.buildLog.contains(QStringLiteral("nodiscard")), qPrintable(project.buildLog.right(3000)));
}

void CppGeneratedBuildTest::runs_data()
{
    builds_data();
}

void CppGeneratedBuildTest::runs()
{
    QFETCH(int, kind);
    QFETCH(bool, pimpl);

    const cpp_test::generated_project &project =
        cpp_test::generatedProject(static_cast<plugin::cpp_template::enum_template>(kind), pimpl);
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(1500)));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.db"));
    const QString ran = cpp_test::runOnScriptedFile(project, file);
    QVERIFY2(ran.isEmpty(), qPrintable(ran));

    // Optional members unset are NULL; string defaults are stored byte for byte.
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT id, name, path, nickname, age, state FROM t_author ORDER BY id")),
             QStringList({QStringLiteral("1|say \"hi\" \\ bye|c:\\|Bo|42|1"),
                          QStringLiteral("2|say \"hi\" \\ bye|c:\\|<null>|<null>|0")}));
    // Book 1 has the tags 2 and 3, book 2 the tag 3: swapped link columns
    // would read other tags.
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT book_id, tag_code FROM t_book_tag ORDER BY book_id, tag_code")),
             QStringList({QStringLiteral("1|2"), QStringLiteral("1|3"), QStringLiteral("2|3")}));
    // The tags' after-insert trigger marks each object once its row is
    // written: the rows of tags saved again with a book carry the mark.
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT code, label FROM t_tag ORDER BY code")),
             QStringList({QStringLiteral("1|one"), QStringLiteral("2|two (stored)"),
                          QStringLiteral("3|three (stored)")}));
    // A colour never set is stored as the enumeration's first value.
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT id, title, author_id, hue FROM t_book ORDER BY id")),
             QStringList({QStringLiteral("1|first|1|1"), QStringLiteral("2|second|1|1")}));
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT id, name, nickname, age, style, favourite_code FROM t_poet")),
             QStringList({QStringLiteral("1|say \"hi\" \\ bye|Bard|<null>|sonnet|2")}));
}

void CppGeneratedBuildTest::roundTrips_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("every member type and its optional (quint64 and unsigned long at their maximum), relationship "
                  "collection and one-to-one, inheritance and a link table")
        << "types";
    QTest::newRow("the sample project exported in batch mode") << "sample";
}

void CppGeneratedBuildTest::roundTrips()
{
    QFETCH(QString, name);

    const cpp_test::generated_project &project = cpp_test::roundTripProject(name);
    QVERIFY2(project.libraryBuilt, qPrintable(project.buildLog.right(3000)));
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(3000)));
    // The dependency listings of the library's and the program's builds name
    // every header they read.
    QVERIFY(project.buildLog.contains(QStringLiteral("Kzeron.h")));
    QVERIFY2(!project.buildLog.contains(QStringLiteral(TVL_SOURCE_DIR "/tests/")), "the build read a test file");

    QTemporaryDir dir;
    const QString ran = cppRunProgram(project.program, {dir.filePath(QStringLiteral("round_trip.db"))});
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
}

// The README's program over the sample: its CMake project adds the export
// folder and links the generated target, nothing more; it creates the tags'
// table in a new file, stores a tag and reads it back.
void CppGeneratedBuildTest::linksByAddingTheExportFolder()
{
    const cpp_test::generated_project &project = cpp_test::roundTripProject(QStringLiteral("sample"));
    QVERIFY2(project.linkedProgramBuilt, qPrintable(project.buildLog.right(3000)));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.db"));
    // Run again on the same file, as a user trying it twice does: the second run adds a tag.
    for (const QString &expected : {QStringLiteral("tag 1: new\n"), QStringLiteral("tag 2: new\n")}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(project.linkedProgram, {file});
        QVERIFY(process.waitForFinished(300000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        QCOMPARE(output, expected);
    }
    QCOMPARE(cppRunRows(file, QStringLiteral("SELECT id, label FROM t_tag")),
             (QStringList{QStringLiteral("1|new"), QStringLiteral("2|new")}));
}

// The "foreign key" of a many-to-many names the owner's link column: the
// sample's products are written into "product_id", their tags into
// "tag_id".
void CppGeneratedBuildTest::sampleManyToManyNamesTheOwnersColumnFirst()
{
    const cpp_test::generated_project &project = cpp_test::roundTripProject(QStringLiteral("sample"));
    QFile source(QDir(project.folder).filePath(QStringLiteral("src/catalog_Product.gen.cpp")));
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    QVERIFY(source.readAll().contains(R"(relationManyToMany(& catalog::Product::m_tags, "tags", "t_product_tag", "product_id", "tag_id", 0))"));
}

#include "cpp_generated_build_test.moc"
