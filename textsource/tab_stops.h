// The tab stops of a text source and everything that converts between stored
// text and its display form: a tab stretches to the next stop, so display
// columns and character indexes differ on lines with tabs.
#pragma once

#include "textsource/text_coords.h"

#include <string>
#include <string_view>
#include <vector>

class TTabStops {
public:
    // The largest stop accepted; beyond it a rack is refused.
    static constexpr Integer MaxStop = 9999;
    // A text source's stops until it is told otherwise.
    static constexpr std::string_view DefaultRack = "9,17";

    TTabStops();

    // Takes Stops when each is above the one before, the first above 0 and
    // none above MaxStop; an empty list becomes the single stop 8. Otherwise
    // raises "Invalid Tab Rack" and keeps the old stops.
    void Assign(const std::vector<Integer>& Stops);
    const std::vector<Integer>& Stops() const { return List; }

    // Where the text after a tab standing at Column begins.
    TDisplayColumn NextStop(TDisplayColumn Column) const;

    std::string Expand(std::string_view Text) const;
    // The same into Out, whose storage is reused.
    void ExpandInto(std::string_view Text, std::string& Out) const;
    void ExpandColorsInto(std::string_view Text, std::string_view Colors, std::string& Out) const;
    // A colour string lined up with the display form: each tab's byte is
    // repeated over its expansion.
    std::string ExpandColors(std::string_view Text, std::string_view Colors) const;
    // The display form with visible symbols: stored blanks become SpaceChar,
    // each tab's expansion carries TabChar near its middle (0 = no symbol).
    std::string DisplayLine(std::string_view Text, char TabChar, char SpaceChar) const;

    // A column on a tab's first column gives the tab; one inside the rest of
    // its expansion gives the character after it; columns beyond the text
    // count on as blanks.
    TCharIndex DisplayPosToCharPos(std::string_view Text, TDisplayColumn Pos) const;
    // When Column lies in a tab's expansion, that expansion's columns
    // [Start, End).
    bool TabExpansionAt(std::string_view Text, TDisplayColumn Column, TDisplayColumn& Start,
                        TDisplayColumn& End) const;

private:
    Integer Width(Integer Column, char C) const;

    std::vector<Integer> List;
};

// The items of a tab-rack text ("9,17", blanks also separate), in order: the
// runs of bytes other than commas and blanks (bytes up to the space). A
// comma with no item since the one before (or since the start), and a comma
// that ends the text, each stand for an empty item, which a reader that
// checks item by item sees as a stop of 0.
std::vector<std::string_view> TabRackItems(std::string_view Text);
// The stops of a tab-rack text, empty items left out; a non-number raises
// the conversion error.
std::vector<Integer> ParseTabRack(std::string_view Text);
