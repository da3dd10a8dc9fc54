// Byte array of a mapped object with a member of every plain value kind
// (its containers, colour and font as nested archive texts), and of a list of
// shared pointers to mapped objects, from any bytes.
#include "fuzz_support.h"

#include "core/mapping/archives/archive_fixtures.h"
#include "core/mapping/archives/kz_byte_array.h"

using archive_test::Child;
using archive_test::Sample;
using kz::serialization::qt::from_byte_array;
using kz::serialization::qt::to_byte_array;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    Sample sample = archive_test::filledSample();
    const QByteArray before = to_byte_array(sample);
    if (!from_byte_array(sample, input).getValue())
        tvlfuzz::requireUnchanged("byte array", before, to_byte_array(sample));

    QList<std::shared_ptr<Child>> children = archive_test::childList();
    const QByteArray childrenBefore = to_byte_array(children);
    if (!from_byte_array(children, input).getValue())
        tvlfuzz::requireUnchanged("byte array of a list", childrenBefore, to_byte_array(children));
    return 0;
}
