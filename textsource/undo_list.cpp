#include "textsource/undo_list.h"

#include <algorithm>
#include <cstring>

namespace {

// A block's first image bytes: what a block of a replace-all's line records
// holds when its lines run up to some 90 characters (an image is the line,
// its edits and 32 bytes more), so that most blocks never move their images.
constexpr std::size_t FirstImageRoom = 128 * 1024;
// Image bytes an emptied block keeps for the records that take it next; a
// block that held a very long line's image gives it back.
constexpr std::size_t KeptImageRoom = 1024 * 1024;

} // namespace

TUndoList::~TUndoList()
{
    Destroy(0, Size);
    if (Partner)
        Partner->Partner = nullptr;
}

void TUndoList::Pair(TUndoList& A, TUndoList& B)
{
    A.Partner = &B;
    B.Partner = &A;
}

void TUndoList::Destroy(std::size_t I, std::size_t N)
{
    for (std::size_t k = 0; k < N; ++k)
        std::destroy_at(&At(I + k));
}

void TUndoList::Recycle(TBlock Block)
{
    Block->ImagesUsed = 0;
    if (Block->ImagesRoom > KeptImageRoom) {
        Block->Images.reset();
        Block->ImagesRoom = 0;
    }
    if (!Spare)
        Spare = std::move(Block);
    else if (Partner && !Partner->Spare)
        Partner->Spare = std::move(Block);
}

void TUndoList::Add(TUndoRecord Record)
{
    TUndoRecord& added = Emplace(Record.Weight, Record.First);
    Record.Total = added.Total;
    added = std::move(Record);
}

TUndoRecord& TUndoList::Emplace(Integer Weight, bool First)
{
    if (First)
        NewestFirst = Count();
    if (Start + Size == Blocks.size() * BlockSize)
        Blocks.push_back(Spare ? std::move(Spare) : std::make_unique_for_overwrite<TBlockData>());
    const Int64 total = (Size ? At(Size - 1).Total : Before) + Weight;
    TUndoRecord* record = std::construct_at(Slot(Size));
    record->Weight = Weight;
    record->First = First;
    record->Total = total;
    ImageAt(Size) = NoImage;
    ++Size;
    return *record;
}

void TUndoList::ImageRoom(TBlockData& Block, std::size_t Size)
{
    const std::size_t need = Block.ImagesUsed + Size;
    if (need <= Block.ImagesRoom)
        return;
    const std::size_t room = std::max({need, 2 * Block.ImagesRoom, FirstImageRoom});
    auto images = std::make_unique_for_overwrite<char[]>(room);
    if (Block.ImagesUsed > 0)
        std::memcpy(images.get(), Block.Images.get(), Block.ImagesUsed);
    Block.Images = std::move(images);
    Block.ImagesRoom = room;
}

char* TUndoList::NewImage(std::size_t Size)
{
    TBlockData& block = BlockOf(this->Size - 1);
    ImageRoom(block, sizeof Size + Size);
    char* at = block.Images.get() + block.ImagesUsed;
    std::memcpy(at, &Size, sizeof Size);
    ImageAt(this->Size - 1) = block.ImagesUsed;
    block.ImagesUsed += sizeof Size + Size;
    return at + sizeof Size;
}

char* TUndoList::GrowImage(std::size_t Size)
{
    TBlockData& block = BlockOf(this->Size - 1);
    ImageRoom(block, Size);
    char* image = block.Images.get() + ImageAt(this->Size - 1);
    std::size_t size = 0;
    std::memcpy(&size, image, sizeof size);
    size += Size;
    std::memcpy(image, &size, sizeof size);
    char* added = block.Images.get() + block.ImagesUsed;
    block.ImagesUsed += Size;
    return added;
}

const char* TUndoList::ImageStart(Integer Index) const
{
    const std::size_t at = ImageAt(std::size_t(Index));
    return at == NoImage ? nullptr : BlockOf(std::size_t(Index)).Images.get() + at;
}

std::string_view TUndoList::Image(Integer Index) const
{
    const char* image = ImageStart(Index);
    if (!image)
        return {};
    std::size_t size = 0;
    std::memcpy(&size, image, sizeof size);
    return {image + sizeof size, size};
}

void TUndoList::AddWeight(Integer Weight)
{
    TUndoRecord& last = At(Size - 1);
    last.Weight += Weight;
    last.Total += Weight;
}

// A spare block stays, so that undoing and redoing at a block's edge does
// not allocate each time.
void TUndoList::DeleteLast()
{
    // Its image, if any, is the last in its block.
    if (const std::size_t at = ImageAt(Size - 1); at != NoImage)
        BlockOf(Size - 1).ImagesUsed = at;
    Destroy(--Size, 1);
    if (NewestFirst >= Count())
        NewestFirst = -1;
    if ((Blocks.size() - 1) * BlockSize >= Start + Size + BlockSize) {
        Recycle(std::move(Blocks.back()));
        Blocks.pop_back();
    }
}

void TUndoList::DeleteFirst(Integer N)
{
    const std::size_t n = std::size_t(std::clamp(N, 0, Count()));
    if (n > 0)
        Before = At(n - 1).Total;
    Destroy(0, n);
    Start += n;
    Size -= n;
    const std::size_t emptied = Start / BlockSize;
    for (std::size_t b = 0; b < emptied; ++b)
        Recycle(std::move(Blocks[b]));
    Blocks.erase(Blocks.begin(), Blocks.begin() + std::ptrdiff_t(emptied));
    Start -= emptied * BlockSize;
    NewestFirst = NewestFirst >= Integer(n) ? NewestFirst - Integer(n) : -1;
}

// One block stays, so that the first record after clearing (the first
// keystroke after an undo empties the redo list) does not allocate, and only
// the records in use are ended.
void TUndoList::Clear()
{
    Destroy(0, Size);
    while (Blocks.size() > 1) {
        Recycle(std::move(Blocks.back()));
        Blocks.pop_back();
    }
    if (!Blocks.empty())
        Blocks.front()->ImagesUsed = 0;
    Start = Size = 0;
    Before = 0;
    NewestFirst = -1;
}

Integer TUndoList::LastModifying() const
{
    for (Integer i = Count() - 1; i >= 0; --i)
        if (At(std::size_t(i)).Modifying())
            return i;
    return -1;
}

bool TUndoList::HasModifyingAfter(Integer Index) const
{
    for (Integer i = Count() - 1; i > Index; --i)
        if (At(std::size_t(i)).Modifying())
            return true;
    return false;
}

Integer TUndoList::TrimPoint(Integer Limit) const
{
    if (Empty())
        return -1;
    // The last n with Total(n) <= Total(last) - Limit; totals only grow.
    const Int64 bound = At(Size - 1).Total - Limit;
    Integer lo = 0, hi = Count();
    while (lo < hi) {
        const Integer mid = lo + (hi - lo) / 2;
        if (At(std::size_t(mid)).Total <= bound)
            lo = mid + 1;
        else
            hi = mid;
    }
    Integer n = std::min(lo - 1, Count() - 2);
    // No record after the newest First starts an update: step over them at once.
    if (NewestFirst >= 0 && n >= NewestFirst)
        n = NewestFirst - 1;
    const auto at = [&](Integer I) -> const TUndoRecord& { return At(std::size_t(I)); };
    while (n > 0 && (at(n).InBlock || !at(n + 1).First))
        --n;
    return n;
}
