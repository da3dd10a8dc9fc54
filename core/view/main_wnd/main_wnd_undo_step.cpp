#include "core/view/main_wnd/main_wnd_undo_step.h"

#include "core/tools/prompter.h"
#include "core/undo_redo/undo_project.h"
#include "core/view/main_wnd/main_wnd.h"

#include <QSqlError>

namespace view {

namespace {

void logUndoStepCopy(const char *command, const char *copy, const kz_bool &result)
{
    if (!result.getValue())
        qDebug("[Tavrelo] view::main_wnd::%s() - %s() : %s", command, copy,
               qPrintable(result.getDescription()));
}

} // namespace

main_wnd_undo_step::main_wnd_undo_step(main_wnd *window, model::project_ptr project,
                                       const char *command, const QString &text)
    : m_pWindow(window),
      m_pProject(std::move(project)),
      m_command(command),
      m_pStep(std::make_unique<undo_redo::undo_project>())
{
    m_pStep->setText(text);
    logUndoStepCopy(m_command, "backupUndoProject", m_pStep->backupUndoProject(m_pProject));
}

main_wnd_undo_step::~main_wnd_undo_step() = default;

void main_wnd_undo_step::finish()
{
    if (!m_pStep)
        return;
    logUndoStepCopy(m_command, "backupRedoProject", m_pStep->backupRedoProject(m_pProject));
    if (m_pStep->canBePushedToUndoStack() && m_pWindow->addUndoRedoCommand(m_pStep.get()))
        m_pStep.release();
    m_pStep.reset();
}

void showMainWndError(QWidget *parent, const QString &sentence, const QSqlError &error)
{
    tools::prompter::current().critical(parent, QStringLiteral("Tavrelo"),
                                        sentence + QStringLiteral("\n") + error.text());
}

bool confirmMainWndDeletion(QWidget *parent, const QString &question)
{
    return tools::prompter::current().question(parent, QStringLiteral("Tavrelo"), question,
                                               QMessageBox::Yes | QMessageBox::No,
                                               QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace view
