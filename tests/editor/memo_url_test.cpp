// Links: the hand cursor over URL runs, and a click handing the run to the
// handler and then to the shell's opener, which opens web and mail
// addresses only.
#include "tests/editor/memo_mouse_fixture.h"

#include "editor/editor_startup.h"
#include "tests/support/lambda_event.h"
#include "platform/system/cursor.h"
#include "platform/system/shell_open.h"
#include "textsource/url_marking.h"

#include <vector>

namespace {

// Each test sees the addresses passed to OnJumpToUrl in Jumped and those passed to the shell
// opener in Opened, so it can check both halves of a click separately.
struct UrlFixture : MouseFixture {
    std::vector<std::string> Opened;
    std::vector<std::string> Jumped;
    TShellOpenHook Previous;
    TLambdaHandler<void(TObject*, const std::string&, bool&)> OnJump;
    TLambdaHandler<void(TObject*, Integer, std::string_view, std::string&)> AfterParse;

    void SetUp() override
    {
        MouseFixture::SetUp();
        // The hook stands in for the real opener: it records the address and reports success, so
        // no test launches anything. The hook it replaces is kept for TearDown.
        Previous = SetShellOpenHook([this](const std::string& Address) {
            Opened.push_back(Address);
            return true;
        });
        // This default handler never sets Handled, so after it runs a click goes on to the shell
        // opener.
        Memo->OnJumpToUrl = OnJump.Bind([this](TObject*, const std::string& S, bool&) { Jumped.push_back(S); });
        Memo->SetHighlightUrls(true);
    }
    void TearDown() override
    {
        SetShellOpenHook(Previous);
        MouseFixture::TearDown();
    }
    // Marks every character of the text as a URL run, as a scheme may.
    void MarkAllAsUrl()
    {
        // One UrlStyle byte for every character turns the whole line into a single URL run.
        // ReparseAll is needed so lines that are already parsed pick up the handler.
        Source->OnAfterParse = AfterParse.Bind([](TObject*, Integer, std::string_view Text, std::string& Colors) {
            Colors.assign(Text.size(), static_cast<char>(UrlStyle));
        });
        Source->ReparseAll();
    }
};

struct UrlRow {
    const char* Line;
    bool MarkAll;
    const char* Jumped;
    const char* Opened;
};

TEST_F(UrlFixture, AClickOnARunJumpsWithTheWholeRun)
{
    // A bare mail address jumps and opens with "mailto:" in front of it. The MarkAll rows force a
    // run onto text that is not otherwise marked. Their null Opened shows that only web and mail
    // schemes reach the opener.
    for (const UrlRow& row : {UrlRow{"see http://x.org now", false, "http://x.org", "http://x.org"},
                              UrlRow{"mail user@host.com now", false, "mailto:user@host.com", "mailto:user@host.com"},
                              UrlRow{"MAILTO:x@y.z", true, "MAILTO:x@y.z", "MAILTO:x@y.z"},
                              UrlRow{"run.sh", true, "run.sh", nullptr},
                              UrlRow{"file:notes.txt", true, "file:notes.txt", nullptr},
                              UrlRow{"javascript:x", true, "javascript:x", nullptr}}) {
        SCOPED_TRACE(row.Line);
        Opened.clear();
        Jumped.clear();
        // Clears the marking handler a previous MarkAll row left behind.
        Source->OnAfterParse = nullptr;
        Memo->GetLines()->SetText(std::string(row.Line) + "\n");
        if (row.MarkAll)
            MarkAllAsUrl();
        const Integer col = static_cast<Integer>(std::string(row.Line).find_first_of("@:.")) - 1;
        ASSERT_TRUE(Memo->IsUrlAt(PointAt(col, 0).X, PointAt(col, 0).Y));
        Click(PointAt(col, 0));
        EXPECT_EQ(Jumped, (std::vector<std::string>{row.Jumped}));
        if (row.Opened)
            EXPECT_EQ(Opened, (std::vector<std::string>{row.Opened}));
        else
            EXPECT_TRUE(Opened.empty()) << "only web and mail addresses are opened";
    }
}

TEST_F(UrlFixture, AHandlerThatTakesTheJumpKeepsItFromTheShell)
{
    Memo->OnJumpToUrl = OnJump.Bind([this](TObject*, const std::string& S, bool& Handled) {
        Jumped.push_back(S);
        Handled = true;
    });
    Memo->GetLines()->SetText("see http://x.org now\n");
    Click(PointAt(6, 0));
    EXPECT_EQ(Jumped, (std::vector<std::string>{"http://x.org"}));
    EXPECT_TRUE(Opened.empty());
}

// Column 1 is in "see", off the run. The drag starts inside the run, and with highlighting off the
// last click lands on a run. None of the three may jump.
TEST_F(UrlFixture, NoJumpOffTheRunAfterADragOrWithoutHighlighting)
{
    Memo->GetLines()->SetText("see http://x.org now\n");
    Click(PointAt(1, 0));
    DragText(PointAt(6, 0), PointAt(18, 0));
    Memo->SetHighlightUrls(false);
    Click(PointAt(6, 0));
    EXPECT_TRUE(Jumped.empty());
    EXPECT_TRUE(Opened.empty());
}

TEST_F(UrlFixture, TheHandShowsOverARunAndTheOldCursorComesBack)
{
    Memo->GetLines()->SetText("see http://x.org now\n");
    Memo->SetCursor(crArrow);
    MoveTo(PointAt(6, 0));
    EXPECT_EQ(Memo->GetCursor(), crMemoHand);
    EXPECT_EQ(GetCursorName(::GetCursor()), "MEMOHANDPT");
    MoveTo(PointAt(8, 0));
    EXPECT_EQ(Memo->GetCursor(), crMemoHand);
    MoveTo(PointAt(18, 0));
    EXPECT_EQ(Memo->GetCursor(), crArrow);
    EXPECT_EQ(GetCursorName(::GetCursor()), GetCursorName(LoadCursor(IDC_ARROW)));
}

} // namespace
