/*
 * Converts colours between their integer form, RGB values and the names streamed files hold,
 * looking names up in one table. ColorToString and StringToColor try that table first. When it has
 * no entry they fall back to hexadecimal text or to the integer scanner.
 */
#include "platform/classes/color.h"

#include "platform/classes/format.h"
#include "platform/classes/ident_map.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/text_case.h"

namespace {

// The names streamed files may hold. Where two names share a value, the
// first one is written.
constexpr TIdentMapEntry ColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

} // namespace

Integer ColorToRGB(TColor Color)
{
    // A negative value has its high bit set and is a system colour, whose low byte picks the
    // entry: clWindowText (-2147483640) asks GetSysColor for entry 8.
    if (Color < 0)
        return static_cast<Integer>(GetSysColor(Color & 0xFF));
    // Positive values such as clNone and clDefault come back as they are.
    return Color;
}

bool SameColor(TColor A, TColor B)
{
    // Compares resolved RGB values, so a system colour equals a plain colour matching the system's
    // current setting for it.
    return ColorToRGB(A) == ColorToRGB(B);
}

bool ColorToIdent(TColor Color, std::string& Ident)
{
    return IntToIdent(Color, Ident, ColorNames);
}

bool IdentToColor(std::string_view Ident, TColor& Color)
{
    return IdentToInt(Ident, Color, ColorNames);
}

std::string ColorToString(TColor Color)
{
    std::string ident;
    if (ColorToIdent(Color, ident))
        return ident;
    // Unnamed colours keep all 32 bits: 0x123456 gives "$" followed by 00123456.
    return Format("$%.8x", {Color});
}

TColor StringToColor(std::string_view S)
{
    TColor color;
    if (IdentToColor(S, color))
        return color;
    // Text that is no name falls through to StrToInt, which raises for text it cannot read.
    return StrToInt(S);
}
