/*
 * Builds the editor's display helpers. There are shared defaults for pens, brushes and the memo
 * font, and settings objects for the line separator, the current-line highlight and the special
 * symbols, each of which repaints the memo when a value changes. The gutter background draws a
 * two-colour edge. Counted-string streaming stores the end-of-line and end-of-file strings as
 * binary properties. The published tables at the end expose these settings with their defaults.
 */
#include "editor/memo_display.h"

#include "editor/dc_memo.h"
#include "platform/classes/exception.h"
#include "platform/classes/filer.h"
#include "platform/classes/stream.h"

#include <algorithm>
#include <cstdint>

// Default one-pixel solid grey pen, with the given change handler attached.
void SetupPen(TPen* Pen, const TNotifyEvent& OnChange)
{
    Pen->SetWidth(1);
    Pen->SetStyle(psSolid);
    Pen->SetColor(clGrayText);
    Pen->OnChange = OnChange;
}

void SetupBrush(TBrush* Brush, const TNotifyEvent& OnChange)
{
    Brush->SetColor(clBtnFace);
    Brush->SetStyle(bsSolid);
    Brush->OnChange = OnChange;
}

void SetupMemoFont(TFont* Font, const TNotifyEvent& OnChange)
{
    Font->SetName("Courier New");
    Font->SetSize(10);
    Font->SetColor(clBlack);
    Font->OnChange = OnChange;
}

// --- TLineSeparator -----------------------------------------------------------

TLineSeparator::TLineSeparator(TCustomDCMemo* AMemo) : Memo(AMemo), Pen(std::make_unique<TPen>()) {}

TLineSeparator::~TLineSeparator() = default;

void TLineSeparator::Assign(TPersistent* Source)
{
    // A source of any other type goes to the base Assign.
    auto* other = dynamic_cast<TLineSeparator*>(Source);
    if (!other)
        return inherited::Assign(Source);
    SetOptions(other->Options);
    SetPen(other->Pen.get());
}

void TLineSeparator::SetPen(TPen* Value)
{
    Pen->Assign(Value);
    // The width is capped at 2. For example, a pen of width 5 is stored with width 2.
    Pen->SetWidth(std::min(Pen->GetWidth(), 2));
}

void TLineSeparator::SetOptions(TSeparatorOptions Value)
{
    if (Value == Options)
        return;
    Options = Value;
    if (Memo)
        Memo->Invalidate();
    Changed();
}

void TLineSeparator::Changed()
{
    // Repaints only when drawing of line separators is turned on.
    if (Memo && Options.Contains(moDrawLineSeparator))
        Memo->Invalidate();
}

void TLineSeparator::PenChanged(TObject*)
{
    if (Pen->GetWidth() >= 3)
        Pen->SetWidth(2);
    else
        Changed();
}

// --- TLineHighlight -----------------------------------------------------------

TLineHighlight::TLineHighlight(TCustomDCMemo* AMemo)
    : Memo(AMemo), Pen(std::make_unique<TPen>()), Brush(std::make_unique<TBrush>())
{
    Pen->OnChange = TNotifyEvent::Bind<&TLineHighlight::PenChanged>(this);
    Brush->OnChange = TNotifyEvent::Bind<&TLineHighlight::BrushChanged>(this);
}

TLineHighlight::~TLineHighlight() = default;

void TLineHighlight::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TLineHighlight*>(Source);
    if (!other)
        return inherited::Assign(Source);
    SetVisible(other->Visible);
    SetPen(other->Pen.get());
    SetBrush(other->Brush.get());
}

void TLineHighlight::SetVisible(bool Value)
{
    if (Value == Visible)
        return;
    Visible = Value;
    Changed();
}

void TLineHighlight::SetShape(TShapeHighlightType Value)
{
    if (Value == Shape)
        return;
    Shape = Value;
    Changed();
}

void TLineHighlight::Changed()
{
    if (Memo) {
        // Only the caret's line is repainted, because that is the line the highlight draws on.
        const Integer line = Memo->GetTextSource()->GetCursor().Line;
        Memo->RepaintLines(line, line, false);
    }
}

void TLineHighlight::PenChanged(TObject*)
{
    // Setting width 2 fires the pen's OnChange again, which re-enters here with width 2 and
    // repaints through Changed. A width of 3 or more therefore repaints once, clamped to 2.
    if (Pen->GetWidth() >= 3)
        Pen->SetWidth(2);
    else
        Changed();
}

void TLineHighlight::BrushChanged(TObject*)
{
    Changed();
}

// --- TSpecialSymbols ----------------------------------------------------------

TSpecialSymbols::TSpecialSymbols(TCustomDCMemo* AMemo) : Memo(AMemo) {}

void TSpecialSymbols::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TSpecialSymbols*>(Source);
    // A source of another type is ignored and does not go to the base class.
    if (!other)
        return;
    // The two strings are set directly, and a single Changed at the end covers them.
    EOLString = other->EOLString;
    EOFString = other->EOFString;
    SetSpaceChar(other->SpaceChar);
    SetTabChar(other->TabChar);
    Changed();
}

void TSpecialSymbols::Changed()
{
    // Repaints only when the memo draws special symbols.
    if (Memo && Memo->GetOptions().Contains(moDrawSpecialSymbols))
        Memo->Invalidate();
}

void TSpecialSymbols::SetEOLString(const std::string& Value)
{
    if (Value == EOLString)
        return;
    EOLString = Value;
    Changed();
}

void TSpecialSymbols::SetEOFString(const std::string& Value)
{
    if (Value == EOFString)
        return;
    EOFString = Value;
    Changed();
}

void TSpecialSymbols::SetSpaceChar(char Value)
{
    if (Value == SpaceChar)
        return;
    SpaceChar = Value;
    Changed();
}

void TSpecialSymbols::SetTabChar(char Value)
{
    if (Value == TabChar)
        return;
    TabChar = Value;
    Changed();
}

std::string ReadCountedString(TStream* Stream)
{
    std::uint8_t raw[4];
    Stream->ReadBuffer(raw, 4);
    // The 4-byte count is little-endian. For example, the bytes 03 00 00 00 give 3.
    const std::int32_t count =
        static_cast<std::int32_t>(raw[0] | raw[1] << 8 | raw[2] << 16 | static_cast<std::uint32_t>(raw[3]) << 24);
    const Int64 left = Stream->GetSize() - Stream->GetPosition();
    // A negative count, or one larger than the bytes left in the stream, throws before anything is
    // allocated.
    if (count < 0 || count > left)
        throw EReadError("Invalid string length " + std::to_string(count));
    std::string text(static_cast<std::size_t>(count), '\0');
    if (count > 0)
        Stream->ReadBuffer(text.data(), count);
    return text;
}

void WriteCountedString(TStream* Stream, const std::string& Value)
{
    // The size is written as 32 bits, low byte first, to match ReadCountedString.
    const auto count = static_cast<std::uint32_t>(Value.size());
    const std::uint8_t raw[4] = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
                                 static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 24)};
    Stream->WriteBuffer(raw, 4);
    if (count > 0)
        Stream->WriteBuffer(Value.data(), static_cast<Integer>(count));
}

void TSpecialSymbols::ReadEOL(TStream* Stream)
{
    SetEOLString(ReadCountedString(Stream));
}

void TSpecialSymbols::WriteEOL(TStream* Stream)
{
    WriteCountedString(Stream, EOLString);
}

void TSpecialSymbols::ReadEOF(TStream* Stream)
{
    SetEOFString(ReadCountedString(Stream));
}

void TSpecialSymbols::WriteEOF(TStream* Stream)
{
    WriteCountedString(Stream, EOFString);
}

void TSpecialSymbols::DefineProperties(TFiler* Filer)
{
    inherited::DefineProperties(Filer);
    // EOLString and EOFString are published with Stored(false), so they are saved only through
    // these binary properties.
    Filer->DefineBinaryProperty("EOLStringBinary", TStreamProc::Bind<&TSpecialSymbols::ReadEOL>(this),
                                TStreamProc::Bind<&TSpecialSymbols::WriteEOL>(this), true);
    Filer->DefineBinaryProperty("EOFStringBinary", TStreamProc::Bind<&TSpecialSymbols::ReadEOF>(this),
                                TStreamProc::Bind<&TSpecialSymbols::WriteEOF>(this), true);
}

// --- TGutterBackground --------------------------------------------------------

TGutterBackground::TGutterBackground(TCustomDCMemo* AMemo) : TControlBackground(AMemo), Memo(AMemo) {}

void TGutterBackground::GetBackgroundRect(TRect& R)
{
    // With no window handle the rectangle is empty. Otherwise it covers the shown gutter and runs
    // one pixel past the client height.
    R = Memo->HandleAllocated() ? TRect{0, 0, Memo->GetShownGutterWidth(), Memo->GetClientHeight() + 1}
                                : TRect{0, 0, 0, 0};
}

TBrush* TGutterBackground::GetBackgroundBrush()
{
    return Memo->GetGutterBrush();
}

void TGutterBackground::RenderBackground()
{
    inherited::RenderBackground();
    if (!HasBackground())
        return;
    TBitmap* bitmap = GetBitmap();
    // The edge is drawn two pixels in from the right of the bitmap, so both of its lines fit
    // inside it.
    DrawGutterEdge(bitmap->GetCanvas(), TRect{0, 0, bitmap->GetWidth(), Memo->GetClientHeight() + 1},
                   bitmap->GetWidth() - 2, Memo->GetGutterLineColor(), Memo->GetGutterBackColor());
}

void DrawGutterEdge(TCanvas* Canvas, const TRect& Rect, int X, TColor OuterColor, TColor InnerColor)
{
    TPen* pen = Canvas->GetPen();
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    pen->SetColor(InnerColor);
    // The inner colour goes at X and the outer at X+1. Each line runs to Bottom+1 because LineTo
    // stops short of its end point. The canvas pen is left with the outer colour.
    Canvas->MoveTo(X, Rect.Top);
    Canvas->LineTo(X, Rect.Bottom + 1);
    pen->SetColor(OuterColor);
    Canvas->MoveTo(X + 1, Rect.Top);
    Canvas->LineTo(X + 1, Rect.Bottom + 1);
}

// Properties marked with Default are not stored when they hold that value. EOLString and EOFString
// are not stored here at all, because DefineProperties stores them.
BEGIN_PUBLISHED(TLineSeparator)
    PROPERTY(Pen, GetPen, SetPen),
    PROPERTY(Options, GetOptions, SetOptions),
END_PUBLISHED

BEGIN_PUBLISHED(TLineHighlight)
    PROPERTY(Pen, GetPen, SetPen),
    PROPERTY(Brush, GetBrush, SetBrush),
    PROPERTY(Visible, GetVisible, SetVisible).Default(false),
    PROPERTY(Shape, GetShape, SetShape).Default(shDoubleLine),
END_PUBLISHED

BEGIN_PUBLISHED(TSpecialSymbols)
    PROPERTY(EOLString, GetEOLString, SetEOLString).Stored(false),
    PROPERTY(EOFString, GetEOFString, SetEOFString).Stored(false),
    PROPERTY(SpaceChar, GetSpaceChar, SetSpaceChar).Default('\0'),
    PROPERTY(TabChar, GetTabChar, SetTabChar).Default('\0'),
END_PUBLISHED
