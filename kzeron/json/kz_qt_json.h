#pragma once

// JSON forms of the Qt values that member accessors hand to the core: string
// lists, colours and fonts (docs/formats.md). The format text is accepted for
// symmetry with the other converters and changes nothing. A failed read
// returns false with a message and leaves `out` unchanged.

#include "core/mapping/support/kz_bool.h"
#include "kzeron/support/kzeron_export.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

class QColor;
class QFont;

namespace kz::cvt::detail {

KZERON_EXPORT QJsonValue KzConvert_ToJson_Helper(const QStringList &value, const QString &format);
KZERON_EXPORT kz::KzBool KzConvert_FromJson_Helper(const QJsonValue &value, QStringList &out,
                                                   const QString &format);

KZERON_EXPORT QJsonValue KzConvert_ToJson_Helper(const QColor &value, const QString &format);
KZERON_EXPORT kz::KzBool KzConvert_FromJson_Helper(const QJsonValue &value, QColor &out,
                                                   const QString &format);

KZERON_EXPORT QJsonValue KzConvert_ToJson_Helper(const QFont &value, const QString &format);
KZERON_EXPORT kz::KzBool KzConvert_FromJson_Helper(const QJsonValue &value, QFont &out,
                                                   const QString &format);

} // namespace kz::cvt::detail
