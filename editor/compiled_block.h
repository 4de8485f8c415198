// What compiling a scheme derives for each block: the enabled rules in the
// order the parser tries them, the keyword tables and the openers of child
// blocks. Never streamed; rebuilt by every compilation.
#pragma once

#include "platform/classes/char_set.h"
#include "platform/classes/types.h"

#include <array>
#include <string>
#include <string_view>
#include <cstdint>
#include <span>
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
// with c and a comma (empty when none); a candidate is one of the set's
// words when ",candidate," occurs in Table[candidate[0]].
class TCompiledKeywords {
public:
    Integer Index = 0;
    std::array<std::string, 256> Table;

    void AddWord(const std::string& Word);
    // Candidate as compared (lower-cased already where the block ignores case).
    bool SearchTable(std::string_view Candidate) const;
};

// Every word of a block's enabled keyword sets in one flat open-addressed
// table, folded as the block compares, answering the first set that holds a
// word. The words are the comma-separated pieces of each set's Table[c]
// that start with c, so that a lookup of a comma-free candidate answers
// what searching the sets in order would; a candidate with a comma is
// searched that way.
class TKeywordIndex {
public:
    void Build(const std::vector<TCompiledKeywords>& Sets, bool CaseSensitive);
    // The position in Sets of the first set holding Word, or -1; Word as
    // it stands in the text.
    Integer Find(std::string_view Word, const std::vector<TCompiledKeywords>& Sets) const;

private:
    struct TSlot {
        std::uint32_t Hash = 0;
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0; // 0: empty
        Integer Set = -1;
    };
    void Insert(std::string_view Word, Integer Set);
    // The slot holding the word IsWord recognises by its stored bytes, or
    // the empty slot where it would go.
    template <class Same>
    std::size_t Probe(std::uint32_t Hash, std::size_t Length, Same IsWord) const;

    std::array<unsigned char, 256> Fold{};
    std::vector<TSlot> Slots; // a power of two in size, at most half full
    std::string Words;        // the folded words the slots point into
    std::size_t LongestWord = 0;
};

// For each first byte, the positions of the tokens of a list that can start
// there (in both letter cases where the block ignores case), in list order:
// a recogniser tries only those instead of the whole list.
class TTokenStarts {
public:
    void Build(const std::vector<TCompiledToken>& Tokens, bool CaseSensitive);
    std::span<const std::uint32_t> At(char C) const
    {
        const auto c = static_cast<unsigned char>(C);
        return {Order.data() + Begin[c], Begin[c + 1] - Begin[c]};
    }

private:
    std::array<std::uint32_t, 257> Begin{};
    std::vector<std::uint32_t> Order;
};

struct TCompiledBlock {
    std::vector<TCompiledToken> SingleLineComments;
    std::vector<TCompiledToken> MultiLineComments;
    std::vector<TCompiledToken> FullLineComments;
    std::vector<TCompiledToken> SingleLineStrings;
    TTokenStarts SingleLineStringStarts;
    std::vector<TCompiledToken> MultiLineStrings;
    std::vector<TCompiledToken> NumPrefixes;
    std::vector<TCompiledToken> NumSuffixes;
    std::vector<TCompiledToken> IdentPrefixes;
    std::vector<TCompiledToken> IdentSuffixes;
    std::vector<TCompiledKeywords> KeywordSets;
    TKeywordIndex Keywords;
    std::vector<TBlockOpener> InnerOpeners; // pairs that are part of their block
    std::vector<TBlockOpener> OuterOpeners;
    // The characters any comment or string opener starts with (both cases
    // where the block ignores case): elsewhere those recognisers are skipped.
    TSysCharSet CommentStarts;
    TSysCharSet StringStarts;
};
