/*
 * Converts GUIDs to and from the registry text form and makes new ones. StringToGUID and
 * CreateGUID throw where TryStringToGUID and the parser answer false.
 */
#include "platform/classes/guid.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"

std::string GUIDToString(const TGUID& Guid)
{
    const auto& b = Guid.D4;
    return Format("{%.8x-%.4x-%.4x-%.2x%.2x-%.2x%.2x%.2x%.2x%.2x%.2x}",
                  {Guid.D1, Guid.D2, Guid.D3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]});
}

bool TryStringToGUID(std::string_view Text, TGUID& Guid)
{
    // Parsing into a local leaves Guid untouched when the text is rejected.
    TGUID parsed;
    if (!GuidText::Parse(Text, parsed))
        return false;
    Guid = parsed;
    return true;
}

TGUID StringToGUID(std::string_view Text)
{
    TGUID guid;
    if (!TryStringToGUID(Text, guid))
        throw EConvertError(Format(Consts::SInvalidGUID, {Text}));
    return guid;
}

TGUID CreateGUID()
{
    TGUID guid;
    if (CoCreateGuid(&guid) != S_OK)
        throw EOSError(Consts::SNoRandomSource);
    return guid;
}
