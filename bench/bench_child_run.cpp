/*
 * Runs a program by way of the bench_child_spawn executable beside the running benchmark and joins
 * two results: the spawner's report of status, time and memory, and the output of the child. Each
 * travels through a temporary file of its own, read after the wait. When the fork, the wait or the
 * report fails, a line is printed and the run exits with status 1.
 */
#include "bench_child_run.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

double secondsOf(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

[[noreturn]] void childRunFail(const QString &what)
{
    std::fprintf(stderr, "running a child process: %s\n", qPrintable(what));
    std::exit(1);
}

// NAME=value texts of the environment with the given entries put over it.
std::vector<QByteArray> mergedEnvironment(const QStringList &overrides)
{
    std::vector<QByteArray> merged;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        // The name keeps its '=', so an override of PATH replaces PATH but not PATH_EXTRA.
        const QByteArray name = text.left(text.indexOf('=') + 1);
        bool replaced = false;
        for (const QString &override : overrides)
            replaced = replaced || override.toLocal8Bit().startsWith(name);
        if (!replaced)
            merged.push_back(text);
    }
    for (const QString &override : overrides)
        merged.push_back(override.toLocal8Bit());
    return merged;
}

// The starter of children, beside the running benchmark (see bench_child_spawn.cpp).
QString spawnerPath()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath()
        + QStringLiteral("/bench_child_spawn");
}

} // namespace

bench_child_usage benchRunChild(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QTemporaryFile outputFile;
    QTemporaryFile reportFile;
    if (!outputFile.open() || !reportFile.open())
        childRunFail(QStringLiteral("no file for the child's output"));
    const QString spawner = spawnerPath();
    // The spawner takes the report file as argv[1] and the program as argv[2]; everything from the
    // program on becomes the program's own argument list.
    std::vector<QByteArray> argumentTexts{QFile::encodeName(spawner), QFile::encodeName(reportFile.fileName()),
                                          QFile::encodeName(program)};
    for (const QString &argument : arguments)
        argumentTexts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    // These pointers reach into the byte arrays' buffers, so argumentTexts must stay unchanged
    // until the execve.
    for (QByteArray &text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environmentTexts = mergedEnvironment(environment);
    std::vector<char *> envp;
    for (QByteArray &text : environmentTexts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        childRunFail(QStringLiteral("fork failed"));
    if (child == 0) {
        // A child does not outlive the benchmark: killed, the benchmark takes
        // its children along instead of leaving them to work in its folders.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Both streams share one file offset, so their texts land in the order written. The
        // descriptors made by dup2 stay open across the exec.
        const int output = outputFile.handle();
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execve(argv.front(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        childRunFail(QStringLiteral("waitpid failed for ") + program);
    // This is the spawner's status, 0 once it has written the report. The program's own status is
    // the report's first field: 127 when it could not be executed, -1 when a signal ended it.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        childRunFail(QStringLiteral("no report of ") + program + QStringLiteral(" from ") + spawner);
    // A report of "0 1.250000 20480" and its newline gives status 0, 1.25 seconds and 20480 / 1024
    // = 20 MB.
    const QList<QByteArray> reported = reportFile.readAll().simplified().split(' ');
    if (reported.size() != 3)
        childRunFail(QStringLiteral("an unreadable report of ") + program + QStringLiteral(" from ") + spawner);
    bench_child_usage result;
    result.status = reported.at(0).toInt();
    result.cpuSeconds = reported.at(1).toDouble();
    result.peakMb = reported.at(2).toDouble() / 1024.0;
    // The child's writes moved the offset it shares with outputFile, so the file is opened anew by
    // name to read from the start.
    QFile written(outputFile.fileName());
    if (written.open(QIODevice::ReadOnly))
        result.output = written.readAll();
    return result;
}

double benchProcessCpuSeconds()
{
    // RUSAGE_SELF covers the threads of this process, not its children.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}
