/*
 * Turns the dialogs' field texts into a verdict. CheckEditingFields tries the block indent, the
 * margin and the tab stops in turn and returns the first refusal with its message. ReadPrintIndent
 * accepts a print margin only when it converts and IsPrintIndent takes it.
 */
#include "server/preference_checks.h"

#include "host/text_conversions.h"
#include "platform/classes/text_utils.h"
#include "server/setting_rules.h"
#include "textsource/tab_stops.h"

#include <optional>

namespace {

// Item by item: conversion, then order, then range.
std::optional<std::string> TabStopsRefusal(const std::string& Text)
{
    std::optional<Integer> previous;
    for (const std::string_view item : TabRackItems(Text)) {
        Integer stop = 0;
        if (!TryTextToInt(item, stop))
            return STabStopRefused;
        // Equal stops also count as out of order, and order is checked before range: "8,8" and
        // "5,0" both get STabStopOrder, not STabStopRefused.
        if (previous && stop <= *previous)
            return STabStopOrder;
        if (stop < 1 || stop > TTabStops::MaxStop)
            return STabStopRefused;
        previous = stop;
    }
    // Every item has passed by this point, but the trimmed whole text must still fit
    // MaxSettingTextLength and pass IsTabRack; an empty text passes.
    const std::string stored = Trim(Text);
    if (!stored.empty() && (stored.size() > MaxSettingTextLength || !IsTabRack(stored)))
        return STabStopRefused;
    return std::nullopt;
}

} // namespace

TPreferenceRefusal CheckEditingFields(const std::string& BlockIndent, const std::string& Margin,
                                      const std::string& TabStops)
{
    Integer value = 0;
    if (!TryTextToInt(BlockIndent, value))
        return {TPreferenceField::BlockIndent, SBlockIndentRefused};
    // A margin of 1 fails the value < 2 test; 2 or more can still be refused by
    // MarginFitsInPixels.
    if (!TryTextToInt(Margin, value) || value < 2 || !MarginFitsInPixels(value))
        return {TPreferenceField::Margin, SMarginRefused};
    if (std::optional<std::string> message = TabStopsRefusal(TabStops))
        return {TPreferenceField::TabStops, std::move(*message)};
    return {};
}

bool ReadPrintIndent(const std::string& Text, double& Inches)
{
    double value = 0;
    if (!TryTextToReal(Text, value) || !IsPrintIndent(value))
        return false;
    // Inches is written only on success; on failure it keeps the caller's value.
    Inches = value;
    return true;
}
