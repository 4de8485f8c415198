// The combo box: an edit with a list of items under it. csDropDown edits
// its text and completes a typed prefix from the items; csDropDownList only
// selects items, by arrow keys or by a typed first letter. OnChange runs on
// the user's edits and selections, never on the program's.
#pragma once

#include "platform/classes/edit.h"
#include "platform/classes/string_list.h"

#include <memory>

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TEdit {
    DECLARE_CLASS(TComboBox, TEdit)
    DECLARE_PUBLISHED(TComboBox)
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TStrings* GetItems() const { return Items.get(); }
    void SetItems(TStrings* Value) { Items->Assign(Value); }
    // -1 for none, which empties the text; an index out of range is -1.
    int GetItemIndex() const { return ItemIndex; }
    void SetItemIndex(int Value);
    TComboBoxStyle GetStyle() const { return Style; }
    void SetStyle(TComboBoxStyle Value);
    // Rows the dropped list shows at most.
    int GetDropDownCount() const { return DropDownCount; }
    void SetDropDownCount(int Value) { DropDownCount = Value < 1 ? 1 : Value; }
    bool GetAutoComplete() const { return AutoComplete; }
    void SetAutoComplete(bool Value) { AutoComplete = Value; }
    bool GetDroppedDown() const { return DroppedDown; }
    void SetDroppedDown(bool Value);
    // Rows the dropped list shows: the items, between 1 and DropDownCount.
    int VisibleRows() const;
    // The first item from the top that begins with Prefix, ignoring case.
    int FindPrefix(const std::string& Prefix) const;

    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Change() override;
    // The text ends where the drop-down button starts.
    int TextRight() override { return ButtonRect().Left; }

private:
    TRect ButtonRect();
    class TUserInput;
    void SelectByUser(int Index);
    void Complete();
    void ItemsChanged(TObject* Sender);

    std::unique_ptr<TStringList> Items;
    int ItemIndex = -1;
    TComboBoxStyle Style = csDropDown;
    int DropDownCount = 8;
    bool AutoComplete = true;
    bool DroppedDown = false;
    int UserInput = 0;
};
