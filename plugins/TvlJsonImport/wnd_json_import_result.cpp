/*
 * Shows the failure texts as plain text, so markup characters in a message appear as they are; an
 * empty list leaves the box blank.
 */
#include "wnd_json_import_result.h"

namespace view {

wnd_json_import_result::wnd_json_import_result(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    connect(m_btnClose, SIGNAL(clicked()), this, SLOT(close()));
}

wnd_json_import_result::~wnd_json_import_result() = default;

void wnd_json_import_result::setListOfErrors(const QStringList &errors)
{
    m_txtResult->setPlainText(errors.join(QStringLiteral("\n\n")));
}

} // namespace view
