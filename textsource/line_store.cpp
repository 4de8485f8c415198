#include "textsource/line_store.h"

#include <algorithm>
#include <cstring>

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
    return Index >= 0 && Index < Count() ? &Lines[Index] : nullptr;
}

const TStringItem* TLineStore::Item(Integer Index) const
{
    return Index >= 0 && Index < Count() ? &Lines[Index] : nullptr;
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

void TLineStore::Reserve(Integer Wanted)
{
    if (Wanted <= Capacity())
        return;
    const Integer cap = Capacity();
    Lines.reserve(std::max(Wanted, cap + std::max(cap / 2, 64)));
}

void TLineStore::Insert(Integer Index, std::string_view S)
{
    if (Index < 0 || Index > Count())
        return;
    TStringItem item;
    item.Data = Place(S);
    item.Length = static_cast<Cardinal>(S.size());
    Reserve(Count() + 1);
    Lines.insert(Lines.begin() + Index, std::move(item));
}

void TLineStore::Delete(Integer Index)
{
    if (TStringItem* item = Item(Index)) {
        Release(item->Data, item->Length);
        Lines.erase(Lines.begin() + Index);
    }
}

void TLineStore::Clear()
{
    Lines.clear();
    Lines.shrink_to_fit();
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
