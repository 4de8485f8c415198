/*
 * Keeps the host menu as a fixed table and builds the live menu from it, starting a new bar item
 * whenever an entry's Menu differs from the entry before, so entries of one menu must sit
 * together. Every item that is not a separator gets the same Click handler and is recorded with
 * its entry. The handler can then find what to do through EntryOf.
 */
#include "hostapp/host_menu.h"

#include "platform/system/virtual_keys.h"

#include <cstring>

namespace {

constexpr TShortCut Ctrl(char Key)
{
    // Ctrl combined with a character code; uppercase letters are used since their codes match the
    // virtual-key codes, as in Ctrl('S') for Ctrl+S.
    return static_cast<TShortCut>(scCtrl | Key);
}

using A = THostAction;

constexpr THostMenuEntry Entries[] = {
    {"File", "Open...", A::Open},
    {"File", "Save", A::Save, nullptr, nullptr, Ctrl('S')},
    {"File", "Save As...", A::SaveAs},
    {"File", "-", A::EditorCommand},
    {"File", "Print", A::EditorCommand, "Print"},
    {"File", "Print options...", A::EditorCommand, "PrintWithOptions"},
    {"File", "-", A::EditorCommand},
    {"File", "Close", A::Close, nullptr, nullptr, Ctrl('W')},
    {"Edit", "Undo", A::EditorCommand, "Undo", "GetUndoState"},
    {"Edit", "Redo", A::EditorCommand, "Redo", "GetRedoState"},
    {"Edit", "-", A::EditorCommand},
    {"Edit", "Cut", A::EditorCommand, "Cut", "GetCutState"},
    {"Edit", "Copy", A::EditorCommand, "Copy", "GetCopyState"},
    {"Edit", "Paste", A::EditorCommand, "Paste", "GetPasteState"},
    {"Edit", "-", A::EditorCommand},
    {"Edit", "Find...", A::EditorCommand, "Find", nullptr, Ctrl('F')},
    {"Edit", "Replace...", A::EditorCommand, "Replace"},
    {"Edit", "Search again", A::EditorCommand, "SearchAgain", nullptr, static_cast<TShortCut>(VK_F3)},
    {"Edit", "Go to line...", A::EditorCommand, "GotoLine"},
    {"Options", "Preferences...", A::EditorCommand, "SetupPreferences"},
    {"Options", "Language setup...", A::EditorCommand, "SetupLanguage"},
    {"Options", "Syntax scheme...", A::EditorCommand, "EditSyntaxScheme"},
    {"Help", "Word help", A::EditorCommand, "ShowWordHelp"},
};

} // namespace

std::span<const THostMenuEntry> HostMenuEntries()
{
    return Entries;
}

THostMenu::THostMenu(TComponent* Owner, TNotifyEvent Click, TNotifyEvent Drop) : Menu(new TMenu(Owner))
{
    Menu->SetName("HostMenu");
    TMenuItem* bar = nullptr;
    for (const THostMenuEntry& entry : Entries) {
        // Only the previous bar item is compared, so a menu name that came back after another
        // would get a second bar item.
        if (!bar || bar->GetCaption() != entry.Menu) {
            bar = new TMenuItem(Owner);
            bar->SetName(UniqueName(Owner, "MenuItem"));
            bar->SetCaption(entry.Menu);
            // Drop runs as the bar item's drop-down opens, giving the caller a chance to update
            // its items first.
            bar->OnClick = Drop;
            Menu->GetItems()->Add(bar);
        }
        auto* item = new TMenuItem(Owner);
        item->SetName(UniqueName(Owner, "MenuItem"));
        item->SetCaption(entry.Caption);
        item->SetShortCut(entry.Key);
        bar->Add(item);
        // Separators stay without a handler and out of Placed, which is why EntryOf gives nil for
        // them.
        if (item->IsLine())
            continue;
        item->OnClick = Click;
        Placed.push_back({item, &entry});
    }
}

const THostMenuEntry* THostMenu::EntryOf(const TObject* Item) const
{
    // A linear search over the placed items, which number fewer than the table's entries.
    for (const TPlaced& placed : Placed)
        if (placed.Item == Item)
            return placed.Entry;
    return nullptr;
}
