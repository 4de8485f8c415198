// What push buttons, check boxes and radio buttons share: the dotted focus
// mark, shown while the control has the focus and its window's keyboard
// cues show focus (once the user moved the focus by keys), and painted
// afresh whenever either changes.
#pragma once

#include "platform/classes/custom_control.h"

class TButtonControl : public TCustomControl {
    DECLARE_CLASS(TButtonControl, TCustomControl)
public:
    explicit TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {}

    void Dispatch(TMessage& Message) override;

protected:
    // Whether Paint draws the focus mark now.
    bool ShowsFocusMark();
};
