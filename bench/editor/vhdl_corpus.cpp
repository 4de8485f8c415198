#include "vhdl_corpus.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

const std::filesystem::path DataFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::string& Corpus(Integer& LineCount)
{
    static Integer lines = 0;
    static const std::string text = [] {
        std::string one;
        for (const char* name : {"counter.vhd", "utilities.vhd", "counter_tb.vhd"})
            one += ReadFile(DataFolder / "examples" / name);
        const auto perCopy = Integer(std::count(one.begin(), one.end(), '\n'));
        if (perCopy == 0)
            throw std::runtime_error("no VHDL examples under " + (DataFolder / "examples").string());
        std::string all;
        while (lines < 200000) {
            all += one;
            lines += perCopy;
        }
        return all;
    }();
    LineCount = lines;
    return text;
}
