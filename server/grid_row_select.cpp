/*
 * Selects a grid row and scrolls the grid so that a row outside the view ends up as the last
 * visible one.
 */
#include "server/grid_row_select.h"

#include "platform/classes/string_grid.h"

void SelectGridRowInView(TStringGrid& Grid, int Row)
{
    if (Row < 0 || Row >= Grid.GetRowCount())
        return;
    const int visible = Grid.VisibleRowCount();
    const int top = Grid.GetTopRow();
    Grid.SetRow(Row);
    if (Row < top || Row >= top + visible)
        Grid.SetTopRow(Row < visible ? 0 : Row - visible + 1);
}
