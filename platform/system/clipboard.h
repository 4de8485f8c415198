// The clipboard, one per process: blocks of bytes by format, an owner window
// and a change counter. Each library's application window is a distinct
// owner, so "this application owns the clipboard" tells the plug-ins apart.
#pragma once

#include "platform/system/api.h"
#include "platform/system/win_types.h"

#include <string>
#include <string_view>

// Plain text: a NUL-terminated block; readers stop at the first NUL.
constexpr UINT CF_TEXT = 1;
// The owner that tests use for "another program put this on the clipboard".
constexpr HWND ForeignClipboardOwner = 0xFFFFFF00u;

// Fails while the clipboard is open.
PFSYS_API bool OpenClipboard(HWND Window);
PFSYS_API bool CloseClipboard();
// Needs the clipboard open; drops every format and makes the opener the owner.
PFSYS_API bool EmptyClipboard();
// Needs the clipboard open by its owner: an owner may add a second format
// without emptying, anyone else must empty first.
PFSYS_API bool SetClipboardData(UINT Format, std::string_view Block);
// The same, the block handed over rather than copied (a large text is not
// held twice on its way in).
PFSYS_API bool SetClipboardBlock(UINT Format, std::string&& Block);
// Needs the clipboard open; false when the format is not there.
PFSYS_API bool GetClipboardData(UINT Format, std::string& Block);
PFSYS_API bool IsClipboardFormatAvailable(UINT Format);
PFSYS_API HWND GetClipboardOwner();
// Counts every emptying and every block set.
PFSYS_API DWORD GetClipboardSequenceNumber();

// The same id (0xC000 or above) for the same name, ignoring case; 0 for an
// empty name.
PFSYS_API UINT RegisterClipboardFormat(std::string_view Name);

// CF_TEXT content of a block: up to the first NUL or the block's end.
PFSYS_API std::string ClipboardTextOf(std::string_view Block);

// Test access.
// Another program places Text as CF_TEXT (clipboard closed, foreign owner).
PFSYS_API void InjectForeignClipboardText(std::string_view Text);
// Another program adds Block under Format beside what it placed already
// (it takes the clipboard first when it is not its owner).
PFSYS_API void InjectForeignClipboardData(UINT Format, std::string_view Block);
// While set, OpenClipboard fails.
PFSYS_API void SetClipboardOpenFails(bool Fails);
// Closed, empty, unowned, the counter and the registered formats kept.
PFSYS_API void ResetClipboard();

namespace pfsys {

// A display's clipboard joined to this one: it hears when one of our windows
// takes the clipboard, and fetches another program's text when it is read.
class ClipboardLink {
public:
    virtual ~ClipboardLink() = default;
    virtual void Claimed() = 0;
    // False when the other program offers no text (or never answers).
    virtual bool FetchForeign(std::string& Text) = 0;
};
// Null removes the link.
void SetClipboardLink(ClipboardLink* Link);
// Another program took the clipboard: the counter moves, the owner becomes
// the foreign one, and its text is fetched when the clipboard is next read.
void ForeignClipboardTaken();
// Our own CF_TEXT, for answering another program; false when another
// program owns the clipboard or there is no text.
bool OwnClipboardText(std::string& Text);

} // namespace pfsys
