#include "textsource/string_item.h"

static_assert(sizeof(TStringItem) <= 32, "a line record must stay within 32 bytes");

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
    if (!Extra)
        Extra = std::make_unique<TLineExtra>();
    return *Extra;
}

void TStringItem::DropEmptyExtra()
{
    if (Extra && Extra->IsEmpty())
        Extra.reset();
}

const std::string& TStringItem::AuxText() const
{
    return Extra ? Extra->AuxText : EmptyText;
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
