// Scrolling in its simplest form: whole-row scrolling by text lines. The
// scrolling aspect replaces these bodies.
#include "editor/dc_memo.h"

#include <algorithm>

void TCustomDCMemo::SetTopLine(Integer Value)
{
    Value = std::clamp(Value, 0, std::max(0, GetTextSource()->GetLineCount() - 1));
    if (Value == TopLine)
        return;
    TopLine = Value;
    Invalidate();
}

void TCustomDCMemo::SetLeftColumn(Integer Value)
{
    Value = std::max(0, Value);
    if (Value == LeftColumn)
        return;
    LeftColumn = Value;
    Invalidate();
}

bool TCustomDCMemo::IsPositionVisible(TTextPos P)
{
    return P.Line >= TopLine && P.Line <= TopLine + GetPageSize();
}

void TCustomDCMemo::CenterCursorLine()
{
    SetTopLine(GetTextSource()->GetCursor().Line - GetPageSize() / 2);
}

void TCustomDCMemo::ScrollLineUp() { SetTopLine(TopLine - 1); }
void TCustomDCMemo::ScrollLineDown() { SetTopLine(TopLine + 1); }
void TCustomDCMemo::ScrollColumns(Integer Delta) { SetLeftColumn(LeftColumn + Delta); }

void TCustomDCMemo::ScrollPointIntoView(TTextPos P)
{
    if (P.Line < TopLine)
        SetTopLine(P.Line);
    else if (P.Line > TopLine + GetPageSize())
        SetTopLine(P.Line - GetPageSize());
}

void TCustomDCMemo::ScrollContent(Integer, Integer)
{
    Invalidate();
}
