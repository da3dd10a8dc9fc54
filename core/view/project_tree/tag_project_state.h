#pragma once

#include "ui_wnd_tag_project_state.h"

#include "core/model/support/model_fwd.h"

#include <QDialog>
#include <QSqlError>

#include <memory>

namespace model {
class project_historic;
}

namespace tools {
class event_filter;
}

namespace view {

// The project history: tags the open project as a new stored version, lists
// the stored versions, newest first, and writes any of them beside the project
// file as XML or JSON text or as a project file.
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
    // Stores the project as a new version and raises its version number;
    // false after a warning, with nothing stored.
    bool process();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void doBtnOk();
    void doResizeTable();
    void doBtnExportToXml();
    void doBtnExportToJson();
    void doBtnExportToFile();
    void doCurrentTabChanged(int index);
    void doVScrollVisibilityChanged(QObject *obj, bool visible);
    void doClickBtnHelpManual();

private:
    void warn(const QString &text);
    // Every stored version, newest first.
    [[nodiscard]] static QSqlError fetchAllHistoric(type_list_of_historic &list);
    // The record whose id the sending button carries, from `list`; null after
    // a warning.
    std::shared_ptr<model::project_historic> senderHistoric(const type_list_of_historic *list);
    // The folder of the project file and the start of the names of files
    // made there; false after a warning.
    bool exportTarget(QString &directory, QString &baseName);
    // Writes the whole file or, after a warning, nothing; false then.
    bool writeExportFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode);
    // Copies the project file to `path` (in a private folder), deletes the
    // copy's history rows, compacts it and reads it back; false after a warning.
    bool readCleanedProjectFile(const QString &path, QByteArray &bytes);
    // Inserts the record and raises the project's version number in one
    // transaction; the warning text on failure.
    QString storeHistoric(model::project_historic &historic);
    // Makes the SQLite file at `path` the custom context's database: driver and
    // path only, no host, user or password.
    static void pointCustomContextAt(const QString &path);

    Ui_wnd_tag_project_state m_ui;
    model::project_ptr m_project;
    std::shared_ptr<type_list_of_historic> m_historic;
    tools::event_filter *m_eventFilter = nullptr;
};

} // namespace view
