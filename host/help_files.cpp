/*
 * Derives the plug-in's help files, map files and fallback file from the host program's folder and
 * this library's own file name.
 */
#include "host/help_files.h"

#include "platform/classes/path_text.h"
#include "platform/system/folders.h"

std::string HelpFolder()
{
    return GetProgramFolder() + "Help/";
}

std::string GetPluginFileName()
{
    // A function's address lies inside the module that holds it, so this names the library even
    // when the host loaded it from elsewhere.
    return GetModuleFileNameOf(reinterpret_cast<const void*>(&GetPluginFileName));
}

std::string MainHelpFileName()
{
    return ServerHelpFileName(GetPluginFileName());
}

std::string WhatsThisHelpFileName()
{
    // The extension is removed before the suffix is added, so "Help/Corvel.hlp" becomes
    // "Help/Corvelwth.hlp".
    return ChangeFileExt(MainHelpFileName(), "") + "wth.hlp";
}

std::string FallbackHelpFileName()
{
    return HelpFolder() + "pelorwinmaster.hlp";
}

std::string HelpMapFileName(std::string_view HelpFile)
{
    return ChangeFileExt(HelpFile, ".id");
}

std::string ServerHelpFileName(std::string_view ServerFile)
{
    return HelpFolder() + ChangeFileExt(ExtractFileName(ServerFile), ".hlp");
}
