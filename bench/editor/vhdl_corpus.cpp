/*
 * Reads the three VHDL examples from the data folder of the source tree and repeats them until the
 * text reaches 200,000 lines. The text and its line count are kept in function statics, so every
 * benchmark in the process shares one build. LoadVhdlScheme loads the scheme file from the same
 * folder into a parser, and Seconds times one call on the steady clock.
 */
#include "vhdl_corpus.h"

#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

std::filesystem::path DataFolder()
{
    // __FILE__ is this source's path at build time, and three parent steps climb from
    // bench/editor/vhdl_corpus.cpp to the folder above bench, so the data is found regardless of
    // the working directory.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

const std::string& VhdlCorpus(Integer& LineCount)
{
    static Integer lines = 0;
    // The lambda runs once, on the first call; lines is filled inside it, so it is read only after
    // text is built.
    static const std::string text = [] {
        std::string one;
        for (const char* name : {"counter.vhd", "utilities.vhd", "counter_tb.vhd"})
            one += ReadFile(DataFolder() / "examples" / name);
        const auto perCopy = Integer(std::count(one.begin(), one.end(), '\n'));
        // ReadFile gives an empty string for a file it cannot open, so zero newlines means nothing
        // was read, and the loop below would never end.
        if (perCopy == 0)
            throw std::runtime_error("the VHDL examples are missing under " + DataFolder().string());
        std::string all;
        // Only whole copies are added, so the count can pass 200,000: with 300 lines per copy, 667
        // copies give 200,100.
        while (lines < 200000) {
            all += one;
            lines += perCopy;
        }
        return all;
    }();
    LineCount = lines;
    return text;
}

void LoadVhdlScheme(TSyntaxParser& Parser)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile((DataFolder() / "System" / "Languages" / "VHDL.syn").string());
    Parser.SetSyntaxScheme(&scheme);
}

double Seconds(const std::function<void()>& Run)
{
    const auto start = std::chrono::steady_clock::now();
    Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
