/*
 * Starts Arguments[0] with posix_spawn, which does no PATH search, so it must be a path. The
 * child's stdout goes into a pipe that is read to end-of-file, and then wait4 reaps the child and
 * collects its resource usage. Any failure before the child starts returns the default TStartedRun
 * with Succeeded false.
 */
#include "started_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace {

double Milliseconds(const timeval& Time)
{
    return double(Time.tv_sec) * 1000 + double(Time.tv_usec) / 1000;
}

std::string ReadAll(int Fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(Fd, buffer, sizeof buffer);
        // EINTR retries the read; end-of-file or any other error returns what was read so far.
        if (got > 0)
            text.append(buffer, std::size_t(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

} // namespace

TStartedRun RunStartedProgram(const std::vector<std::string>& Arguments)
{
    TStartedRun run;
    if (Arguments.empty())
        return run;
    std::vector<char*> argv;
    for (const std::string& argument : Arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    // O_CLOEXEC keeps the pipe ends out of the child, and the dup2 onto fd 1 gives the child a
    // copy without that flag.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    // End-of-file comes only once every write end is closed; the parent has closed its own, so the
    // read ends when the child closes its stdout.
    run.Output = ReadAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do
        waited = ::wait4(child, &status, 0, &usage);
    while (waited < 0 && errno == EINTR);
    // Wall time runs from just before the spawn to the reap, so it includes the time spent reading
    // output.
    run.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.MinorFaults = usage.ru_minflt;
    run.UserMs = Milliseconds(usage.ru_utime);
    run.SystemMs = Milliseconds(usage.ru_stime);
    run.Succeeded = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
