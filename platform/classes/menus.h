// Menus: a tree of items with captions ("&" marks the accelerator, "-" is a
// separator), shortcuts and click handlers. A popup menu opens at a screen
// point and tracks until an item is chosen or nothing is; headless, the
// choice comes from the installed chooser (tests), else nothing is chosen.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/shift_state.h"
#include "platform/classes/typinfo.h"
#include "platform/system/gdi_types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TMessage;
class TMenu;

class TMenuItem : public TComponent {
    DECLARE_CLASS(TMenuItem, TComponent)
    DECLARE_PUBLISHED(TMenuItem)
public:
    explicit TMenuItem(TComponent* AOwner);
    // Frees the sub-items and leaves the parent item.
    ~TMenuItem() override;

    const std::string& GetCaption() const { return Caption; }
    void SetCaption(const std::string& Value) { Caption = Value; }
    bool GetChecked() const { return Checked; }
    void SetChecked(bool Value) { Checked = Value; }
    bool GetEnabled() const { return Enabled; }
    void SetEnabled(bool Value) { Enabled = Value; }
    bool GetVisible() const { return Visible; }
    void SetVisible(bool Value) { Visible = Value; }
    TShortCut GetShortCut() const { return ShortCutValue; }
    void SetShortCut(TShortCut Value) { ShortCutValue = Value; }
    const std::string& GetHint() const { return Hint; }
    void SetHint(const std::string& Value) { Hint = Value; }
    bool IsLine() const { return Caption == "-"; }

    int GetCount() const { return static_cast<int>(Items.size()); }
    TMenuItem* GetItem(int Index) const { return Items.at(static_cast<std::size_t>(Index)); }
    TMenuItem* GetParent() const { return Parent; }
    int IndexOf(const TMenuItem* Item) const;
    // The item moves here from any other parent; Insert clamps the index.
    void Add(TMenuItem* Item) { Insert(GetCount(), Item); }
    void Insert(int Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);
    // Frees every sub-item.
    void Clear();
    // The enabled, visible item of this subtree with the shortcut; nil when
    // none.
    TMenuItem* FindShortCut(TShortCut Value) const;

    // OnClick when enabled.
    virtual void Click();
    TNotifyEvent OnClick;

    void SetParentComponent(TComponent* Value) override;

protected:
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;

private:
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    TShortCut ShortCutValue = scNone;
    std::string Hint;
    TMenuItem* Parent = nullptr;
    std::vector<TMenuItem*> Items; // owned through their Parent, not Owner
};

class TMenu : public TComponent {
    DECLARE_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    TMenuItem* GetItems() const { return Items.get(); }
    // Clicks the item whose shortcut the key message (CN_KEYDOWN) and the
    // current modifiers make; false when no enabled item has it.
    bool IsShortCut(const TMessage& Message);

protected:
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;

private:
    std::unique_ptr<TMenuItem> Items;
};

class TPopupMenu;
// Answers the item to choose in a popup opened at a screen point, or nil.
using TPopupChooser = std::function<TMenuItem*(TPopupMenu& Menu, TPoint At)>;

class TPopupMenu : public TMenu {
    DECLARE_CLASS(TPopupMenu, TMenu)
    DECLARE_PUBLISHED(TPopupMenu)
public:
    using TMenu::TMenu;

    TComponent* GetPopupComponent() const { return PopupComponent; }
    void SetPopupComponent(TComponent* Value) { PopupComponent = Value; }
    bool GetAutoPopup() const { return AutoPopup; }
    void SetAutoPopup(bool Value) { AutoPopup = Value; }

    // OnPopup, then the modal track at the screen point; answers the chosen
    // item (enabled, not a separator) or nil.
    TMenuItem* TrackPopup(int X, int Y);
    // Tracks and clicks the chosen item.
    virtual void Popup(int X, int Y);

    TNotifyEvent OnPopup;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TComponent* PopupComponent = nullptr;
    bool AutoPopup = true;
};

// Installs a chooser for popup tracks while it lives (the newest wins).
class TPopupChooserScope {
public:
    explicit TPopupChooserScope(TPopupChooser Chooser);
    ~TPopupChooserScope();
    TPopupChooserScope(const TPopupChooserScope&) = delete;
    TPopupChooserScope& operator=(const TPopupChooserScope&) = delete;

private:
    TPopupChooser Previous;
};

// The visible item of Menu whose caption, "&" removed, is Caption (ASCII
// case ignored), searched depth first; nil when none. For choosers.
TMenuItem* FindMenuItem(TMenuItem* Menu, const std::string& Caption);
// How a menu shows a shortcut: "Ctrl+S", "Shift+F3", "F10"; empty for none
// or a key without a printable name.
std::string ShortCutToText(TShortCut Value);
// "&Open" -> "Open", "&&" -> "&".
std::string StripHotkey(const std::string& Caption);
// Base + the first n from 1 that Owner does not use: "MenuItem1".
std::string UniqueName(TComponent* Owner, const std::string& Base);
