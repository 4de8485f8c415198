// One step of a text source's undo history. Each kind has a trivial
// inverse (a move back, a deletion of what was inserted, a join of what was
// broken ...), so undoing is replaying inverses newest first.
#pragma once

#include "platform/classes/types.h"

#include <memory>
#include <string>

struct TLineRun;

enum class TUndoKind : Byte {
    ukMove = 0,   // Int1 line delta, Int2 column delta
    ukInsert = 1, // Int1 characters inserted at the cursor
    ukBreak = 2,  // the cursor line was split at the cursor
    ukJoin = 3,   // the next line was appended at the cursor
    ukDelete = 4, // Str1 the deleted characters, Str2 their colour bytes
    ukColor = 5,  // Int1 line, Int2 1-based position, Str2 the replaced bytes
    ukLinesOut = 6, // Int1 first line, Int2 count: Run holds the lines taken out
    ukLinesIn = 7,  // Int1 first line, Int2 count of whole lines put in
};
using enum TUndoKind;

struct TUndoRecord {
    TUndoKind Kind = ukMove;
    Integer Int1 = 0;
    Integer Int2 = 0;
    std::string Str1;
    std::string Str2;
    bool First = false;    // first record of its outermost update
    Byte Code = 0;         // low byte of the update's change code
    bool InBlock = false;  // written while an undo block was open
    bool LimitEOL = false; // the cursor rule for the inverse move; never set
    // A run of lines stands for the records the per-line primitives would
    // have written (a delete and a join, or a break and an insert, per
    // line), so that the undo limit counts the same.
    Integer Weight = 1;
    Int64 Total = 0; // the weights of the list up to this record, set when it is added
    std::shared_ptr<TLineRun> Run;

    // Moves and colour changes leave the text alone.
    bool Modifying() const { return Kind != ukMove && Kind != ukColor; }
};
