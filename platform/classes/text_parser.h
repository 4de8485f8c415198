// The tokenizer of the component stream's text form: symbols, integers
// (decimal or "$" hex), floats with an optional type suffix (s, c, d),
// strings made of quoted runs and #n codes, and single characters. Errors
// raise EParserError "<message> on line <n>".
#pragma once

#include "platform/classes/types.h"

#include <string>
#include <string_view>

// Token codes below the printable range; every other token is its character.
inline constexpr char toEOF = 0;
inline constexpr char toSymbol = 1;
inline constexpr char toString = 2;
inline constexpr char toInteger = 3;
inline constexpr char toFloat = 4;
// A string with a #n code above 127: kept as UTF-16 units.
inline constexpr char toWString = 5;

class TParser {
public:
    explicit TParser(std::string_view Text);

    char Token() const { return token; }
    char NextToken();
    Integer SourceLine() const { return tokenLine; }
    size_t SourcePos() const { return pos; }

    // The symbol or number as written (a float without its suffix), or the
    // string's value.
    std::string TokenString() const;
    std::u16string TokenWideString() const { return wide; }
    Int64 TokenInt() const;
    double TokenFloat() const;
    // 's', 'c', 'd' or 0.
    char FloatType() const { return floatType; }
    // A symbol with ".symbol" continuations, as component references are.
    std::string TokenComponentIdent();
    bool TokenSymbolIs(std::string_view Symbol) const;

    void CheckToken(char Expected) const;
    void CheckTokenSymbol(std::string_view Symbol) const;
    [[noreturn]] void Error(const std::string& Message) const;
    // For a fault found once the parser has moved past the token at fault.
    [[noreturn]] void Error(const std::string& Message, Integer Line) const;

    // With the token at "{": appends the hex pairs up to "}" as bytes and
    // leaves the token at "}".
    void HexToBinary(std::string& Out);

private:
    void SkipBlanks();
    char ScanString();
    char ScanNumber();
    void AddCode(unsigned Code);
    bool AtEnd() const { return pos >= text.size(); }
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(text[pos]); }

    std::string_view text;
    size_t pos = 0;
    Integer line = 1;
    Integer tokenLine = 1;
    char token = toEOF;
    size_t tokenStart = 0;
    char floatType = 0;
    std::string bytes;  // the string token, 8-bit
    std::u16string wide; // the same as UTF-16
};
