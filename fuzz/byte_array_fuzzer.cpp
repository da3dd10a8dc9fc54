// Byte array of a mapped object with a member of every plain value kind
// (its containers, colour and font as nested archive texts), from any bytes.
#include "fuzz_support.h"

#include "core/mapping/archives/archive_fixtures.h"
#include "core/mapping/archives/kz_byte_array.h"

using archive_test::Sample;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    Sample sample = archive_test::filledSample();
    const QByteArray before = kz::serialization::qt::to_byte_array(sample);
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!kz::serialization::qt::from_byte_array(sample, input).getValue())
        tvlfuzz::requireUnchanged("byte array", before, kz::serialization::qt::to_byte_array(sample));
    return 0;
}
