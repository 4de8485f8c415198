/*
 * Encodes values into the caller's string in the binary component stream form that TValueReader
 * decodes: a tag byte followed by a little-endian payload. Every call appends to the one
 * referenced buffer, so the order of calls is the order of the stream. Integers take the smallest
 * tag that holds them, and strings switch from the short form to the long form past 255 bytes.
 */
#include "platform/classes/value_writer.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/extended_float.h"
#include "platform/classes/text_case.h"

#include <cstring>
#include <limits>

template <class T>
void TValueWriter::WriteRaw(T Value)
{
    char bytes[sizeof Value];
    std::memcpy(bytes, &Value, sizeof Value); // little-endian, as stored
    out.append(bytes, sizeof bytes);
}

void TValueWriter::WriteLength(size_t Length)
{
    // A length above the int32 maximum cannot go in the 32-bit prefix; stored as it is, the reader
    // would see it as negative and refuse it.
    if (Length > static_cast<size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EWriteError(Consts::SWriteError);
    WriteRaw(static_cast<std::int32_t>(Length));
}

void TValueWriter::WritePrefix(TFilerFlags Flags, Integer ChildPos)
{
    if (Flags == 0)
        return;
    // Flags is ORed into the low nibble, the part ReadPrefix keeps with & 0x0F.
    out += static_cast<char>(0xF0 | Flags);
    if (Flags & ffChildPos)
        WriteInteger(ChildPos);
}

void TValueWriter::WriteStr(std::string_view S)
{
    if (S.size() > 255)
        throw EWriteError(Consts::SWriteError);
    out += static_cast<char>(S.size());
    out += S;
}

void TValueWriter::WriteInteger(Int64 Value)
{
    // For example, 127 takes vaInt8, while 200 and -129 take vaInt16 with two bytes.
    if (Value >= -128 && Value <= 127) {
        WriteValue(vaInt8);
        WriteRaw(static_cast<std::int8_t>(Value));
    } else if (Value >= -32768 && Value <= 32767) {
        WriteValue(vaInt16);
        WriteRaw(static_cast<std::int16_t>(Value));
    } else if (Value >= std::numeric_limits<std::int32_t>::min() && Value <= std::numeric_limits<std::int32_t>::max()) {
        WriteValue(vaInt32);
        WriteRaw(static_cast<std::int32_t>(Value));
    } else {
        WriteValue(vaInt64);
        WriteRaw(Value);
    }
}

void TValueWriter::WriteFloat(double Value)
{
    // Floats are always written as extended, although the reader also accepts vaDouble.
    WriteValue(vaExtended);
    const TExtendedBytes bytes = DoubleToExtended(Value);
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void TValueWriter::WriteSingle(float Value)
{
    WriteValue(vaSingle);
    WriteRaw(Value);
}

void TValueWriter::WriteCurrency(Currency Value)
{
    WriteValue(vaCurrency);
    WriteRaw(Value.Scaled);
}

void TValueWriter::WriteDate(double Value)
{
    WriteValue(vaDate);
    WriteRaw(Value);
}

void TValueWriter::WriteString(std::string_view Value)
{
    // A 255-byte string still fits the one-byte length of vaString; a 256-byte one goes to
    // vaLString with a 32-bit length.
    if (Value.size() <= 255) {
        WriteValue(vaString);
        WriteStr(Value);
        return;
    }
    WriteValue(vaLString);
    WriteLength(Value.size());
    out += Value;
}

void TValueWriter::WriteWideString(std::u16string_view Value)
{
    WriteValue(vaWString);
    // The length counts UTF-16 units, not bytes; the reader doubles it.
    WriteLength(Value.size());
    for (char16_t c : Value)
        WriteRaw(static_cast<std::uint16_t>(c));
}

void TValueWriter::WriteIdent(std::string_view Ident)
{
    // The match ignores case, so "TRUE" becomes vaTrue and is read back as "True".
    if (SameText(Ident, "False"))
        WriteValue(vaFalse);
    else if (SameText(Ident, "True"))
        WriteValue(vaTrue);
    else if (SameText(Ident, "Null"))
        WriteValue(vaNull);
    else if (SameText(Ident, "nil"))
        WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(Ident);
    }
}

void TValueWriter::WriteBinary(std::string_view Bytes)
{
    WriteValue(vaBinary);
    WriteLength(Bytes.size());
    out += Bytes;
}
