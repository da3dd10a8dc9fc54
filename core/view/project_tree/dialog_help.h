#pragma once

// The help of the project dialogs: F1 anywhere in the dialog and its help
// button both open the dialog's page of the manual.

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

namespace view {

template <class D>
void connectHelpManual(D *dialog, QAbstractButton *button, void (D::*open)())
{
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, dialog, open);
    QObject::connect(button, &QAbstractButton::clicked, dialog, open);
}

} // namespace view
