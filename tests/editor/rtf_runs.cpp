/*
 * Helpers that turn RTF into runs of text with their font attributes, and runs back into RTF, so
 * the importer and exporter can be compared. ReadRuns points the importer's text event at Collect,
 * which appends one TRun per call with the font's name, size, style and colour and the back colour
 * as they are at that moment. WriteRuns drives an exporter through Exported, and WriteRun opens
 * and closes one nested group per attribute around each run. The remaining functions build
 * expected data: joined text, one attribute set per character, a byte-by-byte escaping to compare
 * the writer against, failure messages, hostile documents and random buffers.
 */
#include "rtf_runs.h"

#include "editor/rtf_exporter.h"
#include "editor/rtf_importer.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/string_stream.h"

#include <algorithm>
#include <iterator>

namespace {

// The sender is ignored; the attributes are copied from Font when the event fires, so each run
// keeps the values the font had at that moment.
void Collect(std::vector<TRun>* Runs, TObject*, std::string_view Text, TFont* Font, TColor Back)
{
    Runs->push_back(TRun{std::string(Text), TRunAttrs{Font->GetName(), Font->GetSize(), Font->GetStyle(),
                                                       Font->GetColor(), Back}});
}

void WriteRun(TDCRTFExporter& E, const TRun& Run)
{
    const TRunAttrs& a = Run.Attrs;
    E.BeginFontCharset(a.Font, DEFAULT_CHARSET);
    E.BeginFontSize(a.Size);
    E.BeginColor(a.Color);
    // A back colour of -1, the TRunAttrs default, means no highlight, so no highlight group is
    // opened or closed for it.
    if (a.Back != -1)
        E.BeginHighlight(a.Back);
    if (a.Style.Contains(fsBold))
        E.BeginBold();
    if (a.Style.Contains(fsItalic))
        E.BeginItalic();
    if (a.Style.Contains(fsUnderline))
        E.BeginUnderline();
    if (a.Style.Contains(fsStrikeOut))
        E.BeginStrikeOut();
    // ConvertText escapes the text and WriteText writes it, the two steps the control takes for a
    // run; byte 255 is escaped by WriteText rather than by ConvertText.
    std::string text;
    E.ConvertText(Run.Text, text);
    E.WriteText(text);
    // The styles close in the reverse of the order they opened, so each End matches the innermost
    // open group.
    if (a.Style.Contains(fsStrikeOut))
        E.EndStrikeOut();
    if (a.Style.Contains(fsUnderline))
        E.EndUnderline();
    if (a.Style.Contains(fsItalic))
        E.EndItalic();
    if (a.Style.Contains(fsBold))
        E.EndBold();
    if (a.Back != -1)
        E.EndHighlight();
    E.EndColor();
    E.EndFontSize();
    E.EndFont();
}

} // namespace

void PrintTo(const TRun& Run, std::ostream* Out)
{
    *Out << "{\"" << Run.Text << "\" " << Run.Attrs.Font << " " << Run.Attrs.Size << " style "
         << Run.Attrs.Style.Bits() << " colour " << Run.Attrs.Color << " back " << Run.Attrs.Back << "}";
}

std::string FirstDifference(const std::string& A, const std::string& B)
{
    // std::mismatch over both full ranges stops at the shorter end, so "abc" and "abd" give 2, and
    // "ab" and "abc" also give 2, the length of the common prefix.
    const auto at = std::mismatch(A.begin(), A.end(), B.begin(), B.end()).first - A.begin();
    return "sizes " + std::to_string(A.size()) + " and " + std::to_string(B.size()) + ", first difference at byte " +
           std::to_string(at);
}

std::vector<TRun> ReadRuns(std::string_view Rtf)
{
    std::vector<TRun> runs;
    TDCRtfImporter importer;
    // The handler is bound with runs as its data, so every text event during Import appends to
    // this vector before it is returned.
    importer.OnParseText = TParseTextEvent::BindFunction<&Collect>(&runs);
    importer.Import(Rtf);
    return runs;
}

std::string JoinedText(const std::vector<TRun>& Runs)
{
    std::string text;
    for (const TRun& run : Runs)
        text += run.Text;
    return text;
}

std::vector<TRunAttrs> CharAttrs(const std::vector<TRun>& Runs)
{
    std::vector<TRunAttrs> attrs;
    // Line-break runs add no attributes; every other run adds one copy of its attributes per byte
    // of text, so a run "ab" gives two entries.
    for (const TRun& run : Runs)
        if (run.Text != "\r\n")
            attrs.insert(attrs.end(), run.Text.size(), run.Attrs);
    return attrs;
}

std::string EscapedByteByByte(std::string_view Text)
{
    std::string out;
    for (char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        // The escapes follow the writer's: a tab becomes the tab word with its space, backslash
        // and braces get a backslash, bytes below 32 and byte 255 become a hex escape such as \'01
        // or \'FF, and bytes 128 to 254 pass unchanged.
        if (c == '\t')
            out += "\\tab ";
        else if (c == '\\' || c == '{' || c == '}')
            out += {'\\', c};
        else if (b < 32 || b == 255)
            out += {'\\', '\'', "0123456789ABCDEF"[b / 16], "0123456789ABCDEF"[b % 16]};
        else
            out += c;
    }
    return out;
}

std::string Exported(const std::function<void(TDCRTFExporter&)>& Build)
{
    TStringStream stream("");
    auto* exporter = NewObject<TDCRTFExporter>(&stream);
    // hold keeps the exporter alive while Build runs; the string is taken before hold is
    // destroyed, so the document must be complete in the stream once Build returns.
    TInterfacePtr<IDCExporter> hold(exporter);
    Build(*exporter);
    return stream.GetDataString();
}

std::string WriteRuns(const std::vector<TRun>& Runs)
{
    return Exported([&](TDCRTFExporter& E) {
        E.BeginDocument("");
        for (const TRun& run : Runs) {
            // A run of just "\r\n" becomes a line break, not text, matching how CharAttrs leaves
            // such runs out.
            if (run.Text == "\r\n")
                E.LineBreak();
            else
                WriteRun(E, run);
        }
        E.EndDocument();
    });
}

const std::string HostileExample = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                                   "\\f0\\fs20 A{\\b B}\\cf1 C\\par}";

std::vector<THostileCase> HostileDocuments()
{
    // The length is given so that both zero bytes stay in the string; built from the literal alone
    // it would end at the first zero.
    const std::string tenBytes("{}\\\0{{}}x\0", 10);
    return {
        {"a million group starts", "{\\rtf1 " + std::string(1000000, '{') + "x"},
        {"10 MB of group ends", std::string(10 * 1024 * 1024, '}')},
        {"bin of 2^31-1", "{\\rtf1 a\\bin2147483647 " + tenBytes},
        {"bin beyond 32 bits", "{\\rtf1 a\\bin99999999999 " + tenBytes},
        {"negative bin", "{\\rtf1 a\\bin-5 " + tenBytes},
        {"huge size", "{\\rtf1 \\fs99999999999999999999 x}"},
        {"huge font numbers in the table", "{\\rtf1{\\fonttbl{\\f2000000000 A;}{\\f-1 B;}}\\f2000000000 x\\f-1 y}"},
        {"huge font numbers after the table", "{\\rtf1{\\fonttbl{\\f0 A;}}\\f2000000000 x\\f-1 y}"},
        {"colour values out of range", "{\\rtf1{\\colortbl\\red999\\green-5\\blue1;}\\cf0 x}"},
        {"colour beyond the table", "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf99 x\\highlight99 y}"},
        {"escape cut at the end", "{\\rtf1 x\\'4"},
        {"escape without hex digits", "{\\rtf1 x\\'zz}"},
        {"escape of a zero byte", "{\\rtf1 x\\'00y}"},
        {"negative unicode", "{\\rtf1 \\u-3913?}"},
        {"unicode beyond 16 bits", "{\\rtf1 \\u99999}"},
        {"not rtf", "{\\rtx"},
        {"four bytes", "{\\rt"},
        {"empty", ""},
        {"a million colours",
         [] {
             // An empty first entry and a million more, so \cf999999 refers to an entry inside the
             // table.
             std::string data = "{\\rtf1{\\colortbl;";
             for (int i = 0; i < 1000000; ++i)
                 data += "\\red1\\green2\\blue3;";
             return data + "}\\cf999999 x}";
         }()},
        {"nested skipped groups", "{\\rtf1{\\pict" + std::string(100000, '{') + "}x"},
        {"a backslash at the end", "{\\rtf1 x\\"},
        {"only words", std::string(100000, '\\')},
    };
}

std::string RandomRtfBuffer(std::mt19937& Random, int Round)
{
    static const char* const Pieces[] = {
        "{",     "}",    "\\",   "\\'",        "\\'4",    "\\'e9", "\\bin",  "\\bin3 ", "\\u",   "\\u-",
        "\\fs",  "\\f",  "\\cf", "\\highlight", "\\red",  "\\green", "\\blue", "\\fonttbl", "\\colortbl",
        "\\pict", "\\*", "\\b0", "\\par", "\\plain", "\\~", "-",  "0",     "9",      "99999999999",
        ";",     " ",    "\r\n", "x",    "\\fcharset", "{\\rtf1 ",
    };
    std::uniform_int_distribution<int> pieceCount(0, 60);
    // The range includes std::size(Pieces) itself: that extra value draws a random byte instead of
    // a piece.
    std::uniform_int_distribution<size_t> piece(0, std::size(Pieces));
    std::uniform_int_distribution<int> byte(0, 255);
    // Even rounds start with nothing, so when zero pieces are drawn the buffer is empty.
    std::string data = Round % 2 ? "{\\rtf1" : "";
    for (int n = pieceCount(Random); n > 0; --n) {
        const size_t which = piece(Random);
        if (which == std::size(Pieces))
            data += static_cast<char>(byte(Random));
        else
            data += Pieces[which];
    }
    return data;
}
