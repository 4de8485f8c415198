/*
 * Renders a control's background into a cached bitmap the size of the owner's client area, either
 * from a source bitmap (stretched, centred or tiled) or as a striped gradient. Each setter that
 * changes a value calls Changed. Changed re-renders only when HasBackground finds a non-empty
 * client rectangle and, for the bitmap options, a picture with width and height. Rendering ends by
 * invalidating the owner, so the next paint uses the new bitmap.
 */
#include "foundation/control_background.h"

#include "foundation/striped_fill.h"
#include "platform/classes/custom_control.h"
#include "platform/classes/graphics_typinfo.h"

namespace {

// Rounds a positive quotient up and gives 0 for a dividend of zero or less: CeilDiv(10, 4) is 3.
int CeilDiv(int A, int B)
{
    return A <= 0 ? 0 : (A + B - 1) / B;
}

} // namespace

TControlBackground::TControlBackground(TCustomControl* AOwner)
    : Owner(AOwner), Background(std::make_unique<TBitmap>()), Rendered(std::make_unique<TBitmap>())
{
    // Changes to the source picture re-render through Changed.
    Background->OnChange = TNotifyEvent::Bind<&TControlBackground::BackgroundChanged>(this);
}

TControlBackground::~TControlBackground() = default;

TPersistent* TControlBackground::GetOwner() const
{
    return Owner;
}

void TControlBackground::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TControlBackground*>(Source);
    if (!other)
        return inherited::Assign(Source);
    // Copied through the setters, so each value that differs re-renders.
    SetBackground(other->Background.get());
    SetBkgndOption(other->BkgndOption);
    SetGradientBeginColor(other->GradientBeginColor);
    SetGradientEndColor(other->GradientEndColor);
}

bool TControlBackground::HasBackground()
{
    TRect r;
    GetBackgroundRect(r);
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return false;
    // Gradients need no bitmap, only a non-empty rectangle.
    if (BkgndOption == boHorzGradient || BkgndOption == boVertGradient)
        return true;
    return BkgndOption != boNone && Background->GetWidth() > 0 && Background->GetHeight() > 0;
}

void TControlBackground::Changed()
{
    if (HasBackground())
        RenderBackground();
}

void TControlBackground::BackgroundChanged(TObject*)
{
    Changed();
}

void TControlBackground::GetBackgroundRect(TRect& R)
{
    // With no owner or no window handle the rectangle is empty, which makes HasBackground false.
    R = Owner && Owner->HandleAllocated() ? Owner->GetClientRect() : TRect{0, 0, 0, 0};
}

TBrush* TControlBackground::GetBackgroundBrush()
{
    return Owner->GetCanvas()->GetBrush();
}

void TControlBackground::RenderBackground()
{
    if (!HasBackground())
        return;
    TRect r;
    GetBackgroundRect(r);
    const int width = r.Right - r.Left, height = r.Bottom - r.Top;
    Rendered->SetSize(width, height);
    TCanvas* canvas = Rendered->GetCanvas();
    const int bw = Background->GetWidth(), bh = Background->GetHeight();
    switch (BkgndOption) {
    case boStretch:
        canvas->StretchDraw(r, Background.get());
        break;
    case boCenter:
        canvas->SetBrush(GetBackgroundBrush());
        canvas->GetBrush()->SetColor(Owner->GetColor());
        canvas->FillRect(r);
        // With r.Left 0, width 100 and a 40-pixel-wide bitmap, x is (100 - 40) / 2 = 30.
        canvas->Draw((width - (r.Left + bw)) / 2 + r.Left, (height - bh) / 2 + r.Top, Background.get());
        break;
    case boTile: {
        // The loops run up to columns and rows inclusive: width 100 and a 40-pixel tile give
        // columns 3, so tiles start at x = 0, 40, 80 and 120.
        const int columns = CeilDiv(width - r.Left, bw), rows = CeilDiv(height, bh);
        for (int column = 0; column <= columns; ++column)
            for (int row = 0; row <= rows; ++row)
                canvas->Draw(bw * column + r.Left, bh * row, Background.get());
        break;
    }
    case boHorzGradient:
    case boVertGradient:
        FillStripedGradient(canvas, width, height, GradientBeginColor, GradientEndColor,
                            BkgndOption == boVertGradient);
        break;
    case boNone:
        break;
    }
    if (Owner)
        Owner->Invalidate();
}

void TControlBackground::SetBackground(TBitmap* Value)
{
    Background->Assign(Value);
}

void TControlBackground::SetBkgndOption(TBkgndOption Value)
{
    if (Value == BkgndOption)
        return;
    BkgndOption = Value;
    Changed();
    // Invalidated here as well, since Changed renders nothing for boNone.
    if (Owner)
        Owner->Invalidate();
}

void TControlBackground::SetGradientBeginColor(TColor Value)
{
    if (Value == GradientBeginColor)
        return;
    GradientBeginColor = Value;
    Changed();
}

void TControlBackground::SetGradientEndColor(TColor Value)
{
    if (Value == GradientEndColor)
        return;
    GradientEndColor = Value;
    Changed();
}

BEGIN_PUBLISHED(TControlBackground)
    PROPERTY(Background, GetBackground, SetBackground),
    PROPERTY(BkgndOption, GetBkgndOption, SetBkgndOption).Default(boNone),
    PROPERTY(GradientBeginColor, GetGradientBeginColor, SetGradientBeginColor).As(ColorTypeInfo()).Default(clBlue),
    PROPERTY(GradientEndColor, GetGradientEndColor, SetGradientEndColor).As(ColorTypeInfo()).Default(clBlack),
END_PUBLISHED
