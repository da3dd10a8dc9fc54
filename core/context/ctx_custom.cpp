/*
 * Copies the connection values that the caller put in the public fields into the process-wide
 * database setting and then becomes the current context, while clear empties the fields between
 * two uses.
 */
#include "core/context/ctx_custom.h"

#include "kzeron/database/kz_sql_database.h"

#include <QCoreApplication>

namespace context {

ctx_custom::ctx_custom() : kz::KzSingleton<ctx_custom>(QStringLiteral("context::ctx_custom")) {}

ctx_custom::~ctx_custom() = default;

void ctx_custom::clear()
{
    m_sDriverName.clear();
    m_sConnectOptions.clear();
    m_sDatabaseName.clear();
    m_sUserName.clear();
    m_sPassword.clear();
    m_sHostName.clear();
    // The same value as the field's initializer, so a cleared object equals a new one.
    m_iPort = -1;
}

void ctx_custom::load()
{
    // Without an application object, both the setting and the current context stay as they were.
    if (!QCoreApplication::instance())
        return;
    kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    kz::KzSqlDatabase::clearAllDatabases();
    setting->setDriverName(m_sDriverName, false, nullptr);
    setting->setConnectOptions(m_sConnectOptions, false, nullptr);
    setting->setDatabaseName(m_sDatabaseName, false, nullptr);
    setting->setUserName(m_sUserName, false, nullptr);
    setting->setPassword(m_sPassword, false, nullptr);
    setting->setHostName(m_sHostName, false, nullptr);
    setting->setPort(m_iPort, false, nullptr);
    setting->setTraceSqlQuery(false, false, nullptr);
    setting->setReadOnly(false, false, nullptr);
    m_pCurrentContext = this;
}

} // namespace context
