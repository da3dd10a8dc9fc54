#pragma once

#include "core/mapping/support/kz_stored_value.h"

#include <QByteArray>
#include <QDataStream>
#include <QHashFunctions>
#include <QIODevice>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cmath>
#include <cstring>
#include <limits>

namespace kz {

// A value as a hash key that tells apart every two values that differ: a
// number by its exact value (an integer of any width and sign, or a
// floating-point number that is one, is the same key as that integer; any
// other floating-point number is keyed by its bits), a text by every
// character, a byte array by every byte, any other value by its type and its
// stream form. A list (the columns of a key of several columns) keys each
// item in turn, each with its length, so that no two lists share a key.
class KzExactKey
{
public:
    KzExactKey() = default;

    static KzExactKey of(const QVariant &value)
    {
        KzExactKey key;
        if (value.metaType().id() == QMetaType::QVariantList) {
            key.m_kind = kind_list;
            for (const QVariant &item : value.toList())
                key.appendItem(of(item));
            return key;
        }
        key.assign(value);
        return key;
    }

    bool operator==(const KzExactKey &other) const
    {
        return m_kind == other.m_kind && m_number == other.m_number && m_bytes == other.m_bytes;
    }
    bool operator!=(const KzExactKey &other) const { return !(*this == other); }

    friend size_t qHash(const KzExactKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.m_kind, key.m_number, key.m_bytes);
    }

private:
    enum Kind : quint8 {
        kind_null,
        kind_natural,
        kind_negative,
        kind_real,
        kind_text,
        kind_bytes,
        kind_other,
        kind_list
    };

    void assign(const QVariant &value)
    {
        if (const qlonglong *stored = detail::storedAs<qlonglong>(value)) {
            setInteger(*stored);
            return;
        }
        if (value.isNull()) {
            m_kind = kind_null;
            return;
        }
        switch (value.metaType().id()) {
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
            setInteger(value.toLongLong());
            return;
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            m_kind = kind_natural;
            m_number = value.toULongLong();
            return;
        case QMetaType::Float:
        case QMetaType::Double:
            setReal(value.toDouble());
            return;
        case QMetaType::QString: {
            m_kind = kind_text;
            const QString text = value.toString();
            m_bytes = QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                 text.size() * qsizetype(sizeof(char16_t)));
            return;
        }
        case QMetaType::QByteArray:
            m_kind = kind_bytes;
            m_bytes = value.toByteArray();
            return;
        default:
            m_kind = kind_other;
            m_number = static_cast<quint64>(value.metaType().id());
            QDataStream stream(&m_bytes, QIODevice::WriteOnly);
            value.metaType().save(stream, value.constData());
            return;
        }
    }

    void setInteger(qint64 number)
    {
        m_kind = number < 0 ? kind_negative : kind_natural;
        m_number = static_cast<quint64>(number);
    }

    void setReal(double number)
    {
        constexpr double twoTo63 = 9223372036854775808.0;
        if (std::trunc(number) == number && number >= -twoTo63 && number < 2.0 * twoTo63) {
            if (number < 0.0)
                setInteger(static_cast<qint64>(number));
            else {
                m_kind = kind_natural;
                m_number = static_cast<quint64>(number);
            }
            return;
        }
        m_kind = kind_real;
        if (std::isnan(number))
            number = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(&m_number, &number, sizeof number);
    }

    void appendItem(const KzExactKey &item)
    {
        m_bytes.append(static_cast<char>(item.m_kind));
        m_bytes.append(reinterpret_cast<const char *>(&item.m_number), sizeof item.m_number);
        const qint64 size = item.m_bytes.size();
        m_bytes.append(reinterpret_cast<const char *>(&size), sizeof size);
        m_bytes.append(item.m_bytes);
    }

    Kind m_kind = kind_null;
    quint64 m_number = 0;
    QByteArray m_bytes;
};

} // namespace kz
