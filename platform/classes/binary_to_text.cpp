/*
 * Turns an object stream from its binary form into its text form. After the signature, the root
 * object is written as a header line, then its properties as "Name = value" lines, then its
 * children recursively, then a closing "end". Nest moves the indentation level, two spaces per
 * level, that Indent and NewLine write. The Depth argument, passed down separately, counts
 * objects, lists and collections against MaxStreamNesting.
 */
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/float_text.h"
#include "platform/classes/format.h"
#include "platform/classes/object_text.h"
#include "platform/classes/value_reader.h"

#include <algorithm>
#include <cmath>

namespace {

// Quoted strings longer than this start on a new line and are broken every 64 characters with a
// trailing " +".
constexpr size_t LineLength = 64;
// Currencies whose scaled value has more digits than a double's general
// form keeps are written as their exact scaled integer.
constexpr Int64 ExactCurrencyBeyond = 999999999999999;

// False for the empty string. ConvertSet writes digit-only members such as "3" as they are and
// passes every other member through TextName.
bool IsDigits(std::string_view S)
{
    return !S.empty() && std::all_of(S.begin(), S.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Binary data of 32 bytes or more gets a new line before every 32nd byte, which is 64 hex digits
// per line; shorter data stays on the brace line.
constexpr Integer BytesPerLine = 32;

class TBinaryToText {
public:
    explicit TBinaryToText(std::string_view Binary) : reader(Binary) {}

    // Moves the text out, so each converter serves a single conversion.
    std::string Convert()
    {
        reader.ReadSignature();
        ConvertObject(0);
        return std::move(out);
    }
    size_t Consumed() const { return reader.Position(); }

private:
    void Indent()
    {
        out.append(2 * static_cast<size_t>(level), ' ');
    }
    void NewLine()
    {
        out += "\r\n";
        Indent();
    }
    void Nest(int Delta)
    {
        level += Delta;
    }
    // Depth counts as the text reader counts it: objects, lists and
    // collections, so that nothing is written that it would refuse.
    static void Deeper(int Depth)
    {
        if (Depth > MaxStreamNesting)
            throw EReadError(Consts::SNestingTooDeep);
    }

    void ConvertObject(int Depth);
    void ConvertHeader();
    void ConvertProperty(int Depth);
    void ConvertValue(int Depth);
    void ConvertBinary();
    void ConvertSet();
    void ConvertCollection(int Depth);
    void ConvertString(std::u16string_view Text, bool Wide);

    TValueReader reader;
    std::string out;
    int level = 0;
    std::string objectName;
};

// Properties and children are two lists, each closed by its own end marker. Properties keep Depth
// and children get Depth + 1. Nesting before the properties indents them one level past the
// header, and the closing "end" returns to the header's level.
void TBinaryToText::ConvertObject(int Depth)
{
    Deeper(Depth);
    ConvertHeader();
    Nest(1);
    while (!reader.EndOfList())
        ConvertProperty(Depth);
    reader.ReadListEnd();
    while (!reader.EndOfList())
        ConvertObject(Depth + 1);
    reader.ReadListEnd();
    Nest(-1);
    Indent();
    out += "end\r\n";
}

void TBinaryToText::ConvertHeader()
{
    TFilerFlags flags = 0;
    Integer position = 0;
    reader.ReadPrefix(flags, position);
    const std::string className = TextName(reader.ReadStr(), false);
    objectName = reader.ReadStr();
    if (!objectName.empty())
        TextName(objectName, false);
    Indent();
    // The inherited flag wins over inline. A child position is written in brackets, as in "object
    // Button1: TButton [2]".
    out += flags & ffInherited ? "inherited " : flags & ffInline ? "inline " : "object ";
    if (!objectName.empty())
        out += objectName + ": ";
    out += className;
    if (flags & ffChildPos)
        out += " [" + std::to_string(position) + "]";
    if (objectName.empty())
        objectName = className;
    out += "\r\n";
}

void TBinaryToText::ConvertProperty(int Depth)
{
    Indent();
    const std::string name = reader.ReadStr();
    try {
        out += TextName(name, true) + " = ";
        ConvertValue(Depth);
    } catch (const EReadError& e) {
        // A message that already begins with "Error reading " is passed on unchanged, so it is not
        // wrapped a second time. Any other read error is rethrown naming this object and property.
        if (e.GetMessage().starts_with("Error reading "))
            throw;
        throw EReadError(Format(Consts::SPropertyException, {objectName, ".", name, e.GetMessage()}));
    }
    out += "\r\n";
}

void TBinaryToText::ConvertValue(int Depth)
{
    // Checked for every value, so each list level counts toward the nesting limit.
    Deeper(Depth);
    switch (const TValueType type = reader.NextValue()) {
    case vaList:
        reader.ReadValue();
        out += '(';
        Nest(1);
        while (!reader.EndOfList()) {
            NewLine();
            ConvertValue(Depth + 1);
        }
        reader.ReadListEnd();
        Nest(-1);
        out += ')';
        return;
    case vaInt8: case vaInt16: case vaInt32: case vaInt64:
        out += std::to_string(reader.ReadInt64());
        return;
    case vaExtended: case vaDouble:
        out += FloatToGeneral(TextFloat(reader.ReadFloat()));
        return;
    case vaSingle:
        // The suffixes keep the value type: s for single, c for currency and d for date. Double
        // and extended get no suffix.
        out += FloatToGeneral(TextFloat(reader.ReadSingle())) + "s";
        return;
    case vaCurrency: {
        const Int64 scaled = reader.ReadCurrency().Scaled;
        // The scaled integer is written without dividing. For example, 1000000000000000 is past
        // the limit and is written digit for digit as "1000000000000000c".
        const bool exact = scaled > ExactCurrencyBeyond || scaled < -ExactCurrencyBeyond;
        out += (exact ? std::to_string(scaled) : FloatToGeneral(static_cast<double>(scaled))) + "c";
        return;
    }
    case vaDate:
        out += FloatToGeneral(TextFloat(reader.ReadDate())) + "d";
        return;
    case vaWString: case vaUTF8String:
        ConvertString(reader.ReadWideString(), true);
        return;
    case vaString: case vaLString: {
        const std::string s = reader.ReadString();
        // Bytes are widened one by one. ConvertString's narrow path casts each back to unsigned
        // char, so a byte above 127 comes out unchanged inside quotes.
        ConvertString(std::u16string(s.begin(), s.end()), false);
        return;
    }
    // Identifiers and the False, True, nil and Null values are all written through TextName.
    case vaIdent: case vaFalse: case vaTrue: case vaNil: case vaNull:
        out += TextName(reader.ReadIdent(), true);
        return;
    case vaBinary: ConvertBinary(); return;
    case vaSet: ConvertSet(); return;
    case vaCollection: ConvertCollection(Depth); return;
    default:
        throw EReadError(Format("%s (value type %d)", {Consts::SInvalidPropertyValue, Integer{type}}));
    }
}

// Printable runs in quotes, control characters and the quote as #n (and, in
// wide strings, everything above 127); a new line every 64 characters.
void TBinaryToText::ConvertString(std::u16string_view Text, bool Wide)
{
    if (Text.empty()) {
        out += "''";
        return;
    }
    auto plain = [&](char16_t c) {
        const unsigned code = Wide ? c : static_cast<unsigned char>(c);
        // Narrow strings keep bytes above 127 inside quotes, while wide strings write such
        // characters as #n, so the text stays ASCII.
        return code >= ' ' && code != '\'' && (!Wide || code <= 127);
    };
    Nest(1);
    // Example with 70 plain characters: a new line comes first. A quoted run stops once 64
    // characters have passed since lineStart, then " +" and a new line follow, then a run of the
    // last 6. Each #n counts as one character toward the 64.
    if (Text.size() > LineLength)
        NewLine();
    size_t i = 0, lineStart = 0;
    while (i < Text.size()) {
        bool lineBreak = false;
        if (plain(Text[i])) {
            out += '\'';
            do {
                out += static_cast<char>(Text[i]);
                ++i;
            } while (i < Text.size() && plain(Text[i]) && i - lineStart < LineLength);
            out += '\'';
        } else {
            const unsigned code = Wide ? Text[i] : static_cast<unsigned char>(Text[i]);
            out += "#" + std::to_string(code);
            ++i;
        }
        lineBreak = i - lineStart >= LineLength;
        if (lineBreak && i < Text.size()) {
            out += " +";
            NewLine();
            lineStart = i;
        }
    }
    Nest(-1);
}

void TBinaryToText::ConvertBinary()
{
    const std::string bytes = reader.ReadBinary();
    static const char digits[] = "0123456789ABCDEF";
    out += '{';
    Nest(1);
    const bool multiLine = bytes.size() >= BytesPerLine;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (multiLine && i % BytesPerLine == 0)
            NewLine();
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    Nest(-1);
    out += '}';
}

void TBinaryToText::ConvertSet()
{
    // Skips the set's type tag. Members are read as strings until an empty one, which ends the
    // set.
    reader.ReadValue();
    out += '[';
    for (bool first = true;; first = false) {
        const std::string member = reader.ReadStr();
        if (member.empty())
            break;
        if (!first)
            out += ", ";
        out += IsDigits(member) ? member : TextName(member, false);
    }
    out += ']';
}

void TBinaryToText::ConvertCollection(int Depth)
{
    reader.ReadValue();
    out += '<';
    Nest(1);
    while (!reader.EndOfList()) {
        NewLine();
        out += "item";
        const TValueType next = reader.NextValue();
        // An integer in front of an item's property list is its index, written as "item [n]";
        // ConvertValue consumes it.
        if (next == vaInt8 || next == vaInt16 || next == vaInt32) {
            out += " [";
            ConvertValue(Depth);
            out += ']';
        }
        out += "\r\n";
        reader.CheckValue(vaList);
        Nest(1);
        while (!reader.EndOfList())
            ConvertProperty(Depth + 1);
        reader.ReadListEnd();
        Nest(-1);
        Indent();
        out += "end";
    }
    reader.ReadListEnd();
    Nest(-1);
    out += '>';
}

} // namespace

std::string ObjectBinaryToText(std::string_view Binary, size_t& Consumed)
{
    TBinaryToText converter(Binary);
    std::string result = converter.Convert();
    // Consumed is set only after a complete conversion; if the conversion throws, it keeps its
    // previous value.
    Consumed = converter.Consumed();
    return result;
}

std::string ObjectBinaryToText(std::string_view Binary)
{
    size_t consumed = 0;
    return ObjectBinaryToText(Binary, consumed);
}
