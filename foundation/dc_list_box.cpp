/*
 * Measures and draws a list box whose item texts carry column and bold markup. MeasureItems widens
 * the automatic widths: for one item each time an item is added while measuring is on, and for
 * every item through UpdateColumnWidths when the window is created, when redraw comes back on, or
 * when the font changes. DrawItem lays each row out cell by cell, using GetColumnWidth, which
 * prefers a column's own size. The bold font is rebuilt from the list's font before any
 * re-measuring that follows a font change.
 */
#include "foundation/dc_list_box.h"

#include "foundation/bold_text.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/font.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

TDCListBox::TDCListBox(TComponent* AOwner)
    : TListBox(AOwner), Columns(std::make_unique<TDCListBoxColumns>()), BoldFont(std::make_unique<TFont>()),
      RowFont(std::make_unique<TFont>()), RowBoldFont(std::make_unique<TFont>())
{
    // Without this the bold font would stay a default font until the first font change.
    RenewBoldFont();
}

TDCListBox::~TDCListBox() = default;

void TDCListBox::SetCustomDraw(bool Value)
{
    CustomDraw = Value;
    // The owner-drawn style makes the list call DrawItem for each row; switching back to standard
    // also turns measuring off, since Measuring requires CustomDraw.
    SetStyle(Value ? lbOwnerDrawFixed : lbStandard);
}

int TDCListBox::GetColumnWidth(int Index) const
{
    // A nonzero column size overrides the measured width; a column with size 0 falls back to
    // AutoWidths, and an index beyond both answers 0.
    if (Index < Columns->GetCount() && Columns->GetItem(Index)->GetColumnSize() != 0)
        return Columns->GetItem(Index)->GetColumnSize();
    return Index < static_cast<int>(AutoWidths.size()) ? AutoWidths[static_cast<std::size_t>(Index)] : 0;
}

TLeftRightAlign TDCListBox::GetColumnAlignment(int Index) const
{
    return Index < Columns->GetCount() ? Columns->GetItem(Index)->GetAlignment() : lrLeftJustify;
}

void TDCListBox::RenewBoldFont()
{
    BoldFont->Assign(GetFont());
    // Bold is added to the styles the font already has, so an italic list gets a bold italic font.
    BoldFont->SetStyle(GetFont()->GetStyle() + TFontStyles{fsBold});
}

namespace {

// Items measured between two font switches: enough to make the switches
// rare, few enough that the cells stay in the cache.
constexpr int MeasureBatch = 512;

} // namespace

void TDCListBox::MeasureItems(int First, int Last)
{
    struct TCell {
        std::size_t Column;
        int Width;
        std::string Bold;
    };
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    // One blank's width is added to every cell as spacing between columns.
    const int blank = TextExtent(canvas, " ").cx;
    std::vector<TCell> cells;
    std::string part, clean;
    // With 1300 items the batches are 0..511, 512..1023 and 1024..1299.
    for (int batch = First; batch < Last; batch += MeasureBatch) {
        cells.clear();
        bool anyBold = false;
        for (int i = batch; i < std::min(Last, batch + MeasureBatch); ++i) {
            const std::string& text = StoredItem(i);
            std::size_t pos = 0;
            // The column == 0 test makes an empty item still yield one cell, so column 0 always
            // gets at least the blank width.
            for (std::size_t column = 0; pos < text.size() || column == 0; ++column) {
                NextColumnText(text, pos, part);
                int start = 0, len = 0;
                ParseBoldMarkers(part, start, len, clean);
                std::array<TBoldTextPart, 3> parts = SplitBoldText(clean, start, len);
                anyBold = anyBold || !parts[1].Text.empty();
                // The width holds the plain parts before and after the bold run plus the blank;
                // the bold text is kept for the second pass in the bold font.
                cells.push_back({column, TextExtent(canvas, parts[0].Text).cx + TextExtent(canvas, parts[2].Text).cx + blank,
                                 std::move(parts[1].Text)});
            }
        }
        // When no cell in the batch has a bold run, the font is not switched at all.
        if (anyBold) {
            canvas->SetFont(BoldFont.get());
            for (TCell& cell : cells)
                cell.Width += TextExtent(canvas, cell.Bold).cx;
            // The list's font is restored so the next batch and the following drawing see the
            // plain font.
            canvas->SetFont(GetFont());
        }
        for (const TCell& cell : cells) {
            // New columns are added with width 0, and std::max only ever widens an existing width.
            if (cell.Column >= AutoWidths.size())
                AutoWidths.resize(cell.Column + 1, 0);
            AutoWidths[cell.Column] = std::max(AutoWidths[cell.Column], cell.Width);
        }
    }
}

// Widths never shrink, so a pass over every item equals measuring each
// item once as it comes; the full pass is needed only after redraw was off
// or the font changed.
void TDCListBox::UpdateColumnWidths()
{
    // Does nothing unless custom drawing is on, redraw is not switched off and the window handle
    // exists.
    if (Measuring())
        MeasureItems(0, GetCount());
}

void TDCListBox::CreateWnd()
{
    // The handle exists only now, so items added before can be measured only at this point.
    inherited::CreateWnd();
    UpdateColumnWidths();
}

void TDCListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        inherited::Dispatch(Message);
        // Result is the new item's index; error results are negative and are skipped, and only
        // that one item is measured.
        if (Measuring() && Message.Result >= 0 && Message.Result < GetCount())
            MeasureItems(static_cast<int>(Message.Result), static_cast<int>(Message.Result) + 1);
        return;
    case WM_SETREDRAW:
        // Redraw off counts up and redraw on counts down, so nested calls must pair up: two offs
        // and one on leave RedrawOff at 1 and measuring stays off.
        RedrawOff += Message.WParam ? -1 : 1;
        inherited::Dispatch(Message);
        // The full pass runs only once the counter has fallen back to 0, because
        // UpdateColumnWidths checks Measuring.
        if (Message.WParam)
            UpdateColumnWidths();
        return;
    case CM_FONTCHANGED:
        // The bold font is renewed first, so the re-measure after the inherited handling uses the
        // new plain and bold fonts together.
        RenewBoldFont();
        inherited::Dispatch(Message);
        UpdateColumnWidths();
        return;
    default: inherited::Dispatch(Message);
    }
}

void TDCListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* canvas = GetCanvas();
    // The whole row is cleared first, even for an index outside the items.
    canvas->FillRect(Rect);
    if (Index < 0 || Index >= GetCount())
        return;
    RowFont->Assign(GetFont());
    // Both row fonts take the canvas font's current colour and keep the list's face and size.
    RowFont->SetColor(canvas->GetFont()->GetColor());
    RowBoldFont->Assign(BoldFont.get());
    RowBoldFont->SetColor(RowFont->GetColor());
    const std::string& text = StoredItem(Index);
    // Each row starts 2 pixels in from the left edge.
    int left = Rect.Left + 2;
    std::size_t pos = 0;
    std::string part, clean;
    for (int column = 0; pos < text.size() || column == 0; ++column) {
        NextColumnText(text, pos, part);
        int start = 0, len = 0;
        ParseBoldMarkers(part, start, len, clean);
        const int width = GetColumnWidth(column);
        const TLeftRightAlign align = GetColumnAlignment(column);
        // A right-aligned cell ends one pixel short: with left 2 and width 50 its right edge is 51
        // instead of 52.
        const TRect cell{left, Rect.Top, left + width - (align == lrRightJustify ? 1 : 0), Rect.Bottom};
        DrawBoldText(canvas, RowFont.get(), RowBoldFont.get(), align == lrRightJustify ? 1 : 0, len, start, clean,
                     cell);
        // The next cell starts after the full column width, whatever width the text has; a column
        // of width 0 takes no space.
        left += width;
    }
}
