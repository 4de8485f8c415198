/*
 * Table tests for IsHyperlink, IsURLPrefix and IsEmailAddress over web prefixes, schemes in any
 * case and email addresses.
 */
#include "foundation/hyperlink.h"

#include <gtest/gtest.h>

TEST(Hyperlink, WebAndMailAddresses)
{
    struct Case {
        const char* Text;
        bool Link;
    } cases[] = {
        {"www.x.org", true},   {"WwW.x", true},       {"http://a", true},     {"Gopher://g", true},
        {"ftp://f", true},     {"mailto:me", true},   {"me@host.org", true},  {"me@_h.x", true},
        {"me@host", false},    {"a.b@host", false},   {"me@", false},         {"a@b@c.d", false},
        {"me@.org", false},    {"httpx://a", false},  {"xwww.a", false},      {"", false},
    };
    // The text is streamed with each failure so the failing row is named.
    for (const Case& c : cases)
        EXPECT_EQ(IsHyperlink(c.Text), c.Link) << c.Text;
}

TEST(Hyperlink, UrlPrefixAndEmailAddressApart)
{
    struct Case {
        const char* Text;
        bool Url, Mail;
    } cases[] = {
        {"www.a", true, false},        {"HTTP://x", true, false},    {"gopher://", true, false},
        {"ftp:/x", false, false},      {"http:x", false, false},     {"MailTo:x", false, true},
        {"mailto", false, false},      {"ann@b9.c", false, true},    {"ann@-b.c", false, false},
        {"www.a@b.c", true, true},     {"ann@b.c.", false, true},    {"ann.b@c", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsURLPrefix(c.Text), c.Url) << c.Text;
        EXPECT_EQ(IsEmailAddress(c.Text), c.Mail) << c.Text;
    }
}
