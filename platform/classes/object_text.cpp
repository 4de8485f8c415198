/*
 * Tells a component stream's form from its first bytes, checks that names and floats can be
 * written in the text form, and adapts the string converters to streams. The stream versions copy
 * everything from the input's position to its end with StreamRest, convert that string, and write
 * the result to the output. They then move the input to just past the bytes the converter reports
 * as consumed. The stream TestStreamFormat reads at most four bytes and puts the position back.
 */
#include "platform/classes/object_text.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/stream.h"
#include "platform/classes/stream_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

TStreamOriginalFormat TestStreamFormat(std::string_view Head)
{
    if (Head.starts_with(FilerSignature))
        return sofBinary;
    if (Head.empty())
        return sofUnknown;
    // Text is judged by its first byte alone: a first letter of object, inherited or inline in
    // either case, or a blank. Anything else, a digit or a comment for example, is unknown.
    switch (Head[0]) {
    case 'o': case 'O': case 'i': case 'I':
    case ' ': case '\r': case '\n': case '\t': case '\v':
        return sofText;
    default:
        return sofUnknown;
    }
}

bool IsTextName(std::string_view Name, bool Dotted)
{
    const auto start = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto inner = [&](unsigned char c) { return start(c) || (c >= '0' && c <= '9'); };
    // True before the first character and, when Dotted, right after each dot, so an empty name, a
    // leading dot, a trailing dot and two dots in a row all fail. For example, "a." ends with
    // atStart true and is refused.
    bool atStart = true;
    for (const char ch : Name) {
        const auto c = static_cast<unsigned char>(ch);
        if (atStart ? !start(c) : !(inner(c) || (Dotted && c == '.')))
            return false;
        atStart = Dotted && c == '.';
    }
    return !atStart;
}

std::string TextName(std::string Name, bool Dotted)
{
    if (!IsTextName(Name, Dotted))
        throw EReadError(Consts::SIdentifierExpected);
    return Name;
}

double TextFloat(double Value)
{
    if (!std::isfinite(Value))
        throw EReadError(Consts::SInvalidPropertyValue);
    return Value;
}

std::string StreamRest(TStream* Stream)
{
    const Int64 start = Stream->GetPosition();
    // Clamped at 0 when the position lies past the end. Counts above Integer's range raise rather
    // than being cut short for ReadBuffer.
    const Int64 count = std::max<Int64>(0, Stream->GetSize() - start);
    if (count > std::numeric_limits<Integer>::max())
        throw EReadError(Consts::SReadError);
    std::string bytes(static_cast<size_t>(count), '\0');
    Stream->ReadBuffer(bytes.data(), static_cast<Integer>(count));
    Stream->SetPosition(start);
    return bytes;
}

namespace {

void WriteAll(TStream* Output, const std::string& Bytes)
{
    Output->WriteBuffer(Bytes.data(), static_cast<Integer>(Bytes.size()));
}

} // namespace

TStreamOriginalFormat TestStreamFormat(TStream* Stream)
{
    const Int64 start = Stream->GetPosition();
    // Zero-filled, and the view covers only the bytes actually read, with a negative result
    // counted as none. A stream of two bytes is judged on those two.
    char head[4] = {};
    const Integer got = Stream->Read(head, sizeof head);
    Stream->SetPosition(start);
    return TestStreamFormat(std::string_view(head, static_cast<size_t>(std::max(got, 0))));
}

void ObjectBinaryToText(TStream* Input, TStream* Output)
{
    const Int64 start = Input->GetPosition();
    size_t consumed = 0;
    WriteAll(Output, ObjectBinaryToText(StreamRest(Input), consumed));
    // StreamRest left the position at start, so adding the consumed count lands right after the
    // object even when more data follows it.
    Input->SetPosition(start + static_cast<Int64>(consumed));
}

void ObjectTextToBinary(TStream* Input, TStream* Output)
{
    const Int64 start = Input->GetPosition();
    size_t consumed = 0;
    WriteAll(Output, ObjectTextToBinary(StreamRest(Input), consumed));
    Input->SetPosition(start + static_cast<Int64>(consumed));
}
