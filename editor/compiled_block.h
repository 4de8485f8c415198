// What compiling a scheme derives for each block: the enabled rules in the
// order the parser tries them, the keyword tables and the openers of child
// blocks. Never streamed; rebuilt by every compilation.
#pragma once

#include "platform/classes/char_set.h"
#include "platform/classes/types.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The opening text of an enabled item and the item's collection index.
struct TCompiledToken {
    std::string Text;
    Integer Index = 0;
};

// A child block's opening delimiter. Code: bit 17 the pair is part of its
// block, bit 16 the child is case-sensitive, bits 15-8 the child's block
// index, bits 7-0 the pair's index in the child's BlockDelimiters.
struct TBlockOpener {
    std::string Text;
    Integer Code = 0;
};

// One enabled keyword set. Table[c] is "," followed by each word starting
// with c and a comma (empty when none). Words holds every comma-separated
// piece of Table[c] that starts with c, so that a lookup of a comma-free
// candidate answers what the substring search of ",candidate," would.
class TCompiledKeywords {
public:
    Integer Index = 0;
    std::array<std::string, 256> Table;

    void AddWord(const std::string& Word);
    // Call once every word is in.
    void Seal();
    // Candidate as compared (lower-cased already where the block ignores case).
    bool Contains(std::string_view Candidate) const;
    // The plain search over Table; Contains must always agree with it.
    bool SearchTable(std::string_view Candidate) const;
    // True when no word starts with C: the lookup can stop there.
    bool NoneStartWith(char C) const { return Table[static_cast<unsigned char>(C)].empty(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view S) const { return std::hash<std::string_view>{}(S); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> Words;
};

struct TCompiledBlock {
    std::vector<TCompiledToken> SingleLineComments;
    std::vector<TCompiledToken> MultiLineComments;
    std::vector<TCompiledToken> FullLineComments;
    std::vector<TCompiledToken> SingleLineStrings;
    std::vector<TCompiledToken> MultiLineStrings;
    std::vector<TCompiledToken> NumPrefixes;
    std::vector<TCompiledToken> NumSuffixes;
    std::vector<TCompiledToken> IdentPrefixes;
    std::vector<TCompiledToken> IdentSuffixes;
    std::vector<TCompiledKeywords> KeywordSets;
    std::vector<TBlockOpener> InnerOpeners; // pairs that are part of their block
    std::vector<TBlockOpener> OuterOpeners;
    // The characters any comment or string opener starts with (both cases
    // where the block ignores case): elsewhere those recognisers are skipped.
    TSysCharSet CommentStarts;
    TSysCharSet StringStarts;
};
