// Figures measured with the allocator held in one regime. On this kind of
// machine a freshly mapped page costs some 10-15 microseconds, so a load of
// a large document that maps fresh memory takes ten times one that reuses
// freed memory; which of the two a run gets depends on glibc's sliding mmap
// threshold and on what ran before in the process. The work runs in a child
// process whose allocator never maps blocks of their own and never gives
// memory back, so after one untimed round every round reuses the same warm
// pages; the benchmark process's own allocator is left as it was.
#pragma once

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

// Work's figures, computed in a child process, with the steady allocator
// when Steady; empty if the child failed. Without it the child's allocator
// is the one a freshly started program has, mapping and giving back large
// blocks as it sees fit.
inline std::vector<double> InChildProcess(const std::function<std::vector<double>()>& Work, bool Steady)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (Steady) {
            mallopt(M_MMAP_MAX, 0);
            mallopt(M_TRIM_THRESHOLD, INT32_MAX);
        }
        const std::vector<double> figures = Work();
        const auto* bytes = reinterpret_cast<const char*>(figures.data());
        std::size_t left = figures.size() * sizeof(double);
        while (left > 0) {
            const ssize_t written = ::write(pipeEnds[1], bytes, left);
            if (written <= 0)
                ::_exit(1);
            bytes += written;
            left -= std::size_t(written);
        }
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::vector<char> bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    std::vector<double> figures(bytes.size() / sizeof(double));
    std::memcpy(figures.data(), bytes.data(), figures.size() * sizeof(double));
    return figures;
}

// Work's figures, computed in a child with the steady allocator; empty if
// the child failed.
inline std::vector<double> InSteadyHeap(const std::function<std::vector<double>()>& Work)
{
    return InChildProcess(Work, true);
}
