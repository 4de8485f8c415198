// Code insight in a focused editor with the clock driven by hand: the pause
// after typing asks the handler, the pick list filters as the user types,
// Enter or a stop character replaces the typed text, other keys close it,
// and the parameter hint shows its first string under the caret.
#include "tests/editor/memo_view_fixture.h"

#include "editor/popup_hint.h"
#include "foundation/dc_hint.h"
#include "foundation/dc_popup_list_box.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/string_list.h"
#include "platform/system/dc.h"
#include "platform/system/focus.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The event handlers read the fixture's fields, so each test sets Items, Kind, StartColumn and
// FoundIndex before the pause, and Asked counts the popup handler's calls.
struct CodeInsight : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();
    std::vector<std::string> Items = {"for", "foreach", "format"};
    // The popup type the handler reports: 1 makes the pick list, and the tests set 0 to get the
    // parameter hint instead.
    TPopupType Kind = 1;
    int Asked = 0;
    // Where OnGetHintPos puts the completion start; -1 keeps the caret.
    Integer StartColumn = -1;
    Integer FoundIndex = -2; // -2: OnFindStringInPopup leaves it to the list

    // Adds every entry of Items on each call, allows the popup and reports Kind as its type.
    static void HintPopup(CodeInsight* T, TObject*, TStrings* Strings, bool& Allow, TPopupType& Type)
    {
        ++T->Asked;
        for (const std::string& item : T->Items)
            Strings->Add(item);
        Allow = true;
        Type = T->Kind;
    }
    // Leaves Pos alone while StartColumn is negative, so the completion starts at the caret.
    static void HintPos(CodeInsight* T, TObject*, TPoint& Pos)
    {
        if (T->StartColumn >= 0)
            Pos.X = T->StartColumn;
    }
    // With -2 it returns without setting Handled, so the list runs its own search; any other
    // value, even one outside the items, is forced as the index.
    static void FindString(CodeInsight* T, TObject*, TStrings*, const std::string&, Integer& Index, bool& Handled)
    {
        if (T->FoundIndex == -2)
            return;
        Index = T->FoundIndex;
        Handled = true;
    }

    void SetUp() override
    {
        Show();
        Focus(Memo);
        // Each static handler is bound with this fixture as its context, which arrives as the
        // first parameter.
        Memo->OnHintPopup = THintPopupEvent::BindFunction<&CodeInsight::HintPopup>(this);
        Memo->OnGetHintPos = TGetHintPosEvent::BindFunction<&CodeInsight::HintPos>(this);
        Memo->OnFindStringInPopup = TFindStringInPopupEvent::BindFunction<&CodeInsight::FindString>(this);
    }
    std::string Line(Integer I = 0) const { return std::string(Source->GetLineText(I)); }
    TDCPopupListBox* List() const { return Memo->GetPopupList(); }
    // False both when no list exists and when a list exists but is closed.
    bool Open() const { return List() && List()->IsOpen(); }
    std::string Selected() const
    {
        // Empty when there is no list or its index is -1.
        return List() && List()->GetItemIndex() >= 0 ? List()->GetItems()->Get(List()->GetItemIndex()) : "";
    }
};

} // namespace

TEST_F(CodeInsight, TypedLettersFilterTheListAndEnterReplacesThemByTheChoice)
{
    StartColumn = 0;
    UiDriver::Type("fo");
    EXPECT_FALSE(Open());
    // At 499 ms after the typing nothing has been asked; the 500th millisecond asks exactly once.
    UiDriver::AdvanceTime(499);
    EXPECT_EQ(Asked, 0);
    UiDriver::AdvanceTime(1);
    EXPECT_EQ(Asked, 1);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Selected(), "for");
    // The focus stays in the editor while the list is open, and the keys below go through the
    // editor.
    EXPECT_EQ(GetFocus(), Memo->GetHandle());
    UiDriver::Type("r");
    EXPECT_EQ(Selected(), "for");
    UiDriver::Type("m");
    // "form" no longer matches "for" or "foreach", so the selection moves on to "format".
    EXPECT_EQ(Selected(), "format");
    EXPECT_EQ(Line(), "form");
    UiDriver::Press("Enter");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Line(), "format");
    // With StartColumn 0, Enter replaces all of "form" with "format" and leaves the caret at
    // column 6, the end of the word.
    EXPECT_EQ(Source->GetCursor(), At(6, 0));
    // The list typed through the editor: no popup was armed while it was open.
    UiDriver::AdvanceTime(1000);
    EXPECT_EQ(Asked, 1);
}

// Each keystroke moves the selection through a long list; what is painted
// then is the rows in view, not the list.
TEST_F(CodeInsight, FilteringTenThousandItemsPaintsOnlyTheRowsInView)
{
    Items.clear();
    for (int i = 0; i < 10000; ++i) {
        char name[8];
        // "w", five zero-padded digits and a NUL fill the eight bytes; "|int" is appended after
        // that.
        std::snprintf(name, sizeof name, "w%05d", i);
        Items.push_back(std::string(name) + "|int");
    }
    StartColumn = 0;
    UiDriver::Type("w");
    UiDriver::AdvanceTime(500);
    ASSERT_TRUE(Open());
    // After "w" the typed "0750" filters down to the first name that starts with "w0750".
    UiDriver::Type("0750");
    EXPECT_EQ(Selected(), "w07500|int");
    // The selected row is scrolled to the top of the view.
    EXPECT_EQ(List()->GetTopIndex(), 7500);

    TBitmap bitmap;
    bitmap.SetSize(List()->GetWidth(), List()->GetHeight());
    const HDC dc = bitmap.GetCanvas()->GetHandle();
    // The list paints into the bitmap's DC so that its draw calls can be logged and read back.
    StartDrawLog(dc);
    List()->Perform(WM_PAINT, dc, 0);
    std::vector<std::string> names;
    for (const std::string& line : GetDrawLog(dc)) {
        const auto open = line.find("\"w");
        // Only text calls that contain a quoted name are taken; six characters after the quote
        // give "w" and the five digits.
        if (line.starts_with("text ") && open != std::string::npos)
            names.push_back(line.substr(open + 1, 6));
    }
    const int rows = List()->GetClientHeight() / List()->GetItemHeight();
    ASSERT_EQ(rows, 5);
    // Five visible rows give exactly the five names from row 7500 on.
    EXPECT_EQ(names, (std::vector<std::string>{"w07500", "w07501", "w07502", "w07503", "w07504"}));
}

TEST_F(CodeInsight, AStopCharacterAcceptsTypesItselfAndArmsTheNextPopup)
{
    Items = {"object"};
    StartColumn = 0;
    UiDriver::Type("ob");
    UiDriver::AdvanceTime(500);
    ASSERT_TRUE(Open());
    // The dot accepts "object" in place of "ob" and is then typed itself, which puts the caret at
    // column 7.
    UiDriver::Type(".");
    EXPECT_EQ(Line(), "object.");
    EXPECT_EQ(Source->GetCursor(), At(7, 0));
    // From here on the completion starts at the caret, which is after the dot.
    StartColumn = -1;
    Items = {"name", "size"};
    // Nothing was typed after the dot, yet a second ask follows 500 ms later: the stop character
    // armed the timer.
    UiDriver::AdvanceTime(500);
    EXPECT_EQ(Asked, 2);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Memo->GetCompletionStart(), At(7, 0));
}

TEST_F(CodeInsight, RightAndABackspaceBeforeTheStartCloseTheList)
{
    struct Row {
        const char* Keys;
        const char* Text;
        TTextPos Caret;
    };
    // StartColumn is -1, so the completion starts at the caret, column 2. Right moves the caret
    // past the end to column 3, while Left and Backspace take it to column 1, before the start.
    for (const Row& row : {Row{"Right", "fo", At(3, 0)}, Row{"Left", "fo", At(1, 0)}, Row{"Backspace", "f", At(1, 0)}}) {
        SCOPED_TRACE(row.Keys);
        Memo->GetLines()->SetText("");
        Source->SetCursorPos(At(0, 0));
        UiDriver::Type("fo");
        UiDriver::AdvanceTime(500);
        ASSERT_TRUE(Open());
        UiDriver::Press(row.Keys);
        EXPECT_FALSE(Open());
        EXPECT_EQ(Line(), row.Text);
        EXPECT_EQ(Source->GetCursor(), row.Caret);
        // Closes any list that is still open, so every row starts with none.
        Memo->ClosePopupList();
    }
}

TEST_F(CodeInsight, ACompletionAcrossATabDeletesWhatWasTyped)
{
    StartColumn = 0;
    Source->SetOptions(Source->GetOptions() + TStringsOptions{soUseTabCharacter});
    Memo->GetLines()->SetText("\tfo\nnext");
    ASSERT_EQ(Line(), "\tfo");
    FoundIndex = 0; // the tab is part of what was typed since the start
    // The caret goes to the end of the line in display columns, where the tab counts for its
    // expanded width.
    Source->SetCursorPos(TTextPos{TDisplayColumn(Integer(Source->GetDisplayText(0).size())), 0});
    // Arms the pause directly, since nothing is typed.
    Memo->StartHintTimer();
    UiDriver::AdvanceTime(500);
    ASSERT_TRUE(Open());
    UiDriver::Press("Enter");
    EXPECT_EQ(Line(), "for");
    EXPECT_EQ(Line(1), "next");
    EXPECT_EQ(Source->GetCursor(), At(3, 0));
}

TEST_F(CodeInsight, AnIndexOutsideTheItemsSelectsNothing)
{
    StartColumn = 0;
    // 99 and -5 lie outside the three items, and 3 equals their count, so only 1 is a real index.
    for (const Integer found : {Integer(99), Integer(-5), Integer(3), Integer(1)}) {
        SCOPED_TRACE(found);
        FoundIndex = found;
        Memo->GetLines()->SetText("");
        UiDriver::Type("f");
        UiDriver::AdvanceTime(500);
        ASSERT_TRUE(Open());
        EXPECT_EQ(List()->GetItemIndex(), found == 1 ? 1 : -1);
        UiDriver::Press("Enter");
        // With no selection, Enter keeps the typed "f"; index 1 puts in "foreach".
        EXPECT_EQ(Line(), found == 1 ? "foreach" : "f");
        Memo->ClosePopupList();
    }
}

TEST_F(CodeInsight, TheParameterHintShowsTheFirstStringUnderTheCaret)
{
    // Kind 0 asks for the parameter hint, so no pick list opens.
    Kind = 0;
    // Only the first string is shown; "ignored" checks that the rest are left out.
    Items = {"Resize(~Width~, Height: Integer)", "ignored"};
    UiDriver::Type("x(");
    UiDriver::AdvanceTime(500);
    EXPECT_FALSE(Open());
    TDCHintWindow* window = Memo->GetHint()->GetHintWindow();
    ASSERT_NE(window, nullptr);
    // The hint window exists after the first pause, and its caption and visibility are checked
    // after a further second.
    UiDriver::AdvanceTime(1000);
    EXPECT_EQ(window->GetCaption(), "Resize(~Width~, Height: Integer)");
    EXPECT_TRUE(IsWindowVisible(window->GetHandle()));
    const TPoint caret = Memo->ClientToScreen(Memo->TextToClient(Source->GetCursor()));
    // Left-aligned with the caret, and at least one row below the caret's row.
    EXPECT_EQ(window->GetLeft(), caret.X);
    EXPECT_GE(window->GetTop(), caret.Y + Memo->GetRowHeight(0));
}

// The short cut's own character is not typed; pressing it asks for the
// hint again, where other chords type as always.
TEST_F(CodeInsight, TheCodeParameterShortCutTypesNothingAndArmsTheHint)
{
    Kind = 0;
    Items = {"Resize(~Width~)"};
    Memo->SetCodeParameterShortCut(ShortCut(VK_SPACE, TShiftState{ssCtrl}));
    struct Row {
        const char* Keys;
        const char* Line;
    };
    // Ctrl+Space types nothing, even when pressed twice, while plain Space and Shift+Space each
    // type a blank.
    const Row rows[] = {
        {"Ctrl+Space", "x("},
        {"Ctrl+Space Ctrl+Space", "x("},
        {"Space", "x( "},
        {"Shift+Space", "x( "},
    };
    for (const Row& r : rows) {
        Memo->GetLines()->SetText("");
        Source->SetCursorPos(At(0, 0));
        UiDriver::Type("x(");
        UiDriver::AdvanceTime(1000);
        UiDriver::Press(r.Keys);
        EXPECT_EQ(Line(), r.Line) << r.Keys;
    }
    // The caret has not moved since the short cut: the hint is asked for.
    Memo->GetLines()->SetText("");
    Source->SetCursorPos(At(0, 0));
    UiDriver::Type("x(");
    UiDriver::AdvanceTime(1000);
    // Reset after the first pause so that only the ask caused by the short cut is counted.
    Asked = 0;
    UiDriver::Press("Ctrl+Space");
    // The short cut leaves the caret at column 2, which lets the hint be asked for again.
    EXPECT_EQ(Source->GetCursor(), At(2, 0));
    UiDriver::AdvanceTime(1000);
    EXPECT_EQ(Asked, 1);
}

TEST_F(CodeInsight, NothingPopsWithoutAHandlerOrAfterTheCaretMoved)
{
    // An empty event: even after a full second there is no handler to ask, and no list opens.
    Memo->OnHintPopup = THintPopupEvent();
    UiDriver::Type("fo");
    UiDriver::AdvanceTime(1000);
    EXPECT_FALSE(Open());

    Memo->OnHintPopup = THintPopupEvent::BindFunction<&CodeInsight::HintPopup>(this);
    UiDriver::Type("r");
    // Left moves the caret after the typing, and this keeps the pending popup from being asked for
    // at all.
    UiDriver::Press("Left");
    UiDriver::AdvanceTime(1000);
    EXPECT_EQ(Asked, 0);
    EXPECT_FALSE(Open());
}

TEST_F(CodeInsight, AnEditorFreedWithItsListOpenLeavesNoHook)
{
    UiDriver::Type("fo");
    UiDriver::AdvanceTime(500);
    ASSERT_TRUE(Open());
    // The editor is freed while its list is open; afterwards no list is registered as open.
    delete Memo;
    EXPECT_EQ(TDCPopupListBox::OpenList(), nullptr);
    // A key and a switch of application both run after the free, with no list left to pass them to
    // the freed editor.
    UiDriver::Press("Enter");
    UiDriver::SwitchApplication(false);
    UiDriver::SwitchApplication(true);
}
