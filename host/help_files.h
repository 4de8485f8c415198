// Where a plug-in's help lives: in the "Help/" folder of the host program's
// folder, named after the plug-in library's own file ("Corvel.so" has
// "Corvel.hlp", "Corvelwth.hlp" and the maps "Corvel.id", "Corvelwth.id").
#pragma once

#include <string>
#include <string_view>

// The host program's "Help/" folder.
std::string HelpFolder();
// The library this code is linked into, found by its own address.
std::string GetPluginFileName();
std::string MainHelpFileName();
std::string WhatsThisHelpFileName();
// Whose popup topic 1 is shown when no topic is found.
std::string FallbackHelpFileName();
// The map of a help file: its name with the extension ".id".
std::string HelpMapFileName(std::string_view HelpFile);
// The help file of a server library: its file name alone (either separator
// ends a folder) with the extension ".hlp", in the help folder.
std::string ServerHelpFileName(std::string_view ServerFile);
