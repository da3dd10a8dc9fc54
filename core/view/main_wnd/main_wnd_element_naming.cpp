// The project-wide renames of the main window: a naming convention applied
// to every entity, property, one-to-many foreign key and enumeration, and the
// move of a namespace's entities to another namespace; each is one undo step
// followed by a reload of the project.
#include "core/view/main_wnd/main_wnd.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/model/support/qualified_name.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/string_helper.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/main_wnd_undo_step.h"
#include "kzeron/dao/kz_dao_call_query.h"

#include <QSqlError>

namespace view {

namespace {

// The name written in the convention; empty for an unknown convention.
QString nameInConvention(const QString &type, const QString &name)
{
    // These literals must match, case included, the texts that the three doNamingConvention
    // commands pass. A text matching none of them falls through to a null string, which
    // renamedInConvention reports as nothing to rename.
    if (type == QLatin1String("snake_case"))
        return tools::string_helper::toSnakeCase(name);
    if (type == QLatin1String("camelCase"))
        return tools::string_helper::toLowerCamelCase(name);
    if (type == QLatin1String("PascalCase"))
        return tools::string_helper::toUpperCamelCase(name);
    return QString();
}

// The new name when it differs from the old one, else empty.
QString renamedInConvention(const QString &type, const QString &name)
{
    // Empty tells the caller to leave the element alone. Under snake_case, myEntity comes back as
    // my_entity, while a name that is already my_entity compares equal and gives an empty string,
    // so no row is written for it.
    const QString renamed = nameInConvention(type, name);
    return renamed == name ? QString() : renamed;
}

} // namespace

void main_wnd::doNamingConventionSnakeCase()
{
    doNamingConvention(QStringLiteral("snake_case"));
}

void main_wnd::doNamingConventionCamelCase()
{
    doNamingConvention(QStringLiteral("camelCase"));
}

void main_wnd::doNamingConventionPascalCase()
{
    doNamingConvention(QStringLiteral("PascalCase"));
}

// Runs the four passes under a single undo step, opened before the first change and finished after
// the last. When no pass found a name to change, the method leaves early, without finishing the
// step or reloading.
void main_wnd::doNamingConvention(const QString &type)
{
    if (d->m_bLoadingProject || !d->m_pProject)
        return;
    const tools::wait_cursor waitCursor;
    main_wnd_undo_step step(this, d->m_pProject, "doNamingConvention",
                            QStringLiteral("naming convention ") + type);
    bool touched = false;
    {
        // The inner block bounds the life of this object: it covers the four passes and is gone
        // before step.finish() runs.
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        // The |= operator evaluates its right side whatever touched already holds, so the four
        // passes all run. With a short-circuiting ||, one renamed entity would keep the
        // properties, foreign keys and enumerations from being converted.
        touched |= namingConventionEntities(type);
        touched |= namingConventionProperties(type);
        touched |= namingConventionForeignKeys(type);
        touched |= namingConventionEnumerations(type);
    }
    if (!touched)
        return;
    // The step was built on the project as loaded now, so it is finished before the reload.
    step.finish();
    doReloadProject();
}

// Changes the object first, then its row. The result turns true as soon as a rename is attempted,
// even if the update then fails, so that doNamingConvention still finishes the step and reloads
// after a partial run.
bool main_wnd::namingConventionEntities(const QString &type)
{
    bool touched = false;
    const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        // A null entity is given an empty name instead of being tested apart; it is skipped below
        // as long as an empty name converts to an empty one.
        const QString old = entity ? entity->getName() : QString();
        const QString renamed = renamedInConvention(type, old);
        if (renamed.isEmpty())
            continue;
        touched = true;
        entity->setName(renamed);
        // The old name is kept as the table name when none was set, so the entity stays tied to
        // the table it was called after. MyEntity without a table name becomes my_entity with
        // table MyEntity; one that already has a table name keeps it.
        if (entity->getTableName().isEmpty())
            entity->setTableName(old);
        const QSqlError error = kz::dao::update(
            *entity, nullptr, {QStringLiteral("name"), QStringLiteral("table_name")});
        // The object already carries the new name here, hence old in the message. The break ends
        // this pass: if the third of five entities fails, the first two stay renamed, the last two
        // are not tried, and the property pass still follows.
        if (error.isValid()) {
            showMainWndError(this,
                             tr("An error occurred during naming convention for entity ") + old
                                 + QStringLiteral(" :"),
                             error);
            break;
        }
    }
    return touched;
}

bool main_wnd::namingConventionProperties(const QString &type)
{
    bool touched = false;
    const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        // A null entity gives a null list, and the inner loop then makes no turn.
        const model::list_of_property_ptr properties =
            entity ? entity->getListOfProperty(true, true, false) : nullptr;
        for (long j = 0; properties && j < properties->count(); ++j) {
            const model::property_ptr property = properties->getByPosition(j);
            const QString old = property ? property->getName() : QString();
            const QString renamed = renamedInConvention(type, old);
            if (renamed.isEmpty())
                continue;
            touched = true;
            property->setName(renamed);
            // Same rule as for the table name: myField without a column name becomes my_field with
            // column myField. It has to use old, since getName() already returns the new name.
            if (property->getColumnName().isEmpty())
                property->setColumnName(old);
            const QSqlError error = kz::dao::update(
                *property, nullptr, {QStringLiteral("name"), QStringLiteral("column_name")});
            // This break leaves the inner loop alone: the remaining properties of this entity are
            // skipped, but the next entity is still processed, so one run can show several errors.
            if (error.isValid()) {
                showMainWndError(this,
                                 tr("An error occurred during naming convention for entity ")
                                     + entity->getName() + QStringLiteral(", property ") + old
                                     + QStringLiteral(" :"),
                                 error);
                break;
            }
        }
    }
    return touched;
}

// Converts the key text held by the relationships themselves. Keys go through the same conversion
// as property names, so a key and a property that were both authorId both become author_id under
// snake_case.
bool main_wnd::namingConventionForeignKeys(const QString &type)
{
    bool touched = false;
    const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        const model::list_of_relationship_ptr relations =
            entity ? entity->getListOfRelation() : nullptr;
        for (long j = 0; relations && j < relations->count(); ++j) {
            const model::relationship_ptr relation = relations->getByPosition(j);
            // Other kinds of relationship are passed over before their key is read, so a foreign
            // key stored on one of them stays as it is.
            if (!relation || relation->getType() != model::relationship::one_to_many)
                continue;
            const QString old = relation->getForeignKey();
            const QString renamed = renamedInConvention(type, old);
            // Also covers a relationship without a foreign key, whose empty text gives nothing to
            // rename.
            if (renamed.isEmpty())
                continue;
            touched = true;
            relation->setForeignKey(renamed);
            const QSqlError error =
                kz::dao::update(*relation, nullptr, {QStringLiteral("foreign_key")});
            // As with properties, a failure gives up on this entity's remaining relationships and
            // goes on with the next entity.
            if (error.isValid()) {
                showMainWndError(this,
                                 tr("An error occurred during naming convention for entity ")
                                     + entity->getName() + QStringLiteral(", relationship ") + old
                                     + QStringLiteral(" :"),
                                 error);
                break;
            }
        }
    }
    return touched;
}

// The simplest pass: an enumeration has no table or column name to preserve here, so the name is
// the one column written. The first failed update ends the pass.
bool main_wnd::namingConventionEnumerations(const QString &type)
{
    bool touched = false;
    const model::list_of_enumeration_ptr enums = d->m_pProject->getListOfAllEnums();
    for (long i = 0; enums && i < enums->count(); ++i) {
        const model::enumeration_ptr enumeration = enums->getByPosition(i);
        const QString old = enumeration ? enumeration->getName() : QString();
        const QString renamed = renamedInConvention(type, old);
        if (renamed.isEmpty())
            continue;
        touched = true;
        enumeration->setName(renamed);
        const QSqlError error =
            kz::dao::update(*enumeration, nullptr, {QStringLiteral("name")});
        if (error.isValid()) {
            showMainWndError(this,
                             tr("An error occurred during naming convention for enumeration ")
                                 + old + QStringLiteral(" :"),
                             error);
            break;
        }
    }
    return touched;
}

void main_wnd::doRenameNamespace()
{
    if (d->m_bLoadingProject)
        return;
    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    // The dialog edits this copy, which starts as the current namespace. The stored one stays
    // intact and serves both to detect an unchanged answer and as the old name for the overload
    // below.
    QString renamed = d->m_sNamespaceCtxMnu;
    if (dialogs.renameNamespace && dialogs.renameNamespace(this, renamed)
        && renamed != d->m_sNamespaceCtxMnu)
        doRenameNamespace(d->m_sNamespaceCtxMnu, renamed);
}

void main_wnd::doRenameNamespace(const QString &sOldNamespace, const QString &sNewNamespace)
{
    // Static, so it is shared by all calls: a second call arriving while the first is still
    // running, for instance from the event loop of a message box, returns at once. The scoped
    // object below holds the flag for the rest of the call, on the early returns too.
    static bool bInEvent = false;
    if (bInEvent || d->m_bLoadingProject || !d->m_pProject)
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const QString invalid = QStringLiteral("Entity namespace '") + sNewNamespace
                            + QStringLiteral("' is not valid (example : 'my_app::my_namespace')");
    // Two checks in a row, the second made if the first passed; both report the same text. They
    // come before the undo step is opened, so a rejected name leaves neither a step nor a change
    // behind.
    kz_bool valid = tools::validator_helper::isValid_Namespace(sNewNamespace, invalid, QString());
    if (valid.getValue() && !model::hasValidNamespaceParts(sNewNamespace))
        valid = kz_bool(false, 0, invalid);
    if (!valid.getValue()) {
        tools::prompter::current().critical(this, QStringLiteral("Tavrelo"),
                                            tr("An error occurred renaming namespace")
                                                + QStringLiteral(" '") + sOldNamespace
                                                + QStringLiteral("' :\n") + valid.getDescription());
        return;
    }
    main_wnd_undo_step step(this, d->m_pProject, "doRenameNamespace",
                            QStringLiteral("rename namespace from ") + sOldNamespace
                                + QStringLiteral(" to ") + sNewNamespace);
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        // One statement moves the entities whose namespace equals the old one in full: renaming a
        // leaves those of a::b where they are. If the new namespace already holds entities, the
        // moved ones join them and the column no longer tells the two groups apart.
        kz::KzSqlQuery query(QStringLiteral("UPDATE t_entity SET namespace = :new_namespace "
                                            "WHERE t_entity.namespace = :old_namespace"));
        query.bind(QStringLiteral(":new_namespace"), sNewNamespace);
        query.bind(QStringLiteral(":old_namespace"), sOldNamespace);
        const QSqlError error = kz::dao::call_query(query);
        // Returning from here skips both step.finish() and the reload.
        if (error.isValid()) {
            showMainWndError(this,
                             tr("An error occurred renaming namespace from") + QStringLiteral(" '")
                                 + sOldNamespace + QStringLiteral("' ") + tr("to")
                                 + QStringLiteral(" '") + sNewNamespace + QStringLiteral("' :"),
                             error);
            return;
        }
    }
    // The statement changed rows, not the entity objects in memory, so the window shows the new
    // namespace through the reload.
    step.finish();
    doReloadProject();
}

} // namespace view
