// The one set of search and replace options that every text source shares,
// kept in the registry under "SearchOptions".
#pragma once

#include "foundation/option_ext.h"
#include "platform/classes/typinfo.h"

#include <string>

enum class TSearchDirection : Byte { sdForward, sdBackward };
using enum TSearchDirection;
enum class TSearchScope : Byte { ssGlobal, ssSelectedText };
using enum TSearchScope;
enum class TSearchOrigin : Byte { soFromCursor, soEntireScope };
using enum TSearchOrigin;
// Where a search through files looks; stored, never read by the text source.
enum class TSearchWhere : Byte { swProjectFiles, swOpenFiles, swDirectories, swOther };
using enum TSearchWhere;

PUBLISH_ENUM(TSearchDirection, sdForward, sdBackward)
PUBLISH_ENUM(TSearchScope, ssGlobal, ssSelectedText)
PUBLISH_ENUM(TSearchOrigin, soFromCursor, soEntireScope)
PUBLISH_ENUM(TSearchWhere, swProjectFiles, swOpenFiles, swDirectories, swOther)

class TSearchOptions : public TOptionExt {
    DECLARE_CLASS(TSearchOptions, TOptionExt)
    DECLARE_PUBLISHED(TSearchOptions)
public:
    TSearchOptions() = default;

    std::string GetRegistryKey() const override { return "SearchOptions\\"; }
    // TextToFind with every "&" doubled, for message texts.
    std::string GetDisplayTextToFind() const;

    // The search text, or a mask when RegularExpr is set.
    const std::string& GetTextToFind() const { return FTextToFind; }
    void SetTextToFind(const std::string& Value) { FTextToFind = Value; }
    const std::string& GetReplaceWith() const { return FReplaceWith; }
    void SetReplaceWith(const std::string& Value) { FReplaceWith = Value; }
    bool GetCaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
    // The match must have word delimiters (or a line end) on both sides.
    bool GetWholeWordsOnly() const { return FWholeWordsOnly; }
    void SetWholeWordsOnly(bool Value) { FWholeWordsOnly = Value; }
    bool GetRegularExpr() const { return FRegularExpr; }
    void SetRegularExpr(bool Value) { FRegularExpr = Value; }
    TSearchDirection GetDirection() const { return FDirection; }
    void SetDirection(TSearchDirection Value) { FDirection = Value; }
    TSearchScope GetScope() const { return FScope; }
    void SetScope(TSearchScope Value) { FScope = Value; }
    TSearchOrigin GetOrigin() const { return FOrigin; }
    void SetOrigin(TSearchOrigin Value) { FOrigin = Value; }
    bool GetPromptOnReplace() const { return FPromptOnReplace; }
    void SetPromptOnReplace(bool Value) { FPromptOnReplace = Value; }
    // The next search is the first of a new search.
    bool GetFirstSearch() const { return FFirstSearch; }
    void SetFirstSearch(bool Value) { FFirstSearch = Value; }
    // The last command was a replace, so searching again replaces again.
    bool GetInReplace() const { return FInReplace; }
    void SetInReplace(bool Value) { FInReplace = Value; }
    bool GetReplaceAll() const { return FReplaceAll; }
    void SetReplaceAll(bool Value) { FReplaceAll = Value; }
    bool GetShowNotFound() const { return FShowNotFound; }
    void SetShowNotFound(bool Value) { FShowNotFound = Value; }
    TSearchWhere GetWhere() const { return FWhere; }
    void SetWhere(TSearchWhere Value) { FWhere = Value; }
    const std::string& GetFileMask() const { return FFileMask; }
    void SetFileMask(const std::string& Value) { FFileMask = Value; }
    bool GetIncludeSubDirs() const { return FIncludeSubDirs; }
    void SetIncludeSubDirs(bool Value) { FIncludeSubDirs = Value; }

private:
    std::string FTextToFind;
    std::string FReplaceWith;
    bool FCaseSensitive = false;
    bool FWholeWordsOnly = false;
    bool FRegularExpr = false;
    TSearchDirection FDirection = sdForward;
    TSearchScope FScope = ssGlobal;
    TSearchOrigin FOrigin = soEntireScope;
    bool FPromptOnReplace = false;
    bool FFirstSearch = false;
    bool FInReplace = false;
    bool FReplaceAll = false;
    bool FShowNotFound = false;
    TSearchWhere FWhere = swDirectories;
    std::string FFileMask;
    bool FIncludeSubDirs = false;
};

// The global instance, made and loaded on first use.
TSearchOptions* GlobalSearchOptions();
