#pragma once

// The source-control import plug-in: rebuilds the open project from the
// tree that the source-control export writes, as one undo step, from its
// dialog or from the command line.

#include "core/plugin/import_interface.h"

#include <QString>

namespace plugin {

class source_control_import : public import_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlSourceControlImport" FILE "TvlSourceControlImport.json")
    Q_INTERFACES(plugin::import_interface)

public:
    source_control_import();
    ~source_control_import() override;

    // The root file of the tree as entered, or resolved against the
    // directory of the project file.
    QString getImportPath(bool resolved) const;
    void setImportPath(const QString &path) { m_sImportPath = path; }

    // Lets the next run read the command-line option again (the option is
    // read by the first run of the process only).
    static void resetCommandLineRead();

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
    [[nodiscard]] QSqlError saveSettings() override;
    [[nodiscard]] QSqlError loadSettings() override;
    void clearSettings() override;
    QWidget *getPreviewWidget() override;
    void terminate() override;
    kz_bool importProject(model::project &project) override;

private:
    // The path of this run: from the command line (first run only) or the
    // dialog. False when the dialog was cancelled; `chosen` is the dialog's
    // path, empty with the command line.
    bool choosePath(QString &chosen);
    // The import as one undo step; the result of the process.
    kz_bool runImport(model::project &project);

    QString m_sImportPath;
};

} // namespace plugin
