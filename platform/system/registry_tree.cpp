/*
 * Builds, finds and removes keys of the in-memory registry tree by splitting a backslash path into
 * parts and walking the Keys maps from the root, one part per level. Every lookup goes through the
 * NameLess-ordered maps, and creation reuses an existing entry, so a key keeps the spelling it was
 * first made with. The destructor frees deep trees without recursing.
 */
#include "platform/system/registry_tree.h"

#include <span>

namespace pfsys {
namespace {

// An empty Parts answers Root itself; RemoveKeyPath relies on this to reach the parent of a
// top-level key.
RegKey* Walk(RegKey& Root, std::span<const std::string_view> Parts)
{
    RegKey* Key = &Root;
    for (const std::string_view Part : Parts) {
        const auto Found = Key->Keys.find(Part);
        if (Found == Key->Keys.end())
            return nullptr;
        Key = Found->second.get();
    }
    return Key;
}

} // namespace

// Each pass moves one key's children into Pending and clears its map before that key is destroyed,
// so every destroyed key already has no children and its own destructor returns at once; a chain
// 512 deep needs no nested calls.
RegKey::~RegKey()
{
    std::vector<std::unique_ptr<RegKey>> Pending;
    const auto Detach = [&Pending](RegKey& Key) {
        for (auto& Entry : Key.Keys)
            Pending.push_back(std::move(Entry.second));
        Key.Keys.clear();
    };
    Detach(*this);
    while (!Pending.empty()) {
        const std::unique_ptr<RegKey> Key = std::move(Pending.back());
        Pending.pop_back();
        Detach(*Key);
    }
}

// Depth counts split parts, so doubled or outer separators add no level, while length counts the
// raw text, separators included.
std::string KeyPathProblem(std::string_view Path)
{
    if (SplitKeyPath(Path).size() > MaxKeyDepth)
        return "key path deeper than " + std::to_string(MaxKeyDepth) + " levels";
    if (Path.size() > MaxKeyPathLength)
        return "key path longer than " + std::to_string(MaxKeyPathLength) + " bytes";
    return {};
}

// Trace "\A\\B": the parts found are "", "A", "", "B", and only {"A", "B"} are kept. The views
// point into Path's text.
std::vector<std::string_view> SplitKeyPath(std::string_view Path)
{
    std::vector<std::string_view> Parts;
    while (!Path.empty()) {
        const auto Sep = Path.find('\\');
        const std::string_view Part = Path.substr(0, Sep);
        if (!Part.empty())
            Parts.push_back(Part);
        Path = Sep == std::string_view::npos ? std::string_view() : Path.substr(Sep + 1);
    }
    return Parts;
}

RegKey* FindKey(RegKey& Root, std::string_view Path)
{
    return Walk(Root, SplitKeyPath(Path));
}

// The depth and length bounds are not checked here.
RegKey& CreateKeyPath(RegKey& Root, std::string_view Path)
{
    RegKey* Key = &Root;
    for (const std::string_view Part : SplitKeyPath(Path)) {
        // operator[] inserts a null pointer for a missing part, filled on the next line.
        auto& Child = Key->Keys[std::string(Part)];
        if (!Child)
            Child = std::make_unique<RegKey>();
        Key = Child.get();
    }
    return *Key;
}

// An empty or all-separator path names the root and answers false; erasing the last part's entry
// from its parent frees the whole subtree.
bool RemoveKeyPath(RegKey& Root, std::string_view Path)
{
    const std::vector<std::string_view> Parts = SplitKeyPath(Path);
    if (Parts.empty())
        return false;
    RegKey* Parent = Walk(Root, std::span(Parts).first(Parts.size() - 1));
    return Parent && Parent->Keys.erase(std::string(Parts.back())) > 0;
}

} // namespace pfsys
