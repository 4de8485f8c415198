// The attribute palette of rich-text mode: up to 256 looks, found again
// through a lookup keyed by font handle and colours, with index 12 kept for
// URLs and unused indexes reused when the palette is full.
#include "editor/memo_attributes.h"

#include "editor/dc_memo.h"
#include "platform/classes/graphics_typinfo.h"

#include <algorithm>

BEGIN_PUBLISHED(TAttributeParser)
    PROPERTY(ResetOnOverFlow, GetResetOnOverFlow, SetResetOnOverFlow).Default(false),
END_PUBLISHED

namespace dcmemo {

TFontList::TKey TFontList::KeyOf(TMemoAttributes& Attributes)
{
    return {Attributes.GetFont()->GetHandle(), Attributes.GetColor(), Attributes.GetBackColor()};
}

Integer TFontList::Find(const TKey& Key) const
{
    const auto at = Items.find(Key);
    return at == Items.end() ? -1 : at->second;
}

void TFontList::Add(const TKey& Key, Integer Index)
{
    Items.try_emplace(Key, Index);
}

void TFontList::Remove(const TKey& Key, Integer Index)
{
    const auto at = Items.find(Key);
    if (at != Items.end() && at->second == Index)
        Items.erase(at);
}

} // namespace dcmemo

TAttributeParser::TAttributeParser(TComponent* AOwner)
    : TSimpleParser(AOwner), Lookup(std::make_unique<dcmemo::TFontList>())
{
    if (TCustomDCMemo* control = GetControl())
        AppendEntry(*control->GetAttributes());
}

TAttributeParser::~TAttributeParser() = default;

TCustomDCMemo* TAttributeParser::GetControl() const
{
    return dynamic_cast<TCustomDCMemo*>(GetOwner());
}

TCustomMemoSource* TAttributeParser::GetSource() const
{
    TCustomDCMemo* control = GetControl();
    return control ? control->GetTextSource() : nullptr;
}

TFont* TAttributeParser::GetFont(Integer Index)
{
    if (Index >= 0 && Index < GetCount())
        return Palette[std::size_t(Index)]->GetFont();
    TCustomDCMemo* control = GetControl();
    return Index == UrlIndex || !control ? nullptr : control->GetFont();
}

bool TAttributeParser::GetBackColor(Integer Index, TColor& Color)
{
    if (Index >= 0 && Index < GetCount()) {
        Color = Palette[std::size_t(Index)]->GetBackColor();
        return true;
    }
    if (Index == UrlIndex)
        return false;
    TCustomDCMemo* control = GetControl();
    Color = control ? control->GetColor() : TColor(-1);
    return true;
}

Integer TAttributeParser::ParseLine(std::string_view, Integer StartState, std::string&)
{
    return StartState;
}

void TAttributeParser::PrepareColorString(Integer, std::string_view Text, std::string& ColorS)
{
    ColorS.resize(Text.size(), '\0');
}

TMemoAttributes& TAttributeParser::EntryOf(Integer Index) const
{
    return *Palette[std::size_t(Index >= 0 && Index < GetCount() ? Index : 0)];
}

Integer TAttributeParser::AppendEntry(TMemoAttributes& Attributes)
{
    auto entry = std::make_unique<TMemoAttributes>(nullptr);
    entry->Assign(&Attributes);
    const Integer index = GetCount();
    Lookup->Add(dcmemo::TFontList::KeyOf(*entry), index);
    Palette.push_back(std::move(entry));
    return index;
}

// Outside the lookup, so that no ordinary look is ever given index 12.
void TAttributeParser::PutUrlEntry()
{
    auto entry = std::make_unique<TMemoAttributes>(nullptr);
    if (TCustomDCMemo* control = GetControl()) {
        TTextStyles* styles = control->GetTextStyles();
        const bool styled = styles->GetCount() > UrlIndex;
        entry->Load(styled ? styles->GetItem(UrlIndex)->GetFont() : control->GetFont());
        entry->SetBackColor(styled ? styles->GetItem(UrlIndex)->GetColor() : control->GetColor());
    }
    Palette.push_back(std::move(entry));
}

Integer TAttributeParser::AddAttributes(TMemoAttributes* Attributes)
{
    if (Palette.empty())
        return HandOut(AppendEntry(*Attributes));
    const Integer found = Lookup->Find(dcmemo::TFontList::KeyOf(*Attributes));
    if (found >= 0)
        return HandOut(found);
    if (GetCount() == UrlIndex)
        PutUrlEntry();
    if (GetCount() < MaxPalette)
        return HandOut(AppendEntry(*Attributes));
    return MayReuse() ? HandOut(ReuseFreeIndex(*Attributes)) : 0;
}

// Outside an update the caller writes the index before it asks again, and
// the index is in the text by then.
Integer TAttributeParser::HandOut(Integer Index)
{
    TCustomMemoSource* source = GetSource();
    if (source && source->GetUpdateCount() > 0)
        HandedOut.set(std::size_t(Index));
    return Index;
}

bool TAttributeParser::MayReuse() const
{
    TCustomMemoSource* source = GetSource();
    return ResetOnOverFlow || !source || !source->GetAllowUndo();
}

Integer TAttributeParser::ReuseFreeIndex(TMemoAttributes& Attributes)
{
    TCustomMemoSource* source = GetSource();
    const bool inUpdate = source && source->GetUpdateCount() > 0;
    // With no update open, an update that wrote nothing may have ended
    // without a change notice: what it handed out never reached the text.
    if (!inUpdate)
        HandedOut.reset();
    if (FreeIndexes.empty() && (!FreeListBuilt || !inUpdate))
        BuildFreeIndexes();
    // An entry found again through the lookup since the list was built is
    // in use, though no character shows it yet.
    const auto free =
        std::ranges::find_if(FreeIndexes, [this](Integer Index) { return !HandedOut.test(std::size_t(Index)); });
    if (free == FreeIndexes.end()) {
        FreeIndexes.clear();
        return 0;
    }
    const Integer index = *free;
    FreeIndexes.erase(FreeIndexes.begin(), free + 1);
    TMemoAttributes& entry = *Palette[std::size_t(index)];
    Lookup->Remove(dcmemo::TFontList::KeyOf(entry), index);
    entry.Assign(&Attributes);
    Lookup->Add(dcmemo::TFontList::KeyOf(entry), index);
    return index;
}

// One pass over every line's attributes. Within one outermost update it runs
// once: a paste of many new looks into a full palette would otherwise scan
// the document for each of them.
void TAttributeParser::BuildFreeIndexes()
{
    std::array<bool, MaxPalette> used{};
    used[0] = used[UrlIndex] = true;
    for (std::size_t i = 0; i < used.size(); ++i)
        used[i] = used[i] || HandedOut.test(i);
    if (TCustomMemoSource* source = GetSource()) {
        // The look chosen for typing is no character's yet, but is in use.
        if (const Integer typing = source->GetDefaultAttribute(); typing >= 0 && typing < MaxPalette)
            used[std::size_t(typing)] = true;
        for (Integer line = 0; line < source->GetLineCount(); ++line)
            for (char c : source->GetLineItem(line)->ColorString())
                used[Byte(c)] = true;
        FreeListBuilt = source->GetUpdateCount() > 0;
    }
    FreeIndexes.clear();
    for (Integer i = 1; i < MaxPalette; ++i)
        if (!used[std::size_t(i)])
            FreeIndexes.push_back(i);
}

// A list built before the update may name entries the update went on to use.
void TAttributeParser::UpdateEnded()
{
    FreeListBuilt = false;
    FreeIndexes.clear();
    HandedOut.reset();
}

void TAttributeParser::UpdateDefaults(TFont* Font, TColor Color)
{
    if (Palette.empty())
        return;
    TMemoAttributes& entry = *Palette[0];
    Lookup->Remove(dcmemo::TFontList::KeyOf(entry), 0);
    entry.Load(Font);
    entry.SetBackColor(Color);
    Lookup->Add(dcmemo::TFontList::KeyOf(entry), 0);
}
