// An ordinary user for the scope, so that permissions bind a test that runs
// as the superuser: the effective user becomes an unprivileged one, and the
// folders above Folder are opened to it for as long, so that the files
// already there stay reachable. A test run by an ordinary user is one
// already, and nothing changes.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

class ScopedUnprivilegedUser {
public:
    explicit ScopedUnprivilegedUser(const std::filesystem::path& Folder)
    {
        namespace fs = std::filesystem;
        if (geteuid() != 0)
            return;
        // The group keeps its id, so the group's bits may be the ones that
        // count for the folders above.
        for (fs::path p = Folder.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
            Opened.emplace_back(p, fs::status(p).permissions());
            fs::permissions(p, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
        }
        Dropped = seteuid(Unprivileged) == 0;
    }
    ~ScopedUnprivilegedUser()
    {
        namespace fs = std::filesystem;
        if (Dropped && seteuid(0) != 0)
            std::abort();
        std::error_code ignored;
        for (const auto& [p, before] : Opened)
            fs::permissions(p, before, fs::perm_options::replace, ignored);
    }
    ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
    ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

    // Whether permissions now bind: a test that cannot make it so says so
    // rather than passing on a check that cannot fail.
    bool Binds() const { return geteuid() != 0; }

    static constexpr uid_t Unprivileged = 65534;

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> Opened;
    bool Dropped = false;
};
