#pragma once

// The JSON import plug-in: replaces the content of the open project with a
// project read from one JSON file (the XML/JSON export's JSON form), as one
// undoable step, and asks the host to reload and lay out the diagram.

#include "core/plugin/import_interface.h"

#include <QString>

#include <optional>

namespace plugin {

class json_import : public import_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlJsonImport" FILE "TvlJsonImport.json")
    Q_INTERFACES(plugin::import_interface)

public:
    json_import();
    ~json_import() override;

    // The import file as typed, or resolved against the project file.
    QString getImportFile(bool resolved) const;
    void setImportFile(const QString &file) { m_sImportFile = file; }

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
    // The import file from the command line on the first run, else from the
    // dialog; the run's result when it ends here (the dialog was cancelled),
    // none when it goes on.
    std::optional<kz_bool> chooseImportFile();
    // The import and the host's reload: a failure is shown in the result
    // dialog, or returned in batch mode, where no dialog may open.
    kz_bool runImport(model::project &project);

    QString m_sImportFile;
};

} // namespace plugin
