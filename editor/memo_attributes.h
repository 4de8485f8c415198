// Character formatting kept as document data: a line's colour string holds
// one palette index per character, and the palette maps each index to a
// font and back colour. TMemoAttributes is one such look (and the control's
// current look, which applies itself to the selection); TAttributeParser
// owns the palette and hands the text source the stored strings back.
#pragma once

#include "foundation/simple_parser.h"
#include "platform/classes/font.h"
#include "platform/classes/persistent.h"
#include "textsource/memo_types.h"
#include "textsource/text_coords.h"

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class TCustomDCMemo;
class TCustomMemoSource;

// Bits of the changed and consistent masks.
namespace AttrBit {
constexpr Integer Color = 0x1;
constexpr Integer BackColor = 0x2;
constexpr Integer Name = 0x4;
constexpr Integer Charset = 0x8;
constexpr Integer Pitch = 0x10;
constexpr Integer Size = 0x20;
constexpr Integer Bold = 0x40;
constexpr Integer Italic = 0x80;
constexpr Integer StrikeOut = 0x100;
constexpr Integer Underline = 0x200;
constexpr Integer Style = 0x400;
constexpr Integer All = 0x7FF;
} // namespace AttrBit

// The mask bit of each font style.
inline constexpr std::pair<TFontStyle, Integer> StyleBits[] = {
    {fsBold, AttrBit::Bold}, {fsItalic, AttrBit::Italic}, {fsStrikeOut, AttrBit::StrikeOut},
    {fsUnderline, AttrBit::Underline}};

// The characters [First, Stop) of Line inside the selection From..To of
// SelType (display columns, tabs as the source expands them); false when
// none are.
bool SelectedChars(const TCustomMemoSource& Source, TTextPos From, TTextPos To, TSelectionType SelType,
                   Integer Line, Integer& First, Integer& Stop);

// Change codes of the text source while attributes are applied and while
// formatted text is inserted.
constexpr Integer ApplyAttributesChange = 71;
constexpr Integer InsertRtfChange = 72;

class TMemoAttributes : public TPersistent {
    DECLARE_CLASS(TMemoAttributes, TPersistent)
public:
    // Takes the control's font and colour; without a control, the defaults
    // of a new font on the window colour.
    explicit TMemoAttributes(TCustomDCMemo* Control);
    ~TMemoAttributes() override;
    TMemoAttributes(const TMemoAttributes&) = delete;
    TMemoAttributes& operator=(const TMemoAttributes&) = delete;

    // From a TFont or another TMemoAttributes, inside one update.
    void Assign(TPersistent* Source) override;
    // Assign that changes nothing in the text: no bit is left changed.
    void Load(TPersistent* Source);

    TCustomDCMemo* GetControl() const { return Control; }
    // The cached font, brought up to date with the fields.
    TFont* GetFont();

    TFontCharset GetCharset() const { return Charset; }
    void SetCharset(TFontCharset Value);
    TColor GetColor() const { return Color; }
    void SetColor(TColor Value);
    TColor GetBackColor() const { return BackColor; }
    void SetBackColor(TColor Value);
    const std::string& GetName() const { return Name; }
    void SetName(const std::string& Value);
    TFontPitch GetPitch() const { return Pitch; }
    void SetPitch(TFontPitch Value);
    Integer GetSize() const { return Size; }
    void SetSize(Integer Value);
    TFontStyles GetStyle() const { return Style; }
    void SetStyle(TFontStyles Value);

    void BeginUpdate() { ++UpdateCount; }
    // The last one applies what changed meanwhile.
    void EndUpdate();
    Integer GetChangedMask() const { return ChangedMask; }
    void SetChangedMask(Integer Value) { ChangedMask = Value; }
    // The properties every selected character shares with the selection's
    // start; cached until the control's selection changes.
    Integer ConsistentMask();
    void SelectionChanged() { ConsistentValid = false; }
    // Applies the changed properties to the control's selection (or makes
    // them the typing attribute) and clears the changed bits.
    void Changed();

    // Every property but the cached font's handle equal.
    bool SameLook(const TMemoAttributes& Other) const;
    // Copies the properties whose bits are set in Mask from Source.
    void Merge(const TMemoAttributes& Source, Integer Mask);

private:
    template <class T>
    void Store(T& Field, const T& Value, Integer Bits);
    bool IsConsistent(Integer Bits);

    TCustomDCMemo* Control;
    std::unique_ptr<TFont> Font;
    bool FontValid = false;
    TFontCharset Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    TColor BackColor = clWindow;
    std::string Name;
    TFontPitch Pitch = fpDefault;
    Integer Size = 10;
    TFontStyles Style;
    Integer UpdateCount = 0;
    bool Loading = false;
    Integer ChangedMask = 0;
    Integer Consistent = AttrBit::All;
    bool ConsistentValid = false;
};

namespace dcmemo {

// The palette's lookup: entries ordered by font handle, then font colour,
// then back colour, each with its palette index. Handles are shared by
// equal font descriptions, so equal looks meet on one key.
class TFontList {
public:
    using TKey = std::tuple<HFONT, TColor, TColor>;
    static TKey KeyOf(TMemoAttributes& Attributes);
    // -1 when no entry has the key.
    Integer Find(const TKey& Key) const;
    void Add(const TKey& Key, Integer Index);
    void Remove(const TKey& Key, Integer Index);

private:
    std::map<TKey, Integer> Items;
};

} // namespace dcmemo

class TAttributeParser : public TSimpleParser {
    DECLARE_CLASS(TAttributeParser, TSimpleParser)
    DECLARE_PUBLISHED(TAttributeParser)
public:
    static constexpr Integer MaxPalette = 256;
    static constexpr Integer UrlIndex = 12;

    // With an editor control as owner, the control's current attributes
    // become the first palette entry.
    explicit TAttributeParser(TComponent* AOwner);
    ~TAttributeParser() override;

    bool GetResetOnOverFlow() const { return ResetOnOverFlow; }
    void SetResetOnOverFlow(bool Value) { ResetOnOverFlow = Value; }
    Integer GetCount() const { return Integer(Palette.size()); }
    TMemoAttributes* GetItem(Integer Index) const { return Palette[std::size_t(Index)].get(); }

    TFont* GetFont(Integer Index) override;
    bool GetBackColor(Integer Index, TColor& Color) override;
    // The source hands in the line's stored string already: it stays.
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override;
    bool StoresAttributes() const override { return true; }
    void PrepareColorString(Integer LineIndex, std::string_view Text, std::string& ColorS) override;

    // The index of an equal entry, else of a new copy; 0 when the palette
    // is full and no index may be reused.
    Integer AddAttributes(TMemoAttributes* Attributes);
    // The entry of Index, the first one outside the palette.
    TMemoAttributes& EntryOf(Integer Index) const;
    // What text typed at P would look like.
    void GetAttributesAt(TTextPos P, TMemoAttributes* Attributes);
    // The changed properties of Attributes over the selection From..To (the
    // typing attribute without one), undoably.
    void ApplyAttributes(TTextPos From, TTextPos To, TSelectionType SelType, TMemoAttributes* Attributes);
    // Clears in Mask every property some selected character does not share
    // with the one at the selection's start.
    void GetConsistentMask(TTextPos From, TTextPos To, TSelectionType SelType, Integer& Mask,
                           TMemoAttributes* Attributes);
    // The first entry takes the control's font and colour.
    void UpdateDefaults(TFont* Font, TColor Color);
    // An outermost update of the source ended: what it handed out is in the
    // text now, and the free indexes may be looked for again.
    void UpdateEnded();

private:
    TCustomDCMemo* GetControl() const;
    TCustomMemoSource* GetSource() const;
    Integer AppendEntry(TMemoAttributes& Attributes);
    void PutUrlEntry();
    Integer ReuseFreeIndex(TMemoAttributes& Attributes);
    Integer HandOut(Integer Index);
    void BuildFreeIndexes();
    bool MayReuse() const;
    // Calls Visit(Line, FirstChar, EndChar) for the selected characters.
    template <class Visit>
    void ForEachSelected(TTextPos From, TTextPos To, TSelectionType SelType, Visit&& V);

    std::vector<std::unique_ptr<TMemoAttributes>> Palette;
    std::vector<Integer> FreeIndexes;
    // Indexes given out in the open update, whose bytes may not be in the
    // text yet: never free before the update ends.
    std::bitset<MaxPalette> HandedOut;
    std::unique_ptr<dcmemo::TFontList> Lookup;
    bool ResetOnOverFlow = false;
    bool FreeListBuilt = false;
};
