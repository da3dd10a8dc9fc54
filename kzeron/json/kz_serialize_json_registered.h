#pragma once

// JSON of an object of a registered class: one entry per serialised member,
// each member converting its own value (docs/formats.md).

#include "core/mapping/support/kz_bool.h"
#include "kzeron/support/kzeron_export.h"

#include <QJsonValue>
#include <QString>

namespace kz {
class JzClass;
}

namespace kz::cvt::detail {

struct KZERON_EXPORT KzSerializeJsonRegistered_Helper
{
    // The format under which only the identifier of an object is written and
    // read (set on relation members to cut cycles between related objects).
    static QString onlyIdFormat();

    // An object with one entry per serialised member, keyed by the member's
    // key; JSON null without a descriptor, registry or object.
    static QJsonValue save(kz::JzClass *descriptor, const void *object, const QString &format);

    // Reads the entries of a JSON object into the members of `object`; a
    // member without an entry keeps its value. Stops at the first member that
    // fails and returns its result: the members read before it keep their new
    // values, so a caller that must not keep a partly read object reads into
    // a fresh one.
    static kz::KzBool load(const QJsonValue &value, kz::JzClass *descriptor, void *object,
                           const QString &format);
};

} // namespace kz::cvt::detail
