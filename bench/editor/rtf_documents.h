// RTF documents for the reader's and writer's benchmarks: the VHDL corpus
// written as its syntax colours show it, and shapes that stress one part of
// the reader each.
#pragma once

#include "editor/dc_memo.h"
#include "editor/syntax_parser.h"
#include "textsource/text_source.h"

#include <memory>
#include <string>

class TStream;

// The editor unit set up for the controls a benchmark makes, and taken down.
class TUnitScope {
public:
    TUnitScope();
    ~TUnitScope();
    TUnitScope(const TUnitScope&) = delete;
    TUnitScope& operator=(const TUnitScope&) = delete;
};

// The VHDL corpus, Copies times, in an editor control coloured by the
// shipped scheme (every line parsed), written as RTF the way the control
// copies it. Made and used inside a TUnitScope.
class TColouredCorpus {
public:
    explicit TColouredCorpus(int Copies);
    ~TColouredCorpus();

    TCustomMemoSource& Source() const { return *Memo->GetTextSource(); }
    void WriteRtf(TStream* Stream) { Memo->WriteRtf(Stream, false); }

    TSyntaxParser Parser{nullptr};
    std::unique_ptr<TDCMemo> Memo;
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
