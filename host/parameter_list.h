// Parameter strings: the flat "Name=Value|Name=Value" texts that carry the
// arguments and answers of every process call and parameter command.
//
// An item is a name, "=", and a value; items are separated by "|". The first
// "=" splits, there is no quoting (no value can hold "|"), items without "="
// or with an empty trimmed name are skipped, names compare trimmed and
// ignoring the case of a-z, and the first of two equal names wins.
#pragma once

#include "platform/classes/object.h"
#include "platform/classes/types.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names keep at most this many characters, and values read back cut to it.
inline constexpr std::size_t MaxParameterText = 255;

// One parsed item: its trimmed name, and its value exactly as written, or no
// value at all when it was made without one.
class TParameter {
public:
    TParameter(std::string Name, std::optional<std::string> Value);
    TParameter(const TParameter&) = delete;
    TParameter& operator=(const TParameter&) = delete;

    const std::string& GetName() const { return Name; }
    const std::optional<std::string>& GetValue() const { return Value; }
    void SetValue(std::string NewValue) { Value = std::move(NewValue); }

private:
    std::string Name;
    std::optional<std::string> Value;
};

// A value as the readers answer it: cut to 255 characters, then trimmed.
std::string ReadableValue(std::string_view Raw);

// True when A and B are the same name once cut to 255 characters, trimmed
// and with a-z folded.
bool SameParameterName(std::string_view A, std::string_view B);

// The items of one parameter string in text order; owns them.
class TParameterList : public TObject {
    DECLARE_CLASS(TParameterList, TObject)
public:
    Integer GetCount() const { return static_cast<Integer>(Items.size()); }
    // Raises EListError for an index outside the list.
    const TParameter& GetItem(Integer Index) const;

    void ClearParameters() { Items.clear(); }
    // Replaces the content by the items of Text, read up to its first NUL.
    void Parse(std::string_view Text);
    // The list as a parameter string; an absent value is written as " ".
    std::string BuildText() const;
    // Writes BuildText() with its terminator into Buffer of BufferSize bytes.
    // A text that does not fit leaves the buffer untouched and answers false:
    // a cut answer could name a different file or value than the one meant.
    bool Build(char* Buffer, Integer BufferSize) const;

    // Appends Name (cut to 255 characters, then trimmed) with a copy of
    // Value; nothing when the name comes out empty.
    void AddParameter(std::string_view Name, std::optional<std::string_view> Value);
    TParameter* FindParameter(std::string_view Name) const;
    // Value is the first matching item's value cut to 255 characters and
    // trimmed (absent reads as empty); empty and false when there is none.
    bool GetValue(std::string_view Name, std::string& Value) const;
    void RemoveParameter(std::string_view Name);

private:
    using TItems = std::vector<std::unique_ptr<TParameter>>;
    TItems::const_iterator Find(std::string_view Name) const;

    TItems Items;
};
