/*
 * Drives the font dialog modally through UiDriver::TModalAnswer, whose callback runs against the
 * dialog form while Execute is running. The callback finds the dialog's controls by name and
 * closes the dialog with a key or the OK button. The fixture hands the dialog a Courier New, size
 * 10, italic font before every test. The tests check the opening state and the sorted face list,
 * that OK copies the choices into the font while Esc leaves it alone, and that sizes which are not
 * valid whole numbers keep the dialog open.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/font.h"
#include "platform/classes/font_dialog.h"
#include "platform/classes/list_box.h"
#include "platform/classes/text_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct FontDialog : testing::Test {
    TFontDialog Dialog{nullptr};
    // Starting font for each test, filled in by the constructor and passed to the dialog with
    // SetFont.
    TFont Start;

    FontDialog()
    {
        Start.SetName("Courier New");
        Start.SetSize(10);
        Start.SetStyle(TFontStyles{fsItalic});
        Dialog.SetFont(&Start);
    }
};

TEST_F(FontDialog, OpensOnTheFontWithTheFaceTablesNames)
{
    std::vector<std::string> names;
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        auto* list = UiDriver::Find<TListBox>(&f, "FontNameList");
        for (int i = 0; i < list->GetCount(); ++i)
            names.push_back(list->GetItems()->Get(i));
        EXPECT_EQ(list->GetItems()->Get(list->GetItemIndex()), "Courier New");
        EXPECT_EQ(UiDriver::Find<TEdit>(&f, "FontSizeEdit")->GetText(), "10");
        EXPECT_TRUE(UiDriver::Find<TCheckBox>(&f, "ItalicCheck")->GetChecked());
        EXPECT_FALSE(UiDriver::Find<TCheckBox>(&f, "BoldCheck")->GetChecked());
        EXPECT_EQ(f.GetCaption(), "Font");
        UiDriver::Press("Esc");
    });
    // Execute returns false here because the callback closed the dialog with Esc.
    EXPECT_FALSE(Dialog.Execute());
    for (const char* face : {"Arial", "MS Sans Serif", "Courier New", "Times New Roman", "Verdana"})
        EXPECT_NE(std::find(names.begin(), names.end(), face), names.end()) << face;
    // The order is checked with AnsiCompareText rather than std::string's byte comparison.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return AnsiCompareText(a, b) < 0;
    }));
    EXPECT_EQ(Dialog.GetFont()->GetName(), "Courier New") << "Cancel keeps the font";
}

TEST_F(FontDialog, OkCopiesTheChoiceIntoTheFont)
{
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        auto* list = UiDriver::Find<TListBox>(&f, "FontNameList");
        list->SetItemIndex(list->FindStringExact("Arial", -1));
        UiDriver::Find<TEdit>(&f, "FontSizeEdit")->SetText("14");
        // Clicks toggle the boxes: Bold goes from off to on and Italic from on to off, so the
        // expected style holds fsBold alone.
        UiDriver::Click(UiDriver::Find<TCheckBox>(&f, "BoldCheck"));
        UiDriver::Click(UiDriver::Find<TCheckBox>(&f, "ItalicCheck"));
        UiDriver::ClickNamed(f, "OKButton");
    });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.GetFont()->GetName(), "Arial");
    EXPECT_EQ(Dialog.GetFont()->GetSize(), 14);
    EXPECT_EQ(Dialog.GetFont()->GetStyle(), TFontStyles{fsBold});
}

TEST_F(FontDialog, ASizeThatIsNoWholeNumberKeepsTheDialogOpen)
{
    // Covers non-digits, zero, a negative value, a value too large and an empty text.
    for (const char* bad : {"abc", "0", "-3", "99999", ""}) {
        int tries = 0;
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            auto* size = UiDriver::Find<TEdit>(&f, "FontSizeEdit");
            size->SetText(bad);
            UiDriver::ClickNamed(f, "OKButton");
            // tries counts runs of the callback; expecting 1 shows the first OK was refused inside
            // the same modal run and the second OK, with 12, closed it.
            ++tries;
            // After the refused OK, CloseQuery still says no and the size edit holds the focus, so
            // the user can correct it.
            EXPECT_FALSE(f.CloseQuery()) << bad;
            EXPECT_TRUE(size->Focused()) << bad;
            size->SetText("12");
            UiDriver::ClickNamed(f, "OKButton");
        });
        ASSERT_TRUE(Dialog.Execute()) << bad;
        EXPECT_EQ(tries, 1);
        EXPECT_EQ(Dialog.GetFont()->GetSize(), 12) << bad;
    }
}

} // namespace
