/*
 * Tests three small system services. ShellOpen hands an address to a replaceable opener, but only
 * for accepted forms. WinHelp records each request in a list that GetHelpRequests reads and
 * ClearHelpRequests empties. The date-time functions encode a date as a day count and format it
 * through settable short-date and long-time patterns.
 */
#include "platform/system/date_time.h"
#include "platform/system/help.h"
#include "platform/system/shell_open.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellOpen, OnlyWebFtpAndMailAddressesReachTheOpener)
{
    std::vector<std::string> Opened;
    // The hook stands in for the opener, so accepted addresses are collected instead of opened. It
    // is cleared at the end so that later tests do not see it.
    SetShellOpenHook([&](const std::string& Address) {
        Opened.push_back(Address);
        return true;
    });
    const struct {
        const char *Text, *Opens; // null: refused
    } Rows[] = {
        {"www.example.org", "http://www.example.org"},
        {"WWW.Example.org/a?b=c", "http://WWW.Example.org/a?b=c"},
        {"http://host/path", "http://host/path"},
        {"HTTPS://host", "HTTPS://host"},
        {"ftp://files.host/x", "ftp://files.host/x"},
        {"mailto:someone@host", "mailto:someone@host"},
        {"MAILTO:someone@host", "MAILTO:someone@host"},
        {"gopher://old.host", nullptr},
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"--help", nullptr},
        {"someone@host", nullptr},
        {"http://", nullptr},
        {"http://host\n-e", nullptr},
        {"", nullptr},
    };
    for (const auto& R : Rows) {
        Opened.clear();
        EXPECT_EQ(ShellOpen(R.Text), R.Opens != nullptr) << R.Text;
        EXPECT_EQ(Opened, R.Opens ? std::vector<std::string>{R.Opens} : std::vector<std::string>{}) << R.Text;
    }
    SetShellOpenHook(nullptr);
}

TEST(Help, RequestsAreRecordedInOrder)
{
    ClearHelpRequests();
    EXPECT_TRUE(WinHelp(7, "/prog/Help/Corvel.hlp", HELP_CONTEXT, 1200));
    // The position packs y 20 in the high word and x 10 in the low word: 20 << 16 | 10 = 0x14000A.
    // A request naming missing.hlp still succeeds and is recorded.
    EXPECT_TRUE(WinHelp(8, "/prog/Help/missing.hlp", HELP_SETPOPUP_POS, (20u << 16) | 10u));
    EXPECT_TRUE(WinHelp(8, "/prog/Help/missing.hlp", HELP_CONTEXTPOPUP, 1));
    EXPECT_EQ(GetHelpRequests(), (std::vector<THelpRequest>{{7, "/prog/Help/Corvel.hlp", HELP_CONTEXT, 1200},
                                                            {8, "/prog/Help/missing.hlp", HELP_SETPOPUP_POS, 0x14000A},
                                                            {8, "/prog/Help/missing.hlp", HELP_CONTEXTPOPUP, 1}}));
    ClearHelpRequests();
    EXPECT_TRUE(GetHelpRequests().empty());
}

TEST(DateTime, TextsUseTheFixedFormats)
{
    const struct {
        TDateTime Value;
        const char *Date, *Time;
    } Rows[] = {
        {EncodeDate(2024, 2, 29) + EncodeTime(7, 5, 3, 0), "29/02/2024", "07:05:03"},
        {EncodeDate(1899, 12, 30), "30/12/1899", "00:00:00"},
        {EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 999), "31/12/1999", "23:59:59"},
        {EncodeDate(2000, 1, 1) + EncodeTime(12, 0, 0, 0), "01/01/2000", "12:00:00"},
    };
    // Day 0 is 30/12/1899, so 1/1/1900 is two days later, 2.0, as checked below. 999 ms past
    // 23:59:59 still shows 59 seconds.
    for (const auto& R : Rows) {
        EXPECT_EQ(DateToStr(R.Value), R.Date);
        EXPECT_EQ(TimeToStr(R.Value), R.Time);
    }
    EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2.0);
    // Single-letter tokens give no leading zeros, and yy gives the last two digits of the year.
    EXPECT_EQ(FormatDateTime("d.m.yy h-n-s", EncodeDate(2005, 3, 4) + EncodeTime(1, 2, 3, 0)), "4.3.05 1-2-3");

    // The formats are global, so they are set back to the defaults before the test ends; today's
    // date then has the 10 characters of dd/mm/yyyy.
    SetShortDateFormat("yyyy-mm-dd");
    SetLongTimeFormat("hh.nn");
    EXPECT_EQ(DateToStr(Rows[0].Value), "2024-02-29");
    EXPECT_EQ(TimeToStr(Rows[0].Value), "07.05");
    SetShortDateFormat("dd/mm/yyyy");
    SetLongTimeFormat("hh:nn:ss");
    EXPECT_EQ(DateToStr(Now()).size(), 10u);
}

} // namespace
