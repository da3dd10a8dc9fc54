#pragma once

// The dialog in which one comment of the diagram is written: its title, its
// text and whether the text is HTML. OK validates the comment, writes it to
// the project file as one undoable step, puts it last in the project's
// comment list and accepts; the window that runs the dialog announces it.

#include "core/model/support/model_fwd.h"

#include "ui_wnd_comment_params.h"

#include <QDialog>

namespace view {

class comment_params : public QDialog
{
    Q_OBJECT

public:
    comment_params(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~comment_params() override;

    // Keeps the comment (shared with the caller) and fills the form from it.
    void setComment(model::comment_ptr comment);
    model::comment_ptr getComment() const { return m_pComment; }

public Q_SLOTS:
    void doBtnOk();
    void doClickBtnHelpManual();

private:
    void init();
    void fill();
    void file();

    Ui_wnd_comment_params m_ui;
    model::comment_ptr m_pComment;
};

} // namespace view
