// Selecting a row of a list grid in the dialogs and bringing it into view.
#pragma once

class TStringGrid;

// Selects Row across the columns. A row outside the rows shown before the
// move becomes the last one shown, unless it lies on the first screenful,
// which scrolls to the top. Judged before the move, since the grid scrolls
// a new row into view itself, by as little as it can. A row outside the
// grid selects nothing.
void SelectGridRowInView(TStringGrid& Grid, int Row);
