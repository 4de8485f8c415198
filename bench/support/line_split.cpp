#include "bench/support/line_split.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

// memchr finds each LF; a CR before it ends the line there. find_first_of
// with the set "\r\n" would call memchr once a character instead. The next
// LF is remembered, so a file of lone CRs is still read in one pass.
std::vector<std::string> SplitIntoLines(const std::string& Bytes)
{
    std::vector<std::string> lines;
    const char* const begin = Bytes.data();
    const char* const end = begin + Bytes.size();
    const char* lf = nullptr; // the next LF at or after at, or end
    for (const char* at = begin; at < end;) {
        if (!lf || lf < at) {
            lf = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
            if (!lf)
                lf = end;
        }
        const auto* cr = static_cast<const char*>(std::memchr(at, '\r', std::size_t(lf - at)));
        const char* const eol = cr ? cr : lf;
        lines.emplace_back(at, eol);
        at = eol + (eol == end ? 0 : 1);
        if (cr && at < end && *at == '\n')
            ++at;
    }
    return lines;
}

std::string ReadWholeFile(const std::string& FileName)
{
    const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + FileName);
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) == 0)
        bytes.resize(std::size_t(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    if (got != bytes.size())
        throw std::runtime_error("cannot read " + FileName);
    return bytes;
}
