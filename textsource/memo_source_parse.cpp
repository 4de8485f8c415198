/*
 * Colours lines on demand and keeps a parse front, FirstUnparsedLine, below which lines count as
 * parsed. ParseRange carries a state from line to line, either through the syntax parser or,
 * without one, through URL marking only. It reuses lines whose start state has not changed. It
 * raises ParseChangedLine past any line whose end state changed. GetLineColors parses up to the
 * line it is asked about. ReparseLine and ReparseEditedLine deal with a single edited line, and
 * ReparseAll clears the parse results and the front whenever the parser or the URL option changes.
 * Each ParseRange call takes a fresh pass number for as long as it runs.
 */
#include "foundation/simple_parser.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"
#include "textsource/url_marking.h"

#include <algorithm>
#include <atomic>

namespace {

// When the line asked for is past the front, this many further lines are parsed in the same call.
constexpr Integer LookAhead = 100;
// A very long line's colour buffer is let go rather than held for good.
constexpr std::size_t KeptParseBuffer = 64 * 1024;

std::uint64_t NewParsePass()
{
    // The counter is atomic and shared by every source; the first number handed out is 1.
    static std::atomic<std::uint64_t> passes{0};
    return ++passes;
}

// Numbers the parse for its length; a parse started from inside another
// (a handler reading colours) gets its own number and gives the outer one
// back.
class TParsePass {
public:
    // The caller's value is kept in Outer and written back by the destructor.
    explicit TParsePass(std::uint64_t& Pass) : Current(Pass), Outer(Pass) { Current = NewParsePass(); }
    ~TParsePass() { Current = Outer; }
    TParsePass(const TParsePass&) = delete;
    TParsePass& operator=(const TParsePass&) = delete;

private:
    std::uint64_t& Current;
    const std::uint64_t Outer;
};

} // namespace

Integer TCustomMemoSource::ParseRange(Integer From, Integer To, bool Force)
{
    // The result starts from the last changed-line mark, and only ParseOneLine raises it.
    Integer result = ColorRoom.ParseChangedLine;
    // With no lines, To becomes -1, which is below i, so the call returns at once.
    To = std::min(To, GetLineCount() - 1);
    Integer i = std::max(From, 0);
    if (To < i)
        return result;
    const TParsePass pass(ColorRoom.ParsePass);
    if (ColorRoom.SyntaxParser) {
        Integer state = i < 1 ? ColorRoom.DefaultParserState : GetLineItem(i - 1)->EndState();
        for (; i <= To; ++i)
            ParseOneLine(i, state, result);
    } else if (Force || ColorRoom.HighlightUrls) {
        for (; i <= To; ++i)
            ColorLineWithoutParser(i);
    }
    // The front moves to To + 1 even when the no-parser branch coloured nothing.
    ColorRoom.FirstUnparsedLine = To + 1;
    ColorRoom.ParseChangedLine = result;
    return result;
}

void TCustomMemoSource::ParseOneLine(Integer Line, Integer& State, Integer& Changed)
{
    TStringItem* item = GetLineItem(Line);
    // A line already parsed from the same start state is kept, and its end state is handed on to
    // the next line.
    if (item->HasFlag(lfParsed) && item->StartState() == State) {
        State = item->EndState();
        return;
    }
    // Only stored colours are the parser's input; others are made afresh.
    std::string colors = std::move(ColorRoom.ParseBuffer);
    colors.clear();
    if (ColorRoom.SyntaxParser->StoresAttributes())
        colors.assign(item->ColorString());
    ColorRoom.SyntaxParser->PrepareColorString(Line, item->Text(), colors);
    item->SetStartState(State);
    ColorRoom.SyntaxParser->SetLineIndex(Line);
    State = ColorRoom.SyntaxParser->ParseLine(item->Text(), State, colors);
    item->SetFlag(lfParsed, true);
    DoAfterParse(Line, item->Text(), colors);
    if (ColorRoom.HighlightUrls)
        MarkUrls(Line, item->Text(), colors);
    Store().SetColors(Line, colors);
    // A buffer is kept only up to 64 KiB of capacity.
    if (colors.capacity() <= KeptParseBuffer)
        ColorRoom.ParseBuffer = std::move(colors);
    if (State != item->EndState()) {
        Changed = std::max(Changed, Line + 1);
        item->SetEndState(State);
    }
    // The height handler runs after every line parsed here, so it can measure the new colours.
    OnGetLineHeight(this, Line, item);
}

void TCustomMemoSource::ColorLineWithoutParser(Integer Line)
{
    TStringItem* item = GetLineItem(Line);
    if (item->HasFlag(lfParsed))
        return;
    std::string colors;
    if (ColorRoom.HighlightUrls) {
        // The URL marks need a zero-filled colour string as long as the text; otherwise the line
        // gets an empty one.
        colors.assign(item->Text().size(), '\0');
        MarkUrls(Line, item->Text(), colors);
    }
    item->SetFlag(lfParsed, true);
    DoAfterParse(Line, item->Text(), colors);
    Store().SetColors(Line, colors);
    OnGetLineHeight(this, Line, item);
}

// Parsing happens whenever a line is shown: what it marks is display, never
// an edit, so it writes no undo record even where colours are document data.
void TCustomMemoSource::MarkUrls(Integer, std::string_view Text, std::string& Colors)
{
    // Nothing is marked during a colour update, or when the colours and the text differ in length.
    if (ColorRoom.InColorUpdate || Colors.size() != Text.size())
        return;
    for (const TUrlRun& run : FindUrls(Text))
        Colors.replace(std::size_t(run.Start), std::size_t(run.Length), std::size_t(run.Length), char(UrlStyle));
}

void TCustomMemoSource::ReplaceLineAttributes(Integer Line, Integer Position, std::string_view Bytes)
{
    TStringItem* item = GetLineItem(Line);
    if (!item || !StoresColors() || Position < 0)
        return;
    std::string colors(item->ColorString());
    // The colours are padded with zeros, or cut, to the text's length.
    colors.resize(item->Text().size(), '\0');
    const std::size_t at = std::min(std::size_t(Position), colors.size());
    // Bytes past the line's end are dropped: at Position 8 on a 10-character line, only 2 bytes
    // are used.
    ReplaceColorBytes(std::string(Bytes.substr(0, colors.size() - at)), colors, Integer(at), Line);
    Store().SetColors(Line, colors);
    // Clearing lfParsed makes the next read parse the line again.
    item->SetFlag(lfParsed, false);
    MarkChanged(Line, Line);
}

void TCustomMemoSource::ReplaceColorBytes(std::string_view NewBytes, std::string& ColorString, Integer Position,
                                          Integer Line)
{
    const std::size_t at = std::size_t(Position);
    // When at equals the size, old is empty and the bytes are appended.
    if (at > ColorString.size())
        return;
    const std::string old = ColorString.substr(at, NewBytes.size());
    // When the bytes are the same, nothing is written and no undo record is made.
    if (old == NewBytes)
        return;
    ColorString.replace(at, old.size(), NewBytes);
    RecordAttributeChange(old, Line, Position);
}

Integer TCustomMemoSource::ParseToLine(Integer Line, bool Force)
{
    // The upper bound keeps Line + LookAhead from going past MaxInt.
    if (Line >= ColorRoom.FirstUnparsedLine && Line < MaxInt - LookAhead)
        return ParseRange(ColorRoom.FirstUnparsedLine, Line + LookAhead, Force);
    // When Line is above the front, ParseRange returns at once with the stored mark.
    return ParseRange(ColorRoom.FirstUnparsedLine, Line, Force);
}

void TCustomMemoSource::GetLineAttributes(Integer Line, std::string& S)
{
    S.assign(GetLineColors(Line));
}

std::string_view TCustomMemoSource::GetLineColors(Integer Line)
{
    std::string_view text;
    return GetLineColors(Line, text);
}

std::string_view TCustomMemoSource::GetLineColors(Integer Line, std::string_view& Text)
{
    const TStringItem* item = GetLineItem(Line);
    if (!item) {
        Text = {};
        return {};
    }
    // Past the parse front a line's colours may come from before an edit
    // above it changed its start state.
    if (!item->HasFlag(lfParsed) || Line >= ColorRoom.FirstUnparsedLine) {
        ParseToLine(Line, false);
        item = GetLineItem(Line);
    }
    Text = item->Text();
    return item->ColorString();
}

void TCustomMemoSource::GetDisplayAttributes(Integer Line, std::string& S)
{
    GetLineAttributes(Line, S);
    // Tabs expand the colours to display columns, matching the expanded text.
    if (LineHoldsTab(Line))
        S = TabsRoom.TabRack.ExpandColors(GetLineText(Line), S);
}

Byte TCustomMemoSource::GetAttributeAt(TTextPos P)
{
    if (!GetLineItem(P.Line))
        return 0;
    // A DefaultAttribute of 0 or more is returned for every position, whatever the line's own
    // colours are.
    if (ColorRoom.DefaultAttribute >= 0)
        return Byte(ColorRoom.DefaultAttribute);
    std::string colors;
    GetDisplayAttributes(P.Line, colors);
    if (colors.empty())
        return 0;
    // Columns count from 1 and are clamped into the string: column 0 reads byte 0, and a column
    // past the end reads the last byte.
    Integer i = std::clamp(P.Column.Value - 1, 0, Integer(colors.size()) - 1);
    // The loop steps back over URL bytes to the colour underneath; a run that is all URL gives 0.
    while (i >= 0 && Byte(colors[std::size_t(i)]) == UrlStyle)
        --i;
    return i < 0 ? 0 : Byte(colors[std::size_t(i)]);
}

bool TCustomMemoSource::ReparseLine(Integer Line)
{
    TStringItem* item = GetLineItem(Line);
    // While importing, the last line is only marked, not parsed.
    if (!item || (ColorRoom.InImport && Line == GetLineCount() - 1)) {
        MarkChanged(Line, Line);
        return false;
    }
    const Integer oldHeight = item->LineHeight();
    const Integer oldEnd = item->EndState();
    MarkChanged(Line, Line);
    const Integer front = ColorRoom.FirstUnparsedLine;
    // The line is parsed alone and the front is put back, so this parse does not move it.
    ParseRange(Line, Line, true);
    ColorRoom.FirstUnparsedLine = front;
    item = GetLineItem(Line);
    const bool endChanged = item->EndState() != oldEnd;
    // With the same end state and height, only this line needs a repaint.
    if (!endChanged && item->LineHeight() == oldHeight)
        return false;
    MarkChanged(Line, MaxInt);
    // The result is true only when the end state changed and no parser that stores attributes is
    // set.
    return endChanged && !(ColorRoom.SyntaxParser && ColorRoom.SyntaxParser->StoresAttributes());
}

// Colours that are not document data, on lines that no view measures by
// parsing, wait until someone asks for them: typing into a long line then
// parses it once per paint, not once per key. Whoever asks learns from the
// parse which lines below changed colour (ParseRange's answer), as a view
// repainting the edited line does.
bool TCustomMemoSource::ReparseEditedLine(Integer Line)
{
    TStringItem* item = GetLineItem(Line);
    // Stored colours or a height handler call for an immediate parse.
    if (!item || StoresColors() || OnGetLineHeight.Assigned())
        return ReparseLine(Line);
    MarkChanged(Line, Line);
    item->SetFlag(lfParsed, false);
    // The front moves back to this line, so the next read parses from here.
    ColorRoom.FirstUnparsedLine = std::min(ColorRoom.FirstUnparsedLine, Line);
    return false;
}

void TCustomMemoSource::ReparseAll()
{
    if (GetComponentState().Contains(csDestroying))
        return;
    TMemoUpdate update(*this, ChangeCode::ReparseAll);
    UpdateRoom.UpdateState.Include(msReparseAll);
    const bool keepColors = ColorRoom.SyntaxParser && ColorRoom.SyntaxParser->StoresAttributes();
    // Where the parser stores attributes, ResetParse is told to keep the colours.
    for (Integer i = 0; i < GetLineCount(); ++i)
        Store().ResetParse(i, keepColors);
    ColorRoom.FirstUnparsedLine = 0;
    ComputeMaxLineLength();
    update.Close();
}

void TCustomMemoSource::ParserChanged(TObject* Parser, Integer Code, Integer Param)
{
    // Notices from any other object are ignored.
    if (Parser && Parser == ColorRoom.SyntaxParser)
        ReparseAll();
}

void TCustomMemoSource::DoAfterParse(Integer Line, std::string_view Text, std::string& ColorString)
{
    OnAfterParse(this, Line, Text, ColorString);
}

void TCustomMemoSource::SetSyntaxParser(TSimpleParser* Value)
{
    if (Value == ColorRoom.SyntaxParser)
        return;
    // The same binding is used to remove the listener from the old parser and add it to the new
    // one.
    const auto handler = TNotifierProc::Bind<&TCustomMemoSource::ParserChanged>(this);
    if (ColorRoom.SyntaxParser) {
        ColorRoom.SyntaxParser->RemoveListener(handler);
        RemoveFreeNotification(ColorRoom.SyntaxParser);
    }
    ColorRoom.SyntaxParser = Value;
    if (ColorRoom.SyntaxParser) {
        ColorRoom.SyntaxParser->AddListener(handler);
        FreeNotification(ColorRoom.SyntaxParser);
    }
    // A parser set to null also triggers a full reparse.
    ReparseAll();
}

void TCustomMemoSource::SetHighlightUrls(bool Value)
{
    if (Value == ColorRoom.HighlightUrls)
        return;
    ColorRoom.HighlightUrls = Value;
    ReparseAll();
}
