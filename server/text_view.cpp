/*
 * Shows a debugger's location marks in the editor control, prints under a document title, and
 * offers every key to the host first. Each mark name has a text style, which gives the line's
 * highlight, and a gutter image, whose index is a bit in the line's LineStates. SetMark and
 * ClearMark keep these together and keep a TMarkTrace for the execution point and the error line.
 * FirstLineWith uses that trace to skip a full scan. DoStateChange forgets the counts whenever the
 * text changes. A line shows one highlight, so every clear resets it to 0 and the public callers
 * put back the highlight of a mark the line still has.
 */
#include "server/text_view.h"

#include "editor/gutter_images.h"
#include "editor/text_styles.h"
#include "host/client_gui.h"
#include "host/client_message_form.h"
#include "host/system_state.h"
#include "platform/classes/printer.h"
#include "platform/system/cleanup_on_throw.h"
#include "server/editor_preferences.h"
#include "platform/system/folders.h"
#include "platform/system/messages.h"
#include "textsource/source_strings.h"
#include "textsource/string_item.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// A mark's name, the font and back colours of its text style, and the bitmap file of its gutter
// image.
struct TMarkLook {
    const char* Name;
    TColor FontColor;
    TColor BackColor;
    const char* Bitmap;
};

// LookOf falls back to the first entry. RemoveAllBreakPoints builds its mask from every entry.
constexpr TMarkLook kMarks[] = {
    {TTextView::ExecutionPointMark, clWindow, clBlue, "TextExecution.bmp"},
    {TTextView::BreakPointMark, clWindow, clRed, "TextBreakpoint.bmp"},
    {TTextView::DisabledBreakPointMark, clRed, clLime, "TextDisabledBreakpoint.bmp"},
    {TTextView::ErrorLineMark, clWindow, clMaroon, "TextError.bmp"},
};

// Compares names by content, not by pointer. A name not in kMarks gets the execution point's look.
const TMarkLook& LookOf(const char* Name)
{
    for (const TMarkLook& look : kMarks)
        if (std::string_view(look.Name) == Name)
            return look;
    return kMarks[0];
}

// Visit(line, record) for each line in order until it answers false: the
// records are read where they lie, for passes over the whole text.
template <class Visit>
void VisitLines(const TCustomMemoSource& Source, Visit&& V)
{
    // Lines are counted in visit order from 0, so each record's line number is its position in the
    // store.
    Integer line = 0;
    Source.GetInternalStrings()->GetStore().VisitRange(
        0, MaxInt, [&](const TStringItem& Item) { return V(line++, Item); });
}

// The line-state bit of a gutter image; none for an index a line cannot hold.
Word StateBit(Integer Image)
{
    // LineStates is a 16-bit Word, so image 3 gives 0x0008. Image -1 (no such image) or 16 gives
    // 0, and a mask test with 0 never matches.
    return Image >= 0 && Image <= 15 ? Word(1u << Image) : Word(0);
}

std::string ButtonsFolder()
{
    // A missing bitmap here makes LoadFromFile raise, which the constructor lets through.
    return GetProgramFolder() + "System/Buttons/";
}

} // namespace

TTextView::TTextView(TComponent* AOwner)
    : TDCMemo(AOwner), Preferences(std::make_unique<TTextEditorPreferences>())
{
    // Runs in the constructor so the mark styles and images exist before any mark call. Without
    // them IndexesOf answers -1 and every mark call does nothing.
    Setup();
}

TTextView::~TTextView() = default;

void TTextView::AfterConstruction()
{
    inherited::AfterConstruction();
    // Filled again once the window attaches its text source and whenever
    // the settings name another mapping.
    GetKeyList()->Clear();
}

void TTextView::Setup()
{
    SetupMarkStyles();
    SetupGutterImages();
    // Print options become just poShowProgress until ApplySettings maps the preferences.
    SetPrintOptions(TDCPrintOptions{poShowProgress});
    SetWantTabs(true);
}

void TTextView::SetupMarkStyles()
{
    TTextStyles* styles = GetTextStyles();
    for (Integer i = 0; i < styles->GetCount(); ++i) {
        TTextStyle* style = styles->GetItem(i);
        // Refused while the style still drives the control's colours, so
        // those keep their own font and colour.
        style->SetUseMemoFont(true);
        style->SetUseMemoColor(true);
        // The existing styles no longer update the control's colours. The existing comment says
        // why.
        style->SetUpdateMemoColors(mcNone);
    }
    for (const char* name : {BreakPointMark, DisabledBreakPointMark, ErrorLineMark, ExecutionPointMark}) {
        const TMarkLook& look = LookOf(name);
        // Each mark style has no font style, and its colours come from kMarks.
        styles->AddStyle(look.Name, look.FontColor, look.BackColor, TFontStyles{}, mcNone, false, false);
    }
}

void TTextView::SetupGutterImages()
{
    const std::string folder = ButtonsFolder();
    TDCGutterImages* images = GetGutterImgs();
    // The breakpoint image belongs to the control and only its glyph is replaced. When it is
    // absent, breakpoints are never set, because SetMark needs an image index.
    const Integer breakPoint = images->IndexOfName(BreakPointMark);
    if (breakPoint >= 0)
        images->GetItem(breakPoint)->GetGlyph()->LoadFromFile(folder + LookOf(BreakPointMark).Bitmap);
    for (const char* name : {ExecutionPointMark, ErrorLineMark, DisabledBreakPointMark}) {
        // The other three images are added here with bookmark index -1.
        auto* image = static_cast<TGutterImage*>(images->Add());
        image->SetName(name);
        image->SetBookmarkIndex(-1);
        image->GetGlyph()->LoadFromFile(folder + LookOf(name).Bitmap);
    }
}

bool TTextView::IsValidLine(Integer Line) const
{
    // Valid lines run from 0 to count-1, so an empty text has none.
    return Line >= 0 && Line < GetTextSource()->GetLineCount();
}

TTextView::TMarkIndexes TTextView::IndexesOf(const char* Name) const
{
    // Each index is -1 when no style or image has that name.
    return {GetTextStyles()->IndexOfName(Name), GetGutterImgs()->IndexOfName(Name)};
}

void TTextView::SetLocationMark(const std::string& Name, Integer Line)
{
    SetMark(Name.c_str(), IndexesOf(Name.c_str()), Line);
}

void TTextView::ClearLocationMark(const std::string& Name, Integer Line)
{
    ClearMark(Name.c_str(), IndexesOf(Name.c_str()), Line);
}

void TTextView::SetMark(const char* Name, TMarkIndexes Mark, Integer Line)
{
    // Does nothing when the style or the image is missing or the line is out of range.
    if (Mark.Style < 0 || Mark.Image < 0 || !IsValidLine(Line))
        return;
    TCustomMemoSource* source = GetTextSource();
    TMarkTrace* trace = TraceOf(Name);
    // A count is raised only when it is known (not -1) and the line did not already have the bit,
    // so marking a line twice counts it once.
    if (trace && trace->Count >= 0 && !source->HasLineState(Line, Mark.Image))
        ++trace->Count;
    source->SetLineState(Line, Mark.Image, true);
    source->SetLineHighlight(Line, Mark.Style);
    // The hint stays on the first marked line. If hint 10 still has the bit, marking 4 makes the
    // hint 4, and marking 20 keeps 10. If the hint's line lost the bit, Line becomes the hint.
    if (trace)
        trace->Hint = source->HasLineState(trace->Hint, Mark.Image) ? std::min(trace->Hint, Line) : Line;
}

void TTextView::ClearMark(const char* Name, TMarkIndexes Mark, Integer Line)
{
    if (Mark.Style < 0 || Mark.Image < 0 || !IsValidLine(Line))
        return;
    TCustomMemoSource* source = GetTextSource();
    TMarkTrace* trace = TraceOf(Name);
    // A count goes down only when it is positive and the line really had the bit.
    if (trace && trace->Count > 0 && source->HasLineState(Line, Mark.Image))
        --trace->Count;
    source->SetLineState(Line, Mark.Image, false);
    // The highlight is reset even if another mark remains. The public callers restore it.
    source->SetLineHighlight(Line, 0);
    if (trace && trace->Hint == Line)
        trace->Hint = -1;
}

TTextView::TMarkTrace* TTextView::TraceOf(const char* Name)
{
    const std::string_view name(Name);
    // Only these two marks are traced. Breakpoints are always found by scanning.
    return name == ExecutionPointMark ? &ExecutionPointTrace : name == ErrorLineMark ? &ErrorLineTrace : nullptr;
}

void TTextView::DoStateChange(TMemoStates State)
{
    // Edits, undo and redo can move lines or bring marks back, so the counts become unknown. The
    // hints are kept because FirstLineWith checks them before use.
    if (State.Contains(msTextChanged) || State.Contains(msUndoRedo) || State.Contains(msLineCount) ||
        State.Contains(msReparseAll)) {
        ExecutionPointTrace.Count = -1;
        ErrorLineTrace.Count = -1;
    }
    inherited::DoStateChange(State);
}

bool TTextView::HasMark(const char* Name, Integer Line) const
{
    const Integer image = GetGutterImgs()->IndexOfName(Name);
    return IsValidLine(Line) && image >= 0 && GetTextSource()->HasLineState(Line, image);
}

bool TTextView::HasAnyMark(Integer Line) const
{
    // A line with no record has no marks.
    const TStringItem* item = GetTextSource()->GetLineItem(Line);
    return item && item->LineStates != 0;
}

Integer TTextView::FirstLineWith(const char* Name, Integer Image)
{
    if (Image < 0)
        return -1;
    // Every mark of the name set since the hint was taken lies at or below
    // it, so a hint still marked is the first; lines that moved since make
    // it stale, and then the text is searched, unless no line has the mark.
    TMarkTrace* trace = TraceOf(Name);
    if (trace && GetTextSource()->HasLineState(trace->Hint, Image))
        return trace->Hint;
    // A count known to be 0 means there is nothing to search for.
    if (trace && trace->Count == 0)
        return -1;
    const Word bit = StateBit(Image);
    Integer first = -1;
    VisitLines(*GetTextSource(), [&](Integer Line, const TStringItem& Item) {
        if ((Item.LineStates & bit) == 0)
            return true;
        first = Line;
        return false;
    });
    // The scan found none, so the next call can skip the scan.
    if (trace && first < 0)
        trace->Count = 0;
    return first;
}

std::vector<Integer> TTextView::GetBreakPointLines() const
{
    std::vector<Integer> lines;
    const Integer image = GetGutterImgs()->IndexOfName(BreakPointMark);
    if (image < 0)
        return lines;
    const Word bit = StateBit(image);
    VisitLines(*GetTextSource(), [&](Integer Line, const TStringItem& Item) {
        if ((Item.LineStates & bit) != 0)
            lines.push_back(Line);
        return true;
    });
    return lines;
}

void TTextView::AddBreakPoint(Integer Line)
{
    SetLocationMark(BreakPointMark, Line);
}

void TTextView::RemoveBreakPoint(Integer Line)
{
    // Both ClearLocationMark calls reset the highlight. Setting the execution point or error line
    // again brings its highlight back, and that also moves the caret to the line.
    ClearLocationMark(BreakPointMark, Line);
    ClearLocationMark(DisabledBreakPointMark, Line);
    if (HasExecutionPoint(Line))
        SetExecutionPoint(Line);
    else if (HasErrorLine(Line))
        SetErrorLine(Line);
}

void TTextView::ToggleBreakPoint(Integer Line)
{
    // Only the enabled breakpoint decides. A disabled one alone makes this add an enabled one.
    if (HasBreakPoint(Line))
        RemoveBreakPoint(Line);
    else
        AddBreakPoint(Line);
}

void TTextView::RemoveAllBreakPoints()
{
    TCustomMemoSource* source = GetTextSource();
    TDCGutterImages* images = GetGutterImgs();
    Word marks = 0;
    // A mark whose image is missing adds no bit to the mask.
    for (const TMarkLook& look : kMarks)
        marks = Word(marks | StateBit(images->IndexOfName(look.Name)));
    // A line without any mark and without a highlight is left as it is by
    // RemoveBreakPoint, so only the others are visited.
    // The walk sees every line, so it also counts the execution points and
    // error lines.
    const Word executionPoint = StateBit(images->IndexOfName(ExecutionPointMark));
    const Word errorLine = StateBit(images->IndexOfName(ErrorLineMark));
    Integer executionPoints = 0, errorLines = 0;
    std::vector<Integer> touched;
    VisitLines(*source, [&](Integer Line, const TStringItem& Item) {
        if ((Item.LineStates & marks) != 0 || Item.Highlight != 0)
            touched.push_back(Line);
        executionPoints += (Item.LineStates & executionPoint) != 0 ? 1 : 0;
        errorLines += (Item.LineStates & errorLine) != 0 ? 1 : 0;
        return true;
    });
    // A count is stored only when the image exists.
    if (executionPoint != 0)
        ExecutionPointTrace.Count = executionPoints;
    if (errorLine != 0)
        ErrorLineTrace.Count = errorLines;
    // Where no execution point or error line comes back, removing a
    // breakpoint is clearing its two marks, their names looked up once for
    // the whole pass.
    const TMarkIndexes enabled = IndexesOf(BreakPointMark), disabled = IndexesOf(DisabledBreakPointMark);
    const Word restored = Word(executionPoint | errorLine);
    // Groups the changes into one notice. The pass only changes states and highlights, never the
    // line count, so the collected line numbers stay valid.
    TMemoUpdate update(*source, 0);
    for (const Integer line : touched) {
        if ((source->GetLineItem(line)->LineStates & restored) == 0) {
            ClearMark(BreakPointMark, enabled, line);
            ClearMark(DisabledBreakPointMark, disabled, line);
        } else {
            RemoveBreakPoint(line);
        }
    }
    update.Close();
}

void TTextView::SetExecutionPoint(Integer Line)
{
    // The old mark, the new one and the caret reach the views in one notice.
    const TMarkIndexes mark = IndexesOf(ExecutionPointMark);
    // Clears only the first line found with the execution point.
    TMemoUpdate update(*GetTextSource(), 0);
    ClearExecutionPoint(mark);
    SetMark(ExecutionPointMark, mark, Line);
    SetCursorPoint(TPoint{0, Line});
    update.Close();
    const Integer top = GetTopLine();
    if (Line < top || Line >= top + GetPageSize() + 1)
        CenterCursorLine();
}

void TTextView::ClearExecutionPoint()
{
    ClearExecutionPoint(IndexesOf(ExecutionPointMark));
}

void TTextView::ClearExecutionPoint(TMarkIndexes Mark)
{
    const Integer line = FirstLineWith(ExecutionPointMark, Mark.Image);
    if (line < 0)
        return;
    // Only the first marked line is cleared, and its breakpoint is restored before its error line.
    // A disabled breakpoint is not restored.
    ClearMark(ExecutionPointMark, Mark, line);
    // A line left without any mark has no other colours to restore, and
    // the names need not be looked up.
    if (!HasAnyMark(line))
        return;
    if (HasBreakPoint(line))
        AddBreakPoint(line);
    else if (HasErrorLine(line))
        SetErrorLine(line);
}

void TTextView::SetErrorLine(Integer Line)
{
    const TMarkIndexes mark = IndexesOf(ErrorLineMark);
    ClearErrorLine(mark);
    SetMark(ErrorLineMark, mark, Line);
    // Unlike SetExecutionPoint, this always centres.
    GotoLineCentred(Line);
}

void TTextView::ClearErrorLine()
{
    ClearErrorLine(IndexesOf(ErrorLineMark));
}

void TTextView::ClearErrorLine(TMarkIndexes Mark)
{
    const Integer line = FirstLineWith(ErrorLineMark, Mark.Image);
    if (line < 0)
        return;
    ClearMark(ErrorLineMark, Mark, line);
    if (!HasAnyMark(line))
        return;
    // A breakpoint is restored first. Restoring an execution point also moves the caret to that
    // line.
    if (HasBreakPoint(line))
        AddBreakPoint(line);
    else if (HasExecutionPoint(line))
        SetExecutionPoint(line);
}

void TTextView::GotoLineCentred(Integer Line)
{
    SetCursorPoint(TPoint{0, Line});
    CenterCursorLine();
}

void TTextView::CenterCursorLine()
{
    inherited::CenterCursorLine();
}

void TTextView::PrintSource()
{
    // Calls the base class's print routine, not the Print(Title) overload.
    TCustomDCMemo::Print();
}

void TTextView::Print(const std::string& Title)
{
    // With no printer, nothing is renamed or changed.
    if (Printer()->GetPrinters()->GetCount() == 0) {
        ShowErrorMessage(SNoPrinters);
        return;
    }
    TCustomMemoSource* source = GetTextSource();
    const TDCPrintOptions options = GetPrintOptions();
    // Printing the selection is dropped when nothing is selected and comes back with the old
    // options.
    if (!source->HasSelection())
        SetPrintOptions(options - TDCPrintOptions{poPrintSel});
    // The page header shows the object name.
    const std::string name = source->GetObjectName();
    source->RenameObject(Title + " " + CurrentDateText() + " " + CurrentTimeText());
    {
        // If PrintSource throws, the name and options are put back here. The normal path restores
        // them just after this block.
        const TCleanupOnThrow restore([&] {
            source->RenameObject(name);
            SetPrintOptions(options);
        });
        PrintSource();
    }
    source->RenameObject(name);
    SetPrintOptions(options);
}

void TTextView::Dispatch(TMessage& Message)
{
    // Both key-down messages go to the host's hotkeys before the control sees them.
    if (Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN)
        KeyDownToHost(Message);
    else
        inherited::Dispatch(Message);
}

void TTextView::KeyDownToHost(TMessage& Message)
{
    // KeyTaken holds until the next key-down. When the host took the key, the base never sees the
    // key-down, and KeyPress drops the character that follows.
    KeyTaken = ForwardKeyToHost(static_cast<Word>(Message.WParam));
    if (!KeyTaken)
        inherited::Dispatch(Message);
}

void TTextView::KeyPress(char& Key)
{
    if (KeyTaken)
        Key = 0;
    else
        inherited::KeyPress(Key);
}
