#pragma once

// Data-stream form of an object of a registered class (docs/formats.md): the
// class key, then one (member key, value) entry per archived member of the
// class chain, each value the member's plain variant (related objects by
// identifier). The classes' data-stream operators call these two.

#include "core/mapping/support/kz_bool.h"
#include "kzeron/support/kzeron_export.h"

class QDataStream;

namespace kz {

class JzClass;

struct KZERON_EXPORT KzSerializeRegistered_Helper
{
    // Writes the object; a value the stream cannot hold leaves the stream's
    // status at WriteFailed.
    static void save(QDataStream &stream, JzClass *descriptor, const void *object);

    // Reads every entry first and fills the members only when the whole form
    // has been read; entries of keys the class no longer has are skipped and
    // members without an entry keep their values. A form of another class, a
    // forged entry count or a value a member refuses sets the stream's status
    // to ReadCorruptData; a form cut short leaves it at ReadPastEnd. A value
    // refused after others were stored leaves those stored: readers that must
    // not keep a partly read object read into a fresh one first.
    static KzBool load(QDataStream &stream, JzClass *descriptor, void *object);
};

} // namespace kz
