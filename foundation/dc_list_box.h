// The list box with columns: each item's text is cut at "|" into columns,
// each column left or right aligned with one optional bold section ("~"
// markers). Automatic column widths grow to the widest text of their
// column and never shrink.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/list_box.h"

#include <memory>
#include <vector>

enum TLeftRightAlign { lrLeftJustify, lrRightJustify };

class TDCListBoxColumn : public TCollectionItem {
    DECLARE_CLASS(TDCListBoxColumn, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    TLeftRightAlign GetAlignment() const { return Alignment; }
    void SetAlignment(TLeftRightAlign Value) { Alignment = Value; }
    // 0: the column's automatic width.
    Integer GetColumnSize() const { return ColumnSize; }
    void SetColumnSize(Integer Value) { ColumnSize = Value; }

private:
    TLeftRightAlign Alignment = lrLeftJustify;
    Integer ColumnSize = 0;
};

class TDCListBoxColumns : public TCollection {
    DECLARE_CLASS(TDCListBoxColumns, TCollection)
public:
    TDCListBoxColumns() : TCollection(TDCListBoxColumn::StaticClass()) {}

    TDCListBoxColumn* GetItem(Integer Index) const
    {
        return static_cast<TDCListBoxColumn*>(TCollection::GetItem(Index));
    }
    TDCListBoxColumn* Add() { return static_cast<TDCListBoxColumn*>(TCollection::Add()); }
};

class TDCListBox : public TListBox {
    DECLARE_CLASS(TDCListBox, TListBox)
public:
    explicit TDCListBox(TComponent* AOwner);
    ~TDCListBox() override;

    TDCListBoxColumns* GetColumns() const { return Columns.get(); }
    // The font in bold, renewed when the font changes.
    TFont* GetBoldFont() const { return BoldFont.get(); }
    // Custom drawing paints the columns as owner-drawn fixed rows.
    bool GetCustomDraw() const { return CustomDraw; }
    void SetCustomDraw(bool Value);

    // The column's own size when it has one, else its automatic width (0
    // for a column no item has).
    int GetColumnWidth(int Index) const;
    // Left for columns beyond the collection.
    TLeftRightAlign GetColumnAlignment(int Index) const;
    int GetAutoWidthCount() const { return static_cast<int>(AutoWidths.size()); }
    int GetAutoWidth(int Index) const { return AutoWidths.at(static_cast<std::size_t>(Index)); }

    // With custom drawing and redraw on: every column text of every item
    // widens its column's automatic width to the text plus one blank.
    void UpdateColumnWidths();

    void Dispatch(TMessage& Message) override;

protected:
    void CreateWnd() override;
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
    // The automatic widths, for a list that must fit a maximum width.
    std::vector<int>& AutomaticWidths() { return AutoWidths; }

private:
    bool Measuring() const { return CustomDraw && RedrawOff <= 0 && HandleAllocated(); }
    // Widens the automatic widths to the items First..Last - 1, a batch of
    // items at a time: every plain part in the list's font, then every bold
    // part in the bold font, so the canvas switches fonts twice a batch,
    // not for each item.
    void MeasureItems(int First, int Last);
    void RenewBoldFont();

    std::unique_ptr<TDCListBoxColumns> Columns;
    std::unique_ptr<TFont> BoldFont;
    // The fonts a row is drawn with: the list's, in the row's text colour.
    std::unique_ptr<TFont> RowFont;
    std::unique_ptr<TFont> RowBoldFont;
    std::vector<int> AutoWidths;
    int RedrawOff = 0;
    bool CustomDraw = false;
};
