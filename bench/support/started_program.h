// A program started the way a user starts one, exec and all, and timed from
// its start to its exit: what a figure measured inside a forked copy of the
// benchmark cannot show, the loading of the program and its libraries, the
// first touch of their data and the allocator a fresh process begins with.
#pragma once

#include <string>
#include <vector>

struct TStartedRun {
    bool Succeeded = false;  // started, and exited with 0
    double Ms = 0;           // from just before the start to the exit
    double UserMs = 0;       // processor time in the program's own code
    double SystemMs = 0;     // and in the kernel on its behalf (page faults)
    long MinorFaults = 0;    // the program's, over its whole life
    std::string Output;      // what it wrote to its standard output
};

// Starts Arguments[0] with Arguments (stderr is the benchmark's), waits for
// it, and answers what it did.
TStartedRun RunStartedProgram(const std::vector<std::string>& Arguments);
