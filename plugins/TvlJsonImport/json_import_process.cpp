/*
 * Runs one import from the first checks to the file swap: the JSON text becomes a fresh project,
 * that project is validated, and the accepted objects go into a copy that replaces the project
 * file. import returns at the first step that fails, so rewriteProjectFile is reached only when
 * validation gave no failure. m_validation links the two halves: validation leaves the accepted
 * objects there and the rewrite collects them as rows. The project read stays available through
 * getProject until the next import or the destructor terminates it.
 */
#include "json_import_process.h"

#include "json_import.h"
#include "json_import_read.h"
#include "json_import_write.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/project.h"
#include "core/plugin/project_import_copy.h"
#include "core/plugin/project_import_swap.h"
#include "core/plugin/project_import_switches.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QFileInfo>
#include <QList>

namespace plugin {

namespace {

// The non-null objects of a list of the read project, in order.
template <class T>
QList<std::shared_ptr<T>> jiPresent(const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &list)
{
    QList<std::shared_ptr<T>> present;
    // The list is tested on each round before count(), so a null list gives an empty result.
    for (long i = 0; list && i < list->count(); ++i) {
        if (const std::shared_ptr<T> element = list->getByPosition(i))
            present << element;
    }
    return present;
}

// Copies by position and keeps each key. The copy is needed because insertRows takes rows that it
// may change, while the source is const here.
template <class T>
void jiCopyRows(const kz::KzCollection<long, T> &from, kz::KzCollection<long, T> &to)
{
    for (long i = 0; i < from.count(); ++i)
        to.insert(from.getKeyByPosition(i), from.getByPosition(i));
}

} // namespace

json_import_process::json_import_process() : m_validation(project_import_policy::jsonImport()) {}

json_import_process::~json_import_process()
{
    // A caller that kept the pointer from getProject() holds a terminated project after this.
    if (m_project) {
        m_project->terminate();
        m_project.reset();
    }
    import_switches::restoreAll();
}

void json_import_process::clear()
{
    m_validation.clear();
}

void json_import_process::replaceProject()
{
    // The earlier project is terminated before its pointer is replaced, and clear() keeps its
    // accepted objects out of the new run.
    if (m_project)
        m_project->terminate();
    m_project = std::make_shared<model::project>();
    clear();
}

kz_bool json_import_process::import(json_import *plugin, model::project &current)
{
    const tools::wait_cursor waiting;
    if (!plugin)
        return kz_bool(false, 0, QStringLiteral("JSON import plugin is empty"));
    if (plugin->getImportFile(false).isEmpty())
        return kz_bool(false, 0, QStringLiteral("JSON import file must be defined"));
    const QString file = plugin->getImportFile(true);
    if (!QFileInfo::exists(file))
        return kz_bool(false, 0, QStringLiteral("JSON import file '") + file + QStringLiteral("' doesn't exist"));

    // Comes after the path checks, so a missing file leaves the project of the previous run in
    // place.
    replaceProject();
    const kz_bool read = json_import_read::readProject(file, *m_project);
    if (!read)
        return read;
    // Set after the read, which fills the same object and could otherwise put the file's own
    // values back.
    m_project->setLocation(current.getLocation());
    m_project->setName(current.getName());
    m_project->setId(1);

    const kz::KzInvalidValueX failures =
        m_validation.isValidProject(jiPresent(m_project->getListOfAllEntities()),
                                    jiPresent(m_project->getListOfAllEnums()),
                                    jiPresent(m_project->getListOfAllComments()));
    // One failure is enough to stop the import, but the text lists them all, one per line.
    if (failures.count() > 0) {
        QString text = QStringLiteral("Project loaded from JSON file '") + file + QStringLiteral("' is not valid :");
        for (long i = 0; i < failures.count(); ++i)
            text += QStringLiteral("\n- ") + failures.at(i).getMessage();
        return kz_bool(false, 0, text);
    }
    return rewriteProjectFile(current);
}

kz_bool json_import_process::rewriteProjectFile(const model::project &current)
{
    project_import_copy copy;
    const kz_bool made = copy.create(current);
    if (!made)
        return made;
    copy.pointCustomContext();
    const kz_bool emptied = copy.emptyTables(project_import_copy::projectTables());
    if (!emptied)
        return emptied;

    json_import_write::accepted_rows rows;
    jiCopyRows(m_validation.acceptedEntities(), rows.entities);
    jiCopyRows(m_validation.acceptedEnumerations(), rows.enumerations);
    jiCopyRows(m_validation.acceptedComments(), rows.comments);
    jiCopyRows(m_validation.acceptedProperties(), rows.properties);
    jiCopyRows(m_validation.acceptedPropertyTypes(), rows.propertyTypes);
    jiCopyRows(m_validation.acceptedRelationships(), rows.relationships);
    // Declared outside the block, so that the guard and the scoped context end before the
    // databases are cleared and the file is swapped.
    kz_bool written;
    {
        // Rows keep the file's ids; no hook, stamp or validation runs.
        const import_switches::guard switches;
        import_switches::changeAutoIncrement(false);
        import_switches::changeTriggersAndValidation(true);
        const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_custom>::getSingleton());
        written = project_import_copy::writeInOneTransaction(
            [this, &rows] {
                // The boxes are compared with the refilled tables, so the inserts must come first:
                // against empty tables every box would count as orphaned.
                const kz_bool inserted = json_import_write::insertRows(*m_project, rows);
                return inserted ? json_import_write::removeBoxesOfMissingElements() : inserted;
            });
    }
    // Runs before the result is tested, so it happens after a failed write too.
    kz::KzSqlDatabase::clearAllDatabases();
    if (!written)
        return written;
    return import_swap::replaceProjectFile(copy.getPath(), current.getKey());
}

} // namespace plugin
