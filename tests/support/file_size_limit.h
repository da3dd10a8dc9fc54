#pragma once

// Lowers the soft file-size limit of the process while it lives, with
// SIGXFSZ ignored so that a write past it fails instead of ending the
// process; the programs it starts meanwhile inherit both, so that their
// files take no more bytes either, as on a full disk.

#include <csignal>
#include <sys/resource.h>

namespace tvltest {

class file_size_limit
{
public:
    explicit file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    file_size_limit(const file_size_limit &) = delete;
    file_size_limit &operator=(const file_size_limit &) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

} // namespace tvltest
