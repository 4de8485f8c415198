/*
 * Shows one menu item's visible sub-items as rows in a bordered, topmost popup, and answers the
 * geometry questions the tracking code asks about those rows. ShowItems fills Rows, measures the
 * widest caption and shortcut to size the window and set ShortCutLeft, then shows the popup;
 * CloseUp hides it and empties Rows. Row positions are not cached: RowTop, GetRowRect and RowAt
 * add up row heights on each call, and Paint draws from the same sums. ShowItems and CloseUp reset
 * Highlight, and SetHighlight keeps it within the rows or at -1.
 */
#include "platform/classes/menu_drop_down.h"

#include "platform/classes/control_paint.h"
#include "platform/classes/menus.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_measure.h"
#include "platform/system/text.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <algorithm>

namespace {

constexpr int DropDownBorder = 1; // WS_BORDER
constexpr int TextIndent = 20;    // room a check mark would take
constexpr int ShortCutGap = 24;
constexpr int RightMargin = 12;
constexpr int SeparatorHeight = 8;

} // namespace

TMenuDropDown::TMenuDropDown(TComponent* AOwner) : TCustomControl(AOwner)
{
    // Starts hidden; only ShowItems makes it visible.
    SetVisible(false);
    SetColor(clMenu);
}

void TMenuDropDown::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    // Assigns the style outright instead of adding to it, so the window is only a bordered popup
    // whatever the base class set.
    Params.Style = WS_POPUP | WS_BORDER;
    // Topmost so it stays above other windows; a tool window keeps it off the taskbar.
    Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    // CS_SAVEBITS lets the system save the pixels under the popup and restore them when it hides,
    // rather than asking the windows below to repaint.
    Params.WindowClass.style |= CS_SAVEBITS;
}

bool TMenuDropDown::IsChoosable(const TMenuItem* Item)
{
    // An item with sub-items has its own list rather than being chosen, so it does not count as
    // choosable here.
    return Item->GetVisible() && Item->GetEnabled() && !Item->IsLine() && Item->GetCount() == 0;
}

int TMenuDropDown::RowHeight(const TMenuItem* Item) const
{
    // Separators are a fixed 8 pixels high. Other rows are a text line plus 6, for example 22 for
    // a 16-pixel line.
    return Item->IsLine() ? SeparatorHeight : FontLineHeight(GetFont()) + 6;
}

int TMenuDropDown::RowTop(int Row) const
{
    int top = 0;
    // Adds up the heights of the rows above; Row 0 gives 0.
    for (int i = 0; i < Row; ++i)
        top += RowHeight(Rows[static_cast<std::size_t>(i)]);
    return top;
}

void TMenuDropDown::ShowItems(TMenuItem* AMenu, TPoint At)
{
    Menu = AMenu;
    Rows.clear();
    Highlight = -1;
    int captions = 0, shortcuts = 0, height = 0;
    for (int i = 0; i < Menu->GetCount(); ++i) {
        TMenuItem* item = Menu->GetItem(i);
        // Hidden items get no row, so whenever an item is hidden, row numbers no longer match the
        // item indexes.
        if (!item->GetVisible())
            continue;
        Rows.push_back(item);
        height += RowHeight(item);
        // Separators add height but no width.
        if (item->IsLine())
            continue;
        captions = std::max(captions, MeasureText(GetFont(), StripHotkey(item->GetCaption()), 0, false).cx);
        const std::string key = ShortCutToText(item->GetShortCut());
        if (!key.empty())
            shortcuts = std::max(shortcuts, MeasureText(GetFont(), key, 0, false).cx);
    }
    // With the widest caption at 60 pixels and the widest shortcut at 40, ShortCutLeft is 20 + 60
    // + 24 = 104 and the width is 104 + 40 + 12 + 2 = 158.
    ShortCutLeft = TextIndent + captions + ShortCutGap;
    const int width = ShortCutLeft + shortcuts + RightMargin + 2 * DropDownBorder;
    height += 2 * DropDownBorder;
    // Pulled back so the whole window fits on screen. On a 1920-wide screen, a 158-wide window
    // asked for at X 1900 goes to X 1762, and never below 0.
    const int left = std::max(0, std::min(At.X, Screen->GetWidth() - width));
    const int top = std::max(0, std::min(At.Y, Screen->GetHeight() - height));
    SetBounds(left, top, width, height);
    // Raised to the top of the topmost windows without taking the activation, so the form keeps
    // being the active window that tracking depends on.
    SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetVisible(true);
    Invalidate();
}

void TMenuDropDown::CloseUp()
{
    SetVisible(false);
    Menu = nullptr;
    Rows.clear();
    Highlight = -1;
}

void TMenuDropDown::SetHighlight(int Row)
{
    // Any value outside the rows becomes -1 (no highlight).
    if (Row < -1 || Row >= GetRowCount())
        Row = -1;
    if (Row == Highlight)
        return;
    Highlight = Row;
    Invalidate();
}

TRect TMenuDropDown::GetRowRect(int Row)
{
    const int top = RowTop(Row);
    // GetRow uses at(), so a Row outside the list throws std::out_of_range instead of reading past
    // the end.
    return TRect{0, top, GetClientWidth(), top + RowHeight(GetRow(Row))};
}

int TMenuDropDown::RowAt(TPoint Client)
{
    // Points left of, right of or above the client area are outside; points below the last row
    // fall through to -1.
    if (Client.X < 0 || Client.X >= GetClientWidth() || Client.Y < 0)
        return -1;
    int top = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        top += RowHeight(Rows[static_cast<std::size_t>(row)]);
        if (Client.Y < top)
            return row;
    }
    return -1;
}

int TMenuDropDown::NextChoosable(int Row, int Step) const
{
    const int count = GetRowCount();
    if (count == 0)
        return -1;
    // Only the sign of Step is used, so each call moves by one choosable row.
    const int step = Step < 0 ? -1 : 1;
    // Nothing highlighted: Down starts at the first row, Up at the last.
    int row = Row < 0 ? (step > 0 ? count - 1 : 0) : Row;
    for (int i = 0; i < count; ++i) {
        // Adding count before the modulo keeps the result non-negative. With 5 rows, moving down
        // from row 4 tries row 0 next.
        row = (row + step + count) % count;
        if (IsChoosable(Rows[static_cast<std::size_t>(row)]))
            return row;
    }
    // After count tries every row, Row itself included, has been checked.
    return -1;
}

void TMenuDropDown::Paint()
{
    TCanvas* canvas = GetCanvas();
    FillWith(canvas, GetClientRect(), clMenu);
    canvas->SetFont(GetFont());
    const int width = GetClientWidth();
    for (int row = 0; row < GetRowCount(); ++row) {
        const TMenuItem* item = Rows[static_cast<std::size_t>(row)];
        const TRect rect = GetRowRect(row);
        const int top = rect.Top;
        if (item->IsLine()) {
            // A two-pixel groove centred in the separator row, inset 2 pixels from each side.
            TRect groove{2, top + SeparatorHeight / 2 - 1, width - 2, top + SeparatorHeight / 2 + 1};
            Frame3D(canvas, groove, clBtnShadow, clBtnHighlight);
            continue;
        }
        const bool lit = row == Highlight;
        if (lit)
            FillWith(canvas, rect, clHighlight);
        canvas->GetFont()->SetColor(lit ? clHighlightText : clMenuText);
        constexpr unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
        // The caption column runs from TextIndent to ShortCutLeft, and the shortcut column from
        // there to the right edge. An item whose shortcut has no text draws an empty string in the
        // shortcut column.
        DrawCaption(canvas, StripHotkey(item->GetCaption()), TRect{TextIndent, top, ShortCutLeft, rect.Bottom}, format,
                    item->GetEnabled());
        DrawCaption(canvas, ShortCutToText(item->GetShortCut()), TRect{ShortCutLeft, top, width, rect.Bottom}, format,
                    item->GetEnabled());
    }
}
