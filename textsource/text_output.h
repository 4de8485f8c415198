// The bytes of a document's text as the string-list Text and as saved files.
#pragma once

#include "textsource/line_store.h"
#include "textsource/memo_types.h"

#include <string>

// Drops up to two trailing CR/LF bytes, as the string-list Text does.
void StripFinalBreak(std::string& Text);

// Every stored line followed by CR LF, then up to two trailing CR/LF bytes
// dropped: no final line break unless the last line is empty.
std::string JoinedText(const TLineStore& Lines);

// The file form. Windows line ends with every line included give the joined
// text; otherwise each included line ends with its line end, the last too.
// Read-only lines are left out when ExcludeReadOnly is set.
std::string SavedText(const TLineStore& Lines, TOutFormatType Format, bool ExcludeReadOnly);
