#include "foundation/mask_matcher.h"

#include "platform/classes/text_case.h"

#include <algorithm>

namespace {

// A backtrack stack larger than this is given back after a search.
constexpr std::size_t KeptStackEntries = 1 << 16;

} // namespace

TMaskMatcher::TMaskMatcher(const TCompiledMask& Mask, bool CaseSensitive)
    : Loops(Mask.Repeats.size()), CaseSensitive(CaseSensitive)
{
    const auto count = static_cast<Integer>(Mask.Items.size());
    for (Integer i = 0; i < count; ++i) {
        EnterLoopsAt(Mask, i);
        const TMaskItem& item = Mask.Items[i];
        switch (item.Kind) {
        case TMaskKind::Char:
            Steps.push_back({item.Ch == 0 ? TOp::End : TOp::Char, item.Ch, 0});
            break;
        case TMaskKind::Any: Steps.push_back({TOp::Any, 0, 0}); break;
        case TMaskKind::Set:
            Sets.push_back(item.Set);
            Steps.push_back({TOp::Set, item.Ch, static_cast<Integer>(Sets.size()) - 1});
            break;
        case TMaskKind::LineStart: Steps.push_back({TOp::LineStart, 0, 0}); break;
        case TMaskKind::LineEnd: Steps.push_back({TOp::LineEnd, 0, 0}); break;
        case TMaskKind::RepeatPlus:
        case TMaskKind::RepeatStar: AddLoopEnd(Mask, i); break;
        case TMaskKind::GroupStart:
        case TMaskKind::GroupEnd:
        case TMaskKind::Escape: break;
        }
    }
}

// Parts that start at the same item nest: the outer one (the later end) is
// entered first.
void TMaskMatcher::EnterLoopsAt(const TCompiledMask& Mask, Integer Item)
{
    std::vector<Integer> starting;
    for (Integer r = 0; r < static_cast<Integer>(Mask.Repeats.size()); ++r) {
        if (Mask.Repeats[r].Start == Item)
            starting.push_back(r);
    }
    std::sort(starting.begin(), starting.end(),
              [&](Integer a, Integer b) { return Mask.Repeats[a].End > Mask.Repeats[b].End; });
    for (Integer r : starting) {
        Steps.push_back({TOp::Enter, 0, r});
        Loops[r].Body = static_cast<Integer>(Steps.size());
        Loops[r].Plus = Mask.Repeats[r].Plus;
    }
}

void TMaskMatcher::AddLoopEnd(const TCompiledMask& Mask, Integer Item)
{
    for (Integer r = 0; r < static_cast<Integer>(Mask.Repeats.size()); ++r) {
        if (Mask.Repeats[r].End + 1 == Item) {
            Steps.push_back({TOp::Loop, 0, r});
            Loops[r].Exit = static_cast<Integer>(Steps.size());
            return;
        }
    }
}

Byte TMaskMatcher::Folded(char C) const
{
    return static_cast<Byte>(CaseSensitive ? C : UpCaseAscii(C));
}

// The end of the line counts as one more character that "." and a negated
// set take once; P then stands one past the line's length.
bool TMaskMatcher::Consumes(const TStep& Step, std::string_view Line, Integer P) const
{
    const auto n = static_cast<Integer>(Line.size());
    switch (Step.Op) {
    case TOp::Char: return P < n && Folded(Line[P]) == Step.Ch;
    case TOp::Any: return P <= n;
    case TOp::Set:
        if (P < n)
            return Sets[Step.Arg].Contains(Folded(Line[P])) != (Step.Ch != 0);
        return P == n && Step.Ch != 0;
    default: return false;
    }
}

void TMaskMatcher::SetLoopStart(Integer Loop, Integer P)
{
    Stack.push_back({-Loop - 1, LoopStart[Loop]});
    LoopStart[Loop] = P;
}

// One step from Pc at P; false when it fails. A repetition is greedy: each
// iteration leaves the way out as a choice point. It never iterates at the
// line's end, and an iteration that consumed nothing fails, so that a part
// that can match empty cannot loop for ever.
bool TMaskMatcher::Step(const TStep& Step, std::string_view Line, Integer& Pc, Integer& P)
{
    const auto n = static_cast<Integer>(Line.size());
    switch (Step.Op) {
    case TOp::LineStart:
    case TOp::LineEnd:
        if ((Step.Op == TOp::LineStart) ? P != 0 : P < n)
            return false;
        ++Pc;
        return true;
    case TOp::Enter: {
        const TLoop& loop = Loops[Step.Arg];
        if (P >= n) {
            Pc = loop.Exit;
            return !loop.Plus;
        }
        SetLoopStart(Step.Arg, P);
        if (!loop.Plus)
            Stack.push_back({loop.Exit, P});
        ++Pc;
        return true;
    }
    case TOp::Loop: {
        const TLoop& loop = Loops[Step.Arg];
        if (P == LoopStart[Step.Arg])
            return false;
        if (P >= n) {
            Pc = loop.Exit;
            return true;
        }
        Stack.push_back({loop.Exit, P});
        SetLoopStart(Step.Arg, P);
        Pc = loop.Body;
        return true;
    }
    default:
        if (!Consumes(Step, Line, P))
            return false;
        ++P;
        ++Pc;
        return true;
    }
}

bool TMaskMatcher::Backtrack(Integer& Pc, Integer& P)
{
    while (!Stack.empty()) {
        const TBacktrack top = Stack.back();
        Stack.pop_back();
        if (top.Pc >= 0) {
            Pc = top.Pc;
            P = top.Value;
            return true;
        }
        LoopStart[-top.Pc - 1] = top.Value;
    }
    return false;
}

bool TMaskMatcher::MatchAt(std::string_view Line, Integer Start, Integer& End, Integer& Budget)
{
    Stack.clear();
    LoopStart.assign(Loops.size(), -1);
    Integer pc = 0;
    Integer p = Start;
    while (Budget > 0) {
        --Budget;
        const TStep& step = Steps[pc];
        if (step.Op == TOp::End) {
            End = std::min(p, static_cast<Integer>(Line.size()));
            return true;
        }
        if (!Step(step, Line, pc, p) && !Backtrack(pc, p))
            return false;
    }
    return false;
}

void TMaskMatcher::Release()
{
    if (Stack.capacity() > KeptStackEntries)
        std::vector<TBacktrack>().swap(Stack);
}
