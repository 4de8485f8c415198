/*
 * Keeps a combo box's items as a history in the registry, as one text with an item on each line.
 * The history is loaded when the component is loaded and when its window is created. It is saved
 * without raising when the window goes, on WM_DESTROY and on destruction. The current text is
 * added on Enter, on a Return special-key query and on leaving the control. Each load and each
 * addition trims the items to MaxHistory.
 */
#include "textsource/history_editor.h"

#include "foundation/registry_values.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/text_case.h"
#include "platform/classes/typinfo.h"
#include "platform/system/virtual_keys.h"

TDCHistoryEditor::~TDCHistoryEditor()
{
    if (HandleAllocated())
        SaveQuietly();
}

std::string TDCHistoryEditor::HistoryPath() const
{
    // With RegName empty, an owner "Owner" and the name "Box" give "EditHistory\OwnerBox".
    std::string name = RegName;
    if (name.empty()) {
        if (const TComponent* owner = GetOwner())
            name = owner->GetName();
        name += GetName();
    }
    return "EditHistory\\" + (name.empty() ? std::string("Default") : name);
}

void TDCHistoryEditor::LoadHistory()
{
    Variant stored;
    ReadVariantFromRegistry(HistoryPath(), Variant(std::string()), stored);
    GetItems()->SetText(stored.AsString());
    DropOldest();
}

void TDCHistoryEditor::SaveHistory()
{
    WriteVariantToRegistry(HistoryPath(), Variant(GetItems()->GetText()));
}

void TDCHistoryEditor::AddToHistory()
{
    const std::string text = GetText();
    TStrings* items = GetItems();
    // Walks backward so that a deletion does not shift the items still to be checked.
    for (Integer i = items->GetCount() - 1; i >= 0; --i)
        if (AnsiSameText(items->Get(i), text))
            items->Delete(i);
    if (!text.empty())
        items->Insert(0, text);
    DropOldest();
    SetText(text);
}

void TDCHistoryEditor::DropOldest()
{
    TStrings* items = GetItems();
    // The newest items are inserted at index 0, so the oldest are cut from the end.
    while (items->GetCount() > MaxHistory)
        items->Delete(items->GetCount() - 1);
}

void TDCHistoryEditor::SaveQuietly() noexcept
{
    // Every exception is swallowed.
    try {
        SaveHistory();
    } catch (...) {
    }
}

void TDCHistoryEditor::Loaded()
{
    inherited::Loaded();
    LoadHistory();
}

void TDCHistoryEditor::CreateWnd()
{
    inherited::CreateWnd();
    LoadHistory();
}

void TDCHistoryEditor::DestroyWnd()
{
    SaveQuietly();
    inherited::DestroyWnd();
}

void TDCHistoryEditor::KeyPress(char& Key)
{
    // Enter with the list open only closes it. Setting Key to 0 keeps the key from the base
    // handling.
    if (Key == '\r') {
        if (GetDroppedDown())
            SetDroppedDown(false);
        else
            AddToHistory();
        Key = 0;
        return;
    }
    // Escape with the list closed is swallowed, and with the list open it goes on to the base
    // class.
    if (Key == '\x1B' && !GetDroppedDown()) {
        Key = 0;
        return;
    }
    inherited::KeyPress(Key);
}

void TDCHistoryEditor::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_WANTSPECIALKEY:
        if (Message.WParam == VK_RETURN)
            AddToHistory();
        break;
    case CM_EXIT: AddToHistory(); break;
    case WM_DESTROY: SaveQuietly(); break;
    default: break;
    }
    // Every message also reaches the base class after the history handling.
    inherited::Dispatch(Message);
}

BEGIN_PUBLISHED(TDCHistoryEditor)
    PROPERTY(RegName, GetRegName, SetRegName),
END_PUBLISHED
