// The list box: a list of strings with objects, one selected item (or
// none), keyboard and mouse selection, prefix search and its own item
// messages (LB_FINDSTRING, LB_FINDSTRINGEXACT). OnClick runs when the user
// selects (a click, or a key that moves the selection); OnKeyDown and
// OnKeyPress see a key before the list box's own handling. Items are added
// and deleted through LB_ADDSTRING, LB_INSERTSTRING and LB_DELETESTRING, so
// a descendant sees each change as the system's list box would, except that
// assigning a whole unsorted list stores it in one batch inside an update
// bracket; an update bracket of the items turns the window's redrawing off
// (WM_SETREDRAW) and invalidates it at the end.
// Owner-drawn styles paint each row through CN_DRAWITEM and DrawItem.
// A vertical scroll bar shows while the items pass the height (always, and
// disabled while they fit, when a descendant's window style asks for it);
// it stands at the top item and scrolls the list (WM_VSCROLL), the last page
// full.
#pragma once

#include "platform/classes/string_list.h"
#include "platform/classes/custom_control.h"

#include <memory>

class TListBox;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;

// The list box's items; inserting and deleting keep the selection on its
// item, as the system's list box does.
class TListBoxStrings : public TStringList {
    DECLARE_CLASS(TListBoxStrings, TStringList)
public:
    explicit TListBoxStrings(TListBox* AListBox);

    void InsertObject(Integer Index, const std::string& S, TObject* AObject) override;
    Integer AddObject(const std::string& S, TObject* AObject) override;
    void Delete(Integer Index) override;
    void Clear() override;

protected:
    void SetUpdateState(bool Updating) override;

private:
    friend class TListBox;
    TListBox* ListBox;
    TObject* PendingObject = nullptr; // the object of the item being added
};

class TListBox : public TCustomControl {
    DECLARE_CLASS(TListBox, TCustomControl)
    DECLARE_PUBLISHED(TListBox)
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings* GetItems() const { return Items.get(); }
    // Item Index's text as stored, without a copy.
    const std::string& StoredItem(int Index) const { return Items->StoredString(Index); }
    void SetItems(TStrings* Value) { Items->Assign(Value); }
    int GetCount() const { return Items->GetCount(); }
    // -1 for none; a value out of range selects nothing.
    int GetItemIndex() const { return ItemIndex; }
    void SetItemIndex(int Value);
    // The measured line height of the font unless set.
    int GetItemHeight() const;
    void SetItemHeight(int Value);
    int GetTopIndex() const { return TopIndex; }
    // Clamped so that the last page is full.
    void SetTopIndex(int Value);
    // Whole items that fit the client height (at least 1).
    int VisibleItemCount();
    bool GetSorted() const { return Items->GetSorted(); }
    // Sorts the items (ignoring case); the selection is cleared.
    void SetSorted(bool Value);
    // The item under a client point; past the last item -1 when Existing,
    // else Count.
    int ItemAtPos(TPoint Pos, bool Existing);
    TRect ItemRect(int Index) const;
    void Clear() { Items->Clear(); }
    TListBoxStyle GetStyle() const { return Style; }
    void SetStyle(TListBoxStyle Value);

    TDrawItemEvent OnDrawItem;

    // The first item from Start + 1 on (wrapping) that begins with Prefix or
    // equals Text, ignoring case; -1 when none. Start -1 searches from the
    // top.
    int FindString(const std::string& Prefix, int Start) const;
    int FindStringExact(const std::string& Text, int Start) const;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    // Notifying, string-keeping and, when Sorted, sorting.
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    bool TakesFocusOnClick() const override { return true; }
    // Paints one owner-drawn row on the canvas, whose brush and font colour
    // are preset for the row's state: OnDrawItem, else the row filled and
    // its text drawn.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);

private:
    friend class TListBoxStrings;
    void ItemInserted(int Index);
    void ItemDeleted(int Index);
    void ItemsCleared();

    void SelectByUser(int Index);
    void MakeVisible(int Index);
    int LastTopIndex();
    // The top item kept in range, the bar set to match and the rows repainted.
    void FitToItems();
    void UpdateScrollBar();
    void WMVScroll(TMessage& Message);
    int FindFrom(int Start, bool (*Match)(const std::string& Item, const std::string& Text),
                 const std::string& Text) const;
    void KeyNavigate(TMessage& Message);
    void CharSearch(TMessage& Message);
    void MouseSelect(TMessage& Message);
    void StoreItem(TMessage& Message);
    void CNDrawItem(TMessage& Message);

    std::unique_ptr<TListBoxStrings> Items;
    int ItemIndex = -1;
    int TopIndex = 0;
    int ItemHeight = 0; // 0: the font's line height
    TListBoxStyle Style = lbStandard;
    bool ItemsUpdating = false;  // the bar waits for the end of an update bracket
    bool KeepsScrollBar = false; // the window was made with WS_VSCROLL
};
