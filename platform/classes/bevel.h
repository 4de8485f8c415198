// The bevel: a windowless 3-D box, frame or line (a raised top line
// separates a panel's areas).
#pragma once

#include "platform/classes/graphic_control.h"

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
    DECLARE_CLASS(TBevel, TGraphicControl)
    DECLARE_PUBLISHED(TBevel)
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape GetShape() const { return Shape; }
    void SetShape(TBevelShape Value);
    TBevelStyle GetStyle() const { return Style; }
    void SetStyle(TBevelStyle Value);

protected:
    void Paint() override;

private:
    TBevelShape Shape = bsBox;
    TBevelStyle Style = bsLowered;
};
