// The items of a string list, kept in blocks of a few hundred with the index
// each block starts at, so that inserting or deleting anywhere moves at
// most one block's items and the block starts after it, and reaching item i
// or searching a sorted list takes a binary search over the blocks. Sorted
// lists of tens of thousands of entries are filled one insert at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <class T>
class TBlockedItems {
public:
    std::size_t size() const { return Starts.empty() ? 0 : Starts.back(); }
    bool empty() const { return size() == 0; }

    T& operator[](std::size_t I) { return const_cast<T&>(std::as_const(*this)[I]); }
    const T& operator[](std::size_t I) const
    {
        const std::size_t b = BlockOf(I);
        return Blocks[b][I - Starts[b]];
    }

    // I in 0..size().
    void insert(std::size_t I, T Item)
    {
        if (Blocks.empty()) {
            Blocks.emplace_back();
            Starts = {0, 0};
        }
        std::size_t b = I == size() ? Blocks.size() - 1 : BlockOf(I);
        std::vector<T>& block = Blocks[b];
        block.insert(block.begin() + std::ptrdiff_t(I - Starts[b]), std::move(Item));
        for (std::size_t k = b + 1; k < Starts.size(); ++k)
            ++Starts[k];
        if (block.size() >= 2 * BlockSize)
            Split(b);
    }

    void erase(std::size_t I)
    {
        const std::size_t b = BlockOf(I);
        std::vector<T>& block = Blocks[b];
        block.erase(block.begin() + std::ptrdiff_t(I - Starts[b]));
        for (std::size_t k = b + 1; k < Starts.size(); ++k)
            --Starts[k];
        if (block.empty() && Blocks.size() > 1) {
            Blocks.erase(Blocks.begin() + std::ptrdiff_t(b));
            Starts.erase(Starts.begin() + std::ptrdiff_t(b + 1));
        }
    }

    void clear()
    {
        Blocks.clear();
        Blocks.shrink_to_fit();
        Starts.clear();
    }

    // The first index whose item is not Less than Key, in a list ordered by Less.
    template <class Key, class Less>
    std::size_t lower_bound(const Key& K, Less&& L) const
    {
        const auto block = std::partition_point(Blocks.begin(), Blocks.end(), [&](const std::vector<T>& B) {
            return B.empty() || L(B.back(), K);
        });
        if (block == Blocks.end())
            return size();
        const auto at = std::lower_bound(block->begin(), block->end(), K, L);
        const std::size_t b = std::size_t(block - Blocks.begin());
        return Starts[b] + std::size_t(at - block->begin());
    }

    // The first index from From on whose item satisfies Match, else size();
    // the items are walked block by block.
    template <class Pred>
    std::size_t find_if(std::size_t From, Pred&& Match) const
    {
        if (From >= size())
            return size();
        const std::size_t first = BlockOf(From);
        for (std::size_t b = first; b < Blocks.size(); ++b) {
            const std::vector<T>& block = Blocks[b];
            for (std::size_t i = b == first ? From - Starts[b] : 0; i < block.size(); ++i)
                if (Match(block[i]))
                    return Starts[b] + i;
        }
        return size();
    }

    // All items, moved out in order; the list is left empty.
    std::vector<T> take()
    {
        std::vector<T> all;
        all.reserve(size());
        for (std::vector<T>& block : Blocks)
            std::move(block.begin(), block.end(), std::back_inserter(all));
        clear();
        return all;
    }

    void assign(std::vector<T>&& All)
    {
        clear();
        Starts.push_back(0);
        for (std::size_t i = 0; i < All.size(); i += BlockSize) {
            const std::size_t end = std::min(All.size(), i + BlockSize);
            Blocks.emplace_back(std::make_move_iterator(All.begin() + std::ptrdiff_t(i)),
                                std::make_move_iterator(All.begin() + std::ptrdiff_t(end)));
            Starts.push_back(end);
        }
        if (Blocks.empty())
            Starts.clear();
    }

private:
    static constexpr std::size_t BlockSize = 256;

    // The block holding item I (0..size()-1).
    std::size_t BlockOf(std::size_t I) const
    {
        return std::size_t(std::upper_bound(Starts.begin() + 1, Starts.end(), I) - Starts.begin()) - 1;
    }

    void Split(std::size_t B)
    {
        std::vector<T>& block = Blocks[B];
        const auto middle = block.begin() + std::ptrdiff_t(block.size() / 2);
        std::vector<T> upper(std::make_move_iterator(middle), std::make_move_iterator(block.end()));
        block.erase(middle, block.end());
        Starts.insert(Starts.begin() + std::ptrdiff_t(B + 1), Starts[B] + block.size());
        Blocks.insert(Blocks.begin() + std::ptrdiff_t(B + 1), std::move(upper));
    }

    std::vector<std::vector<T>> Blocks;
    std::vector<std::size_t> Starts; // Starts[b]: index of block b's first item; last: size()
};
