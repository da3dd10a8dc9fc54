/*
 * Exports the entities diagram as PNG, PDF or both, driven by four settings kept under the
 * plug-in's guid. An export first reloads those settings, then checks the project name, offers the
 * dialog if both pictures are off, and checks both output paths before drawing anything. PNG and
 * PDF share one drawing routine; each caller hands it a small record of what differs. The dialog
 * works on the same members through the setters, so what it stores is what the rest of the export
 * uses.
 */
#include "printer.h"

#include "printer_settings.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_run_helper.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/plugin/host.h"

#include <QDir>

#include <tuple>

namespace plugin {

namespace {

// Row keys shared by loadSettings() and saveSettings(). A changed key would no longer match the
// rows already stored in existing projects, and their values would be skipped on load.
const char printerPngKey[] = "PRINTER_PNG";
const char printerPdfKey[] = "PRINTER_PDF";
const char printerPngPathKey[] = "PRINTER_PNG_FILE_PATH";
const char printerPdfPathKey[] = "PRINTER_PDF_FILE_PATH";

} // namespace

// What differs between the PNG and the PDF picture.
struct printer::picture_kind
{
    // printAsPng() and printAsPdf() fill this record by position, so the field order matters. The
    // texts are all QString: two of them swapped would still compile and show the wrong message.
    bool enabled;
    QString storedPath;
    QString suffix;
    // Member of the host window that draws the picture, called through the pointer in printAs().
    kz_bool (plugin::host::*render)(model::project &, const QString &);
    QString noPathText;
    // This text and writtenText end with an opening quote; printAs() appends the path and the
    // closing quote.
    QString missingPathText;
    QString writtenText;
};

printer::printer() = default;

printer::~printer() = default;

QString printer::getPngPrinterPath(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sPngPrinterPath) : m_sPngPrinterPath;
}

QString printer::getPdfPrinterPath(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sPdfPrinterPath) : m_sPdfPrinterPath;
}

// Also the key under which the settings rows are loaded and saved, so it has to stay the same for
// stored settings to be found.
QString printer::getGuid() const
{
    return QString::fromLatin1(guid::printer);
}

QString printer::getName() const
{
    return QStringLiteral("TvlPrinter");
}

QString printer::getShortDesc() const
{
    return QStringLiteral("Print the entities diagram");
}

QString printer::getDescription() const
{
    return QStringLiteral("Print the entities diagram as a PNG image file or a PDF file.");
}

QString printer::getVersion() const
{
    return QStringLiteral("1.1.3");
}

// The note holds because exportProject() starts with loadSettings(), which replaces values set
// earlier by those found in the stored rows.
QString printer::getCommandLineInfos() const
{
    return QStringLiteral("\n  !!! Note : this plugin loads automatically previous parameters values before starting "
                          "the export process !!!");
}

QIcon printer::getIcon() const
{
    return QIcon(QStringLiteral(":/printer/images/printer.png"));
}

QIcon printer::getIconSettings() const
{
    return getIcon();
}

bool printer::hasSettings() const
{
    return true;
}

// setPlugin() reloads the stored settings before the dialog appears, so stored values win over
// unsaved ones in the members. True means that Ok has saved the new values; Cancel gives false.
bool printer::showSettings()
{
    view::printer_settings dialog(plugin::host::window());
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

// On an error the members keep their values, since nothing is assigned before the rows are read.
// Unknown keys are ignored, and a key without a row leaves its member unchanged rather than
// resetting it.
QSqlError printer::loadSettings()
{
    const tools::wait_cursor waiting;
    settings_rows::type_rows rows;
    const QSqlError error = settings_rows::load(getGuid(), rows);
    if (error.isValid())
        return error;
    for (const auto &[key, value] : rows) {
        if (key == QLatin1String(printerPngKey))
            m_bPngPrinter = value.toBool();
        else if (key == QLatin1String(printerPdfKey))
            m_bPdfPrinter = value.toBool();
        else if (key == QLatin1String(printerPngPathKey))
            m_sPngPrinterPath = value.toString();
        else if (key == QLatin1String(printerPdfPathKey))
            m_sPdfPrinterPath = value.toString();
    }
    return QSqlError();
}

QSqlError printer::saveSettings()
{
    const tools::wait_cursor waiting;
    // All four rows are written, switched off or empty ones too. The paths go in as entered, not
    // resolved, so a relative directory stays relative to the project file.
    const settings_rows::type_rows rows = {{QLatin1String(printerPngKey), QVariant(m_bPngPrinter)},
                                           {QLatin1String(printerPdfKey), QVariant(m_bPdfPrinter)},
                                           {QLatin1String(printerPngPathKey), QVariant(m_sPngPrinterPath)},
                                           {QLatin1String(printerPdfPathKey), QVariant(m_sPdfPrinterPath)}};
    return settings_rows::save(getGuid(), rows);
}

// Resets the members only; the stored rows stay, and the next loadSettings() brings their values
// back.
void printer::clearSettings()
{
    m_bPngPrinter = false;
    m_bPdfPrinter = false;
    m_sPngPrinterPath.clear();
    m_sPdfPrinterPath.clear();
}

QWidget *printer::getPreviewWidget()
{
    return nullptr;
}

void printer::terminate()
{
    export_interface::terminate();
}

kz_bool printer::exportProject(model::project &project)
{
    const QSqlError error = loadSettings();
    if (error.isValid())
        return kz_bool(false, 0, tr("Error loading plugin settings : ") + error.text());
    const QString name = project.getName();
    if (name.isEmpty())
        return kz_bool(false, 0, tr("Cannot print the entities diagram : project name is empty"));
    // The name becomes the file names: it must not lead out of their folders.
    if (!tools::file_name_helper::isFileName(name))
        return kz_bool(false, 0,
                       QStringLiteral("Cannot print the entities diagram : project name '") + name
                           + QStringLiteral("' cannot be used as a file name"));
    if (!m_bPngPrinter && !m_bPdfPrinter) {
        // Without a window nobody can tick a box: nothing to write is a failure.
        if (export_run::isBatchRun())
            return kz_bool(false, 0, QStringLiteral("Cannot print the entities diagram : PNG and PDF are both switched off"));
        // Cancel ends the export as a success with nothing written. After Ok the members hold the
        // dialog's values, so the checks below see the new switches and paths; if both boxes are
        // still unticked, both print calls succeed without drawing.
        if (!showSettings())
            return kz_bool(true);
    }

    // Neither picture is drawn when one of them would write through a link.
    for (const auto &[enabled, path, suffix] : {std::make_tuple(m_bPngPrinter, m_sPngPrinterPath, ".png"),
                                                std::make_tuple(m_bPdfPrinter, m_sPdfPrinterPath, ".pdf")}) {
        // An empty path is passed over here because printAs() reports it with its own message for
        // that picture.
        if (!enabled || path.isEmpty())
            continue;
        const QDir directory(context::ctx_project::getPathFromProjectFile(path));
        const kz_bool checked = export_run::checkOutputPath(
            directory.absolutePath(), directory.absoluteFilePath(name + QLatin1String(suffix)));
        if (!checked)
            return checked;
    }
    // Starts after the dialog has closed, so the wait cursor covers the drawing and not the user's
    // input.
    const tools::wait_cursor waiting;
    const kz_bool png = printAsPng(project);
    // A failed PNG stops the export before the PDF is drawn; otherwise the PDF's result is the
    // result of the whole export.
    if (!png)
        return png;
    return printAsPdf(project);
}

kz_bool printer::printAsPng(model::project &project)
{
    return printAs(project, {m_bPngPrinter, m_sPngPrinterPath, QStringLiteral(".png"), &plugin::host::printAsPng,
                             QStringLiteral("You must define a PNG file path to print the entities diagram as a PNG "
                                            "image file"),
                             QStringLiteral("Path to print as PNG image file doesn't exist : '"),
                             tr("Print entities diagram as a PNG image file : '")});
}

kz_bool printer::printAsPdf(model::project &project)
{
    return printAs(project, {m_bPdfPrinter, m_sPdfPrinterPath, QStringLiteral(".pdf"), &plugin::host::printAsPdf,
                             QStringLiteral("You must define a PDF file path to print the entities diagram as a PDF "
                                            "file"),
                             QStringLiteral("Path to print as PDF file doesn't exist : '"),
                             tr("Print entities diagram as a PDF file : '")});
}

// Steps run from cheapest to final: switch, path entered, directory present, output path accepted,
// then drawing. With the stored path "out" and a project named "shop", the PNG goes to
// "out/shop.png" beside the project file. The missing-directory message quotes the path as
// entered, not the resolved one.
kz_bool printer::printAs(model::project &project, const picture_kind &kind)
{
    if (!kind.enabled)
        return kz_bool(true);
    if (kind.storedPath.isEmpty())
        return kz_bool(false, 0, kind.noPathText);
    const QDir directory(context::ctx_project::getPathFromProjectFile(kind.storedPath));
    if (!directory.exists())
        return kz_bool(false, 0, kind.missingPathText + kind.storedPath + QStringLiteral("'"));
    const QString file = directory.absoluteFilePath(project.getName() + kind.suffix);
    // Repeated although exportProject() checks too, because printAsPng() and printAsPdf() are
    // public and can be called without it.
    const kz_bool checked = export_run::checkOutputPath(directory.absolutePath(), file);
    if (!checked)
        return checked;
    plugin::host *window = plugin::host::instance();
    if (!window)
        return kz_bool(true);
    const kz_bool written = (window->*kind.render)(project, file);
    // The message is sent only for a picture that was written; a failure travels back in the
    // result instead.
    if (written)
        Q_EMIT onMessage(kind.writtenText + file + QStringLiteral("'"), 1, 10000);
    return written;
}

} // namespace plugin
