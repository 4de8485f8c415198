// A mask expression: the editor component's own small pattern language
// (characters, ".", sets, "^", "$", groups, "*" and "+"), compiled once and
// matched against single lines. Find and replace pass its Match to the line
// search as the matcher.
#pragma once

#include "foundation/line_search.h"
#include "foundation/mask_compiler.h"
#include "foundation/mask_matcher.h"
#include "platform/classes/object.h"

#include <string>
#include <string_view>

class TRegExpr : public TObject {
    DECLARE_CLASS(TRegExpr, TObject)
public:
    // Raises Exception "<mask> is invalid mask at (<position>)" for a mask
    // that does not compile.
    TRegExpr(std::string Mask, bool CaseSensitive);

    // Tries the starts from Pos.X (1 for 0) to the line's last character, or
    // back to its first. Found: Pos.X is the start and EndPos the number of
    // characters before the match's end. Not found: Pos.X and EndPos are 0.
    // A mask whose matching would not end within a fixed number of steps
    // counts as not found.
    bool Search(std::string_view Line, TSearchPos& Pos, Integer& EndPos, bool Forward);
    // The matcher form: Len is the match's length. "$" alone matches after
    // the line's last character.
    bool Match(std::string_view Line, TSearchPos& Pos, Integer& Len, bool Forward);

    const std::vector<TMaskItem>& GetItems() const { return Compiled.Items; }
    const std::string& GetMask() const { return Mask; }
    bool GetCaseSensitive() const { return CaseSensitive; }

    // The budget of one Search over one line.
    static constexpr Integer MaxSteps = 1 << 22;

private:
    TCompiledMask Compiled;
    TMaskMatcher Matcher;
    bool CaseSensitive;
    std::string Mask;
};

// True for the masks that only anchor a line's start or end: "^", "$", "^$".
bool IsLineAnchorMask(std::string_view Mask);
