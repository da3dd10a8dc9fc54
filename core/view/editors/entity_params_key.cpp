// The entity editor's base entity, primary key and naming hints.
#include "core/view/editors/entity_params.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/common_model.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/view/editors/entity_choice_model.h"
#include "core/view/editors/list_relations_params.h"

#include <QStandardItemModel>

namespace view {

// Shows the entity's filed parent in the base-entity box. Without a project or an entity the box
// is emptied, which getSelectedParentEntity then reports as no base.
void entity_params::fillCboBaseEntity()
{
    if (!m_pProject || !m_pEntity) {
        m_pBaseEntityChoices->clear();
        return;
    }
    const model::entity_ptr pBase = m_pEntity->getParent();
    const bool bReset = m_pBaseEntityChoices->setEntities(m_pProject->getListOfAllEntities(), m_pEntity->getId());
    // A row of -1 covers both an entity without a base and a base that is not among the rows.
    const int baseRow = pBase ? m_pBaseEntityChoices->rowOf(pBase->getId()) : -1;
    // Rows kept (a refill after a save) keep the box's choice: it shows the
    // base again, or the empty row, as new rows would.
    if (!bReset && baseRow < 0)
        m_ui.m_cboBaseEntity->setCurrentIndex(0);
    if (baseRow >= 0)
        m_ui.m_cboBaseEntity->setCurrentIndex(baseRow);
}

// Reads the box, not the entity, so callers see a choice that has not been filed yet. With no
// current row, or a row holding no entity, the result is null.
model::entity_ptr entity_params::getSelectedParentEntity() const
{
    if (m_ui.m_cboBaseEntity->currentIndex() < 0)
        return nullptr;
    return m_ui.m_cboBaseEntity->currentData().value<model::entity_ptr>();
}

// Makes the box's choice the entity's parent; the empty row clears it. Needs a current entity.
void entity_params::fileCboBaseEntity()
{
    m_pEntity->setParent(getSelectedParentEntity());
}

void entity_params::doCboBaseEntityChanged(int index)
{
    Q_UNUSED(index);
    if (!m_pEntity)
        return;
    const tools::wait_cursor waiting;
    // The check comes before the test of m_bInFill, so a base set while the page is being filled
    // is checked as well.
    const model::entity_ptr pCandidate = getSelectedParentEntity();
    if (!m_pEntity->canInheritFrom(pCandidate)) {
        tools::prompter::current().warning(this, QStringLiteral("Tavrelo"),
                                           tr("This entity cannot inherit from '") + pCandidate->getKey()
                                               + QStringLiteral("'."));
        m_ui.m_cboBaseEntity->setCurrentIndex(0);
        return;
    }
    if (m_bInFill)
        return;
    // Held until the method returns, so a nested call during the refill stops at the m_bInFill
    // test and starts no second refill.
    const tools::scoped_in_event filling(m_bInFill, true, -1);
    // Rows typed, changed or deleted since the last fill go into the copy
    // first, so that the refill below shows them again.
    fileListProperties();
    fillPrimaryKey();
    fillListProperties();
}

// Picks the key to show in this order: the key of the base chosen in the box, the entity's own
// key, a new blank one. It also changes the entity copy, because an inherited key displaces the
// entity's own.
void entity_params::fillPrimaryKey()
{
    m_ui.m_grpPrimaryKey->setEnabled(true);
    m_ui.m_grpPrimaryKey->setTitle(tr("Primary key property"));
    const model::entity_ptr pBase = getSelectedParentEntity();
    const model::property_ptr pOwn = m_pEntity ? m_pEntity->getPropertyId(false) : nullptr;
    const model::property_ptr pBaseKey = pBase ? pBase->getPropertyId(true) : nullptr;
    model::property_ptr pKey;
    if (pBaseKey) {
        m_ui.m_grpPrimaryKey->setEnabled(false);
        m_ui.m_grpPrimaryKey->setTitle(tr("Primary key property - inherited from base entity : ") + pBase->getKey());
        if (m_pEntity)
            m_pEntity->setPropertyId(nullptr);
        pKey = pBaseKey;
    } else if (pOwn) {
        pKey = pOwn;
    } else {
        pKey = std::make_shared<model::property>(0, true);
        if (m_pEntity) {
            // Linked in both directions, so that filePrimaryKey later gets this same property back
            // from the entity and writes the fields into it.
            m_pEntity->setPropertyId(pKey);
            pKey->setEntity(m_pEntity);
        }
    }
    m_pPrimaryKey = pKey;
    const model::property_type_ptr pType = pKey->getType();
    if (!pType)
        return;
    if (m_pEntity && m_pEntity->getId() == 0)
        if (const model::project_params_ptr params = context::ctx_project::getProjectParams())
            pType->setPrimitiveType(params->getDefaultPrimaryKeyType());
    m_ui.m_txtPrimaryKeyName->setText(pKey->getName());
    m_ui.m_txtPrimaryKeyColumnName->setText(pKey->getColumnName());
    m_ui.m_txtPrimaryKeyDescription->setText(pKey->getDescription());
    QStandardItemModel *pKeyTypes = tools::common_model::getModelIdType();
    // The type is selected after the model is set, since a new model resets the box's current row.
    m_ui.m_cboPrimaryKeyType->setModel(pKeyTypes);
    detail::selectComboText(m_ui.m_cboPrimaryKeyType, pType->getPrimitiveType());
}

void entity_params::filePrimaryKey()
{
    // Runs before the test for an inherited key, because switching to a base with a key must also
    // drop the old one. With old key 12 and current key 7, property 12 is queued for deletion; an
    // old key of id 0 is not.
    if (m_pOldPrimaryKey && m_pOldPrimaryKey->getId() != 0 && m_pPrimaryKey
        && m_pPrimaryKey->getId() != m_pOldPrimaryKey->getId())
        addPropertyToDelete(m_pOldPrimaryKey);
    // fillPrimaryKey disables the group when the key comes from the base, so the base's property
    // is not written from here.
    if (!m_ui.m_grpPrimaryKey->isEnabled())
        return;
    const model::property_ptr pKey = m_pEntity->getPropertyId(true);
    const model::property_type_ptr pType = pKey ? pKey->getType() : nullptr;
    if (!pType)
        return;
    const QString name = m_ui.m_txtPrimaryKeyName->text();
    // An empty name field files its placeholder, so the hint made by doClassNameChanged becomes
    // the real name.
    pKey->setName(name.isEmpty() ? m_ui.m_txtPrimaryKeyName->placeholderText() : name);
    pKey->setOrder(0);
    pKey->setIsIndex(true);
    pKey->setAllowNull(false);
    pKey->setColumnName(m_ui.m_txtPrimaryKeyColumnName->text());
    pKey->setDescription(m_ui.m_txtPrimaryKeyDescription->text());
    pType->setPrimitiveType(m_ui.m_cboPrimaryKeyType->currentText());
    pType->setProperty(pKey);
}

// Without project parameters, class "Order" gives the hints "t_Order" and "Order_id". An empty
// class name clears both.
void entity_params::doClassNameChanged(const QString &name)
{
    QString tableHint;
    QString keyHint;
    if (!name.isEmpty()) {
        if (const model::project_params_ptr params = context::ctx_project::getProjectParams()) {
            tableHint = params->getTableNamePrefix() + name + params->getTableNameSuffix();
            keyHint = params->getPrimaryKeyPrefix() + name + params->getPrimaryKeySuffix();
        } else {
            tableHint = QStringLiteral("t_") + name;
            keyHint = name + QStringLiteral("_id");
        }
    }
    m_ui.m_txtTableName->setPlaceholderText(tableHint);
    m_ui.m_txtPrimaryKeyName->setPlaceholderText(keyHint);
    // Changing a placeholder does not change the field's text and so emits no text signal; the
    // relationships' default foreign key has to be updated by hand.
    doPrimaryKeyNameChanged(m_ui.m_txtPrimaryKeyName->text());
}

// Works from the field rather than the argument, and passes on the placeholder when the field is
// empty, matching the name that filePrimaryKey would file.
void entity_params::doPrimaryKeyNameChanged(const QString &name)
{
    Q_UNUSED(name);
    if (!m_pListRelationsParams)
        return;
    const QString keyName = m_ui.m_txtPrimaryKeyName->text();
    m_pListRelationsParams->updateDefaultForeignKey(keyName.isEmpty() ? m_ui.m_txtPrimaryKeyName->placeholderText()
                                                                       : keyName);
}

} // namespace view
