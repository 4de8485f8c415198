#include "textsource/string_item.h"

#include <memory>

static_assert(sizeof(TStringItem) <= 24, "a line record must stay within 24 bytes");

namespace {
constexpr std::string EmptyText;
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
        extra->Data = Place.Text;
        Place.Extra = extra.release();
        FlagBits = Byte(FlagBits | SideBit);
    }
    return *Place.Extra;
}

void TStringItem::DropEmptyExtra()
{
    if (!HasExtra() || !Place.Extra->IsEmpty())
        return;
    std::unique_ptr<TLineExtra> extra(Place.Extra);
    FlagBits = Byte(FlagBits & ~SideBit);
    Place.Text = extra->Data;
}

const std::string& TStringItem::AuxText() const
{
    return HasExtra() ? Place.Extra->AuxText : EmptyText;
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
