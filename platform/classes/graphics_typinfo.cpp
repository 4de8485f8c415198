/*
 * Builds, once each, the type information through which colours and font charsets stream as
 * identifiers. Charsets are bounded to 0..255, and a value outside that range has no name.
 */
#include "platform/classes/graphics_typinfo.h"

namespace {

bool CharsetName(Integer Value, std::string& Ident)
{
    return Value >= 0 && Value <= 255 && CharsetToIdent(static_cast<TFontCharset>(Value), Ident);
}

bool CharsetValue(std::string_view Ident, Integer& Value)
{
    TFontCharset charset = 0;
    if (!IdentToCharset(Ident, charset))
        return false;
    Value = charset;
    return true;
}

} // namespace

const TTypeInfo* ColorTypeInfo()
{
    static const TTypeInfo info = MakeIdentIntTypeInfo("TColor", &ColorToIdent, &IdentToColor);
    return &info;
}

const TTypeInfo* CharsetTypeInfo()
{
    static const TTypeInfo info = [] {
        TTypeInfo i = MakeIdentIntTypeInfo("TFontCharset", &CharsetName, &CharsetValue);
        i.MinValue = 0;
        i.MaxValue = 255;
        return i;
    }();
    return &info;
}
