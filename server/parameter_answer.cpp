#include "server/parameter_answer.h"

#include "host/text_editor_commands.h"

#include <cstring>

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

bool TParameterAnswer::WriteTo(char* Buffer) const
{
    return Buffer && List.Build(Buffer, HostParameterBufferSize);
}

bool WriteRawAnswer(char* Buffer, std::string_view Text)
{
    if (!Buffer || Text.size() + 1 > static_cast<std::size_t>(HostParameterBufferSize))
        return false;
    std::memcpy(Buffer, Text.data(), Text.size());
    Buffer[Text.size()] = '\0';
    return true;
}
