// The stand-in host window's menu on a real display, in one process with
// the Corvel plug-in loaded: every dialog the plug-in opens for the host is
// reached through the menu bar, with the mouse or with F10 and the arrow
// keys typed through XTest, and a preference changed there reaches the
// open editor.
#include "tests/hostapp/host_files.h"
#include "tests/hostapp/host_on_display.h"

#include "hostapp/dialog_answers.h"
#include "platform/classes/menu_bar.h"
#include "platform/classes/menu_drop_down.h"
#include "platform/classes/menus.h"
#include "platform/classes/text_utils.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

struct HostMenu : HostOnDisplay {
    std::unique_ptr<TDialogAnswers> Answers;
    // The language dialog rewrites the language list beside the test
    // binaries, which the plug-ins' tests read as shipped: it goes back.
    const fs::path LanguageList =
        fs::read_symlink("/proc/self/exe").parent_path() / "System" / "Languages" / "Languages.ini";
    std::string ShippedList;

    void SetUp() override
    {
        ShippedList = ReadAll(LanguageList);
        HostOnDisplay::SetUp();
        Answers = std::make_unique<TDialogAnswers>();
    }
    void TearDown() override
    {
        Answers.reset();
        HostOnDisplay::TearDown();
        fs::remove(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Vorstal" / "TextEditTamsket.INI");
        std::ofstream(LanguageList, std::ios::binary | std::ios::trunc) << ShippedList;
    }

    TMenuBar& Bar() const { return Session->GetForm().GetMenuBar(); }
    int BarIndex(const std::string& Caption) const
    {
        for (int i = 0; i < Bar().GetItemCount(); ++i)
            if (StripHotkey(Bar().GetBarItem(i)->GetCaption()) == Caption)
                return i;
        return -1;
    }
    static TPoint Centre(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

    // A click on the bar's item, then on the item's row of the drop-down
    // that opens under it. The drop-down is laid out here once, where it
    // will open, to find the row.
    void ClickThrough(const std::string& Menu, const std::string& Item)
    {
        const int index = BarIndex(Menu);
        ASSERT_GE(index, 0) << Menu;
        TPoint onBar = Centre(Bar().GetItemRect(index));
        ClientToScreen(Bar().GetHandle(), onBar);
        TPoint under{Bar().GetItemRect(index).Left, Bar().GetHeight()};
        ClientToScreen(Bar().GetHandle(), under);
        TMenuDropDown& dropDown = Bar().GetDropDown();
        dropDown.SetFont(Bar().GetFont());
        dropDown.ShowItems(Bar().GetBarItem(index), under);
        int row = 0;
        while (row < dropDown.GetRowCount() && StripHotkey(dropDown.GetRow(row)->GetCaption()) != Item)
            ++row;
        ASSERT_LT(row, dropDown.GetRowCount()) << Item;
        TPoint onRow = Centre(dropDown.GetRowRect(row));
        ClientToScreen(dropDown.GetHandle(), onRow);
        dropDown.CloseUp();
        Peer->Click(onBar.X, onBar.Y);
        Peer->MoveTo(onRow.X, onRow.Y);
        Peer->Click(onRow.X, onRow.Y);
    }
    void Keys(const std::vector<std::uint32_t>& Keysyms)
    {
        for (const std::uint32_t keysym : Keysyms)
            Peer->Stroke(keysym);
    }
    // The caption of dialog Index (from 0) answered, once it has been.
    std::string Answered(std::size_t Index)
    {
        PumpUntil([&] { return Answers->GetAnswered().size() > Index; }, std::chrono::seconds(20));
        if (Answers->GetAnswered().size() <= Index)
            return "(no dialog)";
        const std::string& done = Answers->GetAnswered()[Index];
        return Trim(done.substr(0, done.find(':')));
    }
};

TEST_F(HostMenu, EveryDialogOpensFromTheMenuWithTheMouseOrTheKeys)
{
    struct Row {
        const char* Menu;
        const char* Item;
        std::vector<std::uint32_t> Keys; // none: the mouse
        const char* Close;
        const char* Caption;
    };
    const Row rows[] = {
        {"File", "Open...", {}, "CancelButton", "Open"},
        {"File", "Save As...", {XK_F10, XK_Down, XK_Down, XK_Down, XK_Return}, "CancelButton", "Save As"},
        {"File", "Print options...", {}, "CancelButton", "Print Options"},
        {"Edit", "Find...", {XK_F10, XK_Right, XK_Up, XK_Up, XK_Up, XK_Up, XK_Return}, "CancelButton", "Find Text"},
        {"Edit", "Replace...", {}, "CancelButton", "Replace Text"},
        {"Edit", "Go to line...", {XK_F10, XK_Right, XK_Up, XK_Return}, "Cancel", "Go to Line Number"},
        {"Options", "Preferences...", {XK_F10, XK_Left, XK_Left, XK_Down, XK_Return}, "Cancel", "Preferences"},
        {"Options", "Language setup...", {}, "OKButton", "Language Setup"},
        {"Options", "Syntax scheme...", {XK_F10, XK_Right, XK_Right, XK_Up, XK_Return}, "CancelButton",
         "Syntax Editor"},
        {"Help", "Word help", {XK_F10, XK_Left, XK_Down, XK_Return}, "OK", "Word help"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Menu) + " > " + row.Item);
        const std::size_t before = Answers->GetAnswered().size();
        Answers->Queue({{TDialogStep::Click, row.Close, {}}});
        if (row.Keys.empty())
            ClickThrough(row.Menu, row.Item);
        else
            Keys(row.Keys);
        EXPECT_EQ(Answered(before), row.Caption);
        EXPECT_FALSE(Answers->HasPending());
        EXPECT_EQ(Bar().GetHighlight(), -1) << "the menu closed";
    }
    // The keys went to the menu: the editor's text is as it was.
    EXPECT_EQ(FirstLine(), "first line");
    EXPECT_EQ(Text->GetLineCount(), 2);
}

// Insert mode turned off in the preferences the menu opens: the next key
// typed overwrites; turned on again, it inserts.
TEST_F(HostMenu, APreferenceChangedThroughTheMenuReachesTheOpenEditor)
{
    const std::vector<std::uint32_t> preferences{XK_F10, XK_Left, XK_Left, XK_Down, XK_Return};
    Answers->Queue({{TDialogStep::Untick, "InsertModeCheck", {}}, {TDialogStep::Click, "OK", {}}});
    Keys(preferences);
    ASSERT_EQ(Answered(0), "Preferences");
    Peer->Stroke(XK_x);
    EXPECT_TRUE(PumpUntil([&] { return FirstLine() == "xirst line"; })) << FirstLine();

    Answers->Queue({{TDialogStep::Tick, "InsertModeCheck", {}}, {TDialogStep::Click, "OK", {}}});
    ClickThrough("Options", "Preferences...");
    ASSERT_EQ(Answered(1), "Preferences");
    Peer->Stroke(XK_y);
    EXPECT_TRUE(PumpUntil([&] { return FirstLine() == "xyirst line"; })) << FirstLine();
}

// File > Open shows another file in the window in place of the first;
// File > Save As writes the text under a new name, asking before it
// replaces another file, and the window's title follows each.
TEST_F(HostMenu, OpenShowsAnotherFileAndSaveAsWritesItUnderANewName)
{
    const fs::path other = Folder / "other.vhd", copy = Folder / "copy.vhd";
    std::ofstream(other, std::ios::binary) << "other text\n";
    std::ofstream(copy, std::ios::binary) << "kept\n";
    const auto title = [&] { return GetWindowText(Session->GetForm().GetHandle()); };
    const auto shownLine = [&] {
        TInterfacePtr<ITextDocumentLines> lines;
        if (!Session->GetDocument() || !Supports(Session->GetDocument(), lines))
            return std::string();
        std::vector<char> buffer(static_cast<std::size_t>(HostParameterBufferSize), '\0');
        lines->GetLine(0, buffer.data());
        return std::string(buffer.data());
    };
    Text.Reset();

    Answers->Queue({{TDialogStep::Text, "FileNameEdit", other.string()}, {TDialogStep::Click, "OKButton", {}}});
    ClickThrough("File", "Open...");
    ASSERT_EQ(Answered(0), "Open");
    EXPECT_TRUE(PumpUntil([&] { return shownLine() == "other text"; })) << shownLine();
    EXPECT_EQ(title(), "Stand-in host - other.vhd");
    EXPECT_EQ(Host->GetOpenDocumentCount(), 1) << "the first file's document was closed";

    // Declined: the other file keeps its text.
    Answers->Queue({{TDialogStep::Text, "FileNameEdit", copy.string()}, {TDialogStep::Click, "OKButton", {}}});
    Answers->Queue({{TDialogStep::Click, "No", {}}});
    Keys({XK_F10, XK_Down, XK_Down, XK_Down, XK_Return});
    ASSERT_EQ(Answered(1), "Save As");
    ASSERT_EQ(Answered(2), "Confirm");
    EXPECT_EQ(ReadAll(copy), "kept\n");
    EXPECT_EQ(title(), "Stand-in host - other.vhd");

    Answers->Queue({{TDialogStep::Text, "FileNameEdit", copy.string()}, {TDialogStep::Click, "OKButton", {}}});
    Answers->Queue({{TDialogStep::Click, "Yes", {}}});
    Keys({XK_F10, XK_Down, XK_Down, XK_Down, XK_Return});
    ASSERT_EQ(Answered(3), "Save As");
    ASSERT_EQ(Answered(4), "Confirm");
    EXPECT_TRUE(PumpUntil([&] { return ReadAll(copy) == "other text"; })) << ReadAll(copy);
    EXPECT_EQ(title(), "Stand-in host - copy.vhd");
    EXPECT_EQ(ReadAll(other), "other text\n") << "the file opened stays as it was";
}

} // namespace
