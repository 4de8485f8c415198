// The stand-in host in a window, as run-host.sh starts it on a desktop: the
// host runs as its own process on a private X server, and a second X client
// types, saves and closes through XTest, then reads back the file and the
// window's pixels. Without a display the same command stays headless.
#include "tests/hostapp/host_files.h"
#include "tests/hostapp/host_process.h"
#include "tests/platform/system/x11/x_peer.h"
#include "tests/platform/system/x11/xvfb.h"

#include "platform/system/bitmaps.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/png_file.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Examples = fs::path(HOSTAPP_EXECUTABLE).parent_path() / "examples";

bool WaitUntil(const std::function<bool()>& Done, std::chrono::milliseconds Limit)
{
    const auto end = std::chrono::steady_clock::now() + Limit;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string BuildFolderFile(const std::string& Name)
{
    return (fs::path(HOSTAPP_EXECUTABLE).parent_path().parent_path() / Name).string();
}

// The colour most pixels of a rectangle have.
std::uint32_t CommonColour(const std::vector<std::uint32_t>& Pixels, int Stride, int Left, int Top, int Right,
                           int Bottom)
{
    std::map<std::uint32_t, int> counts;
    for (int y = Top; y < Bottom; ++y)
        for (int x = Left; x < Right; ++x)
            ++counts[Pixels[static_cast<std::size_t>(y) * Stride + x]];
    return std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
}

// Where the editor's background lies in a picture of the host's window:
// most of the window, right of the search panel and below the menu bar
// (whose captions are dark text along the top); the status bar runs along
// the bottom below it.
struct TLayout {
    static constexpr int StatusBar = 20;
    static constexpr int MenuBar = 20;
    std::uint32_t Editor = 0, StatusColour = 0;
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    std::string EditorInStatusBar; // the first pixel of it found there
    int MenuInk = 0;               // dark pixels in the strip above the editor

    bool AsExpected(int W, int H) const
    {
        return Left > 200 && Right - Left > W / 2 && Top < 70 && Bottom > H / 2 &&
               Bottom < H - StatusBar && EditorInStatusBar.empty() && StatusColour != Editor && MenuInk > 20;
    }
};

TLayout LayoutOf(const std::vector<std::uint32_t>& Pixels, int W, int H)
{
    const auto at = [&](int X, int Y) { return Pixels[static_cast<std::size_t>(Y) * W + X]; };
    TLayout l;
    l.Editor = CommonColour(Pixels, W, W / 2, H / 4, W - 40, H / 2);
    l.Left = W, l.Top = H;
    for (int x = 0; x < W; ++x)
        if (at(x, H / 2) == l.Editor)
            l.Left = std::min(l.Left, x), l.Right = std::max(l.Right, x);
    for (int y = 0; y < H; ++y)
        if (at(W / 2, y) == l.Editor)
            l.Top = std::min(l.Top, y), l.Bottom = std::max(l.Bottom, y);
    const int statusTop = H - TLayout::StatusBar;
    for (int y = statusTop; y < H - 2 && l.EditorInStatusBar.empty(); ++y)
        for (int x = 2; x < W - 2 && l.EditorInStatusBar.empty(); ++x)
            if (at(x, y) == l.Editor)
                l.EditorInStatusBar = std::to_string(x) + "," + std::to_string(y);
    l.StatusColour = CommonColour(Pixels, W, 0, statusTop, W, H - 2);
    for (int y = std::max(0, l.Top - TLayout::MenuBar); y < l.Top; ++y)
        for (int x = 0; x < std::min(W, 300); ++x) {
            const std::uint32_t p = at(x, y);
            l.MenuInk += (p >> 16 & 0xFF) < 0x50 && (p >> 8 & 0xFF) < 0x50 && (p & 0xFF) < 0x50 ? 1 : 0;
        }
    return l;
}

struct Scratch : testing::Test {
    fs::path Folder;
    fs::path File;
    std::string Original;

    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "window-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Folder = pattern;
        File = Folder / "counter.vhd";
        fs::copy_file(Examples / "counter.vhd", File);
        Original = ReadAll(File);
    }
    void TearDown() override { fs::remove_all(Folder); }
};

struct HostWindow : Scratch {
    TXvfb Server;
    std::unique_ptr<TPeer> Peer;
    std::unique_ptr<THostProcess> Host;
    unsigned long Window = 0;
    TPeer::TGeometry Area;

    void SetUp() override
    {
        Scratch::SetUp();
        ASSERT_FALSE(Server.Name().empty()) << "Xvfb did not start (scripts/install-deps.sh installs it)";
        Peer = std::make_unique<TPeer>(Server.Name());
        ASSERT_NE(Peer->Display(), nullptr);
        Host = std::make_unique<THostProcess>(std::vector<std::string>{"--window", "--file", File.string()},
                                              Server.Name(), Folder / "host.log");
        ASSERT_TRUE(Host->Started());
        // Loading both plug-ins under the sanitizers takes a while.
        ASSERT_TRUE(WaitUntil(
            [&] {
                Window = Peer->FindWindow("Stand-in host - counter.vhd");
                return (Window && Peer->Geometry(Window).Viewable) || !Host->Running();
            },
            30s))
            << Host->Output();
        ASSERT_TRUE(Host->Running()) << Host->Output();
        Area = Peer->Geometry(Window);
        ASSERT_TRUE(WaitUntil([&] { return Peer->FocusedWindow() == Window; }, 5s));
    }
    void TearDown() override
    {
        Host.reset();
        Peer.reset();
        Scratch::TearDown();
    }

    void Chord(std::uint32_t Modifier, std::uint32_t Keysym)
    {
        Peer->Key(Modifier, true);
        Peer->Stroke(Keysym);
        Peer->Key(Modifier, false);
    }
    std::vector<std::uint32_t> Pixels() { return Peer->Pixels(Window, Area.Width, Area.Height); }
    std::string FirstLine() const
    {
        const std::string text = ReadAll(File);
        return text.substr(0, text.find_first_of("\r\n"));
    }
    // A dialog's window once it shows and has the focus; 0 when it does not.
    unsigned long Dialog(const std::string& Caption)
    {
        unsigned long dialog = 0;
        WaitUntil(
            [&] {
                dialog = Peer->FindWindow(Caption);
                return dialog && Peer->Geometry(dialog).Viewable && Peer->FocusedWindow() == dialog;
            },
            10s);
        return dialog && Peer->FocusedWindow() == dialog ? dialog : 0;
    }
    void WaitForFocusBack() { ASSERT_TRUE(WaitUntil([&] { return Peer->FocusedWindow() == Window; }, 10s)); }
};

TEST_F(HostWindow, KeysTypedOnTheDisplayEditTheCounterAndCtrlSSavesIt)
{
    const std::vector<std::uint32_t> before = Pixels();
    Chord(XK_Control_L, XK_Home);
    ASSERT_TRUE(Peer->Type("-- typed on the display"));
    Peer->Stroke(XK_Return);
    Chord(XK_Control_L, XK_s);
    ASSERT_TRUE(WaitUntil([&] { return FirstLine() == "-- typed on the display"; }, 10s))
        << FirstLine() << "\n" << Host->Output();
    std::vector<std::string> expected = SplitLines(Original);
    expected.insert(expected.begin(), "-- typed on the display");
    EXPECT_EQ(ReadAll(File), JoinCrLf(expected));

    // The typed line shows in the editor on the server. The picture is read
    // until it shows the window laid out (a busy machine paints slowly), and
    // its layout then tested: a picture taken once the screen stops changing
    // for a while may be one the host has not yet painted.
    const int w = Area.Width, h = Area.Height;
    std::vector<std::uint32_t> after;
    TLayout layout;
    WaitUntil(
        [&] {
            after = Pixels();
            layout = LayoutOf(after, w, h);
            return after != before && layout.AsExpected(w, h);
        },
        20s);
    const HBITMAP picture = CreateBitmap(Area.Width, Area.Height, 1, 32, after.data());
    std::string error;
    EXPECT_TRUE(SavePng(picture, BuildFolderFile("host_window.png"), error)) << error;
    DeleteObject(picture);
    ASSERT_NE(after, before) << "the typed line shows";
    EXPECT_GT(layout.Left, 200) << "the search panel is on the left";
    EXPECT_GT(layout.Right - layout.Left, w / 2);
    EXPECT_LT(layout.Top, 70);
    EXPECT_GT(layout.MenuInk, 20) << "the menu bar's captions show";
    EXPECT_GT(layout.Bottom, h / 2);
    EXPECT_LT(layout.Bottom, h - TLayout::StatusBar);
    EXPECT_EQ(layout.EditorInStatusBar, std::string()) << "the status bar holds no editor background";
    EXPECT_NE(layout.StatusColour, layout.Editor);

    // Saved, so closing the window ends the host at once.
    Peer->AskToClose(Window);
    EXPECT_EQ(Host->Wait(20s), 0) << Host->Output();
}
TEST_F(HostWindow, CtrlFFindsThroughItsDialogAndF3SearchesAgain)
{
    Chord(XK_Control_L, XK_f);
    ASSERT_NE(Dialog("Find Text"), 0u) << Host->Output();
    ASSERT_TRUE(Peer->Type("value"));
    Peer->Stroke(XK_Return);
    WaitForFocusBack();
    Peer->Stroke(XK_F3);
    // The caret stands after the word found the second time.
    ASSERT_TRUE(Peer->Type("_next"));
    Chord(XK_Control_L, XK_s);
    std::vector<std::string> expected = SplitLines(Original);
    expected[31] = "        value_next <= (others => '0');";
    ASSERT_TRUE(WaitUntil([&] { return ReadAll(File) == JoinCrLf(expected); }, 10s)) << ReadAll(File);
    Peer->AskToClose(Window);
    EXPECT_EQ(Host->Wait(20s), 0) << Host->Output();
}

// Ctrl+W and the window's close box both run the close sequence: a
// modified document asks Save / Don't save / Cancel.
TEST_F(HostWindow, ClosingAModifiedDocumentAsksSaveDontSaveOrCancel)
{
    Chord(XK_Control_L, XK_End);
    ASSERT_TRUE(Peer->Type(" -- the end"));

    // The question shows its words: dark text right of the icon and above
    // the buttons, inside the frame.
    Chord(XK_Control_L, XK_w);
    const unsigned long question = Dialog("Confirm");
    ASSERT_NE(question, 0u) << Host->Output();
    const TPeer::TGeometry box = Peer->Geometry(question);
    std::vector<std::uint32_t> shown;
    int ink = 0;
    WaitUntil(
        [&] {
            shown = Peer->Pixels(question, box.Width, box.Height);
            ink = 0;
            for (int y = 8; y < box.Height * 11 / 20; ++y)
                for (int x = 50; x < box.Width - 8; ++x) {
                    const std::uint32_t p = shown[static_cast<std::size_t>(y) * box.Width + x];
                    ink += (p >> 16 & 0xFF) < 0x50 && (p >> 8 & 0xFF) < 0x50 && (p & 0xFF) < 0x50 ? 1 : 0;
                }
            return ink > 100;
        },
        10s);
    const HBITMAP picture = CreateBitmap(box.Width, box.Height, 1, 32, shown.data());
    std::string error;
    EXPECT_TRUE(SavePng(picture, BuildFolderFile("HostWindow_TheCloseQuestionShowsItsWords.png"), error)) << error;
    DeleteObject(picture);
    EXPECT_GT(ink, 100) << "the question's words";

    // Cancel keeps the window, the host and the change.
    Peer->Stroke(XK_Escape);
    WaitForFocusBack();
    EXPECT_TRUE(Host->Running());
    EXPECT_EQ(ReadAll(File), Original);

    // Don't save ends the host and leaves the file as it was.
    Peer->AskToClose(Window);
    ASSERT_NE(Dialog("Confirm"), 0u) << Host->Output();
    Chord(XK_Alt_L, XK_n);
    EXPECT_EQ(Host->Wait(20s), 0) << Host->Output();
    EXPECT_EQ(ReadAll(File), Original);
}

TEST_F(HostWindow, SaveInTheCloseSequenceWritesTheFileBeforeTheHostEnds)
{
    Chord(XK_Control_L, XK_End);
    ASSERT_TRUE(Peer->Type(" -- the end"));
    Chord(XK_Control_L, XK_w);
    ASSERT_NE(Dialog("Confirm"), 0u) << Host->Output();
    Chord(XK_Alt_L, XK_s);
    EXPECT_EQ(Host->Wait(20s), 0) << Host->Output();
    std::vector<std::string> expected = SplitLines(Original);
    expected.back() += " -- the end";
    EXPECT_EQ(ReadAll(File), JoinCrLf(expected));
}

// Without a display the window command runs the session it was given
// headless (the README's main job on a machine without X), and without a
// session it refuses clearly.
TEST_F(Scratch, WithoutADisplayTheWindowCommandStaysHeadless)
{
    {
        THostProcess host({"--window", "--script", (Examples / "main_job.session").string(), "--file", File.string()},
                          {}, Folder / "host.log");
        EXPECT_EQ(host.Wait(60s), 0) << host.Output();
        EXPECT_NE(host.Output().find("running the session headless"), std::string::npos) << host.Output();
        EXPECT_NE(host.Output().find("saved file: " + File.string()), std::string::npos) << host.Output();
    }
    THostProcess host({"--window", "--file", File.string()}, {}, Folder / "host.log");
    EXPECT_EQ(host.Wait(60s), 2) << host.Output();
    EXPECT_NE(host.Output().find("No display"), std::string::npos) << host.Output();
}
} // namespace
