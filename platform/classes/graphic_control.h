// A windowless control painted by its parent: the parent's paint handler
// sends it WM_PAINT with the parent's paint context, moved to the
// control's place and clipped to it, and Paint draws on Canvas.
#pragma once

#include "platform/classes/control.h"
#include "platform/classes/control_canvas.h"

#include <memory>

class TGraphicControl : public TControl {
    DECLARE_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* GetCanvas() const { return canvas.get(); }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}

private:
    void WMPaint(TMessage& Message);

    std::unique_ptr<TControlCanvas> canvas;
};
