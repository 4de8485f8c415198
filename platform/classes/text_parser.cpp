/*
 * Splits a text into symbols, strings, integers, floats and single-character tokens, one token
 * ahead. The constructor reads the first token, NextToken advances, and the Token accessors read
 * the current token. That read takes either the source from tokenStart to pos or the decoded
 * string buffers. Each error throws EParserError carrying the line number. String tokens build a
 * byte copy and a UTF-16 copy together, and one code above 127 makes the token a wide string.
 */
#include "platform/classes/text_parser.h"

#include "platform/classes/char_set.h"
#include "platform/classes/code_page.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/real_scan.h"
#include "platform/classes/text_case.h"

namespace {

constexpr const char* NullCharacter = "Null character in text";

bool IsSymbolStart(unsigned char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}

bool IsSymbolChar(unsigned char C)
{
    return IsSymbolStart(C) || (C >= '0' && C <= '9');
}

bool IsHexDigit(unsigned char C)
{
    return IsAsciiDigit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

unsigned HexValue(unsigned char C)
{
    return IsAsciiDigit(C) ? C - '0' : (C | 0x20) - 'a' + 10;
}

} // namespace

TParser::TParser(std::string_view Text) : text(Text)
{
    NextToken();
}

void TParser::Error(const std::string& Message) const
{
    Error(Message, tokenLine);
}

void TParser::Error(const std::string& Message, Integer Line) const
{
    throw EParserError(Format(Consts::SParseError, {Message, Line}));
}

void TParser::SkipBlanks()
{
    // Bytes 1 to space are blanks. NUL is not, so NextToken sees it and raises an error. Lines are
    // counted at LF only.
    while (!AtEnd() && Peek() >= 1 && Peek() <= ' ') {
        if (Peek() == '\n')
            ++line;
        ++pos;
    }
}

char TParser::NextToken()
{
    SkipBlanks();
    // The line and start are taken after the blanks, so errors and TokenString refer to the token
    // itself.
    tokenLine = line;
    tokenStart = pos;
    // Cleared so a suffix from an earlier float cannot shorten this token's text.
    floatType = 0;
    const unsigned char c = Peek();
    if (AtEnd())
        token = toEOF;
    else if (c == 0)
        Error(NullCharacter); // not the end: a text that stops here is malformed
    else if (IsSymbolStart(c)) {
        while (IsSymbolChar(Peek()))
            ++pos;
        token = toSymbol;
    } else if (c == '#' || c == '\'')
        token = ScanString();
    else if (c == '$') {
        // A '$' followed by hex digits becomes toInteger, and the token text keeps the '$'.
        ++pos;
        while (IsHexDigit(Peek()))
            ++pos;
        token = toInteger;
    } else if (c == '-' || IsAsciiDigit(c))
        token = ScanNumber();
    else {
        ++pos;
        // Any other byte is a token of its own, and its character code is the token value.
        token = static_cast<char>(c);
    }
    return token;
}

char TParser::ScanNumber()
{
    // The first character, a '-' or a digit, is taken without any check.
    ++pos;
    while (IsAsciiDigit(Peek()))
        ++pos;
    char result = toInteger;
    // Any run of digits, '.', 'e', 'E', '+' and '-' after the leading digits makes a float,
    // without checking its shape. TokenFloat's conversion rejects a malformed one. Example: 1.5e-3
    // scans as toFloat and 12 as toInteger.
    while (IsAsciiDigit(Peek()) || Peek() == '.' || Peek() == 'e' || Peek() == 'E' || Peek() == '+' || Peek() == '-') {
        ++pos;
        result = toFloat;
    }
    // A suffix s, c or d, in either case, forces toFloat and is kept in floatType. TokenString
    // leaves the suffix out, so 12d gives the text 12.
    const unsigned char suffix = static_cast<unsigned char>(Peek() | 0x20);
    if (!AtEnd() && (suffix == 's' || suffix == 'c' || suffix == 'd')) {
        floatType = static_cast<char>(suffix);
        ++pos;
        return toFloat;
    }
    return result;
}

void TParser::AddCode(unsigned Code)
{
    // Each code goes into both buffers. bytes keeps only the low 8 bits of a code, while wide
    // keeps all 16.
    bytes += static_cast<char>(Code);
    wide += static_cast<char16_t>(Code);
}

char TParser::ScanString()
{
    bytes.clear();
    wide.clear();
    bool isWide = false;
    for (;;) {
        if (Peek() == '#') {
            ++pos;
            if (!IsAsciiDigit(Peek()))
                Error(Consts::SInvalidString);
            unsigned code = 0;
            while (IsAsciiDigit(Peek())) {
                // The check runs after each digit, so a long run of digits cannot grow code past
                // 65535 unnoticed. Example: #65 adds 'A'.
                code = code * 10 + (Peek() - '0');
                if (code > 0xFFFF)
                    Error(Consts::SInvalidString);
                ++pos;
            }
            // A single code above 127 anywhere makes the whole token toWString.
            isWide = isWide || code > 127;
            AddCode(code);
        } else if (Peek() == '\'') {
            ++pos;
            for (;;) {
                // A quoted run may not cross a line break, hold NUL or stay open at the end of the
                // text.
                if (AtEnd() || Peek() == 0 || Peek() == '\r' || Peek() == '\n')
                    Error(Consts::SInvalidString);
                // A doubled quote is one literal quote. A single quote closes the run, and a
                // following # or quote continues the same token. Example: 'it''s'#33 gives it's!.
                if (Peek() == '\'') {
                    ++pos;
                    if (Peek() != '\'')
                        break;
                }
                bytes += text[pos];
                // bytes takes the quoted byte as it is, while wide takes its Cp1252ToWide
                // conversion. # codes go into wide unconverted.
                wide += Cp1252ToWide(text.substr(pos, 1));
                ++pos;
            }
        } else
            break;
    }
    return isWide ? toWString : toString;
}

std::string TParser::TokenString() const
{
    // String tokens answer their decoded content rather than the source text with its quotes and #
    // codes.
    if (token == toString)
        return bytes;
    if (token == toWString)
        return WideToCp1252(wide);
    // A nonzero floatType marks a one-byte suffix that pos has already passed, so that byte is cut
    // off.
    const size_t end = floatType ? pos - 1 : pos;
    return std::string(text.substr(tokenStart, end - tokenStart));
}

Int64 TParser::TokenInt() const
{
    const std::string digits = TokenString();
    Int64 value = 0;
    if (Val(digits, value) != 0)
        Error(Format(Consts::SInvalidInteger, {digits}));
    return value;
}

double TParser::TokenFloat() const
{
    const std::string digits = TokenString();
    double value = 0;
    if (!TryStrToFloat(digits, value))
        Error(Format(Consts::SInvalidFloat, {digits}));
    return value;
}

std::string TParser::TokenComponentIdent()
{
    CheckToken(toSymbol);
    std::string ident = TokenString();
    // Joins dotted names. A dot counts only when a symbol start follows it directly, so blanks
    // around the dot end the identifier. pos steps over the dot before NextToken reads the next
    // part.
    while (Peek() == '.' && pos + 1 < text.size() && IsSymbolStart(static_cast<unsigned char>(text[pos + 1]))) {
        ++pos;
        NextToken();
        ident += '.';
        ident += TokenString();
    }
    return ident;
}

bool TParser::TokenSymbolIs(std::string_view Symbol) const
{
    // Symbols compare ignoring ASCII letter case.
    return token == toSymbol && SameText(TokenString(), Symbol);
}

void TParser::CheckToken(char Expected) const
{
    if (token == Expected)
        return;
    // Error throws, so no case falls through into the next.
    switch (Expected) {
    case toSymbol: Error(Consts::SIdentifierExpected);
    case toString:
    case toWString: Error(Consts::SStringExpected);
    case toInteger:
    case toFloat: Error(Consts::SNumberExpected);
    default: Error(Format(Consts::SCharExpected, {Expected}));
    }
}

void TParser::CheckTokenSymbol(std::string_view Symbol) const
{
    if (!TokenSymbolIs(Symbol))
        Error(Format(Consts::SSymbolExpected, {std::string(Symbol)}));
}

void TParser::HexToBinary(std::string& Out)
{
    SkipBlanks();
    // Reads pairs of hex digits up to the closing brace, with blanks allowed between pairs but not
    // inside a pair. The final NextToken makes '}' the current token. Example: 0A ff appends the
    // bytes 0x0A and 0xFF.
    while (Peek() != '}') {
        if (pos + 1 >= text.size() || !IsHexDigit(Peek()) ||
            !IsHexDigit(static_cast<unsigned char>(text[pos + 1]))) {
            // The line moves to where the bad digits are, so the error points there rather than at
            // the token where the run began.
            tokenLine = line;
            Error(Consts::SInvalidBinary);
        }
        Out += static_cast<char>(HexValue(Peek()) << 4 | HexValue(static_cast<unsigned char>(text[pos + 1])));
        pos += 2;
        SkipBlanks();
    }
    NextToken();
}
