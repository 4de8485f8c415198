// Another X client on the display under test: it types and clicks through
// XTest, reads back what the server shows, and plays other programs' parts
// (a window manager, a clipboard owner).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

// Another program on the same display. Test sources see no X header (the
// class library's names clash with Xlib's macros): what they need of X is
// here.
class TPeer {
public:
    explicit TPeer(const std::string& DisplayName);
    ~TPeer();
    TPeer(const TPeer&) = delete;
    TPeer& operator=(const TPeer&) = delete;

    _XDisplay* Display() const { return D; }
    // XTest input, each sent and synchronised with the server.
    void Key(std::uint32_t Keysym, bool Down);
    void Stroke(std::uint32_t Keysym) { Key(Keysym, true), Key(Keysym, false); }
    // Printable ASCII, with Shift where the server's keymap wants it.
    bool Type(const std::string& Text);
    // Puts a keysym on a key the server's map leaves empty, as a layout
    // with that character on a key of its own does (an e acute, a euro
    // sign, a dead key); answers the key code, 0 when none is free. The
    // maps of every client change with it.
    unsigned MapSpareKey(std::uint32_t Keysym);
    // Gives the server a keyboard layout as setxkbmap does ("fr"; "us" with
    // the variant "intl"); false when the server cannot load it.
    bool SetLayout(const std::string& Layout, const std::string& Variant = "");
    // The server's layout as rules, model, layout, variant and options.
    std::vector<std::string> LayoutNames();
    // The key code of a key by its place ("AE01", "AD01"), 0 when none.
    unsigned KeyAt(const std::string& Place);
    // Locks or unlocks Num Lock, as its key would.
    void LockNumLock(bool On);
    // The symbol on a key at a level of the first group.
    std::uint32_t SymbolOf(unsigned Code, int Level);
    // XTest input by key code.
    void KeyByCode(unsigned Code, bool Down);
    void MoveTo(int X, int Y);
    void Button(unsigned Button, bool Down);
    void Click(int X, int Y, unsigned Button = 1);
    // Count pointer moves between (X, Y) and (X + 1, Y), synchronised once.
    void FloodMotion(int Count, int X, int Y);

    struct TGeometry {
        int X = 0, Y = 0, Width = 0, Height = 0;
        bool Viewable = false;
        bool Unmapped = false;
    };
    TGeometry Geometry(unsigned long Window);
    unsigned long FocusedWindow();
    // The window's pixels as 0x00RRGGBB rows, read back from the server.
    std::vector<std::uint32_t> Pixels(unsigned long Window, int Width, int Height)
    {
        return Pixels(Window, 0, 0, Width, Height);
    }
    // Those of a rectangle inside the window.
    std::vector<std::uint32_t> Pixels(unsigned long Window, int X, int Y, int Width, int Height);
    // The peer's own window, and a plain copy of pixels to it (for
    // comparing a presenter's cost with).
    unsigned long OwnWindow(int Width, int Height);
    void PutPixels(unsigned long Window, std::vector<std::uint32_t>& Pixels, int Width, int Height);
    // A top-level window whose name holds Title, 0 when none.
    unsigned long FindWindow(const std::string& Title);
    // A window-valued property of a window, 0 when absent.
    unsigned long WindowProperty(unsigned long Window, const char* Name);
    // The bytes of a text property of a window ("_NET_WM_NAME") and its
    // type's name; both empty when absent.
    std::string TextProperty(unsigned long Window, const char* Name, std::string& Type);

    // What another program or a window manager does to a window.
    void PaintOver(unsigned long Window, std::uint32_t Colour);
    void AskToRepaint(unsigned long Window);
    void MoveResize(unsigned long Window, int X, int Y, int Width, int Height);
    void Destroy(unsigned long Window);
    void AskToClose(unsigned long Window);

    // The cursor the server shows under the pointer, as pixels; and the
    // image of a font cursor ("hand2", "xterm") for comparing it with.
    std::vector<unsigned long> CursorImage();
    std::vector<unsigned long> FontCursorImage(unsigned Shape);

    // Asks the CLIPBOARD's owner for a target ("UTF8_STRING", "TARGETS");
    // the answer is taken later, while the presenting loop runs. Type is
    // the answer's type name; an ATOM answer is given as names, one a line.
    void RequestClipboard(const char* Target);
    bool TakeClipboardAnswer(std::string& Data, std::string& Type);

private:
    // The server's keyboard as the peer found it: the layout before the
    // first SetLayout, and the keys MapSpareKey filled, which the peer's
    // end puts back, however the test that changed them ended.
    class TKeyMapKeeper {
    public:
        explicit TKeyMapKeeper(TPeer& APeer) : Peer(APeer) {}
        ~TKeyMapKeeper();
        TKeyMapKeeper(const TKeyMapKeeper&) = delete;
        TKeyMapKeeper& operator=(const TKeyMapKeeper&) = delete;
        void Changing();
        void Mapped(unsigned Code) { SpareKeys.push_back(Code); }
        void PutBack();

    private:
        TPeer& Peer;
        std::vector<std::string> Layout;
        std::vector<unsigned> SpareKeys;
    };
    bool RunSetxkbmap(const std::vector<std::string>& Arguments);

    unsigned long Requestor();
    std::string Name;
    _XDisplay* D = nullptr;
    unsigned long RequestWindow = 0;
    TKeyMapKeeper KeyMap{*this};
};

// Another program that takes the CLIPBOARD selection on its own connection
// and serves it from its own thread: answering with UTF-8 text (in one
// property, or incrementally in chunks), or never answering at all.
class TSelectionOwner {
public:
    enum class TMode { Answer, Incremental, Silent };
    TSelectionOwner(const std::string& DisplayName, std::string Utf8, TMode Mode);
    ~TSelectionOwner();
    TSelectionOwner(const TSelectionOwner&) = delete;
    TSelectionOwner& operator=(const TSelectionOwner&) = delete;

    bool Owns() const { return Owning; }
    // The targets asked for so far, in the order the requests came.
    std::vector<std::string> Targets() const;

private:
    struct TState;
    std::unique_ptr<TState> State;
    bool Owning = false;
};
