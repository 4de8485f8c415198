/*
 * Produces the colourings the tests compare: ColourWhole feeds the parser each line with the
 * previous line's end state, starting from 0, while ColourThroughSource loads the text into a
 * TCustomMemoSource that holds the parser and reads every line's colours and end state after the
 * load and after each single-line edit. SplitLines and JoinLines turn text into lines and back
 * with a chosen break, so one set of lines can be given LF or CR LF ends.
 */
#include "tests/editor/colouring_harness.h"

#include "editor/syntax_parser.h"
#include "platform/classes/string_stream.h"
#include "textsource/source_strings.h"
#include "textsource/string_item.h"
#include "textsource/text_source.h"

namespace colouring {

namespace {

// Walks the source's lines from 0 and pairs each line's attribute string with its line item's end
// state, giving one entry per line.
std::vector<TColouredLine> ReadSource(TCustomMemoSource& Source)
{
    std::vector<TColouredLine> out;
    for (Integer i = 0; i < Source.GetLineCount(); ++i) {
        std::string colors;
        Source.GetLineAttributes(i, colors);
        out.push_back({colors, Source.GetLineItem(i)->EndState()});
    }
    return out;
}

} // namespace

std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a final newline adds no empty line and empty
    // text gives none; "a\r\n\nb" gives "a", "" and "b".
    while (start < Text.size()) {
        std::size_t end = Text.find('\n', start);
        if (end == std::string::npos)
            end = Text.size();
        std::string line = Text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& Lines, const char* Break)
{
    std::string text;
    // Break follows every line, the last one too, so JoinLines(SplitLines(T), "\n") gives T back
    // when T ends in LF and holds no CR.
    for (const std::string& line : Lines)
        text += line + Break;
    return text;
}

std::vector<TColouredLine> ColourWhole(TSyntaxParser& Parser, const std::vector<std::string>& Lines)
{
    std::vector<TColouredLine> out;
    Integer state = 0;
    for (const std::string& line : Lines) {
        // The colour buffer starts as one zero byte per character; the returned state becomes the
        // next line's start state.
        std::string colors(line.size(), '\0');
        state = Parser.ParseLine(line, state, colors);
        out.push_back({colors, state});
    }
    return out;
}

std::vector<std::vector<TColouredLine>> ColourThroughSource(TSyntaxParser& Parser, const std::string& Text,
                                                            const std::vector<TColouringEdit>& Edits)
{
    TCustomMemoSource source(nullptr);
    source.SetKeepTrailingBlanks(true);
    source.SetSyntaxParser(&Parser);
    TStringStream stream(Text);
    source.LoadFromStream(&stream);
    std::vector<std::vector<TColouredLine>> steps{ReadSource(source)};
    for (const TColouringEdit& edit : Edits) {
        source.GetLines()->Put(edit.Line, edit.Text);
        steps.push_back(ReadSource(source));
    }
    // Detaches the caller's parser before the local source is destroyed.
    source.SetSyntaxParser(nullptr);
    return steps;
}

} // namespace colouring
