#include "textsource/parser_states.h"

Word TParserStates::Lookup(Integer Value)
{
    Word slot = Wide;
    if (Value == 0) {
        slot = 0;
    } else if (const auto found = Slots.find(Value); found != Slots.end()) {
        slot = found->second;
    } else if (Values.size() < Limit) {
        slot = Word(Values.size());
        Values.push_back(Value);
        Slots.emplace(Value, slot);
    } else {
        return Wide; // not remembered: a later slot may still be free after SetLimit
    }
    LastValue = Value;
    LastSlot = slot;
    return slot;
}
