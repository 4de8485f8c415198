// TStrings as one text: lines, comma-separated items and name=value pairs.
#include "platform/classes/strings.h"

#include "platform/classes/text_case.h"

#include <algorithm>

namespace {

bool IsBlank(char C)
{
    // Space and every byte below it count as blanks, including tab, CR, LF and NUL. The unsigned
    // cast keeps bytes 128 to 255 from counting as blanks.
    return static_cast<unsigned char>(C) <= ' ';
}

// Reads a quoted item starting at the opening quote; a doubled quote stands
// for one, and an unclosed item runs to the end. Pos ends after the closing
// quote.
std::string ReadQuoted(const std::string& Text, size_t& Pos, char Quote)
{
    std::string item;
    // Pos starts on the opening quote, which is skipped first. Example: from "a""b" at 0 this
    // returns a"b and leaves Pos at 6.
    for (++Pos; Pos < Text.size(); ++Pos) {
        if (Text[Pos] != Quote) {
            item += Text[Pos];
        } else if (Pos + 1 < Text.size() && Text[Pos + 1] == Quote) {
            item += Quote;
            ++Pos;
        } else {
            ++Pos;
            break;
        }
    }
    return item;
}

std::string Quoted(const std::string& S, char Quote)
{
    // Wraps S in Quote and doubles each Quote inside, the inverse of ReadQuoted: a"b becomes
    // "a""b".
    std::string result(1, Quote);
    for (char c : S) {
        result += c;
        if (c == Quote)
            result += Quote;
    }
    return result + Quote;
}

size_t SkipBlanks(const std::string& Text, size_t Pos)
{
    while (Pos < Text.size() && IsBlank(Text[Pos]))
        ++Pos;
    return Pos;
}

} // namespace

std::string TStrings::GetTextStr() const
{
    // An empty list gives an empty string, while one empty line gives CR LF alone, so the two read
    // back differently.
    std::string result;
    for (Integer i = 0; i < GetCount(); ++i) {
        result += Get(i);
        result += "\r\n";
    }
    return result;
}

void TStrings::SetTextStr(const std::string& Value)
{
    Updating([&] {
        Clear();
        size_t pos = 0;
        while (pos < Value.size()) {
            // find_first_of answers npos when no break follows; min turns that into the text's
            // end, so the last line needs no break.
            const size_t end = std::min(Value.find_first_of("\r\n", pos), Value.size());
            Add(Value.substr(pos, end - pos));
            pos = end;
            // CR is consumed before LF and never after it, so CR LF is one break. In LF CR the CR
            // is left to end an extra empty line.
            if (pos < Value.size() && Value[pos] == '\r')
                ++pos;
            if (pos < Value.size() && Value[pos] == '\n')
                ++pos;
        }
    });
}

std::string TStrings::QuotedItems(char Separator, char Quote) const
{
    // A lone empty string is written as two quotes. Without them the result would be empty, and
    // SplitItems reads an empty text as no items at all.
    if (GetCount() == 1 && Get(0).empty())
        return std::string(2, Quote);
    std::string result;
    for (Integer i = 0; i < GetCount(); ++i) {
        const std::string s = Get(i);
        // Blanks around items are skipped when reading, so with a blank
        // separator an empty item must be quoted to survive.
        const bool plain = !(s.empty() && IsBlank(Separator)) && std::none_of(s.begin(), s.end(), [&](char c) {
            return IsBlank(c) || c == Quote || c == Separator;
        });
        if (i > 0)
            result += Separator;
        // Example with ',' and '"': the items a, b c and x"y give a,"b c","x""y". An empty item is
        // written as nothing between two commas.
        result += plain ? s : Quoted(s, Quote);
    }
    return result;
}

void TStrings::SplitItems(const std::string& Value, char Separator, char Quote)
{
    Updating([&] {
        Clear();
        size_t pos = SkipBlanks(Value, 0);
        while (pos < Value.size()) {
            if (Value[pos] == Quote) {
                Add(ReadQuoted(Value, pos, Quote));
            } else {
                const size_t start = pos;
                // An unquoted item stops at a blank as well as at the separator. With ',' the text
                // a b therefore splits into the two items a and b.
                while (pos < Value.size() && !IsBlank(Value[pos]) && Value[pos] != Separator)
                    ++pos;
                Add(Value.substr(start, pos - start));
            }
            pos = SkipBlanks(Value, pos);
            // One separator is consumed per item. A second separator right after it yields an
            // empty item on the next pass, as in a,,b. A separator ending the text adds its empty
            // item here, because no further pass runs.
            if (pos < Value.size() && Value[pos] == Separator) {
                if (pos + 1 == Value.size())
                    Add("");
                pos = SkipBlanks(Value, pos + 1);
            }
        }
    });
}

std::string TStrings::GetCommaText() const
{
    return QuotedItems(',', '"');
}

void TStrings::SetCommaText(const std::string& Value)
{
    SplitItems(Value, ',', '"');
}

std::string TStrings::GetDelimitedText() const
{
    return QuotedItems(Delimiter, QuoteChar);
}

void TStrings::SetDelimitedText(const std::string& Value)
{
    SplitItems(Value, Delimiter, QuoteChar);
}

std::string TStrings::GetName(Integer Index) const
{
    const std::string s = Get(Index);
    const size_t eq = s.find('=');
    // The name ends at the first '=', so a=b=c has the name a and the value b=c. A line without
    // '=' has no name.
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

Integer TStrings::IndexOfName(const std::string& Name) const
{
    for (Integer i = 0; i < GetCount(); ++i) {
        const std::string s = Get(i);
        const size_t eq = s.find('=');
        // Only lines containing '=' can match, and the match folds ASCII letters only. An empty
        // Name matches a line that starts with '='.
        if (eq != std::string::npos && SameText(std::string_view(s).substr(0, eq), Name))
            return i;
    }
    return -1;
}

std::string TStrings::GetValue(const std::string& Name) const
{
    const Integer index = IndexOfName(Name);
    return index < 0 ? std::string() : GetValueFromIndex(index);
}

void TStrings::SetValue(const std::string& Name, const std::string& Value)
{
    const Integer index = IndexOfName(Name);
    if (!Value.empty())
        Put(index < 0 ? Add("") : index, Name + "=" + Value);
    else if (index >= 0)
        Delete(index);
}

std::string TStrings::GetValueFromIndex(Integer Index) const
{
    const std::string s = Get(Index);
    const size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

void TStrings::SetValueFromIndex(Integer Index, const std::string& Value)
{
    if (!Value.empty())
        Put(Index, GetName(Index) + "=" + Value);
    else
        Delete(Index);
}
