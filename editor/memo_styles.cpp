// How a style index turns into a font and colours: the parser's fonts first
// (unless a line style asks for the table), then the text styles, then the
// memo's own font and colour.
#include "editor/dc_memo.h"
#include "editor/memo_look_room.h"

#include "foundation/simple_parser.h"
#include "textsource/url_marking.h"

namespace {

// The table's entry for Style, or nil outside the table.
TTextStyle* TableStyleAt(const TTextStyles& Styles, Integer Style)
{
    // Gives null for a negative index or one past the table's end.
    return Style >= 0 && Style < Styles.GetCount() ? Styles.GetItem(Style) : nullptr;
}

} // namespace

TFont* TCustomDCMemo::GetStyleFont(Integer Style)
{
    TFont* font = nullptr;
    // A parser font comes first unless parser fonts are suppressed. Next comes the table entry,
    // and last the memo's own font. The event may still swap the result.
    if (TSimpleParser* parser = GetSyntaxParser(); parser && !SuppressParserFonts)
        font = parser->GetFont(Style);
    if (!font) {
        const TTextStyle* entry = TableStyleAt(*LookRoom->TextStyles, Style);
        font = entry ? entry->GetFont() : Font.get();
    }
    DoGetStyleAttributes(Style, &font, nullptr);
    return font;
}

// Only the memo's own colour turns into the read-only colour; a style's explicit colour stays.
TColor TCustomDCMemo::GetBackColor(TColor Color)
{
    if (Color == GetColor() && Options.Contains(moUseReadOnlyColor) && GetTextSource()->GetReadOnly())
        return LookRoom->ReadOnlyColor;
    return Color;
}

TColor TCustomDCMemo::GetStyleBackColor(Integer Style)
{
    TColor color = GetColor();
    TSimpleParser* parser = SuppressParserFonts ? nullptr : GetSyntaxParser();
    TColor answer = clNone;
    // A parser answer of -1 means the memo's colour. When the parser gives no answer, the table
    // entry's colour is used if one exists.
    if (parser && parser->GetBackColor(Style, answer))
        color = answer == -1 ? GetColor() : answer;
    else if (const TTextStyle* entry = TableStyleAt(*LookRoom->TextStyles, Style))
        color = entry->GetColor();
    color = GetBackColor(color);
    DoGetStyleAttributes(Style, nullptr, &color);
    return color;
}

bool TCustomDCMemo::IsStyleUpperCase(Integer Style)
{
    // A style that the parser gives a font for is never upper-cased.
    if (TSimpleParser* parser = GetSyntaxParser(); parser && !SuppressParserFonts && parser->GetFont(Style))
        return false;
    const TTextStyle* entry = TableStyleAt(*LookRoom->TextStyles, Style);
    return entry && entry->GetUpperCase();
}

// Decides whether two styles can share one run. A -1 style, past the colour string, merges with
// any other. Otherwise they must agree on case and font handle, and, unless colours are ignored,
// on background and font colour.
bool TCustomDCMemo::AreStylesCompatible(Integer A, Integer B, bool IgnoreColours)
{
    if (A < 0 || B < 0)
        return true;
    if (!IgnoreColours && GetStyleBackColor(A) != GetStyleBackColor(B))
        return false;
    if (IsStyleUpperCase(A) != IsStyleUpperCase(B))
        return false;
    const TFont* a = GetStyleFont(A);
    const TFont* b = GetStyleFont(B);
    return a->GetHandle() == b->GetHandle() && (IgnoreColours || a->GetColor() == b->GetColor());
}

TColor TCustomDCMemo::SelectionBackColor()
{
    // A hidden selection in an unfocused control takes the ordinary colours.
    return LookRoom->HideSelection && !Focused() ? GetColor() : LookRoom->SelBackColor;
}

TColor TCustomDCMemo::SelectionFontColor()
{
    return LookRoom->HideSelection && !Focused() ? Font->GetColor() : LookRoom->SelColor;
}

bool TCustomDCMemo::IsInSelection(Integer Column, Integer Line)
{
    if (LookRoom->HideSelection && !Focused())
        return false;
    return GetTextSource()->IsInSelection(TTextPos{TDisplayColumn(Column), Line});
}

void TCustomDCMemo::GetSelectionColors(Integer LineStyle, TColor& FontColor, TColor& BackColor)
{
    // Without a line style, or with inverted selection disabled, the plain selection colours
    // apply.
    if (LineStyle <= 0 || Options.Contains(moDisableInvertedSel)) {
        FontColor = SelectionFontColor();
        BackColor = SelectionBackColor();
        return;
    }
    const bool suppressed = SuppressParserFonts;
    // Otherwise the line style's table colours are swapped: its background becomes the font colour
    // and its font colour the background. Parser fonts are suppressed meanwhile and then restored.
    SuppressParserFonts = true;
    FontColor = GetStyleBackColor(LineStyle);
    BackColor = GetStyleFontColor(LineStyle);
    SuppressParserFonts = suppressed;
}

void TCustomDCMemo::ResolveRunStyle(Integer Style, const TRunRequest& Q, bool InSel, TMemoRun& Run)
{
    // Style 0 under URL-only highlighting is unstyled: it uses the memo's font and colour, and no
    // upper case.
    const bool styled = Style != 0 || (GetSyntaxParser() && Options.Contains(moColorSyntax)) || !GetHighlightUrls();
    Run.Style = Style;
    TFont* styleFont = styled ? GetStyleFont(Style) : Font.get();
    // A page printed without the styles' fonts is measured in the font it
    // is drawn in, so proportional runs neither overlap nor leave gaps.
    Run.Font = PaintsStyleFonts() ? styleFont : Font.get();
    Run.UpperCase = styled && IsStyleUpperCase(Style);
    TColor fontColor = styleFont->GetColor();
    TColor backColor = styled ? GetStyleBackColor(Style) : GetBackColor(GetColor());
    // Selection colours replace the style's colours.
    if (InSel)
        GetSelectionColors(Q.LineStyle, fontColor, backColor);
    // Outside the selection, kept line colours replace the background. They replace the font
    // colour too unless moColoredLineStyle is set.
    if (Q.KeepLineColours && !InSel) {
        backColor = Q.KeptBack;
        if (!Options.Contains(moColoredLineStyle))
            fontColor = Q.KeptFont;
    }
    Run.FontColor = fontColor;
    Run.BackColor = backColor;
}
