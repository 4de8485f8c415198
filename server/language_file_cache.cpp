#include "server/language_file_cache.h"

#include "editor/syntax_scheme.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"
#include "platform/system/files.h"
#include "server/scheme_routines.h"
#include "textsource/code_templates.h"

#include <chrono>

namespace {

// Longer than the coarsest clock step of the file systems in use.
constexpr std::int64_t UntrustedAge = 2'000'000'000;

std::int64_t NowInNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TLanguageFileCache::TLanguageFileCache() = default;
TLanguageFileCache::~TLanguageFileCache() = default;

TLanguageFileCache::TStamp TLanguageFileCache::StampOf(const std::string& FileName)
{
    TStamp stamp{FileAge(FileName), FileSizeOf(FileName)};
    stamp.Trusted = stamp.Time >= 0 && NowInNanoseconds() - stamp.Time >= UntrustedAge;
    return stamp;
}

template <class T, class Make, class Read>
T& TLanguageFileCache::Cached(TEntry<T>& Entry, const std::string& FileName, Make&& New, Read&& ReadInto)
{
    const TStamp before = StampOf(FileName);
    if (Entry.Copy && Entry.Stamp.Matches(before))
        return *Entry.Copy;
    Entry.Copy.reset();
    std::unique_ptr<T> copy = New();
    ++ReadCount;
    ReadInto(*copy);
    const TStamp after = StampOf(FileName);
    Entry.Stamp = after;
    Entry.Stamp.Trusted = after.Trusted && after.Time == before.Time && after.Size == before.Size;
    Entry.Copy = std::move(copy);
    return *Entry.Copy;
}

bool TLanguageFileCache::LoadScheme(const std::string& FileName, TSyntaxScheme& Scheme)
{
    try {
        TSyntaxScheme& copy = Cached(Schemes[FileName], FileName, [] { return NewSyntaxScheme(); },
                                           [&](TSyntaxScheme& Into) { Into.LoadFromFile(FileName); });
        Scheme.Assign(&copy);
        return true;
    } catch (const Exception&) {
        // The loader has reported it.
        Schemes.erase(FileName);
        return false;
    }
}

void TLanguageFileCache::LoadTemplates(const std::string& FileName, TMemoCodeTemplates& Templates)
{
    try {
        TMemoCodeTemplates& copy =
            Cached(TemplateFiles[FileName], FileName, [] { return std::make_unique<TMemoCodeTemplates>(nullptr); },
                   [&](TMemoCodeTemplates& Into) { Into.LoadFromFile(FileName); });
        Templates.Assign(&copy);
    } catch (const Exception&) {
        TemplateFiles.erase(FileName);
        throw;
    }
}

TLanguageFileCache& LanguageFileCache()
{
    static constinit TLibraryObject<TLanguageFileCache> cache;
    return *cache;
}
