#pragma once

// The application of a benchmark that opens windows: offscreen unless a
// platform is set, the test paths instead of the user's, and unattended
// (bench_prompter) for as long as it lives. The bench's own options stay
// out of the application's arguments: a main window reads those, and would
// take a bare value such as a folder for a project to open.

#include "bench_prompter.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// Ends a bench that holds a window, with status 1, once `what` is printed.
// It ends at once: the ordinary exit unloads the plug-ins while the window
// and its widgets still live, and crashes there.
[[noreturn]] inline void stopBenchWithWindow(const char *bench, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", bench, qPrintable(what));
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

class bench_gui_application
{
public:
    bench_gui_application(int argc, char **argv, const QString &name)
        : m_arguments(commandLine(argc, argv)), m_application(prepared(m_applicationArgc), argv)
    {
        QApplication::setApplicationName(name);
    }

    // The bench's command line, its program first.
    const QStringList &arguments() const { return m_arguments; }

private:
    static QStringList commandLine(int argc, char **argv)
    {
        QStringList arguments;
        for (int index = 0; index < argc; ++index)
            arguments << QString::fromLocal8Bit(argv[index]);
        return arguments;
    }

    static int &prepared(int &argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        return argc;
    }

    const QStringList m_arguments;
    int m_applicationArgc = 1;
    QApplication m_application;
    const bench_prompter m_unattended;
};
