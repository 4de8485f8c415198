// The syntax schemes and code templates a plug-in library has read, kept per
// file, so that opening documents or spreading a settings change over many
// of them reads each file once. A file is read again when its time or size
// changed. A copy read while the file was new is not trusted: a second write
// within the file system's clock step would keep the old time and, with the
// same size, go unnoticed.
#pragma once

#include "platform/classes/types.h"
#include "server/file_stamp.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TMemoCodeTemplates;
class TSyntaxScheme;

class TLanguageFileCache {
public:
    TLanguageFileCache();
    ~TLanguageFileCache();

    // Which copy of a file a scheme or template list was last given: a
    // number no other copy of any file has; 0 for none.
    using TCopyNumber = std::uint64_t;

    // The scheme of FileName into Scheme; false when it cannot be read (the
    // loader has reported it), Scheme then untouched. Held, when given, is
    // the copy Scheme holds and becomes the one it is given: while that copy
    // is still the file's, Scheme is left as it is, so that a settings change
    // over many documents neither rebuilds nor recolours their schemes.
    bool LoadScheme(const std::string& FileName, TSyntaxScheme& Scheme, TCopyNumber* Held = nullptr);
    // The templates of FileName into Templates; raises the loader's error,
    // Templates then untouched. Held as for a scheme.
    void LoadTemplates(const std::string& FileName, TMemoCodeTemplates& Templates, TCopyNumber* Held = nullptr);

    // How many times a file was read rather than taken from the cache.
    Integer GetReadCount() const { return ReadCount; }

private:
    struct TStamp {
        std::int64_t Time = -1;
        std::int64_t Size = -1;
        bool Trusted = false;
        bool Matches(const TStamp& Now) const { return Trusted && Now.Time == Time && Now.Size == Size; }
    };
    template <class T>
    struct TEntry {
        TStamp Stamp;
        std::unique_ptr<T> Copy;
        TCopyNumber Number = 0;
    };
    static TStamp StampOf(const TFileStamp& Now);
    // Entry's copy while the file is unchanged, else a copy made by Make and
    // filled by Read, kept when the file did not change while it was read.
    template <class T, class Make, class Read>
    T& Cached(TEntry<T>& Entry, const std::string& FileName, Make&& New, Read&& ReadInto);
    // Entry's copy into Target unless Held says Target holds it already.
    template <class T, class Target>
    static void Give(const TEntry<T>& Entry, Target& Into, TCopyNumber* Held);

    std::map<std::string, TEntry<TSyntaxScheme>> Schemes;
    std::map<std::string, TEntry<TMemoCodeTemplates>> TemplateFiles;
    Integer ReadCount = 0;
    TCopyNumber CopiesMade = 0;
};

// This library's cache, freed with the library.
TLanguageFileCache& LanguageFileCache();
