// An ordinary user for the scope, so that permissions bind a test that runs
// as the superuser: the effective user becomes an unprivileged one, and the
// folders above Folder and above the program folder are opened to it for as
// long, so that the files already there and the program's own data (which
// a view reads as it opens) stay reachable. A test run by an ordinary user
// is one already, and nothing changes.
#pragma once

#include "platform/system/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ScopedUnprivilegedUser {
public:
    explicit ScopedUnprivilegedUser(const std::filesystem::path& Folder)
    {
        if (geteuid() != 0)
            return;
        // Test programs run side by side and share folders above theirs
        // (the checkout's, the program folder's): one such scope at a time
        // among them, held on the temporary folder they all know, so that
        // none closes a folder again while another's ordinary user still
        // needs it.
        std::error_code ignored;
        Lock = ::open(std::filesystem::temp_directory_path(ignored).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Lock >= 0)
            ::flock(Lock, LOCK_EX);
        OpenFoldersAbove(Folder);
        OpenFoldersAbove(std::filesystem::path(GetProgramFolder()).parent_path());
        Dropped = seteuid(Unprivileged) == 0;
    }
    ~ScopedUnprivilegedUser()
    {
        namespace fs = std::filesystem;
        if (Dropped && seteuid(0) != 0)
            std::abort();
        // Newest first, so that a folder opened twice gets its first state.
        std::error_code ignored;
        for (auto at = Opened.rbegin(); at != Opened.rend(); ++at)
            fs::permissions(at->first, at->second, fs::perm_options::replace, ignored);
        if (Lock >= 0)
            ::close(Lock);
    }
    ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
    ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

    // Whether permissions now bind: a test that cannot make it so says so
    // rather than passing on a check that cannot fail.
    bool Binds() const { return geteuid() != 0; }

    static constexpr uid_t Unprivileged = 65534;

private:
    // The group keeps its id, so the group's bits may be the ones that
    // count for the folders above.
    void OpenFoldersAbove(const std::filesystem::path& Path)
    {
        namespace fs = std::filesystem;
        for (fs::path p = Path.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
            Opened.emplace_back(p, fs::status(p).permissions());
            fs::permissions(p, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
        }
    }

    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> Opened;
    int Lock = -1;
    bool Dropped = false;
};
