// JSON text of a keyed collection of records, each element read by the
// registered-class JSON reader, from any bytes.
#include "fuzz_support.h"

#include "core/mapping/integration/record_fixtures.h"
#include "core/mapping/archives/kz_convert_json_text.h"

using Records = kz::KzCollection<long, std::shared_ptr<integration_test::record>>;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    Records records;
    records.insert(1, integration_test::filledRecord());
    const QByteArray before = kz::cvt::toJsonText(records).toUtf8();
    if (!kz::cvt::fromJsonText(records, tvlfuzz::textOf(data, size)).getValue())
        tvlfuzz::requireUnchanged("JSON of registered classes", before, kz::cvt::toJsonText(records).toUtf8());
    return 0;
}
