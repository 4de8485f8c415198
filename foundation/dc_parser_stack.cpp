// Saved tokenizer positions for look-ahead, and errors with their position.
#include "foundation/dc_parser.h"

#include "platform/classes/exception.h"

namespace {

std::unique_ptr<TTokenData> NewTokenData()
{
    return std::make_unique<TTokenData>();
}

} // namespace

TTokenDataClass TCustomDCParser::GetTokenDataClass() const
{
    return &NewTokenData;
}

void TCustomDCParser::SaveState(TTokenData& Data) const
{
    Data.SkipCount = SkipCount;
    Data.NestingLevel = NestingLevel;
    Data.Token = Token;
    Data.State = State;
    Data.Line = GetLineIndex();
    Data.SourceOffset = SourceOffset();
    Data.TokenOffset = TokenOffset();
    // The line start is stored from the start of the text; the other offsets count from the line
    // start.
    Data.LineStart = static_cast<size_t>(LineStart - TextBegin);
    Data.ResWordId = ResWordId;
}

void TCustomDCParser::RestoreState(const TTokenData& Data)
{
    SkipCount = Data.SkipCount;
    NestingLevel = Data.NestingLevel;
    SetLineNumber(Data.Line);
    LineStart = TextBegin + Data.LineStart;
    // The hook runs after the line start is restored and before Source and TokenStart are rebuilt
    // from it.
    SourceRestored();
    Source = LineStart + Data.SourceOffset;
    TokenStart = LineStart + Data.TokenOffset;
    Token = Data.Token;
    SetState(Data.State);
    ResWordId = Data.ResWordId;
}

Integer TCustomDCParser::PushState()
{
    // Existing items are reused; only a new depth allocates one, through the descendant's token
    // data class.
    if (StackDepth == PositionStack.size())
        PositionStack.push_back(GetTokenDataClass()());
    TTokenData& data = *PositionStack[StackDepth];
    // The chained flag is cleared on every push; a caller sets it afterwards through GetStackItem.
    data.Chained = false;
    SaveState(data);
    return static_cast<Integer>(StackDepth++);
}

bool TCustomDCParser::PopState()
{
    // ErrorStr throws, so an empty stack is never read.
    if (StackDepth == 0)
        ErrorStr("Token list is empty");
    TTokenData& data = *PositionStack[StackDepth - 1];
    data.BeforeRestore(this);
    RestoreState(data);
    --StackDepth;
    return data.Chained;
}

TTokenData* TCustomDCParser::GetStackItem(Integer Index) const
{
    if (Index < 0 || static_cast<size_t>(Index) >= StackDepth)
        return nullptr;
    return PositionStack[static_cast<size_t>(Index)].get();
}

Integer TCustomDCParser::PopStates()
{
    // Pops at least one item and stops after the first item that is not chained: with item 0 plain
    // and items 1 and 2 chained, it pops 2, 1 and 0.
    while (PopState()) {
    }
    return Token;
}

void TCustomDCParser::Raise(std::string Message)
{
    TPoint pos;
    GetTokenPos(pos);
    // GetTokenPos gives 1-based values, so an error reads, for example, "at Line:3, Char:7."
    // followed by the descendant's suffix.
    Message += Format(" at Line:%d, Char:%d. ", {pos.Y, pos.X});
    std::string suffix;
    GetErrorSuffix(suffix);
    throw Exception(Message + suffix);
}

void TCustomDCParser::Error(std::string_view Msg, std::initializer_list<FormatArg> Args)
{
    Raise(Format(Msg, Args));
}

void TCustomDCParser::ErrorStr(std::string_view Msg)
{
    Raise(std::string(Msg));
}
