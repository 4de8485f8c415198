/*
 * Interns block chains so that each distinct nesting context has one index. Push and Pop rebuild
 * the neighbouring chain and search for it among the entries.
 */
#include "editor/block_stack.h"

void TBlockStackList::Reset()
{
    Chains.assign(1, TBlockChain{TBlockInfo{0, -1}});
}

const TBlockChain& TBlockStackList::Get(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        return Chains[0];
    return Chains[static_cast<std::size_t>(Index)];
}

Integer TBlockStackList::Find(const TBlockChain& Chain) const
{
    for (std::size_t i = 0; i < Chains.size(); ++i)
        if (Chains[i] == Chain)
            return static_cast<Integer>(i);
    return -1;
}

Integer TBlockStackList::Push(Integer Current, TBlockInfo Top)
{
    TBlockChain chain;
    const TBlockChain& below = Get(Current);
    chain.reserve(below.size() + 1);
    // The new top goes first and the chain below follows, keeping the innermost block at the
    // front.
    chain.push_back(Top);
    chain.insert(chain.end(), below.begin(), below.end());
    const Integer found = Find(chain);
    if (found >= 0)
        return found;
    if (GetCount() >= MaxEntries)
        return 0;
    Chains.push_back(std::move(chain));
    return GetCount() - 1;
}

Integer TBlockStackList::Pop(Integer Current)
{
    const TBlockChain& chain = Get(Current);
    // Popping the root leaves an empty chain. No stored chain is empty, since each has at least
    // one block, so the answer is then 0.
    const TBlockChain below(chain.begin() + 1, chain.end());
    const Integer found = Find(below);
    return found >= 0 ? found : 0;
}
