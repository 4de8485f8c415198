// The per-line record of a text source. Every line pays for the small fixed
// part (20 bytes); a coloured line's colour string follows its text in the
// line store's chunk (one byte per character), and the rarely used values
// (second text, attached object, layout values, a parser state too rare to
// have a slot in the shared state table) live in a side record that only
// the lines using them get. The side record takes the place of the text's
// pointer in the record and holds that pointer itself, so a record with
// side values costs one more indirection to reach its text and none costs a
// pointer it does not use.
#pragma once

#include "platform/classes/object.h"
#include "textsource/parser_states.h"

#include <cstring>
#include <string>
#include <string_view>

// The line flags; each value is its bit in the record's flag byte.
enum class TLineFlag : Byte {
    lfParsed = 0x01,     // colour string and end state match the text and start state
    lfReadOnly = 0x02,   // edits refuse the line; saving may leave it out
    lfBlockChild = 0x04, // inside the collapsible block of the nearest header above
    lfExpanded = 0x08,   // header of an expanded block
    lfCollapsed = 0x10,  // header of a collapsed block
};
using enum TLineFlag;

struct TLineExtra {
    const char* Data = nullptr; // the text's place while the record points here
    std::string AuxText;
    TObject* LineObject = nullptr; // not owned
    Integer LineHeight = 0;
    Integer LineWidth = 0;
    Integer LineExtent = 0;
    // A state whose slot in the record is TParserStates::Wide.
    Integer StartState = 0;
    Integer EndState = 0;

    bool IsEmpty() const;
};

class TStringItem {
public:
    TStringItem() = default;
    // Moving a record moves its side record with it; the record moved from
    // is left without text, flags or side record.
    TStringItem(TStringItem&& Other) noexcept { Adopt(Other); }
    TStringItem& operator=(TStringItem&& Other) noexcept
    {
        if (this != &Other) {
            FreeExtra();
            Adopt(Other);
        }
        return *this;
    }
    ~TStringItem() { FreeExtra(); }

    // The stored text, without line break; tabs only where tabs are kept.
    // Valid until the line store changes.
    std::string_view Text() const { return {Data(), Length}; }

    const std::string& AuxText() const;
    void SetAuxText(std::string Value);
    TObject* LineObject() const { return HasExtra() ? Extra()->LineObject : nullptr; }
    void SetLineObject(TObject* Value);
    // One style byte per stored character once the line is coloured, else
    // empty. Written through the line store; valid until the store changes.
    std::string_view ColorString() const
    {
        return Colored() ? std::string_view(Data() + Length, Length) : std::string_view();
    }
    Integer LineHeight() const { return HasExtra() ? Extra()->LineHeight : 0; }
    Integer LineWidth() const { return HasExtra() ? Extra()->LineWidth : 0; }
    Integer LineExtent() const { return HasExtra() ? Extra()->LineExtent : 0; }
    void SetLayout(Integer Height, Integer Width, Integer Extent);

    // Parser states: at the end of the line, and the one the line was last
    // parsed from.
    Integer EndState() const { return EndSlot == TParserStates::Wide ? Extra()->EndState : SlotValue(EndSlot); }
    Integer StartState() const
    {
        return StartSlot == TParserStates::Wide ? Extra()->StartState : SlotValue(StartSlot);
    }
    void SetEndState(Integer Value) { SetState(EndSlot, &TLineExtra::EndState, Value); }
    void SetStartState(Integer Value) { SetState(StartSlot, &TLineExtra::StartState, Value); }

private:
    // Declared here so that the record packs into 20 bytes: the pointer is
    // kept as bytes, so the record needs only the alignment of its 32-bit
    // fields. It holds the text's place, or the owned side record when the
    // record's SideBit is set.
    alignas(4) unsigned char Place[sizeof(void*)] = {};
    Cardinal Length = 0;
    Word EndSlot = 0;   // in TParserStates::Shared()
    Word StartSlot = 0;

public:
    Word LineStates = 0; // sixteen independent line-state bits

private:
    // Mutable for the store's tab cache bit, which its const readers set.
    mutable Byte FlagBits = 0;

public:
    Byte Highlight = 0;

    // The line flags only, without the store's bits.
    Byte Flags() const { return Byte(FlagBits & ~(ColoredBit | TabFreeBit | SideBit)); }
    bool HasFlag(TLineFlag F) const { return (FlagBits & Byte(F)) != 0; }
    void SetFlag(TLineFlag F, bool On) { FlagBits = On ? Byte(FlagBits | Byte(F)) : Byte(FlagBits & ~Byte(F)); }

private:
    friend class TLineStore;

    // Not line flags: the store's marks that the colour bytes follow the
    // text, and that the text is known to hold no tab (found by a reader,
    // kept while only tab-free text is inserted, dropped by other writes).
    static constexpr Byte ColoredBit = 0x80;
    static constexpr Byte TabFreeBit = 0x40;
    static constexpr Byte SideBit = 0x20; // Place holds the side record, which holds the text's place
    bool Colored() const { return (FlagBits & ColoredBit) != 0; }
    void SetColored(bool On) { FlagBits = On ? Byte(FlagBits | ColoredBit) : Byte(FlagBits & ~ColoredBit); }
    bool TabFree() const { return (FlagBits & TabFreeBit) != 0; }
    void SetTabFree(bool On) const { FlagBits = On ? Byte(FlagBits | TabFreeBit) : Byte(FlagBits & ~TabFreeBit); }
    // The bytes the line takes in its chunk: the text, then any colours.
    std::string_view Slot() const { return {Data(), Colored() ? 2 * std::size_t(Length) : Length}; }
    // Where the text stands, wherever the record keeps that.
    const char* Data() const { return HasExtra() ? Extra()->Data : PlaceAs<const char>(); }
    void SetData(const char* Value)
    {
        if (HasExtra())
            Extra()->Data = Value;
        else
            SetPlace(Value);
    }
    // Each pointer is read back as the type it was written as.
    template <class T>
    T* PlaceAs() const
    {
        T* value;
        std::memcpy(&value, Place, sizeof value);
        return value;
    }
    template <class T>
    void SetPlace(T* Value)
    {
        std::memcpy(Place, &Value, sizeof Value);
    }
    TLineExtra* Extra() const { return PlaceAs<TLineExtra>(); }
    static Integer SlotValue(Word Slot) { return TParserStates::Shared().Value(Slot); }
    void SetState(Word& Slot, Integer TLineExtra::*WideValue, Integer Value)
    {
        const Word slot = TParserStates::Shared().SlotOf(Value);
        if (slot == TParserStates::Wide || Slot == TParserStates::Wide)
            SetStateBySideRecord(Slot, WideValue, Value, slot);
        else
            Slot = slot;
    }
    // Where the new or the old state is kept whole in the side record.
    void SetStateBySideRecord(Word& Slot, Integer TLineExtra::*WideValue, Integer Value, Word NewSlot);

    bool HasExtra() const { return (FlagBits & SideBit) != 0; }
    TLineExtra& EnsureExtra();
    void DropEmptyExtra();
    void FreeExtra() noexcept
    {
        if (HasExtra())
            delete Extra();
    }
    // Takes Other's fields and side record, leaving Other without them.
    void Adopt(TStringItem& Other) noexcept
    {
        std::memcpy(Place, Other.Place, sizeof Place);
        Length = Other.Length;
        EndSlot = Other.EndSlot;
        StartSlot = Other.StartSlot;
        LineStates = Other.LineStates;
        FlagBits = Other.FlagBits;
        Highlight = Other.Highlight;
        Other.SetPlace<const char>(nullptr);
        Other.Length = 0;
        Other.EndSlot = 0; // a wide state went with the side record
        Other.StartSlot = 0;
        Other.FlagBits = 0;
    }
};
