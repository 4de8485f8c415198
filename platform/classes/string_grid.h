// The string grid: cells of text (and an object each) in columns and rows,
// the first FixedCols and FixedRows fixed as titles. One cell is current;
// OnSelectCell may refuse a move, by key, click or program. Cells are drawn
// with the canvas preset for their state (selected rows in the highlight
// colours with goRowSelect), the text by default, then OnDrawCell.
#pragma once

#include "platform/classes/custom_control.h"
#include "platform/classes/set.h"

#include <string>
#include <vector>

enum TGridOption { goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSelect };
using TGridOptions = TSet<TGridOption>;
enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;
using TDrawCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TStringGrid : public TCustomControl {
    DECLARE_CLASS(TStringGrid, TCustomControl)
    DECLARE_PUBLISHED(TStringGrid)
public:
    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;

    int GetColCount() const { return ColCount; }
    void SetColCount(int Value);
    int GetRowCount() const { return RowCount; }
    // At least one row more than the fixed rows; cells beyond are dropped.
    void SetRowCount(int Value);
    int GetFixedCols() const { return FixedCols; }
    void SetFixedCols(int Value);
    int GetFixedRows() const { return FixedRows; }
    void SetFixedRows(int Value);
    int GetDefaultColWidth() const { return DefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int GetDefaultRowHeight() const { return DefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int GetColWidth(int Col) const;
    void SetColWidth(int Col, int Value);
    TGridOptions GetOptions() const { return Options; }
    void SetOptions(TGridOptions Value);
    bool GetDefaultDrawing() const { return DefaultDrawing; }
    void SetDefaultDrawing(bool Value) { DefaultDrawing = Value; }

    // Empty text and nil outside the grid; setting there raises EListError.
    std::string GetCell(int Col, int Row) const;
    void SetCell(int Col, int Row, const std::string& Value);
    TObject* GetObject(int Col, int Row) const;
    void SetObject(int Col, int Row, TObject* Value);

    int GetRow() const { return Row; }
    void SetRow(int Value) { MoveCurrent(Col, Value); }
    int GetCol() const { return Col; }
    void SetCol(int Value) { MoveCurrent(Value, Row); }
    // The first scrolling row shown under the fixed rows.
    int GetTopRow() const { return TopRow; }
    void SetTopRow(int Value);
    // Scrolling rows that fit whole under the fixed rows (at least 1).
    int VisibleRowCount();
    TRect CellRect(int Col, int Row);
    // False outside the cells.
    bool MouseToCell(int X, int Y, int& Col, int& Row);

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool TakesFocusOnClick() const override { return true; }
    virtual bool SelectCell(int ACol, int ARow);
    virtual void DrawCell(int ACol, int ARow, const TRect& Rect, TGridDrawState State);

private:
    void Resize2D();
    void CheckCell(int Col, int Row) const;
    std::size_t At(int Col, int Row) const;
    // Moves the current cell when OnSelectCell allows, and shows it.
    void MoveCurrent(int ACol, int ARow);
    int RowTop(int ARow);
    // False for a row scrolled above the top row or starting below the grid.
    bool RowShown(int ARow);
    int ColLeft(int ACol) const;

    int ColCount = 5;
    int RowCount = 5;
    int FixedCols = 1;
    int FixedRows = 1;
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    std::vector<int> ColWidths; // 0: the default
    TGridOptions Options{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    bool DefaultDrawing = true;
    std::vector<std::string> Cells; // column-major
    std::vector<TObject*> Objects;  // not owned
    int Row = 1;
    int Col = 1;
    int TopRow = 1;
};
