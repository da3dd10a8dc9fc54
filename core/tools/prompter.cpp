/*
 * Routes every message, question, chooser and modal dialog to one prompter, which current() picks
 * anew at each call. An installed prompter comes first; without one, the kind of application
 * object decides between Qt's boxes and lines on standard error. The three methods named after a
 * level go through the virtual message(), so an implementation has a single place to handle them.
 * Without a user each request still gets an answer at once, the same one a cancelled chooser or a
 * rejected dialog would give.
 */
#include "core/tools/prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

#include <cstdio>

namespace tools {

namespace {

// Not owned; null makes current() fall back to one of its two defaults.
prompter *g_installedPrompter = nullptr;

QString promptLevelName(prompter::level kind)
{
    // The critical case leaves the switch for the last return, so that every path returns a name,
    // even for a value outside the enumeration.
    switch (kind) {
    case prompter::level::information:
        return QStringLiteral("information");
    case prompter::level::warning:
        return QStringLiteral("warning");
    case prompter::level::critical:
        break;
    }
    return QStringLiteral("critical");
}

QString promptButtonName(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QStringLiteral("yes");
    case QMessageBox::No:
        return QStringLiteral("no");
    case QMessageBox::Cancel:
        return QStringLiteral("cancel");
    case QMessageBox::Ok:
        return QStringLiteral("ok");
    default:
        break;
    }
    // A button without a name above is written as its number: QMessageBox::Save gives "2048".
    return QString::number(static_cast<int>(button));
}

void writePromptLine(const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    // Pushed out at once, so that the line is not held back in a buffer while the work goes on.
    std::fflush(stderr);
}

} // namespace

prompter::~prompter()
{
    // Compared first, because the end of a prompter that is not the installed one, such as a
    // default or one already replaced, must leave the installed one in place.
    if (g_installedPrompter == this)
        g_installedPrompter = nullptr;
}

void prompter::information(QWidget *parent, const QString &title, const QString &text)
{
    message(parent, level::information, title, text);
}

void prompter::warning(QWidget *parent, const QString &title, const QString &text)
{
    message(parent, level::warning, title, text);
}

void prompter::critical(QWidget *parent, const QString &title, const QString &text)
{
    message(parent, level::critical, title, text);
}

prompter &prompter::current()
{
    if (g_installedPrompter)
        return *g_installedPrompter;
    // Tested at each call and not remembered: with no application object yet, or one that is not a
    // QApplication, the cast gives null and the console answers, while a call made after a
    // QApplication exists gets the boxes.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Built on first use, so a run without widgets does not create it.
        static widget_prompter boxes;
        return boxes;
    }
    static batch_prompter console;
    return console;
}

void prompter::setCurrent(prompter *installed)
{
    g_installedPrompter = installed;
}

void widget_prompter::message(QWidget *parent, level kind, const QString &title,
                              const QString &text)
{
    switch (kind) {
    case level::information:
        QMessageBox::information(parent, title, text);
        return;
    case level::warning:
        QMessageBox::warning(parent, title, text);
        return;
    case level::critical:
        QMessageBox::critical(parent, title, text);
        return;
    }
}

QMessageBox::StandardButton widget_prompter::question(QWidget *parent, const QString &title,
                                                      const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton safeAnswer)
{
    // The safe answer becomes the default button, the one that the Enter key picks.
    return QMessageBox::question(parent, title, text, buttons, safeAnswer);
}

QString widget_prompter::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString widget_prompter::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString widget_prompter::existingDirectory(QWidget *parent, const QString &caption,
                                           const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor widget_prompter::color(QWidget *parent, const QColor &initial, const QString &title)
{
    // QColorDialog takes the initial colour before the parent, the reverse of this method's order.
    return QColorDialog::getColor(initial, parent, title);
}

int widget_prompter::execDialog(QDialog *dialog)
{
    // A null dialog counts as rejected, as it does in batch mode.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

void batch_prompter::message(QWidget *, level kind, const QString &title, const QString &text)
{
    // Title "Save", level warning and text "Disk full" give the line "Save [warning] : Disk full".
    writePromptLine(title + QStringLiteral(" [") + promptLevelName(kind) + QStringLiteral("] : ")
                    + text);
}

QMessageBox::StandardButton batch_prompter::question(QWidget *, const QString &title,
                                                     const QString &text,
                                                     QMessageBox::StandardButtons,
                                                     QMessageBox::StandardButton safeAnswer)
{
    // The answer is written with the question, as in "Save [question] : Overwrite? -> no", so that
    // the output shows which way the run went.
    writePromptLine(title + QStringLiteral(" [question] : ") + text + QStringLiteral(" -> ")
                    + promptButtonName(safeAnswer));
    return safeAnswer;
}

QString batch_prompter::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

QString batch_prompter::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

QString batch_prompter::existingDirectory(QWidget *, const QString &, const QString &)
{
    return QString();
}

QColor batch_prompter::color(QWidget *, const QColor &, const QString &)
{
    // A default-constructed colour is invalid, which is also how QColorDialog reports a cancel.
    return QColor();
}

int batch_prompter::execDialog(QDialog *dialog)
{
    // The dialog's exec() is not called, so no event loop waits for a user; its title alone tells
    // which one was refused.
    if (dialog)
        writePromptLine(dialog->windowTitle() + QStringLiteral(" [dialog] : not shown without a window"));
    return QDialog::Rejected;
}

} // namespace tools
