/*
 * Wraps a device context. The canvas owns a font, pen and brush whose change events reselect them
 * into the current context. It records the context's own objects when a handle is set and restores
 * them when it lets go. Drawing methods fetch the context through GetHandle, which may make one
 * through the virtual CreateHandle. Each call that alters pixels then raises OnChange through
 * Changed.
 */
#include "platform/classes/canvas.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/graphic.h"
#include "platform/system/bitmaps.h"
#include "platform/system/draw.h"
#include "platform/system/text.h"

namespace {

COLORREF Rgb(TColor Color)
{
    return static_cast<COLORREF>(ColorToRGB(Color));
}

// The canvas's pen modes in order, as the system's line mix modes.
constexpr int PenModes[] = {R2_BLACK, R2_WHITE, R2_NOP, R2_NOT, R2_COPYPEN, R2_NOTCOPYPEN,
                            R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,
                            R2_NOTMERGEPEN, R2_MASKPEN, R2_NOTMASKPEN, R2_XORPEN, R2_NOTXORPEN};

} // namespace

TCanvas::TCanvas() : font(std::make_unique<TFont>()), pen(std::make_unique<TPen>()), brush(std::make_unique<TBrush>())
{
    // Each edit to the owned font, pen or brush reaches the held context at once; with no context
    // the Select methods return without doing anything.
    font->OnChange = TNotifyEvent::Bind<&TCanvas::SelectFont>(this);
    pen->OnChange = TNotifyEvent::Bind<&TCanvas::SelectPen>(this);
    brush->OnChange = TNotifyEvent::Bind<&TCanvas::SelectBrush>(this);
}

TCanvas::~TCanvas()
{
    // The context's own objects go back before the members are destroyed, so the context is not
    // left holding the canvas's font, pen or brush.
    Deselect();
}

HDC TCanvas::GetHandle()
{
    if (!handle)
        CreateHandle();
    // CreateHandle may leave handle 0, as the base version does, so handle is checked a second
    // time.
    if (!handle)
        throw EInvalidOperation(Consts::SNoCanvasHandle);
    return handle;
}

void TCanvas::SetHandle(HDC Value)
{
    if (Value == handle)
        return;
    // The previous context gets its own objects back before the new one is taken.
    Deselect();
    handle = Value;
    if (!handle)
        return;
    // The new context's objects are saved before the canvas selects its own, so Deselect can
    // restore exactly them.
    oldFont = GetCurrentObject(handle, OBJ_FONT);
    oldPen = GetCurrentObject(handle, OBJ_PEN);
    oldBrush = GetCurrentObject(handle, OBJ_BRUSH);
    SelectFont();
    SelectPen();
    SelectBrush();
}

void TCanvas::Deselect()
{
    if (!handle)
        return;
    SelectObject(handle, oldFont);
    SelectObject(handle, oldPen);
    SelectObject(handle, oldBrush);
    // Only the handle is cleared; the context itself stays for its owner to delete.
    handle = 0;
}

void TCanvas::SelectFont(TObject*)
{
    if (!handle)
        return;
    SelectObject(handle, font->GetHandle());
    SetTextColor(handle, Rgb(font->GetColor()));
}

void TCanvas::SelectPen(TObject*)
{
    if (!handle)
        return;
    SelectObject(handle, pen->GetHandle());
    // The pen's mode indexes PenModes in order, e.g. mode 4 selects R2_COPYPEN.
    SetROP2(handle, PenModes[pen->GetMode()]);
}

void TCanvas::SelectBrush(TObject*)
{
    if (!handle)
        return;
    SelectObject(handle, brush->GetHandle());
    SetBkColor(handle, Rgb(brush->GetColor()));
    // Only a solid brush fills the background behind text; any other style leaves what is
    // underneath showing.
    SetBkMode(handle, brush->GetStyle() == bsSolid ? OPAQUE : TRANSPARENT);
}

TRect TCanvas::GetClipRect()
{
    TRect r;
    GetClipBox(GetHandle(), r);
    return r;
}

TPoint TCanvas::GetPenPos()
{
    TPoint p;
    GetCurrentPositionEx(GetHandle(), p);
    return p;
}

TColor TCanvas::GetPixel(int X, int Y)
{
    return static_cast<TColor>(::GetPixel(GetHandle(), X, Y));
}

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    ::SetPixel(GetHandle(), X, Y, Rgb(Color));
    Changed();
}

TSize TCanvas::TextExtent(const std::string& Text)
{
    TSize size;
    GetTextExtentPoint32(GetHandle(), Text, size);
    return size;
}

void TCanvas::TextOut(int X, int Y, const std::string& Text)
{
    ExtTextOut(GetHandle(), X, Y, 0, nullptr, Text);
    Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const std::string& Text)
{
    // ETO_CLIPPED keeps the text inside Rect; ETO_OPAQUE also fills Rect with the background
    // colour, which SelectBrush set from the brush.
    const UINT options = ETO_CLIPPED | (brush->GetStyle() != bsClear ? UINT{ETO_OPAQUE} : 0u);
    ExtTextOut(GetHandle(), X, Y, options, &Rect, Text);
    Changed();
}

void TCanvas::FillRect(const TRect& Rect)
{
    ::FillRect(GetHandle(), Rect, brush->GetHandle());
    Changed();
}

void TCanvas::FrameRect(const TRect& Rect)
{
    ::FrameRect(GetHandle(), Rect, brush->GetHandle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& Rect)
{
    ::DrawFocusRect(GetHandle(), Rect);
    Changed();
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom)
{
    ::Rectangle(GetHandle(), Left, Top, Right, Bottom);
    Changed();
}

void TCanvas::MoveTo(int X, int Y)
{
    // Moving the pen draws nothing, so Changed is not raised.
    MoveToEx(GetHandle(), X, Y, nullptr);
}

void TCanvas::LineTo(int X, int Y)
{
    ::LineTo(GetHandle(), X, Y);
    Changed();
}

void TCanvas::Polygon(std::span<const TPoint> Points)
{
    ::Polygon(GetHandle(), Points);
    Changed();
}

void TCanvas::Polyline(std::span<const TPoint> Points)
{
    ::Polyline(GetHandle(), Points);
    Changed();
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic)
{
    // A null or empty graphic draws nothing; otherwise it is drawn at its own size, e.g. a 16 by
    // 16 graphic at (10, 20) fills (10, 20)-(26, 36).
    if (Graphic && !Graphic->GetEmpty())
        StretchDraw(TRect{X, Y, X + Graphic->GetWidth(), Y + Graphic->GetHeight()}, Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic)
{
    if (!Graphic)
        return;
    Graphic->DrawOn(this, Rect);
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect)
{
    // Both canvases must supply a handle; when Dest and SourceRect differ in size, the copy is
    // stretched or shrunk to fit Dest.
    StretchBlt(GetHandle(), Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source->GetHandle(), SourceRect.Left,
               SourceRect.Top, SourceRect.Width(), SourceRect.Height(), copyMode);
    Changed();
}
