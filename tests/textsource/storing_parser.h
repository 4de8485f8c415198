// A parser whose colours are document data, for tests of what edits and
// undo do to stored colours.
#pragma once

#include "foundation/simple_parser.h"

#include <functional>
#include <string>
#include <string_view>

// Colours are document data, made once per line: each character's byte is
// its digit value, or 9.
class TStoringParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    bool StoresAttributes() const override { return true; }
    void PrepareColorString(Integer, std::string_view Text, std::string& ColorS) override
    {
        if (!ColorS.empty())
            return;
        for (char c : Text)
            ColorS += char(c >= '0' && c <= '9' ? c - '0' : 9);
    }
    Integer ParseLine(std::string_view, Integer StartState, std::string&) override
    {
        if (OnParse)
            OnParse();
        return StartState;
    }
    std::function<void()> OnParse;
};
