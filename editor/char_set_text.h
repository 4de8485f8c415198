// The text form of a character set in scheme files ("A-Z_a-z"): runs of
// consecutive members as "first-last", "\" escaping a leading "\" or "-".
#pragma once

#include "platform/classes/char_set.h"

#include <string>
#include <string_view>

std::string CharSetToText(const TSysCharSet& Set);
// Reads Text into Set, which starts empty. A "-" ranges from the last
// character taken (#0 at the start) to the next one; "\" takes the next
// character literally.
void TextToCharSet(std::string_view Text, TSysCharSet& Set);
