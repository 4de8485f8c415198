// An answer into the host's parameter buffer, built whole in memory and
// written only when it fits the host's documented buffer size, so that no
// command writes past the buffer or leaves half an answer in it.
#pragma once

#include "host/parameter_list.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TParameterAnswer {
public:
    // Starts from the request's items, or from nothing when Emptied.
    TParameterAnswer(const char* Request, bool Emptied);

    // Replaces the first item of that name or appends one; the value is
    // cut to 255 characters and trimmed, as every parameter value.
    void Set(std::string_view Name, std::string_view Value);
    // The value exactly as given, for answers whose readers expect it so.
    void SetRaw(std::string_view Name, std::string Value);
    // Set for each pair in order, with one lookup table for all of them
    // instead of a search of the answer per item.
    void SetAll(const std::vector<std::pair<std::string, std::string>>& Items);
    // False, and the buffer untouched, when the answer does not fit.
    bool WriteTo(char* Buffer) const;
    std::string Text() const { return List.BuildText(); }

private:
    TParameterList List;
};

// Writes Text with its terminator only when it fits the host's buffer.
bool WriteRawAnswer(char* Buffer, std::string_view Text);
