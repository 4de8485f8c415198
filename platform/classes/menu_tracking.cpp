// The menu bar's tracking: a loop of its own that takes the keys and the
// mouse before any window sees them, and dispatches everything else (paint,
// timers, posted messages) as the application's loop would.
#include "platform/classes/menu_bar.h"

#include "platform/classes/menu_drop_down.h"
#include "platform/classes/menus.h"
#include "platform/system/focus.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

// Lives for one Track call only. It holds references to the bar and its drop-down, and Done and
// Chosen carry the outcome back out of Run.
class TMenuTracking {
public:
    // Form is the bar's top-level window. The loop runs only while that window stays visible and
    // active.
    explicit TMenuTracking(TMenuBar& Bar)
        : Bar(Bar), DropDown(*Bar.DropDown), Form(GetAncestor(Bar.GetHandle(), GA_ROOT))
    {
    }

    // The item chosen, or nil.
    TMenuItem* Run(int Index, bool Dropped, bool Keyboard)
    {
        Select(Index, Dropped, Keyboard);
        // Ends on Done, or when the form is hidden or stops being the active window, so switching
        // away closes the menu.
        while (!Done && IsWindowVisible(Form) && GetActiveWindow() == Form) {
            MSG msg;
            // With no window filter, every message queued for the thread comes here first,
            // including keys and clicks addressed to other windows.
            if (!PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
                // A failed wait ends tracking rather than looping.
                if (!WaitMessage())
                    break;
                continue;
            }
            if (msg.message == WM_QUIT) {
                // The quit request is posted again so that the application's own loop also sees it
                // and ends.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
                // Only key-down messages act. Key-up and character messages are dropped, so no
                // typed key reaches a control.
                if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
                    Key(static_cast<UINT>(msg.wParam));
            } else if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
                Mouse(msg.message, msg.pt);
            else if (msg.message == WM_NCLBUTTONDOWN)
                Done = true; // a click on a frame or title bar
            else
                DispatchMessage(msg);
        }
        return Chosen;
    }

private:
    // The open state comes from the drop-down itself: ShowItems sets its menu and CloseUp clears
    // it.
    bool Dropped() const { return DropDown.GetMenu() != nullptr; }

    // Item Index of the bar highlighted, its drop-down open or not; the
    // keyboard opens it with its first row highlighted.
    void Select(int Index, bool Drop, bool Keyboard)
    {
        Bar.SetHighlight(Index);
        TMenuItem* item = Bar.GetBarItem(Index);
        // The top item's OnClick runs before its rows are listed, so the handler can change which
        // items show and how. A top item without sub-items is not clicked here.
        if (Drop && item && item->GetCount() > 0)
            item->Click();
        // When no drop is wanted, or there is no item or it has no sub-items, only the bar
        // highlight changes and any open drop-down is closed.
        if (!Drop || !item || item->GetCount() == 0) {
            DropDown.CloseUp();
            return;
        }
        // The drop-down's top left is the item's left edge at the bar's bottom, converted to
        // screen coordinates.
        TPoint at{Bar.GetItemRect(Index).Left, Bar.GetHeight()};
        ClientToScreen(Bar.GetHandle(), at);
        // Uses the bar's font so row sizes match the bar's captions.
        DropDown.SetFont(Bar.GetFont());
        DropDown.ShowItems(item, at);
        if (Keyboard)
            DropDown.SetHighlight(DropDown.NextChoosable(-1, 1));
    }

    void Choose(TMenuItem* Item)
    {
        // Separators, disabled or hidden items and items with sub-items are ignored, so aiming at
        // them leaves the menu open.
        if (Item && TMenuDropDown::IsChoosable(Item)) {
            Chosen = Item;
            Done = true;
        }
    }

    void Key(UINT Vk)
    {
        const int count = Bar.GetItemCount();
        const int index = Bar.GetHighlight();
        switch (Vk) {
        // Escape works in two steps: it first closes an open drop-down, then ends tracking.
        case VK_ESCAPE:
            if (Dropped())
                DropDown.CloseUp();
            else
                Done = true;
            break;
        case VK_F10:
        case VK_MENU: Done = true; break;
        case VK_LEFT:
        // Wraps at both ends. With 4 items, Left from 0 goes to (0 + 3) % 4 = 3 and Right from 3
        // goes to 0. An open drop-down stays open on the new item.
        case VK_RIGHT: Select((index + (Vk == VK_LEFT ? count - 1 : 1)) % count, Dropped(), true); break;
        case VK_UP:
        case VK_DOWN: {
            const int step = Vk == VK_UP ? -1 : 1;
            // With the drop-down closed, Up or Down first opens it with nothing highlighted. The
            // move that follows then lands on the first choosable row for Down, or the last for
            // Up.
            if (!Dropped())
                Select(index, true, false);
            if (Dropped())
                DropDown.SetHighlight(DropDown.NextChoosable(DropDown.GetHighlight(), step));
            break;
        }
        case VK_RETURN:
            // Enter chooses the highlighted row. With the drop-down closed, it chooses a top item
            // without sub-items, or otherwise opens the item's drop-down with the first row lit.
            // With the drop-down open and nothing lit, it does nothing.
            if (Dropped() && DropDown.GetHighlight() >= 0)
                Choose(DropDown.GetRow(DropDown.GetHighlight()));
            else if (!Dropped() && Bar.GetBarItem(index)->GetCount() == 0)
                Choose(Bar.GetBarItem(index));
            else if (!Dropped())
                Select(index, true, true);
            break;
        default: break; // the menu takes every other key without acting on it
        }
    }

    void Mouse(UINT Message, TPoint Screen)
    {
        // Both hit tests start from the message's screen point, so a click is judged the same
        // whichever window it was addressed to.
        TPoint onBar = Screen;
        ScreenToClient(Bar.GetHandle(), onBar);
        const int item = Bar.ItemAt(onBar);
        TRect dropped;
        // The point counts as in the drop-down only while it is open and the point lies inside its
        // window rectangle, with the right and bottom edges excluded.
        const bool inDropDown = Dropped() && GetWindowRect(DropDown.GetHandle(), dropped) &&
                                Screen.X >= dropped.Left && Screen.X < dropped.Right && Screen.Y >= dropped.Top &&
                                Screen.Y < dropped.Bottom;
        int row = -1;
        if (inDropDown) {
            TPoint inside = Screen;
            ScreenToClient(DropDown.GetHandle(), inside);
            row = DropDown.RowAt(inside);
            // Rows that cannot be chosen count as no row, so hovering over a separator or a
            // disabled item clears the highlight.
            if (row >= 0 && !TMenuDropDown::IsChoosable(DropDown.GetRow(row)))
                row = -1;
        }
        switch (Message) {
        case WM_MOUSEMOVE:
            // Moving onto another bar item switches the drop-down only while one is open. When the
            // bar is merely highlighted, the mouse leaves the highlight where it is.
            if (item >= 0 && item != Bar.GetHighlight() && Dropped())
                Select(item, true, false);
            else if (inDropDown)
                DropDown.SetHighlight(row);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            // A press on the item whose drop-down is open ends tracking, and a press on any other
            // bar item opens that item. A press outside both the bar and the drop-down also ends
            // tracking. A press inside the drop-down waits for the release.
            if (item >= 0 && item == Bar.GetHighlight() && Dropped())
                Done = true;
            else if (item >= 0)
                Select(item, true, false);
            else if (!inDropDown)
                Done = true;
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            // A release chooses a choosable row, or a bar item without sub-items; a release
            // anywhere else keeps the menu open.
            if (row >= 0)
                Choose(DropDown.GetRow(row));
            else if (item >= 0 && Bar.GetBarItem(item)->GetCount() == 0)
                Choose(Bar.GetBarItem(item));
            break;
        default: break;
        }
    }

    TMenuBar& Bar;
    TMenuDropDown& DropDown;
    const HWND Form;
    bool Done = false;
    TMenuItem* Chosen = nullptr;
};

void TMenuBar::Track(int Index, bool Dropped, bool Keyboard)
{
    // Ignores a nested call while already tracking, a bar with no visible items, and a bar with no
    // window yet.
    if (Tracking || GetItemCount() == 0 || !HandleAllocated())
        return;
    TMenuItem* chosen = nullptr;
    {
        // TRest's destructor closes the drop-down, clears the highlight and resets Tracking on
        // every exit from this block, including an exception from Run.
        struct TRest {
            TMenuBar& Bar;
            ~TRest()
            {
                Bar.DropDown->CloseUp();
                Bar.SetHighlight(-1);
                Bar.Tracking = false;
            }
        } rest{*this};
        Tracking = true;
        chosen = TMenuTracking(*this).Run(Index, Dropped, Keyboard);
    }
    // The chosen item is clicked only after the block ends, once the menu is closed and Tracking
    // is false, so its OnClick may start tracking again.
    if (chosen)
        chosen->Click();
}
