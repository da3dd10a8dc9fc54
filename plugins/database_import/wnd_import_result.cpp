/*
 * Builds a result form once, then lets each setListOfErrors call replace its whole text, so an
 * empty list clears it.
 */
#include "wnd_import_result.h"

#include "ui_wnd_import_result.h"

namespace view {

wnd_import_result::wnd_import_result(const QString &objectName, const QString &title, QWidget *parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::wnd_import_result>())
{
    // uic's setupUi names the form only while its name is still empty, so the caller's name is set
    // first.
    setObjectName(objectName);
    m_ui->setupUi(this);
    m_ui->m_grpResult->setTitle(title);
}

wnd_import_result::~wnd_import_result() = default;

void wnd_import_result::setListOfErrors(const QList<QString> &errors)
{
    m_ui->m_txtResult->setPlainText(QStringList(errors).join(QStringLiteral("\n\n")));
}

} // namespace view
