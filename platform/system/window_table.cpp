// The window table: records by handle and the top-level z-order.
#include "platform/system/window_table.h"

#include "platform/system/system_objects.h"
#include "platform/system/window.h"
#include "platform/system/window_filter.h"
#include "platform/system/window_styles.h"

#include <algorithm>
#include <map>
#include <memory>

namespace pfsys {
namespace {

struct Table {
    // Ordered by handle, which is creation order since handles only grow.
    std::map<HWND, std::unique_ptr<Window>> Windows;
    std::vector<HWND> TopLevel;
    // The first handle issued. Each new record takes the next one, so map order is creation order.
    HWND Next = 0x10000;
    // The record last found: a control asks for its own record many times
    // in a row (its client rectangle, its scroll bars). Cleared when that
    // record is erased; adding records leaves map nodes where they are.
    Window* LastFound = nullptr;
};

Table& Windows()
{
    static constinit pfsys::TSystemObject<Table> table;
    return *table;
}

// Removes the handle from the parent's children, or from the top-level order when the window has
// no parent.
void Unlink(Window& w)
{
    std::vector<HWND>& list = w.Parent ? FindWindowRecord(w.Parent)->Children : TopLevelOrder();
    list.erase(std::remove(list.begin(), list.end(), w.Handle), list.end());
}

} // namespace

Window* FindWindowRecord(HWND h)
{
    Table& t = Windows();
    // A cache hit skips the map lookup. The handle check keeps a stale pointer from being answered
    // for another window.
    if (t.LastFound && t.LastFound->Handle == h)
        return t.LastFound;
    const auto it = t.Windows.find(h);
    if (it == t.Windows.end())
        return nullptr;
    t.LastFound = it->second.get();
    return t.LastFound;
}

std::vector<HWND>& TopLevelOrder()
{
    return Windows().TopLevel;
}

std::vector<HWND> AllWindows()
{
    std::vector<HWND> handles;
    for (const auto& [h, w] : Windows().Windows)
        handles.push_back(h);
    return handles;
}

Window& AddWindowRecord()
{
    Table& t = Windows();
    auto w = std::make_unique<Window>();
    // The returned reference stays valid as later records are added, because map nodes do not
    // move.
    w->Handle = t.Next++;
    Window& ref = *w;
    t.Windows.emplace(ref.Handle, std::move(w));
    return ref;
}

void LinkWindow(Window& w, HWND Parent)
{
    w.Parent = Parent;
    // Appended at the end of the list, which is the top of the z-order.
    if (Parent)
        FindWindowRecord(Parent)->Children.push_back(w.Handle);
    else
        TopLevelOrder().push_back(w.Handle);
}

void UnlinkWindow(Window& w)
{
    Unlink(w);
    w.Parent = 0;
}

void EraseWindowRecord(HWND h)
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return;
    Unlink(*w);
    ForgetWindowFocus(h);
    ForgetWindowMouse(h);
    ForgetWindowTimers(h);
    ForgetWindowMessages(h);
    ForgetWindowCaret(h);
    ForgetWindowFilters(h);
    // Windows owned by the erased one keep no dangling owner handle.
    for (auto& [handle, other] : Windows().Windows)
        if (other->Owner == h)
            other->Owner = 0;
    // The ForgetWindow notices may have looked up other records and moved the cache, so it is
    // cleared only if it still holds this record, before the record is freed.
    if (Windows().LastFound == w)
        Windows().LastFound = nullptr;
    Windows().Windows.erase(h);
}

void RemoveWindowSilently(HWND h)
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return;
    // Children go first, depth-first, and the list is copied because each erase unlinks a child
    // from it.
    const std::vector<HWND> children = w->Children;
    for (HWND c : children)
        RemoveWindowSilently(c);
    EraseWindowRecord(h);
}

TRect NonClientInsets(const Window& w)
{
    int frame = 0;
    if (w.Style & WS_THICKFRAME)
        frame = 4;
    else if (w.Style & WS_DLGFRAME)
        frame = 3;
    else if (w.Style & WS_BORDER)
        frame = 1;
    if (w.ExStyle & WS_EX_CLIENTEDGE)
        frame += 2;
    int caption = 0;
    if ((w.Style & WS_CAPTION) == WS_CAPTION)
        caption = (w.ExStyle & WS_EX_TOOLWINDOW) ? 15 : 19;
    const int vertBar = (w.Style & WS_VSCROLL) ? ScrollBarSize : 0;
    const int horzBar = (w.Style & WS_HSCROLL) ? ScrollBarSize : 0;
    return TRect{frame, frame + caption, frame + vertBar, frame + horzBar};
}

} // namespace pfsys
