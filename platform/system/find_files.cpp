/*
 * FindFirst splits a path into a folder and a mask, ListFolder reads and filters that whole folder
 * at once into a sorted vector, and the record holds that vector through a shared pointer. Each
 * FindNext call then copies one entry into the record's own fields. FindClose drops the listing.
 * MatchesMask is the filter, and stat on each entry supplies its size, time and kind.
 */
#include "platform/system/find_files.h"

#include "platform/system/files.h"
#include "platform/system/name_case.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// FindNext answers this when the listing is used up, or when there is none (before FindFirst or
// after FindClose).
constexpr int ErrorNoMoreFiles = 18;

// An empty Folder means the current directory. A folder that cannot be opened yields an empty
// list, so FindFirst reports no more files rather than a reason. Of Attr only faDirectory is
// looked at.
std::vector<TSearchRec> ListFolder(const std::string& Folder, std::string_view Mask, int Attr)
{
    std::vector<TSearchRec> Found;
    DIR* Dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (!Dir)
        return Found;
    while (const dirent* Entry = ::readdir(Dir)) {
        const std::string_view Name = Entry->d_name;
        if (Name == "." || Name == ".." || !MatchesMask(Name, Mask))
            continue;
        struct stat St {};
        // stat follows links, so a link to a folder is listed as a folder. An entry that vanished
        // between readdir and stat is skipped.
        if (::stat((Folder + "/" + std::string(Name)).c_str(), &St) != 0)
            continue;
        const bool IsDir = S_ISDIR(St.st_mode);
        if (IsDir && !(Attr & faDirectory))
            continue;
        TSearchRec Rec;
        Rec.Name = Name;
        Rec.Size = St.st_size;
        Rec.Time = static_cast<std::int64_t>(St.st_mtim.tv_sec) * 1'000'000'000 + St.st_mtim.tv_nsec;
        // Every entry that is not a folder is reported as faArchive, never faReadOnly.
        Rec.Attr = IsDir ? faDirectory : faArchive;
        Found.push_back(std::move(Rec));
    }
    ::closedir(Dir);
    std::sort(Found.begin(), Found.end(), [](const TSearchRec& A, const TSearchRec& B) {
        const pfsys::NameLess Less;
        // Names equal under NameLess fall back to byte order, so the order is total and the same
        // on every run.
        return Less(A.Name, B.Name) || (!Less(B.Name, A.Name) && A.Name < B.Name);
    });
    return Found;
}

} // namespace

// On a mismatch after a star, the star absorbs one more character of Name and the mask restarts
// just past it. For example, "*b" against "abb" first pairs b with the middle b, fails at the end
// of the mask, and retries from the last character.
bool MatchesMask(std::string_view Name, std::string_view Mask)
{
    // Iterative wildcard match with one backtrack point for the last "*".
    std::size_t N = 0, M = 0, StarM = std::string_view::npos, StarN = 0;
    while (N < Name.size()) {
        if (M < Mask.size() && (Mask[M] == '?' || pfsys::FoldAscii(Mask[M]) == pfsys::FoldAscii(Name[N]))) {
            ++N;
            ++M;
        } else if (M < Mask.size() && Mask[M] == '*') {
            StarM = M++;
            StarN = N;
        } else if (StarM != std::string_view::npos) {
            M = StarM + 1;
            N = ++StarN;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "abc" matches "abc*".
    while (M < Mask.size() && Mask[M] == '*')
        ++M;
    return M == Mask.size();
}

int FindFirst(std::string_view PathMask, int Attr, TSearchRec& F)
{
    const std::string Path = NativePath(PathMask);
    const auto Slash = Path.rfind('/');
    // "/x" gives the folder "/", and a bare mask gives an empty folder. A PathMask ending in "/"
    // leaves an empty mask, which matches no name.
    const std::string Folder = Slash == std::string::npos ? "" : Path.substr(0, Slash == 0 ? 1 : Slash);
    const std::string_view Mask = Slash == std::string::npos ? std::string_view(Path)
                                                             : std::string_view(Path).substr(Slash + 1);
    // The folder is read once here, so later changes to it are not seen. A copied record shares
    // the listing but walks it with its own Next.
    F.Found = std::make_shared<const std::vector<TSearchRec>>(ListFolder(Folder, Mask, Attr));
    F.Next = 0;
    return FindNext(F);
}

int FindNext(TSearchRec& F)
{
    if (!F.Found || F.Next >= F.Found->size())
        return ErrorNoMoreFiles;
    const TSearchRec& Rec = (*F.Found)[F.Next++];
    F.Name = Rec.Name;
    F.Size = Rec.Size;
    F.Time = Rec.Time;
    F.Attr = Rec.Attr;
    return 0;
}

void FindClose(TSearchRec& F)
{
    F.Found.reset();
    F.Next = 0;
}
