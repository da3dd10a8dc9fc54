#include "core/view/diagram/box_state_rows.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"

#include <QStringList>

#include <memory>

namespace view::box_state_rows {

namespace {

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

[[nodiscard]] QSqlError save(const QList<base_item *> &boxes)
{
    if (const QSqlError error = saveKind<entity_item>(boxes); error.isValid())
        return error;
    if (const QSqlError error = saveKind<enumeration_item>(boxes); error.isValid())
        return error;
    return saveKind<comment_item>(boxes);
}

} // namespace view::box_state_rows
