// The settings file: its name, the keys of the current and the older
// section, and reading and writing GlobalEditorPreferences through it.
#include "platform/classes/library_object.h"
#include "server/editor_preferences.h"

#include "host/client_message_form.h"
#include "host/user_folders.h"
#include "platform/classes/exception.h"
#include "platform/classes/font.h"
#include "platform/classes/format.h"
#include "platform/classes/path_text.h"
#include "platform/system/files.h"
#include "server/setting_rules.h"
#include "server/settings_file.h"

#include <limits>
#include <map>
#include <span>
#include <variant>
#include <vector>

namespace {

using V = TEditorSettingValues;

// Section written by SaveTextPreferences, and read first whenever the file has it.
constexpr const char* CurrentSection = "Text Preferences";
// Read only when the current section is absent, or through LoadOldTextPreferences; nothing here
// writes it.
constexpr const char* OldSection = "TextEditorPreferences";

// Path stored by SetTextSettingsFileName. While it is empty, loading and saving do nothing.
constinit TLibraryObject<std::string> SettingsFileName;

// The font's height in pixels, the negated size at the screen's resolution,
// must fit 32 bits.
bool SizeFitsInPixels(Integer Size)
{
    // Widened to 64 bits before multiplying, so a large size cannot overflow. The lower bound is
    // strict because the height is the negated value, and the most negative 32-bit number has no
    // positive counterpart. At 96 pixels per inch, size 12 gives 12 * 96 / 72 = 16.
    const std::int64_t pixels = std::int64_t(Size) * TFont::PixelsPerInch / 72;
    return pixels > std::numeric_limits<Integer>::min() && pixels <= std::numeric_limits<Integer>::max();
}

struct TBoolKey {
    bool V::*Field;
};
// Each key kind holds a pointer to the field it fills. When Accept is null, any value read is
// kept.
struct TIntKey {
    Integer V::*Field;
    bool (*Accept)(Integer) = nullptr;
};
struct TTextKey {
    std::string V::*Field;
    bool (*Accept)(const std::string&) = nullptr;
};
struct TRealKey {
    double V::*Field;
    bool (*Accept)(double) = nullptr;
};
// One row of a key table: the name in the file, plus the field and kind of value it maps to.
// std::visit picks the reader or writer by that kind.
struct TSettingKey {
    const char* Key;
    std::variant<TBoolKey, TIntKey, TTextKey, TRealKey> Field;
};

// Merges several lambdas into one callable that has all their call operators, so std::visit can
// pick the one matching the variant's alternative.
template <class... F>
struct TOverload : F... {
    using F::operator()...;
};
// clang 14 deduces no template arguments for an aggregate by itself.
template <class... F>
TOverload(F...) -> TOverload<F...>;

// Keys 1 to 33 of the current section, in the order they are written.
constexpr TSettingKey CurrentKeys[] = {
    {"InsertMode", TBoolKey{&V::InsertMode}},
    {"AutoIndentMode", TBoolKey{&V::AutoIndentMode}},
    {"SmartTab", TBoolKey{&V::SmartTab}},
    {"BackspaceUnindents", TBoolKey{&V::BackspaceUnindents}},
    {"ShowLineNumbers", TBoolKey{&V::ShowLineNumbers}},
    {"GroupUndo", TBoolKey{&V::GroupUndo}},
    {"CursorBeyondEOF", TBoolKey{&V::CursorBeyondEOF}},
    {"CursorBeyondEOL", TBoolKey{&V::CursorBeyondEOL}},
    {"PersistentBlocks", TBoolKey{&V::PersistentBlocks}},
    {"OverwriteBlocks", TBoolKey{&V::OverwriteBlocks}},
    {"DoubleClickLine", TBoolKey{&V::DoubleClickLine}},
    {"FindTextAtCursor", TBoolKey{&V::FindTextAtCursor}},
    {"UnseSyntaxHighlighting", TBoolKey{&V::SyntaxHighlight}},
    {"OverwriteCursorAsBlock", TBoolKey{&V::OverwriteCursorAsBlock}},
    {"UseTabCharacter", TBoolKey{&V::UseTabCharacter}},
    {"CursorOnTabs", TBoolKey{&V::CursorOnTabs}},
    {"OptimalFill", TBoolKey{&V::OptimalFill}},
    {"DisableDragging", TBoolKey{&V::DisableDragging}},
    {"UseSpecialSymbols", TBoolKey{&V::UseSpecialSymbols}},
    {"WindowColor", TIntKey{&V::WindowColor}},
    // The text source clamps a block indent outside 0 to 9999 itself.
    {"BlockIndent", TIntKey{&V::BlockIndent}},
    {"TabStops", TTextKey{&V::TabStops, &IsTabRack}},
    {"WordWrap", TBoolKey{&V::WordWrap}},
    {"WrapAtMargin", TBoolKey{&V::WrapAtMargin}},
    {"VisibleMargin", TBoolKey{&V::VisibleMargin}},
    {"MarginWidth", TIntKey{&V::MarginWidth, &MarginFitsInPixels}},
    {"PrintHeader", TBoolKey{&V::PrintHeader}},
    {"PrintLineNumbers", TBoolKey{&V::PrintLineNumbers}},
    {"PrintSyntax", TBoolKey{&V::PrintSyntax}},
    {"PrintInColour", TBoolKey{&V::PrintInColour}},
    {"ShowPrintProgress", TBoolKey{&V::ShowPrintProgress}},
    {"WrapLinesForPrinting", TBoolKey{&V::WrapLinesForPrinting}},
    {"PrintIndent", TRealKey{&V::PrintIndent, &IsPrintIndent}},
};

// The older section's keys before its font keys, in reading order.
constexpr TSettingKey OldKeys[] = {
    {"InsertMode", TBoolKey{&V::InsertMode}},
    {"AutoIndentMode", TBoolKey{&V::AutoIndentMode}},
    {"BackspaceUnindents", TBoolKey{&V::BackspaceUnindents}},
    {"OverwriteBlocks", TBoolKey{&V::OverwriteBlocks}},
    {"SyntaxHighlight", TBoolKey{&V::SyntaxHighlight}},
    {"GroupUndo", TBoolKey{&V::GroupUndo}},
    {"WindowColor", TIntKey{&V::WindowColor}},
};

// Each style flag is stored as its own boolean key.
constexpr std::pair<const char*, TFontStyle> StyleKeys[] = {
    {"FontBold", fsBold}, {"FontItalic", fsItalic}, {"FontUnderline", fsUnderline}, {"FontStrikeOut", fsStrikeOut}};

// A read value is kept when there is no check, when the check passes, or when it equals the
// current value. Otherwise the key is recorded as refused and the current value stays; a refused
// font size, for example, leaves the old size in place and is listed in the later message.
template <class T, class Accept>
T Checked(TSettingsFile& File, const char* Key, T Value, T Current, Accept* Check)
{
    if (!Check || Check(Value) || Value == Current)
        return Value;
    File.Refuse(Key);
    return Current;
}

// Each read gets the field's current value as its default, so a key missing from the file leaves
// that field unchanged.
void ReadKeys(TSettingsFile& File, const std::string& Section, std::span<const TSettingKey> Keys, V& Values)
{
    for (const TSettingKey& k : Keys)
        std::visit(TOverload{
                       [&](const TBoolKey& f) { Values.*f.Field = File.ReadSettingBoolean(Section, k.Key, Values.*f.Field); },
                       [&](const TIntKey& f) {
                           const Integer read = File.ReadSettingInteger(Section, k.Key, Values.*f.Field);
                           Values.*f.Field = Checked(File, k.Key, read, Values.*f.Field, f.Accept);
                       },
                       [&](const TTextKey& f) {
                           const std::string read = File.ReadSettingText(Section, k.Key, Values.*f.Field);
                           Values.*f.Field = Checked(File, k.Key, read, Values.*f.Field, f.Accept);
                       },
                       [&](const TRealKey& f) {
                           const double read = File.ReadSettingReal(Section, k.Key, Values.*f.Field);
                           Values.*f.Field = Checked(File, k.Key, read, Values.*f.Field, f.Accept);
                       },
                   },
                   k.Field);
}

// The font keys; the four style keys add to Style.
void ReadFont(TSettingsFile& File, const std::string& Section, TFont& Font, TFontStyles Style)
{
    Font.SetColor(File.ReadSettingInteger(Section, "FontColor", Font.GetColor()));
    Font.SetHeight(File.ReadSettingInteger(Section, "FontHeight", Font.GetHeight()));
    Font.SetName(File.ReadSettingText(Section, "FontName", Font.GetName()));
    // Pitch values above fpFixed are refused, and the font keeps its pitch.
    const Byte pitch = File.ReadSettingByte(Section, "FontPitch", Byte(Font.GetPitch()));
    if (pitch <= fpFixed)
        Font.SetPitch(TFontPitch(pitch));
    else
        File.Refuse("FontPitch");
    const Integer size = File.ReadSettingInteger(Section, "FontSize", Font.GetSize());
    Font.SetSize(Checked(File, "FontSize", size, Font.GetSize(), &SizeFitsInPixels));
    // Style keys can only add flags: a false key leaves any flag already in Style, so the starting
    // Style decides whether earlier flags survive.
    for (const auto& [key, style] : StyleKeys)
        if (File.ReadSettingBoolean(Section, key, false))
            Style.Include(style);
    Font.SetStyle(Style);
}

void ReadCurrentSection(TSettingsFile& File, TTextEditorPreferences& P)
{
    ReadKeys(File, CurrentSection, CurrentKeys, P);
    // Starts from no styles, so the four style keys in this section alone decide the style.
    ReadFont(File, CurrentSection, *P.GetFont(), {});
}

void ReadOldSection(TSettingsFile& File, TTextEditorPreferences& P)
{
    ReadKeys(File, OldSection, OldKeys, P);
    // Starts from the font's present style, so this section's style keys only add to it.
    ReadFont(File, OldSection, *P.GetFont(), P.GetFont()->GetStyle());
}

void WriteCurrentSection(TSettingsFile& File, const TTextEditorPreferences& P)
{
    // Writes all 33 keys in table order, with no Accept check, then the font keys, all into the
    // current section.
    for (const TSettingKey& k : CurrentKeys)
        std::visit(TOverload{
                       [&](const TBoolKey& f) { File.WriteSettingBoolean(CurrentSection, k.Key, P.*f.Field); },
                       [&](const TIntKey& f) { File.WriteSettingInteger(CurrentSection, k.Key, P.*f.Field); },
                       [&](const TTextKey& f) { File.WriteSettingText(CurrentSection, k.Key, P.*f.Field); },
                       [&](const TRealKey& f) { File.WriteSettingReal(CurrentSection, k.Key, P.*f.Field); },
                   },
                   k.Field);
    const TFont& font = *P.GetFont();
    File.WriteSettingInteger(CurrentSection, "FontColor", font.GetColor());
    File.WriteSettingInteger(CurrentSection, "FontHeight", font.GetHeight());
    File.WriteSettingText(CurrentSection, "FontName", font.GetName());
    File.WriteSettingByte(CurrentSection, "FontPitch", Byte(font.GetPitch()));
    File.WriteSettingInteger(CurrentSection, "FontSize", font.GetSize());
    // Every style key is written, true or false, so reading the current section back rebuilds the
    // same style.
    for (const auto& [key, style] : StyleKeys)
        File.WriteSettingBoolean(CurrentSection, key, font.GetStyle().Contains(style));
}

// Refused keys are reported once for each version of each file, however
// many modules read it.
void ReportRefused(const TSettingsFile& File, std::pair<std::int64_t, std::int64_t> Version)
{
    // Keyed by file name, holding the age and size seen at the last report. Being static, it lives
    // across calls.
    static constinit TLibraryObject<std::map<std::string, std::pair<std::int64_t, std::int64_t>>> reported;
    if (File.GetRefusedKeys().empty())
        return;
    auto& last = (*reported)[File.GetFileName()];
    // A file is reported again only after its age or size changes. Refusals in a file with age A
    // and size S are shown once, and shown again once either value differs.
    if (last == Version)
        return;
    last = Version;
    std::string keys;
    for (const std::string& key : File.GetRefusedKeys())
        keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    ShowErrorMessage(Format("These settings in \"%s\" cannot be used and were left as they were: %s",
                            {FileNameText(File.GetFileName()), keys}));
}

template <class Read>
void LoadWith(Read ReadSections)
{
    if (SettingsFileName->empty())
        return;
    // Age and size are taken before the file is read, and serve as the version that ReportRefused
    // compares.
    const std::pair version(FileAge(*SettingsFileName), FileSizeOf(*SettingsFileName));
    TSettingsFile file(*SettingsFileName);
    // All keys go into the one shared preferences object; refusals gathered while reading are
    // reported afterwards.
    ReadSections(file, GlobalEditorPreferences());
    ReportRefused(file, version);
}

} // namespace

std::string GetTextSettingsFileName()
{
    const std::string folder = GetPreferencesFolder();
    // With no preferences folder the name is empty, and an empty name, once stored, keeps loading
    // and saving idle.
    return folder.empty() ? std::string() : folder + "/TextEditTamsket.INI";
}

void SetTextSettingsFileName(const std::string& Path)
{
    *SettingsFileName = Path;
}

void LoadTextPreferences()
{
    LoadWith([](TSettingsFile& File, TTextEditorPreferences& P) {
        // A file holding the current section is read from that section alone; otherwise the older
        // section is used.
        if (File.SectionExists(CurrentSection))
            ReadCurrentSection(File, P);
        else
            ReadOldSection(File, P);
    });
}

void LoadOldTextPreferences()
{
    // Reads the older section even when the current one exists.
    LoadWith(&ReadOldSection);
}

void SaveTextPreferences()
{
    if (SettingsFileName->empty())
        return;
    // Only the current section is written, and UpdateFile puts the changes into the file. An
    // Exception from opening or writing is shown as an error message and not passed on.
    try {
        TSettingsFile file(*SettingsFileName);
        WriteCurrentSection(file, GlobalEditorPreferences());
        file.UpdateFile();
    } catch (const Exception& E) {
        ShowErrorMessage(E.GetMessage());
    }
}
