/*
 * Runs the dialog that gives a project its name and directory. The constructor only builds the
 * widgets; init() must follow to connect the buttons and fill the fields. Ok copies the fields
 * into the shared project object, validates that object, asks before an existing file is
 * overwritten, and only then remembers the directory and accepts. A refusal at either check leaves
 * the dialog open for another try.
 */
#include "project_params_wnd.h"

#include "core/context/ctx_global.h"
#include "core/mapping/support/kz_validation.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/validator_helper.h"
#include "core/view/project_tree/dialog_help.h"

#include <QDir>
#include <QFileInfo>

namespace view {

project_params_wnd::project_params_wnd(model::project_ptr project, QWidget *parent,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_pProject(std::move(project))
{
    m_ui.setupUi(this);
}

project_params_wnd::~project_params_wnd() = default;

void project_params_wnd::init()
{
    setModal(true);
    tools::validator_helper::setValidator_Name(m_ui.m_txtProjectName);
    if (!m_pProject)
        return;
    // An id of 0 marks a project that was not stored yet; this flag decides both the enabled
    // fields and whether fileProject() writes.
    m_bNewProject = m_pProject->getId() == 0;
    setWindowTitle(m_bNewProject ? tr("Create new project") : tr("Edit project parameters"));
    connect(m_ui.m_btnOk, &QPushButton::clicked, this, &project_params_wnd::doSaveProject);
    connect(m_ui.m_btnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui.m_btnProjectLocation, &QPushButton::clicked, this,
            &project_params_wnd::doSelectProjectLocation);
    connectHelpManual(this, m_ui.m_btnHelpManual, &project_params_wnd::doClickBtnHelpManual);
    m_ui.m_txtProjectName->setEnabled(m_bNewProject);
    m_ui.m_txtProjectLocation->setEnabled(m_bNewProject);
    m_ui.m_btnProjectLocation->setEnabled(m_bNewProject);
    fillProject();
}

void project_params_wnd::fillProject()
{
    m_ui.m_txtProjectName->setText(m_pProject->getName());
    m_ui.m_txtProjectLocation->setText(QDir::toNativeSeparators(m_pProject->getLocation()));
    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    // The last used directory is only a fallback, so a location that the project already has is
    // kept.
    if (params && m_ui.m_txtProjectLocation->text().isEmpty())
        m_ui.m_txtProjectLocation->setText(params->getLastProjectLocation());
}

void project_params_wnd::fileProject()
{
    // A stored project keeps its name and location whatever the fields hold.
    if (!m_pProject || !m_bNewProject)
        return;
    m_pProject->setName(m_ui.m_txtProjectName->text());
    m_pProject->setLocation(QDir::fromNativeSeparators(m_ui.m_txtProjectLocation->text()));
}

bool project_params_wnd::isValidProject()
{
    if (!m_pProject)
        return false;
    // Validation reads the project object and not the widgets, so fileProject() has to run first.
    // The failures are gathered into one warning, one per line.
    const kz::KzInvalidValueX failures = kz::validate<model::project_ptr>(m_pProject);
    if (failures.count() > 0) {
        QString text = tr("Unable to save the project :");
        for (const kz::KzInvalidValue &failure : failures.getList())
            text += QStringLiteral("\n- ") + failure.getMessage();
        tools::prompter::current().warning(this, tr("Unable to save project"), text);
        return false;
    }
    // For example, the directory "/data" and the name "shop" give "/data/shop.tvl".
    const QString target =
        QDir(m_ui.m_txtProjectLocation->text())
            .absoluteFilePath(m_ui.m_txtProjectName->text() + QStringLiteral(".tvl"));
    // No is the default button, and an answer other than Yes counts as a refusal.
    if (QFileInfo::exists(target)
        && tools::prompter::current().question(
               this, QStringLiteral("Tavrelo"),
               tr("A project with the same name already exists in the directory.\nDo you want "
                  "to continue and overwrite it ?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    return true;
}

void project_params_wnd::doSaveProject()
{
    fileProject();
    if (!isValidProject())
        return;
    if (const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams())
        (void)params->setLastProjectLocation(m_ui.m_txtProjectLocation->text()); // a hint for next time
    accept();
}

void project_params_wnd::doSelectProjectLocation()
{
    const QString current = m_ui.m_txtProjectLocation->text();
    // A directory that no longer exists is not offered as the starting point; an empty string is
    // passed instead.
    const QString start = !current.isEmpty() && QDir(current).exists() ? current : QString();
    // An empty result means that no directory was chosen, and the field then keeps its text.
    const QString chosen = tools::prompter::current().existingDirectory(this, QString(), start);
    if (!chosen.isEmpty())
        m_ui.m_txtProjectLocation->setText(QDir::toNativeSeparators(QDir(chosen).absolutePath()));
}

void project_params_wnd::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("project_params_wnd"));
}

} // namespace view
