// The editor settings of both plug-ins: one record with the settings in
// force (GlobalEditorPreferences), a copy in every text view that the
// preferences and print dialogs edit, and the shared settings file they are
// read from and written to.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/object.h"

#include <memory>
#include <string>
#include <string_view>

class TFont;

// The tab stops of the server's text sources until the settings say
// otherwise: four columns to a tab.
inline constexpr std::string_view DefaultTabStops = "4,7";

// The plain fields of the record, with their defaults.
struct TEditorSettingValues {
    bool InsertMode = true;
    bool AutoIndentMode = true;
    bool SmartTab = false;
    bool BackspaceUnindents = true;
    bool ShowLineNumbers = false;
    bool GroupUndo = true;
    bool CursorBeyondEOF = true;
    bool CursorBeyondEOL = true;
    bool PersistentBlocks = false;
    bool OverwriteBlocks = true;
    bool DoubleClickLine = false;
    bool FindTextAtCursor = false;
    bool SyntaxHighlight = true;
    bool OverwriteCursorAsBlock = false;
    bool UseTabCharacter = false;
    bool CursorOnTabs = false;
    bool OptimalFill = false;
    bool DisableDragging = false;
    bool UseSpecialSymbols = false;
    Integer BlockIndent = 1;
    std::string TabStops{DefaultTabStops}; // at most 255 characters
    TColor WindowColor = 255 | 255 << 8 | 232 << 16;
    bool WordWrap = false;
    bool WrapAtMargin = false;
    bool VisibleMargin = false;
    Integer MarginWidth = 80; // a column
    // The keyboard mapping's name; never stored in the settings file.
    std::string KeyMapping = "Default";
    bool PrintHeader = true;
    bool PrintLineNumbers = false;
    bool PrintSyntax = true;
    bool PrintInColour = false;
    bool ShowPrintProgress = true;
    bool WrapLinesForPrinting = false;
    double PrintIndent = 0.0; // inches
};

class TTextEditorPreferences : public TObject, public TEditorSettingValues {
    DECLARE_CLASS(TTextEditorPreferences, TObject)
public:
    // With the defaults.
    TTextEditorPreferences();
    ~TTextEditorPreferences() override;

    // Every field, and the font: colour clWindowText, "Courier New", default
    // pitch, size 10, no style.
    void SetDefaults();
    // Every field; the font by colour, name, pitch, size and style.
    void Assign(const TTextEditorPreferences& Source);

    TFont* GetFont() const { return Font.get(); }

private:
    std::unique_ptr<TFont> Font;
};

// The library's settings in force: made with the defaults on first use (the
// library's start-up) and freed by FreeGlobalEditorPreferences (its unload).
TTextEditorPreferences& GlobalEditorPreferences();
void FreeGlobalEditorPreferences();

// The settings file in the user's settings folder; empty when there is no
// application-data folder, and then nothing is read or written.
std::string GetTextSettingsFileName();
// The file every routine below uses; a module sets it when it is made, and
// until then the routines have no file and do nothing.
void SetTextSettingsFileName(const std::string& Path);

// Reads the settings file into GlobalEditorPreferences: the current section
// when it holds a key, else the older one. A missing or empty value keeps
// the field; a value the field's setter would refuse keeps it too, and the
// refused keys are reported once for each version of the file. Never throws.
void LoadTextPreferences();
// The older section alone.
void LoadOldTextPreferences();
// Writes the 42 keys of GlobalEditorPreferences in one safe save of the
// file, every other section and key kept. A failure is reported and leaves
// the old file.
void SaveTextPreferences();
