/*
 * Fills a grid with an entity's properties and copies the edits back into the same property
 * objects. readObjectsToShow() gathers the entity's and the base entity's properties,
 * addObjectRows() filters them, and addTableRow() shows each on widgets the row already has or
 * that come from per-column pools. The hidden id cell holds a shared pointer to the row's
 * property, which ties the row to its object. Edits stay in the widgets until fileRow() reads
 * them. The entity, base entity and key must be set before the lists are read, since the setters
 * only store them.
 */
#include "core/view/editors/list_properties_params.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/support/temporary_key.h"
#include "core/tools/common_model.h"
#include "core/tools/validator_helper.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/view/editors/editor_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace view {

namespace {

// These numbers are both the positions in the header list and the indexes used to find cells, so a
// column added or moved here needs the same change in propertyGridValues().
enum property_grid_column {
    pg_col_id = 0,
    pg_col_icon = 1,
    pg_col_detail = 2,
    pg_col_name = 3,
    pg_col_type = 4,
    pg_col_decoration = 5,
    pg_col_collection = 6,
    pg_col_default_value = 7,
    pg_col_index = 8,
    pg_col_transient = 9,
    pg_col_delete = 10
};
// On the id cell this role holds the row's property; on the items of the type combo fileRow()
// reads an enumeration from the same role.
constexpr int pg_object_role = Qt::UserRole + 1;
const char *const pg_index_reference = "TVL_TABLE_KEY_ROW_INDEX_CHECKBOX_REF";
const char *const pg_transient_reference = "TVL_TABLE_KEY_ROW_TRANSIENT_CHECKBOX_REF";

row_grid_params::grid_values propertyGridValues()
{
    row_grid_params::grid_values values;
    // Matched to the columns by position: eleven texts for columns 0 to 10, with a blank one where
    // the column shows only an icon or a button.
    values.headers = {QStringLiteral("[ID]"),
                      QStringLiteral(" "),
                      QStringLiteral(" "),
                      list_properties_params::tr("Name"),
                      list_properties_params::tr("Type"),
                      list_properties_params::tr("Decoration"),
                      list_properties_params::tr("Collection"),
                      list_properties_params::tr("Default value"),
                      list_properties_params::tr("Index"),
                      list_properties_params::tr("Transient"),
                      QStringLiteral(" ")};
    // The id column is hidden but not optional, because getPropertyRow() finds the row's property
    // through its item.
    values.hiddenColumns = {pg_col_id, pg_col_detail};
    values.rowsPrepared = 151;
    values.refillBelow = 150;
    values.deleteColumn = pg_col_delete;
    values.comboColumns = {pg_col_type, pg_col_decoration, pg_col_collection};
    values.contentWidthColumns = {pg_col_icon, pg_col_detail, pg_col_index, pg_col_transient, pg_col_delete};
    values.sharingColumns = {pg_col_name, pg_col_type, pg_col_decoration, pg_col_collection,
                             pg_col_default_value};
    values.icon = QStringLiteral(":/images/property.png");
    return values;
}

} // namespace

list_properties_params::list_properties_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox,
                                               const QString &sGroupBoxTitle)
    : row_grid_params(pTableWidget, pGroupBox, sGroupBoxTitle, propertyGridValues())
{
    // Called from this body because virtual calls now reach this class's overrides, which they
    // would not do from the base constructor.
    init();
}

list_properties_params::~list_properties_params()
{
    // The pools are members of this class and are destroyed before the base destructor runs, so
    // their widgets have to be released here.
    freePool(m_pListOfCboType);
    freePool(m_pListOfCboDecoration);
    freePool(m_pListOfCboCollection);
    freePool(m_pListOfBtnDetail);
    freePool(m_pListOfBtnDelete);
    freePool(m_pListOfTxtName);
    freePool(m_pListOfTxtDefaultValue);
    freePool(m_pListOfChkIndex);
    freePool(m_pListOfChkTransient);
}

void list_properties_params::setEntity(std::shared_ptr<model::entity> pEntity)
{
    m_pEntity = std::move(pEntity);
}

void list_properties_params::setBaseEntity(std::shared_ptr<model::entity> pBaseEntity)
{
    m_pBaseEntity = std::move(pBaseEntity);
}

void list_properties_params::setPropertyId(std::shared_ptr<model::property> pPropertyId)
{
    m_pPropertyId = std::move(pPropertyId);
}

void list_properties_params::prepareRowWidget()
{
    // One widget goes into each of the nine pools, so that one call covers the cells of one row. A
    // new widget column needs its pool here and in the destructor too.
    m_pListOfCboType.append(pooled(createCboType()));
    m_pListOfCboDecoration.append(pooled(createCboDecoration()));
    m_pListOfCboCollection.append(pooled(createCboCollection()));
    m_pListOfBtnDetail.append(pooled(createBtnDetail()));
    m_pListOfBtnDelete.append(pooled(createBtnDelete()));
    m_pListOfTxtName.append(pooled(createTxtName()));
    m_pListOfTxtDefaultValue.append(pooled(createTxtDefaultValue()));
    m_pListOfChkIndex.append(pooled(createChkIndex()));
    m_pListOfChkTransient.append(pooled(createChkTransient()));
}

int list_properties_params::measuringPoolCount() const
{
    // The type pool stands for all nine, which holds as long as prepareRowWidget() grows them
    // together.
    return static_cast<int>(m_pListOfCboType.size());
}

QComboBox *list_properties_params::createCboType()
{
    QComboBox *pCombo = newComboBox(tools::common_model::getModelPrimitiveType(false));
    // Comes before the validator and the connection: a combo box has a line edit to validate, and
    // emits editTextChanged, only while it is editable.
    pCombo->setEditable(true);
    tools::validator_helper::setValidator_Type(pCombo);
    connect(pCombo, SIGNAL(editTextChanged(const QString &)), this, SLOT(doCellTextChanged(const QString &)));
    return pCombo;
}

QComboBox *list_properties_params::getCboType()
{
    return takeFrom(m_pListOfCboType, [this] { return createCboType(); });
}

QComboBox *list_properties_params::createCboDecoration()
{
    return newComboBox(tools::common_model::getModelDecoration());
}

QComboBox *list_properties_params::getCboDecoration()
{
    return takeFrom(m_pListOfCboDecoration, [this] { return createCboDecoration(); });
}

QComboBox *list_properties_params::createCboCollection()
{
    return newComboBox(tools::common_model::getModelSimpleCollection());
}

QComboBox *list_properties_params::getCboCollection()
{
    return takeFrom(m_pListOfCboCollection, [this] { return createCboCollection(); });
}

QPushButton *list_properties_params::createBtnDetail()
{
    return newButton(QStringLiteral(":/images/edit.png"), SLOT(doBtnDetailClicked()));
}

QPushButton *list_properties_params::getBtnDetail()
{
    return takeFrom(m_pListOfBtnDetail, [this] { return createBtnDetail(); });
}

QPushButton *list_properties_params::createBtnDelete()
{
    return newButton(QStringLiteral(":/images/delete.png"), SLOT(doBtnDeleteClicked()));
}

QPushButton *list_properties_params::getBtnDelete()
{
    return takeFrom(m_pListOfBtnDelete, [this] { return createBtnDelete(); });
}

QLineEdit *list_properties_params::createTxtName()
{
    return newLineEdit(true);
}

QLineEdit *list_properties_params::getTxtName()
{
    return takeFrom(m_pListOfTxtName, [this] { return createTxtName(); });
}

QLineEdit *list_properties_params::createTxtDefaultValue()
{
    return newLineEdit(false);
}

QLineEdit *list_properties_params::getTxtDefaultValue()
{
    return takeFrom(m_pListOfTxtDefaultValue, [this] { return createTxtDefaultValue(); });
}

row_grid_params::type_centred_check_box list_properties_params::createChkIndex()
{
    return newCentredCheckBox();
}

row_grid_params::type_centred_check_box list_properties_params::getChkIndex()
{
    return takeFrom(m_pListOfChkIndex, [this] { return createChkIndex(); });
}

row_grid_params::type_centred_check_box list_properties_params::createChkTransient()
{
    return newCentredCheckBox();
}

row_grid_params::type_centred_check_box list_properties_params::getChkTransient()
{
    return takeFrom(m_pListOfChkTransient, [this] { return createChkTransient(); });
}

// Returns how many properties were read, not how many rows will appear: addObjectRows() still
// drops some. With five own properties, one of them the primary key, and two of the base entity,
// this gives 7 while at most 6 get a row.
int list_properties_params::readObjectsToShow()
{
    m_lstToShow.clear();
    const model::list_of_property_ptr own = m_pEntity ? m_pEntity->getListOfProperty(false, true, false) : nullptr;
    const model::list_of_property_ptr base =
        m_pBaseEntity ? m_pBaseEntity->getListOfProperty(true, true, false) : nullptr;
    // The order of this pair puts the entity's own rows above those of the base entity. Either
    // list may be null, which the loop condition treats as empty.
    for (const model::list_of_property_ptr &list : {own, base})
        for (long index = 0; list && index < list->count(); ++index)
            m_lstToShow.append(list->getByPosition(index));
    return static_cast<int>(m_lstToShow.size());
}

int list_properties_params::addObjectRows()
{
    // An unsaved key is left out by itself, so that the new properties
    // typed beside it (id 0 as well) stay shown.
    const long leftOutId = m_pPropertyId ? m_pPropertyId->getId() : 0;
    const bool bUnsavedKey = m_pPropertyId && leftOutId == 0;
    // Advances only when a row is built, so skipped properties leave no gaps, and the final value
    // is both the number of rows and the index just below the last one.
    int row = 0;
    for (const std::shared_ptr<model::property> &item : std::as_const(m_lstToShow)) {
        if (!item || item->isPrimaryKey() || item->hasRelationship())
            continue;
        // A saved key is matched by id, so with key 12 any property whose id is 12 is skipped. An
        // unsaved key is matched by pointer, because its id 0 is shared by every other new
        // property.
        if (bUnsavedKey ? item == m_pPropertyId : item->getId() == leftOutId)
            continue;
        addTableRow(item, row);
        ++row;
    }
    // Releases the shared pointers once the rows hold their own, so the list does not keep
    // properties alive between fills.
    m_lstToShow.clear();
    return row;
}

void list_properties_params::addEmptyRow(int row)
{
    // A null property stands for the empty row: id 0, no name, the default type, the first
    // decoration and collection, and both boxes unchecked.
    addTableRow(nullptr, row);
}

// Re-laying out and re-styling a row's widgets is most of a fill: the rows
// shown keep theirs.
bool list_properties_params::keepsRowWidgets() const
{
    return true;
}

bool list_properties_params::isOfOtherEntity(const model::property &item) const
{
    // A new property, with id 0, counts as the grid's own whatever its entity id. For entity 3, a
    // stored property with entity id 5 gives true and one with entity id 3 gives false. Without an
    // entity the answer is false.
    return m_pEntity && item.getId() != 0 && item.getEntityId() != m_pEntity->getId();
}

void list_properties_params::setTypeText(QComboBox *pType, const std::shared_ptr<model::property> &pProperty) const
{
    // The text comes from the property's type, or from the project's default when there is no
    // property or no type. A type whose primitive type is empty does not fall back to the project
    // default but goes straight to the first combo item.
    QString text;
    if (pProperty && pProperty->getType())
        text = pProperty->getType()->getPrimitiveType();
    else if (const model::project_params_ptr params = context::ctx_project::getProjectParams())
        text = params->getDefaultPropertyType();
    // Without a type, the first one, as a new row shows.
    if (text.isEmpty() && pType->count() > 0)
        text = pType->itemText(0);
    if (!text.isEmpty())
        detail::selectComboText(pType, text);
}

// Shows one property, or the empty row for null. Since a row may keep widgets that showed another
// property, each editor is given its value even when that is blank or unchecked; a new column must
// do the same or it could show stale content.
void list_properties_params::addTableRow(std::shared_ptr<model::property> pProperty, int row)
{
    if (!m_pTableWidget)
        return;
    const bool bOther = pProperty && isOfOtherEntity(*pProperty);
    const model::property_type_ptr pType = pProperty ? pProperty->getType() : nullptr;
    // The returned index replaces the argument, and all cell accesses below rely on it.
    row = addRowItems(pProperty ? pProperty->getId() : 0, QVariant::fromValue(pProperty), row);
    if (bOther) {
        m_pTableWidget->item(row, pg_col_id)->setFlags(Qt::NoItemFlags);
        m_pTableWidget->item(row, pg_col_icon)->setFlags(Qt::NoItemFlags);
    }

    QPushButton *pDetail = keptOrPlaced<QPushButton>(row, pg_col_detail, [this] { return getBtnDetail(); });

    QLineEdit *pName = keptOrPlaced<QLineEdit>(row, pg_col_name, [this] { return getTxtName(); });
    setRowNameEditor(row, pName);
    editor_table::setLineText(pName, pProperty ? pProperty->getName() : QString());

    QComboBox *pCboType = keptOrPlaced<QComboBox>(row, pg_col_type, [this] { return getCboType(); });
    setTypeText(pCboType, pProperty);

    QComboBox *pDecoration =
        keptOrPlaced<QComboBox>(row, pg_col_decoration, [this] { return getCboDecoration(); });
    QComboBox *pCollection =
        keptOrPlaced<QComboBox>(row, pg_col_collection, [this] { return getCboCollection(); });
    // A known type is selected by its enum value, a missing one by position: item 0 in both
    // combos.
    if (pType) {
        detail::selectComboValue(pDecoration, static_cast<int>(pType->getDecoration()));
        detail::selectComboValue(pCollection, static_cast<int>(pType->getCollection()));
    } else {
        detail::showComboItem(pDecoration, 0);
        detail::showComboItem(pCollection, 0);
    }

    QLineEdit *pDefaultValue =
        keptOrPlaced<QLineEdit>(row, pg_col_default_value, [this] { return getTxtDefaultValue(); });
    editor_table::setLineText(pDefaultValue, pType ? pType->getDefaultValue() : QString());

    // The pair holds the check box first. The two flag columns use different reference names, and
    // checkBoxAt() in fileRow() must be given the same name as here.
    const type_centred_check_box index =
        keptOrPlacedCheckBox(row, pg_col_index, pg_index_reference, [this] { return getChkIndex(); });
    index.first->setChecked(pProperty && pProperty->isIndex());
    const type_centred_check_box transient =
        keptOrPlacedCheckBox(row, pg_col_transient, pg_transient_reference, [this] { return getChkTransient(); });
    transient.first->setChecked(pProperty && pProperty->isTransient());

    QPushButton *pDelete = keptOrPlaced<QPushButton>(row, pg_col_delete, [this] { return getBtnDelete(); });

    // Set in both directions, not just disabled for other entities: a kept or pooled widget may
    // have served a base entity's row before and would otherwise stay disabled.
    for (QWidget *pWidget : {static_cast<QWidget *>(pDetail), static_cast<QWidget *>(pName),
                             static_cast<QWidget *>(pCboType), static_cast<QWidget *>(pDecoration),
                             static_cast<QWidget *>(pCollection), static_cast<QWidget *>(pDefaultValue),
                             static_cast<QWidget *>(index.first), static_cast<QWidget *>(transient.first),
                             static_cast<QWidget *>(pDelete)})
        pWidget->setEnabled(!bOther);
}

std::shared_ptr<model::property> list_properties_params::getPropertyRow(int row) const
{
    if (!m_pTableWidget || row < 0)
        return nullptr;
    const QTableWidgetItem *pIdentity = m_pTableWidget->item(row, pg_col_id);
    // Null for a row without an id item and also for the empty row, whose item carries no property
    // yet.
    return pIdentity ? pIdentity->data(pg_object_role).value<std::shared_ptr<model::property>>() : nullptr;
}

std::shared_ptr<model::persistable> list_properties_params::rowObject(int row) const
{
    return getPropertyRow(row);
}

void list_properties_params::setNewObject(QTableWidgetItem *pIdentity)
{
    // From now on getPropertyRow() finds a property in this row, so fileRow() and file() no longer
    // pass over it as empty.
    pIdentity->setData(pg_object_role, QVariant::fromValue(std::make_shared<model::property>()));
}

// Copies the widgets of one row into the property the row already points to and returns that same
// object, so the caller sees the edits without a copy. Nothing is changed when null is returned,
// as all the refusals come before the first write.
std::shared_ptr<model::property> list_properties_params::fileRow(int row)
{
    if (!m_pTableWidget || row < 0 || row >= m_pTableWidget->rowCount())
        return nullptr;
    const std::shared_ptr<model::property> pProperty = getPropertyRow(row);
    if (!pProperty || pProperty->isPrimaryKey())
        return nullptr;
    // A stored property is written only if it belongs to the grid's entity, which keeps the base
    // entity's rows untouched. With no entity set, stored properties are refused as well, while
    // new ones with id 0 pass.
    if (pProperty->getId() != 0 && (!m_pEntity || pProperty->getEntityId() != m_pEntity->getId()))
        return nullptr;
    model::property_type_ptr pType = pProperty->getType();
    if (!pType) {
        pType = std::make_shared<model::property_type>();
        pProperty->setType(pType);
    }
    // Links the type back to its property, whether it was just created or already there.
    pType->setProperty(pProperty);
    pProperty->setEntity(m_pEntity);
    // Orders start at 1, so row 0 gets 1 and row 4 gets 5; filing again after a row has moved
    // renumbers the properties.
    pProperty->setOrder(row + 1);
    // In this and the following tested cells, a missing or different widget leaves the property's
    // current value as it is.
    if (const auto *pName = qobject_cast<const QLineEdit *>(m_pTableWidget->cellWidget(row, pg_col_name)))
        pProperty->setName(pName->text());
    if (const auto *pCboType = qobject_cast<const QComboBox *>(m_pTableWidget->cellWidget(row, pg_col_type))) {
        pType->setPrimitiveType(pCboType->currentText());
        // An item without an enumeration yields a null pointer here, so going from an enumeration
        // to a plain type does not carry the old one along.
        pType->setEnumeration(pCboType->currentData(pg_object_role).value<model::enumeration_ptr>());
    }
    if (const auto *pDefault = qobject_cast<const QLineEdit *>(m_pTableWidget->cellWidget(row, pg_col_default_value)))
        pType->setDefaultValue(pDefault->text());
    if (const QCheckBox *pIndex = checkBoxAt(row, pg_col_index, pg_index_reference))
        pProperty->setIsIndex(pIndex->isChecked());
    if (const QCheckBox *pTransient = checkBoxAt(row, pg_col_transient, pg_transient_reference))
        pProperty->setIsTransient(pTransient->isChecked());
    // The combo's number is cast back to the enum that addTableRow() used to select the item.
    pType->setDecoration(static_cast<model::property_type::enum_decoration>(
        comboValueAt(row, pg_col_decoration)));
    pType->setCollection(static_cast<model::property_type::enum_collection>(
        comboValueAt(row, pg_col_collection)));
    return pProperty;
}

// Null means there is no table, whereas a table with nothing to file gives an empty list.
std::shared_ptr<model::list_of_property> list_properties_params::file()
{
    if (!m_pTableWidget)
        return nullptr;
    auto properties = std::make_shared<model::list_of_property>();
    for (int row = 0; row < m_pTableWidget->rowCount(); ++row)
        if (const std::shared_ptr<model::property> pProperty = fileRow(row))
            properties->insert(model::temporaryKey(row), pProperty);
    return properties;
}

bool list_properties_params::rebuildRow(int from, int to)
{
    // Filed before the insertion for two reasons: the new row then shows the latest edits, and the
    // index is still right. With from 4 and to 2, the old row sits at 5 once row 2 is inserted.
    // The old row is not removed here, and a refused row inserts nothing.
    const std::shared_ptr<model::property> pProperty = fileRow(from);
    if (!pProperty)
        return false;
    m_pTableWidget->insertRow(to);
    addTableRow(pProperty, to);
    return true;
}

bool list_properties_params::hasEntity() const
{
    return m_pEntity != nullptr;
}

void list_properties_params::dropLinks()
{
    // Leaves the list of properties to delete alone; resetListToDelete() handles that separately.
    m_pEntity.reset();
    m_pBaseEntity.reset();
    m_pPropertyId.reset();
}

void list_properties_params::resetListToDelete()
{
    m_pListOfPropertiesToDelete.reset();
}

void list_properties_params::ensureListToDelete()
{
    if (!m_pListOfPropertiesToDelete)
        m_pListOfPropertiesToDelete = std::make_shared<model::list_of_property>();
}

void list_properties_params::addToListToDelete(const std::shared_ptr<model::persistable> &object)
{
    // Requires ensureListToDelete() first, since the list is null after a reset and is used here
    // without a test. An object that is not a property is ignored.
    if (auto pProperty = std::dynamic_pointer_cast<model::property>(object))
        m_pListOfPropertiesToDelete->insert(pProperty->getId(), pProperty);
}

void list_properties_params::dropNewObject(const std::shared_ptr<model::persistable> &object)
{
    const auto pProperty = std::dynamic_pointer_cast<model::property>(object);
    // Only a property that the entity does not hold is terminated; primary keys and properties
    // still in the entity's list are left as they are.
    if (pProperty && !pProperty->isPrimaryKey() && !entityHolds(m_pEntity, pProperty))
        pProperty->terminate();
}

bool &list_properties_params::rowNewGuard() const
{
    // One flag for all grids of this class, kept apart from the one in cellChangedGuard() so that
    // setting either does not affect the other.
    static bool bInEvent = false;
    return bInEvent;
}

bool &list_properties_params::cellChangedGuard() const
{
    static bool bInEvent = false;
    return bInEvent;
}

} // namespace view
