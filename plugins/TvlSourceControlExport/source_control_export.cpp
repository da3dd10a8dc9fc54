#include "source_control_export.h"

#include "source_control_export_builder.h"

#include "core/context/ctx_project.h"
#include "core/model/project.h"
#include "core/plugin/accepted_guids.h"

#include <QFileInfo>

namespace plugin {

source_control_export::source_control_export() = default;

source_control_export::~source_control_export() = default;

QString source_control_export::getExportPath(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sExportPath) : m_sExportPath;
}

QString source_control_export::getGuid() const
{
    return QString::fromLatin1(guid::source_control_export);
}

QString source_control_export::getName() const
{
    return QStringLiteral("TvlSourceControlExport");
}

QString source_control_export::getShortDesc() const
{
    return QStringLiteral("Export to Source Control repository (Git, Perforce, CVS, etc...) as JSON files");
}

QString source_control_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project as JSON files to be injected in a Source "
                          "Control repository (Git, Perforce, CVS, etc...).");
}

QString source_control_export::getVersion() const
{
    return QStringLiteral("1.1.0");
}

QString source_control_export::getCommandLineInfos() const
{
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlSourceControlExport_path=\"<Export Path>\" : [Optional] Source Control export "
                            "path parameter")
           + QStringLiteral("\n  --TvlSourceControlExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script "
                            "(javascript file) to change the default behaviour of the export process");
}

QIcon source_control_export::getIcon() const
{
    return QIcon(QStringLiteral(":/source_control_export/images/source_control_export.png"));
}

QIcon source_control_export::getIconSettings() const
{
    return getIcon();
}

// The settings dialog is not there yet: the plug-in offers no settings.
bool source_control_export::hasSettings() const
{
    return false;
}

bool source_control_export::showSettings()
{
    return false;
}

QSqlError source_control_export::saveSettings()
{
    return QSqlError();
}

QSqlError source_control_export::loadSettings()
{
    return QSqlError();
}

void source_control_export::clearSettings()
{
    m_sExportPath.clear();
    m_sCustomScriptFile.clear();
}

QWidget *source_control_export::getPreviewWidget()
{
    return nullptr;
}

void source_control_export::terminate() {}

// Without a dialog, a missing export directory fails as in batch mode: no
// question, nothing written.
kz_bool source_control_export::exportProject(model::project &project)
{
    if (project.getName().isEmpty())
        return kz_bool(false, 0, tr("Cannot export project to source control JSON files : project name is empty"));
    if (m_sExportPath.isEmpty() || !QFileInfo(getExportPath(true)).isDir())
        return kz_bool(false, 0,
                       tr("Export path to create source control JSON files doesn't exist : '%1'").arg(m_sExportPath));
    source_control_export_builder builder(this);
    connect(&builder, &source_control_export_builder::onMessage, this, &base_interface::onMessage);
    return builder.build(project);
}

} // namespace plugin
