/*
 * Puts one of two grids, for meta data or for enumeration values, on a small form and offers the
 * same calls for both, so that one test body can run on either. The kind given at construction
 * decides which grid class is built and which pairs of the owner are read and written. Pairs reach
 * the table when a test calls fill() on the grid and go back to the owner with file(); in between,
 * rows() and ownerPairs() may differ.
 */
#include "key_value_grid_fixture.h"

#include "core/view/editors/list_enum_values_params.h"
#include "core/view/editors/meta_data_params.h"

namespace tvltest {

key_value_grid_fixture::key_value_grid_fixture(grid_kind gridKind, bool withTable)
    : grid_form(gridKind == meta_data ? QStringLiteral("List of metadata") : QStringLiteral("List of values"), 600),
      kind(gridKind), owner(std::make_shared<model::enumeration>())
{
    QTableWidget *gridTable = withTable ? table : nullptr;
    if (kind == meta_data) {
        // The owner is set through the concrete class, before the pointer is moved into the base
        // class member that the tests use.
        auto metaGrid = std::make_unique<view::meta_data_params>(gridTable, groupBox, groupBox->title());
        metaGrid->setPersistableOwner(owner);
        grid = std::move(metaGrid);
    } else {
        auto valuesGrid = std::make_unique<view::list_enum_values_params>(gridTable, groupBox, groupBox->title());
        valuesGrid->setEnumOwner(owner);
        grid = std::move(valuesGrid);
    }
}

QString key_value_grid_fixture::baseTitle() const
{
    return kind == meta_data ? QStringLiteral("List of metadata") : QStringLiteral("List of values");
}

void key_value_grid_fixture::addOwnerPair(const QString &key, const QString &value)
{
    if (kind == meta_data)
        owner->setMetaData(key, value.isNull() ? QVariant() : QVariant(value));
    else
        owner->addOrModifyKeyValue(key, value);
}

QStringList key_value_grid_fixture::ownerPairs() const
{
    QStringList pairs;
    if (kind == meta_data) {
        for (const QString &key : owner->getAllMetaDataKeys())
            pairs << key + QLatin1Char('=') + owner->getMetaData(key).toString();
        return pairs;
    }
    for (long index = 0; index < owner->getKeyValueCount(); ++index) {
        const auto pair = owner->getKeyValue(index);
        pairs << pair.first + QLatin1Char('=') + pair.second;
    }
    return pairs;
}

QStringList key_value_grid_fixture::rows() const
{
    QStringList shown;
    // Every row must hold line edits in columns 2 and 3, as the results of the casts are used here
    // without a check for null.
    for (int row = 0; row < table->rowCount(); ++row)
        shown << keyEdit(row)->text() + QLatin1Char('=') + valueEdit(row)->text();
    return shown;
}

QLineEdit *key_value_grid_fixture::keyEdit(int row) const
{
    return qobject_cast<QLineEdit *>(table->cellWidget(row, 2));
}

QLineEdit *key_value_grid_fixture::valueEdit(int row) const
{
    return qobject_cast<QLineEdit *>(table->cellWidget(row, 3));
}

QPushButton *key_value_grid_fixture::deleteButton(int row) const
{
    return qobject_cast<QPushButton *>(table->cellWidget(row, 4));
}

} // namespace tvltest
