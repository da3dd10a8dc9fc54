#pragma once

// The base of the export plug-ins' settings dialogs: the buttons that every
// such dialog has (Ok, Cancel, the export directory and script choosers, the
// script's debug button, the manual and F1), the path checks of Ok and the
// save that ends it. The dialog names its own Ok slot `doBtnOk()`.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace plugin {
class export_interface;
}

namespace view {

class plugin_settings_dialog : public QDialog
{
    Q_OBJECT

public:
    plugin_settings_dialog(QWidget *parent, Qt::WindowFlags flags);
    ~plugin_settings_dialog() override;

protected:
    struct path_fields
    {
        QLineEdit *location = nullptr;
        QPushButton *locationButton = nullptr;
        QLineEdit *script = nullptr;
        QPushButton *scriptButton = nullptr;
        QPushButton *debugButton = nullptr;
        QPushButton *ok = nullptr;
        QPushButton *cancel = nullptr;
        QPushButton *help = nullptr;
    };

    // Connects the buttons and F1; `helpAnchor` is the manual's page.
    void initPathFields(const path_fields &fields, const QString &helpAnchor);
    // The plug-in whose name titles the boxes and whose script is debugged.
    void setSettingsPlugin(plugin::export_interface *plugin) { m_pSettingsPlugin = plugin; }
    // False, after a warning, when the typed directory or script does not
    // exist.
    bool checkPathFields();
    // The typed texts with "/" separators.
    QString typedLocation() const;
    QString typedScript() const;
    // Reads the plug-in's settings; a failure is shown, so that Ok does not
    // store the defaults over settings that could not be read.
    void loadSettings();
    // Saves the plug-in's settings: accepted, or the error shown and the
    // dialog kept open.
    void saveAndAccept();
    void showWarning(const QString &text);

protected Q_SLOTS:
    void doBtnFileLocation();
    void doBtnCustomScriptLocation();
    void doBtnDebugCustomScript();
    void doClickBtnHelpManual();

private:
    path_fields m_fields;
    QString m_sHelpAnchor;
    plugin::export_interface *m_pSettingsPlugin = nullptr;
};

} // namespace view
