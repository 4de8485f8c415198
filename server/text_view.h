// The program's editor control: the location marks a debugger or simulator
// sets (execution point, breakpoints, error line) as line highlights and
// gutter images, printing under the document's title, and every key offered
// to the host's hotkeys before the control sees it.
#pragma once

#include "editor/dc_memo.h"

#include <memory>
#include <string>
#include <vector>

class TTextEditorPreferences;

// Inches at a resolution, rounded half to even, clamped to the integer range.
Integer PrintIndentPixels(double Inches, Integer PixelsPerInch);

class TTextView : public TDCMemo {
    DECLARE_CLASS(TTextView, TDCMemo)
public:
    // Raises the bitmap's file error when a gutter bitmap is missing from
    // the host's "System/Buttons/" folder.
    explicit TTextView(TComponent* AOwner);
    ~TTextView() override;
    void AfterConstruction() override;

    // The names of the four marks: each names a text style and a gutter image.
    static constexpr const char* ExecutionPointMark = "ExecutionPoint";
    static constexpr const char* BreakPointMark = "BreakPoint";
    static constexpr const char* DisabledBreakPointMark = "Disabled breakpoint";
    static constexpr const char* ErrorLineMark = "Error line";

    bool IsValidLine(Integer Line) const;
    // Only when the style and the image of that name exist and the line is
    // valid.
    void SetLocationMark(const std::string& Name, Integer Line);
    void ClearLocationMark(const std::string& Name, Integer Line);
    bool HasBreakPoint(Integer Line) const { return HasMark(BreakPointMark, Line); }
    bool HasExecutionPoint(Integer Line) const { return HasMark(ExecutionPointMark, Line); }
    bool HasErrorLine(Integer Line) const { return HasMark(ErrorLineMark, Line); }
    // The lines with a breakpoint, in ascending order.
    std::vector<Integer> GetBreakPointLines() const;

    // A line shows one highlight; when a mark goes, the one restored is the
    // first the line still has of breakpoint, execution point, error line.
    void AddBreakPoint(Integer Line);
    void RemoveBreakPoint(Integer Line);
    void ToggleBreakPoint(Integer Line);
    // One change notice for the whole pass.
    void RemoveAllBreakPoints();
    void SetExecutionPoint(Integer Line);
    void ClearExecutionPoint();
    void SetErrorLine(Integer Line);
    void ClearErrorLine();

    // Prints under Title + " " + the date and time, the source's object name
    // put back afterwards; the error box when there is no printer.
    void Print(const std::string& Title);
    // The print options dialog on Preferences; on OK or Print the selection
    // choice and the settings are applied, and Print prints at once. False
    // on Cancel and, with the error box, when there is no printer.
    bool PrintWithOptions(const std::string& Title);
    // The preferences dialog on Preferences; True on OK. The result is
    // applied when the library-wide settings are broadcast.
    bool EditPreferences();

    // The copy of the settings that the preferences and print dialogs edit.
    TTextEditorPreferences* GetPreferences() const { return Preferences.get(); }
    // Maps the settings onto the control; a value the control refuses keeps
    // the control's own.
    void ApplySettings();
    void AssignPreferences(const TTextEditorPreferences& Settings);

    bool GetKeyTaken() const { return KeyTaken; }

    void Dispatch(TMessage& Message) override;

protected:
    void KeyPress(char& Key) override;
    void DoStateChange(TMemoStates State) override;
    // Scrolls so that the caret line is in the middle of the page (the
    // control's own centring).
    virtual void CenterCursorLine();
    // The control's printing of the source; tests put a recorder here.
    virtual void PrintSource();

private:
    void Setup();
    void SetupMarkStyles();
    void SetupGutterImages();
    bool HasMark(const char* Name, Integer Line) const;
    // Whether the line holds any line-state bit at all.
    bool HasAnyMark(Integer Line) const;
    // A mark's text style and gutter image, looked up once for a whole step.
    struct TMarkIndexes {
        Integer Style;
        Integer Image;
    };
    TMarkIndexes IndexesOf(const char* Name) const;
    void SetMark(const char* Name, TMarkIndexes Mark, Integer Line);
    void ClearMark(const char* Name, TMarkIndexes Mark, Integer Line);
    void ClearExecutionPoint(TMarkIndexes Mark);
    void ClearErrorLine(TMarkIndexes Mark);
    Integer FirstLineWith(const char* Name, Integer Image);
    // What the view knows of the lines with the execution point or the
    // error line: where it was set (-1 when unknown) and how many lines
    // have it (-1 when unknown; a change of the text forgets it, since undo
    // can bring a marked line back). nullptr for the other marks.
    struct TMarkTrace {
        Integer Hint = -1;
        Integer Count = -1;
    };
    TMarkTrace* TraceOf(const char* Name);
    void GotoLineCentred(Integer Line);
    void KeyDownToHost(TMessage& Message);

    std::unique_ptr<TTextEditorPreferences> Preferences;
    bool KeyTaken = false;
    TMarkTrace ExecutionPointTrace;
    TMarkTrace ErrorLineTrace;
};

// The error box's text when the printer list is empty.
inline constexpr const char* SNoPrinters = "There are no printers setup on your computer.";
