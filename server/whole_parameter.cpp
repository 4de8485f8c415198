/*
 * Looks up a parameter by name and returns its value trimmed but otherwise whole; an item without
 * a value gives an empty string.
 */
#include "server/whole_parameter.h"

#include "platform/classes/text_utils.h"

bool GetWholeParameterValue(const TParameterList& List, std::string_view Name, std::string& Value)
{
    const TParameter* item = List.FindParameter(Name);
    if (!item)
        return false;
    Value = Trim(item->GetValue().value_or(std::string()));
    return true;
}
