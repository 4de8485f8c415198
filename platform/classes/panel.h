// The panel: a container with an outer and an inner bevel and an optional
// caption in its middle.
#pragma once

#include "platform/classes/custom_control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
    DECLARE_CLASS(TPanel, TCustomControl)
    DECLARE_PUBLISHED(TPanel)
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut GetBevelOuter() const { return BevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut GetBevelInner() const { return BevelInner; }
    void SetBevelInner(TBevelCut Value);
    int GetBevelWidth() const { return BevelWidth; }
    void SetBevelWidth(int Value);
    int GetBorderWidth() const { return BorderWidth; }
    void SetBorderWidth(int Value);
    TAlignment GetAlignment() const { return Alignment; }
    void SetAlignment(TAlignment Value);

    // Inside the bevels and the border: where aligned children go.
    TRect GetInnerRect();

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;

private:
    int FrameWidth() const;

    TBevelCut BevelOuter = bvRaised;
    TBevelCut BevelInner = bvNone;
    int BevelWidth = 1;
    int BorderWidth = 0;
    TAlignment Alignment = taCenter;
};
