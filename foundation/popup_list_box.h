// The list that drops down under an edit field and closes on a click,
// Return or Escape: it follows the pressed pointer, takes Escape for
// itself and sizes itself to at most seven rows. Dialog forms carry hidden,
// unnamed instances of it, so it is registered for streaming at start-up.
#pragma once

#include "foundation/dc_list_box.h"

class TPopupListBox : public TDCListBox {
    DECLARE_CLASS(TPopupListBox, TDCListBox)
public:
    // Invisible and out of the tab order until a descendant shows it.
    explicit TPopupListBox(TComponent* AOwner);

    // Accept tells a choice from a cancel; the base does nothing.
    virtual void CloseUp(bool Accept);
    // Descendants fill Items here each time the window is made.
    virtual void FillItems() {}

    // Client height := item height times the items, 1 to 7 rows.
    void AdjustHeight();
    // Item height := the larger of 9 and the font's line height.
    void UpdateItemHeight();

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    // The pointer picks items without taking the focus from the edit field.
    bool TakesFocusOnClick() const override { return false; }

private:
    void PressAt(TPoint Pos);
    void TrackTo(TPoint Pos);
    void SetWindowTextItem(const char* Text);
    void AnswerWindowText(TMessage& Message) const;
};

// Makes the class known to the component reader; the library's start-up
// list runs it.
void RegisterPopupListBoxClass();
