// Help maps: the ".id" file beside a help file, which turns a dialog's or a
// control's key into a context number of that file, or sends it on to the
// help file of the server that owns a process ("server:process").
#pragma once

#include "platform/classes/types.h"

#include <string>
#include <string_view>
#include <vector>

// One help file's map and its topic references. A key maps to a context
// number (0 or more) or to -(i+1) for the i-th topic reference.
class THelpMap {
public:
    bool IsEmpty() const { return Entries.empty(); }
    Integer GetCount() const { return static_cast<Integer>(Entries.size()); }
    const std::vector<std::string>& GetTopics() const { return Topics; }

    // Reads MapFile's "Key=Number" and "Key=Anything,server:process" lines;
    // lines without "=" are skipped and keys are taken as written. A missing
    // file leaves the map empty.
    void LoadFromFile(const std::string& MapFile);
    // The value stored under Key (compared without the case of a-z), or
    // false when there is none.
    bool Find(std::string_view Key, Integer& Value) const;

private:
    struct TEntry {
        std::string Key;
        Integer Value;
    };
    std::vector<TEntry> Entries; // sorted by key once loaded
    std::vector<std::string> Topics;
};

// A topic reference followed into another server's help file may lead on
// to a further one; past this many steps the chain is taken as a loop.
inline constexpr int MaxTopicReferenceDepth = 8;

// The context number of Key in HelpFile's map, Map being filled from the
// map file when it is empty. With a Prefix the key is "Dlg_" + Prefix + "_"
// + Key. A topic reference replaces HelpFile with the owning server's file.
// 0 when nothing is found.
Integer LookupHelpContext(std::string_view Key, std::string_view Prefix, std::string& HelpFile, THelpMap& Map,
                          int Depth = 0);
// The context number of Reference ("server:process") in the help file of
// the server that owns the process, which becomes HelpFile; 0 (HelpFile
// unchanged) when the host knows no such server.
Integer ResolveTopicReference(const std::string& Reference, std::string& HelpFile, int Depth = 0);
