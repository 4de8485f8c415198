#include "tests/textsource/source_fixture.h"

#include "textsource/source_block_room.h"

#include <gtest/gtest.h>

// A stream's corners are a half-open span, a block's columns include both
// edges; a selection of no type is never empty.
TEST(SourceBlockRoom, ASelectionIsEmptyWhenItsCornersEncloseNothing)
{
    const struct {
        TSelectionType Type;
        TTextPos TopLeft, BottomRight;
        bool Empty;
    } rows[] = {
        {stNone, At(3, 0), At(1, 0), false},
        {stStream, At(2, 1), At(2, 1), true},
        {stStream, At(3, 1), At(2, 1), true},
        {stStream, At(5, 1), At(0, 2), false},
        {stStream, At(0, 2), At(5, 1), true},
        {stBlock, At(2, 1), At(2, 1), false},
        {stBlock, At(3, 1), At(2, 4), true},
        {stBlock, At(1, 4), At(2, 1), true},
    };
    for (const auto& row : rows) {
        TSourceBlockRoom room;
        room.PlaceSelection(row.Type, row.TopLeft, row.BottomRight);
        EXPECT_EQ(room.SelectionIsEmpty(), row.Empty)
            << int(row.Type) << " " << row.TopLeft.Column.Value << "," << row.TopLeft.Line << " "
            << row.BottomRight.Column.Value << "," << row.BottomRight.Line;
    }
}
