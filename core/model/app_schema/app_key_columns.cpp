#include "core/model/app_schema/app_key_columns.h"

#include "core/model/app_schema/app_column.h"

namespace model::detail {

QString joinColumns(const list_of_app_column_ptr &columns, const QString &separator,
                    const std::function<QString(const app_column &)> &textOf)
{
    QString joined;
    if (!columns)
        return joined;
    for (long position = 0; position < columns->count(); ++position) {
        const app_column_ptr column = columns->getByPosition(position);
        if (!column)
            continue;
        const QString text = textOf(*column);
        if (!joined.isEmpty() && !text.isEmpty())
            joined += separator;
        joined += text;
    }
    return joined;
}

bool hasSeveralColumns(const list_of_app_column_ptr &columns)
{
    return columns && columns->count() > 1;
}

void terminateColumns(const list_of_app_column_ptr &columns)
{
    if (!columns)
        return;
    for (long position = 0; position < columns->count(); ++position)
        if (const app_column_ptr column = columns->getByPosition(position))
            column->terminate();
}

} // namespace model::detail
