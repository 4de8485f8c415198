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

Integer Read(std::string_view From, std::size_t At)
{
    Integer value = 0;
    std::memcpy(&value, From.data() + At, sizeof value);
    return value;
}

} // namespace

void StartLineEdit(TUndoList& List, Integer Line, TTextPos Cursor, std::string_view Text, std::string_view Colors,
                   std::span<const TLineEditOp> Ops)
{
    TUndoRecord& r = List.Last();
    r.Kind = ukLineEdit;
    r.Int1 = Line;
    r.Int2 = Integer(Colors.size());
    char* image = List.NewImage(HeaderSize + Text.size() + Colors.size() + Ops.size() * TLineEditImage::OpSize);
    WriteThree(image, Cursor.Line, Cursor.Column.Value, Integer(Text.size()));
    image += HeaderSize;
    if (!Text.empty())
        std::memcpy(image, Text.data(), Text.size());
    image += Text.size();
    if (!Colors.empty())
        std::memcpy(image, Colors.data(), Colors.size());
    image += Colors.size();
    for (const TLineEditOp& op : Ops) {
        WriteThree(image, op.Column, op.Deleted, op.Inserted);
        image += TLineEditImage::OpSize;
    }
}

void AddLineEditOp(TUndoList& List, const TLineEditOp& Op)
{
    WriteThree(List.GrowImage(TLineEditImage::OpSize), Op.Column, Op.Deleted, Op.Inserted);
}

TLineEditImage::TLineEditImage(const TUndoList& List, Integer Index)
{
    const std::string_view image = List.Image(Index);
    const std::size_t colors = std::size_t(List[Index].Int2);
    Where = {TDisplayColumn(Read(image, sizeof(Integer))), Read(image, 0)};
    const std::size_t textSize = std::size_t(Read(image, 2 * sizeof(Integer)));
    TextPart = image.substr(HeaderSize, textSize);
    ColorPart = image.substr(HeaderSize + textSize, colors);
    Ops = image.substr(HeaderSize + textSize + colors);
}

TLineEditOp TLineEditImage::Op(std::size_t I) const
{
    const std::size_t at = I * OpSize;
    return {Read(Ops, at), Read(Ops, at + sizeof(Integer)), Read(Ops, at + 2 * sizeof(Integer))};
}
