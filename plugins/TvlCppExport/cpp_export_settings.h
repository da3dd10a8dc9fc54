#pragma once

// The settings dialog of the C++ export: export directory, mapping-library
// path form, custom files, PIMPL, user script, template kind, and the
// user's own header and source templates. Built-in templates are shown
// read-only. Ok writes the values into the plug-in and saves them.

#include "ui_wnd_cpp_export_settings.h"

#include "engine_template_editors.h"

#include "core/view/plugin/plugin_settings_dialog.h"

#include <memory>

namespace plugin {
class cpp_export;
}

namespace view {

class cpp_export_settings : public plugin_settings_dialog, private Ui::wnd_cpp_export_settings
{
    Q_OBJECT

public:
    explicit cpp_export_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~cpp_export_settings() override;

    // Reloads the plug-in's settings rows and fills the widgets.
    void setPlugin(plugin::cpp_export *plugin);
    // The whole text of a file or resource (UTF-8); empty when unreadable.
    QString getFileText(const QString &path) const;

protected Q_SLOTS:
    void doBtnOk();
    void doOptCppTemplateChanged(bool checked);
    void doChkPImplChanged(int state);
    void doHppTemplateTextChanged();
    void doCppTemplateTextChanged();

private:
    void init();
    // The kind of the first checked option button; 0 when none is.
    int checkedKind() const;

    plugin::cpp_export *m_pPlugin = nullptr;
    std::unique_ptr<tools::cpp_engine::template_editors> m_pEditors;
};

} // namespace view
