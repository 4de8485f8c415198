// The control's text as Rich Text Format: the control's font and colours
// around the whole, and, when the control colours its text, each run of
// characters drawn alike in groups for what sets it apart.
#include "editor/dc_memo.h"

#include "editor/memo_attributes.h"
#include "editor/rtf_exporter.h"
#include "foundation/simple_parser.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/text_case.h"

namespace {

bool SameColor(TColor A, TColor B)
{
    return ColorToRGB(A) == ColorToRGB(B);
}

// Opens the groups of Style, answering what to close.
TFontStyles BeginStyles(TDCRTFExporter& E, TFontStyles Style)
{
    if (Style.Contains(fsBold))
        E.BeginBold();
    if (Style.Contains(fsItalic))
        E.BeginItalic();
    if (Style.Contains(fsUnderline))
        E.BeginUnderline();
    if (Style.Contains(fsStrikeOut))
        E.BeginStrikeOut();
    return Style;
}

void EndStyles(TDCRTFExporter& E, TFontStyles Style)
{
    if (Style.Contains(fsStrikeOut))
        E.EndStrikeOut();
    if (Style.Contains(fsUnderline))
        E.EndUnderline();
    if (Style.Contains(fsItalic))
        E.EndItalic();
    if (Style.Contains(fsBold))
        E.EndBold();
}

} // namespace

void TCustomDCMemo::WriteRtfText(TDCRTFExporter& Exporter, std::string_view Text)
{
    std::string s;
    Exporter.ConvertText(Text, s);
    OnExportString(&Exporter, s);
    Exporter.WriteText(s);
}

// One run: the groups that set it apart from the control's look (font name
// and size always on a line's first run), its text, the groups closed.
void TCustomDCMemo::WriteRtfRun(TDCRTFExporter& Exporter, Integer Style, std::string_view Text, bool LineStart)
{
    const bool styled = Style != 0 || (GetSyntaxParser() && Options.Contains(moColorSyntax)) || !GetHighlightUrls();
    const TFont* font = styled ? GetStyleFont(Style) : Font.get();
    const TColor back = styled ? GetStyleBackColor(Style) : GetColor();
    const bool name = LineStart || !SameText(font->GetName(), Font->GetName());
    const bool size = LineStart || font->GetSize() != Font->GetSize();
    const bool color = !SameColor(font->GetColor(), Font->GetColor());
    const bool backColor = !SameColor(back, GetColor());
    if (name)
        Exporter.BeginFontCharset(font->GetName(), font->GetCharset());
    if (size)
        Exporter.BeginFontSize(font->GetSize());
    if (color)
        Exporter.BeginColor(font->GetColor());
    if (backColor)
        Exporter.BeginHighlight(back);
    const TFontStyles styles = BeginStyles(Exporter, font->GetStyle());
    WriteRtfText(Exporter, Text);
    EndStyles(Exporter, styles);
    if (backColor)
        Exporter.EndHighlight();
    if (color)
        Exporter.EndColor();
    if (size)
        Exporter.EndFontSize();
    if (name)
        Exporter.EndFont();
}

void TCustomDCMemo::WriteRtfLine(TDCRTFExporter& Exporter, Integer Line, Integer First, Integer Stop)
{
    TCustomMemoSource* source = GetTextSource();
    const std::string_view text = source->GetLineText(Line).substr(std::size_t(First), std::size_t(Stop - First));
    if (!IsColoring()) {
        WriteRtfText(Exporter, text);
        return;
    }
    std::string colors;
    source->GetLineAttributes(Line, colors);
    colors.resize(source->GetLineText(Line).size(), '\0');
    const auto styleAt = [&](std::size_t i) { return Integer(Byte(colors[std::size_t(First) + i])); };
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && (styleAt(i) == styleAt(start) || AreStylesCompatible(styleAt(start), styleAt(i), false)))
            continue;
        WriteRtfRun(Exporter, styleAt(start), text.substr(start, i - start), start == 0);
        start = i;
    }
}

void TCustomDCMemo::WriteRtf(TStream* Stream, bool SelectionOnly)
{
    TCustomMemoSource* source = GetTextSource();
    auto* exporter = NewObject<TDCRTFExporter>(Stream);
    TInterfacePtr<IDCExporter> hold(exporter);
    const bool coloring = IsColoring();
    exporter->BeginDocument("");
    exporter->BeginFontCharset(Font->GetName(), Font->GetCharset());
    exporter->BeginFontSize(Font->GetSize());
    exporter->BeginColor(Font->GetColor());
    exporter->BeginHighlight(GetColor());
    const TFontStyles styles = coloring ? TFontStyles() : BeginStyles(*exporter, Font->GetStyle());

    const bool selected = SelectionOnly && source->HasSelection();
    const Integer firstLine = selected ? source->GetTopLeft().Line : 0;
    const Integer lastLine = std::min(selected ? source->GetBottomRight().Line : MaxInt, source->GetLineCount() - 1);
    for (Integer line = firstLine; line <= lastLine; ++line) {
        if (line > firstLine)
            exporter->LineBreak();
        Integer first = 0, stop = Integer(source->GetLineText(line).size());
        if (selected && !SelectedChars(*source, source->GetTopLeft(), source->GetBottomRight(),
                                       source->GetSelectionType(), line, first, stop))
            continue;
        WriteRtfLine(*exporter, line, first, stop);
    }

    EndStyles(*exporter, styles);
    exporter->EndHighlight();
    exporter->EndColor();
    exporter->EndFontSize();
    exporter->EndFont();
    exporter->EndDocument();
}
