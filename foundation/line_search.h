// The editor component's text search over a list of lines: forward or
// backward from a position, with or without regard to letter case, optionally
// for whole words only, by plain comparison or through a matcher (a mask
// expression, TRegExpr). Find and replace and the search panel rest on it.
#pragma once

#include "platform/classes/char_set.h"
#include "platform/classes/set.h"
#include "platform/classes/event.h"
#include "platform/classes/types.h"

#include <memory>
#include <string>
#include <string_view>

class TStrings;

// A place in a list of lines: X the 1-based character position in the line
// (0: the line holds no match), Y the 0-based line index.
struct TSearchPos {
    Integer X = 0;
    Integer Y = 0;
    friend constexpr bool operator==(TSearchPos, TSearchPos) = default;
};

// Stored as one byte: bit 0 case-sensitive, bit 1 whole words, bit 2 backward.
enum TLineSearchOption { lsoCaseSensitive, lsoWholeWords, lsoBackward };
using TLineSearchOptions = TSet<TLineSearchOption>;

// Looks for its pattern in Line from Pos.X in the given direction; on success
// Pos.X is the match's start and FoundLen its length.
using TSearchMatcher =
    TEvent<bool(std::string_view Line, TSearchPos& Pos, Integer& FoundLen, bool Forward)>;

// The lines a search walks. A view stays valid until the next GetLine call,
// so a store that keeps its texts hands them out without a copy.
class TSearchLines {
public:
    virtual Integer GetCount() const = 0;
    virtual std::string_view GetLine(Integer Index) const = 0;

protected:
    ~TSearchLines() = default;
};

// The lines of a TStrings; each line read is a copy, as TStrings hands out.
class TStringsSearchLines final : public TSearchLines {
public:
    explicit TStringsSearchLines(const TStrings& Strings) : Strings(Strings) {}
    Integer GetCount() const override;
    std::string_view GetLine(Integer Index) const override;

private:
    const TStrings& Strings;
    mutable std::string Current;
};

// Looks for Text from Pos in the direction the options give and answers
// whether it was found; then Pos is the match's start and FoundLen its
// length, otherwise Pos is wherever the scan stopped. A search never wraps.
// A line outside the list is passed over. With a matcher, Text only has to
// be non-empty; the matcher decides what matches.
bool SearchInStrings(std::string_view Text, const TSearchLines& Lines, TLineSearchOptions Options,
                     const TSysCharSet& Delimiters, TSearchPos& Pos, Integer& FoundLen,
                     const TSearchMatcher& Matcher = {});
bool SearchInStrings(std::string_view Text, const TStrings& Strings, TLineSearchOptions Options,
                     const TSysCharSet& Delimiters, TSearchPos& Pos, Integer& FoundLen,
                     const TSearchMatcher& Matcher = {});

class TLineScan;

// A plain search (no matcher) prepared once for many calls: a replace-all
// searches again from each match, and preparing the text's scan costs as
// much as looking through a line or two. It serves every option, whole
// words and backward included, and a look reads the line only from where
// it starts to the match it finds (and the words around candidates), so
// that looking again after each match of a long line stays linear in it.
class TPreparedLineSearch {
public:
    TPreparedLineSearch(std::string_view Text, TLineSearchOptions Options, const TSysCharSet& Delimiters);
    TPreparedLineSearch(const TPreparedLineSearch&) = delete;
    TPreparedLineSearch& operator=(const TPreparedLineSearch&) = delete;
    ~TPreparedLineSearch();

    // Whether it is the search for Text with these options and delimiters.
    bool Serves(std::string_view Text, TLineSearchOptions Options, const TSysCharSet& Delimiters) const;
    // What SearchInStrings answers for the same text, options and delimiters.
    bool Search(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen);

private:
    std::string Text;
    TLineSearchOptions Options;
    TSysCharSet Delimiters;
    TSearchMatcher NoMatcher;
    std::unique_ptr<TLineScan> Scan; // none for an empty text
};
// Forward, without whole-word test.
bool SearchText(std::string_view Text, const TStrings& Strings, bool CaseSensitive, TSearchPos& Pos,
                Integer& FoundLen, const TSearchMatcher& Matcher = {});
// SearchText from the first character of the first line.
bool SearchInStringsFromStart(std::string_view Text, const TStrings& Strings, bool CaseSensitive,
                              TSearchPos& Pos, Integer& FoundLen, const TSearchMatcher& Matcher = {});

// The smallest 1-based position >= Offset at which SubStr lies wholly in S;
// 0 when there is none or either string is empty. An Offset below 1 counts
// from 1.
Integer PosFrom(std::string_view SubStr, std::string_view S, Integer Offset);
// The largest 1-based position <= Offset at which SubStr lies wholly in S;
// 0 when there is none or either string is empty.
Integer BackPos(std::string_view SubStr, std::string_view S, Integer Offset);
