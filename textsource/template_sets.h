// Template sets: names under which a filling procedure for a source's code
// templates is registered with the object-parameter registry. "None" and
// "Custom" fill nothing; the program uses "Custom" and loads its templates
// from files.
#pragma once

#include <string>

class TMemoCodeTemplates;
class TObjectParamListItem;

using TFillTemplatesProc = void(TMemoCodeTemplates* Templates);

// Registers a set; a nil Fill leaves the templates as they are. Freeing the
// answered entry takes the registration back.
TObjectParamListItem* RegisterTemplateSet(const std::string& Name, const std::string& ProcName,
                                          TFillTemplatesProc* Fill);
// The first set of that name, ignoring case; nil when none.
TObjectParamListItem* FindTemplateSet(const std::string& Name);
// Runs the set's procedure on Templates, when it has one.
void FillTemplateSet(const TObjectParamListItem* Set, TMemoCodeTemplates* Templates);

// The text-source unit's start-up step, run from each plug-in's start-up
// list: the text-source and search options join the environment options,
// and the sets "None" and "Custom" are registered. The shut-down step takes
// back what the start-up registered.
void InitTextSourceUnit();
void DoneTextSourceUnit();
