/*
 * Builds the menu item tree and the menu components on top of it. Each TMenuItem owns its
 * sub-items in Items and records its Parent; Insert, Remove and the destructor keep the two in
 * step, and deleting an item deletes its whole subtree. TMenu wraps an unparented root item, and
 * its shortcut lookup walks that tree. TPopupMenu gets its chosen item from one program-wide
 * chooser, which TPopupChooserScope swaps in and out. Free functions turn shortcuts into text,
 * remove hotkey markers and search captions.
 */
#include "platform/classes/menus.h"

#include "platform/classes/library_object.h"
#include "platform/classes/text_utils.h"
#include "platform/classes/text_case.h"
#include "platform/classes/typinfo.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>

namespace {

TPopupChooser& Chooser()
{
    // A single function-local static shared by TrackPopup and TPopupChooserScope; constinit
    // requires it to be initialised at compile time.
    static constinit TLibraryObject<TPopupChooser> chooser;
    return *chooser;
}

} // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    Destroying();
    // Unlinks from the parent first, so the parent's list never holds a deleted pointer.
    if (Parent)
        Parent->Remove(this);
    // Deletes every sub-item; each one's destructor removes it from Items.
    Clear();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const
{
    const auto it = std::find(Items.begin(), Items.end(), Item);
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

void TMenuItem::Insert(int Index, TMenuItem* Item)
{
    // An item has one parent, so it is detached from any old parent before being listed here.
    if (Item->Parent)
        Item->Parent->Remove(Item);
    // Out-of-range indexes are clamped: a negative Index inserts first, and one past the end
    // appends.
    Index = std::clamp(Index, 0, GetCount());
    Items.insert(Items.begin() + Index, Item);
    Item->Parent = this;
}

void TMenuItem::Remove(TMenuItem* Item)
{
    // Removes every occurrence of Item and clears its Parent.
    std::erase(Items, Item);
    Item->Parent = nullptr;
}

void TMenuItem::Clear()
{
    // Loops until the list is empty instead of iterating over it, because each delete shrinks
    // Items through the child's destructor.
    while (!Items.empty())
        delete Items.back(); // which leaves this list
}

TMenuItem* TMenuItem::FindShortCut(TShortCut Value) const
{
    // Searches depth-first in list order, checking an item before its sub-items. A hidden or
    // disabled item hides its whole subtree. When two items share a shortcut, the first found
    // wins.
    for (TMenuItem* item : Items) {
        if (!item->Visible || !item->Enabled)
            continue;
        if (item->ShortCutValue == Value)
            return item;
        if (TMenuItem* below = item->FindShortCut(Value))
            return below;
    }
    return nullptr;
}

void TMenuItem::Click()
{
    // A disabled item's OnClick never runs.
    if (Enabled)
        OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    // Used while loading. A TMenu parent takes the item into its root list and a TMenuItem parent
    // takes it as a sub-item; any other parent leaves it unattached.
    if (auto* menu = dynamic_cast<TMenu*>(Value))
        menu->GetItems()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
}

void TMenuItem::GetChildren(TGetChildProc Proc, TComponent* Root)
{
    // Reports direct sub-items only; deeper items are reached through each child's own
    // GetChildren.
    for (TMenuItem* item : Items)
        Proc(item);
}

BEGIN_PUBLISHED(TMenuItem)
    PROPERTY(Caption, GetCaption, SetCaption),
    PROPERTY(Checked, GetChecked, SetChecked).Default(false),
    PROPERTY(Enabled, GetEnabled, SetEnabled).Default(true),
    PROPERTY(Hint, GetHint, SetHint),
    PROPERTY(ShortCut, GetShortCut, SetShortCut).Default(0),
    PROPERTY(Visible, GetVisible, SetVisible).Default(true),
    PROPERTY(OnClick, OnClick, OnClick),
END_PUBLISHED

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), Items(std::make_unique<TMenuItem>(nullptr)) {}

TMenu::~TMenu()
{
    Destroying();
}

bool TMenu::IsShortCut(const TMessage& Message)
{
    // The virtual key in WParam is combined with the modifier keys held at that moment to form the
    // shortcut that is looked up.
    const TShortCut key = ShortCut(static_cast<Word>(Message.WParam), CurrentKeyShiftState());
    TMenuItem* item = Items->FindShortCut(key);
    if (!item)
        return false;
    // The matching item is clicked and the message is reported as handled.
    item->Click();
    return true;
}

void TMenu::GetChildren(TGetChildProc Proc, TComponent* Root)
{
    // Lists the root's direct items, not the hidden root itself.
    for (int i = 0; i < Items->GetCount(); ++i)
        Proc(Items->GetItem(i));
}

TMenuItem* TPopupMenu::TrackPopup(int X, int Y)
{
    // OnPopup runs before the chooser so its handler can bring the items up to date first.
    OnPopup(this);
    // With no chooser installed, nothing is chosen.
    TMenuItem* chosen = Chooser() ? Chooser()(*this, TPoint{X, Y}) : nullptr;
    // Separators, disabled items and items with sub-items all count as no choice.
    if (!chosen || !chosen->GetEnabled() || chosen->IsLine() || chosen->GetCount() > 0)
        return nullptr;
    return chosen;
}

void TPopupMenu::Popup(int X, int Y)
{
    if (TMenuItem* chosen = TrackPopup(X, Y))
        chosen->Click();
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // Clears PopupComponent when that component is destroyed, so the menu does not keep a pointer
    // to it.
    if (Operation == opRemove && AComponent == PopupComponent)
        PopupComponent = nullptr;
}

BEGIN_PUBLISHED(TPopupMenu)
    PROPERTY(AutoPopup, GetAutoPopup, SetAutoPopup).Default(true),
    PROPERTY(OnPopup, OnPopup, OnPopup),
END_PUBLISHED

TPopupChooserScope::TPopupChooserScope(TPopupChooser NewChooser) : Previous(std::move(Chooser()))
{
    // The previous chooser is saved here and restored by the destructor, so nested scopes unwind
    // in order and the innermost one is in force until it ends.
    Chooser() = std::move(NewChooser);
}

TPopupChooserScope::~TPopupChooserScope()
{
    Chooser() = std::move(Previous);
}

std::string ShortCutToText(TShortCut Value)
{
    Word key = 0;
    TShiftState shift;
    ShortCutToKey(Value, key, shift);
    std::string name;
    // Only letters, digits, F1 to F24, Insert and Delete have names. Any other key gives an empty
    // string, with no modifiers either.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        name = std::string(1, static_cast<char>(key));
    else if (key >= VK_F1 && key < VK_F1 + 24)
        name = "F" + std::to_string(key - VK_F1 + 1);
    else if (key == VK_INSERT)
        name = "Ins";
    else if (key == VK_DELETE)
        name = "Del";
    if (name.empty())
        return name;
    std::string text;
    // Modifiers always come in the order Ctrl, Shift, Alt, so Ctrl and Shift with F5 reads
    // "Ctrl+Shift+F5".
    if (shift.Contains(ssCtrl))
        text += "Ctrl+";
    if (shift.Contains(ssShift))
        text += "Shift+";
    if (shift.Contains(ssAlt))
        text += "Alt+";
    return text + name;
}

std::string StripHotkey(const std::string& Caption)
{
    std::string out;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        // An ampersand is dropped and the character after it is copied as it is. So "Save &As"
        // becomes "Save As", "&&" becomes one "&", and a trailing "&" is dropped.
        if (Caption[i] == '&' && i + 1 < Caption.size())
            ++i;
        else if (Caption[i] == '&')
            continue;
        out += Caption[i];
    }
    return out;
}

TMenuItem* FindMenuItem(TMenuItem* Menu, const std::string& Caption)
{
    for (int i = 0; i < Menu->GetCount(); ++i) {
        TMenuItem* item = Menu->GetItem(i);
        if (!item->GetVisible())
            continue;
        // Compared through SameText against the caption with markers removed. Hidden items and
        // their subtrees are skipped, and the search goes depth-first with an item checked before
        // its sub-items.
        if (SameText(StripHotkey(item->GetCaption()), Caption))
            return item;
        if (TMenuItem* below = FindMenuItem(item, Caption))
            return below;
    }
    return nullptr;
}

std::string UniqueName(TComponent* Owner, const std::string& Base)
{
    // Tries Base1, Base2 and so on, returning the first name Owner does not already hold; with no
    // Owner the result is Base1.
    for (int n = 1;; ++n) {
        std::string name = Base + IntToStr(n);
        if (!Owner || !Owner->FindComponent(name))
            return name;
    }
}
