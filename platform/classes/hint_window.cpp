/*
 * Lays out hint text in runs and shows it in a popup. LayoutHintText cuts each line at every "~"
 * into runs placed one after another by measured width. CalcHintRect uses only the total size, and
 * Paint lays the caption out again to draw each run. ActivateHint sets that caption, keeps the
 * window on screen and shows it, while WM_NCPAINT is taken over to draw a raised edge.
 */
#include "platform/classes/hint_window.h"

#include "platform/classes/application.h"
#include "platform/classes/control_paint.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_measure.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <algorithm>

namespace {

constexpr char kBoldMark = '~';

// The hint's lines, broken at CR LF or a lone LF.
std::vector<std::string> HintLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // Each LF ends a line and one CR just before it is dropped, so "a\r\nb" gives "a" and "b";
        // empty text still gives one empty line.
        const std::size_t lf = Text.find('\n', start);
        std::string line = Text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (lf == std::string::npos)
            return lines;
        start = lf + 1;
    }
}

void BoldCopy(const TFont* Font, TFont& Bold)
{
    Bold.Assign(const_cast<TFont*>(Font));
    Bold.SetStyle(Font->GetStyle() + TFontStyles{fsBold});
}

} // namespace

std::vector<THintRun> LayoutHintText(const TFont* Font, const std::string& Text, TSize& Size)
{
    TFont bold;
    BoldCopy(Font, bold);
    // The taller of the two fonts, so lines with bold runs never overlap.
    const int lineHeight = std::max(FontLineHeight(Font), FontLineHeight(&bold));
    std::vector<THintRun> runs;
    Size = TSize{0, 0};
    for (const std::string& line : HintLines(Text)) {
        int x = 0;
        bool inBold = false;
        std::size_t start = 0;
        for (;;) {
            const std::size_t mark = line.find(kBoldMark, start);
            const std::string part = line.substr(start, mark == std::string::npos ? std::string::npos : mark - start);
            // An empty part makes no run, but each mark still toggles the font: "a~b~c" gives "a"
            // regular at 0, "b" bold at the width of "a", then "c" regular; "~~" shows nothing.
            if (!part.empty()) {
                runs.push_back(THintRun{part, inBold, x, Size.cy});
                x += MeasureText(inBold ? &bold : Font, part, 0, false).cx;
            }
            if (mark == std::string::npos)
                break;
            inBold = !inBold;
            start = mark + 1;
        }
        Size.cx = std::max(Size.cx, x);
        Size.cy += lineHeight;
    }
    return runs;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetVisible(false);
    SetColor(Application->GetHintColor());
}

void THintWindow::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    Params.WindowClass.style |= CS_SAVEBITS;
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint)
{
    TSize size;
    LayoutHintText(GetFont(), AHint, size);
    // Width capped at MaxWidth (a negative one counts as 0) plus 6, height plus 2: 300 pixels of
    // text with MaxWidth 200 gives a 206-wide rect.
    return TRect{0, 0, std::min(size.cx, std::max(MaxWidth, 0)) + 6, size.cy + 2};
}

void THintWindow::ActivateHint(TRect Rect, const std::string& AHint)
{
    SetCaption(AHint);
    Rect.Bottom += 4;
    SetBoundsRect(Rect);
    // Pulled back just enough to end at the screen edge, then to 0 if larger than the screen:
    // width 200 at Left 700 on an 800-wide screen lands at 600.
    int left = std::min(Rect.Left, Screen->GetWidth() - GetWidth());
    int top = std::min(Rect.Top, Screen->GetHeight() - GetHeight());
    left = std::max(left, 0);
    top = std::max(top, 0);
    SetBounds(left, top, GetWidth(), GetHeight());
    SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetVisible(true);
    Invalidate();
}

void THintWindow::Paint()
{
    TCanvas* canvas = GetCanvas();
    FillWith(canvas, GetClientRect(), GetColor());
    TFont bold;
    BoldCopy(GetFont(), bold);
    TSize size;
    for (const THintRun& run : LayoutHintText(GetFont(), GetCaption(), size)) {
        canvas->SetFont(run.Bold ? &bold : GetFont());
        canvas->GetFont()->SetColor(clInfoText);
        canvas->GetBrush()->SetStyle(bsClear);
        canvas->TextOut(2 + run.X, 2 + run.Y, run.Text);
    }
}

void THintWindow::Dispatch(TMessage& Message)
{
    // Answered here and not passed on, so the default border is not drawn over the edge.
    if (Message.Msg == WM_NCPAINT) {
        WMNCPaint(Message);
        return;
    }
    inherited::Dispatch(Message);
}

// A raised outer edge instead of the plain border line.
void THintWindow::WMNCPaint(TMessage&)
{
    const HDC dc = GetWindowDC(GetHandle());
    TRect r;
    GetWindowRect(GetHandle(), r);
    // A window DC counts from the window's own top-left, so the edge starts at 0, 0 with the full
    // window size.
    TRect edge{0, 0, r.Width(), r.Height()};
    DrawEdge(dc, edge, BDR_RAISEDOUTER, BF_RECT);
    ReleaseDC(GetHandle(), dc);
}
