/*
 * Shows hint text in a small topmost window, drawing bold spans through the bold-text helpers and
 * splitting multi-line text on CRLF. TDCHintWindow measures, places and paints the text. TDCHint
 * drives that window from a timer in three states: waiting to show (State 2), shown (State 0) and
 * hiding (any other value). ShowHintAt records the hint rectangle and starts the wait. Each tick
 * compares the elapsed time with the application's hint pauses and checks whether the cursor is
 * still in the hint area.
 */
#include "foundation/dc_hint.h"

#include "foundation/bold_text.h"
#include "platform/classes/application.h"
#include "platform/classes/control_paint.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_measure.h"
#include "platform/system/draw.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"
#include "platform/system/text.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <algorithm>

namespace {

constexpr const char* LineBreak = "\r\n";

// Always yields at least one line: "a\r\nb" gives a and b, and "a\r\n" gives a and an empty line.
std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Text.find(LineBreak, start);
        lines.push_back(Text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

// The height DrawText gives Text with its line breaks honoured, in Font.
int MultiLineHeight(TCanvas* Canvas, TFont* Font, const std::string& Text)
{
    Canvas->SetFont(Font);
    TRect r{0, 0, 0, 0};
    // DT_CALCRECT makes DrawText grow the empty rectangle to fit the text instead of drawing it.
    DrawText(Canvas->GetHandle(), Text, r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    return r.Height();
}

void MakeBold(TFont& Bold, TFont* Font)
{
    Bold.Assign(Font);
    Bold.SetStyle(Font->GetStyle() + TFontStyles{fsBold});
}

} // namespace

TDCHintWindow::TDCHintWindow(TComponent* AOwner) : THintWindow(AOwner), BoldFont(std::make_unique<TFont>())
{
    MakeBold(*BoldFont, GetFont());
}

void TDCHintWindow::CreateWnd()
{
    inherited::CreateWnd();
    SetColor(Application->GetHintColor());
    GetCanvas()->SetFont(GetFont());
    // The bold font is derived again from the canvas font once the window exists.
    MakeBold(*BoldFont, GetCanvas()->GetFont());
}

TSize MeasureHintText(TDCHintWindow* Window, const std::string& Text)
{
    Window->HandleNeeded();
    TCanvas* canvas = Window->GetCanvas();
    TFont* font = Window->GetFont();
    // Text without a line break is measured in one piece and leaves the measured lines untouched.
    if (Text.find(LineBreak) == std::string::npos)
        return MeasureBoldText(canvas, font, Window->GetBoldFont(), Text);
    auto& lines = Window->MeasuredLines();
    lines.clear();
    // The height is the DrawText height of the whole text; the width is the widest line's
    // bold-aware width plus 8. Each line and its height are stored in the window's measured lines.
    TSize size{0, MultiLineHeight(canvas, font, Text)};
    for (const std::string& line : SplitLines(Text)) {
        const TSize extent = MeasureBoldText(canvas, font, Window->GetBoldFont(), line);
        size.cx = std::max(size.cx, extent.cx + 8);
        lines.emplace_back(line, extent.cy);
    }
    return size;
}

void TDCHintWindow::UpdateSize()
{
    const TSize size = MeasureHintText(this, GetCaption());
    SetBounds(GetLeft(), GetTop(), size.cx + 4, size.cy + 4);
}

void TDCHintWindow::SetHintText(const std::string& Text)
{
    if (Text == GetCaption())
        return;
    SetCaption(Text);
    if (!SameTextShown)
        UpdateSize();
}

void TDCHintWindow::ActivateHint(TRect Rect, const std::string& AHint)
{
    SameTextShown = AHint == GetCaption();
    SetHintText(AHint);
    SameTextShown = false;
    Rect.Bottom += 4;
    SetBoundsRect(Rect);
    // Inside the monitor nearest the hint's corner; with one monitor at the
    // origin that is the screen.
    MONITORINFO monitor;
    GetMonitorInfo(MonitorFromPoint(TPoint{Rect.Left, Rect.Top}, MONITOR_DEFAULTTONEAREST), monitor);
    const TRect& m = monitor.rcMonitor;
    int left = GetLeft(), top = GetTop();
    // Pushed back inside the monitor: with the monitor bottom at 1080, a 40-pixel-high hint at top
    // 1060 moves up to 1040. The later max calls keep the top-left corner on the monitor when the
    // hint is larger than it.
    if (top + GetHeight() > m.Bottom)
        top = m.Bottom - GetHeight();
    if (left + GetWidth() > m.Right)
        left = m.Right - GetWidth();
    left = std::max(left, m.Left);
    top = std::max(top, m.Top);
    SetBounds(left, top, GetWidth(), GetHeight());
    // Raised to the topmost band without moving, resizing or activating it.
    SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetVisible(true);
    Invalidate();
}

void TDCHintWindow::Paint()
{
    TCanvas* canvas = GetCanvas();
    FillWith(canvas, GetClientRect(), GetColor());
    canvas->SetFont(GetFont());
    TFont font;
    font.Assign(GetFont());
    font.SetColor(clInfoText);
    TFont bold;
    bold.Assign(BoldFont.get());
    bold.SetColor(clInfoText);
    TRect r = GetClientRect();
    r.Left += 2;
    const std::string& text = GetCaption();
    const bool multiLine = text.find(LineBreak) != std::string::npos;
    const std::vector<std::string> lines = multiLine ? SplitLines(text) : std::vector<std::string>{text};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int start = 0, len = 0;
        std::string clean;
        ParseBoldMarkers(lines[i], start, len, clean);
        DrawBoldText(canvas, &font, &bold, 0, len, start, clean, r);
        // Falls back to the font's line height past the end of Lines.
        const int height = i < Lines.size() ? Lines[i].second : FontLineHeight(&font);
        r.Top += height;
    }
}

TDCHint::TDCHint(TComponent* AOwner)
    : TComponent(AOwner), Timer(std::make_unique<TTimer>(nullptr)),
      HintWindow(std::make_unique<TDCHintWindow>(nullptr)), BoldFont(std::make_unique<TFont>())
{
    // The timer stays off until a hint is requested.
    Timer->SetInterval(50);
    Timer->SetEnabled(false);
    Timer->OnTimer = TNotifyEvent::Bind<&TDCHint::TimerFired>(this);
    // The component's bold font starts as a copy of the window's and pushes later changes back to
    // it.
    BoldFont->Assign(HintWindow->GetBoldFont());
    BoldFont->OnChange = TNotifyEvent::Bind<&TDCHint::BoldFontChanged>(this);
}

TDCHint::~TDCHint() = default;

void TDCHint::BoldFontChanged(TObject*)
{
    HintWindow->SetBoldFont(BoldFont.get());
}

void TDCHint::TimerFired(TObject*)
{
    TimerTick();
}

void TDCHint::ShowHintAt(TPoint P, const std::string& Text)
{
    VerticalOffset = 0;
    // Empty text hides any shown hint and stops the timer.
    if (Text.empty()) {
        CancelHint();
        return;
    }
    const TSize size = MeasureHintText(HintWindow.get(), Text);
    // The rectangle is the measured width plus 8 wide, placed at P. With Immediate, the first tick
    // runs at once and skips the pause.
    HintRect = TRect{P.X, P.Y, P.X + size.cx + 8, P.Y + size.cy};
    Timer->SetEnabled(true);
    State = 2;
    SetCaption(Text);
    if (Immediate)
        TimerTick();
}

void TDCHint::ShowHintAtCursor(const std::string& Text)
{
    TPoint p;
    GetCursorPos(p);
    ShowHintAt(p, Text);
    // Set after ShowHintAt, which resets it to 0, so from the next timer activation on, the hint
    // sits 20 pixels lower.
    VerticalOffset = 20;
}

TSize TDCHint::GetHintSize(const std::string& Text)
{
    TSize size = MeasureHintText(HintWindow.get(), Text);
    size.cx += 8;
    return size;
}

void TDCHint::CancelHint()
{
    HideHintWindow();
    TickCount = 0;
    Timer->SetEnabled(false);
}

void TDCHint::HideHintWindow()
{
    if (!HintWindow->GetVisible())
        return;
    HintWindow->SetVisible(false);
    DoVisibleChanged();
}

void TDCHint::ActivateHintWindow()
{
    const bool wasVisible = HintWindow->GetVisible();
    TRect r = HintRect;
    r.Top += VerticalOffset;
    r.Bottom += VerticalOffset;
    HintWindow->ActivateHint(r, Caption);
    if (!wasVisible)
        DoVisibleChanged();
}

void TDCHint::DoVisibleChanged()
{
    OnVisibleChanged(this);
}

bool TDCHint::IsInHintArea(const TRect& Rect, TPoint P)
{
    // The area reaches one rectangle height above the rectangle: top 100 and bottom 120 give rows
    // 80 to 119.
    const TRect area{Rect.Left, 2 * Rect.Top - Rect.Bottom, Rect.Right, Rect.Bottom};
    return P.X >= area.Left && P.X < area.Right && P.Y >= area.Top && P.Y < area.Bottom;
}

bool TDCHint::MouseInArea()
{
    TPoint p;
    GetCursorPos(p);
    return IsInHintArea(HintRect, p);
}

void TDCHint::TimerTick()
{
    // With a 50 ms interval and a 500 ms pause, the hint appears on the tick that finds TickCount
    // at 10.
    const int elapsed = static_cast<int>(Timer->GetInterval()) * TickCount;
    const bool inArea = MouseInArea();
    switch (State) {
    case 2: {
        // With AutoHide, leaving the area during the pause drops straight to hiding.
        if (AutoHide && !inArea) {
            State = 1;
            break;
        }
        const int pause =
            HintWindow->GetVisible() ? Application->GetHintShortPause() : Application->GetHintPause();
        if (!Immediate && elapsed < pause) {
            ++TickCount;
        } else {
            ActivateHintWindow();
            TickCount = 0;
            State = 0;
        }
        break;
    }
    case 0:
        // A shown hint hides when the cursor leaves the area or the hide pause has passed; without
        // AutoHide it stays.
        if (AutoHide && (!inArea || elapsed > Application->GetHintHidePause())) {
            HideHintWindow();
            TickCount = 0;
            State = 1;
        } else {
            ++TickCount;
        }
        break;
    default:
        HideHintWindow();
        TickCount = 0;
        // The timer keeps running while the cursor is still in the area and stops once it leaves.
        if (!inArea)
            Timer->SetEnabled(false);
        break;
    }
}

void TDCHint::SetCaption(const std::string& Value)
{
    if (Value == Caption)
        return;
    Caption = Value;
    // A visible hint takes the new text at once; otherwise the caption is used at the next
    // activation.
    if (HintWindow->GetVisible()) {
        HintWindow->SetHintText(Value);
        HintWindow->Invalidate();
    }
}

bool TDCHint::GetVisible() const
{
    return HintWindow->GetVisible();
}

void TDCHint::SetVisible(bool Value)
{
    if (Value)
        ShowHintAtCursor(Caption);
    else
        CancelHint();
}

BEGIN_PUBLISHED(TDCHint)
    PROPERTY(Interval, GetInterval, SetInterval),
    PROPERTY(AutoHide, GetAutoHide, SetAutoHide).Default(true),
    PROPERTY(BoldFont, GetBoldFont, SetBoldFont),
    PROPERTY(Caption, GetCaption, SetCaption),
    PROPERTY(Immediate, GetImmediate, SetImmediate),
    PROPERTY(Visible, GetVisible, SetVisible),
    PROPERTY(OnVisibleChanged, OnVisibleChanged, OnVisibleChanged),
    PROPERTY(Version, GetVersion, SetVersion).Stored(false),
END_PUBLISHED
