// What the plug-ins asked of the stand-in host, one line per call that a
// test or a script run may want to check ("ChangeFileName 31",
// "RunProcess Client:RunHelpTopic|Topic=FOR").
#pragma once

#include <string>
#include <vector>

void RecordHostCall(std::string Line);
const std::vector<std::string>& HostCalls();
void ClearHostCalls();
