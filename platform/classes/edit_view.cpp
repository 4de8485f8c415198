// How the single-line edit shows its text: the selection in the highlight
// colours while it has the focus, the system caret at the caret's end, and
// the text scrolled sideways to keep the caret in view.
#include "platform/classes/edit.h"

#include "platform/classes/control_paint.h"
#include "platform/classes/text_measure.h"
#include "platform/system/caret.h"
#include "platform/system/dc.h"
#include "platform/system/text.h"

namespace {

// The sunken edge's width and the gap between it and the text.
constexpr int kEdgeWidth = 2;
constexpr int kTextGap = 2;

} // namespace

int TEdit::TextLeft()
{
    return kEdgeWidth + kTextGap - ScrollX;
}

int TEdit::TextRight()
{
    return GetClientWidth() - kEdgeWidth - kTextGap;
}

int TEdit::TextRoom()
{
    return std::max(TextRight() - kEdgeWidth - kTextGap, 1);
}

int TEdit::LineTop()
{
    const int room = GetClientHeight() - 2 * kEdgeWidth;
    return kEdgeWidth + (room - FontLineHeight(GetFont())) / 2;
}

int TEdit::WidthOf(int Count)
{
    return Count <= 0 ? 0 : MeasureText(GetFont(), GetText().substr(0, static_cast<std::size_t>(Count)), 0, false).cx;
}

// Widths grow with the count: a binary search for the last boundary left
// of X, then the nearer of it and the next.
int TEdit::IndexAt(int X)
{
    const int x = X - TextLeft();
    int fits = 0, over = static_cast<int>(GetText().size()) + 1;
    while (over - fits > 1) {
        const int mid = fits + (over - fits) / 2;
        (WidthOf(mid) <= x ? fits : over) = mid;
    }
    if (fits < static_cast<int>(GetText().size()) && WidthOf(fits + 1) - x < x - WidthOf(fits))
        ++fits;
    return fits;
}

// Scrolls so that the caret lies inside the text's room (and no more of the
// text's end than needed lies outside it), then moves the system caret.
// Without a window there is nothing to scroll, and asking the room's size
// would make the window before its time.
void TEdit::PlaceCaret()
{
    if (!HandleAllocated())
        return;
    const int room = TextRoom();
    const int caretX = WidthOf(CaretAt);
    int scroll = std::min(ScrollX, std::max(WidthOf(static_cast<int>(GetText().size())) - room + 1, 0));
    if (caretX < scroll)
        scroll = caretX;
    else if (caretX - scroll >= room)
        scroll = caretX - room + 1;
    if (scroll != ScrollX) {
        ScrollX = scroll;
        Invalidate();
    }
    if (Focused())
        SetCaretPos(TextLeft() + caretX, LineTop());
}

void TEdit::WMSetFocus(TMessage& Message)
{
    CreateCaret(GetHandle(), 0, 1, FontLineHeight(GetFont()));
    inherited::Dispatch(Message);
    PlaceCaret();
    ShowCaret(GetHandle());
    Invalidate();
}

void TEdit::WMKillFocus(TMessage& Message)
{
    Dragging = false;
    if (GetCaretState().Owner == GetHandle())
        DestroyCaret();
    Invalidate();
    inherited::Dispatch(Message);
}

void TEdit::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    TRect r = GetClientRect();
    DrawSunkenEdge(canvas, r);
    FillWith(canvas, r, GetEnabled() ? GetColor() : clBtnFace);
    const TRect room{r.Left + kTextGap, r.Top, std::max(TextRight(), r.Left + kTextGap), r.Bottom};
    const HDC dc = canvas->GetHandle();
    const std::string& text = GetText();
    const int top = LineTop();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(GetEnabled() ? GetFont()->GetColor() : clGrayText)));
    ExtTextOut(dc, TextLeft(), top, ETO_CLIPPED, &room, text);
    if (!Focused() || GetSelLength() == 0)
        return;
    // The selected characters drawn again over the highlight, clipped to it.
    TRect band{TextLeft() + WidthOf(GetSelStart()), top, TextLeft() + WidthOf(GetSelStart() + GetSelLength()),
               top + FontLineHeight(GetFont())};
    band.Left = std::max(band.Left, room.Left);
    band.Right = std::min(band.Right, room.Right);
    if (band.IsEmpty())
        return;
    FillWith(canvas, band, clHighlight);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clHighlightText)));
    ExtTextOut(dc, TextLeft(), top, ETO_CLIPPED, &band, text);
}
