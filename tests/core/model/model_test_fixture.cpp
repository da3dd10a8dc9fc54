/*
 * Gives a test its own SQLite project file and puts the process-wide state of the model into a
 * known condition. The constructor resets the switches, registers the classes, makes the file
 * current and creates the tables, in that order; the destructor resets the switches again and
 * closes the databases. Since switches and databases are shared by the whole process, one fixture
 * should live at a time: the end of one clears the databases of all. The query methods go through
 * run(), which reports a failed statement as a warning.
 */
#include "core/model/model_test_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/app_schema/app_version.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/function.h"
#include "core/model/settings/global_params.h"
#include "core/model/project/group.h"
#include "core/model/registration/model_registration.h"
#include "core/model/support/persistable.h"
#include "core/model/settings/plugin_params.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/user.h"
#include "core/model/settings/user_group.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/main_wnd/widget_state.h"
#include "core/view/project_tree/project_tree.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/registry/kz_invalid_value_x.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace model_test {

namespace {

// A failure is reported and the remaining tables are still created, so the warning names the cause
// before a later statement fails on the missing table.
template <class T>
void createTable()
{
    const QSqlError error = kz::dao::create_table<T>();
    if (error.isValid())
        qWarning("create table: %s", qPrintable(error.text()));
}

// One line per model class that has a table, then the tables of the stored
// view states (whichever database each belongs to).
void createModelTables()
{
    createTable<model::comment>();
    createTable<model::function>();
    createTable<model::group>();
    createTable<model::global_params>();
    createTable<model::plugin_params>();
    createTable<model::project_historic>();
    createTable<model::entity_historic>();
    createTable<model::user>();
    createTable<model::user_group>();
    createTable<model::app_version>();
    createTable<model::app_table>();
    createTable<model::app_column>();
    createTable<model::app_primary_key>();
    createTable<model::app_foreign_key>();
    createTable<view::widget_state>();
    createTable<view::entity_item>();
    createTable<view::enumeration_item>();
    createTable<view::comment_item>();
    createTable<view::namespace_item>();
    createTable<view::main_view>();
    createTable<view::color_settings>();
    createTable<view::entity_params>();
    createTable<view::property_params>();
    createTable<view::relationship_params>();
    createTable<view::enumeration_params>();
    createTable<view::project_tree>();
    createTable<model::property>();
    createTable<model::property_type>();
    createTable<model::relationship>();
    createTable<model::project>();
    createTable<model::entity>();
    createTable<model::project_params>();
    createTable<model::enumeration>();
}

bool run(QSqlQuery &statement, const QString &sql, const QVariantList &values)
{
    // Values can be bound only after prepare(), and in the order of the question marks. If
    // prepare() fails, the short circuit below skips exec() and the warning carries the error of
    // prepare().
    bool done = statement.prepare(sql);
    for (const QVariant &value : values)
        statement.addBindValue(value);
    done = done && statement.exec();
    if (!done)
        qWarning("%s: %s", qPrintable(sql), qPrintable(statement.lastError().text()));
    return done;
}

} // namespace

// The switches are static and act on all persistable objects, so one left on would change the
// behaviour of the tests that run after it.
void resetSwitches()
{
    model::persistable::setDisableTriggers(false);
    model::persistable::setDisableValidation(false);
    model::persistable::setDisableUpdateDateTimeModif(false);
    model::persistable::setDisableCheckProjectVersion(false);
    model::persistable::setDisableCreateInverseRelation(false);
}

model_database::model_database()
{
    // Comes first, so that registration and table creation run with the default behaviour whatever
    // ran before.
    resetSwitches();
    model::registerAllClasses();
    m_path = database_test::useFreshSqliteFile(m_dir, QStringLiteral("project.tvl"));
    // Set ahead of createModelTables(), whose statements go through the mapping layer.
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    // A throw-away file need not wait for the disk.
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
    createModelTables();
}

model_database::~model_database()
{
    resetSwitches();
    // The body of a destructor runs before the members are destroyed, so the connections are
    // cleared before m_dir removes the directory with the file. An open file could not be deleted
    // on Windows.
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase model_database::connection() const
{
    // Asked for anew on each call: a QSqlDatabase kept as a member would still refer to the
    // connection while the destructor clears it.
    return kz::KzSqlDatabase::getDatabase();
}

bool model_database::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery statement(connection());
    return run(statement, sql, values);
}

QVariantList model_database::column(const QString &sql, const QVariantList &values) const
{
    QVariantList result;
    QSqlQuery statement(connection());
    // A failed statement gives the same empty list as one without rows; the warning from run()
    // tells them apart. A NULL in the first column still adds an entry, a null QVariant.
    if (!run(statement, sql, values))
        return result;
    while (statement.next())
        result.append(statement.value(0));
    return result;
}

QVariant model_database::value(const QString &sql, const QVariantList &values) const
{
    // Reads all rows even though one is used. To tell a missing row from an empty or zero value,
    // test isValid() on the result, since toString() and toInt() of an invalid QVariant give an
    // empty text and 0.
    const QVariantList all = column(sql, values);
    return all.isEmpty() ? QVariant() : all.first();
}

QStringList messagesOf(const kz::KzInvalidValueX &failures)
{
    // Keeps the order and any repeated messages of the list; an empty result means that no
    // validator objected.
    QStringList messages;
    for (const kz::KzInvalidValue &failure : failures.getList())
        messages.append(failure.getMessage());
    return messages;
}

} // namespace model_test
