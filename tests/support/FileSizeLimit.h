#pragma once

#include <sys/resource.h>

// Every write of this process beyond the given size fails, as on a full disk. The program
// itself ignores SIGXFSZ from its start-up on (the test programs start it the same way), so
// a write that crosses the limit gets EFBIG; a program that did not would die here. The
// superuser is held to it as well, where read-only folders would not stop a save.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
};
