/*
 * Sets up what a row grid needs to run in a test: two entities in an open project, a table in a
 * group box, and one of two grids over that table. The kind chosen at construction decides which
 * grid pointer is filled, and the helpers branch on it, so a test can use either grid through the
 * same calls. Stored objects go into the entity first and reach the table when the test calls
 * fill() on the grid. The second half counts idle widgets over the whole application, not for one
 * fixture.
 */
#include "row_grid_fixture.h"

#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/common_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStandardItemModel>

namespace tvltest {

// The title is chosen from gridKind here because the base class is built before kind is set, so
// baseTitle() cannot be called yet.
row_grid_fixture::row_grid_fixture(grid_kind gridKind)
    : grid_form(gridKind == properties ? QStringLiteral("List of properties") : QStringLiteral("List of relationships"),
                900),
      kind(gridKind)
{
    entity = entity_test::makeEntity(1, QStringLiteral("shop"), QStringLiteral("Book"));
    entity_test::addProperty(entity, entity_test::keyProperty(QStringLiteral("Book_id"), 10));
    author = entity_test::makeEntity(2, QStringLiteral("shop"), QStringLiteral("Author"));
    entity_test::addProperty(author, entity_test::keyProperty(QStringLiteral("Author_id"), 20));
    const model::project_ptr project = entity_test::openProject({entity, author});
    project->setParams(std::make_shared<model::project_params>());
    tools::common_model::getModelAllEntities(true);

    if (kind == properties) {
        propertyGrid = std::make_unique<view::list_properties_params>(table, groupBox, groupBox->title());
        propertyGrid->setEntity(entity);
        propertyGrid->setPropertyId(entity->getPropertyId(false));
    } else {
        relationGrid = std::make_unique<view::list_relations_params>(table, groupBox, groupBox->title());
        relationGrid->setEntity(entity);
    }
}

row_grid_fixture::~row_grid_fixture()
{
    // The order matters: new-row objects are looked up through the grid, so they go before it is
    // reset. Members are destroyed only after this body, so without the explicit resets the grids
    // would outlive closeProject().
    terminateNewRowObjects();
    propertyGrid.reset();
    relationGrid.reset();
    entity_test::closeProject();
}

// What a test files from a new row stays the test's, its parts pointing at
// one another: stored objects go with the project.
void row_grid_fixture::terminateNewRowObjects()
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (kind == properties) {
            const model::property_ptr property = propertyGrid->getPropertyRow(row);
            // Id 0 marks an object made by a new row; addStored() is given ids such as 31 or 100,
            // so its objects are skipped.
            if (property && property->getId() == 0)
                property->terminate();
            continue;
        }
        const model::relationship_ptr relation = relationGrid->getRelationRow(row);
        if (!relation || relation->getId() != 0)
            continue;
        // The property is fetched while the relationship is still intact, then both are
        // terminated.
        if (const model::property_ptr property = relation->getProperty())
            property->terminate();
        relation->terminate();
    }
}

view::row_grid_params *row_grid_fixture::grid() const
{
    // The casts give both branches one type, which the conditional operator needs. The pointer is
    // not owning and dies with the fixture.
    return kind == properties ? static_cast<view::row_grid_params *>(propertyGrid.get())
                              : static_cast<view::row_grid_params *>(relationGrid.get());
}

QString row_grid_fixture::baseTitle() const
{
    return kind == properties ? QStringLiteral("List of properties") : QStringLiteral("List of relationships");
}

void row_grid_fixture::addStored(const QString &name, long id)
{
    // Changes the entity alone; the table shows the new object after the next fill().
    if (kind == properties)
        entity_test::addProperty(entity, entity_test::plainProperty(name, id, 1));
    else
        addRelationProperty(name, id);
}

void row_grid_fixture::addRelationProperty(const QString &name, long id)
{
    const model::property_ptr carrier = entity_test::relationProperty(name, author, id, 1001);
    entity_test::addProperty(entity, carrier);
    // The relationship takes the id of its property: addStored("title", 31) gives both 31, so
    // terminateNewRowObjects() leaves them to the project.
    carrier->getRelation()->setId(id);
}

model::property_ptr row_grid_fixture::rowProperty(int row) const
{
    if (kind == properties)
        return propertyGrid->getPropertyRow(row);
    const model::relationship_ptr relation = relationGrid->getRelationRow(row);
    return relation ? relation->getProperty() : nullptr;
}

QPushButton *row_grid_fixture::deleteButton(int row) const
{
    return cell<QPushButton>(row, kind == properties ? 10 : 15);
}

QCheckBox *row_grid_fixture::checkBox(int row, int column) const
{
    const QWidget *container = table->cellWidget(row, column);
    return container ? container->findChild<QCheckBox *>() : nullptr;
}

QStringList row_grid_fixture::names() const
{
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown << (nameEdit(row) ? nameEdit(row)->text() : QStringLiteral("-"));
    return shown;
}

namespace {

// Pool widgets wait hidden inside their table's viewport; those made
// outside a table have no parent.
bool rgIsPooled(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return true;
    // A cell widget is a child of the table's viewport, so the view is two levels up. isHidden()
    // is used because a row widget in a window not yet shown is not visible, yet not hidden
    // either.
    const auto *view = qobject_cast<const QAbstractItemView *>(parent->parentWidget());
    return view && view->viewport() == parent && widget->isHidden();
}

} // namespace

pooled_widgets pooled_widgets::count()
{
    pooled_widgets pooled;
    // Pools of all living grids are summed, so an exact count needs a single grid.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!rgIsPooled(widget))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const QAbstractItemModel *model = combo->model();
            // Combo boxes are told apart by the shared model they point to, compared by address;
            // one with another model adds to no counter.
            const auto is = [model](const QAbstractItemModel *shared) { return model == shared ? 1 : 0; };
            pooled.typeCombos += is(tools::common_model::getModelPrimitiveType(false));
            pooled.decorationCombos += is(tools::common_model::getModelDecoration());
            pooled.collectionCombos += is(tools::common_model::getModelSimpleCollection());
            pooled.targetCombos += is(tools::common_model::getModelAllEntities(false));
            pooled.relationDecorationCombos += is(tools::common_model::getModelDecorationForRelationship());
            pooled.allCollectionCombos += is(tools::common_model::getModelAllCollection());
        } else if (qobject_cast<QPushButton *>(widget)) {
            ++pooled.buttons;
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            ++(edit->validator() ? pooled.nameRuleEdits : pooled.plainEdits);
        } else if (widget->findChild<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Direct children only, so that a form with check boxes deeper inside is not taken for
            // a container.
            ++pooled.checkBoxContainers;
        }
    }
    return pooled;
}

} // namespace tvltest
