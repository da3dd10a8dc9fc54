// Writes the seed corpus of every fuzz target into DIR/<target>/, each seed
// made by the writer of the form that the target reads.
#include "fuzz_support.h"
#include "tree_pack.h"

#include "core/mapping/archives/archive_fixtures.h"
#include "core/mapping/integration/record_fixtures.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_byte_array.h"
#include "core/mapping/archives/kz_convert_json_text.h"
#include "core/mapping/archives/kz_serialize_collection.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimeZone>

#include <algorithm>

#include <cstdio>

namespace {

using Records = kz::KzCollection<long, std::shared_ptr<integration_test::record>>;

// Gives three collections: an empty one, one with a single record, and one that puts the same
// pointer under keys 1 and 2, a null pointer under 3 and a record with a nested variant under 4.
// The writers thus meet a repeated object and a null as well as plain records.
QList<Records> recordCollections()
{
    const auto filled = integration_test::filledRecord();
    auto nested = integration_test::filledRecord();
    nested->m_variant = QVariantList{1, QStringLiteral("two"), QVariantMap{{QStringLiteral("k"), 2.5}}};
    Records one;
    one.insert(1, filled);
    Records shared;
    shared.insert(1, filled);
    shared.insert(2, filled);
    shared.insert(3, nullptr);
    shared.insert(4, nested);
    return {Records(), one, shared};
}

QList<archive_test::Sample> samples()
{
    // The variant holds containers inside a list, so the seed carries nested variant types and not
    // just one scalar.
    archive_test::Sample list = archive_test::filledSample();
    list.variant = QVariantList{QStringList{QStringLiteral("a")}, QVariantHash{{QStringLiteral("h"), true}}};
    archive_test::Sample zoned = archive_test::filledSample();
    zoned.variant = QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone("Europe/Paris"));
    return {archive_test::Sample(), archive_test::filledSample(), list, zoned};
}

// Writes one seed, for example index 2 of "byte_array" as byte_array/seed_2. Opening for writing
// empties a file that is already there, so an index must be used once per target or the later seed
// replaces the earlier one. A folder that cannot be made, a failed open and a short write all give
// false.
bool write(const QDir &dir, const QString &target, int index, const QByteArray &seed)
{
    if (!dir.mkpath(target))
        return false;
    QFile file(dir.filePath(QStringLiteral("%1/seed_%2").arg(target).arg(index)));
    return file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size();
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The golden source-control tree, packed.
QByteArray packedGoldenTree()
{
    const QDir root(QStringLiteral(TVL_SC_GOLDEN_DIR));
    QList<QPair<QString, QByteArray>> files;
    QDirIterator entries(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // Paths are stored relative to the root because unpackTree skips an entry whose path
        // starts with "/".
        files.append({root.relativeFilePath(path), fileBytes(path)});
    }
    // QDirIterator promises no order. Sorting by path makes the packed bytes the same for the same
    // tree on each run.
    std::sort(files.begin(), files.end());
    return tvlfuzz::packTree(files);
}

bool writeReaderSeeds(const QDir &dir)
{
    // `written &= write(...)` calls write even after a failure, so one bad seed does not keep the
    // others from being written; the failure still reaches the exit code.
    bool written = true;
    int index = 0;
    for (const char *line : {"--no_gui\n--project=/tmp/a.tvl\n--plugin=TvlXmlExport\n--TvlXmlExport_as_json=yes",
                             "--help", "--trust_project_programs=maybe\n--x_Password=s3cret",
                             "--font=Courier New||14||50||1\n--style_sheet=\"QWidget { }\""})
        written &= write(dir, QStringLiteral("command_line"), index++, QByteArray(line));
    index = 0;
    for (const char *json : {"{\"name\": \"shop\", \"list_all_entities\": [{\"id\": 3, \"name\": \"order\", "
                             "\"namespace\": \"shop\"}]}\n",
                             "{\"list_all_enumerations\": [{\"id\": 2, \"name\": \"status\", \"list_of_key_value\": "
                             "{\"A\": \"1\"}}]}\n"})
        written &= write(dir, QStringLiteral("json_import_file"), index++, QByteArray(json));
    written &= write(dir, QStringLiteral("source_control_tree"), 0, packedGoldenTree());
    // This seed has no "=== " header put before it, so it exercises the rule that bytes before the
    // first entry are the root file.
    written &= write(dir, QStringLiteral("source_control_tree"), 1,
                     fileBytes(QDir(QStringLiteral(TVL_SC_GOLDEN_DIR)).filePath(QStringLiteral("shop.tvl.export.json"))));
    index = 0;
    for (const QFileInfo &entry : QDir(QStringLiteral(TVL_CPP_TEMPLATE_DIR)).entryInfoList(QDir::Files, QDir::Name))
        written &= write(dir, QStringLiteral("cpp_template"), index++, fileBytes(entry.absoluteFilePath()));
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    // Exit codes: 2 for a wrong call, 1 when some seed could not be written, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    tvlfuzz::start(&argc, &argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    int index = 0;
    for (const Records &records : recordCollections()) {
        // Both targets take the same index, which goes up only after the second write, so seed_1
        // of each comes from the same collection.
        written &= write(dir, QStringLiteral("archive_text"), index,
                         kz::KzArchive_ToString<Records>::toString(records, 1).toUtf8());
        written &= write(dir, QStringLiteral("json_registered"), index, kz::cvt::toJsonText(records).toUtf8());
        ++index;
    }
    index = 0;
    for (const archive_test::Sample &sample : samples())
        written &= write(dir, QStringLiteral("byte_array"), index++, kz::serialization::qt::to_byte_array(sample));
    written &= writeReaderSeeds(dir);
    return written ? 0 : 1;
}
