#include "editor/rtf_parser.h"

#include "platform/classes/string_list.h"
#include "platform/classes/text_utils.h"

#include <algorithm>
#include <emmintrin.h>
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

bool IsBinaryWord(std::string_view Word)
{
    return Word.size() == 4 && Word[1] == 'b' && Word[2] == 'i' && Word[3] == 'n';
}

// Only for a byte known to be a hexadecimal digit.
int HexValue(char C)
{
    return C <= '9' ? C - '0' : (C | 0x20) - 'a' + 10;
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
    LongWords = false;
    TStringList* words = GetReservedWords();
    size_t slots = 64;
    while (slots < 2 * static_cast<size_t>(words->GetCount()))
        slots *= 2;
    FlatWords.assign(slots, TFlatWord());
    FlatMask = slots - 1;
    for (Integer i = 0; i < words->GetCount(); ++i) {
        const std::string word = Trim(words->Get(i));
        const Integer index = FindReservedWord(word);
        // Nothing else can come as a control word token.
        const bool controlWord = !word.empty() && word.front() == '\\' &&
                                 std::all_of(word.begin() + 1, word.end(), [](char C) { return Is(C, ccWord); });
        if (!controlWord || index < 0)
            continue;
        if (word.size() > MaxFlatLength) {
            LongWords = true;
            continue;
        }
        const TFlatText lowered = Flatten(word);
        size_t at = FlatHash(lowered) & FlatMask;
        while (FlatWords[at].Index >= 0 && FlatWords[at].Lowered != lowered)
            at = (at + 1) & FlatMask;
        if (FlatWords[at].Index < 0)
            FlatWords[at] = {lowered, index};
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
    return FindFlatWord(Word, Word.size() > MaxFlatLength ? TFlatText{} : Flatten(Word));
}

Integer TDCRtfParser::FindFlatWord(std::string_view Word, const TFlatText& Lowered) const
{
    if (Word.size() > MaxFlatLength)
        return LongWords ? FindReservedWord(Word) : -1;
    if (FlatWords.empty())
        return -1;
    for (size_t at = FlatHash(Lowered) & FlatMask;; at = (at + 1) & FlatMask) {
        const TFlatWord& slot = FlatWords[at];
        if (slot.Index < 0 || (slot.Lowered[0] == Lowered[0] && slot.Lowered[1] == Lowered[1]))
            return slot.Index;
    }
}

// Sixteen bytes are tested at once where the text holds them: a word is
// mostly short, and a byte-by-byte loop mispredicted its own end.
const char* TDCRtfParser::ScanWord(const char* P, TFlatText& Lowered) const
{
    Lowered = {};
    const char* end = P + 1;
    if (static_cast<size_t>(TextEnd - P) >= MaxFlatLength) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
        const __m128i lowered = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i fromA = _mm_sub_epi8(lowered, _mm_set1_epi8('a'));
        const __m128i letter = _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(25)), fromA);
        const __m128i other = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('*')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_')));
        // Bit i set where byte i ends the word; the backslash is not a
        // word character, so byte 0 is left out.
        const unsigned stops = ~unsigned(_mm_movemask_epi8(_mm_or_si128(letter, other))) & 0xFFFEu;
        end = P + MaxFlatLength;
        const bool fits = stops != 0 || end == TextEnd || !Is(*end, ccWord);
        if (fits) {
            const unsigned length = stops != 0 ? static_cast<unsigned>(__builtin_ctz(stops)) : MaxFlatLength;
            alignas(16) uint64_t flat[2];
            _mm_store_si128(reinterpret_cast<__m128i*>(flat), lowered);
            const auto keep = [](unsigned Bytes) { return Bytes >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * Bytes)) - 1; };
            Lowered = {flat[0] & keep(length), flat[1] & keep(length > 8 ? length - 8 : 0)};
            return P + length;
        }
    } else {
        Lowered[0] = uint64_t(static_cast<unsigned char>(*P) | 0x20u);
        for (size_t n = 1; end != TextEnd && Is(*end, ccWord); ++end, ++n)
            Lowered[n / 8] |= uint64_t(static_cast<unsigned char>(*end) | 0x20u) << (8 * (n % 8));
        return end;
    }
    // Longer than the flat table holds: only its end is wanted.
    while (end != TextEnd && Is(*end, ccWord))
        ++end;
    return end;
}

Integer TDCRtfParser::Tokenize()
{
    return NextToken();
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
    const char* start = p;
    TFlatText lowered;
    p = ScanWord(p, lowered);
    const std::string_view word(start, static_cast<size_t>(p - start));
    Index = FindFlatWord(word, lowered);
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

Integer TDCRtfParser::Number()
{
    return ScanNumber();
}

bool TDCRtfParser::AtCharEscape() const
{
    return CharAt() == '\\' && CharAt(1) == '\'' && Is(CharAt(2), ccHex) && Is(CharAt(3), ccHex);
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
        Source += Is(CharAt(2), ccHex) ? 3 : 2;
        return -1;
    }
    LastChar = static_cast<char>(HexValue(CharAt(2)) * 16 + HexValue(CharAt(3)));
    Source += 4;
    return rtChar;
}

Integer TDCRtfParser::ControlWord()
{
    TFlatText lowered;
    Source = ScanWord(Source, lowered);
    const std::string_view word = TokenText();
    if (IsBinaryWord(word)) {
        SkipBinary();
        return -1;
    }
    WordIndex = TokenStart == PeekedAt ? PeekedIndex : FindFlatWord(word, lowered);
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
    const bool negative = CharAt() == '-' && Is(CharAt(1), ccDigit);
    if (!negative && !Is(CharAt(), ccDigit))
        return false;
    if (negative)
        ++Source;
    Int64 value = 0;
    while (Is(CharAt(), ccDigit)) {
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
