// Undo and redo: writing records, trimming the history, replaying inverses,
// and the saved state that undo can return to.
#include "foundation/simple_parser.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/first_failure.h"
#include "textsource/line_run.h"
#include "textsource/scoped_value.h"
#include "textsource/text_source.h"

#include <utility>

void TCustomMemoSource::BeginUndoBlock()
{
    ++UndoRoom.UndoBlockCount;
}

void TCustomMemoSource::EndUndoBlock()
{
    if (UndoRoom.UndoBlockCount <= 0)
        return;
    if (--UndoRoom.UndoBlockCount == 0)
        NewUndoRecord(ukMove);
}

void TCustomMemoSource::RecordAttributeChange(const std::string& OldBytes, Integer Line, Integer Position)
{
    if (TUndoRecord* record = NewUndoRecord(ukColor)) {
        record->Int1 = Line;
        record->Int2 = Position + 1;
        record->Str1.Assign(OldBytes);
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

void TCustomMemoSource::ClearUndo()
{
    UndoRoom.ClearUndo(Modified);
}

void TCustomMemoSource::ClearRedo()
{
    UndoRoom.OtherUndo().Clear();
}

void TCustomMemoSource::SetAllowUndo(bool Value)
{
    UndoRoom.AllowUndo = Value;
    if (!Value)
        ClearUndoLists();
}

void TCustomMemoSource::SetUndoLimit(Integer Value)
{
    Value = std::max(Value, 0);
    if (Value == UndoRoom.UndoLimit)
        return;
    UndoRoom.UndoLimit = Value;
    UndoRoom.TrimUndo();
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
    if (!StoresColors() || R.Str1.Empty() || !item)
        return;
    std::string colors(item->ColorString());
    ReplaceColorBytes(R.Str1.View(), colors, R.Int2 - 1, R.Int1);
    Store().SetColors(R.Int1, colors);
    item->SetFlag(lfParsed, false);
    const bool was = std::exchange(ColorRoom.InColorUpdate, true);
    {
        const TCleanupOnThrow restore([&] { ColorRoom.InColorUpdate = was; });
        ReparseLine(R.Int1);
    }
    ColorRoom.InColorUpdate = was;
}

void TCustomMemoSource::Undo()
{
    if (CanUndo() && !GetReadOnly())
        RunUndo(false);
}

// Modified is brought up to date also when a view fails to take a notice;
// the failure is raised after.
void TCustomMemoSource::Redo()
{
    UndoRoom.UndoSwapped = !UndoRoom.UndoSwapped;
    TFirstFailure failure;
    failure.Run([this] {
        if (CanUndo() && !GetReadOnly())
            RunUndo(true);
    });
    UndoRoom.UndoSwapped = !UndoRoom.UndoSwapped;
    if (Modified)
        failure.Run([this] { SetModifiedValue(IsModifiedSinceSave()); });
    failure.Raise();
}

// Replays the current list's newest update (or group of updates with one
// change code, under soGroupUndo); the inverses go to the other list.
void TCustomMemoSource::RunUndo(bool IsRedo)
{
    TUndoList& list = UndoRoom.CurrentUndo();
    UndoRoom.UndoSwapped = !UndoRoom.UndoSwapped;
    ManualPosition = true;
    ExactCursor = true;
    const Byte code = list.Last().Code;
    // Also when a step throws; a view that fails to take the closing notice
    // keeps none of the others from it.
    const auto finish = [this] {
        ManualPosition = false;
        ExactCursor = false;
        BlockRoom.SelectionType = stNone;
        TFirstFailure failure;
        failure.Run([this] { EndUpdate(); });
        UndoRoom.UndoSwapped = !UndoRoom.UndoSwapped;
        return failure;
    };
    BeginUpdate(code);
    {
        // The exception in flight is the one the caller hears of.
        const TCleanupOnThrow unwind([&] { finish(); });
        UpdateRoom.UpdateState.Include(msUndoRedo);
        while (!list.Empty()) {
            TUndoRecord& r = list.Last();
            if (r.Code != code && !r.InBlock)
                break;
            PrefetchLineEdit(list, list.Count() - 1);
            ApplyInverse(r);
            if (list.Count() == UndoRoom.SavedUndoIndex + 1) {
                UndoRoom.SavedUndoIndex = -1;
                UndoRoom.SavedModified = true;
            }
            const bool first = r.First, inBlock = r.InBlock;
            list.DeleteLast();
            // An update ends at its first record, unless an undo block it
            // belongs to reaches further back.
            const bool blockGoesOn = inBlock && !list.Empty() && list.Last().InBlock;
            if (first && !blockGoesOn && !Options.Contains(soGroupUndo))
                break;
        }
        // An update whose moves came back to where they started (a Tab
        // the cut of trailing blanks took back) replays as no move at all:
        // it still leaves its step in the other list, or the redo of the
        // update before it would run the one after it too.
        if (UndoRoom.FirstRecord)
            NewUndoRecord(ukMove);
    }
    TFirstFailure failure = finish();
    if (Modified && !IsRedo)
        failure.Run([this] { SetModifiedValue(IsModifiedSinceSave()); });
    failure.Raise();
}

void TCustomMemoSource::SetModified(bool Value)
{
    UndoRoom.SavedModified = Value;
    SetModifiedValue(Value);
}

void TCustomMemoSource::SetModifiedValue(bool Value)
{
    if (Value == Modified)
        return;
    TMemoUpdate update(*this, ChangeCode::SetModified);
    Modified = Value;
    if (!Value)
        UndoRoom.SavedUndoIndex = UndoRoom.CurrentUndo().LastModifying();
    update.Close();
}

