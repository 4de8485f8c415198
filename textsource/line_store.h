// The lines of a document: a vector of line records whose texts sit back to
// back in large shared chunks. A changed line gets a new place and leaves
// dead bytes behind. Finding the texts of a chunk means walking every
// record, so chunks are compacted together, not one by one: once the dead
// bytes outside the chunk being filled exceed half the live bytes, one walk
// moves the texts out of every chunk that is more than a quarter dead. The
// store then holds at most one and a half times its live bytes plus one
// chunk, and each walk is paid for by a sixth of the live bytes having died.
// A loaded text becomes one chunk as it is, its line breaks being the only
// dead bytes, so loading copies no line; a line there that a replacement
// lengthens by a byte or two grows into its break where the break leaves
// room (see GrowsIntoBreak) instead of moving. The records keep a gap of free
// slots where the last insertion or deletion happened, so that editing runs
// of neighbouring lines moves each record once instead of once per edit, and
// a range of lines goes in or out with one move of the records after it.
// The gap never holds more than half as many slots as there are lines (or
// 64), and a loaded text has none, so a loaded document's records take
// their own size; its vector keeps 64 spare slots, in which the first line
// added opens the gap without laying the records out anew.
// A large document keeps one emptied chunk for the next texts instead of
// giving its memory back and asking for fresh pages at once. A coloured
// line's colour bytes follow its text in the same place, so they move, die
// and are compacted with it and cost no block of their own.
#pragma once

#include "textsource/store_generation.h"
#include "textsource/string_item.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TLineStore {
    struct TChunk;

public:
    TLineStore() = default;
    TLineStore(const TLineStore&) = delete;
    TLineStore& operator=(const TLineStore&) = delete;

    Integer Count() const { return static_cast<Integer>(Lines.size() - GapLength); }
    Integer Capacity() const { return static_cast<Integer>(Lines.size()); }
    // nil / empty outside 0..Count-1. Inline: every edit looks its line up
    // several times.
    TStringItem* Item(Integer Index) { return Index >= 0 && Index < Count() ? &Lines[Slot(Index)] : nullptr; }
    const TStringItem* Item(Integer Index) const
    {
        return Index >= 0 && Index < Count() ? &Lines[Slot(Index)] : nullptr;
    }
    std::string_view Text(Integer Index) const
    {
        const TStringItem* item = Item(Index);
        return item ? item->Text() : std::string_view();
    }
    // Calls Visit with the records of lines First..Last (clamped) in order,
    // each looked at where it lies, until Visit answers false; answers
    // whether it went through all. For runs of many lines.
    template <class F>
    bool VisitRange(Integer First, Integer Last, F&& Visit) const
    {
        const Integer lowest = std::max(First, 0), highest = std::min(Last, Count() - 1);
        if (lowest > highest)
            return true;
        const std::size_t first = std::size_t(lowest), stop = std::size_t(highest) + 1;
        // Lines before the gap, then those after it at their slots.
        const std::size_t split = std::clamp(GapStart, first, stop);
        for (std::size_t i = first; i < split; ++i)
            if (!Visit(Lines[i]))
                return false;
        for (std::size_t i = split + GapLength; i < stop + GapLength; ++i)
            if (!Visit(Lines[i]))
                return false;
        return true;
    }
    // Whether any of lines First..Last (clamped) has a flag of Flags.
    bool AnyFlag(Integer First, Integer Last, std::initializer_list<TLineFlag> Flags) const;
    // Whether the line's text holds a tab. The answer is remembered until
    // the text changes other than by inserting tab-free characters, so that
    // typing into a long line does not scan it per key.
    bool HoldsTab(Integer Index) const
    {
        const TStringItem* item = Item(Index);
        return item && HoldsTab(*item);
    }
    static bool HoldsTab(const TStringItem& Item) { return !Item.TabFree() && ScanForTab(Item); }

    // All ignored outside their range; Insert accepts 0..Count.
    // A coloured line keeps its colours, cut or padded with byte 0 to the
    // new text.
    void SetText(Integer Index, std::string_view S);
    // SetText where the text stands, for an uncoloured line whose text is
    // at least as long as S; false, changing nothing, for any other.
    bool Overwrite(Integer Index, std::string_view S);
    // Colours cut or padded with byte 0 to the text; empty colours (or an
    // empty text) leave the line uncoloured.
    void SetColors(Integer Index, std::string_view Colors);
    // Inserts S at byte At (clamped to the text) of the line, byte 0 into
    // its colours. The text last placed grows where it stands while its
    // chunk has room, so typing into a long line moves only what follows
    // the insertion.
    void InsertChars(Integer Index, std::size_t At, std::string_view S);
    // Removes Count bytes at byte At (both clamped to the text) of the line
    // and the colours with them, where the text stands: only what follows
    // the deletion moves, so deleting at the end of a long line is as cheap
    // as typing there.
    void DeleteChars(Integer Index, std::size_t At, std::size_t Count);
    // DeleteChars(Index, At, Count), then InsertChars(Index, At, S), with
    // the line's text copied at most once: a replacement no longer than
    // what it replaces is written where the text stands, and so is a longer
    // one where the text has room after it. S must not view the store's
    // bytes.
    void ReplaceChars(Integer Index, std::size_t At, std::size_t Count, std::string_view S);
    // Marks the line for parsing and drops its layout values and, unless
    // KeepColors, its colours.
    void ResetParse(Integer Index, bool KeepColors);
    void Insert(Integer Index, std::string_view S);
    void Delete(Integer Index);
    void Clear();
    // Line To takes line From's text without a copy; From becomes empty.
    void MoveText(Integer From, Integer To);
    // Count new empty records at Index (0..Count), in one move.
    void InsertEmpty(Integer Index, Integer Count);
    // Lines Index..Index+Count-1, clamped to the lines there are, in one move.
    void DeleteRange(Integer Index, Integer Count);
    // The records of lines taken out of the store, in order. A run taken
    // from most of the lines keeps the store's own record vector, its
    // records left where they stood among free slots, so that taking it
    // out moves no record of it and putting it back can lay the lines
    // around it into those slots.
    class TRecords {
    public:
        TRecords() = default;
        TRecords(TRecords&& Other) noexcept
            : Slots(std::move(Other.Slots)), Begin(std::exchange(Other.Begin, 0)), End(std::exchange(Other.End, 0))
        {
        }
        TRecords& operator=(TRecords&& Other) noexcept
        {
            Slots = std::move(Other.Slots);
            Begin = std::exchange(Other.Begin, 0);
            End = std::exchange(Other.End, 0);
            return *this;
        }
        std::size_t size() const { return End - Begin; }
        bool empty() const { return End == Begin; }
        TStringItem& operator[](std::size_t I) { return Slots[Begin + I]; }
        const TStringItem& operator[](std::size_t I) const { return Slots[Begin + I]; }
        TStringItem* begin() { return Slots.data() + Begin; }
        TStringItem* end() { return Slots.data() + End; }

    private:
        friend class TLineStore;
        std::vector<TStringItem> Slots;
        std::size_t Begin = 0; // the run is Slots[Begin..End)
        std::size_t End = 0;
    };
    // The texts of lines taken out of the store: chunks given up whole and
    // the texts copied from chunks that stay.
    class TDetached {
    public:
        TDetached();
        TDetached(TDetached&&) noexcept;
        TDetached& operator=(TDetached&&) noexcept;
        ~TDetached();

    private:
        friend class TLineStore;
        std::vector<std::unique_ptr<TChunk>> Chunks;
        std::string Bytes;
    };
    // Takes lines Index..Index+Count-1 (clamped) out in one move of the
    // records. A chunk that holds mostly their texts goes with them whole,
    // the store's other texts in it moved out; the rest are copied.
    void ExtractRange(Integer Index, Integer Count, TRecords& Items, TDetached& Texts);
    // Puts records taken out by ExtractRange (or made by MakeRange) back at
    // Index (0..Count) in one move, their chunks with them.
    void InsertRange(Integer Index, TRecords&& Items, TDetached&& Texts);
    // New records for Texts[From..To), ready for InsertRange. With
    // CutTrailing, bytes up to the blank are cut from each text's end. With
    // Colors, every line with a text is coloured by (*Colors)[i] cut or
    // padded with byte 0 to it.
    static void MakeRange(const std::vector<std::string_view>& Texts, std::size_t From, std::size_t To,
                          bool CutTrailing, const std::vector<std::string_view>* Colors, TRecords& Items,
                          TDetached& Detached);
    static void MakeRange(const std::vector<std::string>& Texts, std::size_t From, std::size_t To, bool CutTrailing,
                          const std::vector<std::string>* Colors, TRecords& Items, TDetached& Detached);
    // The lines of Text, split as Load splits them, viewing Text.
    static std::vector<std::string_view> SplitLines(std::string_view Text);

    // Replaces every line by the lines of Text (line breaks CR LF, CR or LF;
    // a final break adds no empty line). Unless KeepTrailingBlanks, spaces and
    // tabs are cut from each line's end; other bytes stay. Text's buffer becomes the
    // store's, so Text is taken by value.
    void Load(std::string Text, bool KeepTrailingBlanks);

    // Bytes held for line texts, live or dead (for tests and measurement).
    std::size_t ChunkBytes() const;
    // Whether the line is known to hold no tab, so that HoldsTab scans
    // nothing (for tests).
    bool KnownTabFree(Integer Index) const
    {
        const TStringItem* item = Item(Index);
        return item && item->TabFree();
    }
    // Free record slots at GapStart (for tests).
    std::size_t GapSize() const { return GapLength; }
    // Advances whenever bytes that line texts stood in leave the store (a
    // chunk freed, compacted away or taken out with lines, or every chunk
    // at Clear and Load): views into texts read before are no longer good.
    const TStoreGeneration& GetGeneration() const { return Generation; }
    // Advances with every call that may change a line's text or the lines'
    // order (not their colours), so that a copy made of a line is known to
    // be good while it stands still.
    std::uint64_t GetTextChanges() const { return TextChanges; }

private:
    struct TChunk {
        std::string Bytes; // never grows past its reserved capacity, so texts stay put
        std::size_t Live = 0;
        bool Moving = false; // being compacted
        // A loaded text whose line breaks all end in an LF: no text was
        // placed here after loading, and each line's room ends at its
        // break (see GrowsIntoBreak).
        bool LfBreaks = false;
        const char* Begin() const { return Bytes.data(); }
        const char* End() const { return Bytes.data() + Bytes.size(); }
        bool Holds(const char* P) const
        {
            return P && !std::less<const char*>()(P, Begin()) && std::less<const char*>()(P, End());
        }
    };

    // Whether Item's text holds a tab, remembering a tab-free text.
    static bool ScanForTab(const TStringItem& Item);
    // Physical slot of line Index.
    std::size_t Slot(Integer Index) const
    {
        return std::size_t(Index) + (std::size_t(Index) >= GapStart ? GapLength : 0);
    }
    // Makes the gap begin at Index, with at least Room free slots.
    void MoveGap(std::size_t Index, std::size_t Room = 1);
    static std::size_t Slack(std::size_t LineCount);
    void Relayout(std::size_t Gap);
    void Grow(std::size_t Room);
    void BoundGap();
    // Moves the records of lines Index..Index+N-1 to Items, the lines
    // around them closing up at the gap.
    void TakeRecords(std::size_t Index, std::size_t N, TRecords& Items);
    // Moves Items in as lines Index...
    void PutRecords(std::size_t Index, TRecords&& Items);
    // Records in a row whose texts share a chunk, with the bytes they hold
    // there; First and Stop count from the first record looked at.
    struct TPiece {
        TChunk* Chunk;
        std::size_t First, Stop, Bytes;
    };
    std::vector<TPiece> Pieces(const TStringItem* First, const TStringItem* Last);
    // The bytes the records of a run taken out by TakeRecords hold in each
    // chunk, and, when they had to be walked for that, their pieces.
    std::map<TChunk*, std::size_t> RunBytes(TRecords& Items, std::vector<TPiece>& RunPieces);
    // Room for Size bytes in the active chunk, counted live.
    void MakeRoom(std::size_t Size);
    // Room, counted live, for Size more bytes right after the Length bytes
    // of text at Data, where the text stands; false, changing nothing,
    // where there is none.
    bool GrowInPlace(const char* Data, std::size_t Length, std::size_t Size);
    static bool GrowsIntoBreak(const TChunk& Chunk, const char* End, std::size_t Size);
    const char* Place(std::string_view S);
    // Room for Size bytes where new texts go, counted live.
    char* Allocate(std::size_t Size);
    // A new place of Size bytes, counted live, for a text that grows: one
    // as long as a chunk gets a chunk of its own, with half its size again
    // free after it, where no other text is placed, so that a line typed
    // into at its end moves a number of times logarithmic in its length,
    // never once every few keys.
    char* PlaceGrowing(std::size_t Size);
    // The chunk whose bytes end with the Length bytes at Data: the active
    // one, or the one a long text has to itself; nil when there is none.
    TChunk* EndingChunk(const char* Data, std::size_t Length);
    // EndingChunk when it has room for Size more bytes.
    TChunk* RoomAfter(const char* Data, std::size_t Length, std::size_t Size);
    // Size zeroed bytes at the end of Chunk, counted live.
    void Extend(TChunk& Chunk, std::size_t Size);
    // Gives Item the text S and, when Colored, the colours Colors fitted to it.
    void SetPlace(TStringItem& Item, std::string_view S, bool Colored, std::string_view Colors);
    void Release(const char* Data, std::size_t Length);
    // Empties Item's place and returns the bytes it held, so that a
    // compaction started by releasing them does not copy them.
    static std::string_view Vacate(TStringItem& Item);
    // Release split in two, so that many texts can go before the chunks
    // are looked at once: Forget counts the bytes dead, Settle frees an
    // emptied chunk and compacts when the dead bytes call for it.
    TChunk* Forget(const char* Data, std::size_t Length);
    void Settle(TChunk* Chunk);
    TChunk* ChunkOf(const char* Data);
    void AddChunk(std::unique_ptr<TChunk> Chunk);
    std::unique_ptr<TChunk> NewChunk(std::size_t Size);
    void FreeChunk(TChunk* Chunk);
    std::size_t DeadOutsideActive() const;
    // Moves the live texts of the lines out of the chunks marked Moving.
    void Evacuate();
    // Evacuate, then frees the chunks marked Moving.
    void Compact();
    // Takes a chunk out of the store's accounting, with its live bytes.
    std::unique_ptr<TChunk> Detach(TChunk* Chunk);

    std::vector<TStringItem> Lines; // the slots of the gap hold empty records
    std::size_t GapStart = 0;
    std::size_t GapLength = 0;
    std::map<const char*, std::unique_ptr<TChunk>> Chunks; // by start address
    TChunk* Active = nullptr;                              // where new texts go
    TChunk* Recent = nullptr; // the last chunk ChunkOf found: edits replayed along a line release into few chunks
    std::unique_ptr<TChunk> Spare;                         // emptied, for reuse
    std::size_t LiveBytes = 0;                             // over all chunks
    std::size_t DeadBytes = 0;
    [[no_unique_address]] TStoreGeneration Generation;
    std::uint64_t TextChanges = 0;
};
