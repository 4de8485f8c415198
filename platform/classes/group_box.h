// The group box: a captioned container. Its "&" mnemonic moves the focus to
// the first control inside it.
#pragma once

#include "platform/classes/custom_control.h"

class TGroupBox : public TCustomControl {
    DECLARE_CLASS(TGroupBox, TCustomControl)
public:
    explicit TGroupBox(TComponent* AOwner);

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;

private:
    void CMDialogChar(TMessage& Message);
};
