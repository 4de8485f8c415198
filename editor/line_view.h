// A line as the control shows it: tabs stretched to their stops and, when
// asked for, the colour string widened to match. Each reader keeps its own,
// so a view one reader holds stays valid while another reads a line; the
// buffers are reused, so reading a line allocates nothing once they have
// grown.
#pragma once

#include <string>
#include <string_view>

class TTabStops;

class TLineView {
public:
    TLineView() = default;
    // The views point into this object's own buffers.
    TLineView(const TLineView&) = delete;
    TLineView& operator=(const TLineView&) = delete;

    // The stored text in display form; Colors() becomes empty.
    void Read(const TTabStops& Tabs, std::string_view Stored);
    // The stored text and its colour string in display form.
    void Read(const TTabStops& Tabs, std::string_view Stored, std::string_view Colors);
    // Nothing: both views empty.
    void Clear();

    std::string_view Text() const { return TextView; }
    std::string_view Colors() const { return ColorView; }

private:
    // Answers whether Stored had tabs to expand.
    bool ReadText(const TTabStops& Tabs, std::string_view Stored);

    // A line without tabs is shown as stored: the views then point into the
    // stored line and the buffers stay untouched.
    std::string TextBuffer;
    std::string ColorBuffer;
    std::string_view TextView;
    std::string_view ColorView;
};
