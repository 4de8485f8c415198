// Undo and redo: writing records, trimming the history, replaying inverses,
// and the saved state that undo can return to.
#include "foundation/simple_parser.h"
#include "platform/system/cleanup_on_throw.h"
#include "textsource/line_run.h"
#include "textsource/scoped_value.h"
#include "textsource/text_source.h"

#include <utility>

TUndoRecord* TCustomMemoSource::NewUndoRecord(TUndoKind Kind, Integer Weight)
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
    record.Code = Byte(ChangeCode);
    record.InBlock = UndoBlockCount > 0;
    return &record;
}

// A move that follows a move along one line in the same update joins it:
// undoing the two passes no other line, so one inverse does the same, and
// the record weighs two for the undo limit. A replace-all, which moves to
// each match from just after the last, so writes a quarter fewer records.
void TCustomMemoSource::RecordMove(Integer LineDelta, Integer CharDelta)
{
    if (AllowUndo && Absorb != TAbsorb::None) {
        WeighAbsorbed(1);
        return;
    }
    TUndoList& list = CurrentUndo();
    const TUndoRecord* last = AllowUndo && !FirstRecord && !list.Empty() ? &list.Last() : nullptr;
    const bool joins = last && last->Kind == ukMove && last->Int1 == 0 && !last->LimitEOL &&
                       last->InBlock == (UndoBlockCount > 0) && last->Code == Byte(ChangeCode);
    if (!joins) {
        if (TUndoRecord* record = NewUndoRecord(ukMove)) {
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
void TCustomMemoSource::TrimUndo()
{
    TUndoList& list = CurrentUndo();
    if (UndoSwapped || !AllowUndo || UndoLimit == 0 || UndoLimit >= list.Weight() - 100)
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

void TCustomMemoSource::BeginUndoBlock()
{
    ++UndoBlockCount;
}

void TCustomMemoSource::EndUndoBlock()
{
    if (UndoBlockCount <= 0)
        return;
    if (--UndoBlockCount == 0)
        NewUndoRecord(ukMove);
}

void TCustomMemoSource::RecordAttributeChange(const std::string& OldBytes, Integer Line, Integer Position)
{
    if (TUndoRecord* record = NewUndoRecord(ukColor)) {
        record->Int1 = Line;
        record->Int2 = Position + 1;
        record->Str1 = OldBytes;
    }
}

bool TCustomMemoSource::CanUndo() const
{
    return !GetUndoList().Empty();
}

bool TCustomMemoSource::CanRedo() const
{
    return !GetRedoList().Empty();
}

// Emptied lists can take the document back to no saved state: from here on
// it counts as changed since saving exactly when it is modified now.
void TCustomMemoSource::ClearUndo()
{
    UndoList->Clear();
    RedoList->Clear();
    SavedUndoIndex = -1;
    SavedModified = Modified;
}

void TCustomMemoSource::ClearRedo()
{
    OtherUndo().Clear();
}

void TCustomMemoSource::SetAllowUndo(bool Value)
{
    AllowUndo = Value;
    if (!Value)
        ClearUndoLists();
}

void TCustomMemoSource::SetUndoLimit(Integer Value)
{
    Value = std::max(Value, 0);
    if (Value == UndoLimit)
        return;
    UndoLimit = Value;
    TrimUndo();
}

void TCustomMemoSource::ApplyInverse(TUndoRecord& R)
{
    switch (R.Kind) {
    case ukMove:
        MoveAsRecorded(-R.Int1, -R.Int2, R.LimitEOL);
        break;
    case ukInsert:
        DeleteChars(R.Int1);
        break;
    case ukBreak:
        JoinLines();
        break;
    case ukJoin:
        BreakLine();
        break;
    case ukDelete:
        if (StoresColors() && R.Int2 > 0)
            InsertTextWithAttributes(std::string(R.DeletedText()), std::string(R.DeletedColors()));
        else
            InsertText(std::string(R.DeletedText()));
        break;
    case ukColor:
        UndoColorChange(R);
        break;
    case ukLinesOut:
        InsertLineRun(R.Int1, *R.Run);
        break;
    case ukLinesIn:
        RemoveLineRun(R.Int1, R.Int2);
        break;
    case ukLineEdit:
        UndoLineEdit(R);
        break;
    }
}

// Moves the cursor under the cursor rule a move was recorded with.
void TCustomMemoSource::MoveAsRecorded(Integer LineDelta, Integer CharDelta, bool LimitEOL)
{
    // Mostly the rule the options hold already: nothing to swap.
    if (LimitEOL == Options.Contains(soLimitEOL)) {
        MoveCursor(LineDelta, CharDelta);
        return;
    }
    TStringsOptions rule = Options;
    if (LimitEOL)
        rule.Include(soLimitEOL);
    else
        rule.Exclude(soLimitEOL);
    const TScopedValue swap(Options, rule);
    MoveCursor(LineDelta, CharDelta);
}

void TCustomMemoSource::UndoColorChange(const TUndoRecord& R)
{
    TStringItem* item = GetLineItem(R.Int1);
    if (!StoresColors() || R.Str1.empty() || !item)
        return;
    std::string colors(item->ColorString());
    ReplaceColorBytes(R.Str1, colors, R.Int2 - 1, R.Int1);
    Store().SetColors(R.Int1, colors);
    item->SetFlag(lfParsed, false);
    const bool was = std::exchange(InColorUpdate, true);
    {
        const TCleanupOnThrow restore([&] { InColorUpdate = was; });
        ReparseLine(R.Int1);
    }
    InColorUpdate = was;
}

void TCustomMemoSource::Undo()
{
    if (CanUndo() && !GetReadOnly())
        RunUndo(false);
}

void TCustomMemoSource::Redo()
{
    UndoSwapped = !UndoSwapped;
    {
        const TCleanupOnThrow swapBack([this] { UndoSwapped = !UndoSwapped; });
        if (CanUndo() && !GetReadOnly())
            RunUndo(true);
    }
    UndoSwapped = !UndoSwapped;
    if (Modified)
        SetModifiedValue(IsModifiedSinceSave());
}

// Replays the current list's newest update (or group of updates with one
// change code, under soGroupUndo); the inverses go to the other list.
void TCustomMemoSource::RunUndo(bool IsRedo)
{
    TUndoList& list = CurrentUndo();
    UndoSwapped = !UndoSwapped;
    ManualPosition = true;
    const Byte code = list.Last().Code;
    struct TFinish {
        TCustomMemoSource& S;
        ~TFinish()
        {
            S.ManualPosition = false;
            S.SelectionType = stNone;
            try {
                S.EndUpdate();
            } catch (...) {
            }
            S.UndoSwapped = !S.UndoSwapped;
        }
    };
    BeginUpdate(code);
    {
        TFinish finish{*this};
        UpdateState.Include(msUndoRedo);
        while (!list.Empty()) {
            TUndoRecord& r = list.Last();
            if (r.Code != code && !r.InBlock)
                break;
            if (list.Count() > 1)
                PrefetchLineEdit(list[list.Count() - 2]);
            ApplyInverse(r);
            if (list.Count() == SavedUndoIndex + 1) {
                SavedUndoIndex = -1;
                SavedModified = true;
            }
            const bool first = r.First, inBlock = r.InBlock;
            list.DeleteLast();
            // An update ends at its first record, unless an undo block it
            // belongs to reaches further back.
            const bool blockGoesOn = inBlock && !list.Empty() && list.Last().InBlock;
            if (first && !blockGoesOn && !Options.Contains(soGroupUndo))
                break;
        }
    }
    if (Modified && !IsRedo)
        SetModifiedValue(IsModifiedSinceSave());
}

void TCustomMemoSource::SetModified(bool Value)
{
    SavedModified = Value;
    SetModifiedValue(Value);
}

void TCustomMemoSource::SetModifiedValue(bool Value)
{
    if (Value == Modified)
        return;
    TMemoUpdate update(*this, ChangeCode::SetModified);
    Modified = Value;
    if (!Value)
        SavedUndoIndex = CurrentUndo().LastModifying();
    update.Close();
}

bool TCustomMemoSource::IsModifiedSinceSave() const
{
    return SavedModified || GetUndoList().HasModifyingAfter(SavedUndoIndex);
}
