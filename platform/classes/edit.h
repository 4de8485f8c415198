// The single-line edit: text typed at a caret, with OnChange on every
// change of the text, however it came. The selection runs from an anchor to
// the caret; Shift with the arrow keys, Home and End, a drag and a double
// click (a word) make it, typing and pasting replace it, and it shows in the
// highlight colours while the edit has the focus. Taking the focus from the
// keyboard or the program selects the whole text, so that typing replaces it;
// a click places the caret instead.
#pragma once

#include "platform/classes/custom_control.h"

#include <algorithm>
#include <string>

class TEdit : public TCustomControl {
    DECLARE_CLASS(TEdit, TCustomControl)
    DECLARE_PUBLISHED(TEdit)
public:
    explicit TEdit(TComponent* AOwner);

    // The selection's start, 0-based, and its length; setting the start
    // drops the selection and puts the caret there, setting the length
    // selects from the start, the caret at the end.
    int GetSelStart() const { return std::min(Anchor, CaretAt); }
    void SetSelStart(int Value);
    int GetSelLength() const { return Anchor < CaretAt ? CaretAt - Anchor : Anchor - CaretAt; }
    void SetSelLength(int Value);
    void SelectAll();
    std::string GetSelText() const;
    // Where the caret stands: one end of the selection.
    int GetCaretIndex() const { return CaretAt; }
    // The most characters the user can enter (typing or replacing the
    // selection); 0 for no limit. Text set by the program is not cut.
    int GetMaxLength() const { return MaxLength; }
    void SetMaxLength(int Value) { MaxLength = Value < 0 ? 0 : Value; }

    TNotifyEvent OnChange;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void CreateParams(TCreateParams& Params) override;
    bool TakesFocusOnClick() const override { return true; }
    void DoEnter() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    virtual void Change();
    // Puts With in place of the selection, within MaxLength, the caret after it.
    void ReplaceSelection(const std::string& With);
    // The client x where the text's room ends: the text is clipped there and
    // scrolled to keep the caret left of it. A control that draws something
    // of its own at the right end (a combo box's button) ends it sooner.
    virtual int TextRight();

private:
    void CMTextChanged(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void WMMouseButtonDown(TMessage& Message);
    void EMGetSel(TMessage& Message);
    void EMSetSel(TMessage& Message);
    void WMCopy(TMessage& Message);
    void WMCut(TMessage& Message);
    void WMPaste(TMessage& Message);
    void WMClear(TMessage& Message);

    // Moves the selection (clamped to the text), scrolls the caret into
    // view and shows the change.
    void Select(int NewAnchor, int NewCaret);
    // The caret moved by a key: the anchor follows unless Extend.
    void MoveCaret(int To, bool Extend) { Select(Extend ? Anchor : To, To); }
    // The text's left edge, the line's top and the room the text shows in.
    int TextLeft();
    int LineTop();
    int TextRoom();
    // The width of the text's first Count characters.
    int WidthOf(int Count);
    // The character boundary nearest to client X.
    int IndexAt(int X);
    void PlaceCaret();

    int Anchor = 0;
    int CaretAt = 0;
    int ScrollX = 0; // pixels of the text scrolled out at the left
    int MaxLength = 0;
    bool Dragging = false;
    bool ClickFocus = false; // the focus comes with a press of the mouse
};
