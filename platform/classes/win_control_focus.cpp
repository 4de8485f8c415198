// The windowed control's focus: taking it, tab order, and the move of the
// focus before a click.
#include "platform/classes/win_control.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/form.h"
#include "platform/system/focus.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

#include <algorithm>

// An unchanged value returns early; without a window only the field changes.
void TWinControl::SetTabStop(bool Value)
{
    if (Value == TabStop)
        return;
    TabStop = Value;
    if (Handle) {
        // The style is read and written back whole, so only the WS_TABSTOP bit changes.
        const std::intptr_t style = GetWindowLong(Handle, GWL_STYLE);
        SetWindowLong(Handle, GWL_STYLE, Value ? (style | WS_TABSTOP) : (style & ~std::intptr_t{WS_TABSTOP}));
    }
}

// The tab order is the position in the parent's TabList; a control with no parent, or one missing
// from that list, answers -1.
int TWinControl::GetTabOrder() const
{
    if (!GetParent())
        return -1;
    const std::vector<TWinControl*>& list = GetParent()->TabList;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The control is removed first and then inserted at Value, clamped to the list that is left.
// Example: with three other entries, -5 puts it first and 10 puts it at index 3, last. A control
// missing from the list gets added. Without a parent nothing happens.
void TWinControl::SetTabOrder(int Value)
{
    if (!GetParent())
        return;
    std::vector<TWinControl*>& list = GetParent()->TabList;
    std::erase(list, this);
    const auto at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Value, 0)), 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool TWinControl::CanFocus() const
{
    // A hidden or disabled form blocks the focus first; a control with no form goes by its own
    // parent chain alone.
    const TCustomForm* form = GetParentForm(const_cast<TWinControl*>(this));
    if (form && (!form->GetVisible() || !form->GetEnabled()))
        return false;
    return CanFocusWhenFormShown();
}

bool TWinControl::CanFocusWhenFormShown() const
{
    const TCustomForm* form = GetParentForm(const_cast<TWinControl*>(this));
    // Walks up from the control and stops before the form, so the form's own Visible and Enabled
    // do not count here; with no form the walk reaches the top parent.
    for (const TControl* c = this; c && c != form; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    // A control without a window is never focused.
    return Handle != 0 && GetFocus() == Handle;
}

void TWinControl::SetFocus()
{
    // With a form, the form moves the focus, so the form's checks and its active-control record
    // apply; the CanFocus check and the exception below serve only a control without a form.
    if (TCustomForm* form = GetParentForm(this)) {
        form->FocusControl(this);
        return;
    }
    if (!CanFocus())
        throw EInvalidOperation(Consts::SCannotFocus);
    ::SetFocus(GetHandle());
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const
{
    // Depth-first: each control is followed at once by its own tab list, so a child's controls
    // come between it and its next sibling.
    for (TWinControl* c : TabList) {
        List.push_back(c);
        c->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent)
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    const auto found = std::find(list.begin(), list.end(), CurControl);
    const std::size_t n = list.size();
    // A CurControl that is not in the list makes the first step land on the first entry going
    // forward (start n-1 wraps to 0) or on the last going backward (start 0 wraps to n-1).
    const std::size_t start = found != list.end() ? static_cast<std::size_t>(found - list.begin()) : (GoForward ? n - 1 : 0);
    std::size_t i = start;
    // Steps round the list at most once, and the start entry is tried last, so CurControl itself
    // comes back when nothing else qualifies; returns null when no entry passes.
    do {
        i = GoForward ? (i + 1) % n : (i + n - 1) % n;
        TWinControl* c = list[i];
        if (c->CanFocus() && (!CheckTabStop || c->TabStop) && (!CheckParent || c->GetParent() == this))
            return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop)
{
    // With tab stops checked, all descendants are candidates; without them, only direct children
    // count, since CheckParent is the reverse of CheckTabStop.
    if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
        next->SetFocus();
}

void TWinControl::WMSetFocus(TMessage& Message)
{
    // The default handling runs first, so the window holds the focus before the form records this
    // control as its focused one.
    DefaultHandler(Message);
    if (TCustomForm* form = GetParentForm(this))
        form->SetFocusedControl(this);
}

// The focus moves on the press; when it does not arrive (a handler of the
// old control's exit took it back), the press goes no further: no capture,
// no click on release.
void TWinControl::ButtonDownFocus(TMessage& Message)
{
    if (TakesFocusOnClick() && !Focused() && CanFocus()) {
        SetFocus();
        if (!Focused())
            return;
    }
    inherited::Dispatch(Message);
}

void TWinControl::DoEnter()
{
    // Reached through CM_ENTER; a descendant can override DoEnter or DoExit to act around the
    // event.
    OnEnter(this);
}

void TWinControl::DoExit()
{
    OnExit(this);
}
