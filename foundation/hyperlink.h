// Recognition of web and e-mail addresses in text, shared by the text
// source's URL colouring and the editor control's link clicks.
#pragma once

#include <string_view>

// Characters that may start an address candidate, and those that may follow.
bool IsUrlStartChar(unsigned char C);
bool IsUrlChar(unsigned char C);

// True when Candidate (one run of URL characters) is a web address (a "www."
// or a known scheme prefix, any case) or an e-mail address.
bool IsHyperlink(std::string_view Candidate);
