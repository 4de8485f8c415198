/*
 * Decodes a binary component stream one tagged value at a time from a string_view, moving a single
 * read position forward. Take is the only step that consumes payload bytes, and it and ReadLength
 * compare each count with the bytes left before anything is copied, so bad input ends in
 * EReadError. The typed readers peek at the tag with NextValue, check it, and then consume the tag
 * and its payload. A reader that finds the wrong tag leaves the position on that tag before
 * raising, so the error offset points at it. SkipValue recurses through lists and collections
 * under a depth limit.
 */
#include "platform/classes/value_reader.h"

#include "platform/classes/code_page.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/extended_float.h"
#include "platform/classes/format.h"

#include <cstring>

std::string_view TValueReader::Take(size_t Count)
{
    // The check subtracts from the remaining count instead of adding Count to pos, so a huge Count
    // cannot wrap around; pos never passes data.size(), so data.size() - pos cannot wrap either.
    if (Count > data.size() - pos)
        throw EReadError(Consts::SReadError);
    const std::string_view bytes = data.substr(pos, Count);
    pos += Count;
    return bytes;
}

template <class T>
T TValueReader::ReadRaw()
{
    T value;
    // memcpy copies into a properly aligned T, because the buffer offset can be any byte.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value); // little-endian, as stored
    return value;
}

// A 32-bit length prefix, refused when negative or beyond the data.
size_t TValueReader::ReadLength()
{
    const std::int32_t length = ReadRaw<std::int32_t>();
    // This refuses a prefix such as 0x7FFFFFFF when only a few bytes remain, before the caller
    // builds anything from it.
    if (length < 0 || static_cast<size_t>(length) > data.size() - pos)
        throw EReadError(Consts::SReadError);
    return static_cast<size_t>(length);
}

void TValueReader::ReadSignature()
{
    // substr clamps at the end of the data, so a buffer shorter than the signature compares
    // unequal and gives SInvalidImage instead of a range error.
    if (data.substr(pos, FilerSignature.size()) != FilerSignature)
        throw EReadError(Consts::SInvalidImage);
    pos += FilerSignature.size();
}

TValueType TValueReader::NextValue() const
{
    if (AtEnd())
        throw EReadError(Consts::SReadError);
    // The byte goes through Byte first, so tags above 0x7F are not sign-extended.
    return static_cast<TValueType>(static_cast<Byte>(data[pos]));
}

TValueType TValueReader::ReadValue()
{
    const TValueType type = NextValue();
    ++pos;
    return type;
}

void TValueReader::Unexpected(TValueType Found) const
{
    // The offset is the position of the offending tag, since every caller leaves pos on it.
    throw EReadError(Format("%s (value type %d at offset %d)",
                            {Consts::SInvalidPropertyValue, Integer{Found}, static_cast<Integer>(pos)}));
}

void TValueReader::CheckValue(TValueType Expected)
{
    const TValueType found = NextValue();
    if (found != Expected)
        Unexpected(found);
    ++pos;
}

void TValueReader::ReadPrefix(TFilerFlags& Flags, Integer& ChildPos)
{
    Flags = 0;
    // A prefix byte has 0xF in the high nibble and the flags in the low one, so 0xF2 gives Flags
    // 2. Any other byte starts the next value and stays unread.
    if ((NextValue() & 0xF0) != 0xF0)
        return;
    Flags = ReadValue() & 0x0F;
    if (Flags & ffChildPos)
        ChildPos = ReadInteger();
}

std::string TValueReader::ReadStr()
{
    // The length is one unsigned byte, so at most 255 characters; a zero byte gives an empty
    // string, which vaSet uses as its terminator.
    const size_t length = static_cast<Byte>(Take(1)[0]);
    return std::string(Take(length));
}

Integer TValueReader::ReadInteger()
{
    const TValueType type = NextValue();
    // Only tags of 32 bits or less pass, so the narrowing cast on return cannot drop bits; vaInt64
    // raises here even when its value would fit.
    if (type != vaInt8 && type != vaInt16 && type != vaInt32)
        Unexpected(type);
    return static_cast<Integer>(ReadInt64());
}

Int64 TValueReader::ReadInt64()
{
    switch (const TValueType type = ReadValue()) {
    case vaInt8: return ReadRaw<std::int8_t>();
    case vaInt16: return ReadRaw<std::int16_t>();
    case vaInt32: return ReadRaw<std::int32_t>();
    case vaInt64: return ReadRaw<std::int64_t>();
    // This steps back over the tag already read, so the error offset names it; ReadFloat,
    // ReadWideString and ReadIdent do the same.
    default: --pos; Unexpected(type);
    }
}

double TValueReader::ReadFloat()
{
    switch (const TValueType type = ReadValue()) {
    case vaExtended: {
        TExtendedBytes bytes;
        // The 10-byte extended value is copied out whole and then narrowed to double.
        std::memcpy(bytes.data(), Take(bytes.size()).data(), bytes.size());
        return ExtendedToDouble(bytes);
    }
    case vaDouble: return ReadRaw<double>();
    default: --pos; Unexpected(type);
    }
}

float TValueReader::ReadSingle()
{
    CheckValue(vaSingle);
    return ReadRaw<float>();
}

Currency TValueReader::ReadCurrency()
{
    CheckValue(vaCurrency);
    return Currency{ReadRaw<std::int64_t>()};
}

double TValueReader::ReadDate()
{
    CheckValue(vaDate);
    return ReadRaw<double>();
}

bool TValueReader::IsWideString() const
{
    const TValueType type = NextValue();
    return type == vaWString || type == vaUTF8String;
}

std::string TValueReader::ReadString()
{
    // The tag is only peeked here, so the wide branch can leave it for ReadWideString to check.
    switch (const TValueType type = NextValue()) {
    case vaString: ++pos; return ReadStr();
    case vaLString: ++pos; return std::string(Take(ReadLength()));
    case vaWString:
    // Wide text is read as UTF-16 and then brought down to Windows-1252.
    case vaUTF8String: return WideToCp1252(ReadWideString());
    default: Unexpected(type);
    }
}

namespace {

// One character of UTF-8; a malformed sequence gives U+FFFD, which the code
// page conversion then shows as "?".
char32_t DecodeUtf8(std::string_view Text, size_t& I)
{
    // A byte below 0x80 is a whole character.
    const unsigned char lead = static_cast<unsigned char>(Text[I++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t code;
    // Continuation bytes (0x80 to 0xBF) and leads of 0xF8 and up cannot start a sequence.
    if (lead >= 0xF8 || lead < 0xC0)
        return 0xFFFD;
    if (lead >= 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else {
        extra = 1;
        code = lead & 0x1F;
    }
    for (; extra > 0; --extra) {
        if (I >= Text.size() || (static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(Text[I++]) & 0x3F);
    }
    // A lead of 0xF5 to 0xF7 can build values above U+10FFFF, and those are replaced too.
    return code > 0x10FFFF ? 0xFFFD : code;
}

std::u16string Utf8ToWide(std::string_view Text)
{
    std::u16string wide;
    for (size_t i = 0; i < Text.size();) {
        const char32_t code = DecodeUtf8(Text, i);
        // Code points above the BMP become a surrogate pair. For U+1F600, 0x1F600 - 0x10000 =
        // 0xF600; 0xF600 >> 10 = 0x3D gives 0xD83D, and 0xF600 & 0x3FF = 0x200 gives 0xDE00.
        if (code >= 0x10000) {
            wide.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else
            wide.push_back(static_cast<char16_t>(code));
    }
    return wide;
}

} // namespace

std::u16string TValueReader::ReadWideString()
{
    const TValueType type = ReadValue();
    if (type == vaUTF8String)
        return Utf8ToWide(Take(ReadLength()));
    if (type != vaWString) {
        --pos;
        Unexpected(type);
    }
    const std::int32_t count = ReadRaw<std::int32_t>();
    // The unit count is compared with half the remaining bytes before it is doubled, so count * 2
    // cannot overflow and the u16string is never sized beyond the data.
    if (count < 0 || static_cast<size_t>(count) > (data.size() - pos) / 2)
        throw EReadError(Consts::SReadError);
    const std::string_view bytes = Take(static_cast<size_t>(count) * 2);
    std::u16string wide(static_cast<size_t>(count), u'\0');
    // Each unit is two bytes, low byte first: 0x41 0x00 gives u'A'.
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(static_cast<Byte>(bytes[2 * i]) | (static_cast<Byte>(bytes[2 * i + 1]) << 8));
    return wide;
}

std::string TValueReader::ReadIdent()
{
    switch (const TValueType type = ReadValue()) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    case vaNull: return "Null";
    default: --pos; Unexpected(type);
    }
}

std::string TValueReader::ReadBinary()
{
    CheckValue(vaBinary);
    return std::string(Take(ReadLength()));
}

void TValueReader::SkipValue()
{
    SkipValue(0);
}

void TValueReader::SkipValue(int Depth)
{
    // The limit stops a deeply nested hostile stream from exhausting the stack through recursion.
    if (Depth > MaxStreamNesting)
        throw EReadError(Consts::SNestingTooDeep);
    switch (const TValueType type = NextValue()) {
    case vaList:
        ++pos;
        while (!EndOfList())
            SkipValue(Depth + 1);
        ReadListEnd();
        return;
    case vaInt8: case vaInt16: case vaInt32: case vaInt64: ReadInt64(); return;
    case vaExtended: case vaDouble: ReadFloat(); return;
    case vaSingle: ReadSingle(); return;
    case vaCurrency: ReadCurrency(); return;
    case vaDate: ReadDate(); return;
    case vaString: case vaLString: ReadString(); return;
    case vaWString: case vaUTF8String: ReadWideString(); return;
    case vaIdent: case vaFalse: case vaTrue: case vaNil: case vaNull: ReadIdent(); return;
    case vaBinary: ReadBinary(); return;
    case vaSet:
        ++pos;
        // A set is a run of short strings ended by an empty one.
        while (!ReadStr().empty()) {
        }
        return;
    case vaCollection:
        ++pos;
        while (!EndOfList()) {
            // A collection item may start with an integer index. A list of name-value pairs
            // follows, ended by vaNull, and one more vaNull ends the whole collection.
            if (NextValue() == vaInt8 || NextValue() == vaInt16 || NextValue() == vaInt32)
                ReadInteger();
            CheckValue(vaList);
            while (!EndOfList()) {
                ReadStr();
                SkipValue(Depth + 1);
            }
            ReadListEnd();
        }
        ReadListEnd();
        return;
    default: Unexpected(type);
    }
}
