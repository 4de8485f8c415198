// A Unix socket bound to a path for the scope: a name in the file system
// that is neither a file nor a folder, for tests of what opening or reading
// it does. The name stays after the scope, as a closed socket's does.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

class ScopedBoundSocket {
public:
    explicit ScopedBoundSocket(const std::string& Path)
    {
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        if (Path.size() >= sizeof Address.sun_path)
            return;
        Path.copy(Address.sun_path, Path.size());
        Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (Fd >= 0 && ::bind(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0)
            IsBound = true;
    }
    ~ScopedBoundSocket()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    ScopedBoundSocket(const ScopedBoundSocket&) = delete;
    ScopedBoundSocket& operator=(const ScopedBoundSocket&) = delete;

    // Whether the path names the socket: a test asserts it, rather than
    // passing on a name that is not there.
    bool Bound() const { return IsBound; }

private:
    int Fd = -1;
    bool IsBound = false;
};
