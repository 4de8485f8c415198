/*
 * Tests that MaxLength limits only what the user types into a TEdit and never text the program
 * sets. The fixture shows a form with the edit focused, and UiDriver::Type sends the keystrokes. A
 * table of cases covers the limit, no limit, a full edit, a selection that makes room and
 * backspace.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/edit.h"
#include "platform/classes/form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct EditMaxLength : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TEdit* Edit = new TEdit(Form.get());

    void SetUp() override
    {
        Form->SetBounds(0, 0, 300, 100);
        Edit->SetParent(Form.get());
        Form->Show();
        Edit->SetFocus();
        UiDriver::Pump();
    }
};

TEST_F(EditMaxLength, TheUserCannotEnterMoreThanTheLimit)
{
    // With limit 3 and "b" selected in "abc", typing "xy" replaces the "b" with "x", then refuses
    // the "y", giving "axc".
    const struct {
        const char* Name;
        int MaxLength;
        const char* Start;
        int SelStart, SelLength;
        const char* Typed;
        const char* Expected;
    } rows[] = {
        {"stops at the limit", 5, "", 0, 0, "abcdefg", "abcde"},
        {"no limit", 0, "", 0, 0, "abcdefg", "abcdefg"},
        {"a full edit refuses", 3, "abc", 1, 0, "x", "abc"},
        {"a selection makes room", 3, "abc", 1, 1, "xy", "axc"},
        {"backspace still deletes", 3, "abc", 3, 0, "\b", "ab"},
        {"over-long program text refuses input", 2, "abcd", 4, 0, "x", "abcd"},
    };
    for (const auto& row : rows) {
        // The limit is cleared before SetText so a start text longer than the row's limit can
        // still be set, as the last row needs.
        Edit->SetMaxLength(0);
        Edit->SetText(row.Start);
        Edit->SetMaxLength(row.MaxLength);
        Edit->SetSelStart(row.SelStart);
        Edit->SetSelLength(row.SelLength);
        UiDriver::Type(row.Typed);
        EXPECT_EQ(Edit->GetText(), row.Expected) << row.Name;
    }
}

TEST_F(EditMaxLength, ThreeHundredTypedCharactersKeep255)
{
    Edit->SetMaxLength(255);
    // Of 300 typed characters only the first 255 are kept.
    UiDriver::Type(std::string(300, '7'));
    EXPECT_EQ(Edit->GetText(), std::string(255, '7'));
    Edit->SetText(std::string(300, '8'));
    EXPECT_EQ(Edit->GetText().size(), 300u) << "text set by the program is not cut";
}

TEST_F(EditMaxLength, ANegativeLimitMeansNone)
{
    // A negative limit is stored as 0, which means no limit.
    Edit->SetMaxLength(-4);
    EXPECT_EQ(Edit->GetMaxLength(), 0);
}

} // namespace
