// A general tokenizer driven by tables of character handlers: for every
// tokenizer state, 256 entries name the method that handles a token starting
// with that character. Descendants fill the tables for their language; the
// base supplies the loop, ready handlers, a reserved-word index, a stack of
// saved positions for look-ahead and errors with line and column. As a
// colouring parser it writes each token's code into the colour string, so
// token codes double as style indexes (foundation/parser_styles.h).
#pragma once

#include "foundation/simple_parser.h"
#include "platform/classes/char_set.h"
#include "platform/classes/event.h"
#include "platform/classes/format.h"
#include "platform/system/window_types.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCustomDCParser;
class TStringList;

// Works at the source position and answers a token code: -1 for nothing to
// report (tokenizing goes on), 0 for the end of the text.
using TCharHandler = TEvent<Integer()>;
using TGetColorDataEvent =
    TEvent<void(TObject* Sender, Integer Token, std::string_view TokenStr, std::string& ColorData)>;

// One saved tokenizer position. Offsets count from the line start, the line
// start from the start of the text, so a saved position survives nothing but
// the same text.
class TTokenData {
public:
    virtual ~TTokenData() = default;
    virtual void BeforeRestore(TCustomDCParser* Parser) {}

    Integer Token = -1;
    Integer State = 0;
    Integer Line = 0;
    std::ptrdiff_t SourceOffset = 0;
    // Negative for a token that began before a line end it consumed.
    std::ptrdiff_t TokenOffset = 0;
    Integer SkipCount = 0;
    Integer NestingLevel = 0;
    Integer ResWordId = -1;
    size_t LineStart = 0;
    // PopStates goes on popping past an item with this set.
    bool Chained = false;
};

using TTokenDataClass = std::unique_ptr<TTokenData> (*)();

// The bucket of a reserved word: case-blind for "a" to "z".
unsigned char ReservedWordHash(std::string_view Word);
// Above #31, or a tab.
bool IsTextChar(char C);

class TCustomDCParser : public TSimpleParser {
    DECLARE_CLASS(TCustomDCParser, TSimpleParser)
public:
    explicit TCustomDCParser(TComponent* AOwner);
    ~TCustomDCParser() override;

    TGetColorDataEvent OnGetColorData;

    // Changing the list rebuilds the word index and tells the listeners.
    TStringList* GetReservedWords() const { return ReservedWords.get(); }
    // Index of Word in the sorted internal word list (case-blind), or -1.
    Integer FindReservedWord(std::string_view Word) const;
    Integer GetResWordId() const { return ResWordId; }

    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override;

    // The text is not copied: it must outlive the tokenizing.
    void SetSource(std::string_view Text);
    virtual Integer NextToken();
    void NextTokenText(std::string& S);
    void PeekTokenText(std::string& S);
    virtual void GetTokenText(std::string& S) const;
    std::string_view TokenText() const
    {
        if (!TokenStart || Source < TokenStart)
            return {};
        return {TokenStart, static_cast<size_t>(Source - TokenStart)};
    }
    // (token column + 1, line + 1).
    virtual void GetTokenPos(TPoint& P) const;
    Integer GetToken() const { return Token; }
    Integer GetState() const { return State; }
    void SetState(Integer Value);
    bool AtEnd() const { return Token == 0; }
    std::ptrdiff_t TokenOffset() const { return TokenStart - LineStart; }
    std::ptrdiff_t SourceOffset() const { return Source - LineStart; }

    Integer PushState();
    // Answers the popped item's chained flag.
    bool PopState();
    // Pops while the popped item is chained; answers the current token.
    Integer PopStates();
    // A pushed item, to mark it chained; nil outside the stack.
    TTokenData* GetStackItem(Integer Index) const;

    // Msg is formatted with Args, then the position is appended; ErrorStr
    // takes Msg as it stands, so data in it is never a format.
    [[noreturn]] void Error(std::string_view Msg, std::initializer_list<FormatArg> Args);
    [[noreturn]] void ErrorStr(std::string_view Msg);

    void SetCharHandler(std::initializer_list<Integer> States, const TSysCharSet& Chars, TCharHandler Handler);
    void SetDefaultCharHandler(const TSysCharSet& Chars, TCharHandler Handler);
    void AddLineEndHandlers(Integer AState);

protected:
    void Loaded() override;

    virtual void GetErrorSuffix(std::string& S) const {}
    // Fires OnGetColorData, then fits ColorData to the token's length.
    virtual void DoGetColorData(Integer AToken, std::string_view TokenStr, std::string& ColorData);
    virtual void SetLineNumber(Integer Value) { SetLineIndex(Value); }
    virtual void InitStates();
    virtual void SourceRestored() {}
    virtual void RestoreState(const TTokenData& Data);
    virtual void SaveState(TTokenData& Data) const;
    virtual TTokenDataClass GetTokenDataClass() const;
    virtual void ResWordsChanged();
    virtual Integer SkipBraceComment();
    virtual Integer Tokenize();

    Integer ScanNumber();
    Integer SingleCharToken();
    Integer CRHandler();
    Integer LFHandler();
    void SkipTo(char Ch);
    void SkipDigits();
    // Counts the calls of SetCharHandler, so a descendant that dispatches its
    // own rows directly can tell that its table was changed since.
    unsigned GetHandlerChanges() const { return HandlerChanges; }

    // The character at the source position plus K; #0 past the end.
    char CharAt(size_t K = 0) const
    {
        return static_cast<size_t>(TextEnd - Source) > K ? Source[K] : '\0';
    }
    size_t Remaining() const { return static_cast<size_t>(TextEnd - Source); }
    bool AtStop() const { return Source == TextEnd || *Source == '\0'; }

    // Pointers into the text being tokenized.
    const char* TextBegin = nullptr;
    const char* TextEnd = nullptr;
    const char* TokenStart = nullptr;
    const char* Source = nullptr;
    const char* LineStart = nullptr;

    Integer SkipCount = 0;
    Integer NestingLevel = 0;
    Integer Token = -1;
    Integer ResWordId = -1;

private:
    struct TBucketWord {
        std::string Word;
        Integer Index;
    };
    using TStateTable = std::array<TCharHandler, 256>;

    void ReservedWordsChange(TObject* Sender);
    Integer LineEnd(char Partner);
    [[noreturn]] void Raise(std::string Message);

    std::unique_ptr<TStringList> WordList;
    std::unique_ptr<TStringList> ReservedWords;
    std::vector<std::unique_ptr<TStateTable>> StateTables;
    Integer State = 0;
    unsigned HandlerChanges = 0;
    // The table of State, or nil; kept with State and the tables.
    const TStateTable* Table = nullptr;
    // Popped items stay for reuse, so look-ahead allocates nothing per token.
    std::vector<std::unique_ptr<TTokenData>> PositionStack;
    size_t StackDepth = 0;
    std::array<std::vector<TBucketWord>, 256> Buckets;
};
