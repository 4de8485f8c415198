/*
 * Turns a mask expression into the flat item list and repeat table of a TCompiledMask in one
 * left-to-right pass. Run dispatches each character; Atom, Escape, OpenGroup and CloseGroup append
 * items and set LastGroup, and Repeat reads LastGroup or else the last item to decide what a
 * following "*" or "+" covers. Groups not yet closed wait on OpenGroups, and every error leaves
 * through Fail as an Exception carrying a 1-based position.
 */
#include "foundation/mask_compiler.h"

#include "foundation/foundation_consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/text_case.h"

namespace {

bool IsRepeatChar(char C) { return C == '*' || C == '+'; }

// The characters that a "\" inside a set takes literally; before any other
// character the "\" is a member itself.
bool IsSetEscapable(char C)
{
    return std::string_view("$*+.[]^{}-").find(C) != std::string_view::npos;
}

class TMaskCompiler {
public:
    TMaskCompiler(std::string_view Mask, bool CaseSensitive) : Mask(Mask), CaseSensitive(CaseSensitive) {}

    TCompiledMask Run();

private:
    [[noreturn]] void Fail(std::size_t Position) const;
    // Position Length + 1, reported for what is found missing at the end of the mask.
    std::size_t AtEnd() const { return Mask.size() + 1; }
    bool NextIsRepeat() const { return I + 1 < Mask.size() && IsRepeatChar(Mask[I + 1]); }
    Byte Stored(char C) const { return static_cast<Byte>(CaseSensitive ? C : UpCaseAscii(C)); }

    Integer Push(TMaskKind Kind, Byte Ch = 0);
    Integer Emit(TMaskKind Kind, Byte Ch = 0);
    void Atom(TMaskItem Item);
    void Escape();
    void OpenGroup();
    void CloseGroup();
    void Repeat(bool Plus);
    TMaskItem Set();
    void AddMember(TSysCharSet& Set, unsigned char C) const;

    std::string_view Mask;
    bool CaseSensitive;
    std::size_t I = 0;
    TCompiledMask Out;
    std::vector<Integer> OpenGroups;
    // The group that a following "*" or "+" repeats; forgotten after any
    // other item.
    Integer LastGroup = -1;
};

void TMaskCompiler::Fail(std::size_t Position) const
{
    throw Exception(FoundationConsts::SInvalidMask, {Mask, static_cast<Integer>(Position)});
}

Integer TMaskCompiler::Push(TMaskKind Kind, Byte Ch)
{
    Out.Items.push_back(TMaskItem{-1, Kind, Ch, {}});
    return static_cast<Integer>(Out.Items.size()) - 1;
}

Integer TMaskCompiler::Emit(TMaskKind Kind, Byte Ch)
{
    // Every ordinary item ends what a following operator could repeat as a group.
    LastGroup = -1;
    return Push(Kind, Ch);
}

// A character or a set; one that a "*" or "+" follows is wrapped in a group
// of its own, which the operator then repeats.
void TMaskCompiler::Atom(TMaskItem Item)
{
    if (!NextIsRepeat()) {
        LastGroup = -1;
        Out.Items.push_back(Item);
        return;
    }
    // "a*" gives GroupStart, 'a', GroupEnd, then the RepeatStar, with Start 0 and End 2 in the
    // repeat.
    const Integer start = Push(TMaskKind::GroupStart);
    Out.Items.push_back(Item);
    Push(TMaskKind::GroupEnd);
    LastGroup = start;
}

void TMaskCompiler::Escape()
{
    if (I + 1 >= Mask.size())
        Fail(AtEnd());
    ++I;
    // The zero-width marker comes first and the escaped character follows as a plain Char, so "\*"
    // yields Escape then Char '*'.
    Emit(TMaskKind::Escape, Stored(Mask[I]));
    Emit(TMaskKind::Char, Stored(Mask[I]));
}

void TMaskCompiler::OpenGroup() { OpenGroups.push_back(Emit(TMaskKind::GroupStart)); }

void TMaskCompiler::CloseGroup()
{
    if (OpenGroups.empty())
        Fail(AtEnd());
    // Emit clears LastGroup, so the group's start has to be set after it for a following "*" or
    // "+" to cover the whole group.
    Emit(TMaskKind::GroupEnd);
    LastGroup = OpenGroups.back();
    OpenGroups.pop_back();
}

void TMaskCompiler::Repeat(bool Plus)
{
    const Integer last = static_cast<Integer>(Out.Items.size()) - 1;
    const Integer start = LastGroup >= 0 ? LastGroup : last;
    // With nothing before the operator, as in a mask beginning with "*", it fails at the
    // operator's own position.
    if (start < 0)
        Fail(I + 1);
    // An operator after another operator, an anchor or an escape marker fails: in "a**" the first
    // "*" becomes the last item, so the second, at index 2, fails at position 3.
    switch (Out.Items[start].Kind) {
    case TMaskKind::LineStart:
    case TMaskKind::LineEnd:
    case TMaskKind::Escape:
    case TMaskKind::RepeatPlus:
    case TMaskKind::RepeatStar:
        Fail(I + 1);
    default:
        break;
    }
    // Only items without a Link yet take this end, so items of an inner part, closed earlier, keep
    // the inner end.
    for (Integer k = start; k <= last; ++k) {
        if (Out.Items[k].Link == -1)
            Out.Items[k].Link = last;
    }
    Out.Repeats.push_back({start, last, Plus});
    Emit(Plus ? TMaskKind::RepeatPlus : TMaskKind::RepeatStar);
}

void TMaskCompiler::AddMember(TSysCharSet& Set, unsigned char C) const
{
    Set.Include(static_cast<unsigned char>(Stored(static_cast<char>(C))));
}

// "[" members "]" with I on the "[", leaving I on the "]". A range runs from
// the last single member to the character after the "-" and leaves that
// start as it was for a following range.
TMaskItem TMaskCompiler::Set()
{
    TMaskItem item{-1, TMaskKind::Set, 0, {}};
    ++I;
    if (I < Mask.size() && Mask[I] == '^') {
        item.Ch = 1;
        ++I;
    }
    // "[a-c-e]" adds a to c, then, with a still the start, a to e; a "-" with no single member
    // before it, as in "[-a]", fails.
    int rangeStart = -1;
    for (; I < Mask.size() && Mask[I] != ']'; ++I) {
        unsigned char c = static_cast<unsigned char>(Mask[I]);
        if (c == '-') {
            if (rangeStart < 0)
                Fail(I + 1);
            if (++I >= Mask.size())
                Fail(AtEnd());
            for (int r = rangeStart; r <= static_cast<unsigned char>(Mask[I]); ++r)
                AddMember(item.Set, static_cast<unsigned char>(r));
            continue;
        }
        // A backslash before a character outside IsSetEscapable's list stays a member, so "[\d]"
        // holds both the backslash and d.
        if (c == '\\' && I + 1 < Mask.size() && IsSetEscapable(Mask[I + 1]))
            c = static_cast<unsigned char>(Mask[++I]);
        AddMember(item.Set, c);
        rangeStart = c;
    }
    if (I >= Mask.size())
        Fail(AtEnd());
    // "[^]" leaves the set empty and fails at the position of the "]".
    if (item.Set.Empty())
        Fail(I + 1);
    return item;
}

TCompiledMask TMaskCompiler::Run()
{
    for (; I < Mask.size(); ++I) {
        const char c = Mask[I];
        switch (c) {
        case '$': Emit(TMaskKind::LineEnd); break;
        case '^': Emit(TMaskKind::LineStart); break;
        case '.': Emit(TMaskKind::Any); break;
        case '\\': Escape(); break;
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '*':
        case '+': Repeat(c == '+'); break;
        case '[': Atom(Set()); break;
        default: Atom(TMaskItem{-1, TMaskKind::Char, Stored(c), {}}); break;
        }
    }
    // The Char 0 item ends the list; an unclosed "{" is reported only after it, at Length + 1.
    Emit(TMaskKind::Char, 0);
    if (!OpenGroups.empty())
        Fail(AtEnd());
    return std::move(Out);
}

} // namespace

TCompiledMask CompileMask(std::string_view Mask, bool CaseSensitive)
{
    return TMaskCompiler(Mask, CaseSensitive).Run();
}
