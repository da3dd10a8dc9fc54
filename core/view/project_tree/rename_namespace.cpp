/*
 * Small dialog that holds a namespace name in one text field: the caller sets the old name, runs
 * the dialog and reads the field back. Nothing is applied here, so the text counts only after Ok.
 */
#include "rename_namespace.h"

#include "core/tools/help_manual.h"
#include "core/tools/validator_helper.h"
#include "core/view/project_tree/dialog_help.h"


namespace view {

rename_namespace::rename_namespace(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

rename_namespace::~rename_namespace() = default;

void rename_namespace::init()
{
    tools::validator_helper::setValidator_Namespace(m_ui.m_txtNamespaceName);
    connect(m_ui.m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Closing a dialog rejects it, so the caller can tell Cancel from Ok by the result.
    connect(m_ui.m_btnCancel, &QPushButton::clicked, this, &QDialog::close);
    connectHelpManual(this, m_ui.m_btnHelpManual, &rename_namespace::doClickBtnHelpManual);
}

void rename_namespace::setNamespaceName(const QString &name)
{
    m_ui.m_txtNamespaceName->setText(name);
}

QString rename_namespace::getNamespaceName() const
{
    return m_ui.m_txtNamespaceName->text();
}

void rename_namespace::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("rename_namespace"));
}

} // namespace view
