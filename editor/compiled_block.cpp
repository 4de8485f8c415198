#include "editor/compiled_block.h"

void TCompiledKeywords::AddWord(const std::string& Word)
{
    std::string& entry = Table[static_cast<unsigned char>(Word[0])];
    if (entry.empty())
        entry = ",";
    entry += Word;
    entry += ',';
}

void TCompiledKeywords::Seal()
{
    Words.clear();
    for (std::size_t c = 0; c < Table.size(); ++c) {
        std::string_view rest = Table[c];
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = rest.substr(0, comma);
            if (!piece.empty() && static_cast<unsigned char>(piece[0]) == c)
                Words.emplace(piece);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
}

bool TCompiledKeywords::Contains(std::string_view Candidate) const
{
    if (Candidate.empty() || NoneStartWith(Candidate[0]))
        return false;
    // A candidate with a comma can span several words of a quoted keyword;
    // only the search answers that exactly.
    if (Candidate.find(',') != std::string_view::npos)
        return SearchTable(Candidate);
    return Words.find(Candidate) != Words.end();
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
