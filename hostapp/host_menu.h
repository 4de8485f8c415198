// The stand-in host window's menu as a table: each item either does one of
// the host's own jobs (open, save, close) or sends an editor command to
// the open document. No item takes an Alt+letter or any other key that a
// key map binds while the editor has the focus: the shortcuts listed are
// the host's own, and the menu itself opens with F10 or the mouse.
#pragma once

#include "platform/classes/menus.h"

#include <span>
#include <vector>

enum class THostAction { EditorCommand, Open, Save, SaveAs, Close };

struct THostMenuEntry {
    const char* Menu;    // the bar's item it is under
    const char* Caption; // "-" for a separator
    THostAction Action;
    const char* Command = nullptr;    // the editor command it sends
    const char* StateQuery = nullptr; // the editor query that enables it
    TShortCut Key = scNone;
};

std::span<const THostMenuEntry> HostMenuEntries();

// The menu made from the table, its items owned by Owner. Each item's
// OnClick is Click, and each bar item's OnClick (run as its drop-down
// opens) is Drop.
class THostMenu {
public:
    THostMenu(TComponent* Owner, TNotifyEvent Click, TNotifyEvent Drop);

    TMenu* GetMenu() const { return Menu; }
    // The entry an item was made from; nil for a bar item or a separator.
    const THostMenuEntry* EntryOf(const TObject* Item) const;
    // The items made from entries, with their entries.
    struct TPlaced {
        TMenuItem* Item;
        const THostMenuEntry* Entry;
    };
    const std::vector<TPlaced>& GetPlaced() const { return Placed; }

private:
    TMenu* Menu;
    std::vector<TPlaced> Placed;
};
