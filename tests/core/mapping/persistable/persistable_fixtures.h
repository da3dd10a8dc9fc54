#pragma once

// Small mapped classes that the persistable list and the persistable
// collection hold, on temporary SQLite files. The tests reach them only
// through the collection interface.

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/members/kz_convert_related_json.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/persistable/jz_persistable_collection.h"
#include "support/statement_log.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QTest>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

namespace kz::dao::detail {
class JzDao_Helper;
} // namespace kz::dao::detail

namespace persistable_test {

class part;
using PartCollection = kz::KzCollection<long, std::shared_ptr<part>>;

// Table "t_shelf": an id numbered by the database, a label and the parts on
// it (one-to-many "list_parts" through the parts' "shelf_id"). Validators:
// the default group wants a label, the group "short" at most 8 characters
// and the group "upper" an upper-case first letter. Its fetch hooks write
// "before <label>" and "after <label>" to the journal; the hook named by
// failAt() records an error in the helper.
class shelf : public kz::JzPersistable
{
public:
    shelf() = default;
    explicit shelf(const QString &label) : m_label(label) {}

    void kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterFetch(kz::dao::detail::JzDao_Helper *helper);

    long m_id = 0;
    QString m_label;
    std::shared_ptr<PartCollection> m_parts;
};

// Table "t_part": an id numbered by the database, a name, a quantity and the
// shelf it stands on (many-to-one "shelf_id").
class part : public kz::JzPersistable
{
public:
    part() = default;
    part(const QString &name, int quantity) : m_name(name), m_quantity(quantity) {}

    long m_id = 0;
    QString m_name;
    int m_quantity = 0;
    std::shared_ptr<shelf> m_shelf;
};

// What the shelf hooks wrote, in order.
QStringList &journal();
// The hook ("before <label>" or "after <label>") that records an error.
QString &failAt();

// A new, empty persistable list (asList) or keyed collection of the class.
std::shared_ptr<kz::JzPersistableCollection> newShelves(bool asList);
std::shared_ptr<kz::JzPersistableCollection> newParts(bool asList);

// The shelf or part at a position of a collection, null when there is none.
std::shared_ptr<shelf> shelfAt(const kz::JzPersistableCollection &shelves, long index);
std::shared_ptr<part> partAt(const kz::JzPersistableCollection &parts, long index);

// "<id>:<label>" of each shelf, "-" for an empty element.
QStringList shelvesOf(const kz::JzPersistableCollection &shelves);
// "<id>:<name>:<quantity>" of each part, "-" for an empty element.
QStringList partsOf(const kz::JzPersistableCollection &parts);

// The keys of a keyed collection of shelves or parts, in its order; none
// for a list.
QList<long> keysOf(const kz::JzPersistableCollection &collection);

// Fills a collection of shelves through its JSON reading: a new shelf for
// each "<id>:<label>", an empty pointer for "-".
void fillShelves(kz::JzPersistableCollection &shelves, const QStringList &entries);

// Adds a row for each kind of container, the list first, named by the kind
// and the behaviour, with the list flag as first column and then the values.
template <class... Values>
void addBothKinds(const QString &behaviour, const Values &...values)
{
    QTestData &listRow = QTest::newRow(qPrintable(QStringLiteral("list: ") + behaviour));
    ((listRow << true) << ... << values);
    QTestData &keyedRow =
        QTest::newRow(qPrintable(QStringLiteral("keyed collection: ") + behaviour));
    ((keyedRow << false) << ... << values);
}

// Whether the result is an error exactly when one is expected, and holds its text.
bool isExpected(const QSqlError &result, const QString &error);

// Gives each shelf of a collection new parts "<name>:<quantity>", not
// stored, each pointing back to its shelf.
void addParts(kz::JzPersistableCollection &shelves, const QStringList &parts);

// A fresh database file as the default connection while it lives, holding
// the tables of both classes, an empty journal and no failing hook.
class PersistableDatabase
{
public:
    PersistableDatabase();
    ~PersistableDatabase();

    PersistableDatabase(const PersistableDatabase &) = delete;
    PersistableDatabase &operator=(const PersistableDatabase &) = delete;

    QSqlDatabase connection() const;
    // Runs one statement with positional values; false (with a test warning)
    // on failure.
    bool exec(const QString &sql, const QVariantList &values = QVariantList()) const;
    // The first column of each row of a statement.
    QStringList column(const QString &sql) const;
    // "<id>:<label>" of every stored shelf, in id order.
    QStringList shelves() const;
    // "<id>:<name>:<quantity>:<shelf id>" of every stored part, in id order.
    QStringList parts() const;
    // Stores shelves of these labels with ids 1, 2, ... in order.
    void storeShelves(const QStringList &labels) const;
    // Stores parts "<name>:<quantity>" on the shelf of that id (0: none),
    // numbered on by the database.
    void storeParts(long shelfId, const QStringList &parts) const;

private:
    QTemporaryDir m_dir;
};

using StatementLog = tvltest::StatementLog;

} // namespace persistable_test

KZ_DECLARE_MAPPED_CLASS(persistable_test::shelf, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(persistable_test::part, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_ARCHIVE(persistable_test::shelf)
KZ_DECLARE_MAPPED_ARCHIVE(persistable_test::part)

// Keyed collections of parts are written as a plain array of parts, keyed
// back by id when read; those of shelves as "key"/"value" pairs.
template <>
struct kz::trait::json_collection_as_list<persistable_test::part> : std::true_type
{
};
