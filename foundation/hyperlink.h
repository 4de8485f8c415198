// Recognition of web and e-mail addresses in text, shared by the text
// source's URL colouring and the editor control's link clicks.
#pragma once

#include <string_view>

// Characters that may start an address candidate, and those that may follow.
bool IsUrlStartChar(unsigned char C);
bool IsUrlChar(unsigned char C);

// True when S starts, in any case, with "www." or with "http://",
// "gopher://" or "ftp://".
bool IsURLPrefix(std::string_view S);
// True when S starts with "mailto:" in any case, or holds exactly one "@",
// not last, followed by a letter, digit or "_", with the last "." after it.
bool IsEmailAddress(std::string_view S);
// True when Candidate (one run of URL characters) is a web address or an
// e-mail address.
bool IsHyperlink(std::string_view Candidate);
