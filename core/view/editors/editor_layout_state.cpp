/*
 * Holds the parts of the layout-state templates that do not depend on the panel's type. The two
 * sentences end in a line break, and showEditorStateError() puts the database's text after them.
 */
#include "core/view/editors/editor_layout_state.h"

#include "core/tools/prompter.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace view::detail {

// Either pointer may be null and is then skipped.
void applyEditorGroupState(QGroupBox *group, QWidget *table, bool expanded)
{
    if (group)
        group->setChecked(expanded);
    if (table)
        table->setVisible(expanded);
}

void showEditorStateError(const QString &sentence, const QSqlError &error)
{
    tools::prompter::current().critical(nullptr, QStringLiteral("Tavrelo"), sentence + error.text());
}

QString editorStateLoadError()
{
    // Free functions have no tr(), so the translation context is named here.
    return QCoreApplication::translate("view::editor_layout_state", "An error occurred loading widget state :\n");
}

QString editorStateSaveError()
{
    return QCoreApplication::translate("view::editor_layout_state", "An error occurred saving widget state :\n");
}

} // namespace view::detail
