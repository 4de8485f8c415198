// The font and colour tables of an RTF text.
#include "editor/rtf_importer.h"

#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"

#include <algorithm>
#include <optional>

namespace {

// One group level after the table's word: the "}" that closes depth 0 ends
// the table.
class TTableDepth {
public:
    // False once the table has ended.
    bool Step(Integer Token)
    {
        // A table left unclosed ends at the end of the text.
        if (Token == rtEnd)
            return false;
        // Depth-- runs even on the closing "}", but the function returns false before Depth is
        // read again.
        if (Token == rtGroupStart)
            ++Depth;
        else if (Token == rtGroupEnd && Depth-- == 0)
            return false;
        return true;
    }
    Int64 Get() const { return Depth; }

private:
    Int64 Depth = 0;
};

// For example, "\red300" gives 255 and "\fcharset-1" gives 0.
Integer Clamped(Integer Value)
{
    return std::clamp(Value, 0, 255);
}

} // namespace

void TRTFConverter::StoreFont(std::string& Name, const Integer* Number, TFontCharset Charset)
{
    // Name is cleared even when nothing is stored, so the caller always starts the next entry
    // empty.
    std::string name = Trim(Name);
    Name.clear();
    name.erase(std::remove(name.begin(), name.end(), ';'), name.end());
    if (name.empty())
        return;
    // Without a number, the key is one past the highest key, or 0 when the table is empty. For
    // example, keys {0, 3} give 4. A repeated number overwrites its entry in place.
    const Integer key = Number ? *Number : FontTable.empty() ? 0 : std::prev(FontTable.end())->first + 1;
    TRtfFont& entry = FontTable[key];
    entry.Name = std::move(name);
    entry.Charset = Charset;
}

void TRTFConverter::ReadFontTable()
{
    TDCRtfParser& parser = GetParser();
    // This takes the table's word, so the loop starts inside the table.
    parser.NextToken();
    TTableDepth depth;
    std::optional<Integer> number;
    // The first entry starts with DEFAULT_CHARSET. Each stored entry resets the charset to
    // ANSI_CHARSET for the next one.
    TFontCharset charset = DEFAULT_CHARSET;
    std::string name;
    // A name may come in pieces (escapes split it); it is stored when its
    // entry ends, at the next "\f" or at the end of its group.
    auto store = [&] {
        // A blank name stores nothing and keeps the number and charset for the next piece.
        if (Trim(name).empty())
            return;
        StoreFont(name, number ? &*number : nullptr, charset);
        charset = ANSI_CHARSET;
    };
    for (Integer token = parser.NextToken(); depth.Step(token); token = parser.NextToken()) {
        // A "}" ends the current entry.
        if (token == rtGroupEnd)
            store();
        if (token == rtKnownWord || token == rtUnknownWord) {
            const bool fontNumber = token == rtKnownWord && parser.GetWordIndex() == rwF;
            // "\fcharset" is not a known word, so it is matched by its text, ignoring case.
            const bool fontCharset = token == rtUnknownWord && SameText(parser.TokenText(), "\\fcharset");
            if (fontNumber)
                store();
            Integer n = 0;
            // Every word's parameter is consumed, so its digits never join the name.
            const bool given = parser.ReadParameter(n);
            if (fontNumber && given)
                number = n;
            if (fontCharset)
                charset = given ? static_cast<TFontCharset>(Clamped(n)) : ANSI_CHARSET;
        } else if (depth.Get() <= 1) {
            std::string_view text = parser.TokenText();
            if (token == rtChar)
                name += parser.GetLastChar();
            else if (token == rtText || token == rtInteger || token == rtFloat)
                name.append(text.substr(!text.empty() && text.front() == '\\' ? 1 : 0));
        }
    }
    // Stores a last entry whose group never closed.
    store();
}

void TRTFConverter::ReadColorTable()
{
    TDCRtfParser& parser = GetParser();
    parser.NextToken();
    TTableDepth depth;
    bool wordSeen = false;
    Integer color = 0;
    for (Integer token = parser.NextToken(); depth.Step(token); token = parser.NextToken()) {
        // A ";" before any word adds an entry of 0.
        if (token == rtText && !wordSeen && Trim(parser.TokenText()) == ";")
            ColorTable.push_back(0);
        if (token != rtKnownWord && token != rtUnknownWord)
            continue;
        wordSeen = true;
        const Integer word = token == rtKnownWord ? parser.GetWordIndex() : -1;
        Integer n = 0;
        parser.ReadParameter(n);
        if (word == rwRed) {
            // The colour is red plus green times 256 plus blue shifted left by 16, and it is added
            // at "\blue". For example, red 255, green 128 and blue 0 give 255 + 32768 + 0 = 33023.
            color = Clamped(n);
        } else if (word == rwGreen) {
            color += Clamped(n) * 256;
        } else if (word == rwBlue) {
            color += Clamped(n) << 16;
            ColorTable.push_back(color);
        }
    }
}
