// The settings file: the defaults as written, reading every kind of value,
// values the settings cannot take, saving beside other sections, and files
// that are damaged.
#include "error_boxes.h"

#include "platform/classes/font.h"
#include "platform/system/files.h"
#include "server/editor_preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

// Builds a path inside the folder named by the TMPDIR variable.
std::string TempPath(const std::string& Name)
{
    return std::string(std::getenv("TMPDIR")) + "/" + Name;
}

// Returns the whole file, so comparisons cover the CR LF line ends byte for byte.
std::string Bytes(const std::string& Path)
{
    std::string bytes;
    ReadFileBytes(Path, bytes);
    return bytes;
}

// The exact bytes of a save of the defaults: one section, CR LF line ends, keys in table order,
// and the real written with two decimals. 15269887 is 255 | 255 << 8 | 232 << 16, the colour a
// refused WindowColor falls back to below.
const std::string DefaultFile = "[Text Preferences]\r\n"
                                "InsertMode=True\r\n"
                                "AutoIndentMode=True\r\n"
                                "SmartTab=False\r\n"
                                "BackspaceUnindents=True\r\n"
                                "ShowLineNumbers=False\r\n"
                                "GroupUndo=True\r\n"
                                "CursorBeyondEOF=True\r\n"
                                "CursorBeyondEOL=True\r\n"
                                "PersistentBlocks=False\r\n"
                                "OverwriteBlocks=True\r\n"
                                "DoubleClickLine=False\r\n"
                                "FindTextAtCursor=False\r\n"
                                "UnseSyntaxHighlighting=True\r\n"
                                "OverwriteCursorAsBlock=False\r\n"
                                "UseTabCharacter=False\r\n"
                                "CursorOnTabs=False\r\n"
                                "OptimalFill=False\r\n"
                                "DisableDragging=False\r\n"
                                "UseSpecialSymbols=False\r\n"
                                "WindowColor=15269887\r\n"
                                "BlockIndent=1\r\n"
                                "TabStops=4,7\r\n"
                                "WordWrap=False\r\n"
                                "WrapAtMargin=False\r\n"
                                "VisibleMargin=False\r\n"
                                "MarginWidth=80\r\n"
                                "PrintHeader=True\r\n"
                                "PrintLineNumbers=False\r\n"
                                "PrintSyntax=True\r\n"
                                "PrintInColour=False\r\n"
                                "ShowPrintProgress=True\r\n"
                                "WrapLinesForPrinting=False\r\n"
                                "PrintIndent=0.00\r\n"
                                "FontColor=-2147483640\r\n"
                                "FontHeight=-13\r\n"
                                "FontName=Courier New\r\n"
                                "FontPitch=0\r\n"
                                "FontSize=10\r\n"
                                "FontBold=False\r\n"
                                "FontItalic=False\r\n"
                                "FontUnderline=False\r\n"
                                "FontStrikeOut=False\r\n";

// Each test starts from the defaults with its own settings file.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is named after the test and removed first, even if it is a folder. The global
        // settings then point at it and are reset to their defaults, so every test starts from the
        // same state.
        Path = TempPath(::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".INI"));
        std::filesystem::remove_all(Path);
        SetTextSettingsFileName(Path);
        Prefs().SetDefaults();
    }
    void TearDown() override
    {
        // Clears the file name and resets the global settings, so no later test sees this test's
        // changes.
        SetTextSettingsFileName("");
        Prefs().SetDefaults();
    }

    // Load and save both act on this one global settings object.
    static TTextEditorPreferences& Prefs() { return GlobalEditorPreferences(); }

    // The global settings as a saved file shows them.
    static std::string Snapshot()
    {
        // Saving into a scratch file shows the settings exactly as they would be written. It
        // leaves the settings file name pointing at the scratch file; Load sets the name back
        // before reading.
        const std::string scratch = TempPath("snapshot.INI");
        std::filesystem::remove(scratch);
        SetTextSettingsFileName(scratch);
        SaveTextPreferences();
        return Bytes(scratch);
    }

    void Load(const std::string& Text)
    {
        // An ASSERT inside this void helper only returns from the helper, so the calling test
        // carries on after a failed write.
        ASSERT_TRUE(WriteFileAtomically(Path, Text));
        SetTextSettingsFileName(Path);
        LoadTextPreferences();
    }

    // The current test's file. ReadsEachKindOfValue and DamagedFiles change it for each case
    // before calling Load.
    std::string Path;
};

// Expect is checked after loading, and again after the file has been saved and read back. Every
// key in Refused must appear quoted in one error box; an empty list means no box at all.
struct TReadCase {
    const char* Title;
    std::string File;
    std::function<void(TTextEditorPreferences&)> Before; // changes to the defaults first, or empty
    std::function<bool(const TTextEditorPreferences&)> Expect;
    std::vector<std::string> Refused; // keys the error box names
};

TFontStyles StyleOf(const TTextEditorPreferences& P)
{
    return P.GetFont()->GetStyle();
}

} // namespace

TEST_F(SettingsFile, TheDefaultsAreWrittenInTableOrder)
{
    SaveTextPreferences();
    EXPECT_EQ(Bytes(Path), DefaultFile);
    // A second save with nothing changed writes the same file.
    SaveTextPreferences();
    EXPECT_EQ(Bytes(Path), DefaultFile);
}

TEST_F(SettingsFile, ReadsEachKindOfValue)
{
    const std::string current = "[Text Preferences]\r\n";
    // "yes" reads as False, while "NotTrueAtAll" and "true" read as True: the test expects True
    // whenever the value contains TRUE in any case.
    const std::vector<TReadCase> cases = {
        {"Booleans are True when they contain TRUE",
         current + "InsertMode=yes\r\nSmartTab=TRUE\r\nGroupUndo=NotTrueAtAll\r\nWordWrap=true\r\n", {},
         [](auto& P) { return !P.InsertMode && P.SmartTab && P.GroupUndo && P.WordWrap; }, {}},
        {"an empty or missing value keeps the current one",
         current + "TabStops=\r\nMarginWidth=\r\nInsertMode=\r\n",
         [](auto& P) { P.TabStops = "3,6"; P.InsertMode = false; },
         [](auto& P) { return P.TabStops == "3,6" && P.MarginWidth == 80 && !P.InsertMode && P.SmartTab == false; }, {}},
        {"integers, colours and texts",
         current + "WindowColor=-2147483643\r\nBlockIndent=$10\r\nTabStops=2 5, 9\r\nMarginWidth=100\r\n"
                   "UnseSyntaxHighlighting=False\r\n",
         {},
         [](auto& P) {
             // -2147483643 reads as clWindow, "$10" reads as hex 16, the tab text is kept as
             // written, and the UnseSyntaxHighlighting key sets SyntaxHighlight.
             return P.WindowColor == clWindow && P.BlockIndent == 16 && P.TabStops == "2 5, 9" &&
                    P.MarginWidth == 100 && !P.SyntaxHighlight;
         },
         {}},
        {"a block indent beyond 9999 is the source's to clamp", current + "BlockIndent=12000\r\n", {},
         [](auto& P) { return P.BlockIndent == 12000; }, {}},
        {"half an inch", current + "PrintIndent=0.5\r\n", {}, [](auto& P) { return P.PrintIndent == 0.5; }, {}},
        {"only the older section: its keys, its styles added to the current ones",
         "[TextEditorPreferences]\r\nSyntaxHighlight=False\r\nFontItalic=True\r\nFontName=Arial\r\nSmartTab=True\r\n",
         [](auto& P) { P.GetFont()->SetStyle({fsBold}); },
         [](auto& P) {
             // Only the older section is present, so its SyntaxHighlight and FontName are read,
             // FontItalic is added to the bold style set beforehand, and its SmartTab is not read.
             return !P.SyntaxHighlight && StyleOf(P) == TFontStyles{fsBold, fsItalic} &&
                    P.GetFont()->GetName() == "Arial" && !P.SmartTab; // SmartTab is not an older key
         },
         {}},
        {"both sections: the older one is ignored",
         "[TextEditorPreferences]\r\nSyntaxHighlight=False\r\n[Text Preferences]\r\nSmartTab=True\r\n", {},
         [](auto& P) { return P.SyntaxHighlight && P.SmartTab; }, {}},
        {"the style is exactly the keys that read True",
         current + "FontItalic=True\r\nFontUnderline=no\r\n",
         [](auto& P) { P.GetFont()->SetStyle({fsBold, fsStrikeOut}); },
         [](auto& P) { return StyleOf(P) == TFontStyles{fsItalic}; }, {}},
        {"the size wins over the height",
         current + "FontHeight=-40\r\nFontSize=12\r\nFontPitch=2\r\nFontColor=255\r\n", {},
         [](auto& P) {
             // The size of 12 is applied after the height, so the height comes out as -16 instead
             // of -40. Pitch 2 reads as fpFixed.
             return P.GetFont()->GetSize() == 12 && P.GetFont()->GetHeight() == -16 &&
                    P.GetFont()->GetPitch() == fpFixed && P.GetFont()->GetColor() == 255;
         },
         {}},
        {"tab racks that are not strictly ascending stops from 1 to 9999",
         current + "TabStops=9,5\r\n", {}, [](auto& P) { return P.TabStops == "4,7"; }, {"TabStops"}},
        {"a zero stop", current + "TabStops=0,4\r\n", {}, [](auto& P) { return P.TabStops == "4,7"; }, {"TabStops"}},
        {"a stop beyond 9999", current + "TabStops=10000\r\n", {}, [](auto& P) { return P.TabStops == "4,7"; },
         {"TabStops"}},
        {"a stop that is no number", current + "TabStops=4,x\r\n", {},
         [](auto& P) { return P.TabStops == "4,7"; }, {"TabStops"}},
        {"a text longer than the field", current + "FontName=" + std::string(300, 'F') + "\r\n", {},
         [](auto& P) { return P.GetFont()->GetName() == "Courier New"; }, {"FontName"}},
        {"numbers that do not convert",
         current + "WindowColor=12a\r\nMarginWidth=99999999999\r\nBlockIndent=1.5\r\nFontSize=big\r\n", {},
         [](auto& P) {
             // Each value is refused and keeps its default: "12a" is not a number, 99999999999
             // does not fit, 1.5 is not an integer, and "big" is no size. All four keys are named
             // in a single box.
             return P.WindowColor == (255 | 255 << 8 | 232 << 16) && P.MarginWidth == 80 && P.BlockIndent == 1 &&
                    P.GetFont()->GetSize() == 10;
         },
         {"WindowColor", "MarginWidth", "BlockIndent", "FontSize"}},
        {"a margin or indent whose pixels do not fit 32 bits",
         current + "MarginWidth=900000000\r\nPrintIndent=30000000\r\n", {},
         [](auto& P) { return P.MarginWidth == 80 && P.PrintIndent == 0.0; }, {"MarginWidth", "PrintIndent"}},
        {"a negative margin column", current + "MarginWidth=-3\r\n", {}, [](auto& P) { return P.MarginWidth == 80; },
         {"MarginWidth"}},
        {"reals that are negative, not finite or no number",
         current + "PrintIndent=-1\r\n", {}, [](auto& P) { return P.PrintIndent == 0.0; }, {"PrintIndent"}},
        {"an infinite real", current + "PrintIndent=1e400\r\n", {}, [](auto& P) { return P.PrintIndent == 0.0; },
         {"PrintIndent"}},
        {"a real that is no number", current + "PrintIndent=half\r\n", {}, [](auto& P) { return P.PrintIndent == 0.0; },
         {"PrintIndent"}},
        {"a lone CR ends a line, as CR LF and LF do",
         current + "FontName=a\rb\r\nTabStops=4\r8\r\nSmartTab=x\rInsertMode=False\r", {},
         [](auto& P) {
             // "a\rb" gives the name "a", "4\r8" gives the stops "4", and SmartTab reads "x" as
             // False, with InsertMode on its own CR-ended line.
             return P.GetFont()->GetName() == "a" && P.TabStops == "4" && !P.SmartTab && !P.InsertMode;
         },
         {}},
        {"CR-only line ends", "[Text Preferences]\rInsertMode=False\rSmartTab=True\r", {},
         [](auto& P) { return !P.InsertMode && P.SmartTab; }, {}},
        {"a pitch that is no pitch, a size whose height does not fit",
         current + "FontPitch=7\r\nFontSize=-1610612736\r\n", {},
         [](auto& P) { return P.GetFont()->GetPitch() == fpDefault && P.GetFont()->GetSize() == 10; },
         {"FontPitch", "FontSize"}},
    };
    int n = 0;
    // Each case starts from the defaults plus its Before changes, in a fresh read-numbered file,
    // with boxes capturing any error box that Load raises.
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.Title);
        Prefs().SetDefaults();
        if (c.Before)
            c.Before(Prefs());
        Path = TempPath("read" + std::to_string(++n) + ".INI");
        TErrorBoxes boxes;
        Load(c.File);
        EXPECT_TRUE(c.Expect(Prefs()));
        // No file content ever changes the key mapping.
        EXPECT_EQ(Prefs().KeyMapping, "Default");
        // All refused keys of one load share a single box, and that box names the file.
        const std::size_t reports = c.Refused.empty() ? 0 : 1;
        ASSERT_EQ(boxes.Texts.size(), reports);
        for (const std::string& key : c.Refused)
            EXPECT_NE(boxes.Texts[0].find("\"" + key + "\""), std::string::npos) << key << ": " << boxes.Texts[0];
        if (reports) {
            EXPECT_NE(boxes.Texts[0].find(Path), std::string::npos) << boxes.Texts[0];
        }
        // Whatever was taken can be written back, and reads back the same.
        SaveTextPreferences();
        // Saving what was taken raises no new box, and reading it back must pass the same check.
        EXPECT_EQ(boxes.Texts.size(), reports) << (boxes.Texts.empty() ? "" : boxes.Texts.back());
        LoadTextPreferences();
        EXPECT_TRUE(c.Expect(Prefs()));
    }
}

TEST_F(SettingsFile, RefusedValuesAreReportedOncePerVersionOfTheFile)
{
    TErrorBoxes boxes;
    Load("[Text Preferences]\r\nTabStops=9,5\r\n");
    // Reading the same content again raises no second box. Changed content is reported anew, while
    // its valid SmartTab is still taken.
    LoadTextPreferences(); // the other module reads the same version
    EXPECT_EQ(boxes.Texts.size(), 1u);
    Load("[Text Preferences]\r\nTabStops=9,4\r\nSmartTab=True\r\n");
    EXPECT_EQ(boxes.Texts.size(), 2u);
    EXPECT_TRUE(Prefs().SmartTab);
}

TEST_F(SettingsFile, AHalfInchIsWrittenBackWithTwoDecimals)
{
    Load("[Text Preferences]\r\nPrintIndent=0.5\r\n");
    SaveTextPreferences();
    const std::string text = Bytes(Path);
    // The half read from the file is written back with two decimals, as 0.50.
    EXPECT_NE(text.find("\r\nPrintIndent=0.50\r\n"), std::string::npos) << text;
}

TEST_F(SettingsFile, SavingKeepsOtherSectionsAndKeysAndNeverStoresTheKeyMapping)
{
    Prefs().KeyMapping = "Classic";
    // The key mapping is set before the load, and the check after it shows that reading leaves it
    // unchanged.
    Load("[Mine]\r\nkept=1\r\n[Text Preferences]\r\nExtra=yes\r\nSmartTab=True\r\n[Last]\r\nz=2\r\n");
    EXPECT_EQ(Prefs().KeyMapping, "Classic"); // reading never changes it
    SaveTextPreferences();
    const std::string text = Bytes(Path);
    // [Mine] stays ahead of the section. Inside the section, the unknown Extra key and the
    // existing SmartTab keep their places, and the missing keys follow in table order, starting
    // with InsertMode. [Last] is kept, and the key mapping is never written.
    EXPECT_EQ(text.rfind("[Mine]\r\nkept=1\r\n[Text Preferences]\r\nExtra=yes\r\nSmartTab=True\r\nInsertMode=True\r\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("[Last]\r\nz=2\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("KeyMapping"), std::string::npos);
    EXPECT_EQ(text.find("Classic"), std::string::npos);
}

TEST_F(SettingsFile, AFailingWriteIsReportedAndLeavesTheOldFile)
{
    ASSERT_TRUE(WriteFileAtomically(Path, DefaultFile));
    Prefs().SmartTab = true;
    // A name containing CR LF would not read back, so the save is refused with one box naming the
    // file, and the old bytes stay as they were.
    Prefs().GetFont()->SetName("two\r\nlines"); // would not read back
    TErrorBoxes boxes;
    SaveTextPreferences();
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_NE(boxes.Texts[0].find(Path), std::string::npos) << boxes.Texts[0];
    EXPECT_EQ(Bytes(Path), DefaultFile);

    // A folder where the file should be is never replaced.
    std::filesystem::remove(Path);
    // With a folder at the path, the save raises a second box and the folder is left standing.
    std::filesystem::create_directories(Path);
    Prefs().GetFont()->SetName("Arial");
    SaveTextPreferences();
    EXPECT_EQ(boxes.Texts.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(Path));
}

TEST_F(SettingsFile, DamagedFilesGiveTheCurrentValuesAndNoException)
{
    // The defaults as saved, for comparing after each damaged load.
    const std::string defaults = Snapshot();
    std::string binary(2048, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + 7) % 256);
    const std::string hugeLine(1 << 20, '9');
    const std::vector<std::pair<const char*, std::string>> files = {
        {"binary bytes", binary},
        {"a 1 MB line", "[Text Preferences]\r\n" + hugeLine + "\r\nTabStops=" + hugeLine + "\r\n"},
        {"no section", "InsertMode=False\r\nSmartTab=True\r\n"},
        {"an empty file", ""},
    };
    for (const auto& [title, text] : files) {
        SCOPED_TRACE(title);
        Prefs().SetDefaults();
        Path = TempPath(std::string(title) + ".INI");
        TErrorBoxes boxes;
        // Each load must not throw and must leave the settings equal to the defaults.
        EXPECT_NO_THROW(Load(text));
        EXPECT_EQ(Snapshot(), defaults);
    }

    Prefs().SetDefaults();
    Path = TempPath("duplicates.INI");
    Load("[Text Preferences]\r\nInsertMode=False\r\nInsertMode=True\r\n");
    // With duplicate keys, the first one wins: InsertMode stays False.
    EXPECT_FALSE(Prefs().InsertMode); // the first of duplicate keys
}

TEST_F(SettingsFile, AssignCopiesEveryFieldAndTheFontBySize)
{
    TTextEditorPreferences source;
    source.KeyMapping = "Brief";
    source.PrintInColour = true;
    source.WrapLinesForPrinting = true;
    source.PrintIndent = 1.25;
    source.TabStops = "2,4";
    source.GetFont()->SetName("Arial");
    source.GetFont()->SetSize(14);
    source.GetFont()->SetStyle({fsUnderline});
    TTextEditorPreferences copy;
    // The copy gets its own font object, distinct from the source's, carrying the same name, size
    // and style. The key mapping is copied too.
    copy.Assign(source);
    EXPECT_EQ(copy.KeyMapping, "Brief");
    EXPECT_TRUE(copy.PrintInColour);
    EXPECT_TRUE(copy.WrapLinesForPrinting);
    EXPECT_EQ(copy.PrintIndent, 1.25);
    EXPECT_EQ(copy.TabStops, "2,4");
    EXPECT_NE(copy.GetFont(), source.GetFont());
    EXPECT_EQ(copy.GetFont()->GetName(), "Arial");
    EXPECT_EQ(copy.GetFont()->GetSize(), 14);
    EXPECT_EQ(copy.GetFont()->GetStyle(), TFontStyles{fsUnderline});
}

namespace {

// Sets a variable, or unsets it when Value is null, and on destruction restores the earlier value
// or unsets it if there was none. It keeps the Name pointer, so the name must outlive the object;
// string literals do.
class ScopedEnv {
public:
    ScopedEnv(const char* Name, const char* Value) : name(Name)
    {
        if (const char* old = std::getenv(Name))
            saved = old;
        Value ? setenv(Name, Value, 1) : unsetenv(Name);
    }
    ~ScopedEnv() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> saved;
};

} // namespace

TEST_F(SettingsFile, TheFileNameIsNeverCutAndNeedsAnApplicationDataFolder)
{
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    // Without an override, the file lives under XDG_CONFIG_HOME.
    EXPECT_EQ(GetTextSettingsFileName(), config + "/Vorstal/TextEditTamsket.INI");

    // A long path is used whole: cut, it would name another file.
    std::string deep = TempPath("");
    // Grows the path past 300 characters. Saving, resetting and loading bring SmartTab back only
    // if the full path was used for both.
    while (deep.size() < 300)
        deep += "folder-of-some-length/";
    std::filesystem::create_directories(deep);
    SetTextSettingsFileName(deep + "TextEditTamsket.INI");
    Prefs().SmartTab = true;
    SaveTextPreferences();
    Prefs().SetDefaults();
    LoadTextPreferences();
    EXPECT_TRUE(Prefs().SmartTab);

    // With APPDATA, XDG_CONFIG_HOME and HOME all unset, there is no file name. Saving then writes
    // nothing and loading reads nothing, so the in-memory SmartTab stays True.
    const ScopedEnv noOverride("APPDATA", nullptr);
    const ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    const ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(GetTextSettingsFileName(), "");
    SetTextSettingsFileName(GetTextSettingsFileName());
    Prefs().SetDefaults();
    Prefs().SmartTab = true;
    SaveTextPreferences(); // writes nothing, and nowhere
    LoadTextPreferences();
    EXPECT_TRUE(Prefs().SmartTab);
}
