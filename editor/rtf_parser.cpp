#include "editor/rtf_parser.h"

#include "platform/classes/string_list.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* KnownWords[rwCount] = {
    "\\b", "\\blue", "\\cell", "\\cf", "\\colortbl", "\\deff", "\\deflang", "\\endash", "\\f", "\\fonttbl",
    "\\fs", "\\green", "\\highlight", "\\i", "\\line", "\\lquote", "\\nosupersub", "\\par", "\\pard", "\\plain",
    "\\pnf", "\\pnlvlblt", "\\pnlvlbody", "\\pntext", "\\qc", "\\qr", "\\red", "\\row", "\\rquote", "\\rtf",
    "\\strike", "\\sub", "\\super", "\\tab", "\\trowd", "\\u", "\\ul", "\\ulnone", "\\v",
};

// Far beyond 32 bits, so that "beyond 32 bits" stays visible after saturating.
constexpr Int64 ParameterCeiling = Int64(1) << 40;

bool IsStop(char C)
{
    return static_cast<unsigned char>(C) < 32 || C == '\\' || C == '{' || C == '}';
}

bool IsWordChar(char C)
{
    return C == '*' || C == '_' || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

int HexValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

} // namespace

TDCRtfParser::TDCRtfParser(TComponent* AOwner) : TCustomDCParser(AOwner)
{
    TStringList* words = GetReservedWords();
    words->BeginUpdate();
    for (const char* word : KnownWords)
        words->Add(word);
    words->EndUpdate();
    InitStates();
    SetDefaultCharHandler(TSysCharSet::Range(' ', 255) + TSysCharSet("\t"),
                          TCharHandler::Bind<&TDCRtfParser::TextRun>(this));
    SetDefaultCharHandler(TSysCharSet("{"), TCharHandler::Bind<&TDCRtfParser::GroupStart>(this));
    SetDefaultCharHandler(TSysCharSet("}"), TCharHandler::Bind<&TDCRtfParser::GroupEnd>(this));
    SetDefaultCharHandler(TSysCharSet::Range('0', '9'), TCharHandler::Bind<&TDCRtfParser::Number>(this));
    SetDefaultCharHandler(TSysCharSet("\\"), TCharHandler::Bind<&TDCRtfParser::Backslash>(this));
}

std::string_view TDCRtfParser::TakePlainText()
{
    const char* start = Source;
    while (Source != TextEnd && !IsStop(*Source))
        ++Source;
    return {start, static_cast<size_t>(Source - start)};
}

Integer TDCRtfParser::TextRun()
{
    ++Source;
    TakePlainText();
    return rtText;
}

Integer TDCRtfParser::GroupStart()
{
    ++Source;
    const char next = CharAt();
    GroupText = next == '\\' || next == '{' || next == '}' ? std::string_view() : TakePlainText();
    return rtGroupStart;
}

std::string_view TDCRtfParser::PeekControlWord() const
{
    // The tokenizer skips the control characters but tab, and stops at #0.
    const char* p = Source;
    while (p != TextEnd && *p != '\0' && *p != '\t' && static_cast<unsigned char>(*p) < 32)
        ++p;
    if (p == TextEnd || *p != '\\')
        return {};
    const char* start = p++;
    while (p != TextEnd && IsWordChar(*p))
        ++p;
    return {start, static_cast<size_t>(p - start)};
}

Integer TDCRtfParser::GroupEnd()
{
    ++Source;
    return rtGroupEnd;
}

Integer TDCRtfParser::Number()
{
    return ScanNumber();
}

bool TDCRtfParser::AtCharEscape() const
{
    return CharAt() == '\\' && CharAt(1) == '\'' && HexValue(CharAt(2)) >= 0 && HexValue(CharAt(3)) >= 0;
}

Integer TDCRtfParser::Backslash()
{
    const char next = CharAt(1);
    if (next == '\'')
        return CharEscape();
    if (next == '\\' || next == '{' || next == '}') {
        Source += 2;
        TakePlainText();
        return rtText;
    }
    return ControlWord();
}

Integer TDCRtfParser::CharEscape()
{
    if (!AtCharEscape()) {
        // A broken escape is dropped with its one hexadecimal digit; what
        // follows is read as usual.
        Source += HexValue(CharAt(2)) >= 0 ? 3 : 2;
        return -1;
    }
    LastChar = static_cast<char>(HexValue(CharAt(2)) * 16 + HexValue(CharAt(3)));
    Source += 4;
    return rtChar;
}

Integer TDCRtfParser::ControlWord()
{
    ++Source;
    while (IsWordChar(CharAt()))
        ++Source;
    const std::string_view word = TokenText();
    if (word == "\\bin") {
        SkipBinary();
        return -1;
    }
    WordIndex = FindReservedWord(word);
    ResWordId = WordIndex;
    return WordIndex >= 0 ? rtKnownWord : rtUnknownWord;
}

// The bytes of a "\binN" are data, never tokens: a brace or #0 among them
// must not end a group or the text.
void TDCRtfParser::SkipBinary()
{
    Int64 count = 0;
    const bool given = ScanParameter(count);
    if (CharAt() == ' ')
        ++Source;
    const bool rest = given && (count < 0 || count > std::numeric_limits<uint32_t>::max());
    const size_t skip = rest ? Remaining() : std::min<size_t>(Remaining(), static_cast<size_t>(given ? count : 0));
    Source += skip;
}

bool TDCRtfParser::ScanParameter(Int64& Value)
{
    const bool negative = CharAt() == '-' && IsDigit(CharAt(1));
    if (!negative && !IsDigit(CharAt()))
        return false;
    if (negative)
        ++Source;
    Int64 value = 0;
    while (IsDigit(CharAt())) {
        value = std::min(value * 10 + (*Source - '0'), ParameterCeiling);
        ++Source;
    }
    Value = negative ? -value : value;
    return true;
}

bool TDCRtfParser::ReadParameter(Integer& Value)
{
    Int64 value = 0;
    if (!ScanParameter(value))
        return false;
    Value = static_cast<Integer>(std::clamp<Int64>(value, std::numeric_limits<Integer>::min(),
                                                   std::numeric_limits<Integer>::max()));
    return true;
}
