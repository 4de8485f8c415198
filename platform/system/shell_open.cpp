#include "platform/system/shell_open.h"

#include "platform/system/name_case.h"
#include "platform/system/system_objects.h"

#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

bool HasPrefix(std::string_view Text, std::string_view Prefix)
{
    return Text.size() >= Prefix.size() && pfsys::SameName(Text.substr(0, Prefix.size()), Prefix);
}

bool LaunchOpener(const std::string& Address)
{
    std::string Program = "xdg-open";
    std::string Argument = Address;
    // posix_spawnp takes non-const char pointers, hence the local copies. It searches PATH and
    // passes the address as a single argument that no shell parses.
    char* Argv[] = {Program.data(), Argument.data(), nullptr};
    pid_t Pid = 0;
    if (::posix_spawnp(&Pid, Program.c_str(), nullptr, nullptr, Argv, environ) != 0)
        return false;
    // The opener exits quickly; reap it without blocking the caller.
    std::thread([Pid] { ::waitpid(Pid, nullptr, 0); }).detach();
    return true;
}

struct HookState {
    std::mutex Lock;
    TShellOpenHook Hook;
};

HookState& Hooks()
{
    static constinit pfsys::TSystemObject<HookState> State;
    return *State;
}

} // namespace

std::string ShellAddressOf(std::string_view Text)
{
    for (const char C : Text)
        if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F)
            return {};
    std::string Address(Text);
    if (HasPrefix(Address, "www."))
        Address = "http://" + Address;
    for (std::string_view Scheme : {"http://", "https://", "ftp://", "mailto:"})
        if (HasPrefix(Address, Scheme) && Address.size() > Scheme.size())
            return Address;
    return {};
}

bool ShellOpen(std::string_view Text)
{
    const std::string Address = ShellAddressOf(Text);
    if (Address.empty())
        return false;
    TShellOpenHook Hook;
    {
        HookState& State = Hooks();
        const std::lock_guard Guard(State.Lock);
        Hook = State.Hook;
    }
    return Hook ? Hook(Address) : LaunchOpener(Address);
}

TShellOpenHook SetShellOpenHook(TShellOpenHook Hook)
{
    HookState& State = Hooks();
    const std::lock_guard Guard(State.Lock);
    // The swap hands back the previous hook. An empty hook means ShellOpen falls back to
    // LaunchOpener.
    std::swap(State.Hook, Hook);
    return Hook;
}
