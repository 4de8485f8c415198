// The hint window: a small popup over every other window that shows a text
// on the hint colour without ever taking the activation or the focus. The
// text is shown as written ("&" makes no accelerator), lines break at line
// ends, and the text between two "~" marks is bold (a lone "~" makes the
// rest of its line bold).
#pragma once

#include "platform/classes/custom_control.h"

#include <string>
#include <vector>

// One stretch of a hint drawn in one font, at its place in the text area.
struct THintRun {
    std::string Text;
    bool Bold = false;
    int X = 0;
    int Y = 0;
};

// Where each run of Text goes with Font (and its bold form); Size is the
// extent of the whole text.
std::vector<THintRun> LayoutHintText(const TFont* Font, const std::string& Text, TSize& Size);

class THintWindow : public TCustomControl {
    DECLARE_CLASS(THintWindow, TCustomControl)
public:
    // Coloured with the application's hint colour; hidden until activated.
    explicit THintWindow(TComponent* AOwner);

    // Sets the text, takes Rect (4 pixels taller) as bounds, moves it back
    // onto the screen where it would leave it and shows it topmost without
    // activating it.
    virtual void ActivateHint(TRect Rect, const std::string& AHint);
    // The bounds (at 0, 0) that AHint needs: its extent plus a margin.
    // Lines are not wrapped: MaxWidth only caps the width.
    virtual TRect CalcHintRect(int MaxWidth, const std::string& AHint);

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

private:
    void WMNCPaint(TMessage& Message);
};
