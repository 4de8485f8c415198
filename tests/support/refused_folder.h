// A folder that refuses new files and renames until the end of the scope, as
// a read-only folder does for a user. Permissions do not stop the superuser,
// so a test running as root also takes an unprivileged effective user for
// the scope; files already there stay readable.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

class ScopedRefusedFolder {
public:
    explicit ScopedRefusedFolder(std::filesystem::path Folder) : Folder(std::move(Folder))
    {
        namespace fs = std::filesystem;
        fs::permissions(this->Folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (geteuid() == 0)
            Dropped = seteuid(Unprivileged) == 0;
    }
    ~ScopedRefusedFolder()
    {
        if (Dropped && seteuid(0) != 0)
            std::abort();
        std::error_code ignored;
        std::filesystem::permissions(Folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
    }
    ScopedRefusedFolder(const ScopedRefusedFolder&) = delete;
    ScopedRefusedFolder& operator=(const ScopedRefusedFolder&) = delete;

    // Whether the folder does refuse: a test that cannot make it so says
    // so rather than passing on a folder that takes the file.
    bool Refuses() const { return geteuid() != 0; }

private:
    static constexpr uid_t Unprivileged = 65534;
    std::filesystem::path Folder;
    bool Dropped = false;
};
