/*
 * A pick list that floats as a topmost, never-activated window while the control stays the
 * editor's child. Popup places and shows the list, records it in the file-wide Open pointer and
 * builds a THooks, which installs a key filter on the editor, a mouse hook and an activation
 * callback. While the hooks live, the editor's key messages go to the list, and a press outside it
 * or a loss of activation calls CloseUp. CloseUp removes the hooks, hides the list and hands the
 * chosen index to OnSelect. ShowPopupListBox builds, fills, sizes and opens a list in that order.
 */
#include "foundation/dc_popup_list_box.h"

#include "platform/classes/font.h"
#include "platform/system/app_activation.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"
#include "platform/system/window.h"
#include "platform/system/window_filter.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <cmath>

namespace {

// The one list whose hooks are installed, or null; Popup sets it and Unhook clears it only when it
// still points at that list.
TDCPopupListBox* Open = nullptr;

// Every left-button message in the client or non-client area, presses and releases alike;
// MouseHook closes the list on any of them outside it.
bool IsLeftButton(UINT Msg)
{
    return Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONUP || Msg == WM_LBUTTONDBLCLK || Msg == WM_NCLBUTTONDOWN ||
           Msg == WM_NCLBUTTONUP;
}

// The subset of IsLeftButton that starts a press; only these take the capture.
bool IsLeftPress(UINT Msg)
{
    return Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK || Msg == WM_NCLBUTTONDOWN;
}

} // namespace

// What an open list has installed; going out of scope removes it all.
struct TDCPopupListBox::THooks {
    THooks(TDCPopupListBox* List, HWND Parent)
        : Keys(Parent, &TDCPopupListBox::ParentFilter, List), Mouse(&TDCPopupListBox::MouseHook, List),
          Activation(&TDCPopupListBox::ActivationChanged, List)
    {
    }
    TWindowFilter Keys;
    TMouseHook Mouse;
    TActivationCallback Activation;
};

// Custom drawing is on from construction, before any window exists.
TDCPopupListBox::TDCPopupListBox(TComponent* AOwner) : TPopupListBox(AOwner)
{
    SetCustomDraw(true);
}

TDCPopupListBox::~TDCPopupListBox()
{
    Unhook();
}

TDCPopupListBox* TDCPopupListBox::OpenList()
{
    return Open;
}

void TDCPopupListBox::Unhook()
{
    // Destroying the hooks first means no filter, hook or callback can reach the list after this
    // point.
    Hooks.reset();
    if (Open == this)
        Open = nullptr;
}

void TDCPopupListBox::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    // A tool window stays off the taskbar.
    Params.ExStyle |= WS_EX_TOOLWINDOW;
}

// The control stays the editor's child; only its window floats.
void TDCPopupListBox::CreateWnd()
{
    inherited::CreateWnd();
    ::SetParent(GetHandle(), 0);
}

void TDCPopupListBox::Popup(int X, int Y)
{
    // Another open list is cancelled, so its callback gets -1 before this one opens.
    if (Open && Open != this)
        Open->CloseUp(false);
    if (GetCount() > 0)
        SetItemIndex(0);
    PlaceAt(X, Y);
    SetVisible(true);
    Open = this;
    // The hooks go in last, after the list is placed and visible; with no parent control the key
    // filter gets a null window.
    Hooks = std::make_unique<THooks>(this, GetParent() ? GetParent()->GetHandle() : 0);
}

void TDCPopupListBox::CloseUp(bool Accept)
{
    if (!IsOpen())
        return;
    // The index is read while the list is still open and intact; a cancel always yields -1.
    const Integer index = Accept ? GetItemIndex() : -1;
    Unhook();
    // Releases the capture MouseHook took on a press inside the list.
    if (const HWND capture = GetCapture())
        SendMessage(capture, WM_CANCELMODE, 0, 0);
    ShowWindow(GetHandle(), SW_HIDE);
    SetVisible(false);
    // The callback may free the list: nothing of it is used afterwards.
    const TPopupListCallback callback = OnSelect;
    callback(this, index);
}

void TDCPopupListBox::FitRows(int Count, int X, int Y)
{
    if (Count < 0)
        return;
    // The row count is clamped to between 1 and the item count, but never below 1: Count 10 with 3
    // items gives 3 rows, Count 0 gives 1, and an empty list still gets one row's height.
    SetClientHeight(std::max(1, std::min(Count, GetCount())) * GetItemHeight());
    PlaceAt(X, Y);
}

void TDCPopupListBox::SetVisibleCount(int Count)
{
    FitRows(Count, GetLeft(), GetTop());
}

int TDCPopupListBox::ScaleColumns(int Width)
{
    int sum = 0;
    for (int& w : AutomaticWidths()) {
        // Each automatic width is rescaled in place by MaxWidth over the unscaled total: widths
        // 100 and 100 with Width 208 and MaxWidth 104 become 50 and 50, and 101 is answered.
        w = static_cast<int>(std::lround(double(w) * MaxWidth / Width));
        sum += w;
    }
    return sum + 1;
}

void TDCPopupListBox::PlaceAt(int X, int Y)
{
    // Starts at 8 for the frame and margins beyond the column widths.
    int width = 8;
    for (int i = 0; i < GetAutoWidthCount(); ++i)
        width += GetAutoWidth(i);
    if (MaxWidth > 0 && MaxWidth < width)
        width = ScaleColumns(width);
    SetClientWidth(std::max(GetClientWidth(), width));
    MONITORINFO monitor;
    GetMonitorInfo(MonitorFromPoint(TPoint{X, Y}, MONITOR_DEFAULTTONEAREST), monitor);
    const TRect& m = monitor.rcMonitor;
    // A list running past the monitor's right or bottom edge is shifted back by the overrun: X
    // 1900 with width 100 on a monitor ending at 1920 moves to 1820.
    if (X + GetWidth() > m.Right)
        X -= X + GetWidth() - m.Right;
    if (Y + GetHeight() > m.Bottom)
        Y -= Y + GetHeight() - m.Bottom;
    SetBounds(X, Y, GetWidth(), GetHeight());
    // HWND_TOPMOST with SWP_NOACTIVATE shows the list above other windows while the editor keeps
    // the activation.
    SetWindowPos(GetHandle(), HWND_TOPMOST, X, Y, GetWidth(), GetHeight(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Every key message sent to the editor is the list's while it is open.
bool TDCPopupListBox::ParentFilter(void* Context, HWND, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result) noexcept
{
    // Other messages pass on to the editor unchanged.
    if (Msg < WM_KEYFIRST || Msg > WM_KEYLAST)
        return false;
    auto* list = static_cast<TDCPopupListBox*>(Context);
    Result = list->Perform(Msg, W, L);
    // True tells the filter the message was handled, so the editor never sees it.
    return true;
}

bool TDCPopupListBox::MouseHook(void* Context, UINT Msg, const MOUSEHOOKSTRUCT& Info) noexcept
{
    auto* list = static_cast<TDCPopupListBox*>(Context);
    const HWND h = list->GetHandle();
    TRect bounds;
    GetWindowRect(h, bounds);
    const bool inside = bounds.Contains(Info.pt);
    // A press on the list's scroll bar is the bar's until the release,
    // wherever the pointer goes meanwhile.
    if (list->BarPressed) {
        list->BarPressed = Msg != WM_LBUTTONUP && Msg != WM_NCLBUTTONUP;
        return false;
    }
    if (inside && Msg == WM_NCLBUTTONDOWN && Info.wHitTestCode == HTVSCROLL) {
        list->BarPressed = true;
        return false;
    }
    // A left button outside the list closes it; a press inside takes the capture, so later moves
    // arrive even when the pointer leaves the list.
    if (IsLeftButton(Msg)) {
        if (!inside)
            list->CloseUp(false);
        else if (IsLeftPress(Msg))
            SetCapture(h);
        // Button messages always go on to their window, so a click outside both closes the list
        // and reaches its target.
        return false;
    }
    // While the list holds the capture, moves are turned into client coordinates and given to the
    // list, and swallowed.
    if ((Msg == WM_MOUSEMOVE || Msg == WM_NCMOUSEMOVE) && GetCapture() == h) {
        TPoint p = Info.pt;
        ::ScreenToClient(h, p);
        list->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(p.X, p.Y));
        return true;
    }
    return false;
}

void TDCPopupListBox::ActivationChanged(void* Context, bool Active) noexcept
{
    // Any deactivation of the application cancels the list.
    if (!Active)
        static_cast<TDCPopupListBox*>(Context)->CloseUp(false);
}

TDCPopupListBox* ShowPopupListBox(TWinControl* Memo, TStrings* Items, int X, int VisibleRows, int MaxWidth,
                                  TPopupListCallback Callback, TFont* Font, const std::vector<Byte>& Columns,
                                  int Y)
{
    // The unique_ptr frees the list if any step before release throws.
    std::unique_ptr<TDCPopupListBox> list(NewObject<TDCPopupListBox>(nullptr));
    list->SetMaxWidth(MaxWidth);
    const TPoint screen = Memo->ClientToScreen(TPoint{X, Y});
    for (const Byte alignment : Columns)
        list->GetColumns()->Add()->SetAlignment(alignment == 1 ? lrRightJustify : lrLeftJustify);
    list->SetParent(Memo);
    if (Font) {
        list->GetFont()->Assign(Font);
    } else {
        list->GetFont()->SetName("MS Sans Serif");
        list->GetFont()->SetSize(8);
    }
    // With a window the copy runs with redraw off: one measuring pass.
    list->HandleNeeded();
    list->GetItems()->Assign(Items);
    // Sizing before Popup means the rows are set when Popup places the list again at the same
    // point.
    list->FitRows(VisibleRows, screen.X, screen.Y);
    list->OnSelect = Callback;
    list->Popup(screen.X, screen.Y);
    return list.release();
}
