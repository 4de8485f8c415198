/*
 * Recognises RTF by its first bytes and turns RTF text into runs handed to a TDCImporter's
 * OnParseText handler, each with the importer's font set to the run's look. Import builds a
 * TRtfImporter over the text and runs it. Run alternates between ReadCommon, which scans raw
 * bytes, and a token loop that dispatches each token to a handler. Both paths share the style
 * stack (Levels, LevelCount, ExcessDepth), WordEnd and the table of remembered steps. Each path
 * must leave the parser's source position exactly where the other resumes.
 */
#include "editor/rtf_importer.h"

#include "platform/classes/stream.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <cstring>

TDCImporter::TDCImporter() : Font(std::make_unique<TFont>()) {}

TDCImporter::~TDCImporter() = default;

void TDCImporter::DoParseText(std::string_view Text, TColor BackColor)
{
    // Handlers get the importer's own font, in whatever state EmitInNewLook last left it.
    OnParseText(this, Text, Font.get(), BackColor);
}

// A null stream gives false. A stream of 4 bytes or fewer is rejected without reading. The
// position is set to 0 both before and after the read, so the caller's earlier position is lost.
bool TDCRtfImporter::CanImport(TStream* Stream)
{
    if (!Stream)
        return false;
    char head[5] = {};
    Stream->SetPosition(0);
    const bool large = Stream->GetSize() > 4;
    const Integer read = large ? Stream->ReadCount(head, 5) : 0;
    Stream->SetPosition(0);
    return read == 5 && std::memcmp(head, "{\\rtf", 5) == 0;
}

void TDCRtfImporter::Import(std::string_view Text)
{
    // The importer lives only for this call, and it reads Text in place.
    TRtfImporter importer(Text, this);
    importer.Run();
}

TRTFConverter::TRTFConverter(std::string_view Text) : Text(Text) {}

TRTFConverter::~TRTFConverter() = default;

std::unique_ptr<TDCRtfParser> TRTFConverter::GetParserClass() const
{
    return std::make_unique<TDCRtfParser>(nullptr);
}

void TRTFConverter::MakeParser()
{
    // Reached only through GetParser on first use, so an override of GetParserClass in a subclass
    // is already in effect.
    Parser = GetParserClass();
    Parser->SetSource(Text);
}

const TRtfFont* TRTFConverter::FindFont(Integer N) const
{
    const auto at = FontTable.find(N);
    return at == FontTable.end() ? nullptr : &at->second;
}

const TRtfFont* TRTFConverter::FirstFont() const
{
    // The map is ordered by key, so begin() is the entry with the lowest number.
    return FontTable.empty() ? nullptr : &FontTable.begin()->second;
}

TRtfImporter::TRtfImporter(std::string_view Text, TDCImporter* Target) : TRTFConverter(Text), Target(Target) {}

void TRtfImporter::Run()
{
    TDCRtfParser& parser = GetParser();
    // A fresh table of 1 << StepBits slots (1024) for each run. Value-initialisation leaves every
    // Length at 0, which marks a slot as empty.
    Steps = std::make_unique<std::array<TRememberedStep, size_t(1) << StepBits>>();
    for (;;) {
        // When OwnRows holds, the byte scanner runs ahead of each token and leaves the parser at
        // the first thing it could not handle.
        if (parser.OwnRows())
            ReadCommon();
        const Integer token = parser.NextToken();
        if (token == rtEnd)
            break;
        switch (token) {
        case rtText:
        // Numbers outside a control word are plain text.
        case rtInteger:
        case rtFloat:
            TextToken();
            break;
        case rtGroupStart:
            GroupStart();
            break;
        case rtGroupEnd:
            GroupEnd();
            break;
        case rtUnknownWord:
            UnknownWord();
            break;
        case rtChar:
            CharEscapes();
            break;
        case rtKnownWord:
            KnownWord();
            break;
        default:
            break;
        }
    }
    // Cleared so that a later Run starts with no levels and no excess depth.
    LevelCount = 0;
    ExcessDepth = 0;
}

// Each step does what the token path does with the same bytes; anything
// else goes back to the tokens.
void TRtfImporter::ReadCommon()
{
    TDCRtfParser& parser = GetParser();
    const char* p = parser.GetSourcePos();
    const char* const end = parser.GetTextEnd();
    while (p != end) {
        const char c = *p;
        // Same effect as an rtGroupEnd token.
        if (c == '}') {
            GroupEnd();
            ++p;
        } else if (c == '{' || c == '\\') {
            // A style word, alone or opening a group.
            TRememberedStep* remembered = nullptr;
            uint64_t bytes = 0;
            // A cache lookup needs 8 readable bytes. The slot index is the top StepBits bits of
            // the bytes times the constant. A hit needs a filled slot with equal bytes, and it
            // replays the step without parsing the word.
            if (end - p >= 8) {
                std::memcpy(&bytes, p, sizeof bytes);
                remembered = &(*Steps)[(bytes * 0x9E3779B97F4A7C15u) >> (64 - StepBits)];
                if (remembered->Length != 0 && remembered->Bytes == bytes) {
                    // The level is pushed before the word acts, so the style lands in the new
                    // group.
                    if (c == '{')
                        PushLevel();
                    WordEnd = p + remembered->WordEnd;
                    DoWord(remembered->Step);
                    p += remembered->Length;
                    continue;
                }
            }
            const char* word = p + (c == '{');
            // A break here happens before any push or advance, so the token path reads the same
            // "{" or "\" again.
            if (end - word < 2 || *word != '\\' || !TDCRtfParser::IsWordChar(word[1]))
                break;
            Integer index = -1;
            const char* after = parser.ControlWordAt(word, index);
            const char* digits = nullptr;
            if (index < 0 || index == rwColortbl || index == rwFonttbl || index == rwU ||
                TDCRtfParser::IsBinaryWord({word, static_cast<size_t>(after - word)}) ||
                (index == rwFs && !(digits = SizeDigitsEnd(after))))
                break;
            if (c == '{')
                PushLevel();
            const char* next = index == rwFs ? SizeAt(after, digits) : WordAt(index, after);
            // Only when 8 bytes were read; Remember may still refuse.
            if (remembered)
                Remember(*remembered, bytes, p, next);
            p = next;
        } else if (c == '\r' || c == '\n') {
            p = parser.LineEndAt(p);
        } else if (TDCRtfParser::StartsText(c)) {
            const char* const textEnd = parser.PlainTextEnd(p + 1);
            // The blank that ends a control word is not text.
            const bool dropped = *p == ' ' && p == WordEnd && p != parser.GetLineStartPos();
            Emit({p + dropped, static_cast<size_t>(textEnd - p - dropped)});
            p = textEnd;
        } else {
            break;
        }
    }
    parser.SetSourcePos(p);
}

// The step from P to Next, its word just done, if nothing after the eight
// bytes took part: the bytes that ended the word and its parameter, a "-"
// and what follows it, the blank and what follows it.
void TRtfImporter::Remember(TRememberedStep& Slot, uint64_t Bytes, const char* P, const char* Next)
{
    // Refuses unless the byte that ended the word lies within the eight bytes, plus the byte after
    // it when that byte is a blank or "-". For example, "{\b Bold" has wordEnd 3 and a blank
    // there: 3 + 1 + 1 = 5, so it is stored. LastStep holds the step that WordAt or SizeAt has
    // just done.
    const ptrdiff_t wordEnd = WordEnd - P;
    if (wordEnd >= 8 || wordEnd + 1 + (*WordEnd == ' ' || *WordEnd == '-') > 8)
        return;
    Slot.Bytes = Bytes;
    Slot.Step = LastStep;
    Slot.Length = static_cast<uint8_t>(Next - P);
    Slot.WordEnd = static_cast<uint8_t>(wordEnd);
}

void TRtfImporter::TextToken()
{
    TDCRtfParser& parser = GetParser();
    std::string_view text = parser.TokenText();
    // One blank right after a control word is dropped, unless it starts a line. Otherwise a
    // leading backslash is removed. A token that is only "\r\n" emits nothing.
    const bool afterWord = text.data() == WordEnd && text.data() != parser.GetLineStartPos();
    if (afterWord && !text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    else if (!text.empty() && text.front() == '\\')
        text.remove_prefix(1);
    if (text != "\r\n")
        Emit(text);
}

void TRtfImporter::GroupStart()
{
    TDCRtfParser& parser = GetParser();
    Integer known = -1;
    const std::string_view word = parser.PeekControlWord(known);
    // The tables are read whole without pushing a level.
    if (known == rwColortbl)
        ReadColorTable();
    else if (known == rwFonttbl) {
        ReadFontTable();
        // StoreFont can rewrite an entry in place under the same pointer. Clearing HasEmitted
        // makes the next run set every font attribute again.
        HasEmitted = false;
    } else if (known < 0 && word.size() >= 2 && IsSkippedDestination(word))
        SkipGroup();
    else
        PushAndEmit();
}

void TRtfImporter::PushAndEmit()
{
    PushLevel();
    TDCRtfParser& parser = GetParser();
    Emit(parser.GetGroupText());
    // The word was looked at already: read it without tokenizing it again.
    if (parser.TakePeekedWord())
        KnownWord();
}

bool TRtfImporter::IsSkippedDestination(std::string_view Word) const
{
    // Compared exactly, so case matters here, unlike SameText.
    static constexpr std::string_view Skipped[] = {
        "\\stylesheet", "\\pntxta", "\\pntxtb", "\\propname", "\\staticval", "\\object",
        "\\*",          "\\title",  "\\author", "\\operator", "\\pict",
    };
    for (std::string_view skipped : Skipped)
        if (Word == skipped)
            return true;
    return false;
}

// Counts its own depth: nesting in the data never nests calls.
void TRtfImporter::SkipGroup()
{
    TDCRtfParser& parser = GetParser();
    // The "{" is already read, so depth 0 is the skipped group itself. Its "}" is consumed here
    // and never reaches GroupEnd, which matches the level that was never pushed. For example, in
    // "{\pict{x}d}" the inner "{" raises depth to 1, the first "}" lowers it to 0, and the second
    // "}" returns.
    Int64 depth = 0;
    for (Integer token = parser.NextToken(); token != rtEnd; token = parser.NextToken()) {
        if (token == rtGroupStart)
            ++depth;
        else if (token == rtGroupEnd && depth-- == 0)
            return;
    }
}

void TRtfImporter::UnknownWord()
{
    TDCRtfParser& parser = GetParser();
    // A "~" right after the word is consumed and emitted as a blank.
    if (parser.NextChar() == '~') {
        parser.SkipChar();
        Emit(" ");
        return;
    }
    // Words are told apart ignoring case, as the known ones are.
    const bool standIns = SameText(parser.TokenText(), "\\uc");
    Integer n = 0;
    if (parser.ReadParameter(n) && standIns)
        Top().StandIns = std::max(n, 0);
    // Recorded after the parameter, so the blank that ends the word is not emitted as text.
    WordEnd = parser.GetSourcePos();
    parser.SkipLoneDelimiter();
}

void TRtfImporter::CharEscapes()
{
    TDCRtfParser& parser = GetParser();
    // Consecutive escapes and the plain text after them form one run, so a word split by escapes
    // reaches the handler whole.
    Scratch.assign(1, parser.GetLastChar());
    while (parser.AtCharEscape()) {
        parser.NextToken();
        Scratch += parser.GetLastChar();
    }
    Scratch.append(parser.TakePlainText());
    Emit(Scratch);
}
