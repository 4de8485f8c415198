/*
 * Builds, copies and numbers the attributes of a scheme's font table. A default attribute passes
 * its font and back-colour changes to its parser. The font list gives out free FontIDs from 0 to
 * 255.
 */
#include "editor/attr_item.h"

#include "editor/scheme_links.h"

#include <bitset>

TAttrItem::TAttrItem(TCollection* Collection) : TCollectionItem(Collection)
{
    if (Collection && Collection->Is<TFontList>())
        FontID = static_cast<TFontList*>(Collection)->NewFontID();
}

void TAttrItem::Assign(TPersistent* Source)
{
    if (!Source || !Source->Is<TAttrItem>())
        return inherited::Assign(Source);
    auto* src = static_cast<TAttrItem*>(Source);
    FontID = src->FontID;
    GlobalAttrID = src->GlobalAttrID;
    BlockID = src->BlockID;
    // Copying goes through the virtual setters, so a TDefAttrItem target tells its parser of a
    // back-colour change and keeps its own Use flags.
    SetBackColor(src->BackColor);
    Font.Assign(&src->Font);
    SetUseDefFont(src->UseDefFont);
    SetUseDefBack(src->UseDefBack);
}

TDefAttrItem::TDefAttrItem(ISchemeParserLink* AParser) : TAttrItem(nullptr), Parser(AParser)
{
    Font.SetName("Courier New");
    Font.SetSize(10);
    Font.OnChange = TNotifyEvent::Bind<&TDefAttrItem::FontChanged>(this);
}

void TDefAttrItem::SetBackColor(TColor Value)
{
    if (Value == BackColor)
        return;
    BackColor = Value;
    if (Parser)
        Parser->FontsChanged();
}

void TDefAttrItem::FontChanged(TObject*)
{
    if (Parser)
        Parser->FontsChanged();
}

TAttrItem* TFontList::FindByFontID(Integer AFontID) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (GetItem(i)->FontID == AFontID)
            return GetItem(i);
    return nullptr;
}

Integer TFontList::NewFontID() const
{
    // Ids outside 0..255 are ignored. With items holding 0, 1 and 3, and bit 12 also set, the
    // first free id is 2.
    std::bitset<256> taken;
    taken.set(UrlFontID);
    for (Integer i = 0; i < GetCount(); ++i) {
        const Integer id = GetItem(i)->FontID;
        if (id >= 0 && id < 256)
            taken.set(static_cast<std::size_t>(id));
    }
    for (Integer id = 0; id < 256; ++id)
        if (!taken[static_cast<std::size_t>(id)])
            return id;
    return -1;
}
