#pragma once

// Runs a program as a child process of the benchmark and reads what the
// child alone used, from wait4: its processor time (user and system, every
// thread) and its peak resident memory. The child's standard output and
// error go to a file, read back once it ended.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct bench_child_usage
{
    int status = -1;
    double cpuSeconds = 0.0;
    double peakMb = 0.0;
    QByteArray output;
};

// `environment` entries ("NAME=value") are set for the child on top of the
// benchmark's own environment. Ends the run with status 1 when the child
// cannot be started.
bench_child_usage benchRunChild(const QString &program, const QStringList &arguments,
                                const QStringList &environment = QStringList());

// The processor time, user and system, of the calling process so far.
double benchProcessCpuSeconds();
