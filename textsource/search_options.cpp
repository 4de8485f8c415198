/*
 * Registers each search option as a published property with its getter and setter, and adds the
 * display form of the search text and the accessor of the one shared options object.
 */
#include "textsource/search_options.h"

BEGIN_PUBLISHED(TSearchOptions)
    PROPERTY(TextToFind, GetTextToFind, SetTextToFind),
    PROPERTY(ReplaceWith, GetReplaceWith, SetReplaceWith),
    PROPERTY(CaseSensitive, GetCaseSensitive, SetCaseSensitive),
    PROPERTY(WholeWordsOnly, GetWholeWordsOnly, SetWholeWordsOnly),
    PROPERTY(RegularExpr, GetRegularExpr, SetRegularExpr),
    PROPERTY(Direction, GetDirection, SetDirection),
    PROPERTY(Scope, GetScope, SetScope),
    PROPERTY(Origin, GetOrigin, SetOrigin),
    PROPERTY(PromptOnReplace, GetPromptOnReplace, SetPromptOnReplace),
    PROPERTY(FirstSearch, GetFirstSearch, SetFirstSearch),
    PROPERTY(InReplace, GetInReplace, SetInReplace),
    PROPERTY(ReplaceAll, GetReplaceAll, SetReplaceAll),
    PROPERTY(ShowNotFound, GetShowNotFound, SetShowNotFound),
    PROPERTY(Where, GetWhere, SetWhere),
    PROPERTY(FileMask, GetFileMask, SetFileMask),
    PROPERTY(IncludeSubDirs, GetIncludeSubDirs, SetIncludeSubDirs),
END_PUBLISHED

std::string TSearchOptions::GetDisplayTextToFind() const
{
    std::string Display;
    // Each "&" is written twice and every other character once, so "a&b" becomes "a&&b". An empty
    // search text gives an empty string.
    for (char c : FTextToFind) {
        Display += c;
        if (c == '&')
            Display += c;
    }
    return Display;
}

TSearchOptions* GlobalSearchOptions()
{
    return GetGlobalOptions<TSearchOptions>();
}
