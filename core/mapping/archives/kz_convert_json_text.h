#pragma once

// JSON text of a value whose JSON is an array or an object (collections,
// lists and related objects), and reading it back: the place where outside
// JSON text is parsed.

#include "core/mapping/members/kz_convert_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <exception>

namespace kz::cvt {

// The indented UTF-8 JSON document of the value; an empty text when its JSON
// is neither an array nor an object (a null pointer, for example).
template <class T>
QString toJsonText(const T &value, const QString &format = QString())
{
    const QJsonValue json = detail::KzConvert_ToJson<T>::toJson(value, format);
    if (json.isArray())
        return QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Indented));
    if (json.isObject())
        return QString::fromUtf8(QJsonDocument(json.toObject()).toJson(QJsonDocument::Indented));
    return QString();
}

// Parses the text and reads the document's array or object into the value.
// A parse error gives false with the parser's error code as the code and its
// text and offset in the message; the value is replaced only when the whole
// document has been read.
template <class T>
KzBool fromJsonText(T &value, const QString &text, const QString &format = QString())
{
    try {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            return KzBool(false, error.error,
                          QStringLiteral("Unable to parse JSON: %1 (error %2 at offset %3)")
                              .arg(error.errorString())
                              .arg(int(error.error))
                              .arg(error.offset));
        const QJsonValue json = document.isArray() ? QJsonValue(document.array())
                                                   : QJsonValue(document.object());
        return detail::readIntoFresh(value, [&](T &read) {
            return detail::KzConvert_FromJson<T>::fromJson(json, read, format);
        });
    } catch (const std::exception &error) {
        return KzBool(false, 0, QStringLiteral("Unable to read JSON: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        return KzBool(false, 0, QStringLiteral("Unable to read JSON: unknown error"));
    }
}

} // namespace kz::cvt
