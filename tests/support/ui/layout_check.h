// Geometry checks of a laid-out form, for the dialogs' layout tests.
#pragma once

#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/text_measure.h"
#include "platform/classes/win_control.h"

#include <gtest/gtest.h>

namespace UiDriver {

inline bool Overlap(const TRect& A, const TRect& B)
{
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// Every visible control inside its parent's client area, apart from its
// visible siblings, with room for its caption (and the box before a check
// or radio caption).
inline void CheckLayout(TWinControl& Parent)
{
    const TRect client = Parent.GetClientRect();
    for (int i = 0; i < Parent.GetControlCount(); ++i) {
        TControl* c = Parent.GetControl(i);
        if (!c->GetVisible())
            continue;
        const TRect r = c->GetBoundsRect();
        SCOPED_TRACE(c->GetName());
        EXPECT_TRUE(r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right &&
                    r.Bottom <= client.Bottom);
        for (int j = i + 1; j < Parent.GetControlCount(); ++j) {
            const TControl* other = Parent.GetControl(j);
            if (other->GetVisible()) {
                EXPECT_FALSE(Overlap(r, other->GetBoundsRect())) << other->GetName();
            }
        }
        const bool boxed = dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c);
        if (boxed || dynamic_cast<TButton*>(c)) {
            EXPECT_LE(MeasureText(c->GetFont(), c->GetCaption(), 0, true).cx + (boxed ? 20 : 0), r.Width());
        }
        if (auto* inner = dynamic_cast<TWinControl*>(c))
            CheckLayout(*inner);
    }
}

} // namespace UiDriver
