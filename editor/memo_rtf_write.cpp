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

#include <algorithm>
#include <array>
#include <vector>

namespace {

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

// The groups a run opens for what sets it apart from the control's look.
struct TRunGroups {
    TFontStyles Styles;
    bool Name = false;
    bool Size = false;
    bool Color = false;
    bool Back = false;

    void Begin(TDCRTFExporter& E, const TFont& Font, TColor BackColor) const
    {
        if (Name)
            E.BeginFontCharset(Font.GetName(), Font.GetCharset());
        if (Size)
            E.BeginFontSize(Font.GetSize());
        if (Color)
            E.BeginColor(Font.GetColor());
        if (Back)
            E.BeginHighlight(BackColor);
        BeginStyles(E, Styles);
    }
    void End(TDCRTFExporter& E) const
    {
        EndStyles(E, Styles);
        if (Back)
            E.EndHighlight();
        if (Color)
            E.EndColor();
        if (Size)
            E.EndFontSize();
        if (Name)
            E.EndFont();
    }
};

} // namespace

// What a style's runs look like and which groups they open, asked of the
// parser, the text styles and the style handler once per style for the
// whole document: a style draws the same from its first run to its last,
// and asking again for every run cost the copy most of its time.
class TCustomDCMemo::TRtfWriter {
public:
    TRtfWriter(TCustomDCMemo& Memo, TDCRTFExporter& Exporter)
        : Memo(Memo), E(Exporter), Source(*Memo.GetTextSource()), Coloring(Memo.IsColoring()),
          Break(Exporter.Record([&] { Exporter.LineBreak(); }))
    {
    }

    // Characters First..Stop-1 of Line, as far as it goes, after a line
    // break when BreakFirst.
    void Line(Integer Line, Integer First, Integer Stop, bool BreakFirst)
    {
        // The text as the colours find it: colouring a line may move it.
        std::string_view whole;
        std::string_view colors;
        if (Coloring)
            colors = Source.GetLineColors(Line, whole);
        else
            whole = Source.GetLineText(Line);
        // Views cut without substr's checks, which the compiler left as a
        // call per run: First and Stop lie within the line.
        const std::size_t first = std::min(std::size_t(First), whole.size());
        const std::string_view text(whole.data() + first, std::min(std::size_t(Stop - First), whole.size() - first));
        // How far past a run's start the line's text may be read.
        const auto readable = [&](std::size_t Start) { return whole.size() - first - Start; };
        if (!Coloring) {
            if (BreakFirst)
                E.LineBreak();
            Text(text, readable(0));
            return;
        }
        if (colors.size() < whole.size()) {
            Colors.assign(colors);
            Colors.resize(whole.size(), '\0');
            colors = Colors;
        }
        colors = std::string_view(colors.data() + first, text.size());
        if (Memo.OnExportString) {
            if (BreakFirst)
                E.LineBreak();
            ForEachRun(colors, [&](std::size_t Start, std::size_t End) {
                const TLook& look = LookOf(colors[Start]);
                E.WriteRecorded(look.Open[Start == 0]);
                Text(std::string_view(text.data() + Start, End - Start), readable(Start));
                E.WriteRecorded(look.Close[Start == 0]);
            });
            return;
        }
        CopyTail(whole);
        // Most lines need no escape at all: looked at once, not run by run.
        const bool plain = !RtfEscape::NeedsEscape(text);
        // A style's first run learns its look through the exporter while
        // the batch holds the cursor; learning writes into a record of its
        // own, never into the document.
        TRTFWriterList::TRunBatch batch = E.BeginRuns();
        if (BreakFirst)
            batch.Recorded(Break);
        ForEachRun(colors, [&](std::size_t Start, std::size_t End) {
            const TLook& look = LookOf(colors[Start]);
            // Near the line's end the same bytes are read from the copy,
            // where sixteen of them may be.
            const std::size_t at = first + Start;
            const bool nearEnd = whole.size() - at < 16;
            const std::string_view run(nearEnd ? Tail.data() + (at - TailStart) : text.data() + Start, End - Start);
            const std::size_t canRead = nearEnd ? Tail.size() - (at - TailStart) : readable(Start);
            batch.Run(look.Open[Start == 0], run, canRead, look.Close[Start == 0], plain);
        });
    }

private:
    // Readable bytes from Text's start belong to the line. Without a
    // handler to see it, the escaped text goes straight into the document:
    // building it in a string first cost a copy per run.
    void Text(std::string_view Text, std::size_t Readable)
    {
        if (!Memo.OnExportString) {
            E.WriteConverted(Text, Readable);
            return;
        }
        E.ConvertText(Text, Escaped);
        Memo.OnExportString(&E, Escaped);
        E.WriteText(Escaped);
    }

    // The groups a style's runs open and close, inside a line and as a
    // line's first run, as the exporter writes them.
    struct TLook {
        bool Known = false;
        std::array<TRecordedBytes, 2> Open;
        std::array<TRecordedBytes, 2> Close;
    };

    // The line's last sixteen bytes, or all of it when shorter, where
    // sixteen more may be read: runs near its end are read from here. Copied
    // as the line begins, so that the copy is in the cache, not still on its
    // way there, when those runs read it.
    void CopyTail(std::string_view Whole)
    {
        if (Whole.size() >= TBytes16::Size && VectorPathsOn()) {
            TailStart = Whole.size() - TBytes16::Size;
            TBytes16::Load(Whole.data() + TailStart).Store(Tail.data());
            return;
        }
        TailStart = Whole.size() > TBytes16::Size ? Whole.size() - TBytes16::Size : 0;
        TRTFWriterList::CopyBytes(Tail.data(), std::string_view(Whole.data() + TailStart, Whole.size() - TailStart));
    }

    // Write(Start, End) for each run of styles the control draws alike, in
    // order.
    template <class TWrite>
    void ForEachRun(std::string_view Styles, TWrite&& Write)
    {
        TStyleChanges changes(Styles);
        std::size_t start = 0;
        while (start < Styles.size()) {
            std::size_t end = changes.Next();
            while (end < Styles.size() && DrawAlike(Styles[start], Styles[end]))
                end = changes.Next();
            Write(start, end);
            start = end;
        }
    }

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
        if (!look.Known)
            Learn(look, Byte(StyleByte));
        return look;
    }
    void Learn(TLook& Look, Integer Style);

    TCustomDCMemo& Memo;
    TDCRTFExporter& E;
    TCustomMemoSource& Source;
    const bool Coloring;
    std::array<TLook, 256> Looks;
    std::vector<signed char> Alike = std::vector<signed char>(256 * 256, -1);
    std::string Colors;
    std::string Escaped;
    std::array<char, 32> Tail{};
    // What the exporter writes for a line break, for the batch to write.
    const TRecordedBytes Break;
    std::size_t TailStart = 0;
};

// Asked at the style's first run, so that the font and colour tables take
// its entries where they did when every run asked.
void TCustomDCMemo::TRtfWriter::Learn(TLook& Look, Integer Style)
{
    const bool styled = Style != 0 || (Memo.GetSyntaxParser() && Memo.Options.Contains(moColorSyntax)) ||
                        !Memo.GetHighlightUrls();
    const TFont& font = styled ? *Memo.GetStyleFont(Style) : *Memo.Font;
    const TColor back = styled ? Memo.GetStyleBackColor(Style) : Memo.GetColor();
    TRunGroups groups;
    groups.Styles = font.GetStyle();
    groups.Name = !SameText(font.GetName(), Memo.Font->GetName());
    groups.Size = font.GetSize() != Memo.Font->GetSize();
    groups.Color = !SameColor(font.GetColor(), Memo.Font->GetColor());
    groups.Back = !SameColor(back, Memo.GetColor());
    for (const bool lineStart : {false, true}) {
        TRunGroups run = groups;
        run.Name |= lineStart;
        run.Size |= lineStart;
        Look.Open[lineStart] = E.Record([&] { run.Begin(E, font, back); });
        Look.Close[lineStart] = E.Record([&] { run.End(E); });
    }
    Look.Known = true;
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

    TRtfWriter writer(*this, *exporter);
    const bool selected = SelectionOnly && source->HasSelection();
    const Integer firstLine = selected ? source->GetTopLeft().Line : 0;
    const Integer lastLine = std::min(selected ? source->GetBottomRight().Line : MaxInt, source->GetLineCount() - 1);
    // The first lines tell how large the document grows: a sixteenth of a
    // long document is written before the stream makes room for the whole.
    const Integer lineCount = lastLine - firstLine + 1;
    const Integer sizingStep = std::max<Integer>(lineCount / 16, 1024);
    Integer nextSizing = firstLine + sizingStep;
    for (Integer line = firstLine; line <= lastLine; ++line) {
        if (line == nextSizing) {
            exporter->ExpectShare(line - firstLine, lineCount);
            nextSizing += sizingStep;
        }
        // The whole line unless the selection cuts it; every line but the
        // first follows a break.
        Integer first = 0, stop = MaxInt;
        if (!selected || SelectedChars(*source, source->GetTopLeft(), source->GetBottomRight(),
                                       source->GetSelectionType(), line, first, stop))
            writer.Line(line, first, stop, line > firstLine);
        else if (line > firstLine)
            exporter->LineBreak();
    }

    EndStyles(*exporter, styles);
    exporter->EndHighlight();
    exporter->EndColor();
    exporter->EndFontSize();
    exporter->EndFont();
    exporter->EndDocument();
}
