#include "editor/rtf_parser.h"

#include "platform/classes/string_list.h"
#include "platform/classes/text_utils.h"

#include <algorithm>
#include <cstdint>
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

bool IsWordChar(char C)
{
    return C == '*' || C == '_' || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool IsBinaryWord(std::string_view Word)
{
    return Word.size() == 4 && Word[1] == 'b' && Word[2] == 'i' && Word[3] == 'n';
}

// A control word: a backslash and word characters.
bool IsControlWord(std::string_view Word)
{
    return !Word.empty() && Word.front() == '\\' && std::all_of(Word.begin() + 1, Word.end(), IsWordChar);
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
    OwnHandlers = GetHandlerChanges();
}

void TDCRtfParser::ResWordsChanged()
{
    TCustomDCParser::ResWordsChanged();
    PeekedAt = nullptr;
    FlatWords.clear();
    LongWords = false;
    TStringList* words = GetReservedWords();
    for (Integer i = 0; i < words->GetCount(); ++i) {
        const std::string word = Trim(words->Get(i));
        const Integer index = FindReservedWord(word);
        // Nothing else can come as a control word token.
        if (!IsControlWord(word) || index < 0)
            continue;
        if (word.size() > MaxFlatLength) {
            LongWords = true;
            continue;
        }
        FlatWords.push_back({Flatten(word), word.size(), index});
    }
    std::stable_sort(FlatWords.begin(), FlatWords.end(),
                     [](const TFlatWord& A, const TFlatWord& B) { return A.Length < B.Length; });
    size_t at = 0;
    for (size_t length = 0; length < Lengths.size(); ++length) {
        while (at < FlatWords.size() && FlatWords[at].Length < length)
            ++at;
        Lengths[length] = static_cast<uint16_t>(at);
    }
}

// Built in registers: bytes stored one by one and loaded as a number stall
// the load. Setting bit 5 lowers the letters and keeps the backslash and
// the other word characters apart from every letter and each other.
TDCRtfParser::TFlatText TDCRtfParser::Flatten(std::string_view Word)
{
    TFlatText flat{};
    for (size_t i = 0; i < Word.size(); ++i)
        flat[i / 8] |= uint64_t(static_cast<unsigned char>(Word[i]) | 0x20u) << (8 * (i % 8));
    return flat;
}

Integer TDCRtfParser::FindControlWord(std::string_view Word) const
{
    if (Word.size() > MaxFlatLength)
        return LongWords ? FindReservedWord(Word) : -1;
    const TFlatText lowered = Flatten(Word);
    for (size_t i = Lengths[Word.size()]; i < Lengths[Word.size() + 1]; ++i)
        if (FlatWords[i].Lowered[0] == lowered[0] && FlatWords[i].Lowered[1] == lowered[1])
            return FlatWords[i].Index;
    return -1;
}

Integer TDCRtfParser::Tokenize()
{
    if (!OwnRows())
        return TCustomDCParser::Tokenize();
    Integer result = -1;
    while (result == -1) {
        TokenStart = Source;
        if (AtStop()) {
            result = rtEnd;
            break;
        }
        const char c = *Source;
        if (c == '{')
            result = GroupStart();
        else if (c == '}')
            result = GroupEnd();
        else if (c == '\\')
            result = Backslash();
        else if (IsDigit(c))
            result = Number();
        else if (c == '\r')
            result = CRHandler();
        else if (c == '\n')
            result = LFHandler();
        else if (static_cast<unsigned char>(c) >= 32 || c == '\t')
            result = TextRun();
        else
            ++Source;
    }
    Token = result;
    return result;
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

std::string_view TDCRtfParser::PeekControlWord(Integer& Index)
{
    Index = -1;
    // The tokenizer skips the control characters but tab, and stops at #0.
    const char* p = Source;
    while (p != TextEnd && *p != '\0' && *p != '\t' && static_cast<unsigned char>(*p) < 32)
        ++p;
    if (p == TextEnd || *p != '\\')
        return {};
    const char* start = p++;
    while (p != TextEnd && IsWordChar(*p))
        ++p;
    const std::string_view word(start, static_cast<size_t>(p - start));
    Index = FindControlWord(word);
    PeekedAt = start;
    PeekedEnd = p;
    PeekedIndex = Index;
    return word;
}

bool TDCRtfParser::TakePeekedWord()
{
    if (PeekedAt != Source || PeekedIndex < 0 || !OwnRows() || IsBinaryWord({PeekedAt, size_t(PeekedEnd - PeekedAt)}))
        return false;
    TokenStart = Source;
    Source = PeekedEnd;
    WordIndex = ResWordId = PeekedIndex;
    Token = rtKnownWord;
    return true;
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
    if (IsBinaryWord(word)) {
        SkipBinary();
        return -1;
    }
    WordIndex = TokenStart == PeekedAt ? PeekedIndex : FindControlWord(word);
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
