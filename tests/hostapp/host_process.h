// The built stand-in host started as its own process, as run-host.sh starts
// it: its output in a file, its exit status waited for within a bound.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class THostProcess {
public:
    // Runs the host with Arguments (the plug-in libraries follow them) and
    // DISPLAY set to Display (unset when empty); standard output and error
    // go to Output.
    THostProcess(const std::vector<std::string>& Arguments, const std::string& Display,
                 std::filesystem::path Output);
    // A host still running is killed.
    ~THostProcess();
    THostProcess(const THostProcess&) = delete;
    THostProcess& operator=(const THostProcess&) = delete;

    bool Started() const { return Pid > 0; }
    bool Running();
    // The exit status once the host has ended, -1 when it did not end
    // within Limit or was killed by a signal.
    int Wait(std::chrono::milliseconds Limit);
    std::string Output() const;

private:
    pid_t Pid = -1;
    int Status = -1;
    std::filesystem::path OutputFile;
};
