#include "textsource/line_store.h"
#include "textsource/trailing_blanks.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t ChunkSize = 256 * 1024;
// Spare record capacity a loaded document keeps, so that its first added
// line opens the gap in place (see MoveGap).
constexpr std::size_t LoadedRoom = 64;

// The breaks of a text in order, found by two memchr scans (CR, LF) that each
// move on only once passed: a loaded file is not looked at byte by byte.
class TBreakScan {
public:
    TBreakScan(const char* P, const char* End) : End(End), Cr(Find(P, '\r')), Lf(Find(P, '\n')) {}
    // The first CR or LF at or after P, End when none.
    const char* Next(const char* P)
    {
        if (Cr < P)
            Cr = Find(P, '\r');
        if (Lf < P)
            Lf = Find(P, '\n');
        return std::min(Cr, Lf);
    }
    // Past the break at B, CR LF being one.
    const char* After(const char* B)
    {
        if (*B != '\r')
            return B + 1;
        if (B + 1 < End && B[1] == '\n')
            return B + 2;
        LoneCr = true;
        return B + 1;
    }
    // Whether a lone CR was passed as a break.
    bool PassedLoneCr() const { return LoneCr; }

private:
    const char* Find(const char* P, char C) const
    {
        const void* found = std::memchr(P, C, static_cast<std::size_t>(End - P));
        return found ? static_cast<const char*>(found) : End;
    }
    const char* End;
    const char* Cr;
    const char* Lf;
    bool LoneCr = false;
};

// Lines in a text, a break being CR LF, CR or LF; a final break opens no line.
std::size_t CountLines(const char* P, const char* End)
{
    std::size_t lines = 1;
    TBreakScan breaks(P, End);
    for (const char* b = breaks.Next(P); b < End; b = breaks.Next(P)) {
        ++lines;
        P = breaks.After(b);
    }
    return lines;
}

} // namespace

bool TLineStore::AnyFlag(Integer First, Integer Last, std::initializer_list<TLineFlag> Flags) const
{
    Byte mask = 0;
    for (const TLineFlag flag : Flags)
        mask = Byte(mask | Byte(flag));
    return !VisitRange(First, Last, [mask](const TStringItem& Item) { return (Item.FlagBits & mask) == 0; });
}

bool TLineStore::ScanForTab(const TStringItem& Item)
{
    if (Item.Text().find('\t') != std::string_view::npos)
        return true;
    Item.SetTabFree(true);
    return false;
}

std::string_view TLineStore::Vacate(TStringItem& Item)
{
    const std::string_view old = Item.Slot();
    Item.SetData(nullptr);
    Item.Length = 0;
    Item.SetColored(false);
    Item.SetTabFree(false);
    return old;
}

void TLineStore::SetPlace(TStringItem& Item, std::string_view S, bool Colored, std::string_view Colors)
{
    Colored = Colored && !S.empty();
    const std::string_view old = Item.Slot();
    // S and Colors may view this or another line's bytes: the new place is
    // written before anything is released.
    char* at = Allocate(Colored ? 2 * S.size() : S.size());
    if (at) {
        std::memcpy(at, S.data(), S.size());
        const std::size_t n = Colored ? std::min(Colors.size(), S.size()) : 0;
        if (n > 0)
            std::memcpy(at + S.size(), Colors.data(), n); // the rest was zeroed by Allocate
    }
    Item.SetData(at);
    Item.Length = static_cast<Cardinal>(S.size());
    Item.SetColored(Colored);
    Item.SetTabFree(false);
    Release(old.data(), old.size());
}

void TLineStore::SetText(Integer Index, std::string_view S)
{
    ++TextChanges;
    if (TStringItem* item = Item(Index))
        SetPlace(*item, S, item->Colored(), item->ColorString());
}

bool TLineStore::Overwrite(Integer Index, std::string_view S)
{
    ++TextChanges;
    TStringItem* item = Item(Index);
    if (!item || item->Colored() || S.empty() || S.size() > item->Length)
        return false;
    std::memmove(const_cast<char*>(item->Data()), S.data(), S.size());
    item->SetTabFree(false);
    DeleteChars(Index, S.size(), item->Length - S.size());
    return true;
}

void TLineStore::SetColors(Integer Index, std::string_view Colors)
{
    TStringItem* item = Item(Index);
    if (!item)
        return;
    if (Colors.empty() || item->Length == 0) {
        if (item->Colored()) {
            item->SetColored(false);
            Release(item->Data() + item->Length, item->Length);
        }
        return;
    }
    if (!item->Colored()) {
        SetPlace(*item, item->Text(), true, Colors);
        return;
    }
    // The store's own bytes, written in place.
    char* at = const_cast<char*>(item->Data()) + item->Length;
    const std::size_t n = std::min<std::size_t>(Colors.size(), item->Length);
    std::memmove(at, Colors.data(), n);
    std::memset(at + n, 0, item->Length - n);
}

void TLineStore::InsertChars(Integer Index, std::size_t At, std::string_view S)
{
    ++TextChanges;
    TStringItem* item = Item(Index);
    if (!item || S.empty())
        return;
    const std::size_t n = item->Length;
    At = std::min(At, n);
    const std::size_t m = S.size();
    const bool colored = item->Colored();
    if (S.find('\t') != std::string_view::npos)
        item->SetTabFree(false);
    const std::string_view slot = item->Slot();
    const std::size_t grown = colored ? 2 * m : m;
    if (TChunk* home = RoomAfter(slot.data(), slot.size(), grown)) {
        Extend(*home, grown);
        char* text = const_cast<char*>(item->Data());
        if (colored) {
            char* colors = text + n;
            std::memmove(colors + m + At + m, colors + At, n - At);
            std::memmove(colors + m, colors, At);
            std::memset(colors + m + At, 0, m);
        }
        std::memmove(text + At + m, text + At, n - At);
        std::memcpy(text + At, S.data(), m);
        item->Length = static_cast<Cardinal>(n + m);
        return;
    }
    // A new place where the next key grows it: at the end of the active
    // chunk, or for a long line in a chunk of its own (PlaceGrowing).
    char* at = PlaceGrowing(slot.size() + grown);
    const char* old = item->Data();
    const auto copy = [](char* To, const char* From, std::size_t Size) {
        if (Size > 0)
            std::memcpy(To, From, Size);
    };
    copy(at, old, At);
    copy(at + At, S.data(), m);
    copy(at + At + m, old + At, n - At);
    if (colored) {
        char* colors = at + n + m;
        copy(colors, old + n, At);
        copy(colors + At + m, old + n + At, n - At); // the inserted colours were zeroed by Allocate
    }
    item->SetData(at);
    item->Length = static_cast<Cardinal>(n + m);
    Release(slot.data(), slot.size());
}

void TLineStore::DeleteChars(Integer Index, std::size_t At, std::size_t Count)
{
    ++TextChanges;
    TStringItem* item = Item(Index);
    if (!item)
        return;
    const std::size_t n = item->Length;
    At = std::min(At, n);
    Count = std::min(Count, n - At);
    if (Count == 0)
        return;
    if (Count == n) {
        const std::string_view old = Vacate(*item);
        Release(old.data(), old.size());
        return;
    }
    const std::size_t rest = n - Count;
    char* text = const_cast<char*>(item->Data());
    std::memmove(text + At, text + At + Count, n - At - Count);
    const bool colored = item->Colored();
    if (colored) {
        const char* colors = text + n;
        std::memmove(text + rest, colors, At);
        std::memmove(text + rest + At, colors + At + Count, n - At - Count);
    }
    item->Length = static_cast<Cardinal>(rest);
    const std::size_t freed = colored ? 2 * Count : Count;
    const char* tail = text + (colored ? 2 * rest : rest);
    // The end of the chunk being filled, or of a long line's own, is
    // given back, so that typing and deleting at the end of a line leave
    // no dead bytes.
    if (TChunk* home = EndingChunk(text, std::size_t(tail + freed - text))) {
        home->Bytes.resize(home->Bytes.size() - freed);
        home->Live -= freed;
        LiveBytes -= freed;
        return;
    }
    Release(tail, freed);
}

void TLineStore::ReplaceChars(Integer Index, std::size_t At, std::size_t Count, std::string_view S)
{
    ++TextChanges;
    TStringItem* item = Item(Index);
    if (!item)
        return;
    if (item->Colored()) {
        DeleteChars(Index, At, Count);
        InsertChars(Index, At, S);
        return;
    }
    const std::size_t n = item->Length;
    At = std::min(At, n);
    Count = std::min(Count, n - At);
    const std::size_t m = S.size();
    if (S.find('\t') != std::string_view::npos)
        item->SetTabFree(false);
    if (m <= Count) {
        if (m > 0)
            std::memcpy(const_cast<char*>(item->Data()) + At, S.data(), m);
        DeleteChars(Index, At + m, Count - m);
        return;
    }
    const std::size_t grown = m - Count;
    const char* old = item->Data();
    if (old && GrowInPlace(old, n, grown)) {
        char* text = const_cast<char*>(old);
        std::memmove(text + At + m, text + At + Count, n - At - Count);
        std::memcpy(text + At, S.data(), m);
        item->Length = static_cast<Cardinal>(n + grown);
        return;
    }
    char* at = PlaceGrowing(n + grown);
    if (At > 0)
        std::memcpy(at, old, At);
    std::memcpy(at + At, S.data(), m);
    if (n - At - Count > 0)
        std::memcpy(at + At + m, old + At + Count, n - At - Count);
    item->SetData(at);
    item->Length = static_cast<Cardinal>(n + grown);
    Release(old, n);
}

void TLineStore::ResetParse(Integer Index, bool KeepColors)
{
    TStringItem* item = Item(Index);
    if (!item)
        return;
    item->SetFlag(lfParsed, false);
    if (!KeepColors)
        SetColors(Index, {});
    if (item->HasExtra())
        item->SetLayout(0, 0, 0);
}

// The free slots a new layout of the records leaves: an eighth of the
// lines, at least 64. Growing by an eighth still moves each record a
// bounded number of times per line added, and keeps a loaded document's
// records close to their own size.
std::size_t TLineStore::Slack(std::size_t LineCount)
{
    return std::max<std::size_t>(LineCount / 8, 64);
}

// Moves the records into a vector of their own size plus Gap free slots,
// the gap where it was.
void TLineStore::Relayout(std::size_t Gap)
{
    const std::size_t count = Lines.size() - GapLength;
    std::vector<TStringItem> lines(count + Gap);
    std::move(Lines.begin(), Lines.begin() + std::ptrdiff_t(GapStart), lines.begin());
    std::move(Lines.begin() + std::ptrdiff_t(GapStart + GapLength), Lines.end(),
              lines.begin() + std::ptrdiff_t(GapStart + Gap));
    Lines = std::move(lines);
    GapLength = Gap;
}

void TLineStore::Grow(std::size_t Room)
{
    Relayout(Room + Slack(Lines.size() - GapLength));
}

// Deleted lines widen the gap; once it holds more than half as many slots
// as there are lines, the records are laid out anew, so that they never
// take more than one and a half times their own size.
void TLineStore::BoundGap()
{
    const std::size_t count = Lines.size() - GapLength;
    if (GapLength > std::max(count / 2, Slack(count)))
        Relayout(Slack(count));
}

// A loaded document has no gap, nor has one whose lines went back into
// their own slots; laying out every record anew for the first line added
// would write the whole vector into fresh memory. Where the vector's spare
// capacity holds the room, the gap opens at Index in place instead, moving
// only the records after it and mapping nothing.
void TLineStore::MoveGap(std::size_t Index, std::size_t Room)
{
    const auto at = [&](std::size_t I) { return Lines.begin() + std::ptrdiff_t(I); };
    const std::size_t spare = Lines.capacity() - Lines.size();
    if (GapLength < Room && GapLength + spare >= Room) {
        MoveGap(Index, 0);
        const std::size_t size = Lines.size();
        const std::size_t wider = std::min(spare, Room - GapLength + Slack(size - GapLength));
        Lines.resize(size + wider); // within the capacity: nothing moves
        std::move_backward(at(GapStart + GapLength), at(size), at(size + wider));
        GapLength += wider;
        return;
    }
    if (GapLength < Room) {
        GapStart = std::min(GapStart, Lines.size() - GapLength);
        Grow(Room);
    }
    if (GapLength == 0) { // nothing to carry
        GapStart = Index;
        return;
    }
    if (Index < GapStart)
        std::move_backward(at(Index), at(GapStart), at(GapStart + GapLength));
    else if (Index > GapStart)
        std::move(at(GapStart + GapLength), at(Index + GapLength), at(GapStart));
    GapStart = Index;
}

void TLineStore::Insert(Integer Index, std::string_view S)
{
    ++TextChanges;
    if (Index < 0 || Index > Count())
        return;
    MoveGap(std::size_t(Index));
    TStringItem& item = Lines[GapStart];
    item = TStringItem();
    item.SetData(Place(S));
    item.Length = static_cast<Cardinal>(S.size());
    ++GapStart;
    --GapLength;
}

void TLineStore::Delete(Integer Index)
{
    ++TextChanges;
    TStringItem* item = Item(Index);
    if (!item)
        return;
    const std::string_view old = Vacate(*item);
    Release(old.data(), old.size());
    MoveGap(std::size_t(Index));
    Lines[GapStart + GapLength] = TStringItem();
    ++GapLength;
    BoundGap();
}

void TLineStore::MoveText(Integer From, Integer To)
{
    ++TextChanges;
    TStringItem* from = Item(From);
    TStringItem* to = Item(To);
    if (!from || !to || from == to)
        return;
    const std::string_view old = Vacate(*to);
    Release(old.data(), old.size());
    to->SetData(from->Data());
    from->SetData(nullptr);
    to->Length = std::exchange(from->Length, 0);
    to->SetColored(from->Colored());
    to->SetTabFree(from->TabFree());
    from->SetColored(false);
    from->SetTabFree(false);
}

void TLineStore::InsertEmpty(Integer Index, Integer Count)
{
    ++TextChanges;
    if (Index < 0 || Index > this->Count() || Count <= 0)
        return;
    MoveGap(std::size_t(Index), std::size_t(Count));
    // Moving records leaves their states behind in the gap.
    for (std::size_t i = 0; i < std::size_t(Count); ++i)
        Lines[GapStart + i] = TStringItem();
    GapStart += std::size_t(Count);
    GapLength -= std::size_t(Count);
}

void TLineStore::DeleteRange(Integer Index, Integer Count)
{
    ++TextChanges;
    if (Index < 0 || Index >= this->Count() || Count <= 0)
        return;
    const std::size_t n = std::size_t(std::min(Count, this->Count() - Index));
    MoveGap(std::size_t(Index), 0);
    for (std::size_t i = 0; i < n; ++i) {
        TStringItem& item = Lines[GapStart + GapLength + i];
        const std::string_view old = Vacate(item);
        Release(old.data(), old.size());
        item = TStringItem();
    }
    GapLength += n;
    BoundGap();
}

TLineStore::TDetached::TDetached() = default;
TLineStore::TDetached::TDetached(TDetached&&) noexcept = default;
TLineStore::TDetached& TLineStore::TDetached::operator=(TDetached&&) noexcept = default;
TLineStore::TDetached::~TDetached() = default;

void TLineStore::ExtractRange(Integer Index, Integer Count, TRecords& Items, TDetached& Texts)
{
    ++TextChanges;
    Items = TRecords();
    Texts = TDetached();
    if (Index < 0 || Index >= this->Count() || Count <= 0)
        return;
    const std::size_t n = std::size_t(std::min(Count, this->Count() - Index));
    TakeRecords(std::size_t(Index), n, Items);

    // The bytes the run holds in each chunk decide whether the chunk goes
    // whole: copying a large run would write as many fresh pages as it has
    // bytes, moving the few texts left behind in its chunks writes few.
    std::vector<TPiece> pieces;
    const std::map<TChunk*, std::size_t> held = RunBytes(Items, pieces);
    std::size_t copied = 0;
    for (auto& [chunk, bytes] : held) {
        chunk->Moving = bytes * 2 >= chunk->Live;
        if (!chunk->Moving)
            copied += bytes;
        chunk->Live -= bytes;
        LiveBytes -= bytes;
        DeadBytes += bytes;
    }
    // Kept out of the short-string buffer, so that moving it keeps the
    // texts where the records point.
    Texts.Bytes.reserve(std::max<std::size_t>(copied, 64));
    if (copied > 0 && pieces.empty())
        pieces = Pieces(Items.begin(), Items.end());
    for (const TPiece& piece : pieces) {
        if (piece.Chunk->Moving)
            continue;
        for (std::size_t i = piece.First; i < piece.Stop; ++i) {
            TStringItem& item = Items[i];
            if (!item.Data())
                continue;
            const std::string_view slot = item.Slot();
            item.SetData(Texts.Bytes.data() + Texts.Bytes.size());
            Texts.Bytes.append(slot);
        }
    }
    if (Active && Active->Moving)
        Active = nullptr;
    Evacuate();
    for (auto& [chunk, bytes] : held) {
        if (chunk->Moving) {
            Texts.Chunks.push_back(Detach(chunk));
            Texts.Chunks.back()->Live = bytes;
            Texts.Chunks.back()->Moving = false;
        }
    }
    // Settling one chunk may free or compact others: settle what is left
    // (the chunks that went with the run are no longer the store's).
    for (auto& [chunk, bytes] : held) {
        const bool present = std::any_of(Chunks.begin(), Chunks.end(),
                                         [c = chunk](const auto& entry) { return entry.second.get() == c; });
        if (present)
            Settle(chunk);
    }
}

std::vector<TLineStore::TPiece> TLineStore::Pieces(const TStringItem* First, const TStringItem* Last)
{
    std::vector<TPiece> pieces;
    for (const TStringItem* item = First; item != Last; ++item) {
        if (!item->Data())
            continue;
        const std::size_t i = std::size_t(item - First);
        if (pieces.empty() || !pieces.back().Chunk->Holds(item->Data()))
            pieces.push_back({ChunkOf(item->Data()), i, i, 0});
        pieces.back().Stop = i + 1;
        pieces.back().Bytes += item->Slot().size();
    }
    return pieces;
}

// Counted on the shorter side: a run of most lines holds what its chunks
// hold less what the lines staying hold there, so select all + delete
// looks at the few lines left, not at every line going.
std::map<TLineStore::TChunk*, std::size_t> TLineStore::RunBytes(TRecords& Items, std::vector<TPiece>& RunPieces)
{
    std::map<TChunk*, std::size_t> held;
    if (Items.size() <= std::size_t(Count())) {
        RunPieces = Pieces(Items.begin(), Items.end());
        for (const TPiece& piece : RunPieces)
            held[piece.Chunk] += piece.Bytes;
        return held;
    }
    std::map<TChunk*, std::size_t> kept;
    for (const TPiece& piece : Pieces(Lines.data(), Lines.data() + GapStart))
        kept[piece.Chunk] += piece.Bytes;
    for (const TPiece& piece : Pieces(Lines.data() + GapStart + GapLength, Lines.data() + Lines.size()))
        kept[piece.Chunk] += piece.Bytes;
    for (auto& [start, chunk] : Chunks) {
        const auto staying = kept.find(chunk.get());
        const std::size_t bytes = chunk->Live - (staying == kept.end() ? 0 : staying->second);
        if (bytes > 0)
            held[chunk.get()] = bytes;
    }
    return held;
}

// Most of the records going out keep their vector, and the few staying get
// a new one: a large run costs no move of its records and no fresh memory
// for them. Where the gap splits the run, the shorter side closes it.
void TLineStore::TakeRecords(std::size_t Index, std::size_t N, TRecords& Items)
{
    const std::size_t count = Lines.size() - GapLength;
    if (N * 2 <= count) {
        MoveGap(Index, 0);
        const auto first = Lines.begin() + std::ptrdiff_t(GapStart + GapLength);
        Items.Slots.assign(std::make_move_iterator(first), std::make_move_iterator(first + std::ptrdiff_t(N)));
        Items.Begin = 0;
        Items.End = N;
        GapLength += N;
        BoundGap();
        return;
    }
    const auto at = [&](std::size_t I) { return Lines.begin() + std::ptrdiff_t(I); };
    const std::size_t slack = Slack(count - N);
    std::vector<TStringItem> rest(count - N + slack);
    for (std::size_t line = 0; line < Index; ++line)
        rest[line] = std::move(Lines[Slot(Integer(line))]);
    for (std::size_t line = Index + N; line < count; ++line)
        rest[line - N + slack] = std::move(Lines[Slot(Integer(line))]);
    std::size_t begin = Index;
    if (GapStart <= Index) {
        begin = Index + GapLength;
    } else if (GapStart < Index + N && GapLength > 0) {
        if (GapStart - Index <= Index + N - GapStart) {
            std::move_backward(at(Index), at(GapStart), at(GapStart + GapLength));
            begin = Index + GapLength;
        } else {
            std::move(at(GapStart + GapLength), at(Index + N + GapLength), at(GapStart));
        }
    }
    Items.Slots = std::move(Lines);
    Items.Begin = begin;
    Items.End = begin + N;
    Lines = std::move(rest);
    GapStart = Index;
    GapLength = slack;
}

// The inverse. A run that kept the store's record vector with room for
// the lines around it takes them into its free slots: only they move, the
// free slots before them becoming the gap. Another run larger than the
// lines around it is laid out with them in one new vector, each record
// moved once, the gap left after the run (where typing goes on).
// Inserting the lines before it at the run's front would move the whole
// run and grow its vector.
void TLineStore::PutRecords(std::size_t Index, TRecords&& Items)
{
    const std::size_t n = Items.size();
    const std::size_t count = Lines.size() - GapLength;
    const auto run = [&](std::size_t I) { return std::make_move_iterator(Items.Slots.begin() + std::ptrdiff_t(I)); };
    if (n <= count) {
        MoveGap(Index, n);
        std::copy(run(Items.Begin), run(Items.End), Lines.begin() + std::ptrdiff_t(GapStart));
        GapStart += n;
        GapLength -= n;
        Items = TRecords();
        return;
    }
    const std::size_t after = count - Index;
    if (Items.Begin >= Index && Items.Slots.size() - Items.End >= after) {
        std::vector<TStringItem>& slots = Items.Slots;
        const std::size_t front = Items.Begin - Index;
        // Without free slots in front, those after the run stay free
        // there, up to a gap's worth, so that typing on after the run
        // finds its gap.
        const std::size_t trailing = slots.size() - Items.End - after;
        const std::size_t gap = front > 0 ? 0 : std::min(trailing, Slack(count + n));
        for (std::size_t line = 0; line < Index; ++line)
            slots[front + line] = std::move(Lines[Slot(Integer(line))]);
        for (std::size_t line = Index; line < count; ++line)
            slots[Items.End + gap + line - Index] = std::move(Lines[Slot(Integer(line))]);
        // Erasing keeps the capacity, which later opens a gap in place.
        slots.erase(slots.begin() + std::ptrdiff_t(Items.End + gap + after), slots.end());
        Lines = std::move(slots);
        Items = TRecords();
        GapStart = front > 0 ? 0 : Index + n;
        GapLength = front > 0 ? front : gap;
        BoundGap();
        return;
    }
    MoveGap(Index, 0);
    const auto at = [&](std::size_t I) { return std::make_move_iterator(Lines.begin() + std::ptrdiff_t(I)); };
    const std::size_t slack = Slack(count + n);
    std::vector<TStringItem> lines;
    lines.reserve(count + n + slack);
    lines.insert(lines.end(), at(0), at(GapStart));
    lines.insert(lines.end(), run(Items.Begin), run(Items.End));
    const std::size_t gapStart = lines.size();
    lines.resize(gapStart + slack);
    lines.insert(lines.end(), at(GapStart + GapLength), at(Lines.size()));
    Lines = std::move(lines);
    Items = TRecords();
    GapStart = gapStart;
    GapLength = slack;
}

void TLineStore::InsertRange(Integer Index, TRecords&& Items, TDetached&& Texts)
{
    ++TextChanges;
    if (Index < 0 || Index > Count() || Items.empty())
        return;
    const Integer n = Integer(Items.size());
    PutRecords(std::size_t(Index), std::move(Items));
    for (auto& chunk : Texts.Chunks) {
        LiveBytes += chunk->Live;
        DeadBytes += chunk->Bytes.size() - chunk->Live;
        AddChunk(std::move(chunk));
    }
    Texts.Chunks.clear();
    std::string& bytes = Texts.Bytes;
    if (bytes.size() * 4 >= ChunkSize) {
        auto chunk = std::make_unique<TChunk>();
        chunk->Live = bytes.size();
        LiveBytes += bytes.size();
        chunk->Bytes = std::move(bytes); // a moved heap buffer stays where it was
        AddChunk(std::move(chunk));
        return;
    }
    if (bytes.empty())
        return;
    // Small copied texts go where new texts go.
    for (Integer i = Index; i < Index + n; ++i) {
        TStringItem& item = Lines[Slot(i)];
        if (item.Data() && !std::less<const char*>()(item.Data(), bytes.data()) &&
            std::less<const char*>()(item.Data(), bytes.data() + bytes.size()))
            item.SetData(Place(item.Slot()));
    }
    bytes.clear();
}

void TLineStore::MakeRange(const std::vector<std::string>& Texts, std::size_t From, std::size_t To, bool CutTrailing,
                           const std::vector<std::string>* Colors, TRecords& Items, TDetached& Detached)
{
    const std::vector<std::string_view> colors =
        Colors ? std::vector<std::string_view>(Colors->begin(), Colors->end()) : std::vector<std::string_view>();
    MakeRange(std::vector<std::string_view>(Texts.begin(), Texts.end()), From, To, CutTrailing,
              Colors ? &colors : nullptr, Items, Detached);
}

void TLineStore::MakeRange(const std::vector<std::string_view>& Texts, std::size_t From, std::size_t To,
                           bool CutTrailing, const std::vector<std::string_view>* Colors, TRecords& Items,
                           TDetached& Detached)
{
    const auto colors = [&](std::size_t I) {
        return Colors && I < Colors->size() ? (*Colors)[I] : std::string_view();
    };
    const std::size_t factor = Colors ? 2 : 1;
    const auto cut = [&](std::string_view S) {
        return S.substr(0, CutTrailing ? LengthWithoutTrailingBlanks(S) : S.size());
    };
    std::size_t total = 0;
    for (std::size_t i = From; i < To; ++i)
        total += cut(Texts[i]).size() * factor;
    Items = TRecords();
    Items.Slots.reserve(To - From);
    Detached = TDetached();
    std::string& bytes = Detached.Bytes;
    bytes.reserve(std::max<std::size_t>(total, 64)); // never reallocated below
    for (std::size_t i = From; i < To; ++i) {
        const std::string_view text = cut(Texts[i]);
        TStringItem& item = Items.Slots.emplace_back();
        item.Length = static_cast<Cardinal>(text.size());
        item.SetData(text.empty() ? nullptr : bytes.data() + bytes.size());
        bytes.append(text);
        if (Colors && !text.empty()) {
            const std::string_view shade = colors(i).substr(0, text.size());
            item.SetColored(true);
            bytes.append(shade);
            bytes.append(text.size() - shade.size(), '\0');
        }
    }
    Items.End = Items.Slots.size();
}

std::vector<std::string_view> TLineStore::SplitLines(std::string_view Text)
{
    const char* p = Text.data();
    const char* end = p + Text.size();
    std::vector<std::string_view> lines;
    if (p == end)
        return lines;
    lines.reserve(CountLines(p, end));
    TBreakScan breaks(p, end);
    while (p < end) {
        const char* lineEnd = breaks.Next(p);
        lines.emplace_back(p, std::size_t(lineEnd - p));
        p = lineEnd < end ? breaks.After(lineEnd) : end;
    }
    return lines;
}

void TLineStore::Clear()
{
    ++TextChanges;
    Generation.Advance();
    Lines.clear();
    Lines.shrink_to_fit();
    GapStart = GapLength = 0;
    Chunks.clear();
    Spare.reset();
    Active = Recent = nullptr;
    LiveBytes = DeadBytes = 0;
}

void TLineStore::Load(std::string Text, bool KeepTrailingBlanks)
{
    ++TextChanges;
    Clear();
    const char* p = Text.data();
    const char* end = p + Text.size();
    Lines.reserve(CountLines(p, end) + LoadedRoom);
    auto chunk = std::make_unique<TChunk>();
    chunk->Bytes = std::move(Text);
    p = chunk->Begin();
    end = chunk->End();
    GapStart = GapLength = 0;
    TBreakScan breaks(p, end);
    // The next tab, found by one memchr over the text as the breaks are:
    // a line is known to be tab-free from here, and the first search over
    // the document scans no line for a tab.
    const auto nextTab = [end](const char* From) {
        const void* found = std::memchr(From, '\t', static_cast<std::size_t>(end - From));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* tab = nextTab(p);
    while (p < end) {
        const char* lineEnd = breaks.Next(p);
        const char* textEnd =
            KeepTrailingBlanks ? lineEnd : p + LengthWithoutTrailingBlanks(std::string_view(p, lineEnd - p));
        TStringItem& item = Lines.emplace_back();
        item.Length = static_cast<Cardinal>(textEnd - p);
        item.SetPlace(item.Length ? p : nullptr); // a new record has no side record
        if (tab < p)
            tab = nextTab(p);
        item.SetTabFree(tab >= textEnd);
        chunk->Live += item.Length;
        ++GapStart;
        p = lineEnd < end ? breaks.After(lineEnd) : end;
    }
    chunk->LfBreaks = !breaks.PassedLoneCr();
    TChunk* loaded = chunk.get();
    LiveBytes = loaded->Live;
    DeadBytes = loaded->Bytes.size() - loaded->Live;
    AddChunk(std::move(chunk));
    if (loaded->Live * 2 < loaded->Bytes.size()) {
        loaded->Moving = true;
        Compact();
    }
}

std::size_t TLineStore::ChunkBytes() const
{
    std::size_t total = 0;
    for (const auto& [start, chunk] : Chunks)
        total += chunk->Bytes.capacity();
    return total + (Spare ? Spare->Bytes.capacity() : 0);
}

std::unique_ptr<TLineStore::TChunk> TLineStore::NewChunk(std::size_t Size)
{
    if (Spare && Size <= Spare->Bytes.capacity())
        return std::move(Spare);
    auto chunk = std::make_unique<TChunk>();
    chunk->Bytes.reserve(std::max(ChunkSize, Size));
    return chunk;
}

void TLineStore::AddChunk(std::unique_ptr<TChunk> Chunk)
{
    if (Chunk->Bytes.capacity() == 0) // an empty text needs no chunk
        return;
    const char* start = Chunk->Begin();
    Chunks.emplace(start, std::move(Chunk));
}

void TLineStore::MakeRoom(std::size_t Size)
{
    if (!Active || Active->Bytes.capacity() - Active->Bytes.size() < Size) {
        auto chunk = NewChunk(Size);
        Active = chunk.get();
        AddChunk(std::move(chunk));
    }
    Active->Live += Size;
    LiveBytes += Size;
}

bool TLineStore::GrowInPlace(const char* Data, std::size_t Length, std::size_t Size)
{
    if (TChunk* home = RoomAfter(Data, Length, Size)) {
        Extend(*home, Size);
        return true;
    }
    TChunk* chunk = ChunkOf(Data);
    if (!chunk || !GrowsIntoBreak(*chunk, Data + Length, Size))
        return false;
    chunk->Live += Size;
    LiveBytes += Size;
    DeadBytes -= Size;
    return true;
}

// A line of a loaded text may grow where it stands into the bytes that
// follow it up to its line break: no text was ever placed there, nor did
// any other line's text stand there. The break's LF stays, so that the next
// look still finds where the line's room ends: a CR LF gives its CR, an LF
// nothing; blanks cut from the line's end are room too, and the last line's
// room reaches the chunk's end. A text with a lone CR for a break gives no
// room: a CR there may end the room, and a text may hold an LF after it.
// A replace-all that lengthens a token by a byte on every other line of a
// CR LF file so moves no line, and leaves no dead bytes to compact.
bool TLineStore::GrowsIntoBreak(const TChunk& Chunk, const char* End, std::size_t Size)
{
    if (!Chunk.LfBreaks || std::size_t(Chunk.End() - End) < Size)
        return false;
    for (std::size_t i = 0; i < Size; ++i) {
        if (End[i] == '\n')
            return false;
        if (End[i] == '\r')
            return i + 1 == Size && End + Size < Chunk.End() && End[Size] == '\n';
    }
    return true;
}

const char* TLineStore::Place(std::string_view S)
{
    if (S.empty())
        return nullptr;
    MakeRoom(S.size());
    const char* at = Active->End();
    Active->Bytes.append(S);
    return at;
}

char* TLineStore::Allocate(std::size_t Size)
{
    if (Size == 0)
        return nullptr;
    MakeRoom(Size);
    const std::size_t at = Active->Bytes.size();
    Active->Bytes.append(Size, '\0');
    return Active->Bytes.data() + at;
}

char* TLineStore::PlaceGrowing(std::size_t Size)
{
    if (Size < ChunkSize)
        return Allocate(Size);
    auto chunk = NewChunk(Size + Size / 2);
    TChunk& own = *chunk;
    AddChunk(std::move(chunk));
    Extend(own, Size);
    return own.Bytes.data();
}

TLineStore::TChunk* TLineStore::EndingChunk(const char* Data, std::size_t Length)
{
    if (!Data)
        return nullptr;
    if (Active && Data + Length == Active->End())
        return Active;
    if (Length < ChunkSize)
        return nullptr;
    TChunk* own = ChunkOf(Data);
    return own && Data + Length == own->End() ? own : nullptr;
}

TLineStore::TChunk* TLineStore::RoomAfter(const char* Data, std::size_t Length, std::size_t Size)
{
    TChunk* chunk = EndingChunk(Data, Length);
    return chunk && chunk->Bytes.capacity() - chunk->Bytes.size() >= Size ? chunk : nullptr;
}

void TLineStore::Extend(TChunk& Chunk, std::size_t Size)
{
    Chunk.Bytes.append(Size, '\0');
    Chunk.Live += Size;
    LiveBytes += Size;
}

TLineStore::TChunk* TLineStore::ChunkOf(const char* Data)
{
    if (Active && Active->Holds(Data))
        return Active;
    if (Recent && Recent->Holds(Data))
        return Recent;
    auto it = Chunks.upper_bound(Data);
    if (it == Chunks.begin())
        return nullptr;
    Recent = std::prev(it)->second.get();
    return Recent;
}

TLineStore::TChunk* TLineStore::Forget(const char* Data, std::size_t Length)
{
    TChunk* chunk = ChunkOf(Data);
    chunk->Live -= Length;
    LiveBytes -= Length;
    DeadBytes += Length;
    return chunk;
}

void TLineStore::Settle(TChunk* Chunk)
{
    if (Chunk == Active)
        return;
    if (Chunk->Live == 0) {
        FreeChunk(Chunk);
        return;
    }
    if (DeadOutsideActive() * 2 <= LiveBytes)
        return;
    for (auto& [start, c] : Chunks)
        c->Moving = c.get() != Active && (c->Bytes.size() - c->Live) * 4 > c->Bytes.size();
    Compact();
}

void TLineStore::Release(const char* Data, std::size_t Length)
{
    if (Data)
        Settle(Forget(Data, Length));
}

std::size_t TLineStore::DeadOutsideActive() const
{
    return DeadBytes - (Active ? Active->Bytes.size() - Active->Live : 0);
}

void TLineStore::FreeChunk(TChunk* Chunk)
{
    std::unique_ptr<TChunk> freed = Detach(Chunk);
    // Worth keeping only while it is a small part of the document.
    if (!Spare && freed->Bytes.capacity() == ChunkSize && LiveBytes >= 4 * ChunkSize) {
        Spare = std::move(freed);
        Spare->Bytes.clear();
        Spare->Live = 0;
        Spare->Moving = false;
        Spare->LfBreaks = false;
    }
}

void TLineStore::Evacuate()
{
    if (Active && Active->Moving)
        Active = nullptr;
    // The last two chunks found are kept: after a replace-all every other
    // line has left the loaded chunk, and one alone would send each line to
    // the chunk map.
    const auto move = [&](std::size_t From, std::size_t To) {
        TChunk* last = nullptr;
        TChunk* before = nullptr;
        for (std::size_t i = From; i < To; ++i) {
            TStringItem& item = Lines[i];
            if (!item.Data())
                continue;
            if (!last || !last->Holds(item.Data())) {
                TChunk* found = before && before->Holds(item.Data()) ? before : ChunkOf(item.Data());
                before = std::exchange(last, found);
            }
            if (!last->Moving)
                continue;
            // The copy counts as live where it goes; the old place goes with its chunk.
            const std::string_view slot = item.Slot();
            item.SetData(Place(slot));
            last->Live -= slot.size();
            LiveBytes -= slot.size();
            DeadBytes += slot.size();
        }
    };
    move(0, GapStart);
    move(GapStart + GapLength, Lines.size());
}

void TLineStore::Compact()
{
    Evacuate();
    std::vector<TChunk*> moved;
    for (auto& [start, chunk] : Chunks)
        if (chunk->Moving)
            moved.push_back(chunk.get());
    for (TChunk* chunk : moved)
        FreeChunk(chunk);
}

std::unique_ptr<TLineStore::TChunk> TLineStore::Detach(TChunk* Chunk)
{
    Generation.Advance();
    if (Chunk == Active)
        Active = nullptr;
    if (Chunk == Recent)
        Recent = nullptr;
    DeadBytes -= Chunk->Bytes.size() - Chunk->Live;
    LiveBytes -= Chunk->Live;
    return std::move(Chunks.extract(Chunk->Begin()).mapped());
}
