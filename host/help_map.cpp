/*
 * Loads a help map file into a vector sorted by key and finds keys by binary search, ignoring
 * case. LookupHelpContext fills a map lazily from the map beside HelpFile and builds the key. When
 * the stored value is a topic reference, it passes that reference to ResolveTopicReference. That
 * function asks the host which server owns the process, points HelpFile at that server's help file
 * and looks the reference up in a fresh map. Depth counts these hops.
 */
#include "host/help_map.h"

#include "host/buffer_text.h"
#include "host/help_files.h"
#include "host/library_globals.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "platform/system/files.h"

#include <algorithm>
#include <cstdint>

namespace {

bool KeyLess(std::string_view A, std::string_view B)
{
    // Sorting and searching share this comparison, which the binary search in Find needs.
    return CompareText(A, B) < 0;
}

} // namespace

void THelpMap::LoadFromFile(const std::string& MapFile)
{
    Entries.clear();
    Topics.clear();
    if (!FileExists(MapFile))
        return;
    TStringList lines;
    lines.LoadFromFile(MapFile);
    for (Integer i = 0; i < lines.GetCount(); ++i) {
        const std::string& line = lines.Get(i);
        // The split is at the first "=", so a key holds none. For example, "A=B=3" gives key "A"
        // and value text "B=3", which reads as 0.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string_view rest = std::string_view(line).substr(equals + 1);
        Integer value;
        // Any comma makes the value a topic reference, and the text before the comma is ignored.
        // For example, "Dlg_X=12,Srv:Proc" as the first reference stores "Srv:Proc" and the value
        // -1.
        if (const std::size_t comma = rest.find(','); comma != std::string_view::npos) {
            Topics.emplace_back(rest.substr(comma + 1));
            value = -static_cast<Integer>(Topics.size());
        } else {
            // Text that is not a number is stored as 0, which lookups treat as not found.
            value = StrToIntDef(rest, 0);
        }
        Entries.push_back({line.substr(0, equals), value});
    }
    // Stable, so that of two equal keys the first in the file is found.
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TEntry& A, const TEntry& B) { return KeyLess(A.Key, B.Key); });
}

bool THelpMap::Find(std::string_view Key, Integer& Value) const
{
    const auto found = std::lower_bound(Entries.begin(), Entries.end(), Key,
                                        [](const TEntry& E, std::string_view K) { return KeyLess(E.Key, K); });
    // lower_bound gives only the first key not less than Key, so equality is checked here.
    if (found == Entries.end() || CompareText(found->Key, Key) != 0)
        return false;
    Value = found->Value;
    return true;
}

Integer LookupHelpContext(std::string_view Key, std::string_view Prefix, std::string& HelpFile, THelpMap& Map,
                          int Depth)
{
    // A map whose file is missing or has no entries stays empty, so it is read again on every
    // lookup.
    if (Map.IsEmpty())
        Map.LoadFromFile(HelpMapFileName(HelpFile));
    // For example, Key "Edit1" with Prefix "Options" gives "Dlg_Options_Edit1".
    const std::string key = Prefix.empty() ? std::string(Key) : "Dlg_" + std::string(Prefix) + "_" + std::string(Key);
    Integer value = 0;
    if (!Map.Find(key, value))
        return 0;
    if (value >= 0)
        return value;
    // A number in the file may be negative too; computed wide, so that the
    // lowest integer cannot overflow.
    const std::int64_t topic = -static_cast<std::int64_t>(value) - 1;
    // For example, -1 gives topic 0 and -3 gives topic 2. A negative number written in the file
    // may point past the topics read, and answers 0.
    if (topic >= static_cast<std::int64_t>(Map.GetTopics().size()))
        return 0;
    // Depth grows only here, once per reference followed.
    return ResolveTopicReference(Map.GetTopics()[static_cast<std::size_t>(topic)], HelpFile, Depth + 1);
}

Integer ResolveTopicReference(const std::string& Reference, std::string& HelpFile, int Depth)
{
    if (Depth > MaxTopicReferenceDepth)
        return 0;
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return 0;
    const std::string server = TextOf(client->GetProcessServerFileName(Reference.c_str()));
    if (server.empty())
        return 0;
    HelpFile = ServerHelpFileName(server);
    if (!FileExists(HelpFile))
        return 0;
    std::string key = Reference;
    // For example, "Srv:Proc" is looked up as "Srv_Proc".
    std::replace(key.begin(), key.end(), ':', '_');
    // The server's map is local, so it is read from its file on every resolution.
    THelpMap map;
    return LookupHelpContext(key, "", HelpFile, map, Depth);
}
