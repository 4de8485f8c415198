#include "textsource/line_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t ChunkSize = 256 * 1024;

bool IsBreak(char C)
{
    return C == '\r' || C == '\n';
}

// Lines in a text, a break being CR LF, CR or LF; a final break opens no line.
std::size_t CountLines(const char* P, const char* End)
{
    std::size_t lines = 0;
    for (; P < End; ++P)
        if (*P == '\n' || (*P == '\r' && (P + 1 == End || P[1] != '\n')))
            ++lines;
    return lines + 1;
}

} // namespace

TStringItem* TLineStore::Item(Integer Index)
{
    return Index >= 0 && Index < Count() ? &Lines[Slot(Index)] : nullptr;
}

const TStringItem* TLineStore::Item(Integer Index) const
{
    return Index >= 0 && Index < Count() ? &Lines[Slot(Index)] : nullptr;
}

std::string_view TLineStore::Text(Integer Index) const
{
    const TStringItem* item = Item(Index);
    return item ? item->Text() : std::string_view();
}

void TLineStore::SetPlace(TStringItem& Item, std::string_view S)
{
    const char* old = Item.Data;
    const Cardinal oldLength = Item.Length;
    // S may view another line's text: place the copy before anything moves.
    Item.Data = Place(S);
    Item.Length = static_cast<Cardinal>(S.size());
    Release(old, oldLength);
}

void TLineStore::SetText(Integer Index, std::string_view S)
{
    if (TStringItem* item = Item(Index))
        SetPlace(*item, S);
}

// Widens the gap by half the records (at least 64 slots).
void TLineStore::Grow()
{
    const std::size_t count = Lines.size() - GapLength;
    const std::size_t extra = std::max<std::size_t>(count / 2, 64);
    std::vector<TStringItem> grown(count + extra);
    std::move(Lines.begin(), Lines.begin() + std::ptrdiff_t(GapStart), grown.begin());
    std::move(Lines.begin() + std::ptrdiff_t(GapStart + GapLength), Lines.end(),
              grown.begin() + std::ptrdiff_t(GapStart + extra));
    Lines = std::move(grown);
    GapLength = extra;
}

void TLineStore::MoveGap(std::size_t Index)
{
    if (GapLength == 0) {
        GapStart = std::min(GapStart, Lines.size());
        Grow();
    }
    const auto at = [&](std::size_t I) { return Lines.begin() + std::ptrdiff_t(I); };
    if (Index < GapStart)
        std::move_backward(at(Index), at(GapStart), at(GapStart + GapLength));
    else if (Index > GapStart)
        std::move(at(GapStart + GapLength), at(Index + GapLength), at(GapStart));
    GapStart = Index;
}

void TLineStore::Insert(Integer Index, std::string_view S)
{
    if (Index < 0 || Index > Count())
        return;
    MoveGap(std::size_t(Index));
    TStringItem& item = Lines[GapStart];
    item = TStringItem();
    item.Data = Place(S);
    item.Length = static_cast<Cardinal>(S.size());
    ++GapStart;
    --GapLength;
}

void TLineStore::Delete(Integer Index)
{
    TStringItem* item = Item(Index);
    if (!item)
        return;
    // Emptied first, so that a chunk evacuated by the release does not copy it.
    Release(std::exchange(item->Data, nullptr), std::exchange(item->Length, 0));
    MoveGap(std::size_t(Index));
    Lines[GapStart + GapLength] = TStringItem();
    ++GapLength;
}

void TLineStore::Clear()
{
    Lines.clear();
    Lines.shrink_to_fit();
    GapStart = GapLength = 0;
    Chunks.clear();
    Active = nullptr;
}

void TLineStore::Load(std::string Text, bool KeepTrailingBlanks)
{
    Clear();
    const char* p = Text.data();
    const char* end = p + Text.size();
    Lines.reserve(CountLines(p, end));
    auto chunk = std::make_unique<TChunk>();
    chunk->Bytes = std::move(Text);
    p = chunk->Begin();
    end = chunk->End();
    GapStart = GapLength = 0;
    while (p < end) {
        const char* lineEnd = std::find_if(p, end, IsBreak);
        const char* textEnd = lineEnd;
        if (!KeepTrailingBlanks)
            while (textEnd > p && static_cast<unsigned char>(textEnd[-1]) <= ' ')
                --textEnd;
        TStringItem item;
        item.Length = static_cast<Cardinal>(textEnd - p);
        item.Data = item.Length ? p : nullptr;
        chunk->Live += item.Length;
        Lines.push_back(std::move(item));
        ++GapStart;
        p = lineEnd;
        if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n')
            ++p;
        if (p < end)
            ++p;
    }
    TChunk* loaded = chunk.get();
    AddChunk(std::move(chunk));
    if (loaded->Live * 2 < loaded->Bytes.size())
        Evacuate(loaded);
}

std::size_t TLineStore::ChunkBytes() const
{
    std::size_t total = 0;
    for (const auto& [start, chunk] : Chunks)
        total += chunk->Bytes.capacity();
    return total;
}

void TLineStore::AddChunk(std::unique_ptr<TChunk> Chunk)
{
    if (Chunk->Bytes.capacity() == 0) // an empty text needs no chunk
        return;
    const char* start = Chunk->Begin();
    Chunks.emplace(start, std::move(Chunk));
}

const char* TLineStore::Place(std::string_view S)
{
    if (S.empty())
        return nullptr;
    if (!Active || Active->Bytes.capacity() - Active->Bytes.size() < S.size()) {
        auto chunk = std::make_unique<TChunk>();
        chunk->Bytes.reserve(std::max(ChunkSize, S.size()));
        Active = chunk.get();
        AddChunk(std::move(chunk));
    }
    const char* at = Active->End();
    Active->Bytes.append(S);
    Active->Live += S.size();
    return at;
}

TLineStore::TChunk* TLineStore::ChunkOf(const char* Data)
{
    auto it = Chunks.upper_bound(Data);
    return it == Chunks.begin() ? nullptr : std::prev(it)->second.get();
}

void TLineStore::Release(const char* Data, Cardinal Length)
{
    if (!Data)
        return;
    TChunk* chunk = ChunkOf(Data);
    chunk->Live -= Length;
    if (chunk == Active)
        return;
    if (chunk->Live == 0)
        FreeChunk(chunk);
    else if (chunk->Live * 2 < chunk->Bytes.size())
        Evacuate(chunk);
}

void TLineStore::FreeChunk(TChunk* Chunk)
{
    if (Chunk == Active)
        Active = nullptr;
    Chunks.erase(Chunk->Begin());
}

// Moves the live texts of a mostly dead chunk to the active one, then frees it.
void TLineStore::Evacuate(TChunk* Chunk)
{
    if (Chunk == Active)
        Active = nullptr;
    for (TStringItem& item : Lines)
        if (Chunk->Holds(item.Data))
            item.Data = Place(item.Text());
    FreeChunk(Chunk);
}
