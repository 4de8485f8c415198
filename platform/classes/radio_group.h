// The radio group: a group box with one radio button per item, laid out in
// columns. ItemIndex is the checked item (-1 none); checking an item, by
// the user or in code, runs OnClick.
#pragma once

#include "platform/classes/group_box.h"
#include "platform/classes/string_list.h"

#include <memory>
#include <vector>

class TRadioButton;

class TRadioGroup : public TGroupBox {
    DECLARE_CLASS(TRadioGroup, TGroupBox)
    DECLARE_PUBLISHED(TRadioGroup)
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* GetItems() const { return Items.get(); }
    void SetItems(TStrings* Value) { Items->Assign(Value); }
    int GetItemIndex() const { return ItemIndex; }
    void SetItemIndex(int Value);
    int GetColumns() const { return Columns; }
    void SetColumns(int Value);
    // The radio button of an item.
    TRadioButton* GetButton(int Index) const { return Buttons.at(static_cast<std::size_t>(Index)); }

protected:
    void Loaded() override;
    void Resize() override;

private:
    void ItemsChanged(TObject* Sender);
    void ButtonClick(TObject* Sender);
    void RebuildButtons();
    void ArrangeButtons();

    std::unique_ptr<TStringList> Items;
    std::vector<TRadioButton*> Buttons; // children owned by the group
    int ItemIndex = -1;
    int Columns = 1;
    bool Updating = false;
};
