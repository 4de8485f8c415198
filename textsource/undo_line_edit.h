// A replace-all changes a line at many matches; it keeps one undo record
// for the line instead of a move, a deletion and an insertion per match.
// The record's image, which its undo list keeps beside it, holds where the
// cursor was, the line's text and colours to put back, and each edit made
// after them, oldest first, so that undoing puts the line back in one pass
// and still moves every mark on it as the per-match inverses would.
#pragma once

#include "textsource/text_coords.h"
#include "textsource/undo_list.h"

#include <cstddef>
#include <span>
#include <string_view>

// One match's edit: Deleted characters taken out at Column, then Inserted
// characters put in there. On a line without a tab a column is a character
// index. On a line with tabs (a Tabbed record) the figures are display
// columns as undoing the edit moves marks: it takes out Inserted columns
// and puts back Deleted; the edit itself took out Took and the line grew
// by Grew, since each changes where the tabs after it land.
struct TLineEditOp {
    Integer Column = 0;
    Integer Deleted = 0;
    Integer Inserted = 0;
    Integer Took = 0;
    Integer Grew = 0;
};

// Makes List's newest record a ukLineEdit record of Line: Text and Colors
// are what undoing puts back, Cursor where it leaves the cursor, Ops the
// edits made after them as far as they are known; Tabbed, the line holds a
// tab.
void StartLineEdit(TUndoList& List, Integer Line, TTextPos Cursor, std::string_view Text, std::string_view Colors,
                   std::span<const TLineEditOp> Ops = {}, bool Tabbed = false);
// Adds an edit to List's newest record, a ukLineEdit record.
void AddLineEditOp(TUndoList& List, const TLineEditOp& Op);

// Reads the ukLineEdit record Index of List, made by StartLineEdit and
// AddLineEditOp.
class TLineEditImage {
public:
    TLineEditImage(const TUndoList& List, Integer Index);

    TTextPos Cursor() const { return Where; }
    std::string_view Text() const { return TextPart; }
    std::string_view Colors() const { return ColorPart; }
    bool Tabbed() const { return OpBytes == TabbedOpSize; }
    std::size_t OpCount() const { return Ops.size() / OpBytes; }
    TLineEditOp Op(std::size_t I) const;

    static constexpr std::size_t OpSize = 3 * sizeof(Integer);
    static constexpr std::size_t TabbedOpSize = 5 * sizeof(Integer);

private:
    TTextPos Where;
    std::string_view TextPart, ColorPart, Ops;
    std::size_t OpBytes = OpSize;
};
