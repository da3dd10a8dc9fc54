/*
 * Matches a column text against a small store of entries and copies out the collection read from
 * it; each thread has its own store, so no lock is taken.
 */
#include "kzeron/archives/kz_archive_value_memo.h"

#include "kzeron/archives/kz_recent_entries.h"

namespace kz {

namespace {

constexpr int keptValues = 8;

struct kept_value
{
    QString text;
    KzArchiveValueMemo::meta_data value;
};

using value_memo = KzRecentEntries<kept_value, keptValues>;

value_memo &threadValueMemo()
{
    thread_local value_memo kept;
    return kept;
}

} // namespace

bool KzArchiveValueMemo::find(const QString &text, meta_data &value)
{
    for (const kept_value &entry : threadValueMemo().entries()) {
        // keep refuses empty texts, so an empty one marks an entry without a value and must not
        // count as a hit.
        if (!entry.text.isEmpty() && entry.text == text) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

void KzArchiveValueMemo::keep(const QString &text, const meta_data &value)
{
    if (text.isEmpty())
        return;
    kept_value &entry = threadValueMemo().nextPlace();
    entry.text = text;
    entry.value = value;
}

} // namespace kz
