#pragma once

#include "core/mapping/support/kz_collection.h"
#include "kzeron/support/kzeron_export.h"

#include <QString>
#include <QVariant>

namespace kz {

// Keeps the archive texts of the few meta-data collections written last, so
// that rows which carry the same meta data (an import marks every row alike)
// reuse the text instead of writing the archive anew. Only collections of
// plain values are kept (text, booleans, integers), whose equal contents
// always give the same text; any other collection is never found.
class KZERON_EXPORT KzArchiveTextMemo
{
public:
    using meta_data = KzCollection<QString, QVariant>;

    // The text kept for a collection of the same keys and values in the same
    // order, else a null string.
    static QString find(const meta_data &value);
    // Keeps the text written for the collection, when its values are plain.
    static void keep(const meta_data &value, const QString &text);
};

} // namespace kz
