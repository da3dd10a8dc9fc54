#pragma once

// Small pieces that the editor panels share: their white background, the
// combo boxes over the shared item models, and the accessibility buttons.

#include "core/model/project/property.h"
#include "core/model/support/model_fwd.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

class QComboBox;
class QWidget;

namespace view::detail {

// A solid white window background that the panel fills itself.
void paintPanelWhite(QWidget *panel);

// Makes the item at `index` current. A combo that shows it already is left
// as it is: setting it again lays out an editable combo's line edit anew.
void showComboItem(QComboBox *combo, int index);
// Makes current the item whose text is `text` exactly; a missing text is
// first appended to the combo's shared model, where it stays. Returns the
// item's index, -1 when the model takes no rows.
int selectComboText(QComboBox *combo, const QString &text);
// Makes current the item whose value (Qt::UserRole + 1) is `value`; the
// current item stays when none has it.
void selectComboValue(QComboBox *combo, int value);
// The value (Qt::UserRole + 1) of the current item; 0 without one.
int currentComboValue(const QComboBox *combo);

// Checks public (0), private (2) or, for any other value, protected.
void showAccessibility(QRadioButton *pPublic, QRadioButton *pProtected, QRadioButton *pPrivate,
                       int accessibility);
// The first checked of public, protected, private; protected when none is.
model::property::enum_accessibility checkedAccessibility(const QRadioButton *pPublic,
                                                         const QRadioButton *pProtected,
                                                         const QRadioButton *pPrivate);

// The accessor options that the property and relationship forms share:
// accessibility, Qt property, Get/Set accessors, read only, get and set
// method implementations.
template <class Form>
void fillAccessorFields(Form &form, const model::property &property)
{
    showAccessibility(form.m_optAccessibilityPublic, form.m_optAccessibilityProtected,
                      form.m_optAccessibilityPrivate, property.getAccessibility());
    form.m_txtQtProperty->setText(property.getQtProperty());
    form.m_chkGetSetAccessors->setChecked(property.getWriteAccessors());
    form.m_chkReadOnly->setChecked(property.isReadOnly());
    form.m_txtGetMethod->setText(property.getGetMethod());
    form.m_txtSetMethod->setText(property.getSetMethod());
}

template <class Form>
void fileAccessorFields(const Form &form, model::property &property)
{
    property.setAccessibility(checkedAccessibility(form.m_optAccessibilityPublic, form.m_optAccessibilityProtected,
                                                   form.m_optAccessibilityPrivate));
    property.setQtProperty(form.m_txtQtProperty->text());
    property.setWriteAccessors(form.m_chkGetSetAccessors->isChecked());
    property.setIsReadOnly(form.m_chkReadOnly->isChecked());
    property.setGetMethod(form.m_txtGetMethod->text());
    property.setSetMethod(form.m_txtSetMethod->text());
}

// The property's key with its entity as the project holds it: a property
// read alone from the project file knows only its entity's identifier.
QString propertyKeyInProject(const model::property &property, const model::project_ptr &project);

} // namespace view::detail
