// The tokenizer of Rich Text Format data. Its input comes from other
// programs (the clipboard), so every path stops at the end of the data and
// no number in the data sizes anything.
#pragma once

#include "editor/byte_scan.h"
#include "foundation/dc_parser.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Token codes.
enum TRtfToken : Integer {
    rtEnd = 0,
    rtText = 1,
    rtInteger = 4,
    rtFloat = 5,
    rtKnownWord = 6,
    rtGroupStart = 20,
    rtGroupEnd = 21,
    rtUnknownWord = 22,
    rtChar = 23,
};

// The known control words, by their index in the parser's sorted word list.
enum TRtfWord : Integer {
    rwB, rwBlue, rwCell, rwCf, rwColortbl, rwDeff, rwDeflang, rwEndash, rwF, rwFonttbl,
    rwFs, rwGreen, rwHighlight, rwI, rwLine, rwLquote, rwNosupersub, rwPar, rwPard, rwPlain,
    rwPnf, rwPnlvlblt, rwPnlvlbody, rwPntext, rwQc, rwQr, rwRed, rwRow, rwRquote, rwRtf,
    rwStrike, rwSub, rwSuper, rwTab, rwTrowd, rwU, rwUl, rwUlnone, rwV,
    rwCount
};

class TDCRtfParser : public TCustomDCParser {
    DECLARE_CLASS(TDCRtfParser, TCustomDCParser)
    // What each byte can be, looked up once instead of tested in a chain.
    enum : uint8_t { ccStop = 1, ccWord = 2, ccDigit = 4, ccHex = 8 };
    static constexpr std::array<uint8_t, 256> CharClass = [] {
        std::array<uint8_t, 256> classes{};
        for (int c = 0; c < 256; ++c) {
            uint8_t k = 0;
            if (c < 32 || c == '\\' || c == '{' || c == '}')
                k |= ccStop;
            if (c == '*' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                k |= ccWord;
            if (c >= '0' && c <= '9')
                k |= ccDigit | ccHex;
            if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                k |= ccHex;
            classes[static_cast<size_t>(c)] = k;
        }
        return classes;
    }();
    static bool Is(char C, uint8_t Class) { return CharClass[static_cast<unsigned char>(C)] & Class; }
    // The row of the table each byte starts.
    enum : uint8_t { tcSkipped, tcGroupStart, tcGroupEnd, tcBackslash, tcDigit, tcCR, tcLF, tcText };
    static constexpr std::array<uint8_t, 256> TokenClass = [] {
        std::array<uint8_t, 256> classes{};
        for (int c = 0; c < 256; ++c)
            classes[static_cast<size_t>(c)] = c >= 32 || c == '\t' ? tcText : tcSkipped;
        for (int c = '0'; c <= '9'; ++c)
            classes[static_cast<size_t>(c)] = tcDigit;
        classes['{'] = tcGroupStart;
        classes['}'] = tcGroupEnd;
        classes['\\'] = tcBackslash;
        classes['\r'] = tcCR;
        classes['\n'] = tcLF;
        return classes;
    }();
public:
    explicit TDCRtfParser(TComponent* AOwner);

    // The first stop character at or after P, or the end. Sixteen bytes are
    // tested at once: a loop that stopped on each byte mispredicted the end
    // of nearly every run.
    const char* PlainTextEnd(const char* P) const
    {
        if (VectorPathsOn()) {
            for (; static_cast<size_t>(TextEnd - P) >= TBytes16::Size; P += TBytes16::Size) {
                const TBytes16 bytes = TBytes16::Load(P);
                const unsigned stops =
                    (bytes.AtMost(31) | bytes.Equal('\\') | bytes.Equal('{') | bytes.Equal('}')).Mask();
                if (stops != 0)
                    return P + FirstMarked(stops);
            }
        }
        while (P != TextEnd && !IsStop(*P))
            ++P;
        return P;
    }

    // A new text forgets the last peeked word.
    void SetSource(std::string_view Text)
    {
        PeekedAt = nullptr;
        TCustomDCParser::SetSource(Text);
    }

    // The byte of the last "\'hh" escape.
    char GetLastChar() const { return LastChar; }
    // The index of the last known control word, -1 after an unknown one.
    Integer GetWordIndex() const { return WordIndex; }
    // The text that directly followed the last "{" (consumed with it).
    std::string_view GetGroupText() const { return GroupText; }

    // A control word's numeric parameter at the source position: an
    // optional "-" (only before a digit) and digits, consumed; false when
    // there is none. The value saturates at the 32-bit limits.
    bool ReadParameter(Integer& Value)
    {
        const char* end = ParameterAt(Source, Value);
        const bool given = end != Source;
        Source = end;
        return given;
    }
    // The same read at P, moving nothing: the end of the parameter, P when
    // there is none.
    const char* ParameterAt(const char* P, Integer& Value) const
    {
        Int64 value = 0;
        const char* end = ParameterEnd(P, value);
        if (end != P)
            Value = static_cast<Integer>(std::clamp<Int64>(value, std::numeric_limits<Integer>::min(),
                                                           std::numeric_limits<Integer>::max()));
        return end;
    }
    // The plain text from the source position up to the next stop character
    // (#0 to #31, "\", "{", "}"), consumed.
    std::string_view TakePlainText()
    {
        const char* start = Source;
        Source = PlainTextEnd(Source);
        return {start, static_cast<size_t>(Source - start)};
    }
    static bool IsStop(char C) { return CharClass[static_cast<unsigned char>(C)] & ccStop; }
    // A byte that can follow the backslash of a control word.
    static bool IsWordChar(char C) { return Is(C, ccWord); }
    // A byte that starts a text token (a digit starts a number).
    static bool StartsText(char C) { return TokenClass[static_cast<unsigned char>(C)] == tcText; }
    // The character at the source position (#0 at the end), and a step
    // over it.
    char NextChar() const { return CharAt(); }
    void SkipChar()
    {
        if (Source != TextEnd)
            ++Source;
    }
    // The source position, to tell what directly follows what.
    const char* GetSourcePos() const { return Source; }
    const char* GetLineStartPos() const { return LineStart; }
    // The control word the next token would start with ("\" and its word
    // characters), or nothing, and its index as FindControlWord gives it: a
    // look-ahead that moves nothing. The index is kept for that token.
    std::string_view PeekControlWord(Integer& Index);
    // Takes the known word PeekControlWord found as the next token, when
    // nothing lies between it and the source position: true when taken.
    bool TakePeekedWord();
    // Steps over the blank that ends a control word when it is all the text
    // before the next stop character: the reader drops that blank, so the
    // text token would carry nothing.
    void SkipLoneDelimiter() { Source = LoneDelimiterEnd(Source); }
    const char* LoneDelimiterEnd(const char* P) const
    {
        return P != TextEnd && *P == ' ' && (TextEnd - P == 1 || IsStop(P[1])) ? P + 1 : P;
    }

    // A reader that keeps its position in a register reads the common
    // shapes through these, and hands the position back before it asks for
    // the next token: a position stored and loaded again for every step
    // was most of a token's cost.
    const char* GetTextEnd() const { return TextEnd; }
    // Within the text only.
    void SetSourcePos(const char* P) { Source = P; }
    // The control word starting with the backslash at P (FindControlWord
    // gives Index): its end.
    const char* ControlWordAt(const char* P, Integer& Index) const;
    // "\bin", whose bytes are data (spelled in lower case, as the tokenizer
    // has it).
    static bool IsBinaryWord(std::string_view Word)
    {
        return Word.size() == 4 && Word[1] == 'b' && Word[2] == 'i' && Word[3] == 'n';
    }
    // Steps over the CR or LF at P and its partner, counting the line as
    // the tokenizer does: the position after them.
    const char* LineEndAt(const char* P)
    {
        Source = P;
        if (*P == '\r')
            CRHandler();
        else
            LFHandler();
        return Source;
    }
    // The next character is a "\'" escape with two hexadecimal digits.
    bool AtCharEscape() const;

    // FindReservedWord for a control word as the tokenizer cuts it (a
    // backslash and word characters), without hashing or allocating: every
    // known word lowered, by length, then compared as two numbers.
    Integer FindControlWord(std::string_view Word) const;

    // The tokenizer's own rows are in force.
    bool OwnRows() const { return GetState() == 0 && GetHandlerChanges() == OwnHandlers; }

    // The reader takes every token through here: final and inline, so that
    // its own dispatch on the token folds into the tokenizer's.
    Integer NextToken() final { return OwnRows() ? OwnToken() : TCustomDCParser::Tokenize(); }

protected:
    void ResWordsChanged() override;
    Integer Tokenize() final;

private:
    // The rows of the table as a chain of tests while the table is as the
    // constructor left it: an indirect call per token was most of the cost.
    Integer OwnToken()
    {
        Integer result = -1;
        do {
            TokenStart = Source;
            if (AtStop())
                return Token = rtEnd;
            switch (TokenClass[static_cast<unsigned char>(*Source)]) {
            case tcGroupStart:
                result = GroupStart();
                break;
            case tcGroupEnd:
                result = GroupEnd();
                break;
            case tcBackslash:
                result = Backslash();
                break;
            case tcDigit:
                result = Number();
                break;
            case tcCR:
                result = CRHandler();
                break;
            case tcLF:
                result = LFHandler();
                break;
            case tcText:
                result = TextRun();
                break;
            default:
                ++Source;
                break;
            }
        } while (result == -1);
        return Token = result;
    }
    Integer TextRun()
    {
        ++Source;
        TakePlainText();
        return rtText;
    }
    Integer GroupStart()
    {
        ++Source;
        const char next = CharAt();
        GroupText = next == '\\' || next == '{' || next == '}' ? std::string_view() : TakePlainText();
        return rtGroupStart;
    }
    Integer GroupEnd()
    {
        ++Source;
        return rtGroupEnd;
    }
    Integer Number();
    Integer Backslash();
    Integer CharEscape();
    Integer ControlWord();
    void SkipBinary();
    // Digits with an optional "-", saturated well beyond 32 bits, so that
    // "beyond 32 bits" stays visible.
    bool ScanParameter(Int64& Value)
    {
        const char* end = ParameterEnd(Source, Value);
        const bool given = end != Source;
        Source = end;
        return given;
    }
    // The same at P: the end of the digits, P (and Value untouched) when
    // there are none.
    const char* ParameterEnd(const char* P, Int64& Value) const
    {
        constexpr Int64 ceiling = Int64(1) << 40;
        const char* p = P;
        const bool negative = p != TextEnd && *p == '-';
        p += negative;
        if (p == TextEnd || !Is(*p, ccDigit))
            return P;
        Int64 value = 0;
        do {
            value = std::min(value * 10 + (*p - '0'), ceiling);
            ++p;
        } while (p != TextEnd && Is(*p, ccDigit));
        Value = negative ? -value : value;
        return p;
    }

    char LastChar = '\0';
    Integer WordIndex = -1;
    std::string_view GroupText;

    static constexpr size_t MaxFlatLength = 16;
    // Lowered and padded with #0, eight bytes a number, so two words
    // compare as two numbers.
    using TFlatText = std::array<uint64_t, 2>;
    static_assert(MaxFlatLength == 16);
    static TFlatText Flatten(std::string_view Word);
    // Word, by its flat form (made by Flatten or ScanWord) when it is not
    // longer than the flat table holds.
    Integer FindFlatWord(std::string_view Word, uint64_t Low, uint64_t High) const;
    // The end of the control word starting with the backslash at P, and its
    // flat form when it fits.
    const char* ScanWord(const char* P, uint64_t& Low, uint64_t& High) const;
    // The flat form holds the length too: no word character is #0.
    struct TFlatWord {
        TFlatText Lowered{};
        Integer Index = -1;
    };
    // The multiplier is chosen with the words, so that the known words
    // mostly sit where they hash: a probe that went on mispredicted.
    size_t FlatHash(uint64_t Low, uint64_t High) const
    {
        return static_cast<size_t>(((Low ^ High) * FlatMultiplier) >> FlatShift);
    }
    void ChooseFlatHash(const std::vector<TFlatWord>& Words);
    // Open addressing, at most half full; an empty slot has index -1.
    std::vector<TFlatWord> FlatWords;
    size_t FlatMask = 0;
    uint64_t FlatMultiplier = 0x9E3779B97F4A7C15u;
    unsigned FlatShift = 58;
    // A known word too long for the flat table is looked up the slow way.
    bool LongWords = false;
    // The last word peeked at and its index, so the token that follows does
    // not look it up again.
    const char* PeekedAt = nullptr;
    const char* PeekedEnd = nullptr;
    Integer PeekedIndex = -1;
    // The handler changes after the constructor's rows.
    unsigned OwnHandlers = 0;
};
