// The real program without a window on damaged copies of a good project file
// (a flipped byte inside each kind of stored list, an out-of-range number in
// each enumeration column, a NULL key, a missing table, a missing column, an
// inheritance cycle, a missing base, an empty name): each load either refuses
// the file with a message naming what it could not read, and the export then
// stops with status 1 and writes nothing, or loads it keeping what it holds
// (a structure problem named on standard error, which the export then
// refuses with status 1). A refused file keeps its bytes.
// The run prints one table row per damage.
#include "context_fixtures.h"
#include "launcher_fixture.h"

#include "support/program_run.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using context_test::file_probe;
using launcher_test::fileBytes;

namespace {

// One byte of the stored text's closing tag flipped, in the rows the
// condition selects.
bool flipByte(const file_probe &edit, const QString &table, const QString &column,
              const QString &where)
{
    QByteArray text =
        edit.value(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, where)).toByteArray();
    if (text.size() < 4)
        return false;
    text[text.size() - 3] = char(text.at(text.size() - 3) ^ 0x01);
    return edit.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, where),
                     {QString::fromUtf8(text)});
}

// The refusal the batch run printed: "'<path>' is damaged: <detail>".
QString loadMessage(const QString &output)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const int start = line.indexOf(QLatin1Char('\''));
        if (start >= 0 && line.contains(QLatin1String("' is damaged: ")))
            return line.mid(start).trimmed();
    }
    return QString();
}

} // namespace

class DamagedProjectTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedFile_data();
    void damagedFile();
    void cleanupTestCase();

private:
    QTemporaryDir m_work;
    launcher_test::program_copy m_copy;
    QString m_good;
    QStringList m_table;
};

TVL_TEST_CLASS(DamagedProjectTest);

void DamagedProjectTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(m_copy.make(m_work.path()));
    QVERIFY(QDir(m_work.path()).mkpath(QStringLiteral("good")));
    QVERIFY(launcher_test::makeShopProject(QDir(m_work.path()).filePath(QStringLiteral("good"))));
    m_good = QDir(m_work.path()).filePath(QStringLiteral("good/shop.tvl"));
    m_table << QStringLiteral("| damage | load | message | export status | file unchanged |")
            << QStringLiteral("|---|---|---|---|---|");
}

void DamagedProjectTest::damagedFile_data()
{
    // Damage: "flip:<table>:<column>:<where>" or SQL statements; `message`:
    // what the refusal names, or what a load prints; after a load, `kept` is
    // a statement whose first value must come out as `keptValue`.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("keptValue");

    QTest::newRow("enumeration value list, a byte flipped")
        << "flip:t_enumeration:list_of_key_value:name = 'status'" << 1
        << "member 'list_of_key_value' of class 'model::enumeration', row id 1" << QString() << QString();
    QTest::newRow("entity meta data, a byte flipped")
        << "flip:t_entity:list_meta_data_new:name = 'customer'" << 1
        << "member 'list_meta_data_new' of class 'model::entity', row id 1" << QString() << QString();
    QTest::newRow("property meta data, a byte flipped")
        << "flip:t_property:list_meta_data_new:name = 'name'" << 1
        << "member 'list_meta_data_new' of class 'model::property', row id 2" << QString() << QString();
    QTest::newRow("comment meta data, a byte flipped")
        << "flip:t_comment:list_meta_data_new:1 = 1" << 1
        << "member 'list_meta_data_new' of class 'model::comment', row id 1" << QString() << QString();
    QTest::newRow("relationship kind 7")
        << "UPDATE t_relationship SET type_relation = 7" << 1
        << "Relationship 'shop::order::customer' has the kind 7, which is no relationship kind"
        << "SELECT group_concat(DISTINCT type_relation) FROM t_relationship" << "7";
    QTest::newRow("accessibility 7")
        << "UPDATE t_property SET accessibility = 7 WHERE name = 'name'" << 0 << QString()
        << "SELECT accessibility FROM t_property WHERE name = 'name'" << "7";
    QTest::newRow("decoration 9")
        << "UPDATE t_property_type SET decoration = 9" << 1
        << "Property 'shop::customer::customer_id' has the decoration 9, which is no decoration"
        << "SELECT group_concat(DISTINCT decoration) FROM t_property_type" << "9";
    QTest::newRow("collection 40")
        << "UPDATE t_property_type SET collection = 40" << 1
        << "Property 'shop::customer::customer_id' has the collection 40, which is no collection"
        << "SELECT group_concat(DISTINCT collection) FROM t_property_type" << "40";
    QTest::newRow("NULL key of a property's entity")
        << "UPDATE t_property SET entity_id = NULL WHERE name = 'name'" << 1
        << "Property 'name' (id 2) belongs to no entity of the project"
        << "SELECT count(*) FROM t_property WHERE name = 'name' AND entity_id IS NULL" << "1";
    QTest::newRow("inheritance cycle")
        << "UPDATE t_entity SET parent_id = id WHERE name = 'customer'" << 1
        << "Entity 'shop::customer' derives from itself"
        << "SELECT parent_id = id FROM t_entity WHERE name = 'customer'" << "1";
    QTest::newRow("missing base")
        << "UPDATE t_entity SET parent_id = 99 WHERE name = 'order'" << 1
        << "from an entity missing from the project" << "SELECT parent_id FROM t_entity WHERE name = 'order'"
        << "99";
    QTest::newRow("empty entity name") << "UPDATE t_entity SET name = '' WHERE name = 'order'" << 1
                                       << "An entity has no name"
                                       << "SELECT count(*) FROM t_entity WHERE name = ''" << "1";
    QTest::newRow("missing table t_comment") << "DROP TABLE t_comment" << 1 << "the table 't_comment' is missing" << QString()
                                             << QString();
    QTest::newRow("missing column t_entity.description")
        << "ALTER TABLE t_entity DROP COLUMN description" << 1 << "no such column" << QString() << QString();
}

void DamagedProjectTest::damagedFile()
{
    QFETCH(QString, damage);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    QFETCH(QString, keptValue);

    const QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    QVERIFY(QFile::copy(m_good, project));
    QVERIFY(QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner));
    {
        const file_probe edit(project);
        if (damage.startsWith(QLatin1String("flip:"))) {
            const QStringList parts = damage.mid(5).split(QLatin1Char(':'));
            QVERIFY(flipByte(edit, parts.at(0), parts.at(1), parts.at(2)));
        } else {
            QVERIFY2(edit.exec(damage), qPrintable(damage));
        }
    }
    const QByteArray before = fileBytes(project);
    const QString output = scratch.filePath(QStringLiteral("lines.txt"));

    const launcher_test::run_result result =
        m_copy.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                    QStringLiteral("--plugin=TestBatchExport"),
                    QStringLiteral("--TestBatchExport_path=") + output},
                   scratch.filePath(QStringLiteral("data")), tvltest::programHangGuardMs);

    QVERIFY2(result.finished, qPrintable(result.report));
    const bool unchanged = fileBytes(project) == before;
    const QString shown = loadMessage(result.output);
    m_table << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                   .arg(QString::fromLatin1(QTest::currentDataTag()),
                        shown.isEmpty() ? QStringLiteral("loaded") : QStringLiteral("refused"),
                        shown.isEmpty() ? QStringLiteral("-") : shown)
                   .arg(result.status)
                   .arg(unchanged ? QStringLiteral("yes") : QStringLiteral("no"));
    QVERIFY2(result.status == status, qPrintable(result.output));
    if (status != 0 && kept.isEmpty()) {
        QVERIFY2(shown.contains(message), qPrintable(result.output));
        QVERIFY2(shown.contains(project) || !message.startsWith(QLatin1String("member")),
                 qPrintable(shown));
        QVERIFY(!QFile::exists(output));
        QVERIFY2(unchanged, "a refused file was written");
        return;
    }
    QVERIFY2(shown.isEmpty(), qPrintable(result.output));
    QVERIFY2(result.output.contains(message), qPrintable(result.output));
    // A load that warned of an element no export can write ends the export.
    QCOMPARE(QFile::exists(output), status == 0);
    const file_probe after(project);
    QCOMPARE(after.value(kept).toString(), keptValue);
}

void DamagedProjectTest::cleanupTestCase()
{
    qInfo("%s", qPrintable(m_table.join(QLatin1Char('\n'))));
}

#include "damaged_project_test.moc"
