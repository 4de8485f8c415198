// A windowed control that paints itself: Paint draws on Canvas, which
// during WM_PAINT draws on the paint context (or on the context a printer
// supplies in WParam).
#pragma once

#include "platform/classes/control_canvas.h"
#include "platform/classes/win_control.h"

#include <memory>

class TCustomControl : public TWinControl {
    DECLARE_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* GetCanvas() const { return canvas.get(); }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC Dc) override;

private:
    std::unique_ptr<TControlCanvas> canvas;
};
