// Parser states are 32-bit values, but a document holds few distinct ones:
// a state names a lexer mode, a block and its delimiter, seldom more. A line
// record therefore keeps each of its two states as a 16-bit slot numbering
// the value in one table shared by every source; a parser that produces
// more distinct values than slots remain has the rest kept whole in the
// line's side record (TParserStates::Wide), so no state is ever cut short.
#pragma once

#include "platform/classes/library_object.h"
#include "platform/classes/object.h"

#include <unordered_map>
#include <vector>

class TParserStates {
public:
    // The slot that says the value is kept in the line's side record.
    static constexpr Word Wide = 0xFFFF;

    // Slot 0 is state 0, so a record that was never parsed reads 0.
    TParserStates() : Values{0} {}

    // The table of this copy of the library, freed when it unloads.
    static TParserStates& Shared()
    {
        static constinit TLibraryObject<TParserStates> states;
        return *states;
    }

    // The value's slot, numbered on first sight; Wide once the table is full.
    Word SlotOf(Integer Value)
    {
        if (Value == LastValue)
            return LastSlot;
        return Lookup(Value);
    }
    Integer Value(Word Slot) const { return Values[Slot]; }
    std::size_t Count() const { return Values.size(); }

    // Lowers or restores the number of slots handed out, so tests reach the
    // full table; slots already given keep their values.
    void SetLimit(std::size_t Value) { Limit = Value < Wide ? Value : Wide; }
    std::size_t GetLimit() const { return Limit; }

private:
    Word Lookup(Integer Value);

    std::vector<Integer> Values;
    std::unordered_map<Integer, Word> Slots;
    std::size_t Limit = Wide;
    Integer LastValue = 0; // one value remembered: neighbouring lines mostly share states
    Word LastSlot = 0;
};
