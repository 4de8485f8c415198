/*
 * Builds an answer as a parameter list. The constructor starts from the parsed request or from
 * nothing. Set and SetRaw replace or append items, and SetAll adds many items at once. WriteTo
 * builds the list into the host buffer within HostParameterBufferSize, and WriteRawAnswer copies
 * plain text under the same bound.
 */
#include "server/parameter_answer.h"

#include "host/text_editor_commands.h"

#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"

#include <cstring>
#include <unordered_set>

namespace {

// Equal for two names exactly when the parameter list takes them as one.
std::string NameKey(std::string_view Name)
{
    return UpperCase(Trim(Name.substr(0, MaxParameterText)));
}

} // namespace

TParameterAnswer::TParameterAnswer(const char* Request, bool Emptied)
{
    if (Request && !Emptied)
        List.Parse(Request);
}

void TParameterAnswer::Set(std::string_view Name, std::string_view Value)
{
    SetRaw(Name, ReadableValue(Value));
}

void TParameterAnswer::SetRaw(std::string_view Name, std::string Value)
{
    if (TParameter* item = List.FindParameter(Name))
        item->SetValue(std::move(Value));
    else
        List.AddParameter(Name, std::string_view(Value));
}

void TParameterAnswer::SetAll(const std::vector<std::pair<std::string, std::string>>& Items)
{
    std::unordered_set<std::string> present;
    for (Integer i = 0; i < List.GetCount(); ++i)
        present.insert(NameKey(List.GetItem(i).GetName()));
    // A name not yet present is appended directly and recorded, so a repeat of it later in Items
    // goes through Set and replaces the first item instead of adding a second.
    for (const auto& [name, value] : Items) {
        // Only a name already present needs the search.
        if (present.insert(NameKey(name)).second)
            List.AddParameter(name, std::string_view(ReadableValue(value)));
        else
            Set(name, value);
    }
}

bool TParameterAnswer::WriteTo(char* Buffer) const
{
    return Buffer && List.Build(Buffer, HostParameterBufferSize);
}

bool WriteRawAnswer(char* Buffer, std::string_view Text)
{
    // The text and its terminator must both fit: with a buffer size of N, a text of N-1 bytes is
    // written and one of N bytes is refused.
    if (!Buffer || Text.size() + 1 > static_cast<std::size_t>(HostParameterBufferSize))
        return false;
    std::memcpy(Buffer, Text.data(), Text.size());
    Buffer[Text.size()] = '\0';
    return true;
}
