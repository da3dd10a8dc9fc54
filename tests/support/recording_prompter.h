#pragma once

// A prompter for tests: records every call and answers from queues, so that
// no test ever blocks on a box or a chooser. Installed while it lives.
// An empty queue answers like nobody was there: the safe answer, an empty
// name, an invalid colour, a rejected dialog.

#include "core/tools/prompter.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace tvltest {

class recording_prompter : public tools::prompter
{
public:
    struct call
    {
        QString kind; // "information", "warning", "critical", "question",
                      // "openFileName", "saveFileName", "existingDirectory",
                      // "color" or "execDialog"
        QString title;
        QString text; // the message or question; a dialog's window title
    };

    recording_prompter() : m_previous(&tools::prompter::current()) { setCurrent(this); }
    ~recording_prompter() override { setCurrent(m_previous); }

    QList<call> calls;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<QString> fileNames; // also the directories
    QQueue<QColor> colors;
    QQueue<int> dialogResults;
    // What the user does in each dialog; the dialog's own result is then
    // the answer.
    std::function<void(QDialog *)> dialogActions;

    // The texts of the calls of one kind, in order.
    QStringList texts(const QString &kind) const
    {
        QStringList found;
        for (const call &each : calls)
            if (each.kind == kind)
                found << each.text;
        return found;
    }

    void message(QWidget *, level kind, const QString &title, const QString &text) override
    {
        static const char *const names[] = {"information", "warning", "critical"};
        calls.append({QString::fromLatin1(names[static_cast<int>(kind)]), title, text});
    }
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton safeAnswer) override
    {
        calls.append({QStringLiteral("question"), title, text});
        return answers.isEmpty() ? safeAnswer : answers.dequeue();
    }
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        calls.append({QStringLiteral("openFileName"), caption, QString()});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        calls.append({QStringLiteral("saveFileName"), caption, QString()});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString existingDirectory(QWidget *, const QString &caption, const QString &) override
    {
        calls.append({QStringLiteral("existingDirectory"), caption, QString()});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QColor color(QWidget *, const QColor &, const QString &title) override
    {
        calls.append({QStringLiteral("color"), title, QString()});
        return colors.isEmpty() ? QColor() : colors.dequeue();
    }
    int execDialog(QDialog *dialog) override
    {
        calls.append({QStringLiteral("execDialog"), QString(), dialog ? dialog->windowTitle() : QString()});
        if (dialogActions && dialog) {
            dialogActions(dialog);
            return dialog->result();
        }
        return dialogResults.isEmpty() ? int(QDialog::Rejected) : dialogResults.dequeue();
    }

private:
    tools::prompter *m_previous;
};

} // namespace tvltest
