/*
 * Reads a whole file into a string, splits text into lines and joins lines with CR LF, so saved
 * files can be compared line by line.
 */
#include "tests/hostapp/host_files.h"

#include "platform/system/files.h"

#include <sstream>

std::string ReadAll(const std::filesystem::path& Path)
{
    std::string bytes;
    ReadFileBytes(Path.string(), bytes);
    return bytes;
}

std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::istringstream in(Text);
    std::string line;
    while (std::getline(in, line)) {
        // Drops the CR of a CR LF ending, so "a\r\nb" gives {"a", "b"}.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& Lines)
{
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text += (i ? "\r\n" : "") + Lines[i];
    return text;
}
