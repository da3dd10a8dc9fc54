#pragma once

// The application of a benchmark that opens windows: offscreen unless a
// platform is set, the test paths instead of the user's, and unattended
// (bench_prompter) for as long as it lives.

#include "bench_prompter.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>

class bench_gui_application
{
public:
    bench_gui_application(int &argc, char **argv, const QString &name) : m_application(prepared(argc), argv)
    {
        QApplication::setApplicationName(name);
    }

private:
    static int &prepared(int &argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        return argc;
    }

    QApplication m_application;
    const bench_prompter m_unattended;
};
