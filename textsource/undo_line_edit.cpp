/*
 * Packs a line-edit undo record into the image its undo list keeps, and reads it back. The image
 * is a header of three Integers (cursor line, cursor column, text size), then the text, the colour
 * bytes and the edits: three Integers each, or five on a tabbed record. StartLineEdit must make
 * the list's newest record before AddLineEditOp appends edits to it. TLineEditImage splits text
 * from colours using the header's size and the record's Int2.
 */
#include "textsource/undo_line_edit.h"

#include <cstring>

namespace {

// The image starts with the cursor's line and column and the text's size.
constexpr std::size_t HeaderSize = 3 * sizeof(Integer);

void WriteThree(char* To, Integer A, Integer B, Integer C)
{
    const Integer values[3] = {A, B, C};
    std::memcpy(To, values, sizeof values);
}

// An edit as a record of its kind keeps it.
void WriteOp(char* To, const TLineEditOp& Op, bool Tabbed)
{
    // Took and Grew go after the first three Integers only on a tabbed record, so a plain edit
    // takes OpSize bytes.
    WriteThree(To, Op.Column, Op.Deleted, Op.Inserted);
    if (Tabbed) {
        const Integer widths[2] = {Op.Took, Op.Grew};
        std::memcpy(To + TLineEditImage::OpSize, widths, sizeof widths);
    }
}

// memcpy, because fields that follow text of any length start at offsets that need not suit an
// Integer's alignment.
Integer Read(std::string_view From, std::size_t At)
{
    Integer value = 0;
    std::memcpy(&value, From.data() + At, sizeof value);
    return value;
}

} // namespace

void StartLineEdit(TUndoList& List, Integer Line, TTextPos Cursor, std::string_view Text, std::string_view Colors,
                   std::span<const TLineEditOp> Ops, bool Tabbed)
{
    TUndoRecord& r = List.Last();
    r.Kind = ukLineEdit;
    r.Int1 = Line;
    // The colour count is kept in the record rather than the image; together with the header's
    // text size it tells the reader where the colours end.
    r.Int2 = Integer(Colors.size());
    r.Tabbed = Tabbed;
    const std::size_t opSize = Tabbed ? TLineEditImage::TabbedOpSize : TLineEditImage::OpSize;
    // Example: 10 text bytes, 10 colour bytes and two plain edits need 9 Integers plus 20 bytes.
    char* image = List.NewImage(HeaderSize + Text.size() + Colors.size() + Ops.size() * opSize);
    WriteThree(image, Cursor.Line, Cursor.Column.Value, Integer(Text.size()));
    image += HeaderSize;
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!Text.empty())
        std::memcpy(image, Text.data(), Text.size());
    image += Text.size();
    if (!Colors.empty())
        std::memcpy(image, Colors.data(), Colors.size());
    image += Colors.size();
    for (const TLineEditOp& op : Ops) {
        WriteOp(image, op, Tabbed);
        image += opSize;
    }
}

void AddLineEditOp(TUndoList& List, const TLineEditOp& Op)
{
    // The record's own flag picks the edit size, so appended edits match those StartLineEdit
    // wrote.
    const bool tabbed = List.Last().Tabbed;
    WriteOp(List.GrowImage(tabbed ? TLineEditImage::TabbedOpSize : TLineEditImage::OpSize), Op, tabbed);
}

TLineEditImage::TLineEditImage(const TUndoList& List, Integer Index)
{
    const std::string_view image = List.Image(Index);
    const std::size_t colors = std::size_t(List[Index].Int2);
    // The header holds the line first and the column second; these braces list the column first.
    Where = {TDisplayColumn(Read(image, sizeof(Integer))), Read(image, 0)};
    const std::size_t textSize = std::size_t(Read(image, 2 * sizeof(Integer)));
    TextPart = image.substr(HeaderSize, textSize);
    ColorPart = image.substr(HeaderSize + textSize, colors);
    // Everything after the colours is edits, including those GrowImage appended, so OpCount is
    // this size divided by OpBytes.
    Ops = image.substr(HeaderSize + textSize + colors);
    OpBytes = List[Index].Tabbed ? TabbedOpSize : OpSize;
}

// Without a tab, the edit itself took out what undoing it puts back and
// put in what undoing takes out.
TLineEditOp TLineEditImage::Op(std::size_t I) const
{
    const std::size_t at = I * OpBytes;
    TLineEditOp op{Read(Ops, at), Read(Ops, at + sizeof(Integer)), Read(Ops, at + 2 * sizeof(Integer))};
    op.Took = Tabbed() ? Read(Ops, at + 3 * sizeof(Integer)) : op.Deleted;
    op.Grew = Tabbed() ? Read(Ops, at + 4 * sizeof(Integer)) : op.Inserted;
    return op;
}
