/*
 * Tests the undo store in TSourceUndoRoom by driving its public fields (FirstRecord,
 * UndoBlockCount, Absorb, UndoLimit, SavedUndoIndex, UndoSwapped) directly before calling
 * NewUndoRecord or RecordMove. The tests cover when a cursor move merges into the move before it,
 * how absorbed records add weight or vanish, and how a size limit trims the oldest updates while
 * keeping the saved-state index in step. They also check that UndoSwapped exchanges which list is
 * reported as undo and which as redo. Each case builds a fresh room.
 */
#include "textsource/source_undo_room.h"

#include <gtest/gtest.h>

namespace {

// One change code for every record; a move only merges with one written under the same code.
constexpr Integer Code = 5;

// Writes one record as the first of a new update, tagged with Tag.
void NewUpdate(TSourceUndoRoom& Room, Integer Tag)
{
    // FirstRecord set makes the record open a new update, so each call here is a separate update
    // that trimming can cut on its own.
    Room.FirstRecord = true;
    TUndoRecord* record = Room.NewUndoRecord(ukInsert, 1, Code);
    ASSERT_NE(record, nullptr);
    record->Int1 = Tag;
}

} // namespace

TEST(SourceUndoRoom, AMoveJoinsTheMoveBeforeItAlongALineInTheSameUpdateAndCode)
{
    struct TRow {
        const char* Name;
        Integer FirstLineDelta;
        bool NewUpdate;
        Integer SecondCode;
        bool OpenBlock;
        bool Joins;
    };
    const TRow rows[] = {
        {"along one line", 0, false, Code, false, true},
        {"after a move to another line", 1, false, Code, false, false},
        {"in the next update", 0, true, Code, false, false},
        {"under another change code", 0, false, Code + 1, false, false},
        {"once an undo block is open", 0, false, Code, true, false},
    };
    for (const TRow& row : rows) {
        TSourceUndoRoom room;
        room.FirstRecord = true;
        room.RecordMove(row.FirstLineDelta, 2, Code);
        // FirstRecord false keeps the second move inside the first move's update.
        room.FirstRecord = row.NewUpdate;
        room.UndoBlockCount = row.OpenBlock ? 1 : 0;
        // The first move covers 2 and the second 3; a merged record's Int2 holds the sum 2 + 3 =
        // 5, while an unmerged last record keeps 3. The list weight is 2 either way.
        room.RecordMove(0, 3, row.SecondCode);
        const TUndoList& list = room.GetUndoList();
        ASSERT_EQ(list.Count(), row.Joins ? 1 : 2) << row.Name;
        EXPECT_EQ(list.Last().Int2, row.Joins ? 5 : 3) << row.Name;
        EXPECT_EQ(list.Weight(), 2) << row.Name;
    }
}

TEST(SourceUndoRoom, AbsorbedRecordsWeighIntoTheNewestOrAreDropped)
{
    using TAbsorb = TSourceUndoRoom::TAbsorb;
    const struct {
        TAbsorb Absorb;
        Integer Weight;
    } rows[] = {{TAbsorb::Weigh, 1 + 2 + 1}, {TAbsorb::Drop, 1}};
    for (const auto& row : rows) {
        TSourceUndoRoom room;
        NewUpdate(room, 0);
        // While Absorb is set, NewUndoRecord returns nullptr and the list keeps its one record.
        // Weigh adds the absorbed counts to it (1 + 2 + 1 = 4), while Drop leaves only the first
        // record's 1.
        room.Absorb = row.Absorb;
        EXPECT_EQ(room.NewUndoRecord(ukDelete, 2, Code), nullptr);
        room.RecordMove(0, 1, Code);
        EXPECT_EQ(room.GetUndoList().Count(), 1);
        EXPECT_EQ(room.GetUndoList().Weight(), row.Weight);
    }
}

// With a limit of 10 the history runs to 111 records before the oldest
// updates are cut; a saved state the cut passes is gone, one after it is
// found again at its new index.
TEST(SourceUndoRoom, TrimmingCutsTheOldestUpdatesAndFollowsTheSavedState)
{
    // A save after update 5 falls in the part that is cut; a save after update 104 survives the
    // cut.
    for (const Integer saved : {5, 104}) {
        TSourceUndoRoom room;
        room.UndoLimit = 10;
        for (Integer i = 0; i < 120; ++i) {
            NewUpdate(room, i);
            if (i == saved) {
                room.SavedUndoIndex = room.CurrentUndo().LastModifying();
                room.SavedModified = false;
            }
        }
        const TUndoList& list = room.GetUndoList();
        EXPECT_LT(list.Count(), 120) << saved;
        EXPECT_LE(list.Weight(), 10 + 100 + 1) << saved;
        EXPECT_EQ(list.Last().Int1, 119) << saved;
        // 120 - Count is the number of oldest updates removed; a saved index among them becomes -1
        // and SavedModified turns true.
        if (saved < 120 - list.Count()) {
            EXPECT_EQ(room.SavedUndoIndex, -1);
            EXPECT_TRUE(room.SavedModified);
        } else {
            ASSERT_GE(room.SavedUndoIndex, 0);
            EXPECT_EQ(list[room.SavedUndoIndex].Int1, saved);
            EXPECT_FALSE(room.SavedModified);
        }
        EXPECT_TRUE(room.IsModifiedSinceSave()) << saved;
        // Once the undo list is cleared, the room no longer reports a change since the save.
        room.ClearUndo(false);
        EXPECT_TRUE(list.Empty());
        EXPECT_FALSE(room.IsModifiedSinceSave()) << saved;
    }
}

TEST(SourceUndoRoom, ARedoSwapsTheListsRecordsGoTo)
{
    TSourceUndoRoom room;
    NewUpdate(room, 1);
    // After the swap, record 1's list is the one GetRedoList returns, and the next update goes to
    // the list GetUndoList returns.
    room.UndoSwapped = true;
    NewUpdate(room, 2);
    EXPECT_EQ(room.GetRedoList().Last().Int1, 1);
    EXPECT_EQ(room.GetUndoList().Last().Int1, 2);
    EXPECT_EQ(&room.CurrentUndo(), &room.GetUndoList());
    EXPECT_EQ(&room.OtherUndo(), &room.GetRedoList());
}
