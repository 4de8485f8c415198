/*
 * Sets up and runs the table-driven tokenizer. SetCharHandler fills a 256-entry handler table per
 * state, adding tables as needed, and SetState keeps the cached Table pointer in step with State.
 * Tokenize looks up the handler for the current character and loops until a handler answers a code
 * other than -1. ParseLine runs this loop over one line, writes each token's code, or the colour
 * data from OnGetColorData, into the colour string, and answers the state the line ends in so the
 * next line can start from it.
 */
#include "foundation/dc_parser.h"

#include "foundation/parser_styles.h"
#include "platform/classes/string_list.h"

#include <algorithm>

TCustomDCParser::TCustomDCParser(TComponent* AOwner)
    : TSimpleParser(AOwner), WordList(std::make_unique<TStringList>()),
      ReservedWords(std::make_unique<TStringList>())
{
    // A sorted list with dupIgnore collapses repeated reserved words to one entry, and its
    // positions are the indexes FindReservedWord answers.
    WordList->SetSorted(true);
    WordList->SetDuplicates(dupIgnore);
    // Every edit of the reserved words rebuilds the word index.
    ReservedWords->OnChange = TNotifyEvent::Bind<&TCustomDCParser::ReservedWordsChange>(this);
}

TCustomDCParser::~TCustomDCParser() = default;

void TCustomDCParser::SetCharHandler(std::initializer_list<Integer> States, const TSysCharSet& Chars,
                                     TCharHandler Handler)
{
    // The counter goes up on every call, even when none of the states is valid.
    ++HandlerChanges;
    for (Integer state : States) {
        if (state < 0)
            continue;
        // With one table and state 3, tables for states 1 to 3 are added, all empty.
        while (StateTables.size() <= static_cast<size_t>(state))
            StateTables.push_back(std::make_unique<TStateTable>());
        TStateTable& table = *StateTables[static_cast<size_t>(state)];
        for (unsigned c = 0; c < 256; ++c)
            if (Chars.Contains(static_cast<unsigned char>(c)))
                table[c] = Handler;
    }
    // The current state may have had no table before this call; setting it again picks up a newly
    // created one.
    SetState(State);
}

void TCustomDCParser::SetState(Integer Value)
{
    State = Value;
    // A state without a table gets nil, and Tokenize then skips every character without reporting
    // a token.
    Table = State >= 0 && static_cast<size_t>(State) < StateTables.size() ? StateTables[static_cast<size_t>(State)].get()
                                                                          : nullptr;
}

void TCustomDCParser::SetDefaultCharHandler(const TSysCharSet& Chars, TCharHandler Handler)
{
    SetCharHandler({0}, Chars, Handler);
}

void TCustomDCParser::AddLineEndHandlers(Integer AState)
{
    SetCharHandler({AState}, TSysCharSet("\r"), TCharHandler::Bind<&TCustomDCParser::CRHandler>(this));
    SetCharHandler({AState}, TSysCharSet("\n"), TCharHandler::Bind<&TCustomDCParser::LFHandler>(this));
}

void TCustomDCParser::InitStates()
{
    // In state 0 every character from '!' to 255 becomes a one-character delimiter; blanks and
    // control characters have no handler and are skipped, except CR and LF, which get handlers
    // next.
    SetDefaultCharHandler(TSysCharSet::Range('!', 255), TCharHandler::Bind<&TCustomDCParser::SingleCharToken>(this));
    AddLineEndHandlers(0);
}

void TCustomDCParser::SetSource(std::string_view Text)
{
    TextBegin = Text.data();
    TextEnd = Text.data() + Text.size();
    Source = LineStart = TokenStart = TextBegin;
    // -1 marks that no token has been read yet.
    Token = -1;
}

Integer TCustomDCParser::Tokenize()
{
    Integer result;
    do {
        TokenStart = Source;
        // The end of the text or a #0 answers 0, which ends ParseLine's loop.
        if (AtStop()) {
            result = 0;
            break;
        }
        const auto c = static_cast<unsigned char>(*Source);
        if (Table && (*Table)[c].Assigned()) {
            result = (*Table)[c]();
        } else {
            // A character without a handler is skipped by one byte and the loop goes on, so such
            // characters yield no token.
            ++Source;
            result = -1;
        }
    } while (result == -1);
    Token = result;
    return result;
}

Integer TCustomDCParser::NextToken()
{
    return Tokenize();
}

void TCustomDCParser::GetTokenText(std::string& S) const
{
    S.assign(TokenText());
}

void TCustomDCParser::NextTokenText(std::string& S)
{
    NextToken();
    GetTokenText(S);
}

void TCustomDCParser::PeekTokenText(std::string& S)
{
    // Pushing and then popping restores the position, token and state, so peeking leaves the
    // parser where it was.
    PushState();
    NextTokenText(S);
    PopState();
}

void TCustomDCParser::GetTokenPos(TPoint& P) const
{
    // The clamp shows a negative offset, from a token that began before a line end it consumed, as
    // column 1 (-3 gives 0, then 1), and keeps large offsets within int.
    P.X = static_cast<int>(std::clamp<std::ptrdiff_t>(TokenOffset(), 0, MaxInt - 1)) + 1;
    P.Y = GetLineIndex() + 1;
}

Integer TCustomDCParser::ParseLine(std::string_view Text, Integer StartState, std::string& ColorS)
{
    // An empty colour string leaves everything untouched and answers StartState unchanged.
    if (Text.empty() || ColorS.empty())
        return StartState;
    SetState(StartState);
    SetSource(Text);
    // Bytes already present are kept; only bytes added when the string grows are #0, so a
    // character no token covers keeps its old value.
    ColorS.resize(Text.size(), '\0');
    std::string colorData;
    while (NextToken() != 0) {
        const size_t from = static_cast<size_t>(TokenStart - TextBegin);
        const size_t length = static_cast<size_t>(Source - TokenStart);
        const char code = static_cast<char>(Token);
        if (OnGetColorData) {
            // The buffer is pre-filled with the token code, so an event that changes nothing
            // leaves the default colouring.
            colorData.assign(length, code);
            DoGetColorData(Token, TokenText(), colorData);
            // DoGetColorData has fitted colorData to the token's length, so this replace never
            // changes the size of ColorS.
            ColorS.replace(from, length, colorData);
        } else {
            std::fill_n(ColorS.begin() + static_cast<std::ptrdiff_t>(from), length, code);
        }
    }
    // For example, state 1 when the line ends inside an unclosed brace comment.
    return State;
}

void TCustomDCParser::DoGetColorData(Integer AToken, std::string_view TokenStr, std::string& ColorData)
{
    OnGetColorData(this, AToken, TokenStr, ColorData);
    // Shortens or pads the event's data with the token code, so its length always equals the
    // token's length.
    ColorData.resize(TokenStr.size(), static_cast<char>(AToken));
}

void TCustomDCParser::Loaded()
{
    TSimpleParser::Loaded();
    // ResWordsChanged returns early while the component is loading, so the index is built here
    // instead.
    ResWordsChanged();
}
