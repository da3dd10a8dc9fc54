/*
 * Turns a JSON value into an enumeration number by looking its text up in per-value lists, which
 * oneTextPerValue builds when each value has a single text.
 */
#include "core/model/support/enum_json.h"

#include "core/mapping/members/kz_convert_json.h"

namespace model {

int enumFromJson(const QJsonValue &value, const QList<QStringList> &textsByValue, int fallback)
{
    if (value.isDouble())
        return kz::cvt::detail::roundJsonNumber<qint32>(value);
    if (!value.isString())
        return fallback;
    const QString text = value.toString().trimmed();
    // The lowest value wins when two lists share a text. With the lists {"none"} and {"one", "1"},
    // the string " ONE " gives 1.
    for (int v = 0; v < textsByValue.count(); ++v) {
        for (const QString &known : textsByValue.at(v)) {
            if (text.compare(known, Qt::CaseInsensitive) == 0)
                return v;
        }
    }
    return fallback;
}

QList<QStringList> oneTextPerValue(const QStringList &texts)
{
    QList<QStringList> result;
    for (const QString &text : texts)
        result.append(QStringList{text});
    return result;
}

} // namespace model
