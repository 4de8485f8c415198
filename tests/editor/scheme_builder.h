// Small helpers that build schemes for the tests and run the lexer over
// lines, showing colour strings one character per byte: FontIDs 0-9 as
// digits, 10-35 as letters, 255 (none) as '.'.
#pragma once

#include "editor/syntax_lexer.h"
#include "editor/syntax_scheme.h"

#include <string>
#include <vector>

namespace scheme_test {

// Adds an item to List and casts it to TLineToken, so List must create line tokens or a type
// derived from them. The left delimiter and FontID are set; other fields keep the item's defaults.
inline TLineToken* AddLine(TCollection* List, const std::string& Left, Integer FontID)
{
    auto* t = static_cast<TLineToken*>(List->Add());
    t->LeftDelimiter = Left;
    t->FontID = FontID;
    return t;
}

inline TBlockToken* AddPair(TCollection* List, const std::string& Left, const std::string& Right,
                            Integer FontID)
{
    // The cast down to TBlockToken holds only when List creates block tokens, as the pair lists
    // such as string and multi-line comment delimiters do.
    auto* t = static_cast<TBlockToken*>(AddLine(List, Left, FontID));
    t->RightDelimiter = Right;
    return t;
}

inline TKeywordSet* AddKeywords(TSyntaxBlock* B, const std::string& Words, Integer FontID)
{
    TKeywordSet* set = B->GetKeywordSets()->Add();
    set->Keywords = Words;
    set->FontID = FontID;
    // Turning UseKeywords on here lets a test add a set without also setting the block's flag. The
    // words stay as written until Compile splits them.
    B->UseKeywords = true;
    return set;
}

inline TSyntaxBlock* AddChild(TSyntaxScheme& S, Integer ID, const std::string& Left, const std::string& Right,
                              bool PartOfBlock)
{
    TSyntaxBlock* child = S.GetSyntaxBlocks()->Add();
    child->ID = ID;
    // ParentID 0 hangs the child under the block with ID 0. Tests that want other nesting
    // overwrite it afterwards.
    child->ParentID = 0;
    TDelimiters* pair = child->GetBlockDelimiters()->Add();
    pair->LeftDelimiter = Left;
    pair->RightDelimiter = Right;
    pair->DelimitersArePartOfBlock = PartOfBlock;
    return child;
}

inline TSyntaxBlock* Root(TSyntaxScheme& S)
{
    // Item 0 is taken as the root. A scheme emptied by Clear has no item 0.
    return S.GetSyntaxBlocks()->GetItem(0);
}

inline char ShowByte(unsigned char B)
{
    if (B == 255)
        return '.';
    // For example, 5 shows as '5', 10 as 'a' and 12 as 'c'.
    return B < 10 ? char('0' + B) : char('a' + B - 10);
}

inline std::string Show(const std::string& ColorS)
{
    std::string shown;
    for (char c : ColorS)
        shown += ShowByte(static_cast<unsigned char>(c));
    return shown;
}

struct TParsedLine {
    std::string Colors;
    Integer EndState;
};

// Parses Lines in order, each from the previous line's end state.
inline std::vector<TParsedLine> ParseLines(TSyntaxLexer& Lexer, const std::vector<std::string>& Lines,
                                           Integer State = 0)
{
    std::vector<TParsedLine> out;
    for (const std::string& line : Lines) {
        // The buffer is sized to the line because ParseLine writes one colour byte per character.
        std::string colors(line.size(), '\0');
        // The returned end state becomes the start state of the next line, so multi-line comments,
        // strings and nesting carry over.
        State = Lexer.ParseLine(line, State, colors);
        out.push_back({Show(colors), State});
    }
    return out;
}

inline Integer LexState(Integer State)
{
    // This is the byte in bits 8 to 15. For example, 0x01020304 gives 3.
    return (State >> 8) & 255;
}

inline Integer StackIndex(Integer State)
{
    // The cast to unsigned makes the shift fill with zeros even when the top bit is set. For
    // example, 0x01020304 gives 1.
    return (static_cast<Cardinal>(State) >> 24) & 255;
}

} // namespace scheme_test
