#pragma once

#include <QString>

namespace kz {

// A boolean result that carries a numeric code and a message: what validations,
// conversions, exports and imports return instead of throwing.
class [[nodiscard]] KzBool
{
public:
    KzBool() = default;
    KzBool(bool value) : m_value(value) {}
    KzBool(bool value, qint64 code, const QString &message)
        : m_value(value), m_code(code), m_message(message)
    {
    }
    // The flag with its message alone, as generated code writes it.
    KzBool(bool value, const QString &message) : m_value(value), m_message(message) {}
    KzBool(const KzBool &other) = default;
    // Copying the shared message first keeps self-assignment harmless.
    KzBool &operator=(const KzBool &other) = default;

    bool getValue() const { return m_value; }
    qint64 getCode() const { return m_code; }
    QString getDescription() const { return m_message; }
    // The message under the name that generated code reads.
    QString getDesc() const { return m_message; }

    void setValue(bool value) { m_value = value; }
    void setCode(qint64 code) { m_code = code; }
    void setDescription(const QString &message) { m_message = message; }

    operator bool() const { return m_value; }
    bool operator!() const { return !m_value; }

private:
    bool m_value = false;
    qint64 m_code = 0;
    QString m_message;
};

} // namespace kz

using kz_bool = kz::KzBool;
