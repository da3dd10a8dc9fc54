#pragma once

#include <QDateTime>
#include <QString>

namespace kz {

// A date-time kept beside its stored text form "yyyyMMddhhmmss" (no separators,
// no time zone). `update` brings the two forms back in step.
class KzDateTimeNeutral
{
public:
    static constexpr const char *format() { return "yyyyMMddhhmmss"; }

    KzDateTimeNeutral() = default;
    explicit KzDateTimeNeutral(const QDateTime &dateTime) { setDateTime(dateTime); }
    virtual ~KzDateTimeNeutral() = default;

    QDateTime toDateTime() const { return m_dateTime; }
    QString toString() const { return m_text; }
    bool isValid() const { return m_dateTime.isValid(); }

    // Stamps a date-time: the text is rebuilt from it.
    void setDateTime(const QDateTime &dateTime)
    {
        m_text.clear();
        m_dateTime = dateTime;
        update();
    }

    // Sets the stored text: the date-time is parsed from it.
    void setString(const QString &text)
    {
        m_text = text;
        m_dateTime = QDateTime();
        update();
    }

    // A valid date-time wins over the text; otherwise the text is parsed.
    void update()
    {
        if (m_text.isEmpty() && !m_dateTime.isValid())
            return;
        if (m_dateTime.isValid())
            m_text = m_dateTime.toString(QString::fromLatin1(format()));
        else
            m_dateTime = QDateTime::fromString(m_text, QString::fromLatin1(format()));
    }

    bool operator==(const KzDateTimeNeutral &other) const { return m_text == other.m_text; }
    bool operator!=(const KzDateTimeNeutral &other) const { return !(*this == other); }

private:
    QDateTime m_dateTime;
    QString m_text;
};

} // namespace kz
