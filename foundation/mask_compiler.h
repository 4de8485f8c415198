// The compiled form of a mask expression: a flat list of items read from the
// mask left to right, plus the repeated parts that "*" and "+" close.
#pragma once

#include "platform/classes/char_set.h"
#include "platform/classes/types.h"

#include <string_view>
#include <vector>

enum class TMaskKind : Byte {
    Char,        // Ch; Ch 0 ends the expression
    Any,         // "."
    Set,         // Set; Ch 1 negates it
    LineStart,   // "^", zero-width
    LineEnd,     // "$", zero-width
    GroupStart,  // "{"
    GroupEnd,    // "}"
    Escape,      // the zero-width marker before an escaped character
    RepeatPlus,  // closes a repeated part: one or more times
    RepeatStar,  // zero or more times
};

struct TMaskItem {
    // -1, or the index of the last item of the innermost repeated part that
    // holds this item.
    Integer Link = -1;
    TMaskKind Kind = TMaskKind::Char;
    Byte Ch = 0;
    TSysCharSet Set;
};

// Items Start..End are repeated by the operator item at End + 1.
struct TMaskRepeat {
    Integer Start = 0;
    Integer End = 0;
    bool Plus = false;
};

struct TCompiledMask {
    std::vector<TMaskItem> Items;  // the last one is the end item
    std::vector<TMaskRepeat> Repeats;
};

// Without CaseSensitive every character stored is ASCII upper-cased. Raises
// Exception "<mask> is invalid mask at (<1-based position>)", the position
// being Length + 1 for what is found missing at the end.
TCompiledMask CompileMask(std::string_view Mask, bool CaseSensitive);
