// The popup menu a control shows when the application gave it none: Undo,
// Cut, Copy, Paste, Delete and Select All, enabled as the document allows.
#include "editor/dc_memo.h"
#include "editor/memo_mouse_room.h"

#include "editor/editor_startup.h"
#include "platform/classes/menus.h"
#include "platform/classes/text_utils.h"
#include "platform/system/clipboard.h"

#include <array>

namespace {

enum TDefaultMenuItem { dmUndo, dmLine1, dmCut, dmCopy, dmPaste, dmDelete, dmLine2, dmSelectAll, dmCount };

constexpr std::array<const char*, dmCount> DefaultMenuCaptions{"&Undo", "-",       "Cu&t", "&Copy",
                                                               "&Paste", "&Delete", "-",    "Se&lect All"};

} // namespace

TPopupMenu* TCustomDCMemo::GetDefaultMenu()
{
    TPopupMenu*& menu = MouseRoom->DefaultMenu;
    if (menu)
        return menu;
    menu = NewObject<TPopupMenu>(this);
    // The items belong to the menu; their names are also kept clear of the
    // components of the control's owner.
    TComponent* owner = GetOwner();
    Integer n = 0;
    for (const char* caption : DefaultMenuCaptions) {
        std::string name;
        do
            name = "MenuItem" + IntToStr(++n);
        while ((owner && owner->FindComponent(name)) || menu->FindComponent(name));
        auto* item = NewObject<TMenuItem>(menu);
        item->SetName(name);
        item->SetCaption(caption);
        item->OnClick = TNotifyEvent::Bind<&TCustomDCMemo::PopupItemClick>(this);
        menu->GetItems()->Add(item);
    }
    return menu;
}

bool TCustomDCMemo::CanPasteNow()
{
    TCustomMemoSource* source = GetTextSource();
    return !GetReadOnly() &&
           (source->CanPaste() || (ClipboardType == cbRtf && IsClipboardFormatAvailable(GetRichTextFormat())));
}

bool TCustomDCMemo::GetUseDefaultMenu() const
{
    return MouseRoom->UseDefaultMenu;
}

void TCustomDCMemo::SetUseDefaultMenu(bool Value)
{
    MouseRoom->UseDefaultMenu = Value;
}

bool TCustomDCMemo::PrepareDefaultMenu()
{
    if (!MouseRoom->UseDefaultMenu || GetPopupMenu())
        return false;
    TCustomMemoSource* source = GetTextSource();
    TMenuItem* items = GetDefaultMenu()->GetItems();
    const bool editable = source->HasSelection() && !GetReadOnly();
    items->GetItem(dmUndo)->SetEnabled(source->CanUndo());
    items->GetItem(dmCut)->SetEnabled(editable);
    items->GetItem(dmCopy)->SetEnabled(source->HasSelection());
    items->GetItem(dmPaste)->SetEnabled(CanPasteNow());
    items->GetItem(dmDelete)->SetEnabled(editable);
    items->GetItem(dmSelectAll)->SetEnabled(true);
    SetPopupMenu(MouseRoom->DefaultMenu);
    return true;
}

void TCustomDCMemo::PopupItemClick(TObject* Sender)
{
    TCustomMemoSource* source = GetTextSource();
    switch (MouseRoom->DefaultMenu->GetItems()->IndexOf(dynamic_cast<TMenuItem*>(Sender))) {
    case dmUndo: source->Undo(); break;
    case dmCut: CutToClipboard(); break;
    case dmCopy: CopyToClipboard(); break;
    case dmPaste: PasteFromClipboard(); break;
    case dmDelete: source->DeleteSelection(); break;
    case dmSelectAll: source->SelectAll(); break;
    default: break;
    }
}

// A keyboard request (X < 0) opens at the caret when it shows in the client
// area, else at the client origin; a mouse point outside the client area
// opens nothing.
bool TCustomDCMemo::ShowContextMenu(TPoint ScreenPoint)
{
    EndMouseMode();
    if (!PrepareDefaultMenu())
        return false;
    TPoint at = ScreenPoint;
    if (at.X < 0)
        at = KeyboardMenuPoint();
    else if (!GetClientRect().Contains(ScreenToClient(at)))
        return false;
    MouseRoom->DefaultMenu->SetPopupComponent(this);
    MouseRoom->DefaultMenu->Popup(at.X, at.Y);
    return true;
}
