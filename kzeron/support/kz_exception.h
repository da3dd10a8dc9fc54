#pragma once

// The exception type of the mapping library's core: a numeric code and a
// description. The host catches it around code it does not own (plug-in runs
// and their settings dialogs) and turns it into an error text.

#include "kzeron/support/kzeron_export.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace kz {

class KZERON_EXPORT exception : public std::exception
{
public:
    exception(int code, const QString &description);
    ~exception() override;

    int getCode() const { return m_code; }
    QString getDescription() const { return m_description; }
    // The description in UTF-8.
    const char *what() const noexcept override;

private:
    int m_code;
    QString m_description;
    QByteArray m_what;
};

} // namespace kz
