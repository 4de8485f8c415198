// Dates and times as the class library counts them: days since 30/12/1899,
// the time of day as the fraction. Texts come from fixed formats ("dd/mm/yyyy"
// and "hh:nn:ss" unless set otherwise), never from the process locale.
#pragma once

#include "platform/system/api.h"

#include <string>
#include <string_view>

using TDateTime = double;

PFSYS_API TDateTime EncodeDate(int Year, int Month, int Day);
PFSYS_API TDateTime EncodeTime(int Hour, int Minute, int Second, int MilliSecond);
// Local time.
PFSYS_API TDateTime Now();

// Tokens: d dd m mm yy yyyy h hh n nn s ss; any other character is copied.
PFSYS_API std::string FormatDateTime(std::string_view Format, TDateTime Value);
PFSYS_API std::string DateToStr(TDateTime Value);
PFSYS_API std::string TimeToStr(TDateTime Value);

PFSYS_API std::string GetShortDateFormat();
PFSYS_API void SetShortDateFormat(std::string_view Format);
PFSYS_API std::string GetLongTimeFormat();
PFSYS_API void SetLongTimeFormat(std::string_view Format);
