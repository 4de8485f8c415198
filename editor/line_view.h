// A line as the control shows it: tabs stretched to their stops and, when
// asked for, the colour string widened to match. Each reader keeps its own,
// so that another reader's read never overwrites the buffers of a view one
// reader holds; the buffers are reused, so reading a line allocates nothing
// once they have grown.
// A line without tabs is shown as stored: its view then points into the
// line store, and stays good only until the store lets go of those bytes.
// Reading a line that is not parsed yet parses it, and storing the colours
// of the lines parsed may compact the store, so a reader that lets anything
// read or parse lines between taking its view and using it reads its line
// again (the caret's size does). Debug builds check this on every use of a
// view (see TStoreMark).
#pragma once

#include "textsource/store_generation.h"

#include <string>
#include <string_view>

class TTabStops;

class TLineView {
public:
    TLineView() = default;
    // The views point into this object's own buffers.
    TLineView(const TLineView&) = delete;
    TLineView& operator=(const TLineView&) = delete;

    // The stored text in display form; Colors() becomes empty. Store is
    // the generation of the store that holds Stored.
    void Read(const TTabStops& Tabs, std::string_view Stored, const TStoreGeneration& Store);
    // The stored text and its colour string in display form.
    void Read(const TTabStops& Tabs, std::string_view Stored, std::string_view Colors, const TStoreGeneration& Store);
    // Nothing: both views empty.
    void Clear();

    std::string_view Text() const
    {
        Mark.Check();
        return TextView;
    }
    std::string_view Colors() const
    {
        Mark.Check();
        return ColorView;
    }

private:
    // Answers whether Stored had tabs to expand.
    bool ReadText(const TTabStops& Tabs, std::string_view Stored, const TStoreGeneration& Store);

    // Without tabs the views point into the stored line and the buffers
    // stay untouched.
    std::string TextBuffer;
    std::string ColorBuffer;
    std::string_view TextView;
    std::string_view ColorView;
    // The store the views point into, or none while they show the buffers.
    [[no_unique_address]] TStoreMark Mark;
};
