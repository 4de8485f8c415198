// Verbs: named commands with a state procedure and an execute procedure,
// registered in the object-parameter registry under TVerbObject. Changes
// of the verb set are broadcast, once per outermost update.
#pragma once

#include "foundation/param_proc.h"
#include "platform/classes/persistent.h"

#include <initializer_list>
#include <string>

// The class every verb is registered for.
class TVerbObject : public TPersistent {
    DECLARE_CLASS(TVerbObject, TPersistent)
};

struct TVerbRow {
    std::string Name;
    TParamProc GetState;
    TParamProc Execute;
};

// Registers the verb ("Verb.Name", "Verb.GetState", "Verb.Execute"), then
// VerbsChanged.
void RegisterVerb(const std::string& Name, TParamProc GetState, TParamProc Execute);
// Registers the rows in order inside one verb update, which is closed also
// when a registration fails.
void RegisterVerbs(std::initializer_list<TVerbRow> Table);
// The outermost begin broadcasts CM_VERBUPDATEBEGAN; the outermost end
// broadcasts CM_VERBUPDATEENDED and then VerbsChanged. An end without a
// begin does nothing.
void BeginVerbUpdate();
void EndVerbUpdate();
// Broadcasts CM_VERBSCHANGED unless a verb update is open.
void VerbsChanged();
