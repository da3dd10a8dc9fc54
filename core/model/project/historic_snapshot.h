#pragma once

// What the history records share: holding a live object together with the
// archive text and id taken from it when it was handed over, and rebuilding
// the object from that text when the record holds only the text.

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"

#include <QString>

#include <memory>

namespace model::detail {

// Archive text without archive header, the stored column form.
constexpr unsigned int snapshot_archive_flags = 1;

// Holds `object` and takes its id and archive text; nothing happens when it
// is the object already held (also when both are null).
template <class T>
void takeSnapshot(std::shared_ptr<T> object, std::shared_ptr<T> &held, long &idRef,
                  QString &text)
{
    if (object == held)
        return;
    held = std::move(object);
    idRef = held ? held->getId() : 0;
    text = held ? kz::KzArchive_ToString<std::shared_ptr<T>>::toString(held,
                                                                     snapshot_archive_flags)
                : QString();
}

// The held object, read from the text when none is held yet and the record
// has an id and a text; a text that cannot be read leaves nothing held.
template <class T>
std::shared_ptr<T> heldSnapshot(std::shared_ptr<T> &held, long idRef, const QString &text)
{
    if (held || idRef == 0 || text.isEmpty())
        return held;
    std::shared_ptr<T> read;
    if (kz::KzArchive_FromString<std::shared_ptr<T>>::fromString(read, text,
                                                                 snapshot_archive_flags)
            .getValue())
        held = std::move(read);
    return held;
}

} // namespace model::detail
