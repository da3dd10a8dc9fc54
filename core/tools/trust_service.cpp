/*
 * Decides whether a file named by a project may run, and keeps the user's consent in the table
 * t_trusted_file. checkTrusted goes from the cheapest answer to the dearest: the run's switch and
 * path set in memory, then a hash of the content looked up in the global database, then a question
 * whose Yes adds a row. Both database helpers make the global context current for their own scope
 * and check that this took effect before they use a session. Database errors are logged and not
 * passed on; a lookup that fails counts as not trusted.
 */
#include "core/tools/trust_service.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/tools/prompter.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_query.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>

namespace tools {

namespace {

// Gives one key per file however its path is spelled: "a/../run.js" and "run.js" become the same
// text, and links are resolved. The canonical path is empty for a file that does not exist, so the
// absolute path stands in and messages still have a name to show.
QString trustCanonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString trustKindName(trust_service::kind what)
{
    return what == trust_service::kind::script ? QStringLiteral("Script") : QStringLiteral("Program");
}

// Created on use, so that a global database older than the table gets it.
[[nodiscard]] QSqlError createTrustTable(QSqlDatabase *database)
{
    // Harmless to repeat, so it runs before every read and write. The table has no unique key: the
    // same pair may be there twice, which is why the lookup asks for a count above zero.
    kz::KzSqlQuery create(QStringLiteral("CREATE TABLE IF NOT EXISTS t_trusted_file (canonical_path TEXT NOT "
                                         "NULL, content_sha256 TEXT NOT NULL, date_creation TEXT)"));
    return kz::dao::call_query(create, database);
}

// Trust lives only in the global database: when it cannot be made current,
// nothing is read or written, so that no other file (a project file above
// all) can hold trust rows of its own.
bool isOnGlobalDatabase()
{
    const context::ctx_global *global = context::ctx_global::getSingleton();
    return global && context::ctx_base::getCurrentContext() == global;
}

// Whether the global database holds the row; false when it cannot be read.
bool isTrustStored(const QString &canonicalPath, const QString &sha256)
{
    context::ctx_scoped global(context::ctx_global::getSingleton());
    if (!isOnGlobalDatabase())
        return false;
    kz::KzSession session;
    session += createTrustTable(session.database());
    kz::KzSqlQuery select(QStringLiteral("SELECT COUNT(*) AS trusted FROM t_trusted_file WHERE canonical_path = ? "
                                         "AND content_sha256 = ?"),
                          {canonicalPath, sha256});
    session += kz::dao::call_query(select, session.database());
    // The session has gathered the errors of both calls, so this one test covers the table's
    // creation and the select.
    if (!session.isValid()) {
        qDebug("[Tavrelo] tools::trust_service : cannot read the trusted files : %s",
               qPrintable(session.firstError().text()));
        return false;
    }
    // COUNT(*) gives a row even when nothing matches, so the value decides; the row count is
    // tested first so that cell (0, 0) exists when it is read.
    return select.getSqlResultRowCount() > 0 && select.getSqlResultAt(0, 0).toLongLong() > 0;
}

// Returns nothing to the caller: when the row cannot be written, checkTrusted still allows the
// file this time, and the next check finds no row.
void storeTrust(const QString &canonicalPath, const QString &sha256)
{
    context::ctx_scoped global(context::ctx_global::getSingleton());
    if (!isOnGlobalDatabase()) {
        qDebug("[Tavrelo] tools::trust_service : no global database to store the trust of '%s'",
               qPrintable(canonicalPath));
        return;
    }
    kz::KzSession session;
    session += createTrustTable(session.database());
    kz::KzSqlQuery insert(QStringLiteral("INSERT INTO t_trusted_file (canonical_path, content_sha256, "
                                         "date_creation) VALUES (?, ?, ?)"),
                          {canonicalPath, sha256, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
    if (session.isValid())
        session += kz::dao::call_query(insert, session.database());
    if (!session.isValid())
        qDebug("[Tavrelo] tools::trust_service : cannot store the trust of '%s' : %s",
               qPrintable(canonicalPath), qPrintable(session.firstError().text()));
}

} // namespace

trust_service &trust_service::instance()
{
    static trust_service service;
    return service;
}

void trust_service::setExplicitTrust(bool on)
{
    m_explicitTrust = on;
}

bool trust_service::isExplicitTrust() const
{
    return m_explicitTrust;
}

void trust_service::setNoGui(bool noGui)
{
    m_noGui = noGui;
}

void trust_service::trustForRun(const QString &path)
{
    if (!path.isEmpty())
        m_trustedForRun.insert(trustCanonicalPath(path));
}

bool trust_service::checkTrusted(kind what, const QString &path, const QByteArray &content, QString &error,
                                 QWidget *parent)
{
    error.clear();
    const QString canonicalPath = trustCanonicalPath(path);
    // Tested before any hashing, so a file trusted for the run is allowed whatever its content,
    // and the database is not touched.
    if (m_explicitTrust || m_trustedForRun.contains(canonicalPath))
        return true;
    // The hash covers the bytes that the caller passes; the file is not read here.
    const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    if (isTrustStored(canonicalPath, sha256))
        return true;
    const QString name = trustKindName(what);
    if (!m_noGui) {
        const QString question = name + QStringLiteral(" '") + canonicalPath
                                 + QStringLiteral("' is named by the project and is not trusted on this "
                                                  "installation.\n\nDo you trust it and allow it to run ?");
        const QMessageBox::StandardButton answer = prompter::current().question(
            parent, QStringLiteral("Tavrelo"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            storeTrust(canonicalPath, sha256);
            return true;
        }
    }
    // Reached in batch mode and after any answer but Yes. A refusal is not stored, so the next
    // check asks again.
    error = name + QStringLiteral(" '") + canonicalPath + QStringLiteral("' is not trusted on this installation");
    return false;
}

void trust_service::resetForTests()
{
    m_explicitTrust = false;
    m_noGui = false;
    m_trustedForRun.clear();
}

} // namespace tools
