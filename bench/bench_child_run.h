#pragma once

// Runs a program as a child process of the benchmark, started through
// bench_child_spawn, and reads what the child alone used: its processor time
// (user and system, every thread) and its peak resident memory, which does
// not count the benchmark's own. The child's standard output and error go to
// a file, read back once it ended.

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
