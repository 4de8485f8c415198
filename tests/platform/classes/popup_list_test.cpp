/*
 * Tests a list box subclass that handles some messages itself in Dispatch and asks for extra
 * window styles in CreateParams, next to a plain TListBox on the same fixture form. The tests read
 * the created window's styles and check that the drop list claims Esc and records it while Enter
 * still reaches the form's default button. They also read and set the window text as the current
 * item, and check that a font change remakes the window with new row heights while keeping the
 * items and the selection.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/list_box.h"
#include "platform/classes/text_measure.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

#include <algorithm>
#include <cstring>

namespace {

// A drop-down list in the manner the editor's pick lists are built on the
// list box: its own window styles, Esc kept for itself, the window text
// standing for the current item, and a font change re-measuring the rows
// and remaking the window.
class TDropList : public TListBox {
    DECLARE_CLASS(TDropList, TListBox)
public:
    // Kept out of the tab order.
    explicit TDropList(TComponent* AOwner) : TListBox(AOwner) { SetTabStop(false); }
    // Records "accept" or "cancel" for each Enter or Esc the list handles.
    std::vector<std::string> Closed;

    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        // A Result of 1 only for Esc claims that key from the form, so the form's cancel button is
        // not pressed.
        case CM_WANTSPECIALKEY: Message.Result = Message.WParam == VK_ESCAPE; return;
        case WM_GETTEXTLENGTH: Message.Result = static_cast<NativeInt>(Current().size()); return;
        case WM_GETTEXT: {
            const std::string text = Current();
            // WParam is the buffer size including the terminator: "Bezel" with a size of 4 copies
            // "Bez" and returns 3, and a size of 0 copies nothing.
            const std::size_t n = Message.WParam ? std::min<std::size_t>(text.size(), Message.WParam - 1) : 0;
            if (Message.WParam) {
                std::memcpy(reinterpret_cast<char*>(Message.LParam), text.data(), n);
                reinterpret_cast<char*>(Message.LParam)[n] = '\0';
            }
            Message.Result = static_cast<NativeInt>(n);
            return;
        }
        case WM_SETTEXT:
            // Per the tests, this selects the first item that starts with the text, ignoring case,
            // or clears the selection with -1; the text is never added as an item.
            SetItemIndex(FindString(reinterpret_cast<const char*>(Message.LParam), -1));
            Message.Result = 1;
            return;
        case CM_FONTCHANGED:
            // The inherited handling runs first so the new font is in place when it is measured;
            // rows are at least 9 high, and the window is remade to use them.
            inherited::Dispatch(Message);
            SetItemHeight(std::max(9, FontLineHeight(GetFont())));
            RecreateWnd();
            return;
        default: inherited::Dispatch(Message);
        }
    }

protected:
    void CreateParams(TCreateParams& Params) override
    {
        inherited::CreateParams(Params);
        // Adds a border and a vertical scroll bar, a tool-window extended style and a class that
        // saves the bits under the window.
        Params.Style |= WS_BORDER | WS_VSCROLL;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        Params.WindowClass.style |= CS_SAVEBITS;
    }
    void KeyDown(Word& Key, TShiftState Shift) override
    {
        inherited::KeyDown(Key, Shift);
        // The inherited handling runs first, then the key is recorded and cleared.
        if (Key == VK_ESCAPE || Key == VK_RETURN) {
            Closed.push_back(Key == VK_RETURN ? "accept" : "cancel");
            Key = 0;
        }
    }

private:
    std::string Current() const { return GetItemIndex() < 0 ? std::string() : GetItems()->Get(GetItemIndex()); }
};

struct PopupList : FormFixture {
    TDropList* List = Add<TDropList>("DropList", 150, 10);
    TListBox* Plain = Add<TListBox>("PlainList", 150, 60);

    void SetUp() override
    {
        FormFixture::SetUp();
        // Both lists get the same four items, already in alphabetical order.
        for (TListBox* l : {static_cast<TListBox*>(List), Plain})
            l->GetItems()->SetCommaText("Alpha,Beta,Bezel,Gamma");
    }
};

TEST_F(PopupList, TheWindowCarriesTheStylesItsClassAsksFor)
{
    const HWND h = List->GetHandle();
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    for (DWORD bit : {WS_CHILD, WS_BORDER, WS_VSCROLL, LBS_NOTIFY, LBS_HASSTRINGS})
        EXPECT_TRUE(style & bit) << std::hex << bit;
    EXPECT_FALSE(style & LBS_SORT);
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(GetClassStyle(h) & CS_SAVEBITS);
    // Sorting after the window exists adds LBS_SORT; the items are already in order, so Beta stays
    // at 1.
    Plain->SetSorted(true);
    EXPECT_TRUE(GetWindowLong(Plain->GetHandle(), GWL_STYLE) & LBS_SORT);
    EXPECT_EQ(Plain->GetItems()->Get(1), "Beta");
}

TEST_F(PopupList, EscapeGoesToTheListThatWantsItNotToTheCancelButton)
{
    List->SetFocus();
    UiDriver::Press("Esc");
    EXPECT_EQ(List->Closed, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(Form->GetModalResult(), mrNone) << "the form's cancel button stayed unpressed";
    UiDriver::Press("Enter");
    // Esc did not end the form, so Enter gives mrOk.
    EXPECT_EQ(Form->GetModalResult(), mrOk) << "Return is not claimed, so the default button takes it";
    Plain->SetFocus();
    UiDriver::Press("Esc");
    EXPECT_EQ(Form->GetModalResult(), mrCancel) << "a plain list box leaves Esc to the form";
}

TEST_F(PopupList, TheWindowTextIsTheCurrentItemAndSettingItSearchesByPrefix)
{
    const HWND h = List->GetHandle();
    EXPECT_EQ(GetWindowText(h), "") << "no current item";
    const struct {
        const char* Set;
        int Index;
        const char* Text;
    } rows[] = {{"be", 1, "Beta"}, {"BEZ", 2, "Bezel"}, {"g", 3, "Gamma"}, {"x", -1, ""}};
    for (const auto& row : rows) {
        EXPECT_TRUE(SetWindowText(h, row.Set));
        EXPECT_EQ(List->GetItemIndex(), row.Index) << row.Set;
        EXPECT_EQ(GetWindowText(h), row.Text) << row.Set;
    }
    EXPECT_EQ(List->GetCount(), 4) << "the text is not stored as an item";
}

TEST_F(PopupList, AFontChangeRemeasuresTheRowsAndRemakesTheWindowKeepingTheItems)
{
    List->SetItemIndex(2);
    const HWND before = List->GetHandle();
    // The font change reaches the CM_FONTCHANGED case, which destroys the old window and makes a
    // new one.
    List->GetFont()->SetSize(16);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_TRUE(List->HandleAllocated());
    EXPECT_EQ(List->GetItemHeight(), FontLineHeight(List->GetFont()));
    EXPECT_GT(List->GetItemHeight(), 13);
    EXPECT_EQ(List->GetItemIndex(), 2);
    EXPECT_EQ(GetWindowText(List->GetHandle()), "Bezel");
    List->GetFont()->SetSize(1);
    // At size 1 the line height is below 9, so the floor applies.
    EXPECT_EQ(List->GetItemHeight(), 9) << "never below 9";
}

} // namespace
