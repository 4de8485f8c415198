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
    std::vector<TFlatWord> flat;
    for (Integer i = 0; i < words->GetCount(); ++i) {
        const std::string word = Trim(words->Get(i));
        const Integer index = FindReservedWord(word);
        // Nothing else can come as a control word token.
        const bool controlWord = !word.empty() && word.front() == '\\' &&
                                 std::all_of(word.begin() + 1, word.end(), [](char C) { return Is(C, ccWord); });
        if (!controlWord || index < 0)
            continue;
        if (word.size() > MaxFlatLength)
            LongWords = true;
        else
            flat.push_back({Flatten(word), index});
    }
    ChooseFlatHash(flat);
    FlatWords.assign(FlatMask + 1, TFlatWord());
    for (const TFlatWord& word : flat) {
        size_t at = FlatHash(word.Lowered[0], word.Lowered[1]) & FlatMask;
        while (FlatWords[at].Index >= 0 && FlatWords[at].Lowered != word.Lowered)
            at = (at + 1) & FlatMask;
        if (FlatWords[at].Index < 0)
            FlatWords[at] = word;
    }
}

// The smallest table at most half full, up to four times that, and the
// first of a fixed series of multipliers that puts no two words in one
// slot; failing that, the last tried (the probe still finds every word).
void TDCRtfParser::ChooseFlatHash(const std::vector<TFlatWord>& Words)
{
    unsigned bits = 6;
    while ((size_t(1) << bits) < 2 * Words.size())
        ++bits;
    // A word listed twice (in two spellings) shares its slot.
    std::vector<const TFlatText*> used;
    for (unsigned tableBits = bits; tableBits <= bits + 2; ++tableBits) {
        FlatShift = 64 - tableBits;
        FlatMask = (size_t(1) << tableBits) - 1;
        for (uint64_t seed = 0; seed < 64; ++seed) {
            FlatMultiplier = (0x9E3779B97F4A7C15u + seed * 0xBF58476D1CE4E5B9u) | 1u;
            used.assign(FlatMask + 1, nullptr);
            bool apart = true;
            for (const TFlatWord& word : Words) {
                const TFlatText*& slot = used[FlatHash(word.Lowered[0], word.Lowered[1]) & FlatMask];
                apart = apart && (!slot || *slot == word.Lowered);
                slot = &word.Lowered;
            }
            if (apart)
                return;
        }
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
    const TFlatText lowered = Word.size() > MaxFlatLength ? TFlatText{} : Flatten(Word);
    return FindFlatWord(Word, lowered[0], lowered[1]);
}

[[gnu::always_inline]] inline Integer TDCRtfParser::FindFlatWord(std::string_view Word, uint64_t Low, uint64_t High) const
{
    if (Word.size() > MaxFlatLength)
        return LongWords ? FindReservedWord(Word) : -1;
    if (FlatWords.empty())
        return -1;
    size_t at = FlatHash(Low, High) & FlatMask;
    // A known word is mostly where it hashes, an unknown one mostly meets
    // an empty slot.
    if (FlatWords[at].Lowered[0] == Low && FlatWords[at].Lowered[1] == High)
        return FlatWords[at].Index;
    for (; FlatWords[at].Index >= 0; at = (at + 1) & FlatMask)
        if (FlatWords[at].Lowered[0] == Low && FlatWords[at].Lowered[1] == High)
            return FlatWords[at].Index;
    return -1;
}

// Sixteen bytes are tested at once where the text holds them: a word is
// mostly short, and a byte-by-byte loop mispredicted its own end. The flat
// form comes back in two registers: stored as one vector and read back as
// two numbers, it stalled the lookup.
[[gnu::always_inline]] inline const char* TDCRtfParser::ScanWord(const char* P, uint64_t& Low, uint64_t& High) const
{
    Low = High = 0;
    const char* end = P + 1;
    if (VectorPathsOn() && static_cast<size_t>(TextEnd - P) >= MaxFlatLength) {
        static_assert(MaxFlatLength == TBytes16::Size);
        const TBytes16 bytes = TBytes16::Load(P);
        const TBytes16 lowered = bytes | TBytes16::Splat(0x20);
        const TBytes16 letter = lowered.Minus('a').AtMost(25);
        // Bit i set where byte i ends the word; the backslash is not a
        // word character, so byte 0 is left out.
        const unsigned stops = ~(letter | bytes.Equal('*') | bytes.Equal('_')).Mask() & (TBytes16::AllBytes - 1);
        end = P + MaxFlatLength;
        const bool fits = stops != 0 || end == TextEnd || !Is(*end, ccWord);
        if (fits) {
            const size_t length = stops != 0 ? FirstMarked(stops) : MaxFlatLength;
            // Sixteen bytes from the table's middle: length bytes of ones.
            static constexpr std::array<uint8_t, 32> Ones = [] {
                std::array<uint8_t, 32> ones{};
                for (size_t i = 0; i < 16; ++i)
                    ones[i] = 0xFF;
                return ones;
            }();
            const TBytes16 flat = lowered & TBytes16::Load(Ones.data() + 16 - length);
            Low = flat.Low64();
            High = flat.High64();
            return P + length;
        }
    } else {
        // The flat form of as much of the word as it holds.
        Low = uint64_t(static_cast<unsigned char>(*P) | 0x20u);
        for (size_t n = 1; end != TextEnd && Is(*end, ccWord) && n < MaxFlatLength; ++end, ++n)
            (n < 8 ? Low : High) |= uint64_t(static_cast<unsigned char>(*end) | 0x20u) << (8 * (n % 8));
        if (end == TextEnd || !Is(*end, ccWord))
            return end;
    }
    // Longer than the flat table holds: only its end is wanted.
    while (end != TextEnd && Is(*end, ccWord))
        ++end;
    return end;
}

const char* TDCRtfParser::ControlWordAt(const char* P, Integer& Index) const
{
    uint64_t low, high;
    const char* end = ScanWord(P, low, high);
    Index = FindFlatWord({P, static_cast<size_t>(end - P)}, low, high);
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
    p = ControlWordAt(p, Index);
    const std::string_view word(start, static_cast<size_t>(p - start));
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
    uint64_t low, high;
    Source = ScanWord(Source, low, high);
    const std::string_view word = TokenText();
    if (IsBinaryWord(word)) {
        SkipBinary();
        return -1;
    }
    WordIndex = TokenStart == PeekedAt ? PeekedIndex : FindFlatWord(word, low, high);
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
