#include "core/view/diagram/box_state_rows.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/tools/prompter.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "kzeron/dao/kz_dao_call_query.h"

#include <QStringList>

#include <memory>

namespace view::box_state_rows {

namespace {

// The SQL condition of the rows of `table` whose place is a number or none.
QString placeIsNumber(const QString &table)
{
    return QStringLiteral("typeof(%1.pos_x) IN ('integer', 'real', 'null') AND typeof(%1.pos_y) IN ('integer', "
                          "'real', 'null')")
        .arg(table);
}

// Keys looked up by one statement, well under SQLite's limit of bound values.
constexpr qsizetype lookupRun = 400;

// The scene owns the boxes: the lists that data access walks only lend them.
template <class Item>
std::shared_ptr<Item> lent(Item *box)
{
    return std::shared_ptr<Item>(box, [](Item *) {});
}

// How many of the boxes' rows exist.
template <class Item>
[[nodiscard]] QSqlError countStored(const QList<Item *> &boxes, long &stored)
{
    QStringList marks;
    QVariantList keys;
    for (const Item *box : boxes) {
        marks << QStringLiteral("?");
        keys << box->getKey();
    }
    const kz::KzSqlQuery query(QStringLiteral("WHERE key IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                               keys);
    return kz::dao::count<Item>(stored, query);
}

template <class Item>
[[nodiscard]] QSqlError saveRun(const QList<Item *> &boxes)
{
    long stored = 0;
    if (const QSqlError error = countStored(boxes, stored); error.isValid())
        return error;
    if (stored != 0 && stored != boxes.size()) {
        for (Item *box : boxes)
            if (const QSqlError error = box->kzSave(); error.isValid())
                return error;
        return QSqlError();
    }
    QList<std::shared_ptr<Item>> rows;
    rows.reserve(boxes.size());
    for (Item *box : boxes)
        rows << lent(box);
    // Every row is known to exist, or none is: one prepared statement writes
    // them all, run once per row (a batch would bind every value twice, as
    // SQLite has no batch of its own).
    return stored == 0 ? kz::dao::insert(rows, nullptr, false) : kz::dao::update(rows, nullptr, {}, false);
}

template <class Item>
[[nodiscard]] QSqlError saveKind(const QList<base_item *> &boxes)
{
    QList<Item *> kind;
    for (base_item *box : boxes)
        if (auto *item = dynamic_cast<Item *>(box))
            kind << item;
    for (qsizetype from = 0; from < kind.size(); from += lookupRun)
        if (const QSqlError error = saveRun(kind.mid(from, lookupRun)); error.isValid())
            return error;
    return QSqlError();
}

} // namespace

template <class Box>
kz::KzCollection<QString, std::shared_ptr<Box>> fetchSaved(const QString &message, bool &read,
                                                           QSet<QString> &unreadPlaces)
{
    const QString table = kz::KzSingleton<kz::KzClass<Box>>::getSingleton()->getName();
    kz::KzCollection<QString, std::shared_ptr<Box>> rows;
    const kz::KzSqlQuery numbered(QStringLiteral("WHERE ") + placeIsNumber(table));
    kz::KzSqlQuery others(QStringLiteral("SELECT key FROM %1 WHERE NOT (%2)").arg(table, placeIsNumber(table)));
    QSqlError error = kz::dao::fetch_by_query(numbered, rows);
    if (!error.isValid())
        error = kz::dao::call_query(others);
    read = !error.isValid();
    if (error.isValid()) {
        rows.clear();
        tools::prompter::current().critical(nullptr, QStringLiteral("Tavrelo"), message + error.text());
        return rows;
    }
    for (long row = 0; row < others.getSqlResultRowCount(); ++row)
        unreadPlaces.insert(others.getSqlResultAt(row, 0L).toString());
    return rows;
}

template kz::KzCollection<QString, std::shared_ptr<entity_item>> fetchSaved<entity_item>(const QString &, bool &,
                                                                                         QSet<QString> &);
template kz::KzCollection<QString, std::shared_ptr<enumeration_item>>
fetchSaved<enumeration_item>(const QString &, bool &, QSet<QString> &);
template kz::KzCollection<QString, std::shared_ptr<comment_item>> fetchSaved<comment_item>(const QString &, bool &,
                                                                                           QSet<QString> &);

[[nodiscard]] QSqlError save(const QList<base_item *> &boxes)
{
    if (const QSqlError error = saveKind<entity_item>(boxes); error.isValid())
        return error;
    if (const QSqlError error = saveKind<enumeration_item>(boxes); error.isValid())
        return error;
    return saveKind<comment_item>(boxes);
}

} // namespace view::box_state_rows
