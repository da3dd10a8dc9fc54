/*
 * Looks for an equal collection in a small store of entries by comparing contents, and gives a
 * null string on a miss so that the caller can write the text itself. The store belongs to the
 * calling thread, so find and keep take no lock, and a text kept on one thread is not found on
 * another.
 */
#include "kzeron/archives/kz_archive_text_memo.h"

#include "kzeron/archives/kz_plain_meta_data_text.h"
#include "kzeron/archives/kz_recent_entries.h"

namespace kz {

namespace {

constexpr int keptTexts = 4;

struct kept_text
{
    KzArchiveTextMemo::meta_data value;
    QString text;
};

using memo = KzRecentEntries<kept_text, keptTexts>;

memo &threadMemo()
{
    thread_local memo kept;
    return kept;
}

// Equal texts written for both: same type, same value, and for text the
// same null-ness (the archive tells a null text from an empty one).
bool sameText(const QString &left, const QString &right)
{
    return left == right && left.isNull() == right.isNull();
}

bool samePlainValue(const QVariant &left, const QVariant &right)
{
    // QVariant's == converts between number types, so int 1 would equal qlonglong 1 although their
    // texts name different types; the types are therefore compared first.
    if (left.metaType() != right.metaType() || !KzPlainMetaDataText::isPlain(left))
        return false;
    if (left.metaType().id() == QMetaType::QString)
        return sameText(left.toString(), right.toString());
    return left == right;
}

bool sameContent(const KzArchiveTextMemo::meta_data &left, const KzArchiveTextMemo::meta_data &right)
{
    if (left.count() != right.count())
        return false;
    for (long position = 0; position < left.count(); ++position) {
        if (!sameText(left.getKeyByPosition(position), right.getKeyByPosition(position))
            || !samePlainValue(left.getByPosition(position), right.getByPosition(position)))
            return false;
    }
    return true;
}

} // namespace

QString KzArchiveTextMemo::find(const meta_data &value)
{
    for (const kept_text &entry : threadMemo().entries()) {
        // keep turns null texts away, so an entry with a null text holds nothing to reuse.
        if (!entry.text.isNull() && sameContent(entry.value, value))
            return entry.text;
    }
    return QString();
}

void KzArchiveTextMemo::keep(const meta_data &value, const QString &text)
{
    if (text.isNull() || !KzPlainMetaDataText::isPlain(value))
        return;
    kept_text &entry = threadMemo().nextPlace();
    entry.value = value;
    entry.text = text;
}

} // namespace kz
