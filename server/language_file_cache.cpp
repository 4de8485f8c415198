/*
 * Keeps one copy per scheme or template file, read on first need and handed out by assignment.
 * LoadScheme and LoadTemplates take the file's map entry and let Cached choose between the kept
 * copy and a new read. Give then assigns that copy unless the caller's Held number shows it is
 * there already. A failed read erases the entry, so the next call starts from a fresh read.
 */
#include "server/language_file_cache.h"

#include "editor/syntax_scheme.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"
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

TLanguageFileCache::TStamp TLanguageFileCache::StampOf(const TFileStamp& Now)
{
    TStamp stamp{Now.Time, Now.Size};
    // A stamp is trusted only when the file's time lies at least 2 s behind the clock: a file
    // written 0.5 s ago is read again on every call until it ages, even with equal time and size.
    // A negative time, for a missing stamp, is never trusted.
    stamp.Trusted = stamp.Time >= 0 && NowInNanoseconds() - stamp.Time >= UntrustedAge;
    return stamp;
}

template <class T, class Make, class Read>
T& TLanguageFileCache::Cached(TEntry<T>& Entry, const std::string& FileName, Make&& New, Read&& ReadInto)
{
    // Inside a pass the stamp may be the pass's; the one after a read is
    // always read afresh, so a file that changed meanwhile is not trusted.
    const TStamp before = StampOf(FileStampOf(FileName));
    if (Entry.Copy && Entry.Stamp.Matches(before))
        return *Entry.Copy;
    Entry.Copy.reset();
    std::unique_ptr<T> copy = New();
    ++ReadCount;
    ReadInto(*copy);
    const TStamp after = StampOf(FreshFileStampOf(FileName));
    Entry.Stamp = after;
    // A file changed during the read gives differing before and after stamps; its copy is still
    // returned, only untrusted, so the next call reads it again.
    Entry.Stamp.Trusted = after.Trusted && after.Time == before.Time && after.Size == before.Size;
    Entry.Copy = std::move(copy);
    Entry.Number = ++CopiesMade;
    return *Entry.Copy;
}

template <class T, class Target>
void TLanguageFileCache::Give(const TEntry<T>& Entry, Target& Into, TCopyNumber* Held)
{
    // Copy numbers start at 1, so a Held of 0 never matches and always leads to an assignment.
    if (Held && *Held == Entry.Number)
        return;
    // An assignment that fails half-way leaves no claim to the copy.
    if (Held)
        *Held = 0;
    Into.Assign(Entry.Copy.get());
    if (Held)
        *Held = Entry.Number;
}

bool TLanguageFileCache::LoadScheme(const std::string& FileName, TSyntaxScheme& Scheme, TCopyNumber* Held)
{
    try {
        TEntry<TSyntaxScheme>& entry = Schemes[FileName];
        Cached(entry, FileName, [] { return NewSyntaxScheme(); },
               [&](TSyntaxScheme& Into) { Into.LoadFromFile(FileName); });
        Give(entry, Scheme, Held);
        return true;
    } catch (const Exception&) {
        // The loader has reported it.
        Schemes.erase(FileName);
        return false;
    }
}

void TLanguageFileCache::LoadTemplates(const std::string& FileName, TMemoCodeTemplates& Templates,
                                       TCopyNumber* Held)
{
    try {
        TEntry<TMemoCodeTemplates>& entry = TemplateFiles[FileName];
        Cached(entry, FileName, [] { return std::make_unique<TMemoCodeTemplates>(nullptr); },
               [&](TMemoCodeTemplates& Into) { Into.LoadFromFile(FileName); });
        Give(entry, Templates, Held);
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
