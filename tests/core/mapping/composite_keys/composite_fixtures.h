#pragma once

// Classes keyed by several columns, mapped to a temporary SQLite file: an
// order line keyed by (order number, code), with a many-to-one to a product,
// notes that point back to it by both key columns, and tags linked through
// "t_line_tag", whose link columns name both columns of the line; a grid cell
// keyed by three columns (x, y, sheet).

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_primary_key.h"

#include <boost/serialization/nvp.hpp>

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <tuple>
#include <utility>

namespace composite_test {

struct product;
struct note;
struct tag;

using line_key = std::pair<long, QString>;
using cell_key = std::tuple<long, QString, int>;

// Related objects are archived by their plain members.
#define COMPOSITE_TEST_ARCHIVED(first, second)                                                      \
    template <class Archive>                                                                    \
    void serialize(Archive &ar, const unsigned int)                                             \
    {                                                                                           \
        ar &boost::serialization::make_nvp("first", first);                                     \
        ar &boost::serialization::make_nvp("second", second);                                   \
    }

// Table "t_line": the key "key" in columns "order_no|code", "quantity",
// "product_id".
struct line
{
    COMPOSITE_TEST_ARCHIVED(m_id, m_quantity)
    line_key m_id{0, QString()};
    int m_quantity = 0;
    std::shared_ptr<product> m_product;
    QList<std::shared_ptr<note>> m_notes;
    QList<std::shared_ptr<tag>> m_tags;
};

// Table "t_product".
struct product
{
    COMPOSITE_TEST_ARCHIVED(m_id, m_name)
    long m_id = 0;
    QString m_name;
    QList<std::shared_ptr<line>> m_lines;
};

// Table "t_note": its member "line" points to the line by
// "line_order_no|line_code".
struct note
{
    COMPOSITE_TEST_ARCHIVED(m_id, m_text)
    long m_id = 0;
    QString m_text;
    std::shared_ptr<line> m_line;
};

// Table "t_tag".
struct tag
{
    COMPOSITE_TEST_ARCHIVED(m_id, m_label)
    long m_id = 0;
    QString m_label;
    QList<std::shared_ptr<line>> m_lines;
};

// Table "t_cell": the key "key" in columns "x|y|sheet", "content".
struct cell
{
    COMPOSITE_TEST_ARCHIVED(m_id, m_content)
    cell_key m_id{0, QString(), 0};
    QString m_content;
};

using LineHash = QHash<line_key, std::shared_ptr<line>>;
using LineCollection = kz::KzCollection<line_key, std::shared_ptr<line>>;
using CellCollection = kz::KzCollection<cell_key, std::shared_ptr<cell>>;

// A fresh database file, the default connection while it lives, holding the
// tables that create table makes for the five classes (the link table
// included).
class CompositeDatabase
{
public:
    CompositeDatabase();
    // The rows of the statement, columns joined by "|", NULL as "<null>".
    QStringList rows(const QString &sql) const;

private:
    QTemporaryDir m_dir;
};

} // namespace composite_test

KZ_REGISTER_PRIMARY_KEY(composite_test::line, composite_test::line_key)
KZ_REGISTER_PRIMARY_KEY(composite_test::cell, composite_test::cell_key)

KZ_DECLARE_MAPPED_CLASS(composite_test::line, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(composite_test::product, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(composite_test::note, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(composite_test::tag, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(composite_test::cell, kz::trait::no_base_class_defined, 0)
