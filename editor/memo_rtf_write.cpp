// The control's text as Rich Text Format: the control's font and colours
// around the whole, and, when the control colours its text, each run of
// characters drawn alike in groups for what sets it apart.
#include "editor/dc_memo.h"

#include "editor/memo_attributes.h"
#include "editor/rtf_exporter.h"
#include "editor/style_runs.h"
#include "foundation/simple_parser.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/text_case.h"

#include <array>
#include <vector>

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

// What a style's runs look like and which groups they open, asked of the
// parser, the text styles and the style handler once per style for the
// whole document: a style draws the same from its first run to its last,
// and asking again for every run cost the copy most of its time.
class TCustomDCMemo::TRtfWriter {
public:
    TRtfWriter(TCustomDCMemo& Memo, TDCRTFExporter& Exporter) : Memo(Memo), E(Exporter) {}

    void Line(Integer Line, Integer First, Integer Stop)
    {
        TCustomMemoSource* source = Memo.GetTextSource();
        const std::string_view whole = source->GetLineText(Line);
        const std::string_view text = whole.substr(std::size_t(First), std::size_t(Stop - First));
        if (!Memo.IsColoring()) {
            Text(text);
            return;
        }
        source->GetLineAttributes(Line, Colors);
        Colors.resize(whole.size(), '\0');
        const std::string_view colors = std::string_view(Colors).substr(std::size_t(First), text.size());
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = SameStyleEnd(colors, start + 1, text.size(), Byte(colors[start]));
            while (end < text.size() && DrawAlike(colors[start], colors[end]))
                end = SameStyleEnd(colors, end + 1, text.size(), Byte(colors[end]));
            Run(LookOf(colors[start]), text.substr(start, end - start), start == 0);
            start = end;
        }
    }

    // Without a handler to see it, the escaped text goes straight into the
    // document: building it in a string first cost a copy per run.
    void Text(std::string_view Text)
    {
        if (!Memo.OnExportString) {
            E.WriteConverted(Text);
            return;
        }
        E.ConvertText(Text, Escaped);
        Memo.OnExportString(&E, Escaped);
        E.WriteText(Escaped);
    }

private:
    struct TLook {
        bool Known = false;
        const TFont* Font = nullptr;
        TColor Back = clNone;
        TFontStyles Styles;
        // The groups it opens on any run, not only a line's first.
        bool Name = false;
        bool Size = false;
        bool ColorGroup = false;
        bool BackGroup = false;
    };

    // Whether the control draws the two styles alike, asked once a pair.
    bool DrawAlike(char A, char B)
    {
        signed char& known = Alike[std::size_t(Byte(A)) << 8 | Byte(B)];
        if (known < 0)
            known = Memo.AreStylesCompatible(Byte(A), Byte(B), false) ? 1 : 0;
        return known != 0;
    }

    const TLook& LookOf(char StyleByte)
    {
        TLook& look = Looks[Byte(StyleByte)];
        if (look.Known)
            return look;
        const Integer style = Byte(StyleByte);
        const bool styled = style != 0 || (Memo.GetSyntaxParser() && Memo.Options.Contains(moColorSyntax)) ||
                            !Memo.GetHighlightUrls();
        TFont* font = styled ? Memo.GetStyleFont(style) : Memo.Font.get();
        look.Font = font;
        look.Back = styled ? Memo.GetStyleBackColor(style) : Memo.GetColor();
        look.Styles = font->GetStyle();
        look.Name = !SameText(font->GetName(), Memo.Font->GetName());
        look.Size = font->GetSize() != Memo.Font->GetSize();
        look.ColorGroup = !SameColor(font->GetColor(), Memo.Font->GetColor());
        look.BackGroup = !SameColor(look.Back, Memo.GetColor());
        look.Known = true;
        return look;
    }

    // One run: the groups that set it apart from the control's look (font
    // name and size always on a line's first run), its text, the groups
    // closed.
    void Run(const TLook& Look, std::string_view Text, bool LineStart)
    {
        const bool name = LineStart || Look.Name;
        const bool size = LineStart || Look.Size;
        if (name)
            E.BeginFontCharset(Look.Font->GetName(), Look.Font->GetCharset());
        if (size)
            E.BeginFontSize(Look.Font->GetSize());
        if (Look.ColorGroup)
            E.BeginColor(Look.Font->GetColor());
        if (Look.BackGroup)
            E.BeginHighlight(Look.Back);
        BeginStyles(E, Look.Styles);
        this->Text(Text);
        EndStyles(E, Look.Styles);
        if (Look.BackGroup)
            E.EndHighlight();
        if (Look.ColorGroup)
            E.EndColor();
        if (size)
            E.EndFontSize();
        if (name)
            E.EndFont();
    }

    TCustomDCMemo& Memo;
    TDCRTFExporter& E;
    std::array<TLook, 256> Looks;
    std::vector<signed char> Alike = std::vector<signed char>(256 * 256, -1);
    std::string Colors;
    std::string Escaped;
};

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

    TRtfWriter writer(*this, *exporter);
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
        writer.Line(line, first, stop);
    }

    EndStyles(*exporter, styles);
    exporter->EndHighlight();
    exporter->EndColor();
    exporter->EndFontSize();
    exporter->EndFont();
    exporter->EndDocument();
}
