// The ready character handlers and scanning routines of the table-driven
// parser. Each stops at the end of the text as well as at #0.
#include "foundation/dc_parser.h"

#include "foundation/parser_styles.h"

namespace {

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

} // namespace

bool IsTextChar(char C)
{
    return static_cast<unsigned char>(C) > 31 || C == '\t';
}

void TCustomDCParser::SkipDigits()
{
    while (IsDigit(CharAt()))
        ++Source;
}

void TCustomDCParser::SkipTo(char Ch)
{
    while (!AtStop() && *Source != Ch)
        ++Source;
}

Integer TCustomDCParser::ScanNumber()
{
    SkipDigits();
    Integer result = IntegerStyle;
    // A dot starts a fraction only when a digit follows: "1.5" is a float, while "1." scans as an
    // integer and leaves the dot for the next token.
    if (CharAt() == '.' && IsDigit(CharAt(1))) {
        ++Source;
        SkipDigits();
        result = FloatStyle;
    }
    // The exponent marker is taken even when no digits follow, so "2e" scans as a float.
    if (CharAt() == 'E' || CharAt() == 'e') {
        ++Source;
        if (CharAt() == '+' || CharAt() == '-')
            ++Source;
        SkipDigits();
        result = FloatStyle;
    }
    return result;
}

Integer TCustomDCParser::SingleCharToken()
{
    ++Source;
    return DelimiterStyle;
}

Integer TCustomDCParser::LineEnd(char Partner)
{
    ++Source;
    // A CR LF or LF CR pair counts as one line end: "\r\n" advances two characters and one line.
    if (CharAt() == Partner)
        ++Source;
    SetLineNumber(GetLineIndex() + 1);
    LineStart = Source;
    // -1 reports no token, so Tokenize goes on after the line end.
    return -1;
}

Integer TCustomDCParser::CRHandler()
{
    return LineEnd('\n');
}

Integer TCustomDCParser::LFHandler()
{
    return LineEnd('\r');
}

Integer TCustomDCParser::SkipBraceComment()
{
    // Stops at '}', at the end of the text, or at any control character other than tab, so a line
    // end ends the scan; state 1 then carries the comment on to the next line.
    while (!AtStop() && *Source != '}' && IsTextChar(*Source))
        ++Source;
    if (CharAt() == '}') {
        ++Source;
        SetState(0);
    } else {
        SetState(1);
    }
    return CommentStyle;
}
