/*
 * Draws a menu's visible top items as a row of captions along the top of the form and maps points
 * on the bar to those items. No item geometry is stored: GetItemCount, GetBarItem and GetItemRect
 * recount the visible items and re-measure the captions on each call, so a caption or visibility
 * change shows at the next paint. Highlight is the only per-item state; the tracking code sets it
 * and resets it to -1 when tracking ends. The bar registers a free notification on its menu so
 * that it drops the pointer when the menu is destroyed.
 */
#include "platform/classes/menu_bar.h"

#include "platform/classes/control_paint.h"
#include "platform/classes/menu_drop_down.h"
#include "platform/classes/menus.h"
#include "platform/classes/text_measure.h"
#include "platform/system/text.h"

namespace {

constexpr int BarMargin = 2;      // before the first item
constexpr int ItemPadding = 8;    // each side of a caption
constexpr int BarTextPadding = 3; // above and below the captions

} // namespace

TMenuBar::TMenuBar(TComponent* AOwner) : TCustomControl(AOwner), DropDown(std::make_unique<TMenuDropDown>(nullptr))
{
    SetColor(clMenuBar);
    SetAlign(alTop);
    // Caption line height, plus BarTextPadding above and below, plus 2. A 16-pixel line gives 16 +
    // 6 + 2 = 24.
    SetHeight(FontLineHeight(GetFont()) + 2 * BarTextPadding + 2);
}

TMenuBar::~TMenuBar()
{
    // SetMenu(nullptr) drops the free notification, so the menu will not later notify a bar that
    // no longer exists.
    Destroying();
    SetMenu(nullptr);
}

void TMenuBar::SetMenu(TMenu* Value)
{
    // Setting the same menu again does nothing, so no second notification is registered.
    if (Menu == Value)
        return;
    if (Menu)
        Menu->RemoveFreeNotification(this);
    Menu = Value;
    if (Menu)
        Menu->FreeNotification(this);
    // A highlight index refers to the old menu's items, so it is cleared.
    Highlight = -1;
    Invalidate();
}

void TMenuBar::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // Only the bar's own menu matters. Clearing Menu here keeps the bar from holding a pointer to
    // a destroyed menu.
    if (Operation == opRemove && AComponent == Menu) {
        Menu = nullptr;
        Highlight = -1;
    }
}

int TMenuBar::GetItemCount() const
{
    int count = 0;
    // Hidden top items take no place on the bar; with no menu the count is 0.
    for (int i = 0; Menu && i < Menu->GetItems()->GetCount(); ++i)
        count += Menu->GetItems()->GetItem(i)->GetVisible() ? 1 : 0;
    return count;
}

TMenuItem* TMenuBar::GetBarItem(int Index) const
{
    for (int i = 0; Menu && i < Menu->GetItems()->GetCount(); ++i) {
        TMenuItem* item = Menu->GetItems()->GetItem(i);
        // Index counts down over visible items only, so it is a bar position, not an index into
        // the menu's items. An Index past the last visible item gives nullptr.
        if (item->GetVisible() && Index-- == 0)
            return item;
    }
    return nullptr;
}

TRect TMenuBar::GetItemRect(int Index) const
{
    int left = BarMargin;
    // Each call re-measures every caption up to Index. With BarMargin 2 and a first caption 30
    // pixels wide, item 0 spans 2 to 48 (30 + 2 × 8 = 46 wide), and item 1 starts at 48.
    for (int i = 0; i < GetItemCount(); ++i) {
        const int width = MeasureText(GetFont(), StripHotkey(GetBarItem(i)->GetCaption()), 0, false).cx + 2 * ItemPadding;
        // The bottom stops one pixel short, so a highlighted item leaves uncovered the dividing
        // line that Paint draws along the bar's last row.
        if (i == Index)
            return TRect{left, 0, left + width, GetHeight() - 1};
        left += width;
    }
    // An Index outside the visible items gives an empty rectangle.
    return TRect{};
}

int TMenuBar::ItemAt(TPoint Client) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TRect r = GetItemRect(i);
        // Right and bottom edges are exclusive, so a point on the border between two items belongs
        // to the right-hand one.
        if (Client.X >= r.Left && Client.X < r.Right && Client.Y >= r.Top && Client.Y < r.Bottom)
            return i;
    }
    return -1;
}

void TMenuBar::SetHighlight(int Index)
{
    // Repaints only on a change.
    if (Index == Highlight)
        return;
    Highlight = Index;
    Invalidate();
}

void TMenuBar::Activate()
{
    // Starts from the first item with its drop-down closed, which is what the menu key does.
    Track(0, false, true);
}

void TMenuBar::Open(int Index, bool Keyboard)
{
    Track(Index, true, Keyboard);
}

void TMenuBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    const int index = ItemAt(TPoint{X, Y});
    // Only the left button opens an item. Other buttons, and clicks on the empty part of the bar,
    // get only the inherited handling.
    if (Button == mbLeft && index >= 0)
        Open(index, false);
}

void TMenuBar::Paint()
{
    TCanvas* canvas = GetCanvas();
    const TRect client = GetClientRect();
    FillWith(canvas, client, clMenuBar);
    // The line that parts the bar from what the form holds below it.
    FillWith(canvas, TRect{client.Left, client.Bottom - 1, client.Right, client.Bottom}, clBtnShadow);
    canvas->SetFont(GetFont());
    for (int i = 0; i < GetItemCount(); ++i) {
        const TMenuItem* item = GetBarItem(i);
        const TRect r = GetItemRect(i);
        // A Highlight of -1 matches no row, so nothing is lit.
        const bool lit = i == Highlight;
        if (lit)
            FillWith(canvas, r, clHighlight);
        canvas->GetFont()->SetColor(lit ? clHighlightText : clMenuText);
        // DT_NOPREFIX is used because StripHotkey has already removed the ampersands. GetEnabled
        // is passed so that DrawCaption can show the disabled state.
        DrawCaption(canvas, StripHotkey(item->GetCaption()), r, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX,
                    item->GetEnabled());
    }
}
