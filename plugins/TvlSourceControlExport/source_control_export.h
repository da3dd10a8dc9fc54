#pragma once

// The source-control export plug-in: keeps its export directory and user
// script, and writes the open project as a tree of small JSON files through
// a builder created for each export.

#include "core/plugin/export_interface.h"

#include <QString>

namespace plugin {

class source_control_export : public export_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlSourceControlExport" FILE "TvlSourceControlExport.json")
    Q_INTERFACES(plugin::export_interface)

public:
    source_control_export();
    ~source_control_export() override;

    // The export directory as entered, or resolved against the directory of
    // the project file.
    QString getExportPath(bool resolve) const;
    void setExportPath(const QString &path) { m_sExportPath = path; }
    QString getCustomScriptFile() const { return m_sCustomScriptFile; }
    void setCustomScriptFile(const QString &file) { m_sCustomScriptFile = file; }

public Q_SLOTS:
    QString getGuid() const override;
    QString getName() const override;
    QString getShortDesc() const override;
    QString getDescription() const override;
    QString getVersion() const override;
    QString getCommandLineInfos() const override;
    QIcon getIcon() const override;
    QIcon getIconSettings() const override;
    bool hasSettings() const override;
    bool showSettings() override;
    QSqlError saveSettings() override;
    QSqlError loadSettings() override;
    void clearSettings() override;
    QWidget *getPreviewWidget() override;
    void terminate() override;
    kz_bool exportProject(model::project &project) override;

private:
    QString m_sExportPath;
    QString m_sCustomScriptFile;
};

} // namespace plugin
