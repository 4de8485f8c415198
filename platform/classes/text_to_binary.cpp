#include "platform/classes/consts.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/exception.h"
#include "platform/classes/extended_float.h"
#include "platform/classes/format.h"
#include "platform/classes/object_text.h"
#include "platform/classes/text_parser.h"
#include "platform/classes/value_writer.h"

#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr size_t ShortStringLimit = 255;
constexpr size_t UnprefixedClassLimit = 0xEF;

class TTextToBinary {
public:
    explicit TTextToBinary(std::string_view Text) : parser(Text), writer(out) {}

    std::string Convert()
    {
        if (parser.Token() == toEOF)
            return {};
        writer.WriteSignature();
        try {
            ConvertObject(0);
        } catch (const EParserError&) {
            throw;
        } catch (const Exception& E) {
            // A value the binary form cannot hold (a currency out of range)
            // is refused as the text's own error, with its line.
            parser.Error(E.GetMessage());
        }
        return std::move(out);
    }
    size_t Consumed() const { return parser.SourcePos(); }

private:
    void Deeper(int Depth) const
    {
        if (Depth > MaxStreamNesting)
            parser.Error(Consts::SNestingTooDeep);
    }

    void ConvertObject(int Depth);
    void ConvertHeader(TFilerFlags Flags);
    std::pair<std::string, Integer> TakeName();
    void CheckLength(const char* What, const std::string& Name, size_t Limit, Integer Line) const;
    std::optional<Integer> ConvertOrderModifier();
    void ConvertProperty(int Depth);
    void ConvertValue(int Depth);
    void ConvertString();
    void ConvertFloat();
    void ConvertSet();
    void ConvertCollection(int Depth);

    TParser parser;
    std::string out;
    TValueWriter writer;
};

void TTextToBinary::ConvertObject(int Depth)
{
    Deeper(Depth);
    TFilerFlags flags = 0;
    if (parser.TokenSymbolIs("INHERITED"))
        flags = ffInherited;
    else if (parser.TokenSymbolIs("INLINE"))
        flags = ffInline;
    else
        parser.CheckTokenSymbol("OBJECT");
    parser.NextToken();
    ConvertHeader(flags);
    while (!parser.TokenSymbolIs("END") && !parser.TokenSymbolIs("OBJECT") &&
           !parser.TokenSymbolIs("INHERITED") && !parser.TokenSymbolIs("INLINE"))
        ConvertProperty(Depth);
    writer.WriteListEnd();
    while (!parser.TokenSymbolIs("END"))
        ConvertObject(Depth + 1);
    writer.WriteListEnd();
    parser.NextToken();
}

// The current token as a name, with its line; the parser moves past it.
std::pair<std::string, Integer> TTextToBinary::TakeName()
{
    parser.CheckToken(toSymbol);
    std::pair<std::string, Integer> name{parser.TokenString(), parser.SourceLine()};
    parser.NextToken();
    return name;
}

// Every name in the binary form is a length byte and its bytes; a name that
// does not fit is refused here, by what it is and its line, rather than
// written so that it reads back as something else.
void TTextToBinary::CheckLength(const char* What, const std::string& Name, size_t Limit, Integer Line) const
{
    if (Name.size() > Limit)
        parser.Error(Format(Consts::SNameTooLong, {What, Name, static_cast<Integer>(Limit)}), Line);
}

void TTextToBinary::ConvertHeader(TFilerFlags Flags)
{
    auto [className, classLine] = TakeName();
    std::string objectName;
    if (parser.Token() == ':') {
        CheckLength("Object name", className, ShortStringLimit, classLine);
        objectName = std::move(className);
        parser.NextToken();
        std::tie(className, classLine) = TakeName();
    }
    CheckLength("Class name", className, ShortStringLimit, classLine);
    const std::optional<Integer> position = ConvertOrderModifier();
    if (position)
        Flags |= ffChildPos;
    // A record without a prefix starts with its class name's length byte,
    // and a reader takes a byte of 0xF0 and above there for the prefix.
    if (Flags == 0)
        CheckLength("Class name", className, UnprefixedClassLimit, classLine);
    writer.WritePrefix(Flags, position.value_or(0));
    writer.WriteStr(className);
    writer.WriteStr(objectName);
}

// " [n]" after an object header or a collection's "item"; nothing without.
// The binary form holds any Integer there, negative ones included, and the
// binary-to-text converter writes whatever it holds, so every Integer is
// read back here.
std::optional<Integer> TTextToBinary::ConvertOrderModifier()
{
    if (parser.Token() != '[')
        return std::nullopt;
    parser.NextToken();
    parser.CheckToken(toInteger);
    const Int64 order = parser.TokenInt();
    if (order < std::numeric_limits<Integer>::min() || order > MaxInt)
        parser.Error(Consts::SInvalidPropertyValue);
    parser.NextToken();
    parser.CheckToken(']');
    parser.NextToken();
    return static_cast<Integer>(order);
}

void TTextToBinary::ConvertProperty(int Depth)
{
    auto [name, line] = TakeName();
    while (parser.Token() == '.') {
        parser.NextToken();
        parser.CheckToken(toSymbol);
        name += '.' + parser.TokenString();
        parser.NextToken();
    }
    CheckLength("Property name", name, ShortStringLimit, line);
    writer.WriteStr(name);
    parser.CheckToken('=');
    parser.NextToken();
    ConvertValue(Depth);
}

void TTextToBinary::ConvertValue(int Depth)
{
    Deeper(Depth);
    switch (parser.Token()) {
    case toString:
    case toWString:
        ConvertString(); // leaves the token after the last piece
        return;
    case toSymbol: {
        const Integer line = parser.SourceLine();
        const std::string ident = parser.TokenComponentIdent();
        CheckLength("Identifier", ident, ShortStringLimit, line);
        writer.WriteIdent(ident);
        break;
    }
    case toInteger:
        writer.WriteInteger(parser.TokenInt());
        break;
    case toFloat: ConvertFloat(); break;
    case '[': ConvertSet(); break;
    case '(':
        parser.NextToken();
        writer.WriteListBegin();
        while (parser.Token() != ')') {
            if (parser.Token() == toEOF)
                parser.CheckToken(')');
            ConvertValue(Depth + 1);
        }
        writer.WriteListEnd();
        break;
    case '{': {
        std::string bytes;
        parser.HexToBinary(bytes);
        writer.WriteBinary(bytes);
        break;
    }
    case '<': ConvertCollection(Depth); break;
    default: parser.Error(Consts::SInvalidPropertyValue);
    }
    parser.NextToken();
}

// Pieces joined by "+"; the value is wide when any piece is.
void TTextToBinary::ConvertString()
{
    bool wide = parser.Token() == toWString;
    std::string bytes = parser.TokenString();
    std::u16string units = parser.TokenWideString();
    while (parser.NextToken() == '+') {
        parser.NextToken();
        if (parser.Token() != toWString)
            parser.CheckToken(toString);
        wide = wide || parser.Token() == toWString;
        bytes += parser.TokenString();
        units += parser.TokenWideString();
    }
    if (wide)
        writer.WriteWideString(units);
    else
        writer.WriteString(bytes);
}

void TTextToBinary::ConvertFloat()
{
    const double value = parser.TokenFloat();
    switch (parser.FloatType()) {
    case 's':
        if (!FitsSingle(value))
            throw EMathError(Consts::SOverflow);
        writer.WriteSingle(static_cast<float>(value));
        break;
    // The text holds the currency's scaled integer, exactly when written
    // in digits alone.
    case 'c': {
        Int64 scaled = 0;
        writer.WriteCurrency(Val(parser.TokenString(), scaled) == 0 ? Currency{scaled}
                                                                    : Currency::FromDouble(value / 10000));
        break;
    }
    case 'd': writer.WriteDate(value); break;
    default: writer.WriteFloat(value);
    }
}

void TTextToBinary::ConvertSet()
{
    parser.NextToken();
    writer.WriteValue(vaSet);
    if (parser.Token() != ']') {
        for (;;) {
            if (parser.Token() != toInteger)
                parser.CheckToken(toSymbol);
            CheckLength("Set element", parser.TokenString(), ShortStringLimit, parser.SourceLine());
            writer.WriteStr(parser.TokenString());
            if (parser.NextToken() == ']')
                break;
            parser.CheckToken(',');
            parser.NextToken();
        }
    }
    writer.WriteStr("");
}

void TTextToBinary::ConvertCollection(int Depth)
{
    parser.NextToken();
    writer.WriteValue(vaCollection);
    while (parser.Token() != '>') {
        parser.CheckTokenSymbol("item");
        parser.NextToken();
        if (const std::optional<Integer> order = ConvertOrderModifier())
            writer.WriteInteger(*order);
        writer.WriteListBegin();
        while (!parser.TokenSymbolIs("end"))
            ConvertProperty(Depth + 1);
        writer.WriteListEnd();
        parser.NextToken();
    }
    writer.WriteListEnd();
}

} // namespace

std::string ObjectTextToBinary(std::string_view Text, size_t& Consumed)
{
    TTextToBinary converter(Text);
    std::string result = converter.Convert();
    Consumed = converter.Consumed();
    return result;
}

std::string ObjectTextToBinary(std::string_view Text)
{
    size_t consumed = 0;
    return ObjectTextToBinary(Text, consumed);
}
