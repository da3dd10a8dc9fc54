#pragma once

#include "core/mapping/support/kz_collection.h"
#include "kzeron/support/kzeron_export.h"

#include <QString>
#include <QVariant>

namespace kz {

// Keeps the meta-data collections read last from their column text, so that
// rows which carry the same text (an import marks every row alike) take a
// copy of the value read instead of parsing the archive again. A value is
// found only by a text equal to the one it was read from, character for
// character; a text that did not read in full is never kept.
class KZERON_EXPORT KzArchiveValueMemo
{
public:
    using meta_data = KzCollection<QString, QVariant>;

    // Copies into `value` the collection read from the same text; false,
    // leaving `value` as it was, when none is kept.
    static bool find(const QString &text, meta_data &value);
    // Keeps the collection read in full from the text.
    static void keep(const QString &text, const meta_data &value);
};

} // namespace kz
