// A program that does one side of the colouring benchmark and nothing else,
// so that each side is timed as a user meets it, in a program just started:
//   colour_or_split split FILE          reads FILE and cuts it into lines
//   colour_or_split colour FILE SCHEME  loads the syntax scheme SCHEME into
//       a parser, loads FILE into a text source with that parser and asks
//       for the colours of every line
//   colour_or_split view FILE SCHEME    the same with the text source shown
//       by an editor control in a proportional font, as the plug-in's window
//       shows it, which measures each line as it is coloured
// It writes the milliseconds from main's entry to the end of the work (what
// the work made is freed after it, as the program exits) and the minor page
// faults taken until then, on one line, and exits 0; on an error it writes
// the error and exits 1.
#include "bench/support/line_split.h"
#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "platform/classes/exception.h"
#include "platform/classes/form.h"
#include "textsource/text_source.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

long MinorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Where the work ended, taken before what it made is freed.
struct TWorkEnd {
    TClock::time_point Time;
    long Faults = 0;
    void Mark()
    {
        Time = TClock::now();
        Faults = MinorFaults();
    }
};

// Each answers a count of what it made, so that the work cannot be left out.
std::size_t Split(const std::string& FileName, TWorkEnd& End)
{
    const std::vector<std::string> lines = SplitIntoLines(ReadWholeFile(FileName));
    End.Mark();
    return lines.size();
}

void LoadScheme(TSyntaxParser& Parser, const std::string& SchemeFile)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile(SchemeFile);
    Parser.SetSyntaxScheme(&scheme);
}

std::size_t ColourEveryLine(TCustomMemoSource& Source, const std::string& FileName, TWorkEnd& End)
{
    Source.LoadText(ReadWholeFile(FileName));
    std::size_t coloured = 0;
    for (Integer i = 0; i < Source.GetLineCount(); ++i)
        coloured += Source.GetLineColors(i).size();
    End.Mark();
    return coloured;
}

// The source goes before the parser, which outlives it.
std::size_t Colour(const std::string& FileName, const std::string& SchemeFile, TWorkEnd& End)
{
    TSyntaxParser parser(nullptr);
    LoadScheme(parser, SchemeFile);
    TCustomMemoSource source(nullptr);
    source.SetSyntaxParser(&parser);
    return ColourEveryLine(source, FileName, End);
}

std::size_t ColourInView(const std::string& FileName, const std::string& SchemeFile, TWorkEnd& End)
{
    TSyntaxParser parser(nullptr);
    LoadScheme(parser, SchemeFile);
    const auto form = std::make_unique<TForm>(nullptr);
    TDCMemo* memo = NewObject<TDCMemo>(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(0, 0, 1000, 1000);
    memo->HandleNeeded();
    memo->SetUseMonoFont(false);
    memo->GetTextSource()->SetSyntaxParser(&parser);
    return ColourEveryLine(*memo->GetTextSource(), FileName, End);
}

// The editor unit started and stopped around the work, as a plug-in's
// library starts and stops it.
std::size_t View(const std::string& FileName, const std::string& SchemeFile, TWorkEnd& End)
{
    InitEditorUnit();
    try {
        const std::size_t coloured = ColourInView(FileName, SchemeFile, End);
        DoneEditorUnit();
        return coloured;
    } catch (...) {
        DoneEditorUnit();
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const TClock::time_point start = TClock::now();
    const long faultsAtStart = MinorFaults();
    const std::string_view mode = argc > 1 ? argv[1] : "";
    TWorkEnd end;
    std::size_t done = 0;
    try {
        if (mode == "split" && argc == 3)
            done = Split(argv[2], end);
        else if (mode == "colour" && argc == 4)
            done = Colour(argv[2], argv[3], end);
        else if (mode == "view" && argc == 4)
            done = View(argv[2], argv[3], end);
        else {
            std::fprintf(stderr, "usage: %s split FILE | colour FILE SCHEME | view FILE SCHEME\n", argv[0]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.GetMessage().c_str());
        return 1;
    }
    if (done == 0) {
        std::fprintf(stderr, "%s: nothing was read\n", argv[0]);
        return 1;
    }
    std::printf("%.6f %ld\n", std::chrono::duration<double, std::milli>(end.Time - start).count(),
                end.Faults - faultsAtStart);
    return 0;
}
