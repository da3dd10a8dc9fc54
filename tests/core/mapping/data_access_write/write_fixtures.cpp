/*
 * Gives tests a temporary SQLite database, mapped sample classes and a record of the triggers that
 * ran. Constructing a WriteDatabase makes the tables and empties two function-local statics, the
 * journal and the table of trigger actions. Plain rows and actions are then added, and during a
 * write each trigger method of item goes through item::trigger(), which appends to the journal and
 * looks up an action. The statics and the database singleton are shared by the whole process, so
 * onTrigger() has to follow the WriteDatabase, which would otherwise clear its action.
 */
#include "core/mapping/data_access_write/write_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/support/kz_validator.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/registry/kz_soft_delete.h"

#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace write_test {
namespace {

QHash<QPair<QString, QString>, TriggerAction> &actions()
{
    static QHash<QPair<QString, QString>, TriggerAction> registered;
    return registered;
}

template <class T>
void createTable()
{
    const QSqlError error = kz::dao::create_table<T>();
    if (error.isValid())
        qWarning("%s", qPrintable(error.text()));
}

} // namespace

void item::trigger(const QString &name, kz::dao::detail::JzDao_Helper *helper)
{
    journal().append(name + QLatin1Char(' ') + m_name + QLatin1Char(' ') + QString::number(m_id));
    // value() gives an empty function for a pair without an action, and calling an empty
    // std::function throws, hence the test below. The line above is written first so that a
    // failing trigger still shows in the journal, as "beforeUpdate z 1".
    const TriggerAction action = actions().value(qMakePair(name, m_name));
    if (action && helper)
        action(*helper, *this);
}

void item::kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *helper)
{
    trigger(QStringLiteral("beforeInsert"), helper);
}

void item::kzOnAfterInsert(kz::dao::detail::JzDao_Helper *helper)
{
    trigger(QStringLiteral("afterInsert"), helper);
}

void item::kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *helper)
{
    trigger(QStringLiteral("beforeUpdate"), helper);
}

void item::kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *helper)
{
    trigger(QStringLiteral("afterUpdate"), helper);
}

void item::kzOnBeforeDelete(kz::dao::detail::JzDao_Helper *helper)
{
    trigger(QStringLiteral("beforeDelete"), helper);
}

void item::kzOnAfterDelete(kz::dao::detail::JzDao_Helper *helper)
{
    trigger(QStringLiteral("afterDelete"), helper);
}

QStringList &journal()
{
    static QStringList lines;
    return lines;
}

void onTrigger(const QString &trigger, const QString &itemName, TriggerAction action)
{
    actions().insert(qMakePair(trigger, itemName), std::move(action));
}

// text() of the error joins both parts, so a test can look for "trigger failed" and also see which
// item raised it.
TriggerAction failing()
{
    return [](kz::dao::detail::JzDao_Helper &helper, item &object) {
        helper.updateError(QSqlError(QStringLiteral("trigger failed"), object.m_name,
                                     QSqlError::StatementError));
    };
}

TriggerAction writingLog()
{
    // The query runs on the helper's own connection, so the log row belongs to the operation's
    // transaction and goes when that is rolled back.
    return [](kz::dao::detail::JzDao_Helper &helper, item &object) {
        QSqlQuery log(helper.database());
        log.prepare(QStringLiteral("INSERT INTO t_log (line) VALUES (:line)"));
        log.bindValue(QStringLiteral(":line"), object.m_name);
        if (!log.exec())
            helper.updateError(log.lastError());
    };
}

WriteDatabase::WriteDatabase()
{
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("write.db"));
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    createTable<item>();
    createTable<box_state>();
    createTable<counter>();
    createTable<archived>();
    exec(QStringLiteral("CREATE TABLE t_log (line TEXT)"));
    journal().clear();
    actions().clear();
}

// The connections are dropped in the body, thus before the member m_dir is destroyed and removes
// its directory with the file in it.
WriteDatabase::~WriteDatabase()
{
    actions().clear();
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase WriteDatabase::connection() const
{
    return kz::KzSqlDatabase::getDatabase();
}

bool WriteDatabase::exec(const QString &sql) const
{
    QSqlQuery statement(connection());
    if (statement.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(statement.lastError().text()));
    return false;
}

// Gives -1 when the count could not be read, which keeps a failed query apart from an empty table.
// The name is joined into the text since SQL cannot bind a table name.
int WriteDatabase::rows(const QString &table) const
{
    const QVariantList counted = column(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return counted.isEmpty() ? -1 : counted.first().toInt();
}

QVariantList WriteDatabase::column(const QString &sql) const
{
    QVariantList values;
    QSqlQuery statement(connection());
    // After a failure next() is false at once, so the caller gets a warning and an empty list.
    if (!statement.exec(sql))
        qWarning("%s: %s", qPrintable(sql), qPrintable(statement.lastError().text()));
    while (statement.next())
        values.append(statement.value(0));
    return values;
}

QStringList WriteDatabase::items() const
{
    QStringList stored;
    for (const QVariant &row : column(
             QStringLiteral("SELECT name || ':' || quantity FROM t_item ORDER BY id")))
        stored.append(row.toString());
    return stored;
}

// Plain SQL goes past the mapping, so no validation, trigger or journal line comes from the
// set-up.
void WriteDatabase::storeItems(const QStringList &names) const
{
    QSqlQuery statement(connection());
    statement.prepare(QStringLiteral("INSERT INTO t_item (id, name, quantity) VALUES (?, ?, 0)"));
    long id = 0;
    for (const QString &name : names) {
        // Counting up first makes the first id 1. fromValue() is used because QVariant has no
        // constructor for long.
        statement.addBindValue(QVariant::fromValue(++id));
        statement.addBindValue(name);
        if (!statement.exec())
            qWarning("%s", qPrintable(statement.lastError().text()));
    }
}

ReadOnlyScope::ReadOnlyScope()
{
    kz::KzSqlDatabase::getSingleton()->setReadOnly(true);
}

ReadOnlyScope::~ReadOnlyScope()
{
    kz::KzSqlDatabase::getSingleton()->setReadOnly(false);
}

TraceScope::TraceScope()
{
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
}

TraceScope::~TraceScope()
{
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
}

ItemList itemList(const QStringList &names)
{
    ItemList items;
    for (const QString &name : names)
        items.append(name.isEmpty() ? nullptr : std::make_shared<item>(0, name));
    return items;
}

// The length comes from ids, and names must be at least as long, or names.at() goes out of range.
// The id of a null element is dropped.
ItemList itemsWithIds(const QList<long> &ids, const QStringList &names, int quantity)
{
    ItemList items;
    for (qsizetype i = 0; i < ids.size(); ++i)
        items.append(names.at(i).isEmpty()
                         ? nullptr
                         : std::make_shared<item>(ids.at(i), names.at(i), quantity));
    return items;
}

// Null elements take a key as well: {x, null, z} gets keys 1, 2 and 3.
ItemCollection toCollection(const ItemList &items)
{
    ItemCollection collection;
    long key = 0;
    for (const std::shared_ptr<item> &element : items)
        collection.insert(++key, element);
    return collection;
}

QList<long> idsOf(const ItemList &items)
{
    QList<long> ids;
    for (const std::shared_ptr<item> &element : items)
        ids.append(element ? element->m_id : 0);
    return ids;
}

} // namespace write_test

using namespace write_test;

template <>
void kz::register_class(kz::KzClass<item> &descriptor)
{
    descriptor.setName(QStringLiteral("t_item"));
    kz::KzDataMemberX<item> *registry = descriptor.dataMemberX();
    registry->id(&item::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&item::m_name, QStringLiteral("name"));
    registry->add(&item::m_quantity, QStringLiteral("quantity"));

    auto validator = std::make_shared<kz::KzValidator<item>>();
    // The name is trimmed first, so " " is refused like an empty name.
    validator->setFunctionObject([](item *object, kz::KzInvalidValueX &failures) {
        if (object->m_name.trimmed().isEmpty())
            failures.insert(QStringLiteral("name is empty"), QStringLiteral("name"));
    });
    descriptor.getAllValidator()->insertIntoGroup(QString(), validator);
}

template <>
void kz::register_class(kz::KzClass<box_state> &descriptor)
{
    descriptor.setName(QStringLiteral("t_box_state"));
    kz::KzDataMemberX<box_state> *registry = descriptor.dataMemberX();
    registry->id(&box_state::m_key, QStringLiteral("key"));
    registry->add(&box_state::m_posX, QStringLiteral("pos_x"));
}

template <>
void kz::register_class(kz::KzClass<counter> &descriptor)
{
    descriptor.setName(QStringLiteral("t_counter"));
    // Leaving out id() is what sets this class apart: operations that select a row by id cannot
    // build a statement for it.
    descriptor.dataMemberX()->add(&counter::m_value, QStringLiteral("value"));
}

template <>
void kz::register_class(kz::KzClass<archived> &descriptor)
{
    descriptor.setName(QStringLiteral("t_archived"));
    descriptor.setSoftDelete(kz::KzSoftDelete(QStringLiteral("deleted_at")));
    kz::KzDataMemberX<archived> *registry = descriptor.dataMemberX();
    registry->id(&archived::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&archived::m_name, QStringLiteral("name"));
}
