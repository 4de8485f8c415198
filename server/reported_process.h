// A process routine as the launcher runs it for the host: a failure inside
// shows its message in the error box and the call answers 0.
#pragma once

#include "host/command_launcher.h"
#include "host/reported.h"

template <Integer (*Routine)(IServerView*, char*, Integer)>
Integer ReportedProcess(IServerView* View, char* Parameters, Integer BufferSize)
{
    return Reported(Integer(0), [&] { return Routine(View, Parameters, BufferSize); });
}
