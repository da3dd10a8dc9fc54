// Writes the seed corpus of every fuzz target into DIR/<target>/, each seed
// made by the writer of the form that the target reads.
#include "fuzz_support.h"

#include "core/mapping/archives/archive_fixtures.h"
#include "core/mapping/integration/record_fixtures.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_byte_array.h"
#include "core/mapping/archives/kz_convert_json_text.h"
#include "core/mapping/archives/kz_serialize_collection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cstdio>

namespace {

using Records = kz::KzCollection<long, std::shared_ptr<integration_test::record>>;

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
    archive_test::Sample list = archive_test::filledSample();
    list.variant = QVariantList{QStringList{QStringLiteral("a")}, QVariantHash{{QStringLiteral("h"), true}}};
    archive_test::Sample zoned = archive_test::filledSample();
    zoned.variant = QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone("Europe/Paris"));
    return {archive_test::Sample(), archive_test::filledSample(), list, zoned};
}

bool write(const QDir &dir, const QString &target, int index, const QByteArray &seed)
{
    if (!dir.mkpath(target))
        return false;
    QFile file(dir.filePath(QStringLiteral("%1/seed_%2").arg(target).arg(index)));
    return file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    tvlfuzz::start(&argc, &argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    int index = 0;
    for (const Records &records : recordCollections()) {
        written &= write(dir, QStringLiteral("archive_text"), index,
                         kz::KzArchive_ToString<Records>::toString(records, 1).toUtf8());
        written &= write(dir, QStringLiteral("json_registered"), index, kz::cvt::toJsonText(records).toUtf8());
        ++index;
    }
    index = 0;
    for (const archive_test::Sample &sample : samples())
        written &= write(dir, QStringLiteral("byte_array"), index++, kz::serialization::qt::to_byte_array(sample));
    written &= write(dir, QStringLiteral("byte_array"), index++,
                     kz::serialization::qt::to_byte_array(archive_test::childList()));
    return written ? 0 : 1;
}
