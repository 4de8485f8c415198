// The editor's hint for its scroll position and code parameters: wherever
// the mouse goes it stays until the platform's hide pause has passed.
#pragma once

#include "foundation/dc_hint.h"

class TPopupHint : public TDCHint {
    DECLARE_CLASS(TPopupHint, TDCHint)
public:
    using TDCHint::TDCHint;

    bool IsInHintArea(const TRect& Rect, TPoint P) override { return true; }
};
