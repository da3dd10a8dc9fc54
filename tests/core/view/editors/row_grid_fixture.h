#pragma once

// A form holding a group box around a table, with a property or a
// relationship grid over it, and the entity "shop::Book" (key "Book_id")
// beside the entity "shop::Author" (key "Author_id") in a current project
// held in memory with the default project settings.

#include "core/model/project/entity.h"
#include "core/view/editors/list_properties_params.h"
#include "core/view/editors/list_relations_params.h"
#include "grid_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <memory>

namespace tvltest {

class row_grid_fixture : public grid_form
{
public:
    enum grid_kind { properties, relations };

    explicit row_grid_fixture(grid_kind kind);
    ~row_grid_fixture();

    view::row_grid_params *grid() const;
    QString baseTitle() const;

    // A stored plain property (properties) or a stored many-to-one
    // relationship to Author (relations) of the entity.
    void addStored(const QString &name, long id);
    // A property carrying a relationship, whatever the grid.
    void addRelationProperty(const QString &name, long id);

    template <class W>
    W *cell(int row, int column) const
    {
        return qobject_cast<W *>(table->cellWidget(row, column));
    }
    QLineEdit *nameEdit(int row) const { return cell<QLineEdit>(row, 3); }
    QPushButton *deleteButton(int row) const;
    // The check box inside the centred container of a cell.
    QCheckBox *checkBox(int row, int column) const;
    // The property of the row's object (the relationship's, in the
    // relationship grid); null when it has none.
    model::property_ptr rowProperty(int row) const;
    // The names shown, the empty last row included.
    QStringList names() const;

    grid_kind kind;
    model::entity_ptr entity;
    model::entity_ptr author;
    std::unique_ptr<view::list_properties_params> propertyGrid;
    std::unique_ptr<view::list_relations_params> relationGrid;

private:
    void terminateNewRowObjects();
};

// The widgets waiting in pools, by kind.
struct pooled_widgets
{
    int typeCombos = 0;
    int decorationCombos = 0;
    int collectionCombos = 0;
    int targetCombos = 0;
    int relationDecorationCombos = 0;
    int allCollectionCombos = 0;
    int buttons = 0;
    int nameRuleEdits = 0;
    int plainEdits = 0;
    int checkBoxContainers = 0;

    static pooled_widgets count();
};

} // namespace tvltest
