// A folder that refuses new files and renames until the end of the scope, as
// a read-only folder does for a user. Permissions do not stop the superuser,
// so a test running as root also takes an unprivileged effective user for
// the scope; the folders above it are opened to that user for as long, so
// that the files already there stay readable.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

class ScopedRefusedFolder {
public:
    explicit ScopedRefusedFolder(std::filesystem::path Folder) : Folder(std::move(Folder))
    {
        namespace fs = std::filesystem;
        fs::permissions(this->Folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (geteuid() != 0)
            return;
        // The group keeps its id, so the group's bits may be the ones that
        // count for the folders above.
        for (fs::path p = this->Folder.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
            Opened.emplace_back(p, fs::status(p).permissions());
            fs::permissions(p, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
        }
        Dropped = seteuid(Unprivileged) == 0;
    }
    ~ScopedRefusedFolder()
    {
        namespace fs = std::filesystem;
        if (Dropped && seteuid(0) != 0)
            std::abort();
        std::error_code ignored;
        for (const auto& [p, before] : Opened)
            fs::permissions(p, before, fs::perm_options::replace, ignored);
        fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    ScopedRefusedFolder(const ScopedRefusedFolder&) = delete;
    ScopedRefusedFolder& operator=(const ScopedRefusedFolder&) = delete;

    // Whether the folder does refuse: a test that cannot make it so says
    // so rather than passing on a folder that takes the file.
    bool Refuses() const { return geteuid() != 0; }

private:
    static constexpr uid_t Unprivileged = 65534;
    std::filesystem::path Folder;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> Opened;
    bool Dropped = false;
};
