#pragma once

// Small mapped classes whose rows the write operations insert, update, save
// and delete in a temporary SQLite file, with tables made by create table (the
// id is the table's primary key).

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "kzeron/persistable/jz_persistable.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

namespace kz::dao::detail {
class JzDao_Helper;
} // namespace kz::dao::detail

namespace write_test {

// Table "t_item": an auto-increment id, a name that must not be empty and a
// quantity. Each write trigger writes "<trigger> <name> <id>" to the journal,
// then runs the action set for it.
class item : public kz::JzPersistable
{
public:
    item() = default;
    item(long id, const QString &name, int quantity = 0)
        : m_id(id), m_name(name), m_quantity(quantity)
    {
    }

    void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterInsert(kz::dao::detail::JzDao_Helper *helper);
    void kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *helper);
    void kzOnBeforeDelete(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterDelete(kz::dao::detail::JzDao_Helper *helper);

    long m_id = 0;
    QString m_name;
    int m_quantity = 0;

private:
    void trigger(const QString &name, kz::dao::detail::JzDao_Helper *helper);
};

// Table "t_box_state": the state record of a diagram box, keyed by a text,
// without triggers.
struct box_state
{
    QString m_key;
    double m_posX = 0.0;
};

// Table "t_counter": no id member.
struct counter
{
    int m_value = 0;
};

// Table "t_archived": rows are marked in the soft-delete column "deleted_at".
struct archived
{
    long m_id = 0;
    QString m_name;
};

using ItemList = QList<std::shared_ptr<item>>;
using ItemCollection = kz::KzCollection<long, std::shared_ptr<item>>;
using BoxCollection = kz::KzCollection<QString, std::shared_ptr<box_state>>;

using TriggerAction = std::function<void(kz::dao::detail::JzDao_Helper &, item &)>;

// What the item triggers wrote, in order.
QStringList &journal();
// Runs the action whenever the named trigger ("beforeInsert" ...) runs for
// the item of that name.
void onTrigger(const QString &trigger, const QString &itemName, TriggerAction action);
// Records an error in the running operation's helper.
TriggerAction failing();
// Writes a row of "t_log" on the running operation's connection.
TriggerAction writingLog();

// A fresh database file, the default connection while it lives, holding the
// tables of the four classes and "t_log" (one text column), an empty journal
// and no trigger actions.
class WriteDatabase
{
public:
    WriteDatabase();
    ~WriteDatabase();

    WriteDatabase(const WriteDatabase &) = delete;
    WriteDatabase &operator=(const WriteDatabase &) = delete;

    QSqlDatabase connection() const;
    // Runs a statement without values; false (with a test warning) on failure.
    bool exec(const QString &sql) const;
    int rows(const QString &table) const;
    // The first column of each row of a one-column statement.
    QVariantList column(const QString &sql) const;
    // Items stored, as "name:quantity", in id order.
    QStringList items() const;
    // Stores items with ids 1, 2, ... in order, as plain rows.
    void storeItems(const QStringList &names) const;

private:
    QTemporaryDir m_dir;
};

// Switches the database setting read-only while it lives.
class ReadOnlyScope
{
public:
    ReadOnlyScope();
    ~ReadOnlyScope();

    ReadOnlyScope(const ReadOnlyScope &) = delete;
    ReadOnlyScope &operator=(const ReadOnlyScope &) = delete;
};

// Turns the SQL trace on while it lives: each operation's helper writes one
// line starting "[Kzeron] " and its context text.
class TraceScope
{
public:
    TraceScope();
    ~TraceScope();

    TraceScope(const TraceScope &) = delete;
    TraceScope &operator=(const TraceScope &) = delete;
};

// Items of the given names (a null element for an empty name), ids 0.
ItemList itemList(const QStringList &names);
// Items with the given ids and names (a null element for an empty name),
// each with the given quantity.
ItemList itemsWithIds(const QList<long> &ids, const QStringList &names, int quantity);
// The same elements keyed 1, 2, ... in list order.
ItemCollection toCollection(const ItemList &items);
// The ids of the items, 0 for a null element.
QList<long> idsOf(const ItemList &items);

} // namespace write_test

KZ_DECLARE_MAPPED_CLASS(write_test::item, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(write_test::box_state, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(write_test::counter, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(write_test::archived, kz::trait::no_base_class_defined, 0)
