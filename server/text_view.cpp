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
#include "textsource/text_source.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

struct TMarkLook {
    const char* Name;
    TColor FontColor;
    TColor BackColor;
    const char* Bitmap;
};

constexpr TMarkLook kMarks[] = {
    {TTextView::ExecutionPointMark, clWindow, clBlue, "TextExecution.bmp"},
    {TTextView::BreakPointMark, clWindow, clRed, "TextBreakpoint.bmp"},
    {TTextView::DisabledBreakPointMark, clRed, clLime, "TextDisabledBreakpoint.bmp"},
    {TTextView::ErrorLineMark, clWindow, clMaroon, "TextError.bmp"},
};

const TMarkLook& LookOf(const char* Name)
{
    for (const TMarkLook& look : kMarks)
        if (std::string_view(look.Name) == Name)
            return look;
    return kMarks[0];
}

std::string ButtonsFolder()
{
    return GetProgramFolder() + "System/Buttons/";
}

} // namespace

TTextView::TTextView(TComponent* AOwner)
    : TDCMemo(AOwner), Preferences(std::make_unique<TTextEditorPreferences>())
{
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
        style->SetUpdateMemoColors(mcNone);
    }
    for (const char* name : {BreakPointMark, DisabledBreakPointMark, ErrorLineMark, ExecutionPointMark}) {
        const TMarkLook& look = LookOf(name);
        styles->AddStyle(look.Name, look.FontColor, look.BackColor, TFontStyles{}, mcNone, false, false);
    }
}

void TTextView::SetupGutterImages()
{
    const std::string folder = ButtonsFolder();
    TDCGutterImages* images = GetGutterImgs();
    const Integer breakPoint = images->IndexOfName(BreakPointMark);
    if (breakPoint >= 0)
        images->GetItem(breakPoint)->GetGlyph()->LoadFromFile(folder + LookOf(BreakPointMark).Bitmap);
    for (const char* name : {ExecutionPointMark, ErrorLineMark, DisabledBreakPointMark}) {
        auto* image = static_cast<TGutterImage*>(images->Add());
        image->SetName(name);
        image->SetBookmarkIndex(-1);
        image->GetGlyph()->LoadFromFile(folder + LookOf(name).Bitmap);
    }
}

bool TTextView::IsValidLine(Integer Line) const
{
    return Line >= 0 && Line < GetTextSource()->GetLineCount();
}

void TTextView::SetLocationMark(const std::string& Name, Integer Line)
{
    const Integer style = GetTextStyles()->IndexOfName(Name);
    const Integer image = GetGutterImgs()->IndexOfName(Name);
    if (style < 0 || image < 0 || !IsValidLine(Line))
        return;
    GetTextSource()->SetLineState(Line, image, true);
    GetTextSource()->SetLineHighlight(Line, style);
    if (Integer* hint = HintOf(Name.c_str()))
        *hint = HintStillMarked(Name.c_str(), *hint) ? std::min(*hint, Line) : Line;
}

void TTextView::ClearLocationMark(const std::string& Name, Integer Line)
{
    const Integer style = GetTextStyles()->IndexOfName(Name);
    const Integer image = GetGutterImgs()->IndexOfName(Name);
    if (style < 0 || image < 0 || !IsValidLine(Line))
        return;
    GetTextSource()->SetLineState(Line, image, false);
    GetTextSource()->SetLineHighlight(Line, 0);
    if (Integer* hint = HintOf(Name.c_str()); hint && *hint == Line)
        *hint = -1;
}

Integer* TTextView::HintOf(const char* Name)
{
    const std::string_view name(Name);
    return name == ExecutionPointMark ? &ExecutionPointHint : name == ErrorLineMark ? &ErrorLineHint : nullptr;
}

bool TTextView::HintStillMarked(const char* Name, Integer Hint) const
{
    const Integer image = GetGutterImgs()->IndexOfName(Name);
    return image >= 0 && IsValidLine(Hint) && GetTextSource()->HasLineState(Hint, image);
}

bool TTextView::HasMark(const char* Name, Integer Line) const
{
    const Integer image = GetGutterImgs()->IndexOfName(Name);
    return IsValidLine(Line) && image >= 0 && GetTextSource()->HasLineState(Line, image);
}

Integer TTextView::FirstLineWith(const char* Name)
{
    const Integer image = GetGutterImgs()->IndexOfName(Name);
    if (image < 0)
        return -1;
    // Every mark of the name set since the hint was taken lies at or below
    // it, so a hint still marked is the first; lines that moved since make
    // it stale, and then the text is searched.
    if (const Integer* hint = HintOf(Name); hint && HintStillMarked(Name, *hint))
        return *hint;
    const TCustomMemoSource* source = GetTextSource();
    for (Integer line = 0, count = source->GetLineCount(); line < count; ++line)
        if (source->HasLineState(line, image))
            return line;
    return -1;
}

std::vector<Integer> TTextView::GetBreakPointLines() const
{
    std::vector<Integer> lines;
    const Integer image = GetGutterImgs()->IndexOfName(BreakPointMark);
    if (image < 0)
        return lines;
    const TCustomMemoSource* source = GetTextSource();
    for (Integer line = 0, count = source->GetLineCount(); line < count; ++line)
        if (source->HasLineState(line, image))
            lines.push_back(line);
    return lines;
}

void TTextView::AddBreakPoint(Integer Line)
{
    SetLocationMark(BreakPointMark, Line);
}

void TTextView::RemoveBreakPoint(Integer Line)
{
    ClearLocationMark(BreakPointMark, Line);
    ClearLocationMark(DisabledBreakPointMark, Line);
    if (HasExecutionPoint(Line))
        SetExecutionPoint(Line);
    else if (HasErrorLine(Line))
        SetErrorLine(Line);
}

void TTextView::ToggleBreakPoint(Integer Line)
{
    if (HasBreakPoint(Line))
        RemoveBreakPoint(Line);
    else
        AddBreakPoint(Line);
}

void TTextView::RemoveAllBreakPoints()
{
    TCustomMemoSource* source = GetTextSource();
    std::vector<Integer> images;
    for (const TMarkLook& look : kMarks)
        if (const Integer image = GetGutterImgs()->IndexOfName(look.Name); image >= 0)
            images.push_back(image);
    // A line without any mark and without a highlight is left as it is by
    // RemoveBreakPoint, so only the others are visited.
    const auto touched = [&](Integer Line) {
        return source->GetLineHighlight(Line) != 0 ||
               std::any_of(images.begin(), images.end(),
                           [&](Integer Image) { return source->HasLineState(Line, Image); });
    };
    source->BeginUpdate(0);
    {
        const TCleanupOnThrow end([source] { source->EndUpdate(); });
        for (Integer line = 0; line < source->GetLineCount(); ++line)
            if (touched(line))
                RemoveBreakPoint(line);
    }
    source->EndUpdate();
}

void TTextView::SetExecutionPoint(Integer Line)
{
    ClearExecutionPoint();
    SetLocationMark(ExecutionPointMark, Line);
    SetCursorPoint(TPoint{0, Line});
    const Integer top = GetTopLine();
    if (Line < top || Line >= top + GetPageSize() + 1)
        CenterCursorLine();
}

void TTextView::ClearExecutionPoint()
{
    const Integer line = FirstLineWith(ExecutionPointMark);
    if (line < 0)
        return;
    ClearLocationMark(ExecutionPointMark, line);
    if (HasBreakPoint(line))
        AddBreakPoint(line);
    else if (HasErrorLine(line))
        SetErrorLine(line);
}

void TTextView::SetErrorLine(Integer Line)
{
    ClearErrorLine();
    SetLocationMark(ErrorLineMark, Line);
    GotoLineCentred(Line);
}

void TTextView::ClearErrorLine()
{
    const Integer line = FirstLineWith(ErrorLineMark);
    if (line < 0)
        return;
    ClearLocationMark(ErrorLineMark, line);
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
    TCustomDCMemo::Print();
}

void TTextView::Print(const std::string& Title)
{
    if (Printer()->GetPrinters()->GetCount() == 0) {
        ShowErrorMessage(SNoPrinters);
        return;
    }
    TCustomMemoSource* source = GetTextSource();
    const TDCPrintOptions options = GetPrintOptions();
    if (!source->HasSelection())
        SetPrintOptions(options - TDCPrintOptions{poPrintSel});
    // The page header shows the object name.
    const std::string name = source->GetObjectName();
    source->RenameObject(Title + " " + CurrentDateText() + " " + CurrentTimeText());
    {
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
    if (Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN)
        KeyDownToHost(Message);
    else
        inherited::Dispatch(Message);
}

void TTextView::KeyDownToHost(TMessage& Message)
{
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
