// The lines of a document: a vector of line records whose texts sit back to
// back in large shared chunks. A changed line gets a new place and leaves
// dead bytes behind; a chunk that is more than half dead has its live texts
// moved out and is freed. A loaded text becomes one chunk as it is, its line
// breaks being the only dead bytes, so loading copies no line. The records
// keep a gap of free slots where the last insertion or deletion happened, so
// that editing runs of neighbouring lines (deleting a block line by line,
// undoing it) moves each record once instead of once per edit.
#pragma once

#include "textsource/string_item.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TLineStore {
public:
    TLineStore() = default;
    TLineStore(const TLineStore&) = delete;
    TLineStore& operator=(const TLineStore&) = delete;

    Integer Count() const { return static_cast<Integer>(Lines.size() - GapLength); }
    Integer Capacity() const { return static_cast<Integer>(Lines.size()); }
    // nil / empty outside 0..Count-1.
    TStringItem* Item(Integer Index);
    const TStringItem* Item(Integer Index) const;
    std::string_view Text(Integer Index) const;

    // All ignored outside their range; Insert accepts 0..Count.
    void SetText(Integer Index, std::string_view S);
    void Insert(Integer Index, std::string_view S);
    void Delete(Integer Index);
    void Clear();

    // Replaces every line by the lines of Text (line breaks CR LF, CR or LF;
    // a final break adds no empty line). Unless KeepTrailingBlanks, bytes up
    // to the blank are cut from each line's end. Text's buffer becomes the
    // store's, so Text is taken by value.
    void Load(std::string Text, bool KeepTrailingBlanks);

    // Bytes held for line texts, live or dead (for tests and measurement).
    std::size_t ChunkBytes() const;

private:
    struct TChunk {
        std::string Bytes; // never grows past its reserved capacity, so texts stay put
        std::size_t Live = 0;
        const char* Begin() const { return Bytes.data(); }
        const char* End() const { return Bytes.data() + Bytes.size(); }
        bool Holds(const char* P) const
        {
            return P && !std::less<const char*>()(P, Begin()) && std::less<const char*>()(P, End());
        }
    };

    // Physical slot of line Index.
    std::size_t Slot(Integer Index) const
    {
        return std::size_t(Index) + (std::size_t(Index) >= GapStart ? GapLength : 0);
    }
    // Makes the gap begin at Index, with at least one free slot.
    void MoveGap(std::size_t Index);
    void Grow();
    const char* Place(std::string_view S);
    void Release(const char* Data, Cardinal Length);
    TChunk* ChunkOf(const char* Data);
    void AddChunk(std::unique_ptr<TChunk> Chunk);
    void FreeChunk(TChunk* Chunk);
    void Evacuate(TChunk* Chunk);
    void SetPlace(TStringItem& Item, std::string_view S);

    std::vector<TStringItem> Lines; // the slots of the gap hold empty records
    std::size_t GapStart = 0;
    std::size_t GapLength = 0;
    std::map<const char*, std::unique_ptr<TChunk>> Chunks; // by start address
    TChunk* Active = nullptr;                              // where new texts go
};
