/*
 * Holds named code snippets, each with a description and its own lines, published for streaming,
 * and a collection that lists them for a pick list and loads them from file. GetTemplateList
 * writes each entry's template index into the object slot, and TemplateIndexOf reads it back from
 * the chosen entry.
 */
#include "textsource/code_templates.h"

#include "platform/classes/exception.h"
#include "platform/classes/path_text.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"

#include <cstdint>

namespace {

bool StartsWithIgnoringCase(const std::string& Name, const std::string& Prefix)
{
    // The size check comes first, so the prefix is never compared against a shorter name.
    return Name.size() >= Prefix.size() && SameText(std::string_view(Name).substr(0, Prefix.size()), Prefix);
}

} // namespace

// Name, Description and Code are the properties the collection's streaming reads and writes.
BEGIN_PUBLISHED(TMemoCodeTemplate)
    PROPERTY(Name, GetName, SetName),
    PROPERTY(Description, GetDescription, SetDescription),
    PROPERTY(Code, GetCode, SetCode),
END_PUBLISHED

TMemoCodeTemplate::TMemoCodeTemplate(TCollection* Collection)
    : TDCNamedItem(Collection), Code(std::make_unique<TStringList>())
{
}

TMemoCodeTemplate::~TMemoCodeTemplate() = default;

TStrings* TMemoCodeTemplate::GetCode() const
{
    return Code.get();
}

void TMemoCodeTemplate::SetCode(TStrings* Value)
{
    Code->Assign(Value);
}

TMemoCodeTemplates::TMemoCodeTemplates(TComponent* AOwner)
    : TDCNamedItems(AOwner, TMemoCodeTemplate::StaticClass())
{
}

Integer TMemoCodeTemplates::GetTemplateList(TStrings* List, const std::string& Prefix) const
{
    List->Clear();
    const Integer count = GetCount();
    Integer first = 0;
    Integer last = count; // the templates [first, last) are candidates
    bool filterByPrefix = false;
    bool exact = false;
    if (!Prefix.empty()) {
        Integer found = 0;
        // Only the first name in collection order that starts with Prefix decides the mode. With
        // "for" before "forin", Prefix "for" lists "for" alone and answers 0; with "forin" first,
        // it lists both and answers -1.
        while (found < count && !StartsWithIgnoringCase(GetItem(found)->GetName(), Prefix))
            ++found;
        if (found < count && GetItem(found)->GetName().size() == Prefix.size()) {
            first = found;
            last = found + 1;
            exact = true;
        } else if (found < count) {
            // Listing from found is enough, since no earlier template starts with Prefix.
            first = found;
            filterByPrefix = true;
        }
    }
    // When no name starts with Prefix, first and last still cover every template and nothing is
    // filtered.
    List->BeginUpdate();
    for (Integer i = first; i < last; ++i) {
        const TMemoCodeTemplate* item = GetItem(i);
        if (filterByPrefix && !StartsWithIgnoringCase(item->GetName(), Prefix))
            continue;
        // The index is stored as the object pointer's value, not as a pointer to a template.
        List->AddObject(item->GetDescription() + "|~" + item->GetName() + "~",
                        reinterpret_cast<TObject*>(static_cast<std::intptr_t>(i)));
    }
    List->EndUpdate();
    return exact ? 0 : -1;
}

void TMemoCodeTemplates::LoadFromFile(const std::string& FileName)
{
    try {
        TDCNamedItems::LoadFromFile(FileName);
    } catch (Exception& E) {
        E.SetMessage(Format("Cannot read code templates from \"%s\": %s", {FileNameText(FileName), E.GetMessage()}));
        // The bare throw rethrows the caught object itself, keeping its type, now with the longer
        // message.
        throw;
    }
}

Integer TemplateIndexOf(TStrings* List, Integer Entry)
{
    // Reverses the cast that GetTemplateList made.
    return static_cast<Integer>(reinterpret_cast<std::intptr_t>(List->GetObject(Entry)));
}
