/*
 * Keeps one process-wide clipboard in a mutex-guarded ClipboardState: byte blocks keyed by format,
 * the opener and owner windows, a change counter and the registered format names. A window writes
 * by opening, emptying (which makes it the owner), setting blocks and closing, in that order. A
 * ClipboardLink, when set, is told once our window has emptied the clipboard. It is asked for
 * another program's text only when the clipboard is next opened or probed. The Inject and
 * SetClipboardOpenFails functions let tests act as another program or as a failing open.
 */
#include "platform/system/clipboard.h"

#include "platform/system/name_case.h"
#include "platform/system/system_objects.h"

#include <map>
#include <mutex>

namespace {

// Registered ids count up from here in order of first registration: the first name gets 0xC000,
// the second 0xC001.
constexpr UINT FirstRegisteredFormat = 0xC000;

struct ClipboardState {
    std::mutex Lock;
    bool IsOpen = false;
    bool OpenFails = false;
    // Opener is the window that last opened; it becomes Owner only through EmptyClipboard, which
    // is why a window must empty before its first write.
    HWND Opener = 0;
    HWND Owner = 0;
    DWORD Sequence = 0;
    // Format id to bytes; CF_TEXT blocks carry their trailing NUL.
    std::map<UINT, std::string> Blocks;
    std::map<std::string, UINT, pfsys::NameLess> Registered;
    pfsys::ClipboardLink* Link = nullptr;
    bool ForeignPending = false; // another program's text not fetched yet
};

ClipboardState& Clip()
{
    static constinit pfsys::TSystemObject<ClipboardState> State;
    return *State;
}

// Every change of hands goes through here: all blocks dropped, the new owner named, any pending
// foreign fetch discarded and the counter moved by one.
void EmptyLocked(ClipboardState& State, HWND NewOwner)
{
    State.Blocks.clear();
    State.Owner = NewOwner;
    State.ForeignPending = false;
    ++State.Sequence;
}

// Another program's text arrives when the clipboard is read, not when it
// changes hands; the lock is not held while the display is asked.
void FetchForeignText(ClipboardState& State)
{
    pfsys::ClipboardLink* link = nullptr;
    {
        const std::lock_guard Guard(State.Lock);
        if (!State.ForeignPending || !State.Link)
            return;
        link = State.Link;
    }
    std::string text;
    const bool fetched = link->FetchForeign(text);
    // The state may have changed while the link answered. An empty or a new owner clears
    // ForeignPending, and then the fetched text is dropped rather than laid over newer contents.
    const std::lock_guard Guard(State.Lock);
    if (!State.ForeignPending)
        return;
    State.ForeignPending = false;
    if (fetched)
        State.Blocks[CF_TEXT] = text + '\0';
}

} // namespace

bool OpenClipboard(HWND Window)
{
    ClipboardState& State = Clip();
    // Done before this function takes the lock, since FetchForeignText locks on its own and
    // releases the lock while the link answers.
    FetchForeignText(State);
    const std::lock_guard Guard(State.Lock);
    if (State.IsOpen || State.OpenFails)
        return false;
    State.IsOpen = true;
    State.Opener = Window;
    return true;
}

bool CloseClipboard()
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    const bool WasOpen = State.IsOpen;
    State.IsOpen = false;
    return WasOpen;
}

bool EmptyClipboard()
{
    ClipboardState& State = Clip();
    pfsys::ClipboardLink* link = nullptr;
    {
        const std::lock_guard Guard(State.Lock);
        if (!State.IsOpen)
            return false;
        EmptyLocked(State, State.Opener);
        link = State.Link;
    }
    // Called after the lock is released, so the link is never called with the mutex held.
    if (link)
        link->Claimed();
    return true;
}

bool SetClipboardData(UINT Format, std::string_view Block)
{
    return SetClipboardBlock(Format, std::string(Block));
}

bool SetClipboardBlock(UINT Format, std::string&& Block)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    // Format 0 is refused, and so is a writer whose Opener is not the Owner, which is the case
    // until that window has emptied the clipboard itself.
    if (!State.IsOpen || State.Opener != State.Owner || Format == 0)
        return false;
    State.Blocks[Format] = std::move(Block);
    // Each block set moves the counter, as each emptying does.
    ++State.Sequence;
    return true;
}

bool GetClipboardData(UINT Format, std::string& Block)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    const auto Found = State.Blocks.find(Format);
    // A closed clipboard answers like a missing format: Block cleared and false.
    if (!State.IsOpen || Found == State.Blocks.end()) {
        Block.clear();
        return false;
    }
    Block = Found->second;
    return true;
}

bool IsClipboardFormatAvailable(UINT Format)
{
    ClipboardState& State = Clip();
    // Works while closed, so a pending foreign text is fetched first to be seen here.
    FetchForeignText(State);
    const std::lock_guard Guard(State.Lock);
    return State.Blocks.contains(Format);
}

HWND GetClipboardOwner()
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    return State.Owner;
}

DWORD GetClipboardSequenceNumber()
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    return State.Sequence;
}

UINT RegisterClipboardFormat(std::string_view Name)
{
    if (Name.empty())
        return 0;
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    const UINT Next = FirstRegisteredFormat + static_cast<UINT>(State.Registered.size());
    // A known name keeps its id and the map does not grow; a new name takes Next, which is one
    // past the ids handed out so far.
    return State.Registered.try_emplace(std::string(Name), Next).first->second;
}

std::string ClipboardTextOf(std::string_view Block)
{
    // find gives npos when there is no NUL, and substr then keeps the whole block.
    return std::string(Block.substr(0, Block.find('\0')));
}

void InjectForeignClipboardText(std::string_view Text)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    EmptyLocked(State, ForeignClipboardOwner);
    std::string Block(Text);
    Block += '\0';
    State.Blocks[CF_TEXT] = std::move(Block);
    // With the emptying above, the counter moves twice here: once for the emptying and once for
    // the text block.
    ++State.Sequence;
}

void InjectForeignClipboardData(UINT Format, std::string_view Block)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    // Only a change of hands empties, so repeated calls pile up formats under the foreign owner.
    if (State.Owner != ForeignClipboardOwner)
        EmptyLocked(State, ForeignClipboardOwner);
    State.Blocks[Format] = std::string(Block);
    ++State.Sequence;
}

void SetClipboardOpenFails(bool Fails)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    State.OpenFails = Fails;
}

void ResetClipboard()
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    // The counter and the registered formats are left as they are, so ids handed out earlier keep
    // their meaning.
    State.IsOpen = false;
    State.OpenFails = false;
    State.Opener = 0;
    State.Owner = 0;
    State.ForeignPending = false;
    State.Blocks.clear();
}

namespace pfsys {

void SetClipboardLink(ClipboardLink* Link)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    State.Link = Link;
    // A new or removed link also drops any pending fetch made for the previous link.
    State.ForeignPending = false;
}

void ForeignClipboardTaken()
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    EmptyLocked(State, ForeignClipboardOwner);
    // Set after EmptyLocked, which clears it; the foreign text is then fetched on the next open or
    // availability check.
    State.ForeignPending = true;
}

bool OwnClipboardText(std::string& Text)
{
    ClipboardState& State = Clip();
    const std::lock_guard Guard(State.Lock);
    const auto found = State.Blocks.find(CF_TEXT);
    // Text under the foreign owner came from the other program, so it is never offered back as our
    // own.
    if (State.Owner == ForeignClipboardOwner || found == State.Blocks.end())
        return false;
    Text = ClipboardTextOf(found->second);
    return true;
}

} // namespace pfsys
