/*
 * Keeps the open project in a singleton and makes its SQLite file the current database. setProject
 * stores the project and goes through loadContext to load, which checks the name and location,
 * then either builds a new file or opens the one already there and compares its stored version.
 * The order in load matters: the checks that refuse a file come before the switch, so a refused
 * project leaves the previous database current, and the version check comes after it because the
 * upgrade works on the current database.
 */
#include "core/context/ctx_project.h"

#include "core/context/ctx_global.h"
#include "core/context/database_schema.h"
#include "core/context/project_file_access.h"
#include "core/context/upgrade_chain.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/tools/file_name_helper.h"
#include "kzeron/database/kz_sql_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace context {

namespace {

void log(const QString &text)
{
    // The text goes in as an argument and not as the format, so a '%' in a path or an SQL error is
    // printed as it is.
    qDebug("%s", qPrintable(ctx_project::logPrefix() + text));
}

// Run by createDatabase once the tables exist. The statements have no IF NOT EXISTS, so running
// them again on the same file would fail. An index added here reaches new files only; existing
// files need an upgrade step that creates it.
const QStringList projectIndexes{
    QStringLiteral("CREATE INDEX idx_t_entity_name ON t_entity (name)"),
    QStringLiteral("CREATE INDEX idx_t_entity_namespace ON t_entity (namespace)"),
    QStringLiteral("CREATE INDEX idx_t_entity_property_id ON t_entity (property_id)"),
    QStringLiteral("CREATE INDEX idx_t_entity_parent_id ON t_entity (parent_id)"),
    QStringLiteral("CREATE INDEX idx_t_enumeration_name ON t_enumeration (name)"),
    QStringLiteral("CREATE INDEX idx_t_enumeration_namespace ON t_enumeration (namespace)"),
    QStringLiteral("CREATE INDEX idx_t_property_name ON t_property (name)"),
    QStringLiteral("CREATE INDEX idx_t_property_relation_id ON t_property (relation_id)"),
    QStringLiteral("CREATE INDEX idx_t_property_entity_id ON t_property (entity_id)"),
    QStringLiteral("CREATE INDEX idx_t_property_property_type_id ON t_property (property_type_id)"),
    QStringLiteral("CREATE INDEX idx_t_property_type_property_id ON t_property_type (property_id)"),
    QStringLiteral("CREATE INDEX idx_t_property_type_entity_id ON t_property_type (entity_id)"),
    QStringLiteral("CREATE INDEX idx_t_property_type_enumeration_id ON t_property_type (enumeration_id)"),
    QStringLiteral("CREATE INDEX idx_t_relationship_property_id ON t_relationship (property_id)"),
    QStringLiteral("CREATE INDEX idx_t_relationship_inverse_property_id ON t_relationship "
                   "(inverse_property_id)"),
    QStringLiteral("CREATE INDEX idx_t_plugin_params_plugin_guid ON t_plugin_params (plugin_guid)"),
};

} // namespace

ctx_project::ctx_project() : kz::KzSingleton<ctx_project>(QStringLiteral("context::ctx_project")) {}

ctx_project::~ctx_project() = default;

model::project_ptr ctx_project::getProject()
{
    ctx_project *context = getSingleton();
    return context ? context->m_pProject : nullptr;
}

void ctx_project::setProject(const model::project_ptr &project)
{
    ctx_project *context = getSingleton();
    if (!context)
        return;
    // Stored before loading because load reads m_pProject. With a null project load returns at
    // once, and the database that was current stays current.
    context->m_pProject = project;
    loadContext();
}

model::project_params_ptr ctx_project::getProjectParams()
{
    const model::project_ptr project = getProject();
    return project ? project->getParams() : nullptr;
}

void ctx_project::loadContext()
{
    // Qt's SQL drivers need an application object, so without one nothing is loaded; a project set
    // that early is held until a later loadContext.
    if (!QCoreApplication::instance())
        return;
    if (ctx_project *context = getSingleton())
        context->load();
}

void ctx_project::checkDatabaseVersion()
{
    if (!QCoreApplication::instance())
        return;
    if (ctx_project *context = getSingleton())
        context->checkVersion();
}

QString ctx_project::getPathFromProjectFile(const QString &path)
{
    const model::project_ptr project = getProject();
    // A path that exists as given, seen from the working directory when relative, wins over one
    // beside the project file.
    if (!project || path.isEmpty() || QFileInfo::exists(path))
        return path;
    // With the project file in /data/demo and the path '../img/a.png', the candidate is
    // /data/img/a.png. An absolute path is only cleaned.
    const QDir projectDirectory(QFileInfo(project->getKey()).absolutePath());
    const QString candidate =
        QDir::toNativeSeparators(QDir::cleanPath(projectDirectory.absoluteFilePath(path)));
    return QFileInfo::exists(candidate) ? candidate : path;
}

void ctx_project::load()
{
    if (!QCoreApplication::instance())
        return;
    const model::project_ptr project = m_pProject;
    if (!project || project->getLocation().isEmpty() || project->getName().isEmpty())
        return;

    // A name that cannot be one file name, or a location holding a NUL,
    // would let SQLite open or create some other file than the project's.
    if (!tools::file_name_helper::isFileName(project->getName())
        || !tools::file_name_helper::hasNoControlCharacter(project->getLocation())) {
        log(QStringLiteral("project name '%1' or location '%2' cannot be used as a file name")
                .arg(project->getName(), project->getLocation()));
        return;
    }
    const QString path = project->getKey();
    // Decided once, before anything is created: createDatabase makes the file exist, and the steps
    // after it must still know that it is new.
    const bool creation = !QFileInfo::exists(path);
    if (const QString special = notRegularFileProblem(path); !creation && !special.isEmpty()) {
        log(special);
        return;
    }
    if (creation && (!QDir().mkpath(project->getLocation()) || !QDir(project->getLocation()).exists())) {
        log(QStringLiteral("unable to create path to store project information '%1'")
                .arg(project->getLocation()));
        return;
    }
    // A file that this process cannot write is read through a read-only
    // connection: every write is refused before SQLite tries it.
    const bool readOnly = ctx_global::isViewerMode() || (!creation && !canWriteProjectFile(path));
    const kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    // A file deleted under the open connection (a new project replacing it)
    // is made again; a file open for writing is opened again read-only.
    if (!creation && setting->getDatabaseName() == path && setting->isReadOnly() == readOnly)
        return;
    log(QStringLiteral("full project database file name '%1'").arg(path));
    if (creation && !createDatabase(project))
        return;

    // A viewer never writes to the project, nor does anyone to a file that
    // cannot be written: the connection refuses it.
    switchToFile(path, readOnly);
    // A new file already carries the program's version from writeVersionRow, so only one that
    // existed before needs the check.
    if (!creation)
        checkVersion();
    m_pCurrentContext = this;
}

// The project becomes row 1 of "t_project" of its new file. A failed creation
// leaves no file behind and the previous database current.
bool ctx_project::createDatabase(const model::project_ptr &project)
{
    // Kept so that a project whose file could not be made gets its old id back; the build sets the
    // id to 1 before saving.
    const long previousId = project->getId();
    const QString errors = schema::createDatabaseFile(project->getKey(), [&project](QSqlDatabase &database) {
        QString failures = schema::createProjectTables(&database);
        // Without the tables, the indexes and rows would only add follow-up errors. Any text
        // returned from here keeps createDatabaseFile from committing.
        if (!failures.isEmpty())
            return failures;
        failures = schema::runStatements(projectIndexes, &database);
        failures += schema::writeVersionRow(&database);
        project->setId(1);
        const QSqlError saved = kz::dao::save(*project, &database);
        if (saved.isValid())
            failures += QStringLiteral("\n") + saved.text();
        return failures;
    });
    if (errors.isEmpty())
        return true;
    log(QStringLiteral("error creating project database !") + errors);
    project->setId(previousId);
    return false;
}

void ctx_project::checkVersion()
{
    // The lambda gives the shared version check a way back to this class's own list of upgrade
    // steps.
    checkStoredVersion(logPrefix(), QStringLiteral("project"),
                       [this](long storedVersion) { updateDatabase(storedVersion); });
}

QString ctx_project::logPrefix()
{
    return QStringLiteral("[Tavrelo] context::ctx_project : ");
}

} // namespace context
