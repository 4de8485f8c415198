// The nesting states of a scheme: each entry is a chain of open blocks,
// the innermost first, named by its index so that a whole nesting context
// fits in eight bits of a parser state. Entry 0 is the first block alone.
#pragma once

#include "platform/classes/types.h"

#include <vector>

struct TBlockInfo {
    Integer BlockIndex = 0;
    Integer DlmtrIndex = -1; // the opening pair in the block's BlockDelimiters
    friend bool operator==(const TBlockInfo&, const TBlockInfo&) = default;
};

using TBlockChain = std::vector<TBlockInfo>;

class TBlockStackList {
public:
    // An entry index fits in eight bits; past that, new chains resolve to
    // the root instead of aliasing another entry.
    static constexpr Integer MaxEntries = 256;

    TBlockStackList() { Reset(); }
    // Back to the root chain alone: states of an older compilation lose
    // their meaning.
    void Reset();

    Integer GetCount() const { return static_cast<Integer>(Chains.size()); }
    // The chain of an entry; the root for an index outside the list.
    const TBlockChain& Get(Integer Index) const;
    // The entry of Current's chain with Top opened on it (added when new).
    Integer Push(Integer Current, TBlockInfo Top);
    // The entry of Current's chain without its top; the root when none.
    Integer Pop(Integer Current);

private:
    Integer Find(const TBlockChain& Chain) const;

    std::vector<TBlockChain> Chains;
};
