/*
 * Converts between calendar fields and the day-count doubles of TDateTime, and formats them with
 * the short-date and long-time patterns held in one mutex-guarded Formats object. Split turns a
 * value into fields through std::chrono. FormatDateTime walks the pattern in runs of equal
 * characters, and DateToStr and TimeToStr read the current pattern before formatting with it.
 */
#include "platform/system/date_time.h"

#include "platform/system/system_objects.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace {

// Days from 1970-01-01 to the class library's day 0 (1899-12-30).
constexpr std::int64_t UnixDayOffset = 25569;
constexpr std::int64_t MillisecondsPerDay = 86'400'000;

struct Fields {
    int Year, Month, Day, Hour, Minute, Second;
};

Fields Split(TDateTime Value)
{
    // Rounded to the millisecond first, so that 23:59:59.9996 does not show
    // as a time of the next day while its date stays on this one.
    const auto Total = static_cast<std::int64_t>(std::llround(Value * MillisecondsPerDay));
    // Division truncates toward zero and the remainder keeps the total's sign, so -1.25 gives Days
    // -1 and Ms -21,600,000. Flipping the sign makes that 06:00 on day -1: the day number carries
    // the sign and the fraction carries the time.
    std::int64_t Days = Total / MillisecondsPerDay;
    std::int64_t Ms = Total % MillisecondsPerDay;
    if (Ms < 0)
        Ms = -Ms;
    const std::chrono::year_month_day Date{std::chrono::sys_days{std::chrono::days{Days - UnixDayOffset}}};
    return {static_cast<int>(Date.year()), static_cast<int>(static_cast<unsigned>(Date.month())),
            static_cast<int>(static_cast<unsigned>(Date.day())), static_cast<int>(Ms / 3'600'000),
            static_cast<int>(Ms / 60'000 % 60), static_cast<int>(Ms / 1000 % 60)};
}

void AppendNumber(std::string& Out, int Value, std::size_t Digits)
{
    std::string Text = std::to_string(Value);
    if (Text.size() < Digits)
        Text.insert(0, Digits - Text.size(), '0');
    Out += Text;
}

struct Formats {
    std::mutex Lock;
    std::string ShortDate = "dd/mm/yyyy";
    std::string LongTime = "hh:nn:ss";
};

Formats& CurrentFormats()
{
    static constinit pfsys::TSystemObject<Formats> State;
    return *State;
}

} // namespace

TDateTime EncodeDate(int Year, int Month, int Day)
{
    const std::chrono::sys_days Date = std::chrono::year{Year} / Month / Day;
    // The Unix epoch day counts 0 in sys_days and so becomes 25569.
    return static_cast<double>(Date.time_since_epoch().count() + UnixDayOffset);
}

TDateTime EncodeTime(int Hour, int Minute, int Second, int MilliSecond)
{
    // Integer milliseconds over a day's worth: 12:00:00.000 is 43,200,000 / 86,400,000 = 0.5.
    return static_cast<double>(((Hour * 60 + Minute) * 60 + Second) * 1000 + MilliSecond) / MillisecondsPerDay;
}

TDateTime Now()
{
    const std::time_t Seconds = std::time(nullptr);
    std::tm Local {};
    ::localtime_r(&Seconds, &Local);
    // Whole seconds only. localtime_r gives the local calendar fields, which are encoded as date
    // plus time.
    return EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) +
           EncodeTime(Local.tm_hour, Local.tm_min, Local.tm_sec, 0);
}

std::string FormatDateTime(std::string_view Format, TDateTime Value)
{
    const Fields F = Split(Value);
    std::string Out;
    for (std::size_t I = 0; I < Format.size();) {
        const char C = Format[I];
        std::size_t Run = 1;
        // A run of one character is one token: "ddd" prints the day once at width 2, and an
        // unknown run is copied whole.
        while (I + Run < Format.size() && Format[I + Run] == C)
            ++Run;
        const std::size_t Width = Run >= 2 ? 2 : 1;
        switch (C) {
        case 'd': AppendNumber(Out, F.Day, Width); break;
        case 'm': AppendNumber(Out, F.Month, Width); break;
        case 'h': AppendNumber(Out, F.Hour, Width); break;
        case 'n': AppendNumber(Out, F.Minute, Width); break;
        case 's': AppendNumber(Out, F.Second, Width); break;
        case 'y':
            // Four or more y's print the year at width 4. Fewer print its last two digits, so a
            // year ending in 05 shows as "05" even for a single y.
            if (Run >= 4)
                AppendNumber(Out, F.Year, 4);
            else
                AppendNumber(Out, F.Year % 100, 2);
            break;
        default: Out.append(Run, C); break;
        }
        I += Run;
    }
    return Out;
}

std::string DateToStr(TDateTime Value)
{
    return FormatDateTime(GetShortDateFormat(), Value);
}

std::string TimeToStr(TDateTime Value)
{
    return FormatDateTime(GetLongTimeFormat(), Value);
}

std::string GetShortDateFormat()
{
    Formats& State = CurrentFormats();
    // Getters return a copy, so formatting runs without the lock held.
    const std::lock_guard Guard(State.Lock);
    return State.ShortDate;
}

void SetShortDateFormat(std::string_view Format)
{
    Formats& State = CurrentFormats();
    const std::lock_guard Guard(State.Lock);
    State.ShortDate = Format;
}

std::string GetLongTimeFormat()
{
    Formats& State = CurrentFormats();
    const std::lock_guard Guard(State.Lock);
    return State.LongTime;
}

void SetLongTimeFormat(std::string_view Format)
{
    Formats& State = CurrentFormats();
    const std::lock_guard Guard(State.Lock);
    State.LongTime = Format;
}
