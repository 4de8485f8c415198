/*
 * Creates, destroys and queries windows through their records in the window table. Creation fills
 * a record, links it under its parent or among the top-level windows, sends WM_CREATE and
 * invalidates the window if it is visible. Destruction first destroys owned windows and moves
 * focus and capture away. It then marks the subtree as destroying, sends WM_DESTROY parent first
 * and WM_NCDESTROY children first, and erases each record after its WM_NCDESTROY. Any sent message
 * can destroy the window, so functions look the record up again after a send instead of reusing
 * the old pointer.
 */
#include "platform/system/window.h"

#include "platform/system/focus.h"
#include "platform/system/messages.h"
#include "platform/system/module.h"
#include "platform/system/mouse.h"
#include "platform/system/paint.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <algorithm>

using pfsys::FindWindowRecord;
using pfsys::Window;

namespace {

void SendDestroy(HWND h)
{
    // The handler may destroy or unlink the window, so its record and children are read only after
    // the send.
    SendMessage(h, WM_DESTROY, 0, 0);
    if (Window* w = FindWindowRecord(h)) {
        // Copied because handlers can change the children list during the recursion.
        const std::vector<HWND> children = w->Children;
        for (HWND c : children)
            SendDestroy(c);
    }
}

void SendNcDestroyAndErase(HWND h)
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return;
    const std::vector<HWND> children = w->Children;
    // Children are handled before their parent, so the deepest windows get WM_NCDESTROY and lose
    // their records first.
    for (HWND c : children)
        SendNcDestroyAndErase(c);
    SendMessage(h, WM_NCDESTROY, 0, 0);
    pfsys::EraseWindowRecord(h);
}

// Marks the whole subtree, so any DestroyWindow call on one of these windows while the messages
// run returns false.
void MarkDestroying(Window& w)
{
    w.Destroying = true;
    for (HWND c : w.Children)
        if (Window* cw = FindWindowRecord(c))
            MarkDestroying(*cw);
}

bool SubtreeHolds(HWND root, HWND h)
{
    // True for the root itself or any descendant; a handle of 0 (no focus or no capture) never
    // matches.
    return h && (h == root || IsChild(root, h));
}

} // namespace

HWND CreateWindowEx(const TWindowCreate& Params) noexcept
{
    if (!IsModuleRegistered(Params.Module))
        return 0;
    const bool child = (Params.Style & WS_CHILD) != 0;
    if (child && !IsWindow(Params.WndParent))
        return 0;
    // A child takes its parent's UI state, and a top-level window starts with UISF_HIDEFOCUS. The
    // parent record exists because of the check just above.
    const DWORD uiState = child ? FindWindowRecord(Params.WndParent)->UiState : DWORD{UISF_HIDEFOCUS};
    Window& w = pfsys::AddWindowRecord();
    w.Module = Params.Module;
    w.Object = Params.Object;
    w.Proc = Params.Proc;
    // A non-child WndParent becomes the owner only if it names a window; otherwise there is no
    // owner.
    w.Owner = (!child && IsWindow(Params.WndParent)) ? Params.WndParent : 0;
    w.Bounds = Params.Bounds;
    w.Style = Params.Style;
    w.ExStyle = Params.ExStyle;
    w.ClassStyle = Params.ClassStyle;
    w.ClassCursor = Params.ClassCursor;
    w.Id = Params.Id;
    w.ClassName = Params.ClassName;
    w.Text = Params.Text;
    w.ControlName = Params.ControlName;
    w.UiState = uiState;
    pfsys::LinkWindow(w, child ? Params.WndParent : 0);
    const HWND h = w.Handle;
    SendMessage(h, WM_CREATE, 0, 0);
    // The WM_CREATE handler may destroy the window; creation then answers 0.
    if (!IsWindow(h))
        return 0;
    if (IsWindowVisible(h))
        pfsys::InvalidateTree(h);
    return h;
}

bool DestroyWindow(HWND h) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w || w->Destroying)
        return false;
    // Each window owned by h is destroyed before h itself.
    for (HWND other : pfsys::AllWindows())
        if (Window* ow = FindWindowRecord(other); ow && ow->Owner == h)
            DestroyWindow(other);
    if (SubtreeHolds(h, GetCapture()))
        ReleaseCapture();
    if (SubtreeHolds(h, GetFocus()))
        SetFocus(0);
    // ReleaseCapture and SetFocus send messages that may destroy h or start destroying it, so the
    // record is checked again.
    w = FindWindowRecord(h);
    if (!w || w->Destroying)
        return false;
    // Read before the records are erased, so that activation can pass to the owner afterwards.
    const bool wasActive = GetActiveWindow() == h;
    const HWND owner = w->Owner;
    MarkDestroying(*w);
    SendDestroy(h);
    SendNcDestroyAndErase(h);
    if (wasActive)
        pfsys::ActivateAfterLoss(owner);
    return true;
}

bool IsWindow(HWND h) noexcept
{
    return FindWindowRecord(h) != nullptr;
}

void* GetWindowObject(ModuleId Asker, HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return (w && Asker != 0 && w->Module == Asker) ? w->Object : nullptr;
}

ModuleId GetWindowModule(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->Module : 0;
}

HWND GetParent(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    // A top-level window with no owner answers 0.
    return w->Parent ? w->Parent : w->Owner;
}

HWND GetWindowOwner(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->Owner : 0;
}

HWND SetParent(HWND h, HWND NewParent) noexcept
{
    Window* w = FindWindowRecord(h);
    // Refuses a parent that is h itself or one of its descendants, which would make a loop in the
    // tree. Answers the old parent, which is 0 for a top-level window even when it has an owner.
    if (!w || (NewParent && (!IsWindow(NewParent) || SubtreeHolds(h, NewParent))))
        return 0;
    const HWND old = w->Parent;
    pfsys::UnlinkWindow(*w);
    if (NewParent) {
        // Becoming a child clears WS_POPUP and drops the owner.
        w->Style = (w->Style | WS_CHILD) & ~WS_POPUP;
        w->Owner = 0;
    } else {
        w->Style &= ~WS_CHILD;
    }
    pfsys::LinkWindow(*w, NewParent);
    return old;
}

HWND GetAncestor(HWND h, UINT Flags) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    // GA_PARENT gives the direct parent (0 for a top-level window). Any other flag walks up to the
    // top-level window, which is h itself when h has no parent.
    if (Flags == GA_PARENT)
        return w->Parent;
    while (w->Parent)
        w = FindWindowRecord(w->Parent);
    return w->Handle;
}

bool IsChild(HWND Parent, HWND h) noexcept
{
    // Only h's ancestors are compared, so IsChild(h, h) is false.
    for (const Window* w = FindWindowRecord(h); w && w->Parent; w = FindWindowRecord(w->Parent))
        if (w->Parent == Parent)
            return true;
    return false;
}

std::vector<HWND> GetChildWindows(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->Children : std::vector<HWND>();
}

std::vector<HWND> GetTopLevelWindows() noexcept
{
    return pfsys::TopLevelOrder();
}

std::intptr_t GetWindowLong(HWND h, int Index) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    switch (Index) {
    case GWL_STYLE: return static_cast<std::intptr_t>(w->Style);
    case GWL_EXSTYLE: return static_cast<std::intptr_t>(w->ExStyle);
    case GWL_ID: return w->Id;
    default: return 0;
    }
}

std::intptr_t SetWindowLong(HWND h, int Index, std::intptr_t Value) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    const std::intptr_t old = GetWindowLong(h, Index);
    // These bits are kept from the current style. Setting a style without WS_VISIBLE on a visible
    // window leaves it visible.
    const DWORD kept = WS_VISIBLE | WS_DISABLED | WS_CHILD;
    switch (Index) {
    case GWL_STYLE:
        w->Style = (static_cast<DWORD>(Value) & ~kept) | (w->Style & kept);
        // Flags the frame for redrawing. An unknown index answers 0 and changes nothing.
        w->FrameDirty = true;
        break;
    case GWL_EXSTYLE: w->ExStyle = static_cast<DWORD>(Value); break;
    case GWL_ID: w->Id = static_cast<int>(Value); break;
    default: return 0;
    }
    return old;
}

DWORD GetClassStyle(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->ClassStyle : 0;
}

std::string GetClassName(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->ClassName : std::string();
}

std::string GetWindowControlName(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->ControlName : std::string();
}

bool ShowWindow(HWND h, int Command) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const bool wasVisible = (w->Style & WS_VISIBLE) != 0;
    const bool show = Command != SW_HIDE;
    if (show != wasVisible) {
        // Sent before the style changes. If the handler destroys the window, the previous
        // visibility is returned.
        SendMessage(h, WM_SHOWWINDOW, show, 0);
        if (!(w = FindWindowRecord(h)))
            return wasVisible;
        // Called while WS_VISIBLE is still set.
        if (!show)
            pfsys::InvalidateUnder(h);
        w->Style = show ? (w->Style | WS_VISIBLE) : (w->Style & ~WS_VISIBLE);
        if (show)
            pfsys::InvalidateTree(h);
        else
            pfsys::HideWindowInput(h);
    }
    // Only SW_SHOW and SW_SHOWNORMAL activate, and only a top-level window, also when it was
    // already visible.
    const bool activate = Command == SW_SHOW || Command == SW_SHOWNORMAL;
    if (show && activate && !w->Parent)
        SetActiveWindow(h);
    return wasVisible;
}

bool IsWindowVisible(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    for (; w; w = FindWindowRecord(w->Parent))
        if (!(w->Style & WS_VISIBLE))
            return false;
    return true;
}

bool EnableWindow(HWND h, bool Enable) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const bool wasDisabled = (w->Style & WS_DISABLED) != 0;
    // Already in the requested state: answers without sending any message.
    if (wasDisabled != Enable)
        return wasDisabled;
    if (!Enable) {
        SendMessage(h, WM_CANCELMODE, 0, 0);
        if (SubtreeHolds(h, GetFocus()))
            SetFocus(0);
        if (SubtreeHolds(h, GetCapture()))
            ReleaseCapture();
    }
    // The messages sent above may have destroyed the window; WM_ENABLE is then not sent.
    if ((w = FindWindowRecord(h))) {
        w->Style = Enable ? (w->Style & ~WS_DISABLED) : (w->Style | WS_DISABLED);
        SendMessage(h, WM_ENABLE, Enable, 0);
    }
    return wasDisabled;
}

bool IsWindowEnabled(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w && !(w->Style & WS_DISABLED);
}

bool IsWindowInputEnabled(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    // Unlike IsWindowEnabled, a disabled parent anywhere up the chain blocks input.
    for (; w; w = FindWindowRecord(w->Parent))
        if (w->Style & WS_DISABLED)
            return false;
    return true;
}

bool SetWindowText(HWND h, const std::string& Text) noexcept
{
    if (!IsWindow(h))
        return false;
    return SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str())) != 0;
}

std::string GetWindowText(HWND h) noexcept
{
    const LRESULT length = SendMessage(h, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return std::string();
    // One byte more than the reported length leaves room for the terminator.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessage(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The answer of WM_GETTEXT is clamped to 0 through the length, so a wrong answer cannot make
    // the string longer than the reported text.
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}
