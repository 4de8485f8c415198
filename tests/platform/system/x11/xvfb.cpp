/*
 * Starts Xvfb as a child and learns its display number through a pipe. The child's write end goes
 * to Xvfb's -displayfd, and the parent reads digits up to a newline, waiting at most ten seconds
 * for each byte. Stop, also run by the destructor, sends SIGTERM and reaps the child.
 */
#include "tests/platform/system/x11/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

TXvfb::TXvfb()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    Pid = fork();
    if (Pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        dup2(quiet, STDOUT_FILENO);
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Exit code 127 tells a waiter that Xvfb could not be run.
        _exit(127);
    }
    close(ready[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    while (Pid > 0 && poll(&p, 1, 10'000) > 0) {
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(ready[0]);
    if (!number.empty())
        DisplayName = ":" + number;
}

TXvfb::~TXvfb()
{
    Stop();
}

void TXvfb::Stop()
{
    if (Pid <= 0)
        return;
    kill(Pid, SIGTERM);
    int status = 0;
    waitpid(Pid, &status, 0);
    Pid = -1;
}
