// A form's menu bar: the top items of a menu across a strip along the top
// of the form. A click on one opens its drop-down; Activate (the form's
// menu key) highlights the first and leaves the rest to the keyboard:
// Left and Right go along the bar, Down or Enter opens the drop-down, Up
// and Down go through it, Enter clicks the highlighted item, Escape closes
// the drop-down and then leaves the bar. While the menu is open it takes
// every key and click, whichever window has the focus, so nothing typed
// reaches the control below. A top item's OnClick runs each time its
// drop-down opens, so that its items' states can be brought up to date
// first. The menu closes when a click falls outside it or
// the form stops being active. The item chosen is clicked once the menu
// has closed.
#pragma once

#include "platform/classes/custom_control.h"

#include <memory>

class TMenu;
class TMenuItem;
class TMenuDropDown;

class TMenuBar : public TCustomControl {
    DECLARE_CLASS(TMenuBar, TCustomControl)
public:
    // Aligned to the top, as tall as a caption needs.
    explicit TMenuBar(TComponent* AOwner);
    ~TMenuBar() override;

    TMenu* GetMenu() const { return Menu; }
    void SetMenu(TMenu* Value);

    // The menu's visible top items, left to right.
    int GetItemCount() const;
    TMenuItem* GetBarItem(int Index) const;
    TRect GetItemRect(int Index) const;
    // The item at a client point; -1 for none.
    int ItemAt(TPoint Client) const;
    // The item drawn highlighted (-1: none).
    int GetHighlight() const { return Highlight; }
    TMenuDropDown& GetDropDown() const { return *DropDown; }

    // The menu key: tracks from the first item, its drop-down closed.
    void Activate();
    // Tracks from item Index, its drop-down open; Keyboard highlights its
    // first row.
    void Open(int Index, bool Keyboard);

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenuTracking;
    void SetHighlight(int Index);
    void Track(int Index, bool Dropped, bool Keyboard);

    TMenu* Menu = nullptr;
    int Highlight = -1;
    bool Tracking = false;
    std::unique_ptr<TMenuDropDown> DropDown;
};
