// A folder that refuses new files and renames until the end of the scope, as
// a read-only folder does for a user. Permissions do not stop the superuser,
// so a test running as root also takes an unprivileged effective user for
// the scope (unprivileged_user.h).
#pragma once

#include "tests/support/unprivileged_user.h"

#include <filesystem>
#include <optional>
#include <utility>

class ScopedRefusedFolder {
public:
    explicit ScopedRefusedFolder(std::filesystem::path Folder) : Folder(std::move(Folder))
    {
        namespace fs = std::filesystem;
        fs::permissions(this->Folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        User.emplace(this->Folder);
    }
    ~ScopedRefusedFolder()
    {
        namespace fs = std::filesystem;
        User.reset();
        std::error_code ignored;
        fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    ScopedRefusedFolder(const ScopedRefusedFolder&) = delete;
    ScopedRefusedFolder& operator=(const ScopedRefusedFolder&) = delete;

    // Whether the folder does refuse: a test that cannot make it so says
    // so rather than passing on a folder that takes the file.
    bool Refuses() const { return User->Binds(); }

private:
    std::filesystem::path Folder;
    std::optional<ScopedUnprivilegedUser> User;
};
