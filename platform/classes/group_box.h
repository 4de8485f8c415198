// The group box: a captioned container. Its "&" mnemonic moves the focus to
// the first control inside it.
#pragma once

#include "platform/classes/win_control.h"

class TGroupBox : public TWinControl {
    DECLARE_CLASS(TGroupBox, TWinControl)
public:
    explicit TGroupBox(TComponent* AOwner);

    void Dispatch(TMessage& Message) override;

private:
    void CMDialogChar(TMessage& Message);
};
