#pragma once

// A database context: one database that the mapping layer's process-wide
// setting can be pointed at. The context whose load switched the setting last
// is the current one.

#include <QObject>
#include <QString>

namespace context {

class ctx_base : public QObject
{
    Q_OBJECT

public:
    ~ctx_base() override = 0;

    // Points the process-wide database setting at this context's database.
    virtual void load() = 0;

    // Null until the first switch.
    static ctx_base *getCurrentContext();

protected:
    ctx_base() = default;

    // Points the process-wide setting at an SQLite file, with no user name or
    // password (SQLite has none). SQL is traced when the registered main window
    // was asked to log it.
    static void switchToFile(const QString &path, bool readOnly);

    static ctx_base *m_pCurrentContext;
};

} // namespace context
