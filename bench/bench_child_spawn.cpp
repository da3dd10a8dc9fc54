// Starts a program and, once it ended, writes what it alone used to a report
// file: "<exit status> <processor seconds> <peak resident kB>". The
// benchmarks start their children through it because a child's peak
// resident memory, as wait4 gives it, counts the process it was forked from
// before its exec: forked from this small process instead of from a
// benchmark holding hundreds of megabytes, the peak is the child's own.
//
// Usage: bench_child_spawn REPORT_FILE PROGRAM [ARGUMENT...]

#include <cstdio>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_child_spawn REPORT_FILE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_child_spawn: fork");
        return 2;
    }
    if (child == 0) {
        // Ends with this process, which ends with the benchmark.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execve(argv[2], argv + 2, environ);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("bench_child_spawn: wait4");
        return 2;
    }
    std::FILE *report = std::fopen(argv[1], "w");
    if (!report) {
        std::perror("bench_child_spawn: report file");
        return 2;
    }
    const double seconds = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6
        + double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
    std::fprintf(report, "%d %.6f %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds, usage.ru_maxrss);
    return std::fclose(report) == 0 ? 0 : 2;
}
