/*
 * Moves the export's settings between the plug-in and the dialog's widgets. setPlugin loads the
 * stored settings and fills the widgets. From then on the slots keep the two template editors in
 * step with the chosen option, and m_pEditors holds the user's own texts. doBtnOk first asks
 * refusal for an objection and writes into the plug-in only if there is none. Until then nothing
 * typed reaches the plug-in.
 */
#include "cpp_model_view_export_settings.h"

#include "cpp_model_view_export.h"

#include "engine_files.h"

#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>

namespace view {

// setupUi has to run first, since it creates the widgets that init hides, validates and connects.
cpp_model_view_export_settings::cpp_model_view_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : plugin_settings_dialog(parent, flags)
{
    setupUi(this);
    init();
}

cpp_model_view_export_settings::~cpp_model_view_export_settings() = default;

void cpp_model_view_export_settings::init()
{
    // The row only carries the stored value through.
    m_lblRelativePath->hide();
    m_chkRelativePath->hide();
    m_chkRelativePath->setChecked(true);
    tools::validator_helper::setValidator_Namespace(m_txtModelViewNamespace);
    // Created before the connections below, because the slots use m_pEditors without testing it.
    m_pEditors = std::make_unique<tools::cpp_engine::template_editors>(m_txtCppTemplateHeader, m_txtCppTemplateSource);
    initPathFields({m_txtFileLocation, m_btnFileLocation, m_txtCustomScript, m_btnCustomScriptLocation,
                    m_btnDebugCustomScript, m_btnOk, m_btnCancel, m_btnHelpManual},
                   QStringLiteral("cpp_model_view_export_settings"));
    // A switch between two options emits toggled twice, once for the button going off and once for
    // the one going on. The slot ignores the argument and reads the buttons instead, so both calls
    // are handled alike.
    connect(m_optDefault, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_optCustomCppTemplate, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_optKzModelServiceTemplate, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_txtCppTemplateHeader, SIGNAL(textChanged()), this, SLOT(doHppTemplateTextChanged()));
    connect(m_txtCppTemplateSource, SIGNAL(textChanged()), this, SLOT(doCppTemplateTextChanged()));
}

// Accepts null: the location, namespace and script fields are emptied, the default option is
// chosen and doBtnOk then does nothing. Otherwise the settings are loaded first, so that the
// getters below return the stored values.
void cpp_model_view_export_settings::setPlugin(plugin::cpp_model_view_export *plugin)
{
    const tools::wait_cursor waiting;
    m_pPlugin = plugin;
    setSettingsPlugin(plugin);
    if (!m_pPlugin) {
        for (QLineEdit *edit : {m_txtFileLocation, m_txtEntitiesLocation, m_txtModelViewNamespace, m_txtCustomScript})
            edit->clear();
        m_optDefault->setChecked(true);
        return;
    }
    loadSettings();
    m_txtFileLocation->setText(QDir::toNativeSeparators(m_pPlugin->getCppExportPath(false)));
    // Shown and compared in refusal only; doBtnOk does not write it back, as it belongs to the
    // entities export.
    m_txtEntitiesLocation->setText(QDir::toNativeSeparators(m_pPlugin->getCppEntitiesExportPath()));
    m_txtModelViewNamespace->setText(m_pPlugin->getModelViewNamespace());
    // Must precede the choice of an option, because setChecked can trigger
    // doOptCppTemplateChanged, which shows these texts for the custom kind.
    m_pEditors->setCustomTexts(m_pPlugin->getCustomCppTemplate_HPP(), m_pPlugin->getCustomCppTemplate_CPP());
    const int kind = m_pPlugin->getCppTemplate();
    if (kind == plugin::cpp_model_view_template::built_in)
        m_optDefault->setChecked(true);
    else if (kind == plugin::cpp_model_view_template::custom)
        m_optCustomCppTemplate->setChecked(true);
    else if (kind == plugin::cpp_model_view_template::kz_model_service)
        m_optKzModelServiceTemplate->setChecked(true);
    m_chkRelativePath->setChecked(m_pPlugin->getUseRelativePath());
    m_chkGenerateCustomFiles->setChecked(m_pPlugin->getGenerateCustomFiles());
    m_txtCustomScript->setText(QDir::toNativeSeparators(m_pPlugin->getCustomScriptFile()));
    // Called directly because setChecked emits nothing when the button is already checked, and the
    // editors would then not be filled.
    doOptCppTemplateChanged(true);
}

QString cpp_model_view_export_settings::getFileText(const QString &path) const
{
    return tools::cpp_engine::getFileText(path);
}

// The editors are locked when no option is checked.
void cpp_model_view_export_settings::doOptCppTemplateChanged(bool)
{
    const tools::wait_cursor waiting;
    // Both built-in kinds show the same pair, which the export fills
    // differently.
    if (m_optDefault->isChecked() || m_optKzModelServiceTemplate->isChecked())
        m_pEditors->showBuiltIn(
            getFileText(QStringLiteral(":/cpp_model_view_export/documents/template_model_view.h")),
            getFileText(QStringLiteral(":/cpp_model_view_export/documents/template_model_view.cpp")));
    else if (m_optCustomCppTemplate->isChecked())
        m_pEditors->showCustom();
    else
        m_pEditors->lock();
}

void cpp_model_view_export_settings::doHppTemplateTextChanged()
{
    // textChanged also fires when the program fills the editor. Without this test, showing a
    // built-in template would record it as the user's own text. The flag is true for the header
    // and false for the source.
    if (m_optCustomCppTemplate->isChecked())
        m_pEditors->keepTyped(true);
}

void cpp_model_view_export_settings::doCppTemplateTextChanged()
{
    if (m_optCustomCppTemplate->isChecked())
        m_pEditors->keepTyped(false);
}

// Checks location, entities location, namespace and script in that order and returns the first
// objection. The empty second argument in the first call leaves the script out of it.
QString cpp_model_view_export_settings::refusal() const
{
    const QString location = m_txtFileLocation->text();
    const QString locationWarning = plugin_settings_paths::checkPaths(location, QString());
    if (!locationWarning.isEmpty())
        return locationWarning;
    // Compares the texts without regard to letter case, so C:\Out and c:\out count as equal.
    // checkRun compares the resolved directories again when an export starts.
    if (m_txtEntitiesLocation->text().toUpper() == location.toUpper())
        return QStringLiteral("C++ model/view project location cannot be equal to C++ entities project location");
    // Spaces alone count as empty here, although checkRun accepts an empty namespace, which can
    // still come from elsewhere than this dialog.
    if (m_txtModelViewNamespace->text().trimmed().isEmpty())
        return QStringLiteral("Namespace for model/view cannot be empty");
    // The location passed above: only the script can be refused here.
    return plugin_settings_paths::checkPaths(location, m_txtCustomScript->text());
}

void cpp_model_view_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    // Asked before the first setter, so a refused entry leaves the plug-in unchanged and the
    // dialog open.
    const QString warning = refusal();
    if (!warning.isEmpty()) {
        showWarning(warning);
        return;
    }
    m_pPlugin->setCustomScriptFile(typedScript());
    m_pPlugin->setCppExportPath(typedLocation());
    m_pPlugin->setModelViewNamespace(m_txtModelViewNamespace->text());
    // No option checked (a stored kind out of range) stores the default.
    plugin::cpp_model_view_template::enum_template kind = plugin::cpp_model_view_template::built_in;
    if (m_optCustomCppTemplate->isChecked())
        kind = plugin::cpp_model_view_template::custom;
    else if (m_optKzModelServiceTemplate->isChecked())
        kind = plugin::cpp_model_view_template::kz_model_service;
    // Under a built-in option the editors show the built-in pair, so storing their content then
    // would overwrite the user's own templates. Those stay as they were and return when the custom
    // option is chosen again.
    if (kind == plugin::cpp_model_view_template::custom) {
        m_pPlugin->setCustomCppTemplate_HPP(m_txtCppTemplateHeader->toPlainText());
        m_pPlugin->setCustomCppTemplate_CPP(m_txtCppTemplateSource->toPlainText());
    }
    m_pPlugin->setCppTemplate(kind);
    m_pPlugin->setUseRelativePath(m_chkRelativePath->isChecked());
    m_pPlugin->setGenerateCustomFiles(m_chkGenerateCustomFiles->isChecked());
    // Has to follow the setters, since it saves what they have put into the plug-in.
    saveAndAccept();
}

} // namespace view
