/*
 * Builds the schema from what Qt's SQL driver reports, without any catalogue statement.
 * startProcess takes the lists of table and view names and hands each to updateModel, which turns
 * a name's record into columns and stores the table under its key. beginRead has to succeed before
 * the connection is used.
 */
#include "odbc_import_generic.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"

#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>

namespace plugin {

odbc_import_generic::odbc_import_generic(QSqlDatabase *database) : schema_reader(database) {}

kz_bool odbc_import_generic::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;
    const QStringList tables = m_database->tables(QSql::Tables);
    const QStringList views = m_database->tables(QSql::Views);
    const int total = static_cast<int>(tables.count() + views.count());
    // Tables go first, so a name that the driver lists both as a table and as a view stays a
    // table: the second pass finds its key and skips it.
    updateModel(tables, total, false);
    updateModel(views, total, true);
    return kz_bool(true, 0, QString());
}

void odbc_import_generic::updateModel(const QList<QString> &names, int total, bool isView)
{
    for (int index = 0; index < names.count(); ++index) {
        // Sent before the name is read, and also for names that are skipped. With 3 tables and 1
        // view the values are 25, 50, 75 and then 25 again. A total of 0 never reaches the
        // division, because both lists are then empty.
        Q_EMIT onProcessState(100 * (index + 1) / total);
        const QString &name = names.at(index);
        const long key = textKey(name);
        if (hasTable(key))
            continue;
        const auto columns = std::make_shared<model::list_of_app_column>();
        const auto table = std::make_shared<model::app_table>();
        table->setMetaData(QStringLiteral("TABLE_HASH_ID"), qlonglong(key));
        table->setIsView(isView);
        table->setName(name);
        const QSqlIndex primaryIndex = m_database->primaryIndex(name);
        const QSqlRecord record = m_database->record(name);
        const QString keyField = primaryIndex.count() > 0 ? primaryIndex.fieldName(0) : QString();
        for (int position = 0; position < record.count(); ++position) {
            const QSqlField field = record.field(position);
            const long columnKey = textKey(field.name());
            // Fields without a name are left out, and for a repeated name the first field stays.
            if (field.name().isEmpty() || columns->contains(columnKey))
                continue;
            const auto column = std::make_shared<model::app_column>();
            column->setName(field.name());
            // A field whose type the driver cannot name gets 0, the id of Qt's unknown type.
            column->setType(QVariant(field.metaType().isValid() ? field.metaType().id() : 0));
            // Without a primary index keyField is empty, and the first test then keeps every
            // column unmarked.
            column->setMetaData(QStringLiteral("COLUMN_IS_PRIMARY_KEY"), !keyField.isEmpty() && field.name() == keyField);
            column->setDefaultValue(field.defaultValue().toString());
            column->setMetaData(QStringLiteral("COLUMN_IS_AUTO_VALUE"), field.isAutoValue());
            column->setMetaData(QStringLiteral("COLUMN_IS_GENERATED"), field.isGenerated());
            column->setMetaData(QStringLiteral("COLUMN_IS_READ_ONLY"), field.isReadOnly());
            // Kept as a plain number: -1 for unknown, 0 for optional, 1 for required.
            column->setMetaData(QStringLiteral("COLUMN_REQUIRED_STATUS"), static_cast<int>(field.requiredStatus()));
            column->setMetaData(QStringLiteral("COLUMN_PRECISION"), field.precision());
            column->setMetaData(QStringLiteral("COLUMN_LENGTH"), static_cast<int>(field.length()));
            column->setNotNull(isNotNull(field.requiredStatus()));
            columns->insert(columnKey, column);
        }
        table->setListOfColumns(columns);
        m_tables->insert(key, table);
    }
}

bool odbc_import_generic::isNotNull(QSqlField::RequiredStatus status)
{
    return status == QSqlField::Required;
}

} // namespace plugin
