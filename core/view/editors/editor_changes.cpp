#include "core/view/editors/editor_changes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>

namespace view {

namespace {

// The value of one editing widget; empty for any other widget.
QString widgetValue(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return QStringLiteral("L:") + line->text();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return QStringLiteral("T:") + text->toPlainText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return QStringLiteral("T:") + plain->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("C:") + combo->currentText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return QStringLiteral("S:") + spin->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("B:1") : QStringLiteral("B:0");
    return QString();
}

// The widget's value, else its descendants' in the order of their parents'
// children, each parent before its children. A widget that shows a value
// holds no other: the inner parts of an editing widget (a combo's line edit
// and popup list, a spin box's line edit) show that value or nothing.
void addWidgetValues(const QWidget *widget, QStringList &picture)
{
    if (const QString value = widgetValue(widget); !value.isEmpty()) {
        picture << value;
        return;
    }
    for (const QObject *child : widget->children())
        if (child->isWidgetType())
            addWidgetValues(static_cast<const QWidget *>(child), picture);
}

// A grid's rows; pooled widgets that no row holds are no part of the page.
void addTableValues(const QTableWidget *table, QStringList &picture)
{
    picture << QStringLiteral("R:%1").arg(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            if (const QTableWidgetItem *item = table->item(row, column))
                picture << QStringLiteral("I:") + item->text()
                               + (item->flags().testFlag(Qt::ItemIsUserCheckable)
                                      ? QString::number(item->checkState())
                                      : QString());
            if (const QWidget *cell = table->cellWidget(row, column))
                addWidgetValues(cell, picture);
        }
}

// The values of the widgets under `widget`, parents before their children
// and in the children's order, down to the widgets that show a value; a grid
// gives its rows' values, and its own widgets (the pooled rows among them)
// are not walked.
void addDescendantValues(const QWidget *widget, QStringList &picture)
{
    for (const QObject *child : widget->children()) {
        if (!child->isWidgetType())
            continue;
        const auto *childWidget = static_cast<const QWidget *>(child);
        if (const auto *table = qobject_cast<const QTableWidget *>(childWidget)) {
            addTableValues(table, picture);
            continue;
        }
        if (const QString value = widgetValue(childWidget); !value.isEmpty()) {
            picture << value;
            continue;
        }
        addDescendantValues(childWidget, picture);
    }
}

} // namespace

editor_changes::~editor_changes() = default;

bool editor_changes::hasUnsavedChanges() const
{
    return changesElementId() >= 0 && formPicture(changesForm()) != m_storedPicture;
}

void editor_changes::takeStoredPicture()
{
    m_storedPicture = formPicture(changesForm());
}

QStringList formPicture(const QWidget *form)
{
    QStringList picture;
    if (form)
        addDescendantValues(form, picture);
    return picture;
}

} // namespace view
