// The undo history of a text source: the two record lists (which swap
// sides while a redo replays), the limit the history is trimmed to, undo
// blocks, the point the document was saved at, and how records an edit
// would write are absorbed into one already written.
#pragma once

#include "platform/classes/types.h"
#include "textsource/undo_line_edit.h"
#include "textsource/undo_list.h"

#include <memory>
#include <string>
#include <vector>

struct TSourceUndoRoom {
    // Records a primitive would write while it is absorbed: weighed into the
    // newest record, as if written (Weigh), or not at all (Drop).
    enum class TAbsorb : Byte { None, Weigh, Drop };

    TSourceUndoRoom();
    TSourceUndoRoom(const TSourceUndoRoom&) = delete;
    TSourceUndoRoom& operator=(const TSourceUndoRoom&) = delete;

    // The list new records go to, and the other one.
    TUndoList& CurrentUndo() { return *(UndoSwapped ? RedoList : UndoList); }
    TUndoList& OtherUndo() { return *(UndoSwapped ? UndoList : RedoList); }
    const TUndoList& GetUndoList() const { return *(UndoSwapped ? RedoList : UndoList); }
    const TUndoList& GetRedoList() const { return *(UndoSwapped ? UndoList : RedoList); }

    // A new record in the current list for the update of change code Code;
    // nil when undo is off or the record is absorbed.
    TUndoRecord* NewUndoRecord(TUndoKind Kind, Integer Weight, Integer Code);
    void RecordMove(Integer LineDelta, Integer CharDelta, Integer Code);
    // Inline: every record written and every weight absorbed passes here,
    // and a history without a limit has nothing to trim.
    void TrimUndo()
    {
        if (UndoLimit != 0 && !UndoSwapped && AllowUndo)
            TrimToLimit();
    }
    // Inline too: a replace-all weighs a few absorbed records per match.
    void WeighAbsorbed(Integer Weight)
    {
        if (Absorb != TAbsorb::Weigh)
            return;
        TrimUndo();
        CurrentUndo().AddWeight(Weight);
    }
    void WeighMirror(Integer Weight);
    // Empties both lists; Modified is whether the document is modified now.
    void ClearUndo(bool Modified);
    bool IsModifiedSinceSave() const;

private:
    void TrimToLimit();

public:
    std::unique_ptr<TUndoList> UndoList;
    std::unique_ptr<TUndoList> RedoList;
    bool UndoSwapped = false;
    Integer UndoBlockCount = 0;
    // The next record is the first of its update.
    bool FirstRecord = false;
    TAbsorb Absorb = TAbsorb::None;
    // The parts of a line record's mirror, kept to be reused line after line.
    std::string MirrorText;
    std::vector<TLineEditOp> MirrorOps;
    bool SavedModified = false;
    Integer SavedUndoIndex = -1;
    bool AllowUndo = true;
    Integer UndoLimit = 0;
};
