/*
 * Runs Save, Cancel and discard for a page that edits one property, while the derived page moves
 * the values through fill() and file(). Save files the form first; a property with identifier 0
 * stops there, and a stored one is validated, written and selected again.
 */
#include "core/view/editors/property_editor_page.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/editor_save_cycle.h"

#include <utility>

namespace view {

property_editor_page::property_editor_page(QWidget *parent, save_texts texts)
    : QWidget(parent), m_texts(std::move(texts))
{
}

property_editor_page::~property_editor_page() = default;

bool property_editor_page::isValid()
{
    return detail::isValidForEditor(this, m_pProperty.get(), m_texts.invalidHeading);
}

void property_editor_page::doSaveProperty()
{
    if (saveChanges())
        emit onTerminate();
}

QString property_editor_page::changesName() const
{
    return m_pProperty && m_pProperty->getId() != 0 ? m_pProperty->getName() : typedName();
}

long property_editor_page::changesElementId() const
{
    return m_pProperty ? m_pProperty->getId() : -1;
}

bool property_editor_page::saveChanges()
{
    const tools::wait_cursor waiting;
    file();
    if (m_pProperty && m_pProperty->getId() == 0) {
        // Written later by the save of its entity.
        takeStoredPicture();
        return true;
    }
    // Validation looks at m_pProperty, not at the form, so it depends on file() above. A failure
    // returns false with the typed values still in the copy and without selecting again.
    if (!isValid() || !detail::saveEditedProperty(this, m_pProperty, m_texts.stepPrefix, m_texts.scope))
        return false;
    raiseEvent_UpdateParentEntity();
    // The identifier is not 0 here, so the derived page reads a fresh copy and takes a new stored
    // picture.
    doSelectProperty(m_pProperty);
    return true;
}

void property_editor_page::discardChanges()
{
    if (m_pProperty && m_pProperty->getId() != 0) {
        doSelectProperty(m_pProperty);
        return;
    }
    // A new one belongs to its entity's page: shown again as it is there.
    fill();
    takeStoredPicture();
}

void property_editor_page::raiseEvent_UpdateParentEntity()
{
    if (const model::entity_ptr pEntity = detail::entityInProject(m_pProperty))
        emit onUpdateEntity(pEntity);
}

void property_editor_page::doCancelProperty()
{
    if (m_pProperty)
        m_pProperty->terminate();
    m_pProperty.reset();
    // Must precede updateShowHideParams(), which may choose its panel by what is dropped here.
    releaseEdited();
    updateShowHideParams();
    emit onTerminate();
}

} // namespace view
