// The line tokenizer behind the syntax parser: colours one line by the
// compiled rules of a scheme, starting from the state the previous line
// ended in, and answers the state this line ends in.
//
// State bits: 31-24 block-stack entry, 23 the current block's delimiters
// are part of it, 22 the current block is case-sensitive, 21-16 the
// opening pair's index, 15-8 the lexical state, 7-0 the item index.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/types.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TSyntaxBlock;
class TSyntaxScheme;
struct TCompiledToken;

using TGetTokenEvent = TEvent<void(TObject* Sender, Integer TokenID, const std::string& TokenStr)>;

// Token kinds, as OnGetToken reports them.
enum TSyntaxTokenKind : Integer {
    tkText, tkSingleLineComment, tkMultiLineComment, tkDirective, tkFullLineComment,
    tkSingleLineString, tkMultiLineString, tkIntNum, tkFloatNum, tkHexNum, tkIdentifier,
    tkKeyword, tkSymbol
};

// Lexical states.
enum TSyntaxLexState : Integer {
    lsNormal, lsMultiLineComment, lsSingleLineString, lsMultiLineString, lsLineDirective
};

class TSyntaxLexer {
public:
    // Sender is what OnGetToken reports (the parser).
    TSyntaxLexer(TSyntaxScheme& AScheme, TObject* ASender);
    TSyntaxLexer(const TSyntaxLexer&) = delete;
    TSyntaxLexer& operator=(const TSyntaxLexer&) = delete;
    virtual ~TSyntaxLexer() = default;

    // ColorS is sized to Text; an empty line keeps its start state.
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS);
    // Back to the root chain, as after a compilation.
    void Reset();

    TGetTokenEvent OnGetToken;

protected:
    // The recognisers: each works at the position and answers whether it
    // took something, advancing the position and setting the token kind
    // (and, where it says so, the lexical state and item index).
    virtual bool ParseComment();
    virtual bool ParseLineDirective();
    virtual bool ParseString();
    virtual bool ParseInteger();
    virtual bool ParseFloat();
    virtual bool ParseAffixedNumber();
    virtual bool ParseIdentifier();

private:
    void LoadState(Integer State);
    Integer PackState() const;
    // Mode 0 loads entry Value, >0 pushes opener code Value, <0 pops.
    void InternBlockStack(Integer Value, Integer Mode);
    bool CheckBlockEnd();
    // Opens or closes blocks at the position; true when the step must run
    // again at the same position before a token is taken.
    bool BlockPhase();
    bool OpenOuterBlock();
    bool OpenInnerBlock();
    void ParseToken();
    void ParseInComment();
    void ParseInString();
    void ParseInDirective();
    void ParseNormal();
    Integer TokenFontID() const;
    void ReportToken(std::size_t TokenStart, Integer PrevState);

    // Helpers of the recognisers.
    bool MatchAt(std::size_t At, const std::string& T, bool CaseSensitive) const;
    bool MatchWholeAt(std::size_t At, const std::string& T) const;
    bool InsideWord(std::size_t At) const;
    const TCompiledToken* FirstWholeMatch(const std::vector<TCompiledToken>& Tokens) const;
    std::size_t FindClosing(std::string_view T) const;
    std::size_t SkipIdentifier(std::size_t At) const;
    std::size_t SkipDigits(std::size_t At) const;
    std::size_t SkipHexDigits(std::size_t At) const;
    bool ParseNumberPrefix();
    bool ParseNumSuffixes(bool Multiple);
    const TCompiledToken* MatchList(const std::vector<TCompiledToken>& Tokens, std::size_t At) const;
    bool IsKeyword(std::size_t Start);
    std::string_view OpenRightDelimiter() const;

    TSyntaxScheme& Scheme;
    TObject* Sender;

    // Parse fields, reloaded from the start state of each line.
    const TSyntaxBlock* Block = nullptr;
    Integer BlockIndex = 0;
    Integer StackIndex = 0;
    Integer ItemIndex = 0;
    Integer LexState = lsNormal;
    Integer DlmtrIndex = 0;
    Integer TokenKind = tkText;
    std::string_view Text;
    std::size_t Pos = 0;
    bool PartOfBlock = false;
    bool CaseFlag = false;
    bool LineDirectiveAllowed = true;
    bool LineDirectiveFound = false;
    bool FullLineCommentAllowed = true;
    bool StringMustBeClosed = false;
    // Set right after a block closed: the check answers no until a token
    // is taken or the phase runs again.
    bool NoBlockEnd = false;
    std::string TokenText; // of a token that spans several steps
};
