/*
 * Starts the benchmark's own program a second time as a remover that holds the read end of a pipe,
 * while the benchmark keeps the write end. The system closes that end when the benchmark ends, the
 * remover's read then meets the end of the file, and it deletes the folder.
 */
#include "bench_folder_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char *const kRemoverMode = "--remove-folder-when-started-process-ends";

[[noreturn]] void guardFail(const char *what)
{
    std::fprintf(stderr, "removing the benchmark's folder at its end: %s (%s)\n", what, std::strerror(errno));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void benchRemoveFolderAtEnd(const QString &folder)
{
    // The texts are made before the fork, so that the child need not allocate memory.
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray path = QFile::encodeName(folder);
    char *const argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(kRemoverMode),
                          const_cast<char *>(path.constData()), nullptr};
    // The write end stays open, unnoticed, for the life of this process; the
    // programs it starts do not inherit it.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        guardFail("no pipe");
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0)
        guardFail("no /dev/null");
    const pid_t remover = fork();
    if (remover < 0)
        guardFail("fork failed");
    // The exec closes the child's own copies of the pipe and leaves just the read end on standard
    // input. Had the remover kept a write end, its read would never finish.
    if (remover == 0) {
        // Only calls that are safe between fork and exec.
        dup2(ends[0], STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        setsid();
        execv(argv[0], argv);
        _exit(127);
    }
    close(ends[0]);
    close(nothing);
}

std::optional<int> benchRunFolderRemover(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], kRemoverMode) != 0)
        return std::nullopt;
    char byte = 0;
    ssize_t got = 0;
    // Zero means that no write end is open any more; a read cut short by a signal is tried again.
    do
        got = read(STDIN_FILENO, &byte, 1);
    while (got > 0 || (got < 0 && errno == EINTR));
    return QDir(QFile::decodeName(argv[2])).removeRecursively() ? 0 : 1;
}
