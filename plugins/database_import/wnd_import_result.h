#pragma once

// Shows the errors of a failed import, and what an import left out, as
// read-only text, an empty line between two messages. One form for every import plug-in: the plug-in gives
// the form's object name and the title of its group box.

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class wnd_import_result;
}

namespace view {

class wnd_import_result : public QDialog
{
    Q_OBJECT

public:
    wnd_import_result(const QString &objectName, const QString &title, QWidget *parent,
                      Qt::WindowFlags flags = {});
    ~wnd_import_result() override;

    void setListOfErrors(const QList<QString> &errors);

private:
    std::unique_ptr<Ui::wnd_import_result> m_ui;
};

} // namespace view
