#include "editor/compiled_block.h"

#include "platform/classes/text_case.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t HashBasis = 2166136261u;

std::uint32_t HashStep(std::uint32_t Hash, unsigned char Byte)
{
    return (Hash ^ Byte) * 16777619u;
}

// Calls Each with every comma-separated piece of a set's Table[c] that
// starts with c.
template <class F>
void ForEachWord(const TCompiledKeywords& Set, F Each)
{
    for (std::size_t c = 0; c < Set.Table.size(); ++c) {
        std::string_view rest = Set.Table[c];
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = rest.substr(0, comma);
            if (!piece.empty() && static_cast<unsigned char>(piece[0]) == c)
                Each(piece);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
}

} // namespace

void TCompiledKeywords::AddWord(const std::string& Word)
{
    std::string& entry = Table[static_cast<unsigned char>(Word[0])];
    if (entry.empty())
        entry = ",";
    entry += Word;
    entry += ',';
}

bool TCompiledKeywords::SearchTable(std::string_view Candidate) const
{
    if (Candidate.empty())
        return false;
    const std::string& entry = Table[static_cast<unsigned char>(Candidate[0])];
    std::string needle;
    needle.reserve(Candidate.size() + 2);
    needle += ',';
    needle += Candidate;
    needle += ',';
    return entry.find(needle) != std::string::npos;
}

void TKeywordIndex::Build(const std::vector<TCompiledKeywords>& Sets, bool CaseSensitive)
{
    for (std::size_t c = 0; c < Fold.size(); ++c)
        Fold[c] = CaseSensitive ? static_cast<unsigned char>(c) : AnsiLowerChar(static_cast<unsigned char>(c));
    std::size_t count = 0;
    for (const TCompiledKeywords& set : Sets)
        ForEachWord(set, [&](std::string_view) { ++count; });
    Slots.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * count)), TSlot());
    Words.clear();
    LongestWord = 0;
    for (std::size_t i = 0; i < Sets.size(); ++i)
        ForEachWord(Sets[i], [&](std::string_view Word) { Insert(Word, Integer(i)); });
}

template <class Same>
std::size_t TKeywordIndex::Probe(std::uint32_t Hash, std::size_t Length, Same IsWord) const
{
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = Slots[i];
        if (slot.Length == 0 || (slot.Hash == Hash && slot.Length == Length && IsWord(Words.data() + slot.Offset)))
            return i;
    }
}

// The sets' words were folded when they were compiled.
void TKeywordIndex::Insert(std::string_view Word, Integer Set)
{
    std::uint32_t hash = HashBasis;
    for (char c : Word)
        hash = HashStep(hash, static_cast<unsigned char>(c));
    const auto same = [&](const char* Stored) { return Word == std::string_view(Stored, Word.size()); };
    TSlot& slot = Slots[Probe(hash, Word.size(), same)];
    if (slot.Length != 0)
        return; // an earlier set has it
    slot = TSlot{hash, std::uint32_t(Words.size()), std::uint32_t(Word.size()), Set};
    Words += Word;
    LongestWord = std::max(LongestWord, Word.size());
}

Integer TKeywordIndex::Find(std::string_view Word, const std::vector<TCompiledKeywords>& Sets) const
{
    if (Word.empty() || Slots.empty())
        return -1;
    // Folding changes letters only, so the word as it stands shows whether
    // it has a comma; one longer than every word is answered before it is
    // hashed, so a very long identifier is not read twice for each lookup.
    if (Word.find(',') != std::string_view::npos) {
        // It can span several words of a quoted keyword: only the search
        // answers that exactly.
        std::string folded(Word);
        for (char& c : folded)
            c = static_cast<char>(Fold[static_cast<unsigned char>(c)]);
        for (std::size_t i = 0; i < Sets.size(); ++i)
            if (Sets[i].SearchTable(folded))
                return Integer(i);
        return -1;
    }
    if (Word.size() > LongestWord)
        return -1;
    std::uint32_t hash = HashBasis;
    for (char c : Word)
        hash = HashStep(hash, Fold[static_cast<unsigned char>(c)]);
    const TSlot& slot = Slots[Probe(hash, Word.size(), [&](const char* Stored) {
        for (std::size_t k = 0; k < Word.size(); ++k)
            if (Fold[static_cast<unsigned char>(Word[k])] != static_cast<unsigned char>(Stored[k]))
                return false;
        return true;
    })];
    return slot.Length == 0 ? -1 : slot.Set;
}

// Counted, then placed: each token goes under the bytes it can start at,
// its first and, where case is ignored, the first's other letter case, so
// the work grows with the list rather than 256 times with it.
void TTokenStarts::Build(const std::vector<TCompiledToken>& Tokens, bool CaseSensitive)
{
    const auto forEachStart = [CaseSensitive](const std::string& Text, auto Visit) {
        // Texts count modulo 256, as the matcher takes them: 0 never matches.
        if ((Text.size() & 255) == 0)
            return;
        const char first = Text[0];
        Visit(static_cast<unsigned char>(first));
        const char other = UpCaseAscii(first) != first ? UpCaseAscii(first) : LowCaseAscii(first);
        if (!CaseSensitive && other != first)
            Visit(static_cast<unsigned char>(other));
    };
    Begin.fill(0);
    for (const TCompiledToken& token : Tokens)
        forEachStart(token.Text, [this](unsigned char C) { ++Begin[C + 1u]; });
    for (std::size_t c = 1; c < Begin.size(); ++c)
        Begin[c] += Begin[c - 1];
    Order.assign(Begin[256], 0);
    std::array<std::uint32_t, 256> next;
    std::copy_n(Begin.begin(), next.size(), next.begin());
    for (std::size_t t = 0; t < Tokens.size(); ++t)
        forEachStart(Tokens[t].Text, [&](unsigned char C) { Order[next[C]++] = std::uint32_t(t); });
}
