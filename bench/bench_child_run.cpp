#include "bench_child_run.h"

#include <QFile>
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

} // namespace

bench_child_usage benchRunChild(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QTemporaryFile outputFile;
    if (!outputFile.open())
        childRunFail(QStringLiteral("no file for the child's output"));
    std::vector<QByteArray> argumentTexts{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        argumentTexts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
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
        const int output = outputFile.handle();
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execve(argv.front(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        childRunFail(QStringLiteral("wait4 failed for ") + program);
    bench_child_usage result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    result.peakMb = double(usage.ru_maxrss) / 1024.0;
    QFile written(outputFile.fileName());
    if (written.open(QIODevice::ReadOnly))
        result.output = written.readAll();
    return result;
}

double benchProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}
