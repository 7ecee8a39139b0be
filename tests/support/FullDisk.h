#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it lives, no file can be written beyond so many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t largestFile) : _previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_previousLimit);
        const rlimit limit{largestFile, _previousLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_previousLimit);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    void (*_previousHandler)(int);
    rlimit _previousLimit{};
};

} // namespace Testing
