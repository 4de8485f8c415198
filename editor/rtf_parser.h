// The tokenizer of Rich Text Format data. Its input comes from other
// programs (the clipboard), so every path stops at the end of the data and
// no number in the data sizes anything.
#pragma once

#include "foundation/dc_parser.h"

#include <string_view>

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
public:
    explicit TDCRtfParser(TComponent* AOwner);

    // The byte of the last "\'hh" escape.
    char GetLastChar() const { return LastChar; }
    // The index of the last known control word, -1 after an unknown one.
    Integer GetWordIndex() const { return WordIndex; }
    // The text that directly followed the last "{" (consumed with it).
    std::string_view GetGroupText() const { return GroupText; }

    // A control word's numeric parameter at the source position: an
    // optional "-" (only before a digit) and digits, consumed; false when
    // there is none. The value saturates at the 32-bit limits.
    bool ReadParameter(Integer& Value);
    // The plain text from the source position up to the next stop character
    // (#0 to #31, "\", "{", "}"), consumed.
    std::string_view TakePlainText();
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
    // characters), or nothing: a look-ahead that moves nothing.
    std::string_view PeekControlWord() const;
    // The next character is a "\'" escape with two hexadecimal digits.
    bool AtCharEscape() const;

private:
    Integer TextRun();
    Integer GroupStart();
    Integer GroupEnd();
    Integer Number();
    Integer Backslash();
    Integer CharEscape();
    Integer ControlWord();
    void SkipBinary();
    // Digits with an optional "-", saturated well beyond 32 bits.
    bool ScanParameter(Int64& Value);

    char LastChar = '\0';
    Integer WordIndex = -1;
    std::string_view GroupText;
};
