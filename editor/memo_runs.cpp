// Cutting a row's text into runs of one appearance. Every caller shares this
// one routine: measuring reads the runs' widths, painting and printing draw
// them.
#include "editor/dc_memo.h"

#include "editor/memo_look_room.h"
#include "editor/memo_measure_room.h"
#include "foundation/font_manager.h"
#include "platform/classes/text_case.h"
#include "textsource/url_marking.h"

#include <algorithm>

namespace {

// Where a run may not cross: the selection and the found text of the line.
struct TRunBounds {
    // Half-open column ranges of the line, start included and end excluded. Left at 0 and 0 they
    // hold no column, so a measuring pass, which never fills them, splits runs on style alone.
    Integer SelStart = 0;
    Integer SelEnd = 0;
    Integer MatchStart = 0;
    Integer MatchEnd = 0;

    bool InSel(Integer Column) const { return Column >= SelStart && Column < SelEnd; }
    bool InMatch(Integer Column) const { return Column >= MatchStart && Column < MatchEnd; }
};

} // namespace

// Out is resized to the length of Text and filled byte by byte through AnsiUpperChar. The view
// returned points into Out, so it holds only until Out is next changed.
std::string_view UpperCasedInto(std::string_view Text, std::string& Out)
{
    Out.resize(Text.size());
    std::transform(Text.begin(), Text.end(), Out.begin(),
                   [](char c) { return static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c))); });
    return Out;
}

void TCustomDCMemo::ComputeRuns(const TRunRequest& Q, const TRect& R, TRunLayout& Layout)
{
    Layout.Runs.clear();
    Layout.Handled = 0;
    Layout.Right = R.Left;
    Layout.Bottom = R.Top;
    Layout.Extent = 0;
    Layout.MaxDescent = 0;
    Layout.Straddled = false;
    // The length is capped below MaxInt so that Start + Count and the column sums below stay
    // within Integer.
    const Integer length = static_cast<Integer>(std::min<std::size_t>(Q.Text.size(), MaxInt - 1));
    // When Count reaches past the text, the end is the text's length, and a negative Count ends at
    // Start. For example, with Start 3 and length 6, a Count of 5 ends at 6 and a Count of 2 ends
    // at 5.
    const Integer end = Q.Count >= length - Q.Start ? length : Q.Start + std::max(Q.Count, 0);
    // An empty range still leaves the reset layout: no runs, with Right at R.Left.
    if (Q.Start >= end)
        return;

    TRunBounds bounds;
    if (!Q.Measuring) {
        // A selection that is hidden while the control lacks focus is not split out.
        if (!(LookRoom->HideSelection && !Focused()))
            GetTextSource()->GetSelectionOnLine(Q.Line, bounds.SelStart, bounds.SelEnd);
        const TRect found = GetTextSource()->GetFoundRect();
        // The found rectangle's Top and Bottom are line numbers, Bottom excluded, and its Left and
        // Right columns apply on every line in that span.
        if (found.Top <= Q.Line && Q.Line < found.Bottom) {
            bounds.MatchStart = found.Left;
            bounds.MatchEnd = found.Right;
        }
    }
    // When URLs are highlighted without syntax colouring, every style except the URL style reads
    // as 0.
    const bool urlsOnly = !Options.Contains(moColorSyntax) && GetHighlightUrls();
    // Past the colour string a character's style is -1, which merges with anything. The event sees
    // a 1-based column and may replace the style.
    const auto styleAt = [&](Integer Index) {
        if (Index >= static_cast<Integer>(Q.ColorStr.size()))
            return -1;
        Integer style = static_cast<unsigned char>(Q.ColorStr[static_cast<std::size_t>(Index)]);
        if (urlsOnly && style != UrlStyle)
            style = 0;
        DoGetColorStyle(TPoint{Index + 1, Q.Line}, style);
        return style;
    };
    const bool mono = UseMonoFont;
    const Integer w = GetCharWidth();
    const Integer h = GetLineHeight();
    // Used only in the proportional branch and only when StopAtRight is off. Measuring never
    // stops, and painting stops at the print width when one is set, or else at the client width.
    const Integer stopX = Q.Measuring ? MaxInt : PrintWidth() > 0 ? PrintWidth() : GetClientWidth();
    const TFontMetrics* lastMetrics = nullptr;
    const Integer maxRun = Q.StopAtRight && !mono ? MeasureRunLength : MaxRunLength;

    Integer x = R.Left;
    Integer s = Q.Start;
    // style always holds the style of the character at s, read one ahead, so the next run starts
    // without reading it again.
    Integer style = styleAt(s);
    while (s < end) {
        TMemoRun run;
        run.Start = s;
        run.Selected = bounds.InSel(Q.StartColumn + s);
        run.Matched = bounds.InMatch(Q.StartColumn + s);
        // Syntax colours kept on a line style must not merge away.
        const bool keepsColours = Q.KeepLineColours && !Options.Contains(moColoredLineStyle);
        // Colours are left out of the merge test where they get overwritten anyway: by kept line
        // colours, by the selection colours, or by the match colours.
        const bool ignore = keepsColours || run.Selected || run.Matched;
        Integer runStyle = style;
        Integer n = 1;
        style = s + 1 < end ? styleAt(s + 1) : -1;
        // The run grows while the next character has the same selection and match state and a
        // compatible style, up to maxRun. The run ends up with the last style merged, so 2, 2 and
        // a compatible 5 give a run of 3 with style 5.
        while (s + n < end && n < maxRun) {
            const Integer column = Q.StartColumn + s + n;
            if (bounds.InSel(column) != run.Selected || bounds.InMatch(column) != run.Matched)
                break;
            if (style != runStyle) {
                if (!AreStylesCompatible(runStyle, style, ignore))
                    break;
                runStyle = style;
            }
            ++n;
            style = s + n < end ? styleAt(s + n) : -1;
        }
        run.Count = n;
        ResolveRunStyle(runStyle, Q, run.Selected, run);
        // Match colours are applied after ResolveRunStyle, so they win over the selection colours.
        if (run.Matched) {
            run.FontColor = LookRoom->MatchColor;
            run.BackColor = LookRoom->MatchBackColor;
        }
        TFontMetrics metrics;
        // A mono run is n character widths wide, computed in Int64 and capped at MaxInt, and one
        // line tall.
        if (mono) {
            run.Rect = TRect{x, R.Top, static_cast<int>(std::min<Int64>(Int64(x) + Int64(w) * n, MaxInt)),
                             R.Top + h};
            metrics.Ascent = h;
        } else {
            std::string_view piece = Q.Text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(n));
            // An upper-cased style is measured in its upper-case form, since that is the form
            // drawn. The shared scratch string is read straight away.
            if (run.UpperCase)
                piece = UpperCasedInto(piece, MeasureRoom->MeasureScratch);
            const Integer width = FontTextWidth(run.Font->GetHandle(), piece, {}, &metrics);
            run.Rect = TRect{x, R.Top, static_cast<int>(std::min<Int64>(Int64(x) + width, MaxInt)),
                             R.Top + metrics.Ascent + metrics.Descent};
        }
        run.Ascent = metrics.Ascent;
        // The run that crosses the edge is not kept and Handled leaves it out, so the caller can
        // look inside Straddle for the exact character.
        if (Q.StopAtRight && run.Rect.Right > R.Right) {
            Layout.Straddled = true;
            Layout.Straddle = run;
            break;
        }
        Layout.Runs.push_back(run);
        Layout.Handled += n;
        x = run.Rect.Right;
        s += n;
        // Proportional runs differ in height, so only they update Bottom, Extent and MaxDescent; a
        // mono row is always one line tall.
        if (!mono) {
            Layout.Bottom = std::max(Layout.Bottom, run.Rect.Bottom);
            Layout.Extent = std::max(Layout.Extent, metrics.Ascent);
            Layout.MaxDescent = std::max(Layout.MaxDescent, metrics.Descent);
            lastMetrics = GetCachedFontMetrics(run.Font->GetHandle());
            if (!Q.StopAtRight && x >= stopX)
                break;
        }
    }
    Layout.Right = x;
    if (mono)
        return;
    // The tallest ascent and the deepest descent may come from different runs. Ascent 12 with
    // descent 2, and ascent 8 with descent 5, give bottoms of 14 and 13, but the row needs 12 + 5
    // = 17.
    if (Q.Measuring)
        Layout.Bottom = std::max(Layout.Bottom, R.Top + Layout.Extent + Layout.MaxDescent);
    // Adds three quarters of the last kept font's overhang, rounded up: an overhang of 5 adds 5 -
    // 1 = 4.
    if (lastMetrics)
        Layout.Right += lastMetrics->Overhang - lastMetrics->Overhang / 4;
}
