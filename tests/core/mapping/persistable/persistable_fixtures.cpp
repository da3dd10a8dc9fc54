/*
 * Implements the shelf and part fixtures: their fetch hooks, their mapping and validators, helpers
 * that build collections and describe them as strings, and a temporary SQLite database. The hooks
 * share two function-local statics, a journal they append to and the name of the hook that is to
 * fail, and creating a database object clears both. Tests create that object first, since it opens
 * the connection and the tables that the other database methods use. Rows are stored and read back
 * with plain SQL, so the mapping code is checked against something independent of it.
 */
#include "core/mapping/persistable/persistable_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/persistable/kz_new_persistable_collection.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/mapping/support/kz_validator.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/support/jz_collection.h"

#include <QJsonArray>
#include <QSqlDriver>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>


namespace persistable_test {
namespace {

// Writes the entry before looking at failAt(), so a failing hook also shows in the journal. The
// match is on the whole text: "before A" fails only the hook before the fetch of a shelf labelled
// A. With failAt() empty nothing fails, as an entry always starts with "before " or "after ".
void hook(const QString &entry, kz::dao::detail::JzDao_Helper *helper)
{
    journal().append(entry);
    if (entry == failAt() && helper)
        helper->updateError(QSqlError(QStringLiteral("hook failed"), entry,
                                      QSqlError::StatementError));
}

template <class T>
void createTable()
{
    // A failure is only a warning here; the constructor carries on, and later statements on the
    // table would then fail.
    const QSqlError error = kz::dao::create_table<T>();
    if (error.isValid())
        qWarning("%s", qPrintable(error.text()));
}

} // namespace

// Uses the label the object holds at the time of the call, so what is written before a fetch can
// differ from what is written after it.
void shelf::kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *helper)
{
    hook(QStringLiteral("before ") + m_label, helper);
}

void shelf::kzOnAfterFetch(kz::dao::detail::JzDao_Helper *helper)
{
    hook(QStringLiteral("after ") + m_label, helper);
}

// Returned by reference so that callers can clear it; the lines outlive a single test.
QStringList &journal()
{
    static QStringList lines;
    return lines;
}

QString &failAt()
{
    static QString entry;
    return entry;
}

std::shared_ptr<kz::JzPersistableCollection> newShelves(bool asList)
{
    // Shelves and their parts point at each other: when the list goes, its
    // shelves' parts let go of their shelf, so that both are freed.
    std::shared_ptr<kz::JzPersistableCollection> made = kz::newPersistableCollection<shelf>(asList);
    // The returned pointer has its own reference count, and its deleter keeps the real owner alive
    // through the captured copy.
    kz::JzPersistableCollection *shelves = made.get();
    return std::shared_ptr<kz::JzPersistableCollection>(
        shelves, [made](kz::JzPersistableCollection *list) mutable {
            // A shelf with two parts has three references, one from the list and two from its
            // parts. Dropping the list alone would leave two, and neither side would ever be
            // freed.
            for (long i = 0; i < list->__count(); ++i) {
                const std::shared_ptr<shelf> owner = shelfAt(*list, i);
                for (long j = 0; owner && owner->m_parts && j < owner->m_parts->count(); ++j) {
                    if (const auto &item = owner->m_parts->getByPosition(j))
                        item->m_shelf.reset();
                }
            }
            // Must come last: it gives up the captured reference, after which the list may no
            // longer be touched.
            made.reset();
        });
}

std::shared_ptr<kz::JzPersistableCollection> newParts(bool asList)
{
    return kz::newPersistableCollection<part>(asList);
}

std::shared_ptr<shelf> shelfAt(const kz::JzPersistableCollection &shelves, long index)
{
    // The cast turns both an empty element and an object of another class into a null pointer,
    // which the callers test for.
    return std::dynamic_pointer_cast<shelf>(shelves.__at(index));
}

std::shared_ptr<part> partAt(const kz::JzPersistableCollection &parts, long index)
{
    return std::dynamic_pointer_cast<part>(parts.__at(index));
}

QStringList shelvesOf(const kz::JzPersistableCollection &shelves)
{
    QStringList described;
    for (long i = 0; i < shelves.__count(); ++i) {
        const std::shared_ptr<shelf> element = shelfAt(shelves, i);
        described.append(element ? QStringLiteral("%1:%2").arg(element->m_id).arg(element->m_label)
                                 : QStringLiteral("-"));
    }
    return described;
}

QStringList partsOf(const kz::JzPersistableCollection &parts)
{
    QStringList described;
    for (long i = 0; i < parts.__count(); ++i) {
        const std::shared_ptr<part> element = partAt(parts, i);
        described.append(element ? QStringLiteral("%1:%2:%3")
                                       .arg(element->m_id)
                                       .arg(element->m_name)
                                       .arg(element->m_quantity)
                                 : QStringLiteral("-"));
    }
    return described;
}

namespace {

template <class T>
void appendKeys(const kz::JzPersistableCollection &collection, QList<long> &keys)
{
    // The cast yields null for a list and for a collection of another element type, and the loop
    // then adds nothing.
    const auto *keyed = dynamic_cast<const kz::KzCollection<long, std::shared_ptr<T>> *>(&collection);
    for (long i = 0; keyed && i < keyed->count(); ++i)
        keys.append(keyed->getKeyByPosition(i));
}

} // namespace

QList<long> keysOf(const kz::JzPersistableCollection &collection)
{
    // Both element types are tried in turn; the one that does not match contributes no keys.
    QList<long> keys;
    appendKeys<shelf>(collection, keys);
    appendKeys<part>(collection, keys);
    return keys;
}

bool isExpected(const QSqlError &result, const QString &error)
{
    // With no error expected, the text test holds trivially because every string contains the
    // empty one, so validity alone decides. A hook's error text contains both "hook failed" and
    // the entry, so either can be expected.
    if (result.isValid() == !error.isEmpty() && result.text().contains(error))
        return true;
    qWarning("expected \"%s\", got \"%s\"", qPrintable(error), qPrintable(result.text()));
    return false;
}

void addParts(kz::JzPersistableCollection &shelves, const QStringList &parts)
{
    for (long i = 0; i < shelves.__count(); ++i) {
        const std::shared_ptr<shelf> owner = shelfAt(shelves, i);
        if (!owner)
            continue;
        // Replaces whatever parts the shelf had; calling this twice does not add up.
        owner->m_parts = std::make_shared<PartCollection>();
        for (const QString &described : parts) {
            // The name ends at the first colon, so "nut:5" gives the name "nut" and the quantity
            // 5. A missing or unreadable number gives 0.
            auto added = std::make_shared<part>(described.section(QLatin1Char(':'), 0, 0),
                                                described.section(QLatin1Char(':'), 1).toInt());
            // This back pointer closes a reference cycle between shelf and part, which the deleter
            // set in newShelves breaks again.
            added->m_shelf = owner;
            owner->m_parts->insert(0, added);
        }
    }
}

void fillShelves(kz::JzPersistableCollection &shelves, const QStringList &entries)
{
    // Decides the JSON shape: a keyed collection reads "key"/"value" objects, a list reads the
    // bare elements.
    const bool keyed = dynamic_cast<kz::JzCollection *>(&shelves) != nullptr;
    QJsonArray items;
    for (const QString &entry : entries) {
        // "3:Tools" gives id 3 and label "Tools", and a label may itself hold colons. The entry
        // "-" has no number, so in a keyed collection its null value goes under key 0.
        const QString id = entry.section(QLatin1Char(':'), 0, 0);
        const QJsonValue object =
            entry == QLatin1String("-")
                ? QJsonValue()
                : QJsonValue(QJsonObject{{"id", id.toLongLong()},
                                         {"label", entry.section(QLatin1Char(':'), 1)}});
        if (keyed)
            items.append(QJsonObject{{"key", id.toLongLong()}, {"value", object}});
        else
            items.append(object);
    }
    const kz::KzBool read = shelves.fromJson_(items, QString());
    if (!read)
        qWarning("%s", qPrintable(read.getDescription()));
}

PersistableDatabase::PersistableDatabase()
{
    // The file must be in place before any statement below, since they all run on the default
    // connection.
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("persistable.db"));
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    // A throw-away file need not wait for the disk.
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
    createTable<shelf>();
    createTable<part>();
    // Cleared after the tables are made, so that a test starts without entries left by an earlier
    // one.
    journal().clear();
    failAt().clear();
}

PersistableDatabase::~PersistableDatabase()
{
    failAt().clear();
    // The body runs before m_dir is destroyed, so the databases are cleared before the temporary
    // directory is removed.
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase PersistableDatabase::connection() const
{
    return kz::KzSqlDatabase::getDatabase();
}

bool PersistableDatabase::exec(const QString &sql, const QVariantList &values) const
{
    // Values bind by position, the first to the first question mark. When preparing fails,
    // execution is skipped and lastError() still holds the reason.
    QSqlQuery statement(connection());
    bool done = statement.prepare(sql);
    for (const QVariant &value : values)
        statement.addBindValue(value);
    done = done && statement.exec();
    if (!done)
        qWarning("%s: %s", qPrintable(sql), qPrintable(statement.lastError().text()));
    return done;
}

QStringList PersistableDatabase::column(const QString &sql) const
{
    QStringList values;
    QSqlQuery statement(connection());
    if (!statement.exec(sql))
        qWarning("%s: %s", qPrintable(sql), qPrintable(statement.lastError().text()));
    // After a failed statement next() returns false, so the result is an empty list along with the
    // warning.
    while (statement.next())
        values.append(statement.value(0).toString());
    return values;
}

QStringList PersistableDatabase::shelves() const
{
    return column(QStringLiteral("SELECT id || ':' || label FROM t_shelf ORDER BY id"));
}

QStringList PersistableDatabase::parts() const
{
    // In SQL, joining with NULL gives NULL, so without IFNULL a part that has no shelf would come
    // back as an empty string instead of ending in ":0".
    return column(QStringLiteral("SELECT id || ':' || name || ':' || quantity || ':' || "
                                 "IFNULL(shelf_id, 0) FROM t_part ORDER BY id"));
}

void PersistableDatabase::storeShelves(const QStringList &labels) const
{
    // Incremented before use, so the labels "A" and "B" get the ids 1 and 2. Storing shelves a
    // second time in the same database would collide with those ids.
    long id = 0;
    for (const QString &label : labels)
        exec(QStringLiteral("INSERT INTO t_shelf (id, label) VALUES (?, ?)"),
             {QVariant::fromValue(++id), label});
}

void PersistableDatabase::storeParts(long shelfId, const QStringList &parts) const
{
    for (const QString &stored : parts) {
        const QStringList fields = stored.split(QLatin1Char(':'));
        // The id is left out so that the database numbers the row. Shelf id 0 is stored as NULL,
        // and value() gives an empty entry instead of failing when the quantity is missing.
        exec(QStringLiteral("INSERT INTO t_part (name, quantity, shelf_id) VALUES (?, ?, ?)"),
             {fields.value(0), fields.value(1).toInt(),
              shelfId ? QVariant::fromValue(shelfId) : QVariant()});
    }
}

} // namespace persistable_test

using namespace persistable_test;

namespace {

// A validator of shelves that adds the message when the check fails.
std::shared_ptr<kz::KzValidator<shelf>> shelfCheck(const QString &message,
                                                   bool (*check)(const shelf &))
{
    // The message is captured by value because the check runs long after this call. The check is a
    // plain function pointer, so the lambdas passed in cannot capture anything.
    auto validator = std::make_shared<kz::KzValidator<shelf>>();
    validator->setFunctionObject([message, check](shelf *object, kz::KzInvalidValueX &failures) {
        if (!check(*object))
            failures.insert(message, QStringLiteral("label"));
    });
    return validator;
}

} // namespace

template <>
void kz::register_class(kz::KzClass<shelf> &descriptor)
{
    // The table and column names must agree with the SQL text used by the database methods above.
    descriptor.setName(QStringLiteral("t_shelf"));
    kz::KzDataMemberX<shelf> *registry = descriptor.dataMemberX();
    registry->id(&shelf::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&shelf::m_label, QStringLiteral("label"));
    // Names the column on the part's side; it has to be the same "shelf_id" that the part maps as
    // its many-to-one relation.
    registry->relationOneToMany(&shelf::m_parts, QStringLiteral("list_parts"),
                                QStringLiteral("shelf_id"));

    // An empty label fails only the default check: its length 0 is within 8, and the upper-case
    // check lets it pass explicitly, since reading the first character of an empty string is not
    // allowed. "Cupboard" with 8 characters passes the "short" group, while "cupboards" fails both
    // named groups.
    kz::JzValidatorX *validators = descriptor.getAllValidator();
    validators->insertIntoGroup(QString(), shelfCheck(QStringLiteral("label is empty"),
                                                      [](const shelf &object) {
                                                          return !object.m_label.isEmpty();
                                                      }));
    validators->insertIntoGroup(QStringLiteral("short"),
                                shelfCheck(QStringLiteral("label is too long"),
                                           [](const shelf &object) {
                                               return object.m_label.size() <= 8;
                                           }));
    validators->insertIntoGroup(QStringLiteral("upper"),
                                shelfCheck(QStringLiteral("label is not capitalised"),
                                           [](const shelf &object) {
                                               return object.m_label.isEmpty()
                                                      || object.m_label.at(0).isUpper();
                                           }));
}

template <>
void kz::register_class(kz::KzClass<part> &descriptor)
{
    descriptor.setName(QStringLiteral("t_part"));
    kz::KzDataMemberX<part> *registry = descriptor.dataMemberX();
    registry->id(&part::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&part::m_name, QStringLiteral("name"));
    registry->add(&part::m_quantity, QStringLiteral("quantity"));
    // The owning side of the relation: the column lives in this table, and a null m_shelf stands
    // for a part without a shelf.
    registry->relationManyToOne(&part::m_shelf, QStringLiteral("shelf_id"));
}

KZ_IMPLEMENT_MAPPED_ARCHIVE(persistable_test::shelf)
KZ_IMPLEMENT_MAPPED_ARCHIVE(persistable_test::part)
