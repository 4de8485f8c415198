/*
 * Maps process names to handler objects in a sorted string list that ignores duplicates, and runs
 * those handlers for the host; the launcher owns the handlers and deletes them. LaunchCommand and
 * GetCommandState look the name up and call its routine inside Guarded, so a failing routine
 * leaves the default result.
 */
#include "host/command_launcher.h"

#include "platform/classes/boundary.h"
#include "platform/classes/interface_ptr.h"

TCommandLauncher::TCommandLauncher()
{
    // The list must be sorted for its Find lookups.
    Table.SetSorted(true);
    Table.SetDuplicates(dupIgnore);
}

TCommandLauncher::~TCommandLauncher()
{
    for (Integer i = 0; i < Table.GetCount(); ++i)
        delete Table.GetObject(i);
}

void TCommandLauncher::RegisterCommand(const std::string& Name, TCommandRoutine Command, TCommandStateRoutine State)
{
    Integer index;
    // Looking the name up first means no handler is allocated for a name already present, so the
    // first registration stays.
    if (Table.Find(Name, index))
        return;
    Table.AddObject(Name, new TCommandHandler(std::move(Command), std::move(State)));
}

TCommandHandler* TCommandLauncher::Find(const char* ProcessName) const
{
    Integer index;
    if (!ProcessName || !Table.Find(ProcessName, index))
        return nullptr;
    return static_cast<TCommandHandler*>(Table.GetObject(index));
}

Integer TCommandLauncher::LaunchCommand(const char* ProcessName, char* Parameters, Integer BufferSize,
                                        IServerView* View)
{
    return Guarded(Integer(0), [&] {
        // Holds a reference on View for the length of the call.
        const TInterfacePtr<IServerView> hold(View);
        TCommandHandler* handler = Find(ProcessName);
        // A handler without a Command answers 0, as an unknown name does.
        return handler && handler->Command ? handler->Command(View, Parameters, BufferSize) : 0;
    });
}

void TCommandLauncher::GetCommandState(const char* ProcessName, const char* Parameters, IServerView* View,
                                       LongBool& Enabled, LongBool& Checked, LongBool& Visible, char* Text1,
                                       char* Text2)
{
    // The presets come before the guarded lookup, so every output is defined even when the name is
    // unknown or the routine fails.
    Enabled = LongTrue;
    Checked = LongFalse;
    Visible = LongTrue;
    // The texts come without a size: only their terminator is ever written.
    for (char* text : {Text1, Text2})
        if (text)
            *text = '\0';
    Guarded([&] {
        TCommandHandler* handler = Find(ProcessName);
        if (handler && handler->State)
            handler->State(View, Parameters, Enabled, Checked, Visible);
    });
}
