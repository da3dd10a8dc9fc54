#pragma once

// The preview page of the C++ export: follows the main window's selection
// and shows the header and source that the export would write for the
// selected entity or enumeration. Its option row switches the template
// kind and PIMPL, stored at once in the plug-in's settings.

#include "ui_wnd_cpp_export_preview.h"

#include "core/model/support/model_fwd.h"

#include <QWidget>

#include <memory>

namespace plugin {
class cpp_builder;
class cpp_export;
} // namespace plugin

namespace view {

class cpp_export_preview : public QWidget, private Ui::wnd_cpp_export_preview
{
    Q_OBJECT

public:
    explicit cpp_export_preview(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~cpp_export_preview() override;

    // Reloads the plug-in's settings and sets the option row from them.
    void setPlugin(plugin::cpp_export *plugin);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

protected Q_SLOTS:
    void doOptCppTemplateChanged(bool checked);
    void doChkPImplChanged(int state);
    void doLoadProject(model::project_ptr project);
    void doSelectEntity(model::entity_ptr entity);
    void doSelectEnumeration(model::enumeration_ptr enumeration);

private:
    void init();
    // Page 1 with a current element and a plug-in, else page 0; the option
    // row only while no enumeration is current.
    void updateShowHidePreview();
    // The header and the source of the element into the editors, while the
    // page is shown and there are a project and a plug-in.
    template <class T>
    void showGenerated(T &element);

    plugin::cpp_export *m_pPlugin = nullptr;
    std::unique_ptr<plugin::cpp_builder> m_pBuilder;
    model::project_ptr m_pProject;
    model::entity_ptr m_pEntity;
    model::enumeration_ptr m_pEnumeration;
    bool m_bVisible = false;
};

} // namespace view
