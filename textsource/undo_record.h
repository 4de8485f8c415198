// One step of a text source's undo history. Each kind has a trivial
// inverse (a move back, a deletion of what was inserted, a join of what was
// broken ...), so undoing is replaying inverses newest first.
#pragma once

#include "platform/classes/types.h"

#include <memory>
#include <string>
#include <string_view>

struct TLineRun;

// Frees a run where TLineRun is known, so that records stay small and the
// run's header stays out of every user of the undo list.
struct TLineRunDelete {
    void operator()(TLineRun* Run) const;
};

enum class TUndoKind : Byte {
    ukMove = 0,   // Int1 line delta, Int2 column delta
    ukInsert = 1, // Int1 characters inserted at the cursor
    ukBreak = 2,  // the cursor line was split at the cursor
    ukJoin = 3,   // the next line was appended at the cursor
    ukDelete = 4, // Str1 the deleted characters followed by their Int2 colour bytes
    ukColor = 5,  // Int1 line, Int2 1-based position, Str1 the replaced bytes
    ukLinesOut = 6, // Int1 first line, Int2 count: Run holds the lines taken out
    ukLinesIn = 7,  // Int1 first line, Int2 count of whole lines put in
    ukLineEdit = 8, // Int1 line, Int2 count of colour bytes: the list keeps its image (undo_line_edit.h)
};
using enum TUndoKind;

// The bytes a deletion or a colour change keeps. Most records (moves,
// insertions, line records) keep none, so a record holds one pointer for
// them rather than a string.
class TRecordBytes {
public:
    // S followed by More.
    void Assign(std::string S, std::string_view More = {})
    {
        S += More;
        Bytes = S.empty() ? nullptr : std::make_unique<std::string>(std::move(S));
    }
    std::string_view View() const { return Bytes ? std::string_view(*Bytes) : std::string_view(); }
    bool Empty() const { return !Bytes; }

private:
    std::unique_ptr<std::string> Bytes;
};

// A replace-all writes millions of these and its undo reads them back, so
// a record is kept to 40 bytes: the flags as bits, kept bytes and runs
// behind one pointer each.
struct TUndoRecord {
    Integer Int1 = 0;
    Integer Int2 = 0;
    // A run of lines stands for the records the per-line primitives would
    // have written (a delete and a join, or a break and an insert, per
    // line), so that the undo limit counts the same.
    Integer Weight = 1;
    TUndoKind Kind = ukMove;
    Byte Code = 0;           // low byte of the update's change code
    bool First : 1 = false;    // first record of its outermost update
    bool InBlock : 1 = false;  // written while an undo block was open
    bool LimitEOL : 1 = false; // the cursor rule for the inverse move; never set
    bool Tabbed : 1 = false;   // a ukLineEdit record of a line with tabs (undo_line_edit.h)
    Int64 Total = 0; // the weights of the list up to this record, set when it is added
    TRecordBytes Str1;
    std::unique_ptr<TLineRun, TLineRunDelete> Run;

    // Moves and colour changes leave the text alone.
    bool Modifying() const { return Kind != ukMove && Kind != ukColor; }
    // The parts of a ukDelete record's Str1.
    std::string_view DeletedText() const { return Str1.View().substr(0, Str1.View().size() - std::size_t(Int2)); }
    std::string_view DeletedColors() const { return Str1.View().substr(Str1.View().size() - std::size_t(Int2)); }
};
