#pragma once

#include "core/mapping/support/kz_collection.h"
#include "kzeron/support/kzeron_export.h"

#include <QString>
#include <QVariant>

namespace kz {

// The column text of a meta-data collection whose values are all plain
// (text, booleans, integers), written straight, byte for byte as the XML
// archive writes it without header, which costs a stream, a locale and the
// archive's class registry per collection. The archive stays the writer of
// every other collection, and the reader of all.
class KZERON_EXPORT KzPlainMetaDataText
{
public:
    using meta_data = KzCollection<QString, QVariant>;

    // Whether the value is of a plain type.
    static bool isPlain(const QVariant &value);
    // Whether every value of the collection is plain.
    static bool isPlain(const meta_data &value);
    // The text under the root element `rootTag`, with the root's object id
    // where the archive tracks collections; a null string when a value is
    // not plain. The pairs, texts and variants must be untracked.
    static QString write(const meta_data &value, const char *rootTag, bool rootTracked);
};

} // namespace kz
