/*
 * Gives TInternalStrings line access over its TLineStore. Texts that are read pass through
 * OnGetTabString unless IgnoreTabs is set or no handler is assigned.
 */
#include "textsource/source_strings.h"
#include "textsource/text_output.h"

std::string TInternalStrings::Get(Integer Index) const
{
    std::string s(Store.Text(Index));
    // The handler gets a copy, so whatever it changes leaves the stored text as it was.
    if (!IgnoreTabs && OnGetTabString.Assigned())
        OnGetTabString(const_cast<TInternalStrings*>(this), s);
    return s;
}

void TInternalStrings::Put(Integer Index, const std::string& S)
{
    // An index with no item is ignored. The new text clears lfParsed, so the line counts as
    // unparsed.
    if (TStringItem* item = Store.Item(Index)) {
        Store.SetText(Index, S);
        item->SetFlag(lfParsed, false);
    }
}

TObject* TInternalStrings::GetObject(Integer Index) const
{
    const TStringItem* item = Store.Item(Index);
    return item ? item->LineObject() : nullptr;
}

void TInternalStrings::PutObject(Integer Index, TObject* AObject)
{
    if (TStringItem* item = Store.Item(Index))
        item->SetLineObject(AObject);
}

std::string TInternalStrings::GetTextStr() const
{
    // Without a handler to apply, the store joins the texts itself.
    if (IgnoreTabs || !OnGetTabString.Assigned())
        return JoinedText(Store);
    std::string out;
    for (Integer i = 0; i < GetCount(); ++i)
        out += Get(i) + "\r\n";
    StripFinalBreak(out);
    return out;
}
