#pragma once

// The XML/JSON export plug-in: keeps its export directory and JSON switch in
// the project file's settings rows and writes the open project as one XML
// archive ("<name>.xml") or one JSON document ("<name>.json").

#include "core/plugin/export_interface.h"

#include <QString>

namespace plugin {

class xml_export : public export_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlXmlExport" FILE "TvlXmlExport.json")
    Q_INTERFACES(plugin::export_interface)

public:
    xml_export();
    ~xml_export() override;

    // The export directory as entered, or resolved against the directory of
    // the project file.
    QString getXmlExportPath(bool resolved) const;
    void setXmlExportPath(const QString &path) { m_sXmlExportPath = path; }
    bool getExportJson() const { return m_bExportJson; }
    void setExportJson(bool json) { m_bExportJson = json; }
    // Stores the file's whole text in `text` when it can be read and is not
    // empty; leaves `text` unchanged otherwise.
    void readFile(const QString &path, QString &text) const;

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
    // command-line options, without storing them.
    // The message of a yes/no option given another value, else empty.
    QString readCommandLineOptions();

    QString m_sXmlExportPath;
    bool m_bExportJson = false;
};

} // namespace plugin
