// Runs read from RTF, and documents written run by run as the editor
// control writes them, for the reader's and writer's tests.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/font.h"

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class TDCRTFExporter;

struct TRunAttrs {
    std::string Font = "Courier New";
    int Size = 10;
    TFontStyles Style;
    TColor Color = clBlack;
    TColor Back = -1;
    friend bool operator==(const TRunAttrs&, const TRunAttrs&) = default;
};

struct TRun {
    std::string Text;
    TRunAttrs Attrs;
    friend bool operator==(const TRun&, const TRun&) = default;
};

void PrintTo(const TRun& Run, std::ostream* Out);

// The hostile documents are read (and pasted) in HostileSlices tests, so
// that each stays well inside the time a test may take: test k takes every
// HostileSlices-th document from the k-th on, so that every document is in
// one of them however many there are, and the large ones spread out.
constexpr std::size_t HostileSlices = 8;
// The random rounds, in slices of RandomSlice, one test each; the
// parameter is the slice's first round.
constexpr int RandomRounds = 10000;
constexpr int RandomSlice = 500;

// "sizes ... and ..., first difference at byte ...", for a failure message.
std::string FirstDifference(const std::string& A, const std::string& B);

// Every run the reader hands on, in order.
std::vector<TRun> ReadRuns(std::string_view Rtf);
// The text of the runs, joined.
std::string JoinedText(const std::vector<TRun>& Runs);
// One attribute set per character; line breaks (runs of just "\r\n") are
// left out, as they carry the attributes of the level they end.
std::vector<TRunAttrs> CharAttrs(const std::vector<TRun>& Runs);

// Each byte as the writer escapes text, one byte at a time.
std::string EscapedByteByByte(std::string_view Text);
// What an RTF exporter writes to its stream while Build runs on it.
std::string Exported(const std::function<void(TDCRTFExporter&)>& Build);
// Runs as a document: font, size, colour, back colour and styles around
// each; "\r\n" as a run of its own is a line break.
std::string WriteRuns(const std::vector<TRun>& Runs);

// Data from other programs that must be read safely, by reader and paste.
struct THostileCase {
    std::string Label;
    std::string Data;
};
std::vector<THostileCase> HostileDocuments();
// A small well-formed document: "ABC" and a line break.
extern const std::string HostileExample;
// A buffer of RTF pieces and random bytes, drawn from Random; odd rounds
// start as a document.
std::string RandomRtfBuffer(std::mt19937& Random, int Round);
