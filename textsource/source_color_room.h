// How a text source colours its lines: the parser and the URL marking,
// the front up to which lines are parsed, the typing attribute an edit
// takes, and the buffers a parse and an insertion with colours borrow.
#pragma once

#include "platform/classes/types.h"

#include <cstdint>
#include <string>

class TSimpleParser;

struct TSourceColorRoom {
    TSimpleParser* SyntaxParser = nullptr;
    bool HighlightUrls = false;
    // Set while colours are put back by undo: URLs are not marked over them.
    bool InColorUpdate = false;
    Integer DefaultParserState = 0;
    Integer FirstUnparsedLine = 0;
    // The line after the last one whose end state a parse changed.
    Integer ParseChangedLine = -1;
    // The number of the parse running, 0 between parses (ParsePass).
    std::uint64_t ParsePass = 0;
    // The attribute typed text takes; -1 for the one at the cursor.
    Integer DefaultAttribute = -1;
    bool UseDefaultAttribute = false;
    bool InImport = false;
    // The colour buffer a parse borrows, so that parsing line after line
    // allocates nothing; a parse started from inside another finds it
    // taken and makes its own.
    std::string ParseBuffer;
    // The colour bytes of the text InsertTextWithAttributes is inserting.
    const std::string* PendingColorBytes = nullptr;
};
