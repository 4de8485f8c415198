// The records of one side of the undo history, oldest first. The list
// remembers where its newest update starts, so that trimming the oldest
// updates away never walks back over a long newest update again and again.
// Records are kept in large blocks, so that a long history grows and
// shrinks without moving the records it has and without an allocation per
// few records. A block's slots are left unwritten until a record is put in
// them: a replace-all fills a million slots once, not twice. Undoing moves records from one side to the other, so a block
// one side empties is handed to the other, which will need one just then.
#pragma once

#include "textsource/undo_record.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

class TUndoList {
public:
    TUndoList() = default;
    TUndoList(const TUndoList&) = delete;
    TUndoList& operator=(const TUndoList&) = delete;
    ~TUndoList();

    // Makes the two lists the sides of one history, each taking the
    // blocks the other empties.
    static void Pair(TUndoList& A, TUndoList& B);

    Integer Count() const { return Integer(Size); }
    // The records counted as the undo limit counts them (see Weight).
    Int64 Weight() const { return Size ? At(Size - 1).Total - Before : 0; }
    bool Empty() const { return Size == 0; }
    TUndoRecord& operator[](Integer Index) { return At(std::size_t(Index)); }
    const TUndoRecord& operator[](Integer Index) const { return At(std::size_t(Index)); }
    TUndoRecord& Last() { return At(Size - 1); }
    const TUndoRecord& Last() const { return At(Size - 1); }

    // Appends Record.
    void Add(TUndoRecord Record);
    // Appends an empty record of Weight, made where it stays: an undo
    // writes one mirror record for each it replays.
    TUndoRecord& Emplace(Integer Weight, bool First);
    // The newest record stands for Weight more records.
    void AddWeight(Integer Weight);
    void DeleteLast();
    // Records 0..N-1 go, the rest stay where they are.
    void DeleteFirst(Integer N);
    void Clear();

    // Gives the newest record an image of Size bytes and answers them, to
    // be written.
    char* NewImage(std::size_t Size);
    // Grows the newest record's image, which it has, by Size bytes and
    // answers the new ones, to be written.
    char* GrowImage(std::size_t Size);
    // Record Index's image, empty when it has none. Valid until the next
    // image is made or grown in this list.
    std::string_view Image(Integer Index) const;
    // Where record Index's image starts, without reading it (for
    // prefetching); nil when it has none.
    const char* ImageStart(Integer Index) const;

    // Index of the last modifying record, -1 when none.
    Integer LastModifying() const;
    bool HasModifyingAfter(Integer Index) const;
    // The cut point for keeping about Limit records by weight: the last
    // index n whose later records weigh at least Limit, n <= Count - 2, where record n closes no undo block and record n + 1 starts
    // an update; 0 or below when there is none.
    Integer TrimPoint(Integer Limit) const;

private:
    static constexpr std::size_t BlockSize = 1024;
    static constexpr std::size_t NoImage = ~std::size_t(0);
    struct TSlot {
        alignas(TUndoRecord) std::byte Bytes[sizeof(TUndoRecord)];
    };
    struct TBlockData {
        TSlot Slots[BlockSize];
        // Where each record's image starts in Images (its size first),
        // NoImage when it has none.
        std::size_t ImageAt[BlockSize];
        std::unique_ptr<char[]> Images;
        std::size_t ImagesUsed = 0, ImagesRoom = 0;
    };
    using TBlock = std::unique_ptr<TBlockData>;

    TUndoRecord* Slot(std::size_t I) const
    {
        const std::size_t p = Start + I;
        return reinterpret_cast<TUndoRecord*>(Blocks[p / BlockSize]->Slots[p % BlockSize].Bytes);
    }
    std::size_t& ImageAt(std::size_t I) const
    {
        const std::size_t p = Start + I;
        return Blocks[p / BlockSize]->ImageAt[p % BlockSize];
    }
    TBlockData& BlockOf(std::size_t I) const { return *Blocks[(Start + I) / BlockSize]; }
    // Room for Size more image bytes in the newest record's block.
    void ImageRoom(TBlockData& Block, std::size_t Size);
    TUndoRecord& At(std::size_t I) const { return *std::launder(Slot(I)); }
    // Ends the records I..I+N-1.
    void Destroy(std::size_t I, std::size_t N);

    // Keeps an emptied block (its records ended) for this side or the other.
    void Recycle(TBlock Block);

    // Indexed on every record an undo replays, so a vector: the front
    // blocks trimming cuts go a few at a time, and rarely.
    std::vector<TBlock> Blocks;
    TBlock Spare;                 // an emptied block, taken before a new one
    TUndoList* Partner = nullptr; // the other side, which unpairs itself when it goes
    std::size_t Start = 0; // slot of record 0 in the first block
    std::size_t Size = 0;
    Int64 Before = 0; // the weight of the records cut from the front
    Integer NewestFirst = -1; // the newest record marked First, -1 when unknown
};
