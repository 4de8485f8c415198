// The paint pass: the left band, the gutter, then the text area, painted
// into an off-screen bitmap over the background picture when there is one.
#include "editor/dc_memo.h"

#include "editor/memo_look_room.h"
#include "editor/memo_paint_room.h"
#include "editor/memo_painter.h"
#include "editor/saved_dc.h"
#include "platform/classes/bitmap.h"

#include <algorithm>

namespace {

void FillWithin(TCanvas* Canvas, const TRect& Rect, const TRect& Clip, TColor Color)
{
    const TRect r = IntersectOf(Rect, Clip);
    if (r.IsEmpty())
        return;
    Canvas->GetBrush()->SetColor(Color);
    Canvas->FillRect(r);
}

} // namespace

TCanvas* TCustomDCMemo::GetPaintCanvas()
{
    if (PaintRoom->PaintCanvas)
        return PaintRoom->PaintCanvas;
    return HandleAllocated() ? GetCanvas() : nullptr;
}

void TCustomDCMemo::SetPaintColors(TColor FontColor, TColor BackColor)
{
    TCanvas* canvas = GetPaintCanvas();
    if (!canvas)
        return;
    const bool printing = GetPrinting();
    if (!printing || GetPrintOptions().Contains(poInColor))
        canvas->GetFont()->SetColor(FontColor);
    if (!printing)
        canvas->GetBrush()->SetColor(BackColor);
}

void TCustomDCMemo::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(Font.get());
    TRect clip = canvas->GetClipRect();
    if (HasClipOverride()) {
        // A metafile page is as large as the metafile, whatever the client.
        const TSize size = GetMetafilePaintSize();
        clip.Right = clip.Left + size.cx;
        clip.Bottom = clip.Top + size.cy;
    }
    if (UseMonoFont) {
        const Integer h = GetLineHeight();
        clip.Top -= ((clip.Top % h) + h) % h;
    }
    PaintRoom->PaintClip = clip;
    const Integer height = GetClientHeight() + 1;
    const Integer gutter = GetGutterWidth();
    if (Options.Contains(moLeftIndent) && LeftIndent > 0)
        FillWithin(canvas, TRect{gutter, 0, ClampToClient(Int64(gutter) + LeftIndent), height}, clip, GetColor());
    if (HasCollapseColumn())
        FillWithin(canvas, TRect{GetTextLeft() - GetLineHeight(), 0, GetTextLeft(), height}, clip, GetColor());
    PaintGutter(canvas, clip);

    if (!LookRoom->MemoBackground->HasBackground()) {
        TMemoPainter(*this, canvas).PaintTextArea(clip, false);
        return;
    }
    // The picture goes first into a bitmap of the client's size, the text
    // over it, and only the text area is copied to the window.
    const TRect client{0, 0, GetClientWidth(), GetClientHeight()};
    TBitmap picture;
    picture.SetSize(client.Right, client.Bottom);
    TCanvas* off = picture.GetCanvas();
    if (TBitmap* rendered = LookRoom->MemoBackground->GetBitmap(); rendered && !rendered->GetEmpty())
        off->CopyRect(client, rendered->GetCanvas(), client);
    struct TReset {
        TCanvas*& Canvas;
        ~TReset() { Canvas = nullptr; }
    } reset{PaintRoom->PaintCanvas};
    PaintRoom->PaintCanvas = off;
    off->SetFont(Font.get());
    TMemoPainter(*this, off).PaintTextArea(clip, true);
    const Integer left = HasCollapseColumn() ? GetTextLeft() - GetLineHeight() : GetTextLeft();
    const TRect area = IntersectOf(TRect{left, 0, client.Right, client.Bottom}, clip);
    if (!area.IsEmpty())
        canvas->CopyRect(area, off, area);
}

bool TCustomDCMemo::IsHighlightRow(Integer Row)
{
    return Focused() && LookRoom->LineHighlight->GetVisible() &&
           Row == TextToDisplayPos(GetTextSource()->GetCursor()).Row;
}

void TCustomDCMemo::DrawLineHighlight(TCanvas* Canvas, TRect R)
{
    if (!LookRoom->MemoBackground->HasBackground())
        R.Left = std::max(R.Left, GetTextLeft());
    TBrush* brush = LookRoom->LineHighlight->GetBrush();
    if (brush->GetStyle() == bsClear) {
        // A clear brush shows what lies under the row.
        if (!LookRoom->MemoBackground->HasBackground())
            Canvas->FillRect(R);
    } else {
        Canvas->SetBrush(brush);
        Canvas->FillRect(R);
    }
    TPen* pen = Canvas->GetPen();
    const int width = pen->GetWidth();
    const TPenStyle style = pen->GetStyle();
    const TColor color = pen->GetColor();
    Canvas->SetPen(LookRoom->LineHighlight->GetPen());
    const int w = LookRoom->LineHighlight->GetPen()->GetWidth();
    const bool twice = LookRoom->LineHighlight->GetShape() == shDoubleLine;
    const auto line = [&](int Y) {
        Canvas->MoveTo(R.Left, Y);
        Canvas->LineTo(R.Right, Y);
    };
    {
        // A wide pen's line at the row's head would reach into the row
        // above, which is not repainted when the highlight moves on.
        const TSavedDc saved(Canvas->GetHandle());
        IntersectClipRect(Canvas->GetHandle(), R.Left, R.Top, R.Right, R.Bottom);
        if (twice)
            line(R.Top + w - 1);
        line(R.Bottom - 1);
        if (w == 2) {
            if (twice)
                line(R.Top);
            line(R.Bottom - 2);
        }
    }
    pen->SetWidth(width);
    pen->SetStyle(style);
    pen->SetColor(color);
}

const TRect& TCustomDCMemo::GetPaintClip() const
{
    return PaintRoom->PaintClip;
}
