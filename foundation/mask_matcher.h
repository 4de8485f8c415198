// A compiled mask turned into steps for a backtracking run over one line.
// Choice points and saved loop starts share one stack, so memory grows only
// with the alternatives tried, and every run spends a step budget: a mask
// that would backtrack without end gives up instead.
#pragma once

#include "foundation/mask_compiler.h"

#include <string_view>
#include <vector>

class TMaskMatcher {
public:
    TMaskMatcher(const TCompiledMask& Mask, bool CaseSensitive);

    // Matches at the 0-based Start of Line. On success End is the number of
    // characters before the match's end. Each step spends one unit of Budget;
    // a run that empties it fails.
    bool MatchAt(std::string_view Line, Integer Start, Integer& End, Integer& Budget);
    // Gives back the memory of a large backtrack stack.
    void Release();

private:
    enum class TOp : Byte { Char, Any, Set, LineStart, LineEnd, End, Enter, Loop };
    struct TStep {
        TOp Op;
        Byte Ch;      // the character, or 1 for a negated set
        Integer Arg;  // the set or loop index
    };
    // A repeated part: its body's first step and the step after its loop.
    struct TLoop {
        Integer Body = 0;
        Integer Exit = 0;
        bool Plus = false;
    };
    // Pc >= 0: resume at Pc with the position Value. Pc < 0: the loop -Pc - 1
    // started its iteration at Value.
    struct TBacktrack {
        Integer Pc;
        Integer Value;
    };

    void EnterLoopsAt(const TCompiledMask& Mask, Integer Item);
    void AddLoopEnd(const TCompiledMask& Mask, Integer Item);
    Byte Folded(char C) const;
    bool Consumes(const TStep& Step, std::string_view Line, Integer P) const;
    bool Step(const TStep& Step, std::string_view Line, Integer& Pc, Integer& P);
    void SetLoopStart(Integer Loop, Integer P);
    bool Backtrack(Integer& Pc, Integer& P);

    std::vector<TStep> Steps;
    std::vector<TSysCharSet> Sets;
    std::vector<TLoop> Loops;
    std::vector<TBacktrack> Stack;
    std::vector<Integer> LoopStart;
    bool CaseSensitive;
};
