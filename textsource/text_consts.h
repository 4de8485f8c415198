// The text source's message texts.
#pragma once

namespace TextConsts {
// Raised by TTabStops::Assign for a rack out of order or out of range.
inline constexpr const char* SInvalidTabRack = "Invalid Tab Rack";
// %s takes the search string.
inline constexpr const char* SSearchNotFound = "Search string '%s' not found";
inline constexpr const char* SReplaceOccurence = "Replace this occurence of '%s'?";
inline constexpr const char* SCursorOutsideBlock =
    "Tried to search marked block from cursor but cursor is outside block";
inline constexpr const char* SInvalidBlock = "Tried to search marked block but it is invalid";
inline constexpr const char* SGotoLineCaption = "Go to line Number";
inline constexpr const char* SGotoLinePrompt = "&Enter new line number:";
// %d takes the number of replacements made.
inline constexpr const char* SReplacementsMade = "%d replacements have been made";
// %d takes the bookmark number.
inline constexpr const char* SBookmarkNotFound = "Bookmark %d not found";
} // namespace TextConsts
