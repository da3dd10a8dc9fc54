/*
 * Shows the plug-in's settings, checks what was typed and writes it back on OK. The constructor
 * wires the widgets once; setPlugin then has to supply the plug-in, since OK returns at once
 * without one. The two template editors serve two texts, the built-in templates and the user's
 * own, and m_pEditors keeps the user's text while the built-in one is on show. Typed values reach
 * the plug-in after refusal has returned an empty text, and are saved last.
 */
#include "cpp_services_export_settings.h"

#include "cpp_services_export.h"

#include "engine_files.h"

#include "core/context/ctx_project.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>
#include <QFileInfo>

namespace view {

cpp_services_export_settings::cpp_services_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : plugin_settings_dialog(parent, flags)
{
    // Creates the widgets that init uses, so it has to run first.
    setupUi(this);
    init();
}

cpp_services_export_settings::~cpp_services_export_settings() = default;

void cpp_services_export_settings::init()
{
    // The row only carries the stored value through.
    m_lblRelativePath->hide();
    m_chkRelativePath->hide();
    m_chkRelativePath->setChecked(true);
    tools::validator_helper::setValidator_Namespace(m_txtServicesNamespace);
    // Created before the signals below are connected, because the slots for the template choice
    // and the text changes use it.
    m_pEditors = std::make_unique<tools::cpp_engine::template_editors>(m_txtCppTemplateHeader, m_txtCppTemplateSource);
    // The widgets are told apart by their position in this list, so its order must be kept.
    initPathFields({m_txtFileLocation, m_btnFileLocation, m_txtCustomScript, m_btnCustomScriptLocation,
                    m_btnDebugCustomScript, m_btnOk, m_btnCancel, m_btnHelpManual},
                   QStringLiteral("cpp_services_export_settings"));
    connect(m_btnServerAppLocation, SIGNAL(clicked()), this, SLOT(doBtnServerAppLocation()));
    // Changing the choice toggles both buttons and so runs the slot for each. The slot ignores its
    // argument and reads the buttons, which makes the repeated call harmless.
    connect(m_optDefault, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_optCustomCppTemplate, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_chkGenerateServerApp, SIGNAL(stateChanged(int)), this, SLOT(doChkGenerateServerAppChanged(int)));
    connect(m_txtCppTemplateHeader, SIGNAL(textChanged()), this, SLOT(doHppTemplateTextChanged()));
    connect(m_txtCppTemplateSource, SIGNAL(textChanged()), this, SLOT(doCppTemplateTextChanged()));
}

void cpp_services_export_settings::setPlugin(plugin::cpp_services_export *plugin)
{
    const tools::wait_cursor waiting;
    m_pPlugin = plugin;
    setSettingsPlugin(plugin);
    // Without a plug-in the path, namespace and script fields are emptied and nothing is loaded.
    if (!m_pPlugin) {
        for (QLineEdit *edit : {m_txtFileLocation, m_txtEntitiesLocation, m_txtServicesNamespace,
                                m_txtServerAppLocation, m_txtCustomScript})
            edit->clear();
        m_optDefault->setChecked(true);
        return;
    }
    // Comes before the getters, so that the widgets show the reloaded rows and not what the
    // plug-in held before.
    loadSettings();
    // The unresolved form is shown because OK writes this field back: a resolved path here would
    // replace a stored path relative to the project file.
    m_txtFileLocation->setText(QDir::toNativeSeparators(m_pPlugin->getCppExportPath(false)));
    m_txtServerAppLocation->setText(QDir::toNativeSeparators(m_pPlugin->getServerAppLocation(false)));
    // Shown resolved, since this field is not written back; refusal compares the export location
    // with it.
    m_txtEntitiesLocation->setText(QDir::toNativeSeparators(m_pPlugin->getCppEntitiesExportPath()));
    m_txtServicesNamespace->setText(m_pPlugin->getServicesNamespace());
    // Handed over before a button is checked, because checking the custom one can run the slot
    // that shows these texts at once.
    m_pEditors->setCustomTexts(m_pPlugin->getCustomCppTemplate_HPP(), m_pPlugin->getCustomCppTemplate_CPP());
    const int kind = m_pPlugin->getCppTemplate();
    if (kind == plugin::cpp_services_template::built_in)
        m_optDefault->setChecked(true);
    else if (kind == plugin::cpp_services_template::custom)
        m_optCustomCppTemplate->setChecked(true);
    m_chkRelativePath->setChecked(m_pPlugin->getUseRelativePath());
    m_chkGenerateCustomFiles->setChecked(m_pPlugin->getGenerateCustomFiles());
    m_chkGenerateServerApp->setChecked(m_pPlugin->getGenerateServerApp());
    m_txtCustomScript->setText(QDir::toNativeSeparators(m_pPlugin->getCustomScriptFile()));
    // Called directly because setChecked emits nothing when the state stays the same, which would
    // leave the fields unadjusted. The arguments of both calls are ignored by the slots.
    doChkGenerateServerAppChanged(0);
    doOptCppTemplateChanged(true);
}

QString cpp_services_export_settings::getFileText(const QString &path) const
{
    return tools::cpp_engine::getFileText(path);
}

void cpp_services_export_settings::doOptCppTemplateChanged(bool)
{
    const tools::wait_cursor waiting;
    // With neither button checked there is no text to choose, and the editors are locked.
    if (m_optDefault->isChecked())
        m_pEditors->showBuiltIn(getFileText(QStringLiteral(":/cpp_services_export/documents/template_services.h")),
                              getFileText(QStringLiteral(":/cpp_services_export/documents/template_services.cpp")));
    else if (m_optCustomCppTemplate->isChecked())
        m_pEditors->showCustom();
    else
        m_pEditors->lock();
}

void cpp_services_export_settings::doChkGenerateServerAppChanged(int)
{
    const bool serverApp = m_chkGenerateServerApp->isChecked();
    m_txtServerAppLocation->setEnabled(serverApp);
    m_btnServerAppLocation->setEnabled(serverApp);
}

void cpp_services_export_settings::doHppTemplateTextChanged()
{
    // Showing the built-in template changes the editor's text and raises this signal too. The test
    // keeps that text from being recorded as the user's own; true stands for the header editor,
    // false for the source editor.
    if (m_optCustomCppTemplate->isChecked())
        m_pEditors->keepTyped(true);
}

void cpp_services_export_settings::doCppTemplateTextChanged()
{
    if (m_optCustomCppTemplate->isChecked())
        m_pEditors->keepTyped(false);
}

void cpp_services_export_settings::doBtnServerAppLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_txtServerAppLocation);
}

// Gives the first problem found, or an empty text when the input can be taken over. The order of
// the tests decides which message the user sees.
QString cpp_services_export_settings::refusal() const
{
    const QString location = m_txtFileLocation->text();
    // The script is left out of this call so that a bad location is reported first and a bad
    // script last, after the tests in between.
    const QString locationWarning = plugin_settings_paths::checkPaths(location, QString());
    if (!locationWarning.isEmpty())
        return locationWarning;
    if (m_txtEntitiesLocation->text().toUpper() == location.toUpper())
        return QStringLiteral("C++ services project location cannot be equal to C++ entities project location");
    // A location left behind in the disabled field is not tested while no server application is
    // wanted.
    if (m_chkGenerateServerApp->isChecked()) {
        const QString serverApp = m_txtServerAppLocation->text();
        // Resolved for the test, so a relative entry is looked up from the project file; the
        // message quotes it as typed.
        if (!QFileInfo::exists(context::ctx_project::getPathFromProjectFile(serverApp)))
            return QStringLiteral("Directory for server application doesn't exist : '") + serverApp
                   + QStringLiteral("'");
        // Compared without regard to case: "out/Shop" and "out/shop" count as the same directory
        // and are refused.
        if (serverApp.toUpper() == location.toUpper())
            return QStringLiteral("C++ services project location cannot be equal to C++ server application "
                                  "project location");
    }
    // Trimmed for this test, so a namespace made of blanks counts as empty.
    if (m_txtServicesNamespace->text().trimmed().isEmpty())
        return QStringLiteral("Namespace for services cannot be empty");
    // The location passed above: only the script can be refused here.
    return plugin_settings_paths::checkPaths(location, m_txtCustomScript->text());
}

void cpp_services_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    const QString warning = refusal();
    if (!warning.isEmpty()) {
        showWarning(warning);
        return;
    }
    m_pPlugin->setCustomScriptFile(typedScript());
    m_pPlugin->setCppExportPath(typedLocation());
    // Undoes the conversion made for display: on Windows "out\server" is stored as "out/server", a
    // form that other platforms can read.
    m_pPlugin->setServerAppLocation(QDir::fromNativeSeparators(m_txtServerAppLocation->text()));
    m_pPlugin->setServicesNamespace(m_txtServicesNamespace->text());
    // While the default is chosen the editors show the built-in templates, and copying them would
    // overwrite the custom texts the plug-in holds.
    if (m_optCustomCppTemplate->isChecked()) {
        m_pPlugin->setCustomCppTemplate_HPP(m_txtCppTemplateHeader->toPlainText());
        m_pPlugin->setCustomCppTemplate_CPP(m_txtCppTemplateSource->toPlainText());
    }
    m_pPlugin->setCppTemplate(m_optCustomCppTemplate->isChecked() ? plugin::cpp_services_template::custom
                                                                  : plugin::cpp_services_template::built_in);
    m_pPlugin->setUseRelativePath(m_chkRelativePath->isChecked());
    m_pPlugin->setGenerateCustomFiles(m_chkGenerateCustomFiles->isChecked());
    m_pPlugin->setGenerateServerApp(m_chkGenerateServerApp->isChecked());
    // Comes last, because what it saves is what the setters above have just put into the plug-in.
    saveAndAccept();
}

} // namespace view
