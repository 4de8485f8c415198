// A private X server for one process: Xvfb on a display number it picks
// itself, 1280 x 1024 in 24-bit colour.
#pragma once

#include <sys/types.h>

#include <string>

class TXvfb {
public:
    // Starts the server and waits until it takes connections; Name() is
    // empty when it could not be started.
    TXvfb();
    ~TXvfb();
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;

    const std::string& Name() const { return DisplayName; }
    // Ends the server now (the connections to it close).
    void Stop();

private:
    pid_t Pid = -1;
    std::string DisplayName;
};
