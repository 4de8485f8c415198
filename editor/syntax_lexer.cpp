/*
 * Colours a line one token at a time and returns the state the next line starts from. ParseLine
 * unpacks the previous line's state with LoadState, which rebuilds the current block from an entry
 * of the scheme's block stacks through InternBlockStack. Each round of its loop first lets
 * BlockPhase close the current block or open a child while the lexical state is normal. It then
 * takes one token with ParseToken, fills that token's bytes of ColorS with TokenFontID and reports
 * it through ReportToken. PackState folds the fields back into one integer.
 */
#include "editor/syntax_lexer.h"

#include "editor/syntax_scheme.h"

#include <algorithm>

namespace {

// Fills every colour byte when the scheme has no blocks; TokenFontID likewise treats a byte of 255
// as having no font of its own.
constexpr char PlainFontByte = char(0xFF);

} // namespace

TSyntaxLexer::TSyntaxLexer(TSyntaxScheme& AScheme, TObject* ASender) : Scheme(AScheme), Sender(ASender)
{
}

void TSyntaxLexer::Reset()
{
    StackIndex = 0;
    DlmtrIndex = 0;
    ItemIndex = 0;
    TokenKind = tkText;
    Text = {};
    Pos = 0;
}

void TSyntaxLexer::InternBlockStack(Integer Value, Integer Mode)
{
    TBlockStackList& stacks = Scheme.GetBlockStacks();
    // Mode 0 falls back to entry 0 for an index outside the stack list. A pushed code carries the
    // block index in bits 15-8 and the pair index in bits 7-0, so 0x0302 opens block 3 by pair 2.
    if (Mode == 0)
        StackIndex = Value >= 0 && Value < stacks.GetCount() ? Value : 0;
    else if (Mode > 0)
        StackIndex = stacks.Push(StackIndex, TBlockInfo{(Value >> 8) & 255, Value & 255});
    else
        StackIndex = stacks.Pop(StackIndex);
    const TBlockInfo& top = stacks.Get(StackIndex).front();
    const TSyntaxBlockList& blocks = *Scheme.GetSyntaxBlocks();
    BlockIndex = top.BlockIndex < blocks.GetCount() ? top.BlockIndex : 0;
    Block = blocks.GetItem(BlockIndex);
    LexState = lsNormal;
    DlmtrIndex = top.DlmtrIndex;
    CaseFlag = Block->CaseSensitive;
    const TDelimitersList& pairs = *Block->GetBlockDelimiters();
    // In the root block, or with a stale pair index, PartOfBlock keeps the value it had.
    if (BlockIndex != 0 && DlmtrIndex >= 0 && DlmtrIndex < pairs.GetCount())
        PartOfBlock = pairs.GetItem(DlmtrIndex)->DelimitersArePartOfBlock;
}

void TSyntaxLexer::LoadState(Integer State)
{
    const auto bits = static_cast<Cardinal>(State);
    // This must run first: it resets PartOfBlock, CaseFlag, DlmtrIndex and LexState, which the
    // stored bits then overwrite. For example 0x01C30205 gives entry 1, both flags set, pair 3,
    // lexical state 2 (lsSingleLineString) and item 5.
    InternBlockStack(Integer(bits >> 24), 0);
    PartOfBlock = (bits >> 23) & 1;
    CaseFlag = (bits >> 22) & 1;
    DlmtrIndex = Integer((bits >> 16) & 63);
    LexState = Integer((bits >> 8) & 255);
    ItemIndex = Integer(bits & 255);
}

Integer TSyntaxLexer::PackState() const
{
    // Each field is masked to its bit width so none spills into its neighbour; a stack entry above
    // 255 or a pair index above 63 wraps.
    const Cardinal bits = (Cardinal(StackIndex & 255) << 24) | (Cardinal(PartOfBlock) << 23) |
                          (Cardinal(CaseFlag) << 22) | (Cardinal(DlmtrIndex & 63) << 16) |
                          (Cardinal(LexState & 255) << 8) | Cardinal(ItemIndex & 255);
    return static_cast<Integer>(bits);
}

bool TSyntaxLexer::CheckBlockEnd()
{
    if (NoBlockEnd || BlockIndex == 0)
        return false;
    const TDelimitersList& pairs = *Block->GetBlockDelimiters();
    if (DlmtrIndex < 0 || DlmtrIndex >= pairs.GetCount())
        return false;
    const std::string& T = pairs.GetItem(DlmtrIndex)->RightDelimiter;
    // As in MatchAt, lengths count modulo 256; with PartOfBlock a two-character delimiter tested
    // at Pos 10 must fill Text[8..9].
    const std::size_t len = T.size() & 255;
    if (len == 0)
        return false;
    if (PartOfBlock) {
        // The closing text was coloured inside the block; it closes behind it.
        if (len > Pos || !MatchAt(Pos - len, T, Block->CaseSensitive) || InsideWord(Pos - len))
            return false;
    } else {
        const bool rootCase = Scheme.GetSyntaxBlocks()->GetItem(0)->CaseSensitive;
        if (!MatchAt(Pos, T, rootCase) || !MatchWholeAt(Pos, T))
            return false;
    }
    InternBlockStack(0, -1);
    return true;
}

bool TSyntaxLexer::OpenOuterBlock()
{
    // Outer openers are matched behind Pos, against text already taken as tokens of the current
    // block, and must not start inside a word; the first in compiled order wins.
    for (const TBlockOpener& opener : Block->Compiled.OuterOpeners) {
        const std::size_t len = opener.Text.size() & 255;
        if (len == 0 || len > Pos)
            continue;
        if (MatchAt(Pos - len, opener.Text, Block->CaseSensitive) && !InsideWord(Pos - len)) {
            InternBlockStack(opener.Code, 1);
            return true;
        }
    }
    return false;
}

bool TSyntaxLexer::OpenInnerBlock()
{
    for (const TBlockOpener& opener : Block->Compiled.InnerOpeners)
        if (MatchAt(Pos, opener.Text, CaseFlag) && MatchWholeAt(Pos, opener.Text)) {
            InternBlockStack(opener.Code, 1);
            return true;
        }
    return false;
}

bool TSyntaxLexer::BlockPhase()
{
    // In the outermost block with no child to open nothing can happen here.
    if (BlockIndex == 0 && Block->Compiled.OuterOpeners.empty() && Block->Compiled.InnerOpeners.empty()) {
        NoBlockEnd = false;
        return false;
    }
    // Closing comes first, so a child's end is seen before any opener at the same spot; a true
    // result also sets NoBlockEnd, which keeps the checks below from closing a second block here.
    NoBlockEnd = CheckBlockEnd();
    if (OpenOuterBlock()) {
        // The new block may close at once; if it does not, true makes ParseLine run the phase
        // again here so the new block can open children of its own.
        NoBlockEnd = !CheckBlockEnd();
        return NoBlockEnd;
    }
    if (OpenInnerBlock()) {
        NoBlockEnd = false;
        return false;
    }
    NoBlockEnd = CheckBlockEnd();
    return NoBlockEnd;
}

Integer TSyntaxLexer::ParseLine(std::string_view AText, Integer StartState, std::string& ColorS)
{
    if (ColorS.empty() || AText.empty())
        return StartState;
    if (Scheme.GetSyntaxBlocks()->GetCount() == 0) {
        std::fill(ColorS.begin(), ColorS.end(), PlainFontByte);
        return StartState;
    }
    Text = AText;
    LoadState(StartState);
    LineDirectiveAllowed = true;
    LineDirectiveFound = false;
    FullLineCommentAllowed = true;
    StringMustBeClosed = false;
    NoBlockEnd = false;
    Pos = 0;
    std::size_t tokenStart = 0;
    Integer prevState = LexState;
    TokenText.clear();
    // A scheme whose blocks open each other at one spot must not hold the
    // line there: past this many rounds at one position a token is taken.
    const Integer maxRounds = 2 * Scheme.GetSyntaxBlocks()->GetCount() + 4;
    Integer rounds = 0;
    std::size_t roundsPos = 0;
    for (;;) {
        // Each step starts as tkText; that is the kind of any step to which no recogniser gives
        // another kind.
        if (Pos != Text.size())
            TokenKind = tkText;
        if (LexState == lsNormal) {
            if (roundsPos != Pos) {
                roundsPos = Pos;
                rounds = 0;
            }
            if (rounds < maxRounds && BlockPhase()) {
                ++rounds;
                continue;
            }
        }
        // A single-line string still open at the line end is closed before the loop ends, so the
        // returned state is normal.
        if (StringMustBeClosed) {
            StringMustBeClosed = false;
            LexState = lsNormal;
        }
        if (Pos == Text.size())
            break;
        ParseToken();
        LineDirectiveAllowed = LineDirectiveAllowed && TokenKind <= tkDirective;
        FullLineCommentAllowed = FullLineCommentAllowed && TokenKind == tkText;
        const std::size_t end = std::min(Pos, ColorS.size());
        if (tokenStart < end)
            std::fill(ColorS.begin() + std::ptrdiff_t(tokenStart), ColorS.begin() + std::ptrdiff_t(end),
                      static_cast<char>(TokenFontID()));
        if (OnGetToken.Assigned())
            ReportToken(tokenStart, prevState);
        prevState = LexState;
        tokenStart = Pos;
    }
    Text = {};
    return PackState();
}

void TSyntaxLexer::ReportToken(std::size_t TokenStart, Integer PrevState)
{
    // A step that began in the normal state starts a new token text; later steps append, and the
    // whole is reported only once the state is normal again, so a string taken as opener then body
    // is reported as one text.
    const std::string_view step = Text.substr(TokenStart, Pos - TokenStart);
    if (PrevState == lsNormal)
        TokenText.assign(step);
    else
        TokenText.append(step);
    if (LexState == lsNormal)
        OnGetToken(Sender, TokenKind, TokenText);
}
