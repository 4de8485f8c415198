/*
 * Tests the dialog helpers. These cover placing the buttons of a dialog without help, mapping a
 * border style and the 3D flag onto window styles, and sending the child-controls notice to direct
 * children only. The last test keeps a form's font when the application has no main form.
 */
#include "foundation/dialog_helpers.h"

#include "platform/classes/button.h"
#include "platform/system/window_styles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the child-controls notices it receives.
class TNoticed : public TWinControl {
    // Counts only the notice with both parameters zero. Every message is still passed on, so the
    // control's normal handling is unchanged.
    DECLARE_CLASS(TNoticed, TWinControl)
public:
    using TWinControl::TWinControl;
    int Notices = 0;

    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_CHILDCONTROLSNOTICE && Message.WParam == 0 && Message.LParam == 0)
            ++Notices;
        inherited::Dispatch(Message);
    }
};

// Each button sits at y 100 and is 75 x 25 with the caption "x", so the test can see the captions
// being replaced.
TButton* Button(TForm* Form, int Left)
{
    auto* b = new TButton(Form);
    b->SetParent(Form);
    b->SetBounds(Left, 100, 75, 25);
    b->SetCaption("x");
    return b;
}

} // namespace

// The buttons start at 10, 100 and 190. Help is hidden, OK takes Cancel's place and Cancel takes
// Help's, while Help keeps its own 190.
TEST(DialogHelpers, SetDialogButtonsHidesHelpAndMovesTheOthers)
{
    auto form = std::make_unique<TForm>(nullptr);
    TButton* ok = Button(form.get(), 10);
    TButton* cancel = Button(form.get(), 100);
    TButton* help = Button(form.get(), 190);
    SetDialogButtons(ok, cancel, help);
    EXPECT_FALSE(help->GetVisible());
    EXPECT_TRUE(ok->GetVisible());
    EXPECT_EQ(ok->GetLeft(), 100);
    EXPECT_EQ(cancel->GetLeft(), 190);
    EXPECT_EQ(help->GetLeft(), 190);
    EXPECT_EQ(ok->GetCaption(), "OK");
    EXPECT_EQ(cancel->GetCaption(), "Cancel");
    EXPECT_EQ(help->GetCaption(), "&Help");
}

TEST(DialogHelpers, AdjustBorderParams)
{
    struct Row {
        TFormBorderStyle border;
        bool ctl3D;
        DWORD style, wantStyle, wantExStyle;
    };
    // With a single border, ctl3D swaps WS_BORDER for WS_EX_CLIENTEDGE; without ctl3D, WS_BORDER
    // is added. bsNone leaves the style as given, even one that already has WS_BORDER.
    const Row rows[] = {
        {bsSingle, true, WS_CHILD | WS_BORDER, WS_CHILD, WS_EX_CLIENTEDGE},
        {bsSingle, false, WS_CHILD, WS_CHILD | WS_BORDER, 0},
        {bsNone, true, WS_CHILD, WS_CHILD, 0},
        {bsNone, false, WS_CHILD | WS_BORDER, WS_CHILD | WS_BORDER, 0},
    };
    for (const Row& r : rows) {
        TCreateParams params;
        params.Style = r.style;
        AdjustBorderParams(params, r.border, r.ctl3D);
        EXPECT_EQ(params.Style, r.wantStyle) << r.border << r.ctl3D;
        EXPECT_EQ(params.ExStyle, r.wantExStyle) << r.border << r.ctl3D;
    }
}

TEST(DialogHelpers, PerformOnChildControlsReachesDirectChildrenOnly)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* first = new TNoticed(form.get());
    first->SetParent(form.get());
    auto* second = new TNoticed(form.get());
    second->SetParent(form.get());
    // The grandchild is owned by the form but parented to first, so it must see no notice.
    auto* grandchild = new TNoticed(form.get());
    grandchild->SetParent(first);
    PerformOnChildControls(form.get());
    EXPECT_EQ(first->Notices, 1);
    EXPECT_EQ(second->Notices, 1);
    EXPECT_EQ(grandchild->Notices, 0);
}

TEST(DialogHelpers, ApplyMainFormFontWithoutAMainForm)
{
    // A plug-in's application has no main form: the form keeps its font.
    auto form = std::make_unique<TForm>(nullptr);
    form->GetFont()->SetName("Courier New");
    ApplyMainFormFont(form.get());
    EXPECT_EQ(form->GetFont()->GetName(), "Courier New");
}
