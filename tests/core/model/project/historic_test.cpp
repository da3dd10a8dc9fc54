// History rows in a temporary project file: the compressed project file,
// archive text and JSON of a tagged state read back byte for byte, equality,
// and archives of the first class version without the newer members.

#include "core/model/model_test_fixture.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/project_historic.h"
#include "core/model/support/persistable.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

// A tagged state filled as the history dialog fills one.
std::shared_ptr<model::project_historic> taggedState(const QByteArray &file)
{
    // No project is handed over, so the archive text and the referenced id stay unset. The XML,
    // JSON and project file go in already compressed: the setters take the bytes as they are, and
    // whoever reads them must call qUncompress.
    auto state = std::make_shared<model::project_historic>();
    state->setProjectFile(qCompress(file));
    // The two bytes \xc3\xa9 are one character in UTF-8. They show that text outside ASCII comes
    // back unchanged.
    state->setSerializedXml(qCompress(QByteArrayLiteral("<project>\xc3\xa9</project>")));
    state->setSerializedJson(qCompress(QByteArrayLiteral("{\n    \"name\": \"p\"\n}\n")));
    state->setTag(QStringLiteral("v1.0"));
    state->setComment(QStringLiteral("first release"));
    state->setTvlVersion(270569473);
    state->setTvlVersionAsString(QStringLiteral("1.2.9"));
    return state;
}

} // namespace

// The records here carry compressed bytes instead of a live object. The insert tests write through
// one object and read through another made from the same id, so what they compare has really
// passed through the database.
class HistoricTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void compressedSnapshotsSurviveInsertAndFetch_data();
    void compressedSnapshotsSurviveInsertAndFetch();
    void equality_data();
    void equality();
    void firstClassVersionArchiveLeavesNewerMembersAtDefaults();
    void entitySnapshotRowSurvivesInsertAndFetch();
};

TVL_TEST_CLASS(HistoricTest);

void HistoricTest::defaults()
{
    const model::project_historic state(4);
    QCOMPARE(state.getId(), 4L);
    QVERIFY(state.getProjectFile().isEmpty());
    QVERIFY(state.getSerialized().isEmpty());
    QVERIFY(state.getSerializedXml().isEmpty());
    QVERIFY(state.getSerializedJson().isEmpty());
    QCOMPARE(state.getTvlVersion(), 0L);
    QVERIFY(state.getTvlVersionAsString().isEmpty());
}

void HistoricTest::compressedSnapshotsSurviveInsertAndFetch_data()
{
    QTest::addColumn<QByteArray>("file");

    // The length is given because the 16th byte is a zero. Without it the constructor would stop
    // at that byte and keep only 15.
    QTest::newRow("a small file") << QByteArray("SQLite format 3\0", 16);
    QByteArray large(300000, '\0');
    // The product is taken in 64 bits because it outgrows a 32-bit int: 299999 * 7919 is
    // 2375692081, above 2147483647. The remainders start 0, 138, 25 and are the same on each run,
    // so a failure can be repeated.
    for (int i = 0; i < large.size(); ++i)
        large[i] = char((qint64(i) * 7919) % 251);
    QTest::newRow("a large file of every byte value") << large;
    QTest::newRow("an empty file") << QByteArray();
}

void HistoricTest::compressedSnapshotsSurviveInsertAndFetch()
{
    QFETCH(QByteArray, file);

    model_database database;
    const auto state = taggedState(file);
    QVERIFY(!state->kzInsert({}, nullptr, false).isValid());
    // The column holds the compressed form.
    QCOMPARE(database.value(QStringLiteral("SELECT project_file FROM t_project_historic"))
                 .toByteArray(),
             qCompress(file));
    // No project was handed over, so the row refers to id 0.
    QCOMPARE(database.value(QStringLiteral("SELECT id_ref FROM t_project_historic")).toInt(), 0);

    model::project_historic read(state->getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    // This compares the stored, still compressed fields. The checks below unpack them as well, to
    // show that the original bytes can be had back.
    QVERIFY(read == *state);
    QCOMPARE(qUncompress(read.getProjectFile()), file);
    QCOMPARE(qUncompress(read.getSerializedXml()),
             QByteArrayLiteral("<project>\xc3\xa9</project>"));
    QCOMPARE(QString::fromUtf8(qUncompress(read.getSerializedJson())),
             QStringLiteral("{\n    \"name\": \"p\"\n}\n"));
    QCOMPARE(read.getTag(), QStringLiteral("v1.0"));
    QCOMPARE(read.getTvlVersion(), 270569473L);
    // The archive text is separate from the compressed XML and JSON, so filling those does not
    // fill it.
    QVERIFY(read.getSerialized().isEmpty());
}

void HistoricTest::equality_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("equal");

    // The number selects the field to change in the second state. With 0 nothing is changed, and
    // the two states, filled from the same input, must be equal.
    QTest::newRow("the same fields are equal") << 0 << true;
    QTest::newRow("one byte of the project file differs") << 1 << false;
    QTest::newRow("one byte of the XML differs") << 2 << false;
    QTest::newRow("one byte of the JSON differs") << 3 << false;
    QTest::newRow("the version text differs") << 4 << false;
}

void HistoricTest::equality()
{
    QFETCH(int, changed);
    QFETCH(bool, equal);

    const auto first = taggedState(QByteArrayLiteral("abc"));
    const auto second = taggedState(QByteArrayLiteral("abc"));
    // Flipping the lowest bit of the last byte keeps the length, so a comparison by size alone
    // would not notice it. The bytes are taken by value, so the state changes only when the result
    // is set again. The array must not be empty, as its last byte is read.
    const auto flipped = [](QByteArray bytes) {
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 1);
        return bytes;
    };
    if (changed == 1)
        second->setProjectFile(flipped(second->getProjectFile()));
    if (changed == 2)
        second->setSerializedXml(flipped(second->getSerializedXml()));
    if (changed == 3)
        second->setSerializedJson(flipped(second->getSerializedJson()));
    if (changed == 4)
        second->setTvlVersionAsString(QStringLiteral("1.2.8"));
    QCOMPARE(*first == *second, equal);
}

void HistoricTest::firstClassVersionArchiveLeavesNewerMembersAtDefaults()
{
    using text_of = kz::KzArchive_ToString<std::shared_ptr<model::project_historic>>;
    using read_from = kz::KzArchive_FromString<std::shared_ptr<model::project_historic>>;
    const auto state = taggedState(QByteArrayLiteral("abc"));
    QString text = text_of::toString(state, 1);
    QVERIFY(!text.isEmpty());
    // The record's element, the one that holds its base's element, carries
    // its class version; an archive of the first version has neither that
    // version nor the four newer members.
    const QString baseName =
        kz::KzSingleton<kz::KzClass<model::persistable>>::getSingleton()->getName();
    // The position must be above 0, because the record's opening tag has to stand in front of its
    // base's element.
    const qsizetype base = text.indexOf(QLatin1Char('<') + baseName);
    QVERIFY2(base > 0, qPrintable(text));
    // The search runs backwards from just before the base's '<', so it meets the tag that encloses
    // it. Starting at base itself would find the base's own tag.
    const qsizetype open = text.lastIndexOf(QLatin1Char('<'), base - 1);
    QString tag = text.mid(open, base - open);
    // This check comes before the replacement because replace does nothing when the text is not
    // found, and the test would then read an archive still marked as version 1.
    QVERIFY2(tag.contains(QStringLiteral("version=\"1\"")), qPrintable(text));
    tag.replace(QStringLiteral("version=\"1\""), QStringLiteral("version=\"0\""));
    // The positions open and base belong to the unchanged text, so the tag has to be put back
    // before any member is removed.
    text.replace(open, base - open, tag);
    for (const char *member :
         {"serialized_xml", "serialized_json", "tvl_version_str", "tvl_version"}) {
        const QString name = QLatin1String(member);
        // After the name the pattern allows only white space or '>', so "tvl_version" does not
        // match the start of "tvl_version_str". The short form .*? stops at the first closing tag
        // instead of running on to a later one, and the option lets the dot cross line breaks.
        text.remove(QRegularExpression(QStringLiteral("<%1(\\s[^>]*)?>.*?</%1>").arg(name),
                                       QRegularExpression::DotMatchesEverythingOption));
    }
    // The one search covers both version members, since "tvl_version" is also the start of
    // "tvl_version_str".
    QVERIFY(!text.contains(QStringLiteral("tvl_version")));

    std::shared_ptr<model::project_historic> read;
    QVERIFY(read_from::fromString(read, text, 1));
    QVERIFY(read);
    // The tag and the project file are still in the archive and must be read as usual. The four
    // members taken out must have the same values as in a new record.
    QCOMPARE(read->getTag(), QStringLiteral("v1.0"));
    QCOMPARE(read->getProjectFile(), state->getProjectFile());
    QVERIFY(read->getSerializedXml().isEmpty());
    QVERIFY(read->getSerializedJson().isEmpty());
    QCOMPARE(read->getTvlVersion(), 0L);
    QVERIFY(read->getTvlVersionAsString().isEmpty());
}

void HistoricTest::entitySnapshotRowSurvivesInsertAndFetch()
{
    model_database database;
    model::entity_historic snapshot;
    QVERIFY(!snapshot.kzInsert({}, nullptr, false).isValid());
    // The row is changed behind the back of the object that inserted it. A freshly read record
    // then has the id 3 and the text 'x', while the first one still has its old values, so the two
    // are unequal.
    QVERIFY(database.exec(QStringLiteral("UPDATE t_entity_historic SET id_ref = 3, "
                                         "serialized_entity = 'x' WHERE id = ?"),
                          {qlonglong(snapshot.getId())}));
    model::entity_historic read(snapshot.getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(!(read == snapshot));
    // Fetching again replaces the values in the object with those of the row, which makes the two
    // records equal.
    QVERIFY(!snapshot.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(read == snapshot);
}

#include "historic_test.moc"
