#pragma once

// The settings dialog of the printing plug-in: a ticked group box per picture
// with its directory. Ok checks that each ticked directory exists, stores
// the texts ("/" separators, as typed) and the switches in the plug-in and
// saves them into the project file; Cancel stores nothing.

#include "ui_wnd_printer_settings.h"

#include <QDialog>

class QLineEdit;

namespace plugin {
class printer;
}

namespace view {

class printer_settings : public QDialog, private Ui::wnd_printer_settings
{
    Q_OBJECT

public:
    explicit printer_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~printer_settings() override;

    void setPlugin(plugin::printer *plugin);

protected Q_SLOTS:
    void doBtnOk();
    void doBtnPngFileLocation();
    void doBtnPdfFileLocation();
    void doClickBtnHelpManual();

private:
    void init();
    // False, after the warning `prefix` + the typed text + "'", when the box
    // is ticked and the typed directory exists neither as typed nor beside
    // the project file.
    bool checkDirectory(const QGroupBox *box, const QLineEdit *field, const QString &prefix);
    void showWarning(const QString &text);

    plugin::printer *m_pPlugin = nullptr;
};

} // namespace view
