/*
 * Opens the settings database of the user and keeps its single settings row in memory as a shared
 * global_params object. A load settles the path, creates the file if there is none, checks an
 * existing one, switches the process-wide setting to it, upgrades it and at last reads the row.
 * The static functions reach the one instance through getSingleton and fall back to null, false or
 * an empty text when there is none. A problem found on the way is kept in m_sLoadProblem, and from
 * then on the file is opened read-only.
 */
#include "core/context/ctx_global.h"

#include "core/context/database_schema.h"
#include "core/context/project_file_check.h"
#include "core/context/upgrade_chain.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/settings/global_params.h"
#include "kzeron/database/kz_sql_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

namespace context {

namespace {

const QString logPrefix = QStringLiteral("[Tavrelo] context::ctx_global : ");

} // namespace

ctx_global::ctx_global() : kz::KzSingleton<ctx_global>(QStringLiteral("context::ctx_global")) {}

ctx_global::~ctx_global() = default;

// Null until a load has got as far as a known file path. Later loads refresh the same object in
// place, so a pointer taken earlier sees the new values.
std::shared_ptr<model::global_params> ctx_global::getGlobalParams()
{
    ctx_global *global = getSingleton();
    return global ? global->m_pGlobalParams : nullptr;
}

view::main_wnd *ctx_global::getMainWnd()
{
    ctx_global *global = getSingleton();
    return global ? global->m_pMainWnd : nullptr;
}

// Both pointers are only borrowed. The window must be unregistered with setMainWnd(nullptr) before
// it is destroyed, because isViewerMode and isLogSql call through the second one.
void ctx_global::registerMainWnd(view::main_wnd *mainWnd, const window_modes *modes)
{
    if (ctx_global *global = getSingleton()) {
        global->m_pMainWnd = mainWnd;
        global->m_pWindowModes = modes;
    }
}

bool ctx_global::isViewerMode()
{
    ctx_global *global = getSingleton();
    return global && global->m_pWindowModes && global->m_pWindowModes->isViewerMode();
}

bool ctx_global::isLogSql()
{
    ctx_global *global = getSingleton();
    return global && global->m_pWindowModes && global->m_pWindowModes->isLogSql();
}

void ctx_global::loadContext()
{
    if (!QCoreApplication::instance())
        return;
    if (ctx_global *global = getSingleton())
        global->load();
}

// Takes effect at the next switch, so it belongs before the first load: by then a load may already
// have created or upgraded the file, and one that finds the file current returns without looking
// at the flag.
void ctx_global::writeNothing()
{
    if (ctx_global *global = getSingleton())
        global->m_bWriteNothing = true;
}

QString ctx_global::getLoadProblem()
{
    ctx_global *global = getSingleton();
    return global ? global->m_sLoadProblem : QString();
}

QString ctx_global::getAppName()
{
    return QStringLiteral("Tavrelo");
}

// One hexadecimal digit for the major number, two each for the next two and three for the last:
// 0x10209001 reads 1, 02, 09, 001. The text in getAppVersionStr is a separate literal and has to
// change along with it.
long ctx_global::getAppVersion()
{
    return 0x10209001;
}

QString ctx_global::getAppVersionStr()
{
    return QStringLiteral("1.2.9");
}

QString ctx_global::getAppHelpManualUrl()
{
    return QStringLiteral("https://tavrelo.org/manual/");
}

void ctx_global::load()
{
    if (!QCoreApplication::instance())
        return;
    bool creation = false;
    // Only a load without a known path looks for the file. Later ones skip this call, so
    // `creation` stays false for them.
    if (m_sDatabaseFileName.isEmpty() && !prepareFileName(creation))
        return;
    // After another context, such as ctx_custom, has pointed the setting at a different database,
    // the names differ and everything below runs again, the version check and the reading of the
    // row included.
    if (kz::KzSqlDatabase::getSingleton()->getDatabaseName() == m_sDatabaseFileName)
        return;
    // The record exists from the first load on, with its defaults when the
    // file cannot be read, and stays the same object for the whole run.
    if (!m_pGlobalParams)
        m_pGlobalParams = std::make_shared<model::global_params>(1);
    // Must come before the switch, since the setting may only be pointed at a file whose tables
    // and rows are complete.
    if (creation && !createDatabase())
        return;

    // Done once per run, and not for a file that was just created. The text found here is never
    // cleared, so each later switch stays read-only too.
    if (!m_bFileChecked && !creation)
        m_sLoadProblem = sqliteFileProblem(m_sDatabaseFileName);
    m_bFileChecked = true;
    const bool readOnly = m_bWriteNothing || !m_sLoadProblem.isEmpty();
    switchToFile(m_sDatabaseFileName, readOnly);
    // A new file got its version row in createDatabase and needs no upgrade; a read-only one could
    // not be upgraded. The upgrade has to precede the reading of the row, which may need columns
    // that the steps add.
    if (!creation && !readOnly)
        checkVersion();
    // Row 1 replaces the values in memory; a failed read keeps them, and
    // leaves the file to be read only.
    const QSqlError read = kz::dao::fetch_by_id(*m_pGlobalParams);
    // The first problem is kept: when the file check has already failed, a failed read adds
    // nothing, and the connection is read-only anyway. Otherwise the file was perhaps opened for
    // writing, hence the second switch.
    if (read.isValid() && m_sLoadProblem.isEmpty()) {
        m_sLoadProblem = QCoreApplication::translate("context", "'%1' is damaged: %2")
                             .arg(m_sDatabaseFileName, read.text());
        switchToFile(m_sDatabaseFileName, true);
    }
    if (!m_sLoadProblem.isEmpty())
        qDebug("%s", qPrintable(logPrefix + m_sLoadProblem));
    // Reached even when the file has a problem. The early returns above leave the former context
    // current.
    m_pCurrentContext = this;
}

bool ctx_global::prepareFileName(bool &creation)
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (directory.isEmpty()) {
        qDebug("%s", qPrintable(logPrefix + QStringLiteral("unable to get path to store global information")));
        return false;
    }
    const QString oldPath = QDir(directory).filePath(QStringLiteral("Tavrelo.db"));
    const QString newPath = QDir(directory).filePath(QStringLiteral("Tavrelo_1_2_1.db"));
    // When this branch returns false the path stays empty, so load stops before it makes the
    // settings object, and the next load looks for the file again.
    if (m_bWriteNothing) {
        // Only a file that exists is read; the earlier version's file is not copied.
        if (!QFile::exists(newPath))
            return false;
        m_sDatabaseFileName = newPath;
        creation = false;
        return true;
    }
    if (!QDir().mkpath(directory) || !QDir(directory).exists()) {
        qDebug("%s", qPrintable(logPrefix + QStringLiteral("unable to create path to store global "
                                                           "information '%1'")
                                                .arg(directory)));
        return false;
    }
    // The older file is copied only while the newer one is missing, so settings already carried
    // over are not overwritten. The old file itself stays in place.
    if (!QFile::exists(newPath) && QFile::exists(oldPath))
        QFile::copy(oldPath, newPath);
    m_sDatabaseFileName = newPath;
    qDebug("%s", qPrintable(logPrefix + QStringLiteral("full global database file name '%1'")
                                            .arg(m_sDatabaseFileName)));
    // Asked after the copy on purpose: a copied file counts as existing and goes through the check
    // and the upgrade, while a copy that failed leads to a new file with defaults.
    creation = !QFile::exists(newPath);
    return true;
}

// A failed creation leaves no file and forgets the path, so that the next
// load tries again instead of opening an empty file.
bool ctx_global::createDatabase()
{
    const QString errors = schema::createDatabaseFile(m_sDatabaseFileName, [](QSqlDatabase &database) {
        QString failures = schema::createGlobalTables(&database);
        // Without the tables, the index and the two rows would only add further errors. Past this
        // point the error texts are joined, so one failure does not hide the others.
        if (!failures.isEmpty())
            return failures;
        failures = schema::runStatement(QStringLiteral("CREATE INDEX idx_t_plugin_params_plugin_guid ON "
                                                       "t_plugin_params (plugin_guid)"),
                                        &database);
        return failures + schema::writeVersionRow(&database) + schema::writeDefaultGlobalParams(&database);
    });
    if (errors.isEmpty())
        return true;
    qDebug("%s", qPrintable(logPrefix + QStringLiteral("error creating global database !") + errors));
    m_sDatabaseFileName.clear();
    return false;
}

void ctx_global::checkVersion()
{
    // The callback hands the stored version to the step list of this database.
    checkStoredVersion(logPrefix, QStringLiteral("global"),
                       [this](long storedVersion) { updateDatabase(storedVersion); });
}

void ctx_global::updateDatabase(long storedVersion)
{
    // Binds a member function to this object, giving a callable without arguments that returns the
    // error text, empty on success.
    const auto step = [this](QString (ctx_global::*work)()) {
        return [this, work]() { return (this->*work)(); };
    };
    // Each number is the version that the step starts from: 0x10205001 stands for 1.2.5.001. The
    // early numbers have five hexadecimal digits and the later ones eight, yet the list still
    // ascends, as 0x10105 is less than 0x10107000. An entry with nullptr has no database work of
    // its own.
    const QList<upgrade_step> steps{
        {0x10101, QStringLiteral("from 1.1.1 to 1.1.2"), step(&ctx_global::updateDatabase_From_1_1_1_To_1_1_2)},
        {0x10102, QStringLiteral("from 1.1.2 to 1.1.3"), step(&ctx_global::updateDatabase_From_1_1_2_To_1_1_3)},
        {0x10103, QStringLiteral("from 1.1.3 to 1.1.4"), nullptr},
        {0x10104, QStringLiteral("from 1.1.4 to 1.1.5"), nullptr},
        {0x10105, QStringLiteral("from 1.1.5 to 1.1.6"), nullptr},
        {0x10107000, QStringLiteral("from 1.1.6 to 1.1.7"), step(&ctx_global::updateDatabase_From_1_1_6_To_1_1_7)},
        {0x10107001, QStringLiteral("from 1.1.7 to 1.1.8"), nullptr},
        {0x10108001, QStringLiteral("from 1.1.8 to 1.1.9"), nullptr},
        {0x10109002, QStringLiteral("from 1.1.9 to 1.2.1"), nullptr},
        {0x10201001, QStringLiteral("from 1.2.1.001 to 1.2.1.002"),
         step(&ctx_global::updateDatabase_From_1_2_1_001_To_1_2_1_002)},
        {0x10201002, QStringLiteral("from 1.2.1 to 1.2.2"), nullptr},
        {0x10202001, QStringLiteral("from 1.2.2 to 1.2.3"), nullptr},
        {0x10203001, QStringLiteral("from 1.2.3 to 1.2.4"), nullptr},
        {0x10204001, QStringLiteral("from 1.2.4 to 1.2.5"), nullptr},
        {0x10205001, QStringLiteral("from 1.2.5.001 to 1.2.5.002"),
         step(&ctx_global::updateDatabase_From_1_2_5_001_To_1_2_5_002)},
        {0x10205002, QStringLiteral("from 1.2.5 to 1.2.6"), nullptr},
        {0x10206001, QStringLiteral("from 1.2.6 to 1.2.7"), nullptr},
    };
    runUpgradeChain(steps, storedVersion, logPrefix);
}

QString ctx_global::updateDatabase_From_1_1_1_To_1_1_2()
{
    return schema::addColumn(QStringLiteral("t_global_params"),
                             QStringLiteral("display_property_type_in_entities_viewer"),
                             QStringLiteral("SMALLINT"));
}

QString ctx_global::updateDatabase_From_1_1_2_To_1_1_3()
{
    QString errors;
    // A column that fails does not stop the next one; the texts of all failures are returned
    // together.
    for (const QString &column : {QStringLiteral("entity_width"), QStringLiteral("enumeration_width"),
                                  QStringLiteral("comment_width")})
        errors += schema::addColumn(QStringLiteral("t_global_params"), column, QStringLiteral("SMALLINT"));
    return errors;
}

QString ctx_global::updateDatabase_From_1_1_6_To_1_1_7()
{
    return schema::addColumn(QStringLiteral("t_global_params"),
                             QStringLiteral("use_old_style_to_draw_relationship"),
                             QStringLiteral("SMALLINT"));
}

QString ctx_global::updateDatabase_From_1_2_1_001_To_1_2_1_002()
{
    // Both parts run whatever the other reports, and either text makes the result non-empty.
    return schema::rebuildImportedSchemaTables()
           + schema::addColumn(QStringLiteral("t_global_params"), QStringLiteral("disable_undo_redo"),
                               QStringLiteral("SMALLINT"));
}

QString ctx_global::updateDatabase_From_1_2_5_001_To_1_2_5_002()
{
    return schema::migrateGlobalMetaData();
}

} // namespace context
