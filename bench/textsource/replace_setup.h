// What the replace benchmarks set up alike: the library-wide options of a
// replace that asks nothing, and a text made of one unit repeated.
#pragma once

#include "textsource/search_options.h"

#include <cstddef>
#include <string>

// A forward search of the whole text for Find, replaced with With.
inline void SetReplace(const std::string& Find, const std::string& With, bool CaseSensitive, bool ReplaceAll)
{
    TSearchOptions& options = *GlobalSearchOptions();
    options.SetTextToFind(Find);
    options.SetReplaceWith(With);
    options.SetCaseSensitive(CaseSensitive);
    options.SetWholeWordsOnly(false);
    options.SetRegularExpr(false);
    options.SetDirection(sdForward);
    options.SetScope(ssGlobal);
    options.SetOrigin(soEntireScope);
    options.SetPromptOnReplace(false);
    options.SetReplaceAll(ReplaceAll);
}

// Unit repeated as often as lines of LineBytes bytes with their line ends
// hold it in Bytes: as one line, or as those lines.
inline std::string UnitRepeated(const std::string& Unit, std::size_t Bytes, std::size_t LineBytes, bool OneLine)
{
    const std::size_t perLine = (LineBytes - 1) / Unit.size();
    std::string text;
    text.reserve(Bytes);
    for (std::size_t n = 0; n < Bytes / LineBytes * perLine; ++n) {
        if (!OneLine && n > 0 && n % perLine == 0)
            text += '\n';
        text += Unit;
    }
    return text;
}
