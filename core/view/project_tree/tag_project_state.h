#pragma once

#include "ui_wnd_tag_project_state.h"

#include "core/model/model_fwd.h"

#include <QDialog>

#include <memory>

namespace model {
class project_historic;
}

namespace tools {
class event_filter;
}

namespace view {

// The project history: lists the stored versions of the project, newest
// first, and writes any of them beside the project file as XML or JSON text.
class tag_project_state : public QDialog
{
    Q_OBJECT

public:
    typedef kz::KzCollection<long, std::shared_ptr<model::project_historic>> type_list_of_historic;

    explicit tag_project_state(QWidget *parent = nullptr,
                               Qt::WindowFlags flags = Qt::WindowFlags());
    ~tag_project_state() override;

    void setProject(model::project_ptr project) { m_project = std::move(project); }

protected:
    void init();
    void initTable();
    void fillTable();
    void resizeTable();
    // Writes the sending row's XML text (`toXml`) or JSON text (`toJson`).
    void exportToString(bool toXml, bool toJson);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void doResizeTable();
    void doBtnExportToXml();
    void doBtnExportToJson();
    void doCurrentTabChanged(int index);
    void doVScrollVisibilityChanged(QObject *obj, bool visible);
    void doClickBtnHelpManual();

private:
    void warn(const QString &text);

    Ui_wnd_tag_project_state m_ui;
    model::project_ptr m_project;
    std::shared_ptr<type_list_of_historic> m_historic;
    tools::event_filter *m_eventFilter = nullptr;
};

} // namespace view
