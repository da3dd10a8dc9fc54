/*
 * Shows the relationships of one entity as table rows and writes the edited rows back into the
 * model. A fill goes through readObjectsToShow() and addObjectRows() to addTableRow(), which sets
 * a row's widgets from a relationship, or from defaults when there is none. The hidden identity
 * cell of each row keeps the relationship itself, and getRelationRow() finds it there again. The
 * ticked kind decides which other cells can be edited, so updateRowByRelationType() has to follow
 * each change of kind. Filing reads the widgets back through fileRow(), which completes the
 * property and the property type along with the relationship.
 */
#include "core/view/editors/list_relations_params.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/temporary_key.h"
#include "core/tools/common_model.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/string_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/view/editors/editor_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace view {

namespace {

// These numbers are also the positions in the header list of relationGridValues(), so a new column
// has to be added at the same place in both.
enum relation_grid_column {
    rg_col_id = 0,
    rg_col_icon = 1,
    rg_col_detail = 2,
    rg_col_name = 3,
    rg_col_target = 4,
    rg_col_n_1 = 5,
    rg_col_1_n = 6,
    rg_col_n_n = 7,
    rg_col_1_1 = 8,
    rg_col_decoration = 9,
    rg_col_collection = 10,
    rg_col_foreign_key = 11,
    rg_col_foreign_key_owner = 12,
    rg_col_extra_table = 13,
    rg_col_index = 14,
    rg_col_delete = 15
};
// Role of the identity cell that holds the row's relationship. setNewObject() writes it and
// getRelationRow() reads it, and both must use exactly std::shared_ptr<model::relationship>, since
// QVariant gives back a null pointer for a type it cannot convert.
constexpr int rg_object_role = Qt::UserRole + 1;
// Role under which the target combo box's model keeps the id of the entity on each line.
// addTableRow() searches by it and fileRow() reads the chosen id from it.
constexpr int rg_entity_id_role = Qt::UserRole + 2;
constexpr int rg_default_decoration = 5; // std::shared_ptr
constexpr int rg_default_collection = 1; // kz::KzCollection
const char *const rg_index_reference = "TVL_TABLE_KEY_ROW_INDEX_CHECKBOX_REF";

// The kind check boxes in column order: n-1, 1-n, n-n, 1-1.
struct rg_kind_column
{
    // Ties a table column to the relationship kind its check box stands for and to the reference
    // name with which checkBoxAt() finds that box.
    int column;
    int kind;
    const char *reference;
};
// The order matters beyond display: addTableRow() walks this table side by side with its own array
// of pool getters, so entry 2 here must be the n-n box there too.
const rg_kind_column rg_kind_columns[] = {
    {rg_col_n_1, model::relationship::many_to_one, "TVL_TABLE_KEY_ROW_N_1_CHECKBOX_REF"},
    {rg_col_1_n, model::relationship::one_to_many, "TVL_TABLE_KEY_ROW_1_N_CHECKBOX_REF"},
    {rg_col_n_n, model::relationship::many_to_many, "TVL_TABLE_KEY_ROW_N_N_CHECKBOX_REF"},
    {rg_col_1_1, model::relationship::one_to_one, "TVL_TABLE_KEY_ROW_1_1_CHECKBOX_REF"}};

// Gathers the layout that the constructor passes to the base class. It is a free function because
// it has to run before any part of the object exists.
row_grid_params::grid_values relationGridValues()
{
    row_grid_params::grid_values values;
    // One text per column, 16 in all for columns 0 to 15. The tr() of the class is named in full
    // so that the texts belong to its translation context.
    values.headers = {QStringLiteral("[ID]"),
                      QStringLiteral(" "),
                      QStringLiteral(" "),
                      list_relations_params::tr("Name"),
                      list_relations_params::tr("Target"),
                      list_relations_params::tr("n-1"),
                      list_relations_params::tr("1-n"),
                      list_relations_params::tr("n-n"),
                      list_relations_params::tr("1-1"),
                      list_relations_params::tr("Decoration"),
                      list_relations_params::tr("Collection"),
                      list_relations_params::tr("Foreign key"),
                      list_relations_params::tr("FK owner"),
                      list_relations_params::tr("Extra table"),
                      list_relations_params::tr("Index"),
                      QStringLiteral(" ")};
    // Hidden columns still get their items and widgets. The id column carries the relationship,
    // and fileRow() tests whether the owner and extra table columns are hidden before it makes up
    // names for them.
    values.hiddenColumns = {rg_col_id, rg_col_detail, rg_col_foreign_key_owner, rg_col_extra_table,
                            rg_col_index};
    values.rowsPrepared = 41;
    values.refillBelow = 40;
    values.deleteColumn = rg_col_delete;
    values.comboColumns = {rg_col_target, rg_col_decoration, rg_col_collection};
    values.contentWidthColumns = {rg_col_icon, rg_col_detail, rg_col_n_1, rg_col_1_n,
                                  rg_col_n_n, rg_col_1_1, rg_col_index, rg_col_delete};
    values.sharingColumns = {rg_col_name, rg_col_target, rg_col_decoration, rg_col_collection,
                             rg_col_foreign_key};
    values.icon = QStringLiteral(":/images/relationship.png");
    return values;
}

// Gives null when the cell has no widget or one of another class, so callers test the result.
// Check boxes are looked up with checkBoxAt() and their reference name instead.
template <class W>
W *rgCellWidget(const QTableWidget *pTable, int row, int column)
{
    return qobject_cast<W *>(pTable->cellWidget(row, column));
}

} // namespace

list_relations_params::list_relations_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox,
                                             const QString &sGroupBoxTitle)
    : row_grid_params(pTableWidget, pGroupBox, sGroupBoxTitle, relationGridValues())
{
    // Called here and not left to the base constructor, because virtual calls made while the base
    // is being built would not reach the overrides of this class.
    init();
}

// The pools are members of this class, so their contents have to be released here, before the
// lists themselves are destroyed.
list_relations_params::~list_relations_params()
{
    freePool(m_pListOfCboTarget);
    freePool(m_pListOfCboDecoration);
    freePool(m_pListOfCboCollection);
    freePool(m_pListOfBtnDetail);
    freePool(m_pListOfBtnDelete);
    freePool(m_pListOfTxtName);
    freePool(m_pListOfTxtForeignKey);
    freePool(m_pListOfTxtForeignKeyOwner);
    freePool(m_pListOfTxtExtraTable);
    freePool(m_pListOfChkIndex);
    freePool(m_pListOfChk_N_1);
    freePool(m_pListOfChk_1_N);
    freePool(m_pListOfChk_N_N);
    freePool(m_pListOfChk_1_1);
}

void list_relations_params::setEntity(std::shared_ptr<model::entity> pEntity)
{
    m_pEntity = std::move(pEntity);
}

// Adds exactly one widget to each pool, which is one row's worth. A new column with a widget needs
// its line here, and a matching freePool() in the destructor.
void list_relations_params::prepareRowWidget()
{
    m_pListOfCboTarget.append(pooled(createCboTarget()));
    m_pListOfCboDecoration.append(pooled(createCboDecoration()));
    m_pListOfCboCollection.append(pooled(createCboCollection()));
    m_pListOfBtnDetail.append(pooled(createBtnDetail()));
    m_pListOfBtnDelete.append(pooled(createBtnDelete()));
    m_pListOfTxtName.append(pooled(createTxtName()));
    m_pListOfTxtForeignKey.append(pooled(createTxtForeignKey()));
    m_pListOfTxtForeignKeyOwner.append(pooled(createTxtForeignKeyOwner()));
    m_pListOfTxtExtraTable.append(pooled(createTxtExtraTable()));
    m_pListOfChkIndex.append(pooled(createChkIndex()));
    m_pListOfChk_N_1.append(pooled(createChk_N_1()));
    m_pListOfChk_1_N.append(pooled(createChk_1_N()));
    m_pListOfChk_N_N.append(pooled(createChk_N_N()));
    m_pListOfChk_1_1.append(pooled(createChk_1_1()));
}

// One pool can speak for all of them, because prepareRowWidget() makes every pool grow by the same
// amount.
int list_relations_params::measuringPoolCount() const
{
    return static_cast<int>(m_pListOfCboTarget.size());
}

QComboBox *list_relations_params::createCboTarget()
{
    return newComboBox(tools::common_model::getModelAllEntities(false));
}

// Like the other getters, this passes the matching create method to takeFrom() as the source of a
// new widget, so a pooled widget and a freshly made one are set up alike.
QComboBox *list_relations_params::getCboTarget()
{
    return takeFrom(m_pListOfCboTarget, [this] { return createCboTarget(); });
}

QComboBox *list_relations_params::createCboDecoration()
{
    return newComboBox(tools::common_model::getModelDecorationForRelationship());
}

QComboBox *list_relations_params::getCboDecoration()
{
    return takeFrom(m_pListOfCboDecoration, [this] { return createCboDecoration(); });
}

QComboBox *list_relations_params::createCboCollection()
{
    return newComboBox(tools::common_model::getModelAllCollection());
}

QComboBox *list_relations_params::getCboCollection()
{
    return takeFrom(m_pListOfCboCollection, [this] { return createCboCollection(); });
}

QPushButton *list_relations_params::createBtnDetail()
{
    // The slot is named by text and looked up at run time, so renaming it would still compile and
    // only the button would stop working.
    return newButton(QStringLiteral(":/images/edit.png"), SLOT(doBtnDetailClicked()));
}

QPushButton *list_relations_params::getBtnDetail()
{
    return takeFrom(m_pListOfBtnDetail, [this] { return createBtnDetail(); });
}

QPushButton *list_relations_params::createBtnDelete()
{
    return newButton(QStringLiteral(":/images/delete.png"), SLOT(doBtnDeleteClicked()));
}

QPushButton *list_relations_params::getBtnDelete()
{
    return takeFrom(m_pListOfBtnDelete, [this] { return createBtnDelete(); });
}

QLineEdit *list_relations_params::createTxtName()
{
    return newLineEdit(true);
}

QLineEdit *list_relations_params::getTxtName()
{
    return takeFrom(m_pListOfTxtName, [this] { return createTxtName(); });
}

QLineEdit *list_relations_params::createTxtForeignKey()
{
    return newLineEdit(true);
}

QLineEdit *list_relations_params::getTxtForeignKey()
{
    return takeFrom(m_pListOfTxtForeignKey, [this] { return createTxtForeignKey(); });
}

QLineEdit *list_relations_params::createTxtForeignKeyOwner()
{
    return newLineEdit(true);
}

QLineEdit *list_relations_params::getTxtForeignKeyOwner()
{
    return takeFrom(m_pListOfTxtForeignKeyOwner, [this] { return createTxtForeignKeyOwner(); });
}

QLineEdit *list_relations_params::createTxtExtraTable()
{
    return newLineEdit(true);
}

QLineEdit *list_relations_params::getTxtExtraTable()
{
    return takeFrom(m_pListOfTxtExtraTable, [this] { return createTxtExtraTable(); });
}

// Unlike the kind boxes, this box is not connected to doChkRelationTypeChanged(), so ticking it
// leaves the kind of the row alone.
row_grid_params::type_centred_check_box list_relations_params::createChkIndex()
{
    return newCentredCheckBox();
}

row_grid_params::type_centred_check_box list_relations_params::getChkIndex()
{
    return takeFrom(m_pListOfChkIndex, [this] { return createChkIndex(); });
}

// The shared source of the four kind boxes. The connection made here is what keeps them exclusive,
// so a kind box built in another way could be ticked beside a second one.
row_grid_params::type_centred_check_box list_relations_params::newKindCheckBox()
{
    const type_centred_check_box checkBox = newCentredCheckBox();
    connect(checkBox.first, SIGNAL(stateChanged(int)), this, SLOT(doChkRelationTypeChanged(int)));
    return checkBox;
}

row_grid_params::type_centred_check_box list_relations_params::createChk_N_1()
{
    return newKindCheckBox();
}

row_grid_params::type_centred_check_box list_relations_params::getChk_N_1()
{
    return takeFrom(m_pListOfChk_N_1, [this] { return createChk_N_1(); });
}

row_grid_params::type_centred_check_box list_relations_params::createChk_1_N()
{
    return newKindCheckBox();
}

row_grid_params::type_centred_check_box list_relations_params::getChk_1_N()
{
    return takeFrom(m_pListOfChk_1_N, [this] { return createChk_1_N(); });
}

row_grid_params::type_centred_check_box list_relations_params::createChk_N_N()
{
    return newKindCheckBox();
}

row_grid_params::type_centred_check_box list_relations_params::getChk_N_N()
{
    return takeFrom(m_pListOfChk_N_N, [this] { return createChk_N_N(); });
}

row_grid_params::type_centred_check_box list_relations_params::createChk_1_1()
{
    return newKindCheckBox();
}

row_grid_params::type_centred_check_box list_relations_params::getChk_1_1()
{
    return takeFrom(m_pListOfChk_1_1, [this] { return createChk_1_1(); });
}

// Without an entity, or when it has no list of relations, the result is 0. Null entries are
// counted here although addObjectRows() skips them, so the number is an upper limit for the rows
// built.
int list_relations_params::readObjectsToShow()
{
    m_lstToShow.clear();
    const model::list_of_relationship_ptr relations = m_pEntity ? m_pEntity->getListOfRelation() : nullptr;
    for (long index = 0; relations && index < relations->count(); ++index)
        m_lstToShow.append(relations->getByPosition(index));
    return static_cast<int>(m_lstToShow.size());
}

// The row number advances only for a real relationship, so null entries leave no gaps: a list of
// A, null, B fills rows 0 and 1 and returns 2.
int list_relations_params::addObjectRows()
{
    int row = 0;
    for (const std::shared_ptr<model::relationship> &relation : std::as_const(m_lstToShow)) {
        if (!relation)
            continue;
        addTableRow(relation, row);
        ++row;
    }
    // The identity cells hold the relationships from now on. Clearing the list keeps it from
    // holding on to them after their rows are gone.
    m_lstToShow.clear();
    return row;
}

// Re-laying out and re-styling a row's widgets is most of a fill: the rows
// shown keep theirs.
bool list_relations_params::keepsRowWidgets() const
{
    return true;
}

// A null relationship makes addTableRow() use its defaults: id 0, kind n-1, empty texts, and the
// target and kind boxes enabled.
void list_relations_params::addEmptyRow(int row)
{
    addTableRow(nullptr, row);
}

// Fills one row from a relationship, or as the empty row when it is null. Widgets kept from an
// earlier fill may still show another relationship, so each value is set even when it is blank or
// a default. Pool getters go in as lambdas, so that none is called for a cell that keeps its
// widget.
void list_relations_params::addTableRow(std::shared_ptr<model::relationship> pRelation, int row)
{
    if (!m_pTableWidget)
        return;
    const model::property_ptr pProperty = pRelation ? pRelation->getProperty() : nullptr;
    const model::property_type_ptr pType = pProperty ? pProperty->getType() : nullptr;
    // An id other than 0 marks a stored relationship. Its target and its kind are locked below,
    // while its name and decoration stay open to change.
    const bool bStored = pRelation && pRelation->getId() != 0;
    // The row number is taken back from addRowItems(), and everything after this line has to use
    // the returned one.
    row = addRowItems(pRelation ? pRelation->getId() : 0, QVariant::fromValue(pRelation), row);
    keptOrPlaced<QPushButton>(row, rg_col_detail, [this] { return getBtnDetail(); });

    QLineEdit *pName = keptOrPlaced<QLineEdit>(row, rg_col_name, [this] { return getTxtName(); });
    setRowNameEditor(row, pName);
    editor_table::setLineText(pName, pRelation ? pRelation->getName() : QString());

    // A target that the list of entities lacks shows its first line, the
    // empty one, as a combo box new from the pool does.
    QComboBox *pTarget = keptOrPlaced<QComboBox>(row, rg_col_target, [this] { return getCboTarget(); });
    const int targetIndex =
        pTarget->findData(QVariant::fromValue(qlonglong(pRelation ? pRelation->getEntityTargetId() : 0)),
                          rg_entity_id_role, Qt::MatchExactly);
    if (targetIndex >= 0)
        pTarget->setCurrentIndex(targetIndex);
    else if (pTarget->count() > 0)
        pTarget->setCurrentIndex(0);
    pTarget->setEnabled(!bStored);

    const int kind = pRelation ? static_cast<int>(pRelation->getType()) : model::relationship::many_to_one;
    // Member function pointers in the same order as rg_kind_columns. Swapping two entries would
    // place a box from the wrong pool, though all four pools hold boxes of the same make.
    type_centred_check_box (list_relations_params::*const takeKinds[])() = {
        &list_relations_params::getChk_N_1, &list_relations_params::getChk_1_N, &list_relations_params::getChk_N_N,
        &list_relations_params::getChk_1_1};
    for (int index = 0; index < 4; ++index) {
        const rg_kind_column &column = rg_kind_columns[index];
        const auto take = takeKinds[index];
        const type_centred_check_box kindBox =
            keptOrPlacedCheckBox(row, column.column, column.reference, [this, take] { return (this->*take)(); });
        // At most one of the four comparisons holds, so one box is ticked and the others are
        // unticked: a one-to-many relationship ticks only the 1-n box.
        kindBox.first->setChecked(kind == column.kind);
        kindBox.first->setEnabled(!bStored);
    }

    QComboBox *pDecoration =
        keptOrPlaced<QComboBox>(row, rg_col_decoration, [this] { return getCboDecoration(); });
    // The defaults apply to the empty row and also to a relationship that has no property or no
    // property type yet.
    detail::selectComboValue(pDecoration, pType ? static_cast<int>(pType->getDecoration()) : rg_default_decoration);
    QComboBox *pCollection =
        keptOrPlaced<QComboBox>(row, rg_col_collection, [this] { return getCboCollection(); });
    detail::selectComboValue(pCollection, pType ? static_cast<int>(pType->getCollection()) : rg_default_collection);

    QLineEdit *pForeignKey = keptOrPlaced<QLineEdit>(row, rg_col_foreign_key, [this] { return getTxtForeignKey(); });
    editor_table::setLineText(pForeignKey, pRelation ? pRelation->getForeignKey() : QString());
    QLineEdit *pForeignKeyOwner =
        keptOrPlaced<QLineEdit>(row, rg_col_foreign_key_owner, [this] { return getTxtForeignKeyOwner(); });
    editor_table::setLineText(pForeignKeyOwner, pRelation ? pRelation->getForeignKeyOwner() : QString());
    QLineEdit *pExtraTable = keptOrPlaced<QLineEdit>(row, rg_col_extra_table, [this] { return getTxtExtraTable(); });
    editor_table::setLineText(pExtraTable, pRelation ? pRelation->getExtraTable() : QString());

    const type_centred_check_box index =
        keptOrPlacedCheckBox(row, rg_col_index, rg_index_reference, [this] { return getChkIndex(); });
    index.first->setChecked(pProperty && pProperty->isIndex());

    keptOrPlaced<QPushButton>(row, rg_col_delete, [this] { return getBtnDelete(); });
    // Has to come last. It reads the kind boxes and changes the collection, foreign key, owner and
    // extra table widgets, so all of them must be in place, and it clears the foreign key text
    // that was set above when the row is to-one.
    updateRowByRelationType(row);
}

// Null for a kind that is not in the table, and the caller has to allow for a row whose box cannot
// be found.
QCheckBox *list_relations_params::kindCheckBox(int row, int kind) const
{
    for (const rg_kind_column &column : rg_kind_columns)
        if (column.kind == kind)
            return checkBoxAt(row, column.column, column.reference);
    return nullptr;
}

// Tests the boxes in the order n-1, 1-n, n-n, 1-1 and returns the first that is ticked. A row with
// no box ticked, or with no boxes at all, counts as many-to-one, the same default that
// addTableRow() uses.
int list_relations_params::getRelationTypeRow(int row) const
{
    const QCheckBox *pN_1 = kindCheckBox(row, model::relationship::many_to_one);
    const QCheckBox *p1_N = kindCheckBox(row, model::relationship::one_to_many);
    const QCheckBox *pN_N = kindCheckBox(row, model::relationship::many_to_many);
    const QCheckBox *p1_1 = kindCheckBox(row, model::relationship::one_to_one);
    if (pN_1 && pN_1->isChecked())
        return model::relationship::many_to_one;
    if (p1_N && p1_N->isChecked())
        return model::relationship::one_to_many;
    if (pN_N && pN_N->isChecked())
        return model::relationship::many_to_many;
    if (p1_1 && p1_1->isChecked())
        return model::relationship::one_to_one;
    return model::relationship::many_to_one;
}

// With n-1 or 1-1, all four cells are disabled. With 1-n, the collection and the foreign key open.
// With n-n, the owner and the extra table open as well.
void list_relations_params::updateRowByRelationType(int row)
{
    if (!m_pTableWidget)
        return;
    const int kind = getRelationTypeRow(row);
    const bool bToMany = kind == model::relationship::one_to_many || kind == model::relationship::many_to_many;
    const bool bManyToMany = kind == model::relationship::many_to_many;
    if (auto *pCollection = rgCellWidget<QComboBox>(m_pTableWidget, row, rg_col_collection))
        pCollection->setEnabled(bToMany);
    if (auto *pForeignKey = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_foreign_key)) {
        // A to-one row stores no foreign key text: its cell shows that and takes no typing.
        pForeignKey->setReadOnly(!bToMany);
        pForeignKey->setEnabled(bToMany);
        if (!bToMany)
            pForeignKey->clear();
        // The default is shown as placeholder and not as text, so it can change later without
        // touching what the user typed. fileRow() takes the placeholder as the value of an empty
        // field, which is why a to-one row must have none.
        pForeignKey->setPlaceholderText(bToMany ? m_sDefaultForeignKey : QString());
    }
    if (auto *pOwner = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_foreign_key_owner))
        pOwner->setEnabled(bManyToMany);
    if (auto *pExtraTable = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_extra_table))
        pExtraTable->setEnabled(bManyToMany);
}

void list_relations_params::updateDefaultForeignKey(const QString &sDefaultForeignKey)
{
    // Stored before the loop, because updateRowByRelationType() reads the member for each row.
    m_sDefaultForeignKey = sDefaultForeignKey;
    tools::wait_cursor waiting;
    for (int row = 0; m_pTableWidget && row < m_pTableWidget->rowCount(); ++row)
        updateRowByRelationType(row);
}

// Makes the four boxes of a row act like radio buttons. Example: in a row with n-1 ticked, ticking
// 1-n unticks n-1, and the row is then enabled for one-to-many.
void list_relations_params::doChkRelationTypeChanged(int state)
{
    // The box changes made below emit stateChanged again and come back to this slot. Without the
    // guard, each box unticked by the loop would arrive with state 0 and tick itself again. Being
    // static, the flag is shared by all instances.
    static bool bInEvent = false;
    if (m_bInEvent || bInEvent)
        return;
    tools::scoped_in_event guard(bInEvent, true, -1);
    // sender() is null when the slot is called directly and not through a signal, and then nothing
    // happens.
    auto *pSender = qobject_cast<QCheckBox *>(sender());
    if (!pSender)
        return;
    // The user unticked the current kind. The tick is put back, so the row never ends up without a
    // kind.
    if (state == 0) {
        pSender->setCheckState(Qt::Checked);
        return;
    }
    const int row = rowOf(pSender);
    if (row < 0)
        return;
    for (const rg_kind_column &column : rg_kind_columns)
        if (QCheckBox *pKind = checkBoxAt(row, column.column, column.reference); pKind && pKind != pSender)
            pKind->setCheckState(Qt::Unchecked);
    // Must follow the loop: getRelationTypeRow() tests n-1 first and would still report it if its
    // tick had not yet been taken away.
    updateRowByRelationType(row);
}

// The empty row has an identity cell as well, but the pointer in it is null, so callers see the
// same result as for a row without the cell.
std::shared_ptr<model::relationship> list_relations_params::getRelationRow(int row) const
{
    if (!m_pTableWidget || row < 0)
        return nullptr;
    const QTableWidgetItem *pIdentity = m_pTableWidget->item(row, rg_col_id);
    return pIdentity ? pIdentity->data(rg_object_role).value<std::shared_ptr<model::relationship>>() : nullptr;
}

std::shared_ptr<model::persistable> list_relations_params::rowObject(int row) const
{
    return getRelationRow(row);
}

// Turns the empty row into a real one: from here on getRelationRow() finds a relationship, and
// file() includes the row.
void list_relations_params::setNewObject(QTableWidgetItem *pIdentity)
{
    pIdentity->setData(rg_object_role, QVariant::fromValue(std::make_shared<model::relationship>()));
}

// Acts only when both names are equal and not empty. With both keys named "id", entity Book and
// target Genre, a default foreign key becomes "book_id" and the owner "genre_id", while a typed
// "id" stays and only the owner changes. The caller makes sure that m_pEntity is set.
void list_relations_params::separateLinkColumns(bool defaultForeignKey, const QString &relationName,
                                                const QString &targetName, QString &foreignKey,
                                                QString &foreignKeyOwner) const
{
    if (foreignKey.isEmpty() || foreignKey != foreignKeyOwner)
        return;
    // A copy is needed because foreignKey may be overwritten on the next step, while the loop
    // still builds on the old name.
    const QString ownKey = foreignKey;
    if (defaultForeignKey)
        foreignKey = tools::string_helper::toSnakeCase(m_pEntity->getName()) + QLatin1Char('_') + ownKey;
    // A link to the entity itself names the target's column after the
    // relationship instead.
    for (const QString &prefix : {targetName, relationName}) {
        foreignKeyOwner = tools::string_helper::toSnakeCase(prefix) + QLatin1Char('_') + ownKey;
        if (foreignKeyOwner != foreignKey)
            return;
    }
    // Reached when the relationship's name leads to the same column too, for example one named
    // "book": the owner then becomes "book_id_2".
    foreignKeyOwner += QStringLiteral("_2");
}

// Reads the row's widgets first and writes the model objects only at the end. A missing property
// or property type is created and attached on the way, so a relationship fresh from setNewObject()
// can be filed like a stored one.
std::shared_ptr<model::relationship> list_relations_params::fileRow(int row)
{
    if (!m_pTableWidget || row < 0 || row >= m_pTableWidget->rowCount())
        return nullptr;
    const std::shared_ptr<model::relationship> pRelation = getRelationRow(row);
    if (!pRelation)
        return nullptr;
    model::property_ptr pProperty = pRelation->getProperty();
    if (!pProperty) {
        pProperty = std::make_shared<model::property>();
        pRelation->setProperty(pProperty);
    }
    model::property_type_ptr pType = pProperty->getType();
    if (!pType) {
        pType = std::make_shared<model::property_type>();
        pProperty->setType(pType);
    }
    const model::project_ptr pProject = context::ctx_project::getProject();
    if (!pProject)
        return nullptr;

    const int kind = getRelationTypeRow(row);
    const auto *pName = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_name);
    const QString name = pName ? pName->text() : QString();
    const auto *pTarget = rgCellWidget<QComboBox>(m_pTableWidget, row, rg_col_target);
    const long targetId = pTarget ? pTarget->currentData(rg_entity_id_role).toLongLong() : 0;
    // A row without a chosen target gives id 0 or no entity at all. The naming step below
    // therefore checks the target before it uses it.
    const model::entity_ptr pTargetEntity = pProject->getEntityById(targetId);
    const int decoration = comboValueAt(row, rg_col_decoration);
    const int collection = comboValueAt(row, rg_col_collection);

    const auto *pForeignKey = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_foreign_key);
    QString foreignKey = pForeignKey ? pForeignKey->text() : QString();
    if (foreignKey.isEmpty() && pForeignKey)
        foreignKey = pForeignKey->placeholderText();
    const auto *pOwner = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_foreign_key_owner);
    QString foreignKeyOwner = pOwner ? pOwner->text() : QString();
    const auto *pExtra = rgCellWidget<QLineEdit>(m_pTableWidget, row, rg_col_extra_table);
    QString extraTable = pExtra ? pExtra->text() : QString();

    // Names are made up only when the user cannot see either field and both are blank. Names
    // already stored were put into the hidden widgets by addTableRow(), so filing such a row again
    // keeps them.
    if (kind == model::relationship::many_to_many && m_pTableWidget->isColumnHidden(rg_col_foreign_key_owner)
        && m_pTableWidget->isColumnHidden(rg_col_extra_table) && m_pEntity && pTargetEntity
        && foreignKeyOwner.isEmpty() && extraTable.isEmpty()) {
        const model::property_ptr pTargetKey = pTargetEntity->getPropertyId(true);
        foreignKeyOwner = pTargetKey ? pTargetKey->getName() : QString();
        // For entity Book and target Genre the link table is called "t_tvl_Book_Genre".
        extraTable = QStringLiteral("t_tvl_") + m_pEntity->getName() + QStringLiteral("_")
                     + pTargetEntity->getName();
        // An empty text field means that foreignKey came from the placeholder, so it may be
        // renamed. A key the user typed is left as it is.
        separateLinkColumns(pForeignKey && pForeignKey->text().isEmpty(), name, pTargetEntity->getName(),
                            foreignKey, foreignKeyOwner);
    }

    // The links back from property and type are set on each call, since either object may have
    // been created only a few lines above.
    pProperty->setRelation(pRelation);
    pProperty->setEntity(m_pEntity);
    pProperty->setName(name);
    // The order follows the grid: row 0 gets 1001 and row 2 gets 1003, so moving a row changes its
    // number the next time it is filed.
    pProperty->setOrder(row + 1001);
    pType->setProperty(pProperty);
    pType->setEntity(pTargetEntity);
    pType->setPrimitiveType(QString());
    pType->setDecoration(static_cast<model::property_type::enum_decoration>(decoration));
    pType->setCollection(static_cast<model::property_type::enum_collection>(collection));
    pRelation->setType(static_cast<model::relationship::type_relation>(kind));
    pRelation->setForeignKey(foreignKey);
    pRelation->setForeignKeyOwner(foreignKeyOwner);
    pRelation->setExtraTable(extraTable);
    pRelation->getInverse();
    return pRelation;
}

// Files the rows from top to bottom. Rows for which fileRow() returns null are left out, and since
// the key comes from the row number, such a row leaves its key unused. Without a table the result
// is null, not an empty list.
std::shared_ptr<list_relations_params::type_list_of_relations> list_relations_params::file()
{
    if (!m_pTableWidget)
        return nullptr;
    auto relations = std::make_shared<type_list_of_relations>();
    for (int row = 0; row < m_pTableWidget->rowCount(); ++row)
        if (const std::shared_ptr<model::relationship> pRelation = fileRow(row))
            relations->insert(model::temporaryKey(row), pRelation);
    return relations;
}

// Files the row first so that edits not yet stored travel with it, then builds a second row from
// the same relationship. The row at from is not removed here, and when to is not greater than
// from, the insertion shifts it to from + 1. On false the table is unchanged.
bool list_relations_params::rebuildRow(int from, int to)
{
    const std::shared_ptr<model::relationship> pRelation = fileRow(from);
    if (!pRelation)
        return false;
    m_pTableWidget->insertRow(to);
    addTableRow(pRelation, to);
    return true;
}

bool list_relations_params::hasEntity() const
{
    return m_pEntity != nullptr;
}

// Afterwards hasEntity() is false, readObjectsToShow() finds nothing, and to-many rows updated
// later get no default foreign key.
void list_relations_params::dropLinks()
{
    m_pEntity.reset();
    m_sDefaultForeignKey.clear();
}

// Drops the list and does not empty it, so a caller that still holds the pointer from
// getListOfRelationsToDelete() keeps its entries.
void list_relations_params::resetListToDelete()
{
    m_pListOfRelationsToDelete.reset();
}

void list_relations_params::ensureListToDelete()
{
    if (!m_pListOfRelationsToDelete)
        m_pListOfRelationsToDelete = std::make_shared<type_list_of_relations>();
}

// ensureListToDelete() must have run before, as the list is used without a test. An object that is
// not a relationship is ignored. Entries are keyed by the relationship's id.
void list_relations_params::addToListToDelete(const std::shared_ptr<model::persistable> &object)
{
    if (auto pRelation = std::dynamic_pointer_cast<model::relationship>(object))
        m_pListOfRelationsToDelete->insert(pRelation->getId(), pRelation);
}

// Lets go of a relationship that was never taken into the entity. The test goes by the carrying
// property: if the entity holds it, neither object is touched, otherwise the property is
// terminated before the relationship.
void list_relations_params::dropNewObject(const std::shared_ptr<model::persistable> &object)
{
    const auto pRelation = std::dynamic_pointer_cast<model::relationship>(object);
    if (!pRelation)
        return;
    const model::property_ptr pProperty = pRelation->getProperty();
    if (entityHolds(m_pEntity, pProperty))
        return;
    if (pProperty)
        pProperty->terminate();
    pRelation->terminate();
}

// Returns a reference so that the caller can set the flag and not just read it. The static is
// shared by all grids of this class but separate from the one in cellChangedGuard().
bool &list_relations_params::rowNewGuard() const
{
    static bool bInEvent = false;
    return bInEvent;
}

bool &list_relations_params::cellChangedGuard() const
{
    static bool bInEvent = false;
    return bInEvent;
}

} // namespace view
