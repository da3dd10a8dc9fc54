/*
 * Switches the process-wide database setting to an SQLite file and holds the pointer to the
 * current context, which switchToFile leaves alone: the load that called it sets the pointer once
 * the switch is done.
 */
#include "core/context/ctx_base.h"

#include "core/context/ctx_global.h"
#include "kzeron/database/kz_sql_database.h"

namespace context {

ctx_base *ctx_base::m_pCurrentContext = nullptr;

// A destroyed context can no longer be made current again.
ctx_base::~ctx_base()
{
    if (m_pCurrentContext == this)
        m_pCurrentContext = nullptr;
}

ctx_base *ctx_base::getCurrentContext()
{
    return m_pCurrentContext;
}

void ctx_base::switchToFile(const QString &path, bool readOnly)
{
    kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    kz::KzSqlDatabase::clearAllDatabases();
    setting->setDriverName(QStringLiteral("QSQLITE"), false, nullptr);
    setting->setDatabaseName(path, false, nullptr);
    setting->setHostName(QStringLiteral("localhost"), false, nullptr);
    setting->setUserName(QString(), false, nullptr);
    setting->setPassword(QString(), false, nullptr);
    // Asked anew at each switch, so a main window registered later affects tracing only from the
    // next switch on.
    setting->setTraceSqlQuery(ctx_global::isLogSql(), false, nullptr);
    setting->setReadOnly(readOnly, false, nullptr);
}

} // namespace context
