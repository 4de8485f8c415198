// The paint box: a windowless area its owner draws on in OnPaint, with the
// canvas's font and brush colour taken from the box first.
#pragma once

#include "platform/classes/graphic_control.h"

class TPaintBox : public TGraphicControl {
    DECLARE_CLASS(TPaintBox, TGraphicControl)
    DECLARE_PUBLISHED(TPaintBox)
public:
    explicit TPaintBox(TComponent* AOwner);

    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};
