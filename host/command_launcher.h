// The module's table of named processes: the plug-in registers a routine
// under a process name, and the host runs it by name with a parameter string
// and a context view. Not counted: the module owns and frees the launcher.
#pragma once

#include "host/server_interfaces.h"
#include "platform/classes/interfaced_object.h"
#include "platform/classes/string_list.h"

#include <functional>
#include <string>

// Runs a process. Parameters is the host's buffer of BufferSize bytes (nil
// when the host passed none); an answer goes in through SetParameterValue.
using TCommandRoutine = std::function<Integer(IServerView* View, char* Parameters, Integer BufferSize)>;
// Adjusts the state that GetCommandState preset.
using TCommandStateRoutine = std::function<void(IServerView* View, const char* Parameters, LongBool& Enabled,
                                                LongBool& Checked, LongBool& Visible)>;

class TCommandHandler : public TObject {
    DECLARE_CLASS(TCommandHandler, TObject)
public:
    TCommandHandler(TCommandRoutine Command, TCommandStateRoutine State)
        : Command(std::move(Command)), State(std::move(State))
    {
    }

    TCommandRoutine Command;
    TCommandStateRoutine State; // may be empty
};

class TCommandLauncher : public TInterfaced<ICommandLauncher, TInterfacedObjectNoRef> {
    DECLARE_CLASS(TCommandLauncher, TInterfaced<ICommandLauncher, TInterfacedObjectNoRef>)
public:
    TCommandLauncher();
    ~TCommandLauncher() override;

    // Names compare without the case of a-z; a name already registered keeps
    // its first routines and the new ones are dropped.
    void RegisterCommand(const std::string& Name, TCommandRoutine Command, TCommandStateRoutine State = {});

    // Runs the routine registered under ProcessName and answers its result;
    // 0 for an unknown name or a routine that fails.
    Integer LaunchCommand(const char* ProcessName, char* Parameters, Integer BufferSize, IServerView* View) override;
    // Presets Enabled -1, Checked 0, Visible -1 and both texts empty, then
    // lets the name's state routine, if any, change the three truths.
    void GetCommandState(const char* ProcessName, const char* Parameters, IServerView* View, LongBool& Enabled,
                         LongBool& Checked, LongBool& Visible, char* Text1, char* Text2) override;

private:
    TCommandHandler* Find(const char* ProcessName) const;

    TStringList Table;
};
