// Frames: a container laid out by its own form resource, placed inside a
// form. Context help takes a frame for a help container, as a form.
#pragma once

#include "platform/classes/win_control.h"

class TCustomFrame : public TWinControl {
    DECLARE_CLASS(TCustomFrame, TWinControl)
public:
    explicit TCustomFrame(TComponent* AOwner);
    // Reads the frame's form resources.
    void AfterConstruction() override;
};

class TFrame : public TCustomFrame {
    DECLARE_CLASS(TFrame, TCustomFrame)
public:
    using TCustomFrame::TCustomFrame;
};
