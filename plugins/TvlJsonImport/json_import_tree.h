#pragma once

// The JSON text of the import read into a value: a syntax error, text that
// is not UTF-8, arrays and objects nested deeper than QJsonDocument accepts,
// and a key given twice in one object end the read, named with their offset.

#include <QJsonValue>
#include <QString>

namespace plugin::json_import_tree {

struct read_tree
{
    QJsonValue value;
    // The deepest nesting of arrays and objects, the root's being 1.
    int depth = 0;
    // Empty when the whole text was read; else the fault and its offset.
    QString fault;
    qsizetype offset = 0;
};

read_tree read(const QByteArray &bytes);

} // namespace plugin::json_import_tree
