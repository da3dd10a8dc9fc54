// The real program without a window, running every writing export (C++,
// DDL, XML, JSON, source control) on damaged copies of the sample project:
// an index entry whose key no longer matches its row, a file cut one byte
// short, a project row that is missing or not 1 (its id cannot be NULL: it
// is the table's row id), a version that is no number, types and
// relationships that point nowhere, a property without an entity, two
// entities of one name. Each run ends with status 1 and a
// message naming the file or the element, writes nothing, and leaves the
// project file as it was.
#include "batch_program.h"
#include "context_fixtures.h"
#include "launcher_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

using context_test::file_probe;
using launcher_test::fileBytes;

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Flips one letter of an entity's name inside the page of the entity name
// index: the index entry keeps its row id but no longer matches the row.
bool flipIndexedName(const QString &path, const QByteArray &name)
{
    qint64 rootPage = 0;
    qint64 pageSize = 0;
    {
        const file_probe edit(path);
        rootPage = edit.value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'idx_t_entity_name'"))
                       .toLongLong();
        pageSize = edit.value(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QByteArray bytes = fileBytes(path);
    if (rootPage <= 0 || pageSize <= 0 || bytes.size() < rootPage * pageSize)
        return false;
    const qint64 start = (rootPage - 1) * pageSize;
    const qint64 at = bytes.mid(start, pageSize).indexOf(name);
    if (at < 0)
        return false;
    bytes[start + at] = char(bytes.at(start + at) ^ 0x01);
    return writeBytes(path, bytes);
}

// Points the program's global settings (made by its first run) at the
// mapping library's SDK of the build: the C++ export needs it.
bool useBuiltSdk(const QString &dataHome)
{
    const QDir settings(QDir(dataHome).filePath(QStringLiteral("Tavrelo/Tavrelo")));
    const QStringList files = settings.entryList({QStringLiteral("Tavrelo_*.db")}, QDir::Files);
    if (files.size() != 1)
        return false;
    const file_probe edit(settings.filePath(files.first()));
    return edit.exec(QStringLiteral("UPDATE t_global_params SET kzeron_path = ?"),
                     {QStringLiteral(TVL_KZERON_SDK_DIR)});
}

// The directory's files, with their paths below it.
QStringList filesBelow(const QString &directory)
{
    QStringList files;
    const QDir root(directory);
    for (const QFileInfo &entry : root.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            for (const QString &inner : filesBelow(entry.filePath()))
                files << entry.fileName() + QLatin1Char('/') + inner;
        else
            files << entry.fileName();
    }
    return files;
}

} // namespace

class DamagedSampleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedSample_data();
    void damagedSample();
    void cleanupTestCase();

private:
    tvltest::batch_program m_program;
    QStringList m_table;
};

TVL_TEST_CLASS(DamagedSampleTest);

void DamagedSampleTest::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(TVL_SAMPLE_FILE)));
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(TVL_CPP_EXPORT_FILE), QStringLiteral(TVL_DDL_EXPORT_FILE),
                               QStringLiteral(TVL_XML_EXPORT_FILE), QStringLiteral(TVL_SC_EXPORT_FILE)}));
    m_table << QStringLiteral("| damage | export | status | message |") << QStringLiteral("|---|---|---|---|");
}

void DamagedSampleTest::damagedSample_data()
{
    // Damage: "flip index", "cut", none, or an SQL statement. `shown`: what
    // standard error holds, "<f>" standing for the project file; empty for
    // the good sample, which every export writes.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("shown");

    const QStringList exports = {QStringLiteral("TvlCppExport"), QStringLiteral("TvlGenericDDLExport"),
                                 QStringLiteral("TvlXmlExport"), QStringLiteral("JSON"),
                                 QStringLiteral("TvlSourceControlExport")};
    const QString damaged = QStringLiteral("'<f>' is damaged: ");
    const QString refused = QStringLiteral("[ERROR] Plugin error : ");
    const QList<QPair<QString, QString>> damages = {
        {QString(), QString()},
        {QStringLiteral("flip index"), damaged},
        {QStringLiteral("cut"), damaged + QStringLiteral("its size (")},
        {QStringLiteral("UPDATE t_project SET id = 2"), damaged + QStringLiteral("the project's row (id 1 in t_project) is missing")},
        {QStringLiteral("DELETE FROM t_project"), damaged + QStringLiteral("the project's row (id 1 in t_project) is missing")},
        {QStringLiteral("UPDATE t_app_version SET version_num = 'abc'"),
         damaged + QStringLiteral("the version of the file ('abc') is not a number")},
        {QStringLiteral("UPDATE t_app_version SET version_num = -1"),
         damaged + QStringLiteral("the version of the file (-1) is below 65793, the oldest version")},
        {QStringLiteral("UPDATE t_app_version SET version_num = 1.5"),
         damaged + QStringLiteral("the version of the file (1.5) is not a whole number")},
        {QStringLiteral("UPDATE t_app_version SET version_num = x'0a0b'"),
         damaged + QStringLiteral("the version of the file (X'0A0B') is not a whole number")},
        {QStringLiteral("UPDATE t_property SET relation_id = 9999 WHERE id = (SELECT min(id) FROM t_property WHERE "
                        "relation_id IS NOT NULL AND relation_id NOT IN (0, ''))"),
         refused + QStringLiteral("Property 'shop::Customer::address' names the relationship 9999, which is missing from "
                                  "the project")},
        {QStringLiteral("UPDATE t_relationship SET inverse_property_id = 9999 WHERE id = (SELECT min(id) FROM "
                        "t_relationship)"),
         refused + QStringLiteral("Relationship 'shop::Customer::address' names the inverse property 9999, which is "
                                  "missing from the project")},
        {QStringLiteral("UPDATE t_property SET name = 'Street' WHERE name = 'city'"),
         refused + QStringLiteral("The column names 'shop::Address::street', 'shop::Address::Street' differ only in "
                                  "case, which SQL takes for one name")},
        {QStringLiteral("UPDATE t_property_type SET entity_id = 9999 WHERE entity_id = (SELECT id FROM t_entity WHERE name = 'Customer')"),
         refused + QStringLiteral("Property 'shop::Address::Customer_id' has a type naming an entity missing from the project")},
        {QStringLiteral("UPDATE t_property_type SET enumeration_id = 9999 WHERE enumeration_id IS NOT NULL"),
         refused + QStringLiteral("Property 'catalog::Book::format' has a type naming an enumeration missing from the project")},
        {QStringLiteral("UPDATE t_relationship SET type_relation = 99"),
         refused + QStringLiteral("Relationship 'shop::Address::Customer_id' has the kind 99, which is no relationship kind")},
        {QStringLiteral("UPDATE t_property SET entity_id = NULL WHERE name = 'street'"),
         refused + QStringLiteral("Property 'street' (id ")},
        {QStringLiteral("UPDATE t_entity SET name = 'Product' WHERE name = 'Tag'"),
         refused + QStringLiteral("The qualified name 'catalog::Product' is given to 2 elements")},
    };
    for (const auto &[damage, shown] : damages)
        for (const QString &plugin : exports)
            QTest::addRow("%s: %s", qPrintable(damage.isEmpty() ? QStringLiteral("the sample") : damage),
                          qPrintable(plugin))
                << damage << plugin << shown;
}

void DamagedSampleTest::damagedSample()
{
    QFETCH(QString, damage);
    QFETCH(QString, plugin);
    QFETCH(QString, shown);

    const QString project = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    QVERIFY(!project.isEmpty());
    const QString folder = QFileInfo(project).absolutePath();
    // A first run stores the copy's own name and location.
    const tvltest::program_run opened =
        m_program.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project}, folder);
    QVERIFY2(opened.finished && opened.status == 0, qPrintable(opened.report()));
    QVERIFY(useBuiltSdk(m_program.folder(QStringLiteral("data"))));

    if (damage == QLatin1String("flip index")) {
        QVERIFY(flipIndexedName(project, "Customer"));
        const file_probe check(project);
        QCOMPARE(check.value(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QVERIFY(check.value(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"));
    } else if (damage == QLatin1String("cut")) {
        const QByteArray whole = fileBytes(project);
        QVERIFY(writeBytes(project, whole.left(whole.size() - 1)));
    } else if (!damage.isEmpty()) {
        const file_probe edit(project);
        QVERIFY2(edit.exec(damage), qPrintable(damage));
    }
    const QByteArray before = fileBytes(project);

    const QString out = QDir(folder).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const bool json = plugin == QLatin1String("JSON");
    const QString key = json ? QStringLiteral("TvlXmlExport") : plugin;
    QStringList arguments = {QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                             QStringLiteral("--plugin=") + key, QStringLiteral("--") + key + QStringLiteral("_path=") + out};
    if (json)
        arguments << QStringLiteral("--TvlXmlExport_as_json=1");
    const tvltest::program_run run = m_program.run(arguments, folder);
    QVERIFY2(run.finished, qPrintable(run.report()));
    const QString expected = QString(shown).replace(QStringLiteral("<f>"), project);
    m_table << QStringLiteral("| %1 | %2 | %3 | %4 |")
                   .arg(damage.isEmpty() ? QStringLiteral("none") : damage, plugin)
                   .arg(run.status)
                   .arg(run.errors.contains(expected) && !expected.isEmpty() ? expected : QStringLiteral("-"));

    if (shown.isEmpty()) {
        QVERIFY2(run.status == 0, qPrintable(run.report()));
        QVERIFY(!filesBelow(out).isEmpty());
        return;
    }
    QVERIFY2(run.status == 1, qPrintable(run.report()));
    QVERIFY2(run.errors.contains(expected), qPrintable(run.report()));
    QCOMPARE(filesBelow(out), QStringList());
    QVERIFY2(fileBytes(project) == before, "the project file changed");
}

void DamagedSampleTest::cleanupTestCase()
{
    qInfo("%s", qPrintable(m_table.join(QLatin1Char('\n'))));
}

#include "damaged_sample_test.moc"
