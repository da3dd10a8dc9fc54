#pragma once

// The plain operations of the mapping benchmark: a ten-member class written,
// read back and rewritten, once through the mapping layer and once through
// hand-written statements doing the same work.

#include "core/mapping/registration/kz_class.h"

#include <QList>
#include <QString>

#include <memory>

namespace mapping_bench {

// Table "t_bench_row": an id numbered by the database and nine members of
// the kinds a model row holds.
struct bench_row
{
    long m_id = 0;
    QString m_name;
    QString m_description;
    QString m_category;
    int m_quantity = 0;
    int m_rank = 0;
    double m_price = 0.0;
    double m_weight = 0.0;
    bool m_active = false;
    qint64 m_stamp = 0;
};

using BenchRows = QList<std::shared_ptr<bench_row>>;

// Milliseconds of each plain operation over all rows.
struct PlainTimes
{
    double insert = 0.0;
    double fetchAll = 0.0;
    double updateAll = 0.0;
};

// Each runs on a fresh SQLite file in its own temporary directory: inserts
// `rows` new objects in one container insert, fetches them all into a new
// list, changes every member but the id and updates them all. A wrong
// result (rows missing, values not read back) ends the program.
PlainTimes timeMappedRows(int rows);
PlainTimes timeHandWrittenRows(int rows);

} // namespace mapping_bench

KZ_DECLARE_MAPPED_CLASS(mapping_bench::bench_row, kz::trait::no_base_class_defined, 0)
