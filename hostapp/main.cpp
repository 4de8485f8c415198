// The stand-in host: loads the plug-in libraries named on the command line
// and, given a session script, runs it headless on a file; without one it
// reports each module. With --window and a display it shows the file in a
// main window instead, until the user closes it; without a display it runs
// the script as it would have. The libraries are unloaded again in order.
//
//   hostapp [--window] [--script SCRIPT] [--file FILE] PLUGIN.so...
#include "hostapp/client_exports.h"
#include "hostapp/host_session.h"
#include "hostapp/session_script.h"
#include "hostapp/standin_client.h"
#include "hostapp/window_session.h"
#include "platform/classes/exception.h"
#include "platform/classes/interface_ptr.h"
#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "platform/system/presenter.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct TArguments {
    std::string Script;
    std::string File;
    std::vector<std::string> Plugins;
    bool Window = false;
};

bool ReadArguments(int argc, char** argv, TArguments& Arguments)
{
    for (int i = 1; i < argc; ++i) {
        const bool option = std::strcmp(argv[i], "--script") == 0 || std::strcmp(argv[i], "--file") == 0;
        if (option && i + 1 >= argc)
            return false;
        if (std::strcmp(argv[i], "--window") == 0)
            Arguments.Window = true;
        else if (std::strcmp(argv[i], "--script") == 0)
            Arguments.Script = argv[++i];
        else if (std::strcmp(argv[i], "--file") == 0)
            Arguments.File = argv[++i];
        else
            Arguments.Plugins.emplace_back(argv[i]);
    }
    if (Arguments.Window)
        return !Arguments.Plugins.empty() && !Arguments.File.empty();
    return !Arguments.Plugins.empty() && (Arguments.File.empty() || !Arguments.Script.empty());
}

// The script is read and checked whole before any plug-in loads; false
// (with the reason on standard error) when it cannot be read or is
// malformed.
bool ReadScript(const std::string& Path, std::vector<TSessionLine>& Lines)
{
    std::string text;
    if (!ReadFileBytes(Path, text)) {
        std::fprintf(stderr, "Cannot read the session script %s: %s\n", Path.c_str(),
                     FormatSystemMessage(GetLastError()).c_str());
        return false;
    }
    try {
        Lines = ParseSessionScript(text);
    } catch (const ESessionScript& e) {
        std::fprintf(stderr, "%s: %s\n", Path.c_str(), e.what());
        return false;
    }
    return true;
}

// 0 when every line ran, 1 when one failed.
int RunSession(TStandInClient& Host, const std::string& File, const std::vector<TSessionLine>& Lines)
{
    THostSession session(Host, File, std::cout);
    const bool ran = session.Run(Lines);
    if (!session.GetSavedFile().empty())
        std::cout << "saved file: " << session.GetSavedFile() << "\n";
    return ran ? 0 : 1;
}

// 0 when the window closed after the file opened in it.
int RunWindow(TStandInClient& Host, const std::string& File)
{
    TWindowSession session(Host, File);
    std::string error;
    if (!session.Open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    session.Run();
    return 0;
}

// A window only where a display answers; the reason it does not goes to
// standard error, and the script (if any) runs headless instead.
bool ShowInWindow(const TArguments& Arguments)
{
    if (!Arguments.Window)
        return false;
    std::string error;
    if (StartPresenter({}, error))
        return true;
    std::fprintf(stderr, "No display (%s): %s\n", error.c_str(),
                 Arguments.Script.empty() ? "a window needs one; give a session script to run headless"
                                           : "running the session headless");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    TArguments arguments;
    if (!ReadArguments(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: %s [--window] [--script SCRIPT] [--file FILE] PLUGIN.so...\n", argv[0]);
        return 2;
    }
    std::vector<TSessionLine> lines;
    if (!arguments.Script.empty() && !ReadScript(arguments.Script, lines))
        return 2;
    const bool window = ShowInWindow(arguments);
    if (arguments.Window && !window && arguments.Script.empty())
        return 2;
    const TInterfacePtr<IClient> client(NewObject<TStandInClient>());
    auto* host = static_cast<TStandInClient*>(client.Get());
    SetExportedClient(client.Get());
    host->SetKindModule("NSX", "Brisand");
    int status = 0;
    for (const std::string& plugin : arguments.Plugins) {
        try {
            IServerModule* module = host->LoadPlugin(plugin);
            std::cout << plugin << ": module " << module->GetModuleName() << "\n";
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", e.GetMessage().c_str());
            status = 1;
        }
    }
    if (status == 0 && window)
        status = RunWindow(*host, arguments.File);
    else if (status == 0 && !arguments.Script.empty())
        status = RunSession(*host, arguments.File, lines);
    std::cout.flush();
    host->UnloadPlugins();
    SetExportedClient(nullptr);
    if (window)
        StopPresenter();
    return status;
}
