// The tab stops a text source expands its lines with and the characters
// that split its words, each kept as the text the property was given and
// as the form the code reads.
#pragma once

#include "textsource/delimiters.h"
#include "textsource/tab_stops.h"

#include <string>

struct TSourceTabsRoom {
    TTabStops TabRack;
    std::string TabStopsText{TTabStops::DefaultRack};
    TDelimiterSet DelimiterSet;
    std::string Delimeters;
};
