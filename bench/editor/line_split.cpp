/*
 * Cuts bytes into lines and reads a whole file into one string. SplitIntoLines ends a line at CR,
 * LF or a CRLF pair; ReadWholeFile sizes its string from fstat and reads until it is full.
 */
#include "line_split.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

std::vector<std::string> SplitIntoLines(const std::string& Bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < Bytes.size()) {
        std::size_t end = Bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = Bytes.size();
        lines.emplace_back(Bytes, start, end - start);
        // A CRLF pair counts as one end, and a final end adds no empty line: "a\r\n" gives one
        // line, "a\n\nb" three.
        start = end + (Bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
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
    // If fstat fails the string stays empty and an empty result is returned; a short read throws.
    if (got != bytes.size())
        throw std::runtime_error("cannot read " + FileName);
    return bytes;
}
