/*
 * Moves values between the model and the shared controls of the editor panels. The combo functions
 * find an item by text or by value and pass its index to showComboItem(), which leaves a combo
 * alone when it shows the item already. The accessibility functions translate between an enum
 * value and three radio buttons.
 */
#include "core/view/editors/editor_panel_tools.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"

#include <QComboBox>
#include <QPalette>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QWidget>

namespace view::detail {

namespace {

// Writing and reading a combo's value must use the same role as the items of its model; under
// another role findData() finds nothing and currentData() gives 0.
constexpr int panel_combo_value_role = Qt::UserRole + 1;

} // namespace

void paintPanelWhite(QWidget *panel)
{
    QPalette palette = panel->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    panel->setPalette(palette);
    // A child widget does not paint its palette's window brush unless this is set.
    panel->setAutoFillBackground(true);
}

int selectComboText(QComboBox *combo, const QString &text)
{
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // Rows can be added only to a standard item model, which then owns the new item. With
        // another model the index stays -1 and the combo is not changed.
        if (auto *pModel = qobject_cast<QStandardItemModel *>(combo->model())) {
            pModel->appendRow(new QStandardItem(text));
            index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
    }
    if (index >= 0)
        showComboItem(combo, index);
    return index;
}

void showComboItem(QComboBox *combo, int index)
{
    // The text is compared as well, since an editable combo can hold typed text that differs from
    // its current item.
    if (combo->currentIndex() == index && combo->currentText() == combo->itemText(index))
        return;
    combo->setCurrentIndex(index);
}

void selectComboValue(QComboBox *combo, int value)
{
    const int index = combo->findData(value, panel_combo_value_role, Qt::MatchExactly);
    if (index >= 0)
        showComboItem(combo, index);
}

int currentComboValue(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData(panel_combo_value_role).toInt();
}

// A value that is neither public nor private checks protected, so checkedAccessibility() then
// reads it back as protected.
void showAccessibility(QRadioButton *pPublic, QRadioButton *pProtected, QRadioButton *pPrivate,
                       int accessibility)
{
    if (accessibility == model::property::accessibility_public)
        pPublic->setChecked(true);
    else if (accessibility == model::property::accessibility_private)
        pPrivate->setChecked(true);
    else
        pProtected->setChecked(true);
}

model::property::enum_accessibility checkedAccessibility(const QRadioButton *pPublic,
                                                         const QRadioButton *pProtected,
                                                         const QRadioButton *pPrivate)
{
    if (pPublic->isChecked())
        return model::property::accessibility_public;
    if (pProtected->isChecked())
        return model::property::accessibility_protected;
    if (pPrivate->isChecked())
        return model::property::accessibility_private;
    return model::property::accessibility_protected;
}

QString propertyKeyInProject(const model::property &property, const model::project_ptr &project)
{
    // An entity with key "customer" and a property "name" give "customer::name". Without a
    // project, or when the project does not hold the entity, the property's own key is used.
    const model::entity_ptr pEntity = project ? project->getEntityById(property.getEntityId()) : nullptr;
    return pEntity ? pEntity->getKey() + QStringLiteral("::") + property.getName() : property.getKey();
}

} // namespace view::detail
