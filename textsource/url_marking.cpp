/*
 * Scans Text for runs that begin at an address-start character and continue over address
 * characters, keeping each run IsHyperlink accepts as a TUrlRun; a rejected run is skipped whole.
 */
#include "textsource/url_marking.h"

#include "foundation/hyperlink.h"

std::vector<TUrlRun> FindUrls(std::string_view Text)
{
    std::vector<TUrlRun> runs;
    std::size_t i = 0;
    while (i < Text.size()) {
        while (i < Text.size() && !IsUrlStartChar(static_cast<unsigned char>(Text[i])))
            ++i;
        std::size_t j = i;
        while (j < Text.size() && IsUrlChar(static_cast<unsigned char>(Text[j])))
            ++j;
        if (j > i && IsHyperlink(Text.substr(i, j - i)))
            runs.push_back({Integer(i), Integer(j - i)});
        i = j;
    }
    return runs;
}
