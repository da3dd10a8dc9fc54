#pragma once

#include "core/mapping/members/kz_convert_variant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QStringList>

namespace kz::cvt::detail {

// The column form of a variant holding a map, a list, a string list or a hash:
// "$$JSON$$", the variant's type id in six digits, "$$" and indented JSON.
// Every other variant, and every variant outside the database context, is
// stored as itself.
struct KzVariantJsonColumn
{
    static QString marker() { return QStringLiteral("$$JSON$$"); }

    static bool isStoredAsJson(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::QVariantMap:
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
        case QMetaType::QVariantHash:
            return true;
        default:
            return false;
        }
    }

    static QString write(const QVariant &value)
    {
        const QString prefix = marker() + QStringLiteral("%1").arg(value.typeId(), 6, 10, QChar('0'))
                               + QStringLiteral("$$");
        const QJsonValue json = QJsonValue::fromVariant(value);
        const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray())
                                                      : QJsonDocument(json.toObject());
        return prefix + QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    }

    // The variant of a column text that begins with the marker: the JSON from
    // the seventeenth character, as the type id before it names; the whole
    // text when the JSON does not parse.
    static QVariant read(const QString &text)
    {
        const QString json = text.size() > 15 ? text.mid(16) : text;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            return QVariant(text);
        if (document.isArray())
            return readArray(document.array(), storedTypeId(text));
        return readObject(document.object(), storedTypeId(text));
    }

private:
    static int storedTypeId(const QString &text)
    {
        if (text.size() < 16 || text.mid(14, 2) != QStringLiteral("$$"))
            return QMetaType::UnknownType;
        bool ok = false;
        const int typeId = text.mid(8, 6).toInt(&ok);
        return ok ? typeId : int(QMetaType::UnknownType);
    }

    static QVariant readArray(const QJsonArray &array, int typeId)
    {
        if (typeId == QMetaType::QStringList) {
            QStringList strings;
            strings.reserve(array.size());
            for (const QJsonValue &element : array) {
                if (!element.isString())
                    return array.toVariantList();
                strings.append(element.toString());
            }
            return QVariant(strings);
        }
        return array.toVariantList();
    }

    static QVariant readObject(const QJsonObject &object, int typeId)
    {
        if (typeId == QMetaType::QVariantHash)
            return object.toVariantHash();
        return object.toVariantMap();
    }
};

template <>
struct KzConvert_ToVariant<QVariant>
{
    static QVariant toVariant(const QVariant &value, const QString &, int, context::ctx_type ctx)
    {
        if (ctx != context::e_ctx_database || !KzVariantJsonColumn::isStoredAsJson(value))
            return value;
        return QVariant(KzVariantJsonColumn::write(value));
    }
};

template <>
struct KzConvert_FromVariant<QVariant>
{
    static KzBool fromVariant(const QVariant &value, QVariant &member, const QString &, int,
                              context::ctx_type ctx)
    {
        if (ctx != context::e_ctx_database) {
            member = value;
            return KzBool(true);
        }
        const QString text = value.toString();
        if (!text.startsWith(KzVariantJsonColumn::marker()))
            member = value;
        else
            member = KzVariantJsonColumn::read(text);
        return KzBool(true);
    }
};

} // namespace kz::cvt::detail
