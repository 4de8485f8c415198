// A menu's drop-down: a popup over every other window that lists the
// visible items of one menu item (captions on the left, shortcuts on the
// right, separators as lines, disabled items in grey) with one row
// highlighted. It never takes the activation or the focus: whoever tracks
// the menu feeds it the keys and the mouse.
#pragma once

#include "platform/classes/custom_control.h"

#include <vector>

class TMenuItem;

class TMenuDropDown : public TCustomControl {
    DECLARE_CLASS(TMenuDropDown, TCustomControl)
public:
    // Hidden until ShowItems.
    explicit TMenuDropDown(TComponent* AOwner);

    // Lists Menu's visible items, nothing highlighted, in a window sized to
    // them whose top left is At (screen), moved back onto the screen, and
    // shows it topmost without activating it.
    void ShowItems(TMenuItem* Menu, TPoint At);
    // Hides it and forgets the items.
    void CloseUp();
    TMenuItem* GetMenu() const { return Menu; }

    int GetRowCount() const { return static_cast<int>(Rows.size()); }
    TMenuItem* GetRow(int Row) const { return Rows.at(static_cast<std::size_t>(Row)); }
    // -1 for none.
    int GetHighlight() const { return Highlight; }
    void SetHighlight(int Row);
    // Row's rectangle in client coordinates.
    TRect GetRowRect(int Row);
    // The row at a client point; -1 outside every row.
    int RowAt(TPoint Client);
    // The next row after Row (before it for a negative Step) that can be
    // chosen, coming round at the ends; -1 when none can.
    int NextChoosable(int Row, int Step) const;
    static bool IsChoosable(const TMenuItem* Item);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

private:
    int RowHeight(const TMenuItem* Item) const;
    int RowTop(int Row) const;

    TMenuItem* Menu = nullptr;
    std::vector<TMenuItem*> Rows;
    int Highlight = -1;
    int ShortCutLeft = 0; // where the shortcut column starts
};
