// RTF documents for the reader's and writer's benchmarks: the VHDL corpus
// written as its syntax colours show it, and shapes that stress one part of
// the reader each.
#pragma once

#include "editor/syntax_parser.h"
#include "platform/classes/font.h"
#include "textsource/text_source.h"

#include <string>

class TStream;

// Every line of Source, cut into runs of equal colour bytes (blanks joining
// the run they draw alike with), each run opening the groups in which it
// differs from the previous run or the control's font, the way the editor
// control writes a coloured text.
void WriteColouredRtf(TCustomMemoSource& Source, TSimpleParser& Parser, const TFont& ControlFont, TStream* Stream);

// The VHDL corpus, Copies times, in a text source coloured by the shipped
// scheme (every line parsed), and the font of the control showing it.
class TColouredCorpus {
public:
    explicit TColouredCorpus(int Copies);
    ~TColouredCorpus();

    void WriteRtf(TStream* Stream) { WriteColouredRtf(Source, Parser, ControlFont, Stream); }

    TSyntaxParser Parser{nullptr};
    TCustomMemoSource Source{nullptr};
    TFont ControlFont;
    Integer Lines = 0;
};

// One line of Runs runs, alternating bold and colour.
std::string RunsDocument(int Runs);
// Depth groups nested in each other, text at the bottom.
std::string NestedDocument(int Depth);
// A "\bin" block of Bytes bytes between two runs.
std::string BinaryDocument(int Bytes);
// A colour table of Entries entries and a run using the last one.
std::string ColourTableDocument(int Entries);
