/*
 * Moves the export settings between the plug-in and the widgets and keeps the two template boxes
 * in step with the chosen kind. setPlugin() loads the stored values and fills the widgets, and
 * doBtnOk() takes the way back once the path fields have passed their check. In between, the
 * option buttons and the PIMPL box both lead to doOptCppTemplateChanged(), which decides whether
 * m_pEditors shows a built-in template, the user's own text or locked boxes. The position of an
 * option button in the lists here is the number stored as the template kind, so the lists must
 * keep the same order.
 */
#include "cpp_export_settings.h"

#include "cpp_export.h"

#include "engine_files.h"

#include "core/tools/wait_cursor.h"

#include <QDir>

namespace view {

cpp_export_settings::cpp_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : plugin_settings_dialog(parent, flags)
{
    setupUi(this);
    init();
}

cpp_export_settings::~cpp_export_settings() = default;

void cpp_export_settings::init()
{
    // Hidden but still part of the option lists, so the kinds after it keep their numbers and a
    // stored 2 can still be selected.
    m_optKzPersistable->hide();
    // Needs the text boxes made by setupUi(), and must exist before the connections below, whose
    // slots use it.
    m_pEditors = std::make_unique<tools::cpp_engine::template_editors>(m_txtCppTemplateHeader, m_txtCppTemplateSource);
    initPathFields({m_txtFileLocation, m_btnFileLocation, m_txtCustomScript, m_btnCustomScriptLocation,
                    m_btnDebugCustomScript, m_btnOk, m_btnCancel, m_btnHelpManual},
                   QStringLiteral("cpp_export_settings"));
    for (QRadioButton *option : {m_optNoInheritance, m_optJzPersistable, m_optKzPersistable,
                                 m_optJzPersistableAndQObject, m_optCustomCppTemplate})
        connect(option, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_chkPImpl, SIGNAL(stateChanged(int)), this, SLOT(doChkPImplChanged(int)));
    connect(m_txtCppTemplateHeader, SIGNAL(textChanged()), this, SLOT(doHppTemplateTextChanged()));
    connect(m_txtCppTemplateSource, SIGNAL(textChanged()), this, SLOT(doCppTemplateTextChanged()));
}

void cpp_export_settings::setPlugin(plugin::cpp_export *plugin)
{
    const tools::wait_cursor waiting;
    m_pPlugin = plugin;
    setSettingsPlugin(plugin);
    // Loading comes before the getters below, so the widgets show the values just read. A null
    // plug-in gives empty fields, cleared boxes and kind 0.
    if (m_pPlugin)
        loadSettings();
    m_txtFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getCppExportPath(false)) : QString());
    // The user's texts are handed over before an option is checked, because checking the custom
    // option shows them at once.
    m_pEditors->setCustomTexts(m_pPlugin ? m_pPlugin->getCustomCppTemplate_HPP() : QString(),
                               m_pPlugin ? m_pPlugin->getCustomCppTemplate_CPP() : QString());
    const int kind = m_pPlugin ? int(m_pPlugin->getCppTemplate()) : 0;
    const QList<QRadioButton *> options{m_optNoInheritance, m_optJzPersistable, m_optKzPersistable,
                                        m_optJzPersistableAndQObject, m_optCustomCppTemplate};
    // A stored kind outside the list leaves the buttons as they are.
    if (kind >= 0 && kind < options.size())
        options.at(kind)->setChecked(true);
    m_chkRelativePathKzeron->setChecked(m_pPlugin && m_pPlugin->getRelativePathKzeron());
    m_chkGenerateCustomFiles->setChecked(m_pPlugin && m_pPlugin->getGenerateCustomFiles());
    m_chkPImpl->setChecked(m_pPlugin && m_pPlugin->getPImpl());
    m_txtCustomScript->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getCustomScriptFile()) : QString());
    // setChecked() emits a signal only when the state changes. If the dialog already had the same
    // option and PIMPL state, no slot has run, so the boxes are refreshed here explicitly.
    doOptCppTemplateChanged(true);
}

QString cpp_export_settings::getFileText(const QString &path) const
{
    return tools::cpp_engine::getFileText(path);
}

int cpp_export_settings::checkedKind() const
{
    // Same order as in setPlugin(): position 0 is no inheritance and position 4 is the custom
    // template.
    const QList<const QRadioButton *> options{m_optNoInheritance, m_optJzPersistable, m_optKzPersistable,
                                              m_optJzPersistableAndQObject, m_optCustomCppTemplate};
    for (int kind = 0; kind < options.size(); ++kind)
        if (options.at(kind)->isChecked())
            return kind;
    return 0;
}

// The argument is ignored and the buttons are read instead, since a change of option emits
// toggled() for the button going off as well as for the one going on.
void cpp_export_settings::doOptCppTemplateChanged(bool)
{
    // Has no entry for the custom kind. The lookup below stays within 0 to 3 because it runs only
    // when a built-in option is checked, and those come first in checkedKind().
    static const char *const kinds[] = {"no_inheritance", "jz_persistable", "kz_persistable",
                                        "jz_persistable_and_q_object"};
    const bool builtIn = m_optNoInheritance->isChecked() || m_optJzPersistable->isChecked()
                         || m_optKzPersistable->isChecked() || m_optJzPersistableAndQObject->isChecked();
    if (builtIn) {
        // Kind 1 with PIMPL on gives ":/cpp_export/documents/template_jz_persistable_pimpl", to
        // which ".h" and ".cpp" are added.
        const QString resource = QStringLiteral(":/cpp_export/documents/template_")
                                 + QLatin1String(kinds[checkedKind()])
                                 + (m_chkPImpl->isChecked() ? QStringLiteral("_pimpl") : QString());
        m_pEditors->showBuiltIn(getFileText(resource + QStringLiteral(".h")),
                                getFileText(resource + QStringLiteral(".cpp")));
    } else if (m_optCustomCppTemplate->isChecked()) {
        m_pEditors->showCustom();
    } else {
        m_pEditors->lock();
    }
}

void cpp_export_settings::doChkPImplChanged(int)
{
    doOptCppTemplateChanged(true);
}

void cpp_export_settings::doHppTemplateTextChanged()
{
    // Showing a built-in template changes the box too. Without this test its text would be kept as
    // if the user had typed it.
    if (m_optCustomCppTemplate->isChecked())
        m_pEditors->keepTyped(true);
}

void cpp_export_settings::doCppTemplateTextChanged()
{
    if (m_optCustomCppTemplate->isChecked())
        m_pEditors->keepTyped(false);
}

void cpp_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    // Checked before the first setter, so a rejected path leaves the plug-in's values untouched.
    if (!checkPathFields())
        return;
    m_pPlugin->setCppExportPath(typedLocation());
    m_pPlugin->setCustomScriptFile(typedScript());
    // With a built-in option the boxes hold the built-in text, so they are read only for the
    // custom kind and the stored custom templates survive.
    if (m_optCustomCppTemplate->isChecked()) {
        m_pPlugin->setCustomCppTemplate_HPP(m_txtCppTemplateHeader->toPlainText());
        m_pPlugin->setCustomCppTemplate_CPP(m_txtCppTemplateSource->toPlainText());
    }
    m_pPlugin->setRelativePathKzeron(m_chkRelativePathKzeron->isChecked());
    m_pPlugin->setGenerateCustomFiles(m_chkGenerateCustomFiles->isChecked());
    m_pPlugin->setPImpl(m_chkPImpl->isChecked());
    m_pPlugin->setCppTemplate(static_cast<plugin::cpp_template::enum_template>(checkedKind()));
    saveAndAccept();
}

} // namespace view
