// The checks the preferences and print options dialogs run before they
// accept their fields: the order and messages users see, and beyond them
// what the settings file's reader would refuse.
#pragma once

#include "platform/classes/types.h"

#include <string>

inline constexpr const char* SBlockIndentRefused = "Please enter an integer block indent.";
inline constexpr const char* SMarginRefused = "Please enter an integer margin greater than or equal to 2.";
inline constexpr const char* STabStopRefused = "Please enter some integer tab stops seperated by commas.";
inline constexpr const char* STabStopOrder = "Tab stops must be in ascending order.";
inline constexpr const char* SPrintMarginRefused = "Please enter a number";

enum class TPreferenceField { None, BlockIndent, Margin, TabStops };

struct TPreferenceRefusal {
    TPreferenceField Field = TPreferenceField::None;
    std::string Message;
};

// The block indent, the margin and the tab stops in that order; the first
// refused field with its message, or None. An empty block indent counts
// as 0 and has no range; the margin is at least 2; each tab stop item
// converts, exceeds the one before and lies within the text source's
// stops (an empty item between commas counts as 0); no items at all pass.
TPreferenceRefusal CheckEditingFields(const std::string& BlockIndent, const std::string& Margin,
                                      const std::string& TabStops);

// The print margin in inches when Text converts to one the reader takes.
bool ReadPrintIndent(const std::string& Text, double& Inches);
