/*
 * Builds a form with one control of each common kind and shows it. It then paints each captioned
 * control alone into a bitmap whose device context logs its drawing, and checks that the caption
 * is drawn and fits inside the control. List items and tab labels are checked by count and order,
 * and the whole window is saved as a PNG.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/bevel.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/group_box.h"
#include "platform/classes/label.h"
#include "platform/classes/list_box.h"
#include "platform/classes/menus.h"
#include "platform/classes/page_control.h"
#include "platform/classes/panel.h"
#include "platform/classes/progress_bar.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"
#include "platform/classes/text_measure.h"
#include "platform/system/window_dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One logged text output: the string and the point it was drawn at, in the painted control's own
// coordinates.
struct TDrawnText {
    std::string Text;
    int X, Y;
};

// What the control draws when painted alone into a recording context.
std::vector<TDrawnText> DrawnTexts(TControl* Control)
{
    // The bitmap matches the control's size, and passing its DC with WM_PAINT makes the control
    // paint into it.
    TBitmap bitmap;
    bitmap.SetWidth(Control->GetWidth());
    bitmap.SetHeight(Control->GetHeight());
    const HDC dc = bitmap.GetCanvas()->GetHandle();
    StartDrawLog(dc);
    Control->Perform(WM_PAINT, dc, 0);
    std::vector<TDrawnText> texts;
    // Only lines starting with "text " are kept; the coordinates follow that prefix and the string
    // lies between the first two double quotes.
    for (const std::string& line : GetDrawLog(dc)) {
        if (!line.starts_with("text "))
            continue;
        TDrawnText t{};
        std::sscanf(line.c_str(), "text %d,%d", &t.X, &t.Y);
        const auto open = line.find('"'), close = line.find('"', open + 1);
        t.Text = line.substr(open + 1, close - open - 1);
        texts.push_back(t);
    }
    return texts;
}

// Creates a T owned by Parent's form when there is one, else by Parent, so the radio buttons
// inside the group box also have the form as owner. Bounds are Left, Top, Right, Bottom in
// Parent's coordinates, so {8, 8, 150, 24} gives a label 142 by 16.
template <class T>
T* Place(TWinControl* Parent, const char* Name, TRect Bounds, const char* Caption)
{
    auto* c = new T(GetParentForm(Parent) ? static_cast<TComponent*>(GetParentForm(Parent)) : Parent);
    c->SetName(Name);
    c->SetParent(Parent);
    c->SetBoundsRect(Bounds);
    c->SetCaption(Caption);
    return c;
}

TEST(SampleForm, EveryControlDrawsItsCaptionInsideItself)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName("SampleForm");
    form->SetCaption("Sample");
    form->SetBounds(40, 40, 460, 330);
    // Controls with a caption to look for in their drawing; the list, tabs, bevel and bar are
    // placed without one.
    std::vector<TControl*> captioned = {
        Place<TLabel>(form.get(), "InputLabel", {8, 8, 150, 24}, "&Text to find:"),
        Place<TEdit>(form.get(), "SearText", {8, 26, 200, 47}, "needle"),
        Place<TCheckBox>(form.get(), "CaseSens", {8, 54, 150, 71}, "&Case sensitive"),
        Place<TButton>(form.get(), "OkButton", {360, 8, 435, 33}, "OK"),
        Place<TButton>(form.get(), "CancelButton", {360, 40, 435, 65}, "Cancel"),
    };
    auto* group = Place<TGroupBox>(form.get(), "DirectionGroup", {8, 80, 200, 150}, "Direction");
    captioned.push_back(group);
    captioned.push_back(Place<TRadioButton>(group, "dirForward", {8, 20, 120, 37}, "&Forward"));
    captioned.push_back(Place<TRadioButton>(group, "dirBackward", {8, 42, 120, 59}, "&Backward"));
    auto* scope = Place<TRadioGroup>(form.get(), "ScopeGroup", {210, 80, 350, 150}, "Scope");
    // The quoted item keeps its space, giving the two items Global and Selected text.
    scope->GetItems()->SetCommaText("Global,\"Selected text\"");
    scope->SetItemIndex(0);
    captioned.push_back(scope);
    captioned.push_back(Place<TPanel>(form.get(), "pnlInfo", {8, 158, 200, 188}, "Printing pages"));
    auto* list = Place<TListBox>(form.get(), "ItemList", {210, 158, 350, 230}, "");
    list->GetItems()->SetCommaText("alpha,beta,gamma");
    list->SetItemIndex(1);
    auto* tabs = Place<TTabControl>(form.get(), "Tabs", {8, 196, 200, 290}, "");
    tabs->GetTabs()->SetCommaText("General,Colors");
    Place<TBevel>(form.get(), "Line", {8, 294, 435, 296}, "")->SetShape(bsTopLine);
    auto* bar = Place<TProgressBar>(form.get(), "ProgressBar", {210, 240, 435, 257}, "");
    bar->SetPosition(40);
    form->Show();
    UiDriver::Pump();

    for (TControl* c : captioned) {
        // Both the caption and each drawn string lose the hotkey marker, so "&Case sensitive"
        // matches a drawn "Case sensitive".
        const std::string shown = StripHotkey(c->GetCaption());
        // The caption's extent in the control's font bounds each match: for the 142-wide label, X
        // plus the text width must not pass 142.
        const TSize extent = MeasureText(c->GetFont(), shown, 0, false);
        // Set once any drawn string matches, and every match must fit.
        bool found = false;
        for (const TDrawnText& t : DrawnTexts(c)) {
            if (StripHotkey(t.Text) != shown)
                continue;
            found = true;
            EXPECT_GE(t.X, 0) << c->GetName();
            EXPECT_GE(t.Y, 0) << c->GetName();
            EXPECT_LE(t.X + extent.cx, c->GetWidth()) << c->GetName();
            EXPECT_LE(t.Y + extent.cy, c->GetHeight()) << c->GetName();
        }
        EXPECT_TRUE(found) << c->GetName() << " draws \"" << shown << "\"";
    }
    // The list box draws all three items, the selected one too, from the top down.
    const std::vector<TDrawnText> items = DrawnTexts(list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Text, "beta");
    EXPECT_LT(items[0].Y, items[1].Y);
    EXPECT_EQ(DrawnTexts(tabs).size(), 2u);

    std::string error;
    EXPECT_TRUE(SaveWindowPng(form->GetHandle(), "sample_form.png", error)) << error;
}

} // namespace
