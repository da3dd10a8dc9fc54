#pragma once

// The one way the program shows a message box, asks a question, lets the
// user choose a file, a directory or a colour, or runs a modal dialog. The
// current prompter answers; tests install a recording one and batch mode a
// non-interactive one, so that nothing ever blocks without a user.

#include <QColor>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace tools {

class prompter
{
public:
    enum class level { information, warning, critical };

    virtual ~prompter();

    virtual void message(QWidget *parent, level kind, const QString &title, const QString &text) = 0;
    // `buttons` are the answers offered; `safeAnswer` is the default button,
    // and the answer given when nobody can be asked.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                                 const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton safeAnswer) = 0;
    // Empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &dir) = 0;
    // Invalid when cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title) = 0;
    // Runs the dialog modally: QDialog::Accepted or QDialog::Rejected.
    virtual int execDialog(QDialog *dialog) = 0;

    void information(QWidget *parent, const QString &title, const QString &text);
    void warning(QWidget *parent, const QString &title, const QString &text);
    void critical(QWidget *parent, const QString &title, const QString &text);

    // The installed prompter, else the default one: boxes in a widgets
    // application, standard error otherwise.
    static prompter &current();
    // Installs a prompter (not owned); null goes back to the default.
    static void setCurrent(prompter *installed);

protected:
    prompter() = default;
    prompter(const prompter &) = delete;
    prompter &operator=(const prompter &) = delete;
};

// Qt's standard boxes and choosers.
class widget_prompter : public prompter
{
public:
    void message(QWidget *parent, level kind, const QString &title, const QString &text) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                         const QString &text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton safeAnswer) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;
    int execDialog(QDialog *dialog) override;
};

// Without a user: messages and questions go to standard error, a question
// takes its safe answer, choosers are cancelled and dialogs rejected.
class batch_prompter : public prompter
{
public:
    void message(QWidget *parent, level kind, const QString &title, const QString &text) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                         const QString &text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton safeAnswer) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;
    int execDialog(QDialog *dialog) override;
};

} // namespace tools
