// The source's code templates, its template set and its following of the
// global text-source options.
#include "foundation/object_params.h"
#include "textsource/code_templates.h"
#include "textsource/source_options.h"
#include "textsource/template_sets.h"
#include "textsource/text_source.h"

void TCustomMemoSource::SetCodeTemplates(TMemoCodeTemplates* Value)
{
    // Assign copies the contents into the existing CodeTemplates object, which remains the one
    // this source owns.
    CodeTemplates->Assign(Value);
}

void TCustomMemoSource::SetTemplatesType(const std::string& Value)
{
    if (Value == TemplatesType)
        return;
    TObjectParamListItem* set = FindTemplateSet(Value);
    // An unknown set name leaves TemplatesType and the templates unchanged.
    if (!set)
        return;
    TemplatesType = Value;
    FillTemplateSet(set, CodeTemplates.get());
}

void TCustomMemoSource::SetUseGlobalOptions(bool Value)
{
    if (Value == UseGlobalOptions)
        return;
    // Global options are copied only when the flag is switched on; switching it off keeps the
    // current values.
    if (Value)
        TakeGlobalOptions();
    UseGlobalOptions = Value;
}

void TCustomMemoSource::TakeGlobalOptions()
{
    const TMemoSourceOptions* options = GlobalMemoSourceOptions();
    // Options are set first so that SetTabStops sees the new soUseTabCharacter when it decides
    // whether to reparse.
    SetOptions(options->GetOptions());
    SetTabStops(options->GetTabStops());
    SetDelimeters(options->GetDelimeters());
    SetBlockIndent(options->GetBlockIndent());
    SetKeepTrailingBlanks(options->GetKeepTrailingBlanks());
}
