#pragma once

// The settings dialog of the C++ model/view export: model/view directory,
// namespace, custom files, user script, and the built-in templates (on the
// mapping library's model, or on the generated services) or the user's own
// model templates. Ok checks every entry before it writes anything into
// the plug-in, then saves the settings.

#include "ui_wnd_cpp_model_view_export_settings.h"

#include "engine_template_editors.h"

#include "core/view/plugin/plugin_settings_dialog.h"

#include <memory>

namespace plugin {
class cpp_model_view_export;
}

namespace view {

class cpp_model_view_export_settings : public plugin_settings_dialog,
                                       private Ui::wnd_cpp_model_view_export_settings
{
    Q_OBJECT

public:
    explicit cpp_model_view_export_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~cpp_model_view_export_settings() override;

    // Reloads the plug-in's settings rows and fills the widgets.
    void setPlugin(plugin::cpp_model_view_export *plugin);
    // The whole text of a file or resource (UTF-8); empty when unreadable.
    QString getFileText(const QString &path) const;

protected Q_SLOTS:
    void doBtnOk();
    void doOptCppTemplateChanged(bool checked);
    void doHppTemplateTextChanged();
    void doCppTemplateTextChanged();

private:
    void init();
    // The first entry that Ok refuses, as the warning to show; empty when
    // every entry can be stored.
    QString refusal() const;

    plugin::cpp_model_view_export *m_pPlugin = nullptr;
    std::unique_ptr<tools::cpp_engine::template_editors> m_pEditors;
};

} // namespace view
