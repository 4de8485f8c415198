// The scroll bars' published properties as the control reads them, and the
// wheel's remainder.
#include "editor/memo_scroll_room.h"

TScrollStyle TCustomDCMemo::GetScrollBars() const
{
    return ScrollRoom->ScrollBars;
}

bool TCustomDCMemo::GetHideScrollBars() const
{
    return ScrollRoom->HideScrollBars;
}

Integer TCustomDCMemo::GetHorzMaxPos() const
{
    return ScrollRoom->HorzMaxPos;
}

Integer TCustomDCMemo::GetWheelAccumulator() const
{
    return ScrollRoom->WheelAccumulator;
}
