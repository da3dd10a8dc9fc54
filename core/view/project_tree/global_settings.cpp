/*
 * Shows the global parameters and writes changes back at different moments. A check box is stored
 * as soon as it is clicked, the path when it is chosen or when the dialog closes, and the three
 * widths only on closing. Changes that affect an open project also set m_bNeedToReloadProject.
 * Each setter returns a QSqlError, which warnIfRefused() shows when it is valid.
 */
#include "global_settings.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/project_tree/dialog_help.h"

#include <QDir>

namespace view {

global_settings::global_settings(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

global_settings::~global_settings() = default;

void global_settings::init()
{
    // m_bInit marks the filling phase, in which storeSwitch() returns at once. The guard is
    // scoped, so it also covers the early return below.
    const tools::scoped_in_event filling(m_bInit, true, -1);
    connect(m_ui.m_btnKzeronPath, &QPushButton::clicked, this, &global_settings::doKzeronPath);
    // clicked is emitted for the user's clicks but not for setChecked(), so filling the boxes
    // below stores nothing.
    connect(m_ui.m_chkAutoLoadLastProjectAtStartup, &QCheckBox::clicked, this,
            &global_settings::doAutoLoadLastProjectAtStartup);
    connect(m_ui.m_chkDisplayPropertyTypeInEntitiesViewer, &QCheckBox::clicked, this,
            &global_settings::doDisplayPropertyTypeInEntitiesViewer);
    connect(m_ui.m_chkOldStyleToDrawRelationship, &QCheckBox::clicked, this,
            &global_settings::doOldStyleToDrawRelationship);
    connect(m_ui.m_chkDisableUndoRedo, &QCheckBox::clicked, this, &global_settings::doDisableUndoRedo);
    for (QSpinBox *width : {m_ui.m_txtEntityWidth, m_ui.m_txtEnumWidth, m_ui.m_txtCommentWidth})
        connect(width, &QSpinBox::valueChanged, this,
                &global_settings::doEntitiesViewerWidthValueChanged);
    connectHelpManual(this, m_ui.m_btnHelpManual, &global_settings::doClickBtnHelpManual);

    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    // Without global parameters the controls keep the values of the form.
    if (!params)
        return;
    m_ui.m_chkAutoLoadLastProjectAtStartup->setChecked(params->getAutoLoadLastProjectAtStartup());
    m_ui.m_chkDisplayPropertyTypeInEntitiesViewer->setChecked(
        params->getDisplayPropertyTypeInEntitiesViewer());
    m_ui.m_chkOldStyleToDrawRelationship->setChecked(params->getOldStyleToDrawRelationship());
    m_ui.m_chkDisableUndoRedo->setChecked(params->getDisableUndoRedo());
    m_ui.m_txtKzeronPath->setText(QDir::toNativeSeparators(params->getKzeronPath(false)));
    m_ui.m_txtEntityWidth->setValue(params->getEntityWidth());
    m_ui.m_txtEnumWidth->setValue(params->getEnumerationWidth());
    m_ui.m_txtCommentWidth->setValue(params->getCommentWidth());
    // Must stay last: the setValue() calls above can reach doEntitiesViewerWidthValueChanged(),
    // which sets this flag, and merely opening the dialog would then ask for a reload.
    m_bNeedToReloadProject = false;
}

void global_settings::warnIfRefused(const QSqlError &error)
{
    // An error that is not valid means that the store succeeded, so callers can pass on each
    // result unchecked.
    if (error.isValid())
        tools::prompter::current().warning(
            this, QStringLiteral("Tavrelo"),
            QCoreApplication::translate("QDialog", "Error saving global settings :\n") + error.text());
}

// Common path of the four check boxes: the slot names the setter to call on the current parameters
// and says whether an open project has to be reloaded to show the change. Loading the last project
// at startup does not touch the open one and passes false; the other three pass true.
void global_settings::storeSwitch(QSqlError (model::global_params::*setter)(bool), bool checked,
                                  bool needsReload)
{
    if (m_bInit)
        return;
    const tools::wait_cursor waiting;
    if (const auto params = context::ctx_global::getGlobalParams())
        warnIfRefused(((*params).*setter)(checked));
    if (needsReload)
        m_bNeedToReloadProject = true;
}

void global_settings::doAutoLoadLastProjectAtStartup(bool checked)
{
    storeSwitch(&model::global_params::setAutoLoadLastProjectAtStartup, checked, false);
}

void global_settings::doDisplayPropertyTypeInEntitiesViewer(bool checked)
{
    storeSwitch(&model::global_params::setDisplayPropertyTypeInEntitiesViewer, checked, true);
}

void global_settings::doOldStyleToDrawRelationship(bool checked)
{
    storeSwitch(&model::global_params::setOldStyleToDrawRelationship, checked, true);
}

void global_settings::doDisableUndoRedo(bool checked)
{
    storeSwitch(&model::global_params::setDisableUndoRedo, checked, true);
}

void global_settings::doEntitiesViewerWidthValueChanged(int)
{
    // Only the need to reload is noted here; the value waits for closeEvent(). Stepping a width
    // from 200 to 205 emits five signals but leads to a single write.
    m_bNeedToReloadProject = true;
}

void global_settings::saveKzeronPath()
{
    const auto params = context::ctx_global::getGlobalParams();
    // The field shows native separators, so the text is turned back to "/" before it is compared;
    // otherwise an untouched path could look changed on Windows and be written again.
    const QString path = QDir::fromNativeSeparators(m_ui.m_txtKzeronPath->text());
    if (params && path != params->getKzeronPath(false))
        warnIfRefused(params->setKzeronPath(path));
}

void global_settings::doKzeronPath()
{
    const QString current = m_ui.m_txtKzeronPath->text();
    // The chooser opens in the current directory if that still exists, else it gets an empty start
    // path.
    const QString start = !current.isEmpty() && QDir(current).exists() ? current : QString();
    const QString chosen =
        tools::prompter::current().existingDirectory(this, QString(), start);
    // An empty result means that nothing was chosen; the field and the stored path stay as they
    // are.
    if (chosen.isEmpty())
        return;
    m_ui.m_txtKzeronPath->setText(QDir::toNativeSeparators(QDir(chosen).absolutePath()));
    // Stored at once, without waiting for the dialog to close.
    saveKzeronPath();
}

void global_settings::closeEvent(QCloseEvent *event)
{
    if (const auto params = context::ctx_global::getGlobalParams()) {
        const tools::wait_cursor waiting;
        // Catches a path typed by hand, which no signal has stored yet. When the chooser has
        // already stored the same path, the comparison inside finds no difference and nothing is
        // written.
        saveKzeronPath();
        // Each width is compared with the stored one, so only changed widths are written, and each
        // refused write gives its own warning.
        if (m_ui.m_txtEntityWidth->value() != params->getEntityWidth())
            warnIfRefused(params->setEntityWidth(m_ui.m_txtEntityWidth->value()));
        if (m_ui.m_txtEnumWidth->value() != params->getEnumerationWidth())
            warnIfRefused(params->setEnumerationWidth(m_ui.m_txtEnumWidth->value()));
        if (m_ui.m_txtCommentWidth->value() != params->getCommentWidth())
            warnIfRefused(params->setCommentWidth(m_ui.m_txtCommentWidth->value()));
    }
    // The event goes to the base class after the writes, whatever their outcome: a refused store
    // is shown but does not keep the dialog open.
    QDialog::closeEvent(event);
}

void global_settings::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("global_settings"));
}

} // namespace view
