/*
 * Keeps Min <= Position <= Max: each bound setter drags the other bound along and then clamps
 * Position again. Arithmetic on the position and the range is done in Int64, so wide spans between
 * Min and Max do not overflow int.
 */
#include "platform/classes/progress_bar.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/typinfo.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetMin(int Value)
{
    Min = Value;
    // Raising Min above Max moves Max with it, e.g. Min 150 with Max 100 makes both 150.
    Max = std::max(Max, Min);
    // Clamps the current position into the new range, repainting only if it moved.
    SetPosition(Position);
    Invalidate();
}

void TProgressBar::SetMax(int Value)
{
    Max = Value;
    Min = std::min(Min, Max);
    SetPosition(Position);
    Invalidate();
}

void TProgressBar::SetPosition(int Value)
{
    Value = std::clamp(Value, Min, Max);
    if (Value == Position)
        return;
    Position = Value;
    Invalidate();
}

void TProgressBar::StepBy(int Delta)
{
    SetPosition(static_cast<int>(std::clamp<Int64>(Int64{Position} + Delta, Min, Max)));
}

void TProgressBar::StepIt()
{
    const Int64 next = Int64{Position} + Step;
    // Past Max the position wraps to Min plus the overshoot modulo the range size: with Min 0, Max
    // 100, Position 95 and Step 10, next is 105 and the position becomes (105-100-1)%101 = 4.
    if (next <= Max)
        StepBy(Step);
    else
        SetPosition(Min + static_cast<int>((next - Max - 1) % (Int64{Max} - Min + 1)));
}

int TProgressBar::FilledWidth()
{
    const Int64 range = Int64{Max} - Min;
    // Scales the offset from Min to the client width, and an empty range gives 0; e.g. Min 0, Max
    // 100, Position 25 and width 200 give 50.
    return range <= 0 ? 0 : static_cast<int>((Int64{Position} - Min) * GetClientWidth() / range);
}

void TProgressBar::Paint()
{
    TCanvas* canvas = GetCanvas();
    TRect r = GetClientRect();
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight);
    FillWith(canvas, r, clBtnFace);
    const Int64 range = Int64{Max} - Min;
    if (range <= 0)
        return;
    const int filled = static_cast<int>((Int64{Position} - Min) * r.Width() / range);
    FillWith(canvas, TRect{r.Left, r.Top, r.Left + filled, r.Bottom}, clHighlight);
}

BEGIN_PUBLISHED(TProgressBar)
    PROPERTY(Min, GetMin, SetMin).Default(0),
    PROPERTY(Max, GetMax, SetMax).Default(100),
    PROPERTY(Position, GetPosition, SetPosition).Default(0),
    PROPERTY(Step, GetStep, SetStep).Default(10),
END_PUBLISHED
