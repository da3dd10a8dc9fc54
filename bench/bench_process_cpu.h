#pragma once

// The CPU time of the benchmark's process, every thread counted, in
// milliseconds: growth figures count less of the machine's other load.

#include <ctime>

inline double benchProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
