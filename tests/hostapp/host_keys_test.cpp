// The host's hotkeys on a real display, in one process with the Corvel
// plug-in loaded: each key typed through XTest is offered to the host
// before the editor sees it, and a chord the host binds never reaches the
// editor.
#include "tests/hostapp/host_on_display.h"

#include "hostapp/dialog_answers.h"
#include "platform/system/focus.h"
#include "platform/system/window.h"

#include <X11/keysym.h>

#include <iterator>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct HostKeys : HostOnDisplay {
    static Lines KeyCalls()
    {
        Lines keys;
        for (const std::string& call : HostCalls())
            if (call.rfind("AddKeyStroke", 0) == 0 || call.rfind("LaunchCurrentHotkey", 0) == 0)
                keys.push_back(call);
        return keys;
    }
};

TEST_F(HostKeys, EachKeyGoesToTheHostFirstAndItsChordsStayTheHosts)
{
    Lines atHotkey;
    Host->GUI().SetHotkey({'Q', false, false, true}, "Probe", [&] { atHotkey.push_back(FirstLine()); });
    Peer->Stroke(XK_a);
    Peer->Key(XK_Control_L, true);
    Peer->Stroke(XK_q);
    Peer->Key(XK_Control_L, false);
    Peer->Stroke(XK_b);
    ASSERT_TRUE(PumpUntil([&] { return FirstLine() == "abfirst line"; })) << FirstLine();
    // The editor had taken "a" when the host ran its chord, and never
    // heard the chord's "q".
    EXPECT_EQ(atHotkey, Lines{"afirst line"});
    EXPECT_EQ(KeyCalls(), (Lines{"AddKeyStroke 65 0 0 0", "AddKeyStroke 17 0 0 -1", "AddKeyStroke 81 0 0 -1",
                                 "LaunchCurrentHotkey Probe", "AddKeyStroke 66 0 0 0"}));
}

} // namespace

namespace {

// The window's shortcuts act whichever of its controls has the focus: with
// the focus in the search panel's text field, Ctrl+S saves the document
// and Ctrl+W closes the window, and the field keeps what was typed.
TEST_F(HostKeys, TheWindowsShortcutsActFromTheSearchPanel)
{
    Text->SetLine(0, "changed line");
    const HWND field = FindNamedChild(Session->GetForm().GetHandle(), "ebSearchText");
    ASSERT_NE(field, 0u);
    SetFocus(field);
    ASSERT_EQ(GetFocus(), field);
    Peer->Stroke(XK_q);
    Peer->Key(XK_Control_L, true);
    Peer->Stroke(XK_s);
    Peer->Key(XK_Control_L, false);
    const auto saved = [&] {
        std::ifstream in(Folder / "keys.vhd", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(PumpUntil([&] { return saved() == "changed line\r\nsecond line"; })) << saved();
    EXPECT_EQ(GetWindowText(field), "q") << "the chord typed nothing into the field";
    EXPECT_EQ(GetFocus(), field);

    Peer->Key(XK_Control_L, true);
    Peer->Stroke(XK_w);
    Peer->Key(XK_Control_L, false);
    EXPECT_TRUE(PumpUntil([&] { return Session->GetDocument() == nullptr; })) << "the window closed";
}

} // namespace
