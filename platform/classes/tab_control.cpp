/*
 * Lays out, paints and drives a row of tabs above a framed display area. TabRect measures the
 * captions left to right in the current font, and IndexOfTabAt, Paint and the display rectangle
 * used for child alignment are all derived from it. Mouse clicks, Ctrl+Tab keys and caption
 * mnemonics all end in ChangeTabByUser, which asks OnChanging, switches through
 * SetTabIndexSilently and then fires OnChange. TTabControl keeps its captions in a TStringList
 * whose change handler re-clamps the index and realigns the children.
 */
#include "platform/classes/tab_control.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/form.h"
#include "platform/classes/menus.h"
#include "platform/classes/text_measure.h"
#include "platform/classes/typinfo.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>

namespace {
constexpr int TabPadding = 12;
constexpr int DisplayInset = 4;
} // namespace

TCustomTabControl::TCustomTabControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks};
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

int TCustomTabControl::TabRowHeight()
{
    // With no tabs the row takes no height, and GetDisplayRect then drops the 2-pixel top margin
    // as well.
    return TabCount() > 0 ? FontLineHeight(GetFont()) + 6 : 0;
}

TRect TCustomTabControl::TabRect(int Index)
{
    // Tabs sit side by side from x = 2, each as wide as its caption plus TabPadding. Example:
    // captions 30 and 40 pixels wide give tab 0 at 2..44 and tab 1 at 44..96.
    int left = 2;
    const int height = TabRowHeight();
    for (int i = 0; i < TabCount(); ++i) {
        const int width = MeasureText(GetFont(), TabCaption(i), 0, true).cx + TabPadding;
        if (i == Index)
            return TRect{left, 2, left + width, 2 + height};
        left += width;
    }
    // An index outside 0..TabCount()-1 gives an empty rectangle.
    return TRect{};
}

int TCustomTabControl::IndexOfTabAt(int X, int Y)
{
    for (int i = 0; i < TabCount(); ++i)
        if (TabRect(i).Contains(TPoint{X, Y}))
            return i;
    return -1;
}

TRect TCustomTabControl::GetDisplayRect()
{
    TRect r = GetClientRect();
    const int top = TabCount() > 0 ? 2 + TabRowHeight() : 0;
    // Inset by DisplayInset on every side. max keeps Right and Bottom from falling below the
    // client's Left and Top when the client is very small.
    return TRect{r.Left + DisplayInset, r.Top + top + DisplayInset, std::max(r.Right - DisplayInset, r.Left),
                 std::max(r.Bottom - DisplayInset, r.Top)};
}

void TCustomTabControl::AlignControls(TControl* AControl, TRect& Rect)
{
    // Children are aligned in the display rectangle whatever Rect held, so aligned children stay
    // below the tab row.
    Rect = GetDisplayRect();
    inherited::AlignControls(AControl, Rect);
}

bool TCustomTabControl::CanChange()
{
    bool allow = true;
    // A handler may set allow to false to refuse the switch.
    OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::Change()
{
    OnChange(this);
}

bool TCustomTabControl::ChangeTabByUser(int Index)
{
    // The current tab or an out-of-range index returns false before OnChanging, so neither event
    // runs.
    if (Index == GetTabIndex() || Index < 0 || Index >= TabCount())
        return false;
    if (!CanChange())
        return false;
    SetTabIndexSilently(Index);
    Change();
    return true;
}

void TCustomTabControl::SelectNextTab(bool GoForward)
{
    const int count = TabCount();
    if (count < 2)
        return;
    // With no selection, going forward starts from the last tab and so wraps to 0, and going back
    // starts from 0 and lands on the last tab. Adding count - 1 instead of subtracting 1 keeps the
    // sum non-negative for %. Example: count 3 at index 0, going back, gives (0 + 2) % 3 = 2.
    const int from = GetTabIndex() < 0 ? (GoForward ? count - 1 : 0) : GetTabIndex();
    ChangeTabByUser((from + (GoForward ? 1 : count - 1)) % count);
}

void TCustomTabControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        const int index = IndexOfTabAt(X, Y);
        if (index >= 0)
            ChangeTabByUser(index);
    }
    // The inherited handling runs after the switch, whether or not the switch was refused.
    inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomTabControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGKEY: CMDialogKey(Message); return;
    case CM_DIALOGCHAR: CMDialogChar(Message); return;
    default: inherited::Dispatch(Message);
    }
}

// Ctrl+Tab pages while the focus is anywhere inside.
void TCustomTabControl::CMDialogKey(TMessage& Message)
{
    const TShiftState shift = KeyDataToShiftState(Message.LParam);
    TCustomForm* form = GetParentForm(this);
    // Ctrl+Tab pages only when the form's active control lies within this control, so of several
    // tab controls only the one holding the focus pages.
    const bool inside = form && form->GetActiveControl() && ContainsControl(form->GetActiveControl());
    if (Message.WParam == VK_TAB && shift.Contains(ssCtrl) && inside) {
        SelectNextTab(!shift.Contains(ssShift));
        // A nonzero Result marks the key as handled. Every other key goes on to the inherited
        // dispatch.
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}

void TCustomTabControl::CMDialogChar(TMessage& Message)
{
    inherited::Dispatch(Message);
    // If the inherited handling already set Result, or this control cannot take the focus, no tab
    // mnemonic is tried.
    if (Message.Result != 0 || !CanFocus())
        return;
    for (int i = 0; i < TabCount(); ++i)
        if (IsAccel(static_cast<Word>(Message.WParam), TabCaption(i))) {
            ChangeTabByUser(i);
            Message.Result = 1;
            return;
        }
}

TTabControl::TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner), Tabs(std::make_unique<TStringList>())
{
    // Edits to the caption list reach TabsChanged through this handler.
    Tabs->OnChange = TNotifyEvent::Bind<&TTabControl::TabsChanged>(this);
}

TTabControl::~TTabControl()
{
    Destroying();
    // The handler is detached before the owned list is destroyed together with the control.
    Tabs->OnChange = nullptr;
}

void TTabControl::SetTabIndexSilently(int Index)
{
    // Any out-of-range index stores -1, not only -1 itself.
    TabIndex = Index >= 0 && Index < TabCount() ? Index : -1;
    Invalidate();
}

void TTabControl::TabsChanged(TObject*)
{
    // Keeps the selection valid after a list edit, without events. An index past the end moves to
    // the last tab, an emptied list leaves -1, and a list that has tabs but no selection selects
    // tab 0.
    if (TabIndex >= TabCount())
        TabIndex = TabCount() - 1;
    if (TabIndex < 0 && TabCount() > 0)
        TabIndex = 0;
    // Realigns because the tab row's height, and with it the display area, depends on whether
    // there are tabs.
    Realign();
    Invalidate();
}

// The tabs above a raised display frame; the selected tab stands out by
// two pixels.
void TCustomTabControl::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    FillWith(canvas, client, GetColor());
    TRect display = GetDisplayRect();
    // The frame lies two pixels outside the display rectangle on each side, inside the
    // DisplayInset margin.
    TRect frame{display.Left - 2, display.Top - 2, display.Right + 2, display.Bottom + 2};
    DrawRaisedEdge(canvas, frame);
    for (int i = 0; i < TabCount(); ++i) {
        TRect tab = TabRect(i);
        if (i == GetTabIndex())
            tab = TRect{tab.Left - 2, tab.Top - 2, tab.Right + 2, tab.Bottom + 1};
        // edge is a copy, so whatever Frame3D does to its rectangle leaves tab unchanged for
        // DrawCaption.
        TRect edge = tab;
        Frame3D(canvas, edge, clBtnHighlight, clBtnShadow);
        DrawCaption(canvas, TabCaption(i), tab, DT_SINGLELINE | DT_CENTER | DT_VCENTER, GetEnabled());
    }
}

// TabIndex carries a default of -1. Tabs is written through SetTabs, which copies the strings with
// Assign.
BEGIN_PUBLISHED(TTabControl)
    PROPERTY(TabIndex, GetTabIndex, SetTabIndex).Default(-1),
    PROPERTY(Tabs, GetTabs, SetTabs),
    PROPERTY(OnChange, OnChange, OnChange),
    PROPERTY(OnChanging, OnChanging, OnChanging),
END_PUBLISHED
