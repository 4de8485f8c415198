// The single-line edit: text typed at a caret, with OnChange on every
// change of the text, however it came.
#pragma once

#include "platform/classes/custom_control.h"

class TEdit : public TCustomControl {
    DECLARE_CLASS(TEdit, TCustomControl)
    DECLARE_PUBLISHED(TEdit)
public:
    explicit TEdit(TComponent* AOwner);

    // Caret position, 0-based, and the length of the selection after it.
    int GetSelStart() const { return SelStart; }
    void SetSelStart(int Value);
    int GetSelLength() const { return SelLength; }
    void SetSelLength(int Value);
    void SelectAll();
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
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    virtual void Change();
    // Puts With in place of the selection, within MaxLength, the caret after it.
    void ReplaceSelection(const std::string& With);

private:
    void CMTextChanged(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);

    int SelStart = 0;
    int SelLength = 0;
    int MaxLength = 0;
};
