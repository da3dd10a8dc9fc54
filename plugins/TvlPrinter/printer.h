#pragma once

// The printing plug-in: keeps two switches and two directories in the
// project file's settings rows and writes the entities diagram of the main
// window as "<project name>.png", "<project name>.pdf" or both.

#include "core/plugin/export_interface.h"

#include <QString>

namespace plugin {

class printer : public export_interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlPrinter" FILE "TvlPrinter.json")
    Q_INTERFACES(plugin::export_interface)

public:
    printer();
    ~printer() override;

    bool getPngPrinter() const { return m_bPngPrinter; }
    bool getPdfPrinter() const { return m_bPdfPrinter; }
    void setPngPrinter(bool png) { m_bPngPrinter = png; }
    void setPdfPrinter(bool pdf) { m_bPdfPrinter = pdf; }
    // The directory as entered, or resolved against the directory of the
    // project file.
    QString getPngPrinterPath(bool resolve) const;
    QString getPdfPrinterPath(bool resolve) const;
    void setPngPrinterPath(const QString &path) { m_sPngPrinterPath = path; }
    void setPdfPrinterPath(const QString &path) { m_sPdfPrinterPath = path; }

    // One picture of the diagram when its switch is on: true and nothing
    // written when it is off; false, before any file, without a directory
    // or when the directory does not exist.
    kz_bool printAsPng(model::project &project);
    kz_bool printAsPdf(model::project &project);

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
    struct picture_kind;
    kz_bool printAs(model::project &project, const picture_kind &kind);

    bool m_bPngPrinter = false;
    bool m_bPdfPrinter = false;
    QString m_sPngPrinterPath;
    QString m_sPdfPrinterPath;
};

} // namespace plugin
