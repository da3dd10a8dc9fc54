/*
 * Moves a comment between the shared model object and the form: fill() shows it and file() writes
 * the form back. doBtnOk() files, validates, saves through runEditorSave() and then updates the
 * project's list. The dialog accepts only after all of these; a refused or failed step leaves it
 * open with the user's input.
 */
#include "core/view/editors/comment_params.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/support/kz_validation.h"
#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/editor_save_cycle.h"

#include <QKeySequence>
#include <QShortcut>

namespace view {

comment_params::comment_params(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

comment_params::~comment_params() = default;

void comment_params::init()
{
    // The string form of connect finds slots by name at run time, so a renamed slot still compiles
    // but is no longer called.
    connect(m_ui.m_btnOk, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    connect(m_ui.m_btnCancel, SIGNAL(clicked()), this, SLOT(close()));
    auto *pHelp = new QShortcut(QKeySequence(Qt::Key_F1), this);
    pHelp->setContext(Qt::WindowShortcut);
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    connect(pHelp, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

// The object is shared, so file() changes the caller's comment too. A null comment leaves the form
// as it was, and OK then does nothing.
void comment_params::setComment(model::comment_ptr comment)
{
    m_pComment = std::move(comment);
    fill();
}

void comment_params::fill()
{
    if (!m_pComment)
        return;
    m_ui.m_txtCommentTitle->setText(m_pComment->getTitle());
    // Set and read back as plain text, so the markup of an HTML comment is edited as source and
    // not rendered.
    m_ui.m_txtCommentText->setPlainText(m_pComment->getText());
    m_ui.m_chkHtml->setChecked(m_pComment->getTextHtml());
}

void comment_params::file()
{
    if (!m_pComment)
        return;
    m_pComment->setTitle(m_ui.m_txtCommentTitle->text());
    m_pComment->setText(m_ui.m_txtCommentText->document()->toPlainText());
    m_pComment->setTextHtml(m_ui.m_chkHtml->isChecked());
}

void comment_params::doBtnOk()
{
    const tools::wait_cursor waiting;
    const model::project_ptr pProject = context::ctx_project::getProject();
    if (!m_pComment || !pProject)
        return;
    // The validator reads the object and not the form, so the form's values have to be in it
    // first.
    file();
    kz::KzInvalidValueX failures;
    kz::validator::detail::validateWithClass<model::comment>(failures, m_pComment.get(), QString());
    if (!failures.isEmpty()) {
        // Just the first failure is shown; the user corrects it and presses OK again.
        tools::prompter::current().warning(this, QStringLiteral("Tavrelo"), failures.at(0).getMessage());
        return;
    }
    // Id 0 marks a comment not stored yet. Read once before the save, so that the step's text and
    // the choice between update and insert agree.
    const bool bStored = m_pComment->getId() != 0;
    const QString stepText =
        (bStored ? QStringLiteral("modify comment ") : QStringLiteral("create comment ")) + m_pComment->getTitle();
    const bool bSaved = detail::runEditorSave(
        this, pProject, stepText, "view::comment_params::doBtnOk()",
        [this, bStored] { return bStored ? kz::dao::update(*m_pComment) : kz::dao::insert(*m_pComment); }, nullptr,
        tr("An error occurred saving the comment :\n"));
    if (!bSaved)
        return;
    model::list_of_comment_ptr comments = pProject->getListOfAllComments();
    if (!comments) {
        comments = std::make_shared<model::list_of_comment>();
        pProject->setListOfAllComments(comments);
    }
    // Done after the save, so the list is keyed by the id the comment holds then. The old entry is
    // removed first because inserting is what puts the comment at the end.
    if (comments->contains(m_pComment->getId()))
        comments->removeByKey(m_pComment->getId());
    comments->insert(m_pComment->getId(), m_pComment);
    accept();
}

void comment_params::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("comment_params"));
}

} // namespace view
