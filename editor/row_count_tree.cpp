#include "editor/row_count_tree.h"

#include <algorithm>
#include <bit>

namespace {

std::size_t LowBit(std::size_t I) { return I & (~I + 1); }

}  // namespace

void TRowCountTree::Append(Integer Rows, Integer Lines)
{
    if (Lines <= 0)
        return;
    const std::size_t First = Tree.size();
    const Integer Before = RowsBefore(Count());
    Tree.resize(First + static_cast<std::size_t>(Lines));
    // Node i covers (i - lowbit(i), i]. Most new nodes cover new lines only;
    // the few reaching back below First add the earlier lines they span.
    for (std::size_t i = First; i < Tree.size(); ++i) {
        const std::size_t Start = i - LowBit(i);
        if (Start + 1 >= First)
            Tree[i] = Rows * static_cast<Integer>(i - Start);
        else
            Tree[i] = Rows * static_cast<Integer>(i + 1 - First) + Before - RowsBefore(static_cast<Integer>(Start));
    }
}

void TRowCountTree::Add(Integer Line, Integer Delta)
{
    for (std::size_t i = static_cast<std::size_t>(Line) + 1; i < Tree.size(); i += LowBit(i))
        Tree[i] += Delta;
}

Integer TRowCountTree::RowsBefore(Integer Line) const
{
    Integer Sum = 0;
    for (std::size_t i = static_cast<std::size_t>(std::clamp(Line, 0, Count())); i > 0; i -= LowBit(i))
        Sum += Tree[i];
    return Sum;
}

TRowCountTree::TFound TRowCountTree::FindRow(Integer Row) const
{
    // Descend from the highest power of two: Pos ends as the number of lines
    // whose rows all lie before Row.
    std::size_t Pos = 0;
    Integer Before = 0;
    for (std::size_t Step = std::bit_floor(Tree.size() - 1); Step > 0; Step >>= 1) {
        const std::size_t Next = Pos + Step;
        if (Next < Tree.size() && Before + Tree[Next] <= Row) {
            Pos = Next;
            Before += Tree[Next];
        }
    }
    return {static_cast<Integer>(Pos), Before};
}

void TRowCountTree::Assign(const std::vector<Integer>& Rows)
{
    Tree.assign(Rows.size() + 1, 0);
    for (std::size_t i = 1; i < Tree.size(); ++i) {
        Tree[i] += Rows[i - 1];
        if (const std::size_t Parent = i + LowBit(i); Parent < Tree.size())
            Tree[Parent] += Tree[i];
    }
}
