// Reading Rich Text Format data into runs of text, each with a font (name,
// charset, size, colour, style) and a back colour, handed to the caller
// through an event. It understands the subset that simple formatted text
// needs and skips the destinations it does not know. Its input comes from
// other programs: it never raises, never recurses on the data, and sizes
// nothing by a number in it.
#pragma once

#include "editor/rtf_parser.h"
#include "platform/classes/color.h"
#include "platform/classes/event.h"
#include "platform/classes/font.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDCImporter;
class TStream;

// Text is valid only during the call; BackColor is -1 when the run has none.
// Font belongs to the importer: handlers read it.
using TParseTextEvent = TEvent<void(TObject* Sender, std::string_view Text, TFont* Font, TColor BackColor)>;

// A reader of some format into runs.
class TDCImporter : public TObject {
    DECLARE_CLASS(TDCImporter, TObject)
public:
    TDCImporter();
    ~TDCImporter() override;

    TParseTextEvent OnParseText;
    // The font handed with each run.
    TFont* GetFont() const { return Font.get(); }

    virtual void DoParseText(std::string_view Text, TColor BackColor);
    virtual bool CanImport(TStream* Stream) = 0;
    virtual void Import(std::string_view Text) = 0;

private:
    std::unique_ptr<TFont> Font;
};

class TDCRtfImporter : public TDCImporter {
    DECLARE_CLASS(TDCRtfImporter, TDCImporter)
public:
    // More than 4 bytes, starting "{\rtf"; the stream goes back to its start.
    bool CanImport(TStream* Stream) override;
    void Import(std::string_view Text) override;
};

// A font-table entry.
struct TRtfFont {
    std::string Name;
    TFontCharset Charset = ANSI_CHARSET;
};

// One level of the style stack, holding its effective attributes. A null
// font, a size or colour below 0 mean the document's defaults.
struct TImportRecord {
    const TRtfFont* Font = nullptr;
    TFontStyles Style;
    Integer Size = -1;
    TColor Color = -1;
    TColor BackColor = -1;
    // How many characters after a "\u" stand in for it ("\uc").
    Integer StandIns = 1;
    friend bool operator==(const TImportRecord&, const TImportRecord&) = default;
    // Everything but the font and the back colour in one number, so that a
    // run in the look of the one before is told by two comparisons: the
    // colour in the high half, the size (1-1638 or -1) and the four style
    // bits below it.
    uint64_t LookKey() const
    {
        return uint64_t(static_cast<uint32_t>(Color)) << 32 | uint64_t(static_cast<uint16_t>(Size)) << 8 |
               (Style.Bits() & 0xFF);
    }
};

// The font and colour tables of one RTF text and the tokenizer over it.
class TRTFConverter : public TObject {
    DECLARE_CLASS(TRTFConverter, TObject)
public:
    // The text is not copied: it must outlive the converter.
    explicit TRTFConverter(std::string_view Text);
    ~TRTFConverter() override;

    // Keyed by number; entries are never removed, so pointers to them stay.
    const std::map<Integer, TRtfFont>& GetFontTable() const { return FontTable; }
    const std::vector<TColor>& GetColorTable() const { return ColorTable; }

protected:
    virtual std::unique_ptr<TDCRtfParser> GetParserClass() const;
    // Made on first use: a subclass's parser class is not reachable from the
    // constructor.
    TDCRtfParser& GetParser()
    {
        if (!Parser)
            MakeParser();
        return *Parser;
    }
    std::string_view GetText() const { return Text; }

    // Both start before the table's word and end after its closing "}".
    void ReadFontTable();
    void ReadColorTable();
    // The entry of number N, or nil.
    const TRtfFont* FindFont(Integer N) const;
    // The entry with the lowest number, or nil.
    const TRtfFont* FirstFont() const;

private:
    void MakeParser();
    void StoreFont(std::string& Name, const Integer* Number, TFontCharset Charset);

    std::string_view Text;
    std::unique_ptr<TDCRtfParser> Parser;
    std::map<Integer, TRtfFont> FontTable;
    std::vector<TColor> ColorTable;
};

class TRtfImporter : public TRTFConverter {
    DECLARE_CLASS(TRtfImporter, TRTFConverter)
public:
    TRtfImporter(std::string_view Text, TDCImporter* Target);

    // Reads the whole text, handing each run to the target.
    void Run();

private:
    // Reads what documents are mostly made of (groups opened by a style
    // word, style words, plain text, line ends, group ends) with the
    // position in a register, up to the first thing that needs a token.
    void ReadCommon();
    void TextToken();
    void GroupStart();
    void GroupEnd()
    {
        if (ExcessDepth > 0)
            --ExcessDepth;
        else if (LevelCount > 0)
            --LevelCount;
    }
    void UnknownWord();
    void CharEscapes();
    void KnownWord();
    // The known word Word whose name ends at P: its parameter read and its
    // effect done; answers where reading goes on.
    const char* WordAt(Integer Word, const char* P);
    // A known word as its bytes gave it: its parameter (for "\fs" the
    // size in points), whether there was one, and whether it began "0".
    struct TWordStep {
        Integer Word = -1;
        Integer N = 0;
        bool Off = false;
        bool Given = false;
    };
    // What the word does to the style stack and the text ("\u" aside).
    void DoWord(const TWordStep& Step);
    void SetStyle(TFontStyle Style, bool On);
    void FontSize();
    // The end of the plain digits of a size at P, or nil when there are
    // none or a fraction or exponent makes them a number token.
    const char* SizeDigitsEnd(const char* P) const;
    // The size whose digits run from P to Digits; answers where reading
    // goes on.
    const char* SizeAt(const char* P, const char* Digits);
    void Unicode(Integer N);
    void SkipGroup();
    bool IsSkippedDestination(std::string_view Word) const;

    void PushLevel()
    {
        // Deeper groups are only counted.
        if (LevelCount >= MaxLevels) {
            ++ExcessDepth;
            return;
        }
        Levels[LevelCount] = LevelCount > 0 ? Levels[LevelCount - 1] : TImportRecord();
        ++LevelCount;
    }
    // A new level, and the text that came with its "{".
    void PushAndEmit();
    TImportRecord& Top()
    {
        if (LevelCount == 0) {
            Levels[0] = TImportRecord();
            LevelCount = 1;
        }
        return Levels[LevelCount - 1];
    }
    void Emit(std::string_view Text)
    {
        if (Text.empty())
            return;
        // Most runs come in the look of the run before.
        const TImportRecord& level = Top();
        if (HasEmitted && level.Font == EmittedFont && level.LookKey() == EmittedKey)
            Target->DoParseText(Text, level.BackColor);
        else
            EmitInNewLook(Text);
    }
    void EmitInNewLook(std::string_view Text);

    TDCImporter* Target;
    // Steps of a style word (with its "{", parameter and blank) remembered
    // by the eight bytes they start with, when those bytes decide them
    // whole: a document repeats a few openings, and reading one again was
    // most of the time.
    struct TRememberedStep {
        uint64_t Bytes = 0;
        TWordStep Step;
        uint8_t Length = 0;
        uint8_t WordEnd = 0;
    };
    static constexpr unsigned StepBits = 10;
    std::unique_ptr<std::array<TRememberedStep, size_t(1) << StepBits>> Steps;
    // The word DoWord did last.
    TWordStep LastStep;
    void Remember(TRememberedStep& Slot, uint64_t Bytes, const char* P, const char* Next);
    // The style stack: a fixed array, as it never holds more than its
    // limit; with no level, the top is a level of defaults.
    static constexpr size_t MaxLevels = 256;
    std::array<TImportRecord, MaxLevels> Levels;
    size_t LevelCount = 0;
    // Groups nested deeper than the style stack holds.
    Integer ExcessDepth = 0;
    // Where the last control word and its parameter ended.
    const char* WordEnd = nullptr;
    std::string Scratch;
    // The look the target's font was last given, as the levels hold it
    // (the font and LookKey) and as it was resolved.
    const TRtfFont* EmittedFont = nullptr;
    uint64_t EmittedKey = 0;
    TImportRecord Emitted;
    bool HasEmitted = false;
};
