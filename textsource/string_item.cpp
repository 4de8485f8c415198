#include "textsource/string_item.h"

#include <memory>
#include <new>

static_assert(sizeof(TStringItem) <= 20, "a line record must stay within 20 bytes");

namespace {
// AuxText answers a reference, so the empty text is a string of its own.
// It is built in place and never destroyed: a plug-in registers no
// destructor with the C runtime, and an empty string holds no memory that
// could outlive the unloaded library.
const std::string& EmptyText()
{
    alignas(std::string) static unsigned char place[sizeof(std::string)];
    static const std::string* const empty = new (place) std::string;
    return *empty;
}
}

bool TLineExtra::IsEmpty() const
{
    return AuxText.empty() && !LineObject && LineHeight == 0 && LineWidth == 0 &&
           LineExtent == 0;
}

TLineExtra& TStringItem::EnsureExtra()
{
    if (!HasExtra()) {
        auto extra = std::make_unique<TLineExtra>();
        extra->Data = PlaceAs<const char>();
        SetPlace(extra.release());
        FlagBits = Byte(FlagBits | SideBit);
    }
    return *Extra();
}

void TStringItem::DropEmptyExtra()
{
    if (!HasExtra() || !Extra()->IsEmpty() || StartSlot == TParserStates::Wide || EndSlot == TParserStates::Wide)
        return;
    std::unique_ptr<TLineExtra> extra(Extra());
    FlagBits = Byte(FlagBits & ~SideBit);
    SetPlace(extra->Data);
}

const std::string& TStringItem::AuxText() const
{
    return HasExtra() ? Extra()->AuxText : EmptyText();
}

void TStringItem::SetAuxText(std::string Value)
{
    EnsureExtra().AuxText = std::move(Value);
    DropEmptyExtra();
}

void TStringItem::SetLineObject(TObject* Value)
{
    EnsureExtra().LineObject = Value;
    DropEmptyExtra();
}

void TStringItem::SetLayout(Integer Height, Integer Width, Integer Extent)
{
    TLineExtra& extra = EnsureExtra();
    extra.LineHeight = Height;
    extra.LineWidth = Width;
    extra.LineExtent = Extent;
    DropEmptyExtra();
}

void TStringItem::SetStateBySideRecord(Word& Slot, Integer TLineExtra::*WideValue, Integer Value, Word NewSlot)
{
    if (NewSlot == TParserStates::Wide)
        EnsureExtra().*WideValue = Value;
    Slot = NewSlot;
    DropEmptyExtra();
}
