// The canvas of a control. Outside painting it draws through a context of
// its own on the control's window, or, for a windowless control, on its
// parent's window moved and clipped to the control; while the control
// paints, it draws on the paint context instead.
#pragma once

#include "platform/classes/canvas.h"

class TControl;

class TControlCanvas : public TCanvas {
    DECLARE_CLASS(TControlCanvas, TCanvas)
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    TControl* GetControl() const { return control; }
    void SetControl(TControl* Value);
    // Gives the canvas's own context back to its window; the next drawing
    // call makes a fresh one, which sees the windows as they are then.
    void FreeHandle();
    // Draws on Dc (0: let go of it) instead of a context of its own.
    void SetPaintHandle(HDC Dc);

protected:
    void CreateHandle() override;

private:
    TControl* control = nullptr;
    HWND ownWindow = 0;
    HDC ownDc = 0;
};
