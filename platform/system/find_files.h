// Directory listing with a file mask, as FindFirst/FindNext walk it. The
// names come back sorted ignoring case, so every run lists a folder the same
// way whatever order the file system keeps.
#pragma once

#include "platform/system/api.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr int faReadOnly = 0x01;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

struct TSearchRec {
    std::string Name;     // without folder
    std::int64_t Size = 0;
    std::int64_t Time = 0; // as FileAge answers it
    int Attr = 0;

    // The listing being walked; owned by the record, released by FindClose.
    std::shared_ptr<const std::vector<TSearchRec>> Found;
    std::size_t Next = 0;
};

// "*" and "?" wildcards, ASCII case ignored; "*.syn" matches "a.SYN" but not
// "a.synx".
PFSYS_API bool MatchesMask(std::string_view Name, std::string_view Mask);

// PathMask is a folder and a mask ("/x/System/Languages/*.syn"). Files are
// listed always, folders only when Attr holds faDirectory. 0 on success,
// a non-zero error when nothing (more) is found.
PFSYS_API int FindFirst(std::string_view PathMask, int Attr, TSearchRec& F);
PFSYS_API int FindNext(TSearchRec& F);
PFSYS_API void FindClose(TSearchRec& F);
