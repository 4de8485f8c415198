/*
 * Registers, finds and runs code-template sets kept as entries of the object-parameter registry
 * under the code-templates class, each with a language name and a fill procedure. The unit's
 * start-up step records every registry entry it adds, and the shut-down step deletes exactly those
 * entries.
 */
#include "textsource/template_sets.h"

#include "foundation/object_params.h"
#include "platform/classes/library_object.h"
#include "textsource/code_templates.h"
#include "textsource/search_options.h"
#include "textsource/source_options.h"

#include <vector>

namespace {

constexpr const char* LangParam = "CodeTemplates.Lang";
constexpr const char* ProcParam = "CodeTemplates.Proc";

// What the start-up registered, for the shut-down to free.
constinit TLibraryObject<std::vector<TObjectParamListItem*>> UnitRegistrations;

} // namespace

TObjectParamListItem* RegisterTemplateSet(const std::string& Name, const std::string& ProcName,
                                          TFillTemplatesProc* Fill)
{
    // A nil Fill stores an empty procedure, so FillTemplateSet later finds nothing to run.
    return AddObjectParams(TMemoCodeTemplates::StaticClass(), {LangParam, ProcParam},
                           {Name, Fill ? TParamProc(ProcName, Fill) : TParamProc()});
}

TObjectParamListItem* FindTemplateSet(const std::string& Name)
{
    // Searches descendant classes as well, matching only the language parameter.
    return FindDescendantObjectParams(TMemoCodeTemplates::StaticClass(), {LangParam}, cpIgnoreCase, {Name});
}

void FillTemplateSet(const TObjectParamListItem* Set, TMemoCodeTemplates* Templates)
{
    const TParamValue proc = GetObjectParam(Set, ProcParam);
    // Runs nothing unless the parameter holds a procedure of exactly this signature.
    if (const TParamProc* p = proc.AsProc())
        if (TFillTemplatesProc* fill = p->As<TFillTemplatesProc>())
            fill(Templates);
}

void InitTextSourceUnit()
{
    TObjectParamList& registry = ObjectParamList();
    // Every entry added past this count, including the options registrations, is taken as this
    // unit's, which relies on new entries being appended.
    const Integer before = registry.GetCount();
    RegisterEnvironmentOptions(TMemoSourceOptions::StaticClass());
    RegisterEnvironmentOptions(TSearchOptions::StaticClass());
    RegisterTemplateSet("None", "", nullptr);
    RegisterTemplateSet("Custom", "", nullptr);
    for (Integer i = before; i < registry.GetCount(); ++i)
        UnitRegistrations->push_back(registry.GetItem(i));
}

void DoneTextSourceUnit()
{
    for (TObjectParamListItem* item : *UnitRegistrations)
        delete item;
    // Clearing keeps a second shut-down from deleting the same entries again.
    UnitRegistrations->clear();
}
