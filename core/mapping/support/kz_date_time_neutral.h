#pragma once

#include "kzeron/support/kz_local_date_time.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <type_traits>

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

    QDateTime toDateTime() const
    {
        parsePending();
        return m_dateTime;
    }
    QString toString() const { return m_text; }
    bool isValid() const
    {
        parsePending();
        return m_dateTime.isValid();
    }

    // Stamps a date-time: the text is rebuilt from it.
    void setDateTime(const QDateTime &dateTime)
    {
        m_text.clear();
        m_dateTime = dateTime;
        m_bParsePending = false;
        update();
    }

    // Sets the stored text: the date-time is parsed from it when first asked
    // for (a read sets the stamps of every row, and few are ever looked at).
    void setString(const QString &text)
    {
        m_text = text;
        m_dateTime = QDateTime();
        m_bParsePending = !text.isEmpty();
    }

    // A valid date-time wins over the text; otherwise the text is parsed.
    void update()
    {
        if (m_bParsePending) {
            parsePending();
            return;
        }
        if (m_text.isEmpty() && !m_dateTime.isValid())
            return;
        if (m_dateTime.isValid())
            m_text = text(m_dateTime);
        else
            m_dateTime = parse(m_text);
    }

    bool operator==(const KzDateTimeNeutral &other) const { return m_text == other.m_text; }
    bool operator!=(const KzDateTimeNeutral &other) const { return !(*this == other); }

private:
    // The text of a valid date-time: its fourteen digits written straight,
    // which is much cheaper than a format-driven text (every new object is
    // stamped); years outside 1 to 9999 take Qt's format.
    static QString text(const QDateTime &dateTime)
    {
        const QDate date = dateTime.date();
        const QTime time = dateTime.time();
        if (date.year() < 1 || date.year() > 9999)
            return dateTime.toString(QString::fromLatin1(format()));
        QString made(14, Qt::Uninitialized);
        char16_t *at = reinterpret_cast<char16_t *>(made.data());
        const auto put = [&at](int value, int count) {
            for (int i = count - 1; i >= 0; --i, value /= 10)
                at[i] = static_cast<char16_t>(u'0' + value % 10);
            at += count;
        };
        put(date.year(), 4);
        put(date.month(), 2);
        put(date.day(), 2);
        put(time.hour(), 2);
        put(time.minute(), 2);
        put(time.second(), 2);
        return made;
    }

    // Reads fourteen digits straight into a date and a time, which is much
    // cheaper than a format-driven parse, and makes the local date-time in
    // the compiled library, which reuses the last one made; anything else (other layouts, dates
    // that do not exist, local times skipped by a clock change) takes Qt's
    // parser so the result stays the same.
    static QDateTime parse(const QString &text)
    {
        if (text.size() == 14) {
            int digits[14];
            bool allDigits = true;
            for (int i = 0; i < 14 && allDigits; ++i) {
                const char16_t c = text.at(i).unicode();
                allDigits = c >= u'0' && c <= u'9';
                digits[i] = c - u'0';
            }
            if (allDigits) {
                const auto number = [&digits](int from, int count) {
                    int value = 0;
                    for (int i = from; i < from + count; ++i)
                        value = value * 10 + digits[i];
                    return value;
                };
                const QDate date(number(0, 4), number(4, 2), number(6, 2));
                const QTime time(number(8, 2), number(10, 2), number(12, 2));
                if (date.isValid() && time.isValid()) {
                    const QDateTime dateTime = localDateTime(date, time);
                    if (dateTime.date() == date && dateTime.time() == time)
                        return dateTime;
                }
            }
        }
        return QDateTime::fromString(text, QString::fromLatin1(format()));
    }

    void parsePending() const
    {
        if (!m_bParsePending)
            return;
        m_dateTime = parse(m_text);
        m_bParsePending = false;
    }

    mutable QDateTime m_dateTime;
    QString m_text;
    mutable bool m_bParsePending = false;
};

// A date (V = QDate, text "yyyyMMdd") or a time of day (V = QTime, text
// "hhmmss") kept beside its stored text form; a text that does not parse
// gives an invalid value.
template <class V>
class KzNeutral
{
public:
    static QString format()
    {
        return QString::fromLatin1(std::is_same_v<V, QDate> ? "yyyyMMdd" : "hhmmss");
    }

    KzNeutral() = default;
    explicit KzNeutral(const V &value) { setValue(value); }

    V toValue() const { return m_value; }
    QString toString() const { return m_text; }
    bool isValid() const { return m_value.isValid(); }

    void setValue(const V &value)
    {
        m_value = value;
        m_text = value.isValid() ? value.toString(format()) : QString();
    }
    void setString(const QString &text)
    {
        m_text = text;
        m_value = V::fromString(text, format());
    }

    bool operator==(const KzNeutral &other) const { return m_text == other.m_text; }
    bool operator!=(const KzNeutral &other) const { return !(*this == other); }

private:
    V m_value;
    QString m_text;
};

using KzDateNeutral = KzNeutral<QDate>;
using KzTimeNeutral = KzNeutral<QTime>;

} // namespace kz
