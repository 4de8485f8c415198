// A parser that counts the lines it colours; every character gets style 1.
#pragma once

#include "foundation/simple_parser.h"

#include <string>
#include <string_view>

class TCountingParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override
    {
        ++Lines;
        ColorS.assign(Text.size(), char(1));
        return StartState;
    }
    long Lines = 0;
};
