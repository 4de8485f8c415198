/*
 * Keeps one saved view (top row, left column and cursor) for each text source, in a vector kept
 * sorted by source address so that every lookup is a binary search through LowerBound.
 * SavePosition inserts a new entry at the lower bound, which keeps the order, or overwrites the
 * entry that is already there. RestorePosition applies a found entry inside one update of the
 * source. Remove drops the entries of a source that is being freed.
 */
#include "editor/memo_position_store.h"

#include "editor/dc_memo.h"

#include <algorithm>
#include <functional>

std::vector<TStoredPosition>::iterator TMemoPostionStore::LowerBound(const TCustomMemoSource* Source)
{
    // Orders by std::less on pointers, which gives a total order even for unrelated addresses.
    // Every insertion goes through this bound, so Items stays sorted and holds at most one entry
    // per source.
    return std::lower_bound(Items.begin(), Items.end(), Source, [](const TStoredPosition& P, const TCustomMemoSource* S) {
        return std::less<const TCustomMemoSource*>()(P.Source, S);
    });
}

const TStoredPosition* TMemoPostionStore::Find(const TCustomMemoSource* Source) const
{
    // The cast only reuses the non-const search and changes nothing. The bound is the first entry
    // not below Source, so equality must still be checked.
    auto it = const_cast<TMemoPostionStore*>(this)->LowerBound(Source);
    return it != Items.end() && it->Source == Source ? &*it : nullptr;
}

void TMemoPostionStore::SavePosition(TCustomDCMemo* Memo)
{
    TCustomMemoSource* source = Memo->GetTextSource();
    auto it = LowerBound(source);
    if (it == Items.end() || it->Source != source) {
        // Inserting at the bound keeps the sort order; for example, with sources at addresses 10
        // and 30, a new source at 20 lands between them.
        it = Items.insert(it, TStoredPosition{});
        it->Source = source;
    }
    it->TopLine = Memo->GetTopLine();
    it->LeftColumn = Memo->GetLeftColumn();
    it->Cursor = source->GetCursor();
}

void TMemoPostionStore::RestorePosition(TCustomDCMemo* Memo)
{
    TCustomMemoSource* source = Memo->GetTextSource();
    // The three setters run inside one update of the source, which is closed after them, including
    // when no entry is found.
    TMemoUpdate update(*source, 2);
    if (const TStoredPosition* stored = Find(source)) {
        Memo->SetTopLine(stored->TopLine);
        Memo->SetLeftColumn(stored->LeftColumn);
        source->SetCursorPos(stored->Cursor);
    }
    update.Close();
}

void TMemoPostionStore::Remove(const TComponent* Source)
{
    // Compared as components: a source being freed is no longer a memo
    // source by type.
    std::erase_if(Items, [Source](const TStoredPosition& P) { return static_cast<const TComponent*>(P.Source) == Source; });
}

std::vector<TCustomMemoSource*> TMemoPostionStore::Sources() const
{
    std::vector<TCustomMemoSource*> result;
    for (const TStoredPosition& p : Items)
        result.push_back(p.Source);
    return result;
}
