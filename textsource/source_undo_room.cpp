// The undo history's own rules: writing and joining records, trimming the
// oldest updates to the limit, weighing absorbed records, and whether the
// document differs from its saved state.
#include "textsource/source_undo_room.h"

#include <utility>

TSourceUndoRoom::TSourceUndoRoom()
    : UndoList(std::make_unique<TUndoList>()), RedoList(std::make_unique<TUndoList>())
{
    TUndoList::Pair(*UndoList, *RedoList);
}

TUndoRecord* TSourceUndoRoom::NewUndoRecord(TUndoKind Kind, Integer Weight, Integer Code)
{
    if (!AllowUndo)
        return nullptr;
    if (Absorb != TAbsorb::None) {
        WeighAbsorbed(Weight);
        return nullptr;
    }
    TrimUndo();
    TUndoRecord& record = CurrentUndo().Emplace(Weight, std::exchange(FirstRecord, false));
    record.Kind = Kind;
    record.Code = Byte(Code);
    record.InBlock = UndoBlockCount > 0;
    return &record;
}

// A move that follows a move along one line in the same update joins it:
// undoing the two passes no other line, so one inverse does the same, and
// the record weighs two for the undo limit. A replace-all, which moves to
// each match from just after the last, so writes a quarter fewer records.
void TSourceUndoRoom::RecordMove(Integer LineDelta, Integer CharDelta, Integer Code)
{
    if (AllowUndo && Absorb != TAbsorb::None) {
        WeighAbsorbed(1);
        return;
    }
    TUndoList& list = CurrentUndo();
    const TUndoRecord* last = AllowUndo && !FirstRecord && !list.Empty() ? &list.Last() : nullptr;
    const bool joins = last && last->Kind == ukMove && last->Int1 == 0 && !last->LimitEOL &&
                       last->InBlock == (UndoBlockCount > 0) && last->Code == Byte(Code);
    if (!joins) {
        if (TUndoRecord* record = NewUndoRecord(ukMove, 1, Code)) {
            record->Int1 = LineDelta;
            record->Int2 = CharDelta;
        }
        return;
    }
    // Trimming cuts only records before the last, which stays where it is.
    TrimUndo();
    list.Last().Int1 = LineDelta;
    list.Last().Int2 += CharDelta;
    list.AddWeight(1);
}

// The list may run 100 records over the limit before its oldest updates
// are cut, always at the start of an update and never inside an undo block.
void TSourceUndoRoom::TrimToLimit()
{
    TUndoList& list = CurrentUndo();
    if (UndoLimit >= list.Weight() - 100)
        return;
    const Integer n = list.TrimPoint(UndoLimit);
    if (n < 1)
        return;
    // Saved just after the cut, the state is the list's new start (-1);
    // saved before it, the state is gone, and the cut records after it
    // tell whether the new start differs from it.
    const Integer saved = SavedUndoIndex;
    SavedUndoIndex -= n + 1;
    if (SavedUndoIndex < -1) {
        SavedUndoIndex = -1;
        for (Integer i = saved + 1; i <= n && !SavedModified; ++i)
            SavedModified = list[i].Modifying();
    }
    list.DeleteFirst(n + 1);
}

// The mirror weighs what the record undone weighs: each record an undo
// replays writes one, and a redo may trim older updates at each.
void TSourceUndoRoom::WeighMirror(Integer Weight)
{
    if (UndoSwapped || UndoLimit == 0) {
        CurrentUndo().AddWeight(Weight);
        return;
    }
    for (Integer w = 0; w < Weight; ++w) {
        TrimUndo();
        CurrentUndo().AddWeight(1);
    }
}

// Emptied lists can take the document back to no saved state: from here on
// it counts as changed since saving exactly when it is modified now.
void TSourceUndoRoom::ClearUndo(bool Modified)
{
    UndoList->Clear();
    RedoList->Clear();
    SavedUndoIndex = -1;
    SavedModified = Modified;
}

bool TSourceUndoRoom::IsModifiedSinceSave() const
{
    return SavedModified || GetUndoList().HasModifyingAfter(SavedUndoIndex);
}
