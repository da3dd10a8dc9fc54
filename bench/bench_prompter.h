/*
 * Each overridden prompt passes its title and a text to one function that prints them and stops
 * the process, so a run without a user cannot hang. The constructor makes the object the current
 * prompter and the destructor sets none, rather than bringing back an earlier one.
 */
#pragma once

// The benchmarks run unattended: a box, question, chooser or dialog that
// would wait for a user prints what it shows on standard error and ends the
// run with status 1. Installed while it lives.

#include "core/tools/prompter.h"

#include <QDialog>
#include <QString>

#include <cstdio>
#include <cstdlib>

class bench_prompter : public tools::prompter
{
public:
    bench_prompter() { setCurrent(this); }
    ~bench_prompter() override { setCurrent(nullptr); }

    void message(QWidget *, level, const QString &title, const QString &text) override { end(title, text); }
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        // end() does not return, so the overrides that promise a value need no return statement.
        end(title, text);
    }
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        end(caption, QStringLiteral("(file to open)"));
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        end(caption, QStringLiteral("(file to save)"));
    }
    QString existingDirectory(QWidget *, const QString &caption, const QString &) override
    {
        end(caption, QStringLiteral("(directory)"));
    }
    QColor color(QWidget *, const QColor &, const QString &title) override { end(title, QStringLiteral("(colour)")); }
    // A null dialog is reported with an empty title.
    int execDialog(QDialog *dialog) override { end(dialog ? dialog->windowTitle() : QString(), QStringLiteral("(dialog)")); }

private:
    [[noreturn]] static void end(const QString &title, const QString &text)
    {
        std::fprintf(stderr, "benchmark stopped by a box that waits for a user: %s: %s\n", qPrintable(title),
                     qPrintable(text));
        // _Exit() neither runs exit handlers nor promises to flush the streams, so results already
        // printed but still buffered could be lost without these two calls.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }
};
