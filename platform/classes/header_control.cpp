/*
 * A header control draws a row of sections side by side, and each section's left edge is the sum
 * of the widths before it. The sections live in a THeaderSections collection, whose Update
 * repaints the header. A left press within kGrip pixels of a right edge starts a resize: MouseMove
 * applies it by setting that section's width and fires OnSizing when the width changed. A left
 * press elsewhere marks a section, and releasing over that same section fires OnSectionClick.
 */
#include "platform/classes/header_control.h"

#include "platform/classes/canvas.h"
#include "platform/classes/control_paint.h"
#include "platform/classes/typinfo.h"
#include "platform/system/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// How near the pointer must come to a right edge to grab it.
constexpr int kGrip = 3;

} // namespace

THeaderSection::THeaderSection(TCollection* Collection) : TCollectionItem(Collection) {}

void THeaderSection::SetText(const std::string& Value)
{
    Text = Value;
    Changed(false);
}

void THeaderSection::SetWidth(int Value)
{
    // Clamps into MinWidth..MaxWidth, with the upper bound raised to MinWidth when MaxWidth is
    // smaller, so Min 60 with Max 40 gives 60.
    Width = std::clamp(Value, MinWidth, std::max(MinWidth, MaxWidth));
    Changed(true); // the sections after it move
}

void THeaderSection::SetMinWidth(int Value)
{
    MinWidth = std::max(Value, 0);
    // Reapplies the current width so it meets the new bound.
    SetWidth(Width);
}

void THeaderSection::SetMaxWidth(int Value)
{
    MaxWidth = std::max(Value, 0);
    SetWidth(Width);
}

int THeaderSection::GetLeft() const
{
    int left = 0;
    const TCollection* sections = GetCollection();
    // Sums the widths of the sections before this one; without a collection the left edge is 0.
    for (Integer i = 0; sections && i < GetIndex(); ++i)
        left += static_cast<const THeaderSection*>(sections->GetItem(i))->GetWidth();
    return left;
}

THeaderSections::THeaderSections(THeaderControl* Header)
    : TCollection(THeaderSection::StaticClass()), Header(Header)
{
}

void THeaderSections::Update(TCollectionItem*)
{
    Header->Invalidate();
}

THeaderControl::THeaderControl(TComponent* AOwner)
    : TCustomControl(AOwner), Sections(std::make_unique<THeaderSections>(this))
{
    ControlStyle = TControlStyle{csCaptureMouse, csOpaque};
    SetColor(clBtnFace);
    SetBounds(0, 0, 150, 17);
}

THeaderControl::~THeaderControl()
{
    Destroying();
}

int THeaderControl::DividerAt(int X) const
{
    // Searches from the last section down, so when two dividers are within reach the one of the
    // higher index wins.
    for (Integer i = Sections->GetCount() - 1; i >= 0; --i)
        if (std::abs(X - Sections->GetItem(i)->GetRight()) <= kGrip)
            return i;
    return -1;
}

int THeaderControl::SectionAt(int X) const
{
    for (Integer i = 0; i < Sections->GetCount(); ++i) {
        const THeaderSection* s = Sections->GetItem(i);
        if (X >= s->GetLeft() && X < s->GetRight())
            return i;
    }
    return -1;
}

void THeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    Dragging = DividerAt(X);
    // A press on a divider only drags; Pressed is set only for a press away from the dividers.
    Pressed = Dragging < 0 ? SectionAt(X) : -1;
}

void THeaderControl::MouseMove(TShiftState Shift, int X, int Y)
{
    inherited::MouseMove(Shift, X, Y);
    // Also stops when the dragged index no longer names a section.
    if (Dragging < 0 || Dragging >= Sections->GetCount())
        return;
    THeaderSection* section = Sections->GetItem(Dragging);
    const int before = section->GetWidth();
    // The width follows the pointer's distance from the section's left edge, clamped by SetWidth;
    // OnSizing fires only when the clamped width differs from before.
    section->SetWidth(X - section->GetLeft());
    if (section->GetWidth() != before)
        OnSizing(this, section);
}

void THeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    // A click fires only when the release lands over the section that was pressed; a drag leaves
    // Pressed at -1, so it never clicks.
    const int pressed = std::exchange(Pressed, -1);
    Dragging = -1;
    if (pressed >= 0 && pressed < Sections->GetCount() && SectionAt(X) == pressed)
        OnSectionClick(this, Sections->GetItem(pressed));
}

void THeaderControl::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    FillWith(canvas, client, GetColor());
    for (Integer i = 0; i < Sections->GetCount(); ++i) {
        const THeaderSection* s = Sections->GetItem(i);
        TRect r{s->GetLeft(), client.Top, s->GetRight(), client.Bottom};
        DrawRaisedEdge(canvas, r);
        DrawCaption(canvas, s->GetText(), TRect{r.Left + 3, r.Top, r.Right - 2, r.Bottom},
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, GetEnabled());
    }
}

BEGIN_PUBLISHED(THeaderSection)
    PROPERTY(Text, GetText, SetText),
    PROPERTY(Width, GetWidth, SetWidth).Default(50),
    PROPERTY(MinWidth, GetMinWidth, SetMinWidth).Default(0),
    PROPERTY(MaxWidth, GetMaxWidth, SetMaxWidth).Default(10000),
END_PUBLISHED

BEGIN_PUBLISHED(THeaderControl)
    PROPERTY(Sections, GetSections, SetSections),
END_PUBLISHED
