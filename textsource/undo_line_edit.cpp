#include "textsource/undo_line_edit.h"

#include <cstring>

namespace {

// The image starts with the cursor's line and column and the text's size.
constexpr std::size_t HeaderSize = 3 * sizeof(Integer);
constexpr std::size_t Slack = 16;

// Three values in one append: a replace-all writes a header and an edit
// per match, and each append is a call with its own checks.
void AppendThree(std::string& To, Integer A, Integer B, Integer C)
{
    const Integer values[3] = {A, B, C};
    char bytes[sizeof values];
    std::memcpy(bytes, values, sizeof values);
    To.append(bytes, sizeof values);
}

Integer Read(std::string_view From, std::size_t At)
{
    Integer value = 0;
    std::memcpy(&value, From.data() + At, sizeof value);
    return value;
}

} // namespace

void StartLineEdit(TUndoRecord& R, Integer Line, TTextPos Cursor, std::string_view Text, std::string_view Colors)
{
    R.Kind = ukLineEdit;
    R.Int1 = Line;
    R.Int2 = Integer(Colors.size());
    R.Str1.clear();
    // Room for two matches, and slack for the mirror record, which takes
    // this buffer when the record is undone, to hold a line grown a little.
    const std::size_t need = HeaderSize + Text.size() + Colors.size() + 2 * TLineEditImage::OpSize;
    if (R.Str1.capacity() < need)
        R.Str1.reserve(need + Slack);
    AppendThree(R.Str1, Cursor.Line, Cursor.Column.Value, Integer(Text.size()));
    R.Str1.append(Text);
    if (!Colors.empty())
        R.Str1.append(Colors);
}

void AddLineEditOp(TUndoRecord& R, const TLineEditOp& Op)
{
    AppendThree(R.Str1, Op.Column, Op.Deleted, Op.Inserted);
}

TLineEditImage::TLineEditImage(const TUndoRecord& R)
{
    const std::string_view image = R.Str1;
    Where = {TDisplayColumn(Read(image, sizeof(Integer))), Read(image, 0)};
    const std::size_t textSize = std::size_t(Read(image, 2 * sizeof(Integer)));
    TextPart = image.substr(HeaderSize, textSize);
    ColorPart = image.substr(HeaderSize + textSize, std::size_t(R.Int2));
    Ops = image.substr(HeaderSize + textSize + std::size_t(R.Int2));
}

TLineEditOp TLineEditImage::Op(std::size_t I) const
{
    const std::size_t at = I * OpSize;
    return {Read(Ops, at), Read(Ops, at + sizeof(Integer)), Read(Ops, at + 2 * sizeof(Integer))};
}
