// Archive text of a keyed collection of records (every stored member kind,
// shared pointers, nested collections and Qt values) read from any bytes.
#include "fuzz_support.h"

#include "core/mapping/integration/record_fixtures.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"

using Records = kz::KzCollection<long, std::shared_ptr<integration_test::record>>;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    Records records;
    records.insert(1, integration_test::filledRecord());
    const QByteArray before = kz::KzArchive_ToString<Records>::toString(records, 1).toUtf8();
    if (!kz::KzArchive_FromString<Records>::fromString(records, tvlfuzz::textOf(data, size), 1).getValue())
        tvlfuzz::requireUnchanged("archive text",
                                  before, kz::KzArchive_ToString<Records>::toString(records, 1).toUtf8());
    return 0;
}
