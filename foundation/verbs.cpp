/*
 * Registers verbs and reports changes of the verb set, with VerbUpdateCount as the shared nesting
 * depth: while it is above zero VerbsChanged stays silent, and the outermost EndVerbUpdate sends
 * one change notice for every registration in between.
 */
#include "foundation/verbs.h"

#include "foundation/broadcast.h"
#include "foundation/object_params.h"
#include "platform/system/cleanup_on_throw.h"

namespace {

Integer VerbUpdateCount = 0;

} // namespace

void RegisterVerb(const std::string& Name, TParamProc GetState, TParamProc Execute)
{
    AddObjectParams(TVerbObject::StaticClass(), {"Verb.Name", "Verb.GetState", "Verb.Execute"},
                    {Name, std::move(GetState), std::move(Execute)});
    VerbsChanged();
}

void RegisterVerbs(std::initializer_list<TVerbRow> Table)
{
    BeginVerbUpdate();
    {
        // Keeps the count balanced when a registration throws.
        const TCleanupOnThrow end([] { EndVerbUpdate(); });
        for (const TVerbRow& row : Table)
            RegisterVerb(row.Name, row.GetState, row.Execute);
    }
    EndVerbUpdate();
}

void BeginVerbUpdate()
{
    if (VerbUpdateCount == 0)
        BroadcastSimpleMessage(CM_VERBUPDATEBEGAN);
    ++VerbUpdateCount;
}

void EndVerbUpdate()
{
    // An unmatched end must not drive the count below zero.
    if (VerbUpdateCount <= 0)
        return;
    if (--VerbUpdateCount == 0) {
        BroadcastSimpleMessage(CM_VERBUPDATEENDED);
        VerbsChanged();
    }
}

void VerbsChanged()
{
    if (VerbUpdateCount == 0)
        BroadcastSimpleMessage(CM_VERBSCHANGED);
}
