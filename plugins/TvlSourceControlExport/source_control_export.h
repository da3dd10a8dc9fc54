#pragma once

// The source-control export plug-in: keeps its export directory and user
// script, and writes the open project as a tree of small JSON files through
// a builder created for each export.

#include "core/plugin/export_interface.h"

#include <QString>

#include <functional>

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
    // Stores the file's whole text in `text` when it can be read and is not
    // empty; leaves `text` unchanged otherwise.
    void readFile(const QString &path, QString &text) const;

    // How the export reads the keyboard modifiers (SHIFT asks for the script
    // debugger); an empty query goes back to the application's.
    typedef std::function<Qt::KeyboardModifiers()> type_modifiers_query;
    static void setKeyboardModifiersQuery(const type_modifiers_query &query);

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
    kz_bool exportProject(model::project &project) override;

private:
    // The first run of the process with a main window takes the
    // command-line options.
    void readCommandLineOptions();
    // A new engine for the user script, when one is set.
    kz_bool prepareCustomScript();

    QString m_sExportPath;
    QString m_sCustomScriptFile;
};

} // namespace plugin
