#pragma once

// A form holding a group box around a table, with one key/value grid over
// it and an enumeration as owner (its meta data or its values).

#include "core/model/project/enumeration.h"
#include "core/view/editors/key_value_params.h"
#include "grid_form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace tvltest {

class key_value_grid_fixture : public grid_form
{
public:
    enum grid_kind { meta_data, enum_values };

    // Without table the grid is given a null table (the form still holds one).
    explicit key_value_grid_fixture(grid_kind kind, bool withTable = true);

    QString baseTitle() const;
    // Adds a pair the way the owner of this grid stores it.
    void addOwnerPair(const QString &key, const QString &value);
    // The owner's pairs as "key=value", in the owner's order.
    QStringList ownerPairs() const;
    // The rows shown, as "key=value", the empty last row included.
    QStringList rows() const;

    QLineEdit *keyEdit(int row) const;
    QLineEdit *valueEdit(int row) const;
    QPushButton *deleteButton(int row) const;

    grid_kind kind;
    std::shared_ptr<model::enumeration> owner;
    std::unique_ptr<view::key_value_params> grid;
};

} // namespace tvltest
