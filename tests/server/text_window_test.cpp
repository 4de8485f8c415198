// The editor window through the stand-in host's exports: loading and
// saving, the failed-load guard, the language key, bookmarks, the status
// bar and the search panel's found list.
#include "server/text_window.h"

#include "tests/server/error_boxes.h"
#include "tests/server/text_window_fixture.h"
#include "tests/support/lines.h"
#include "tests/support/ui/ui_driver.h"

#include "hostapp/host_streams.h"
#include "host/library_globals.h"
#include "host/vfs_api.h"
#include "platform/classes/dx_edit.h"
#include "platform/classes/list_box.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "editor/attr_item.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "textsource/code_templates.h"
#include "foundation/option_ext.h"
#include "textsource/search_options.h"
#include "server/editor_preferences.h"
#include "server/scheme_routines.h"
#include "server/text_panel.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

struct TextWindow : TextWindowFixture {};

} // namespace

// The window builds its view as a child, shares one source between view and parser, and sets fixed
// colours and options.
TEST_F(TextWindow, IsSetUpAroundItsSourceParserAndView)
{
    TTextView* view = Window->GetView();
    EXPECT_EQ(view->GetParent(), Window.get());
    EXPECT_EQ(view->GetMemoSource(), Source());
    EXPECT_EQ(Source()->GetSyntaxParser(), static_cast<TSimpleParser*>(Window->GetParser()));
    EXPECT_EQ(Source()->GetUndoLimit(), 10000);
    EXPECT_EQ(view->GetSelColor(), clBlack);
    EXPECT_EQ(view->GetSelBackColor(), clYellow);
    EXPECT_EQ(view->GetOptions(), (TMemoOptions{moDrawGutter, moThumbTracking}));
    EXPECT_EQ(Source()->GetOptions(), TStringsOptions{});
    EXPECT_EQ(Source()->GetDelimeters(), SProgramDelimiters);
    EXPECT_EQ(Window->GetCaption(), "Text");
    EXPECT_EQ(Window->GetBorderStyle(), bsNone);
    EXPECT_EQ(Window->GetName(), "TextWindow") << "laid out by its form resource";
}

// Only the owner is held by a unique_ptr; the panels and windows are created with it as their
// owner. Each panel and window gets its own name.
TEST_F(TextWindow, TwoWindowsAndPanelsLiveUnderOneOwner)
{
    // Every document's panel is owned by the application.
    const std::unique_ptr<TComponent> owner(NewObject<TComponent>(nullptr));
    auto* panel1 = NewObject<TTextPanel>(owner.get());
    auto* panel2 = NewObject<TTextPanel>(owner.get());
    auto* window1 = NewObject<TTextWindow>(owner.get(), panel1);
    auto* window2 = NewObject<TTextWindow>(owner.get(), panel2);
    EXPECT_NE(panel1->GetName(), panel2->GetName());
    EXPECT_NE(window1->GetName(), window2->GetName());
    EXPECT_EQ(window2->GetCaption(), "Text");
}

// Loading splits lines at CRLF; the language key is the extension without its dot. Saving joins
// the lines with CRLF and no final break, clears Modified and rebinds the object name to the new
// path.
TEST_F(TextWindow, LoadsAndSavesThroughTheHost)
{
    WriteFile("counter.vhd", "entity counter is\r\nend;");
    ASSERT_TRUE(Window->LoadFromFile(PathOf("counter.vhd")));
    EXPECT_EQ(Text(), (Lines{"entity counter is", "end;"}));
    EXPECT_FALSE(Source()->GetModified());
    EXPECT_EQ(Source()->GetObjectName(), PathOf("counter.vhd"));
    EXPECT_EQ(Source()->GetLanguageKey(), "vhd");

    Source()->GetLines()->Add("-- more");
    Source()->SetModified(true);
    ASSERT_TRUE(Window->SaveToFile("ignored", PathOf("copy.vhd")));
    EXPECT_EQ(ReadFile("copy.vhd"), "entity counter is\r\nend;\r\n-- more");
    EXPECT_FALSE(Source()->GetModified());
    EXPECT_EQ(Source()->GetObjectName(), PathOf("copy.vhd"));
}

// The host's record of the streams the window asked for: the load reads
// (mode 0); the save creates (mode 0xFFFF), then reads back what the host
// wrote, since the host tells no one when writing the file fails.
TEST_F(TextWindow, LoadsReadAndSavesCreateTheHostsStreams)
{
    WriteFile("counter.vhd", "entity counter is");
    // Clearing the record first means only this test's requests are compared; it is cleared again
    // at the end for the tests that follow.
    HostStreams().ClearRequests();
    ASSERT_TRUE(Window->LoadFromFile(PathOf("counter.vhd")));
    ASSERT_TRUE(Window->SaveToFile("", PathOf("counter.vhd")));
    using TRequest = THostStreams::TRequest;
    EXPECT_EQ(HostStreams().GetRequests(), (std::vector<TRequest>{{PathOf("counter.vhd"), 0},
                                                                  {PathOf("counter.vhd"), 0xFFFF},
                                                                  {PathOf("counter.vhd"), 0}}));
    HostStreams().ClearRequests();
}

// A missing file still loads: the text is empty and unmodified, and the key keeps the extension's
// case, "VHD". A name with no dot gives an empty key.
TEST_F(TextWindow, AMissingFileBindsTheNameWithAnEmptyText)
{
    ASSERT_TRUE(Window->LoadFromFile(PathOf("NEW.VHD")));
    EXPECT_EQ(Source()->GetLineCount(), 0);
    EXPECT_FALSE(Source()->GetModified());
    EXPECT_EQ(Source()->GetLanguageKey(), "VHD");
    ASSERT_TRUE(Window->LoadFromFile(PathOf("Makefile")));
    EXPECT_EQ(Source()->GetLanguageKey(), "") << "no extension, no language";
}

// A failed load shows one message naming the file and keeps the old text. Saving over that same
// name is then refused with a second message, while another name saves normally.
TEST_F(TextWindow, AFileThatCannotBeReadIsNeverSavedOver)
{
    // Sparse: larger than a host stream can carry, without the disk space.
    std::filesystem::resize_file((WriteFile("huge.vhd", "precious"), PathOf("huge.vhd")), 3ull << 30);
    Source()->GetLines()->Add("what the user had");
    TErrorBoxes boxes;
    EXPECT_FALSE(Window->LoadFromFile(PathOf("huge.vhd")));
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_NE(boxes.Texts[0].find("huge.vhd"), std::string::npos) << boxes.Texts[0];
    EXPECT_EQ(Text(), (Lines{"what the user had"}));

    EXPECT_FALSE(Window->SaveToFile("", PathOf("huge.vhd")));
    EXPECT_EQ(boxes.Texts.size(), 2u);
    EXPECT_EQ(std::filesystem::file_size(PathOf("huge.vhd")), 3ull << 30) << "not written over";

    EXPECT_TRUE(Window->SaveToFile("", PathOf("elsewhere.vhd"))) << "another name may be written";
    EXPECT_EQ(ReadFile("elsewhere.vhd"), "what the user had");
}

TEST_F(TextWindow, ControlBytesAreKept)
{
    // The explicit length of 5 keeps the embedded NUL; without it the string would end after 'a'.
    // The CRLF splits the data into two lines.
    WriteFile("binary.dat", std::string("a\0b\x01\x7f", 5) + "\r\nz");
    ASSERT_TRUE(Window->LoadFromFile(PathOf("binary.dat")));
    ASSERT_EQ(Source()->GetLineCount(), 2);
    EXPECT_EQ(Source()->GetLine(0), std::string("a\0b\x01\x7f", 5));
}

// Saving into a missing folder fails with one message and leaves the text marked as modified.
TEST_F(TextWindow, AFailingSaveKeepsTheTextModified)
{
    Source()->GetLines()->Add("text");
    Source()->SetModified(true);
    TErrorBoxes boxes;
    EXPECT_FALSE(Window->SaveToFile("", PathOf("no/such/folder/x.vhd")));
    EXPECT_EQ(boxes.Texts.size(), 1u);
    EXPECT_TRUE(Source()->GetModified());
}

TEST_F(TextWindow, BookmarksToggleMoveAndGo)
{
    for (int i = 0; i < 10; ++i)
        Source()->GetLines()->Add("line " + std::to_string(i));
    Caret(2, 4);
    Window->ToggleBookmark(3);
    EXPECT_EQ(Window->GetBookmarkLine(3), 4);
    Window->ToggleBookmark(3);
    EXPECT_EQ(Window->GetBookmarkLine(3), -1) << "toggled twice on one line";
    Window->ToggleBookmark(3);
    Caret(0, 7);
    Window->ToggleBookmark(3);
    EXPECT_EQ(Window->GetBookmarkLine(3), 7) << "moved";
    Caret(1, 1);
    Window->GotoBookmark(3);
    EXPECT_EQ(Source()->GetCursor().Line, 7);
    EXPECT_TRUE(Source()->HasSelection());

    Caret(1, 2);
    Window->GotoBookmark(5);
    EXPECT_EQ(Source()->GetCursor().Line, 2) << "an unset bookmark does not move the caret";
    EXPECT_TRUE(Source()->HasSelection());
    // No expectation follows these two calls; they only have to return.
    Window->ToggleBookmark(11);
    Window->ClearBookmark(0);
    Window->SetDocumentFile(PathOf("other.vhd"));
    EXPECT_EQ(Window->GetBookmarkLine(3), -1);
}

// Panel 1 shows the line and then the column, both counting from 1, so the caret at (2, 0) reads
// "1: 3". Panel 3 shows "Read Only" before "Modified", and is empty when neither applies. Panel 1
// keeps its text when msCursorMoved is absent.
TEST_F(TextWindow, TheStatusBarShowsCaretModeAndState)
{
    Source()->GetLines()->Add("abc");
    Caret(2, 0);
    Source()->SetModified(true);
    Window->UpdateStatusBar(TMemoStates{msCursorMoved, msOverwriteMode});
    TStandInGUI& gui = StandIn->GUI();
    EXPECT_EQ(gui.GetStatusBarText(1), "1: 3");
    // The expected text comes from the source's actual mode, not from the msOverwriteMode flag
    // that was passed in.
    EXPECT_EQ(gui.GetStatusBarText(2), Source()->GetOverwriteMode() ? "Overwrite" : "Insert");
    EXPECT_EQ(gui.GetStatusBarText(3), "Modified");
    Source()->SetReadOnly(true);
    Window->UpdateStatusBar(TMemoStates{});
    EXPECT_EQ(gui.GetStatusBarText(3), "Read Only") << "even when modified";
    Source()->SetReadOnly(false);
    Source()->SetModified(false);
    Window->UpdateStatusBar(TMemoStates{});
    EXPECT_EQ(gui.GetStatusBarText(3), "");
    EXPECT_EQ(gui.GetStatusBarText(1), "1: 3") << "kept without a caret change";
}

TEST_F(TextWindow, TheFoundListRefreshesKeepingTheSelectionAndJumps)
{
    for (int i = 1; i <= 15; ++i)
        Source()->GetLines()->Add(i % 3 == 0 ? "clk tick" : "plain");
    Panel->SetSearchText("clk");
    Window->RefreshFoundInstanceList();
    TListBox* list = Panel->GetFoundInstanceList();
    EXPECT_EQ(LinesOf(*list->GetItems()), (Lines{"0003:Doc1", "0006:Doc1", "0009:Doc1", "0012:Doc1", "0015:Doc1"}));
    list->SetItemIndex(2);
    Window->JumpToLineFromPanel();
    EXPECT_EQ(Source()->GetCursor().Line, 8);
    EXPECT_TRUE(Source()->HasSelection());

    Window->RefreshFoundInstanceList();
    EXPECT_EQ(Panel->GetSelectedFoundInstance(), "0009:Doc1");
    Source()->SetLine(8, "plain");
    Window->RefreshFoundInstanceList();
    EXPECT_EQ(list->GetItemIndex(), -1) << "the line no longer matches";

    Panel->SetSearchText("absent");
    Window->UpdateFoundInstanceList();
    EXPECT_EQ(list->GetCount(), 0);

    list->GetItems()->Add("junk");
    list->GetItems()->Add("x12:Doc1");
    for (int i : {0, 1}) {
        list->SetItemIndex(i);
        Caret(0, 1);
        Window->JumpToLineFromPanel();
        EXPECT_EQ(Source()->GetCursor().Line, 1) << "ignored";
    }
}

// An invalid regular expression gives one message and empties even the entries that were already
// in the list, and the list stays enabled.
TEST_F(TextWindow, ABadMaskLeavesTheListEmptyAndUsable)
{
    Source()->GetLines()->Add("text");
    TListBox* list = Panel->GetFoundInstanceList();
    list->GetItems()->Add("0001:Doc1");
    Panel->SetSearchText("*a");
    UiDriver::Find<TCheckBox>(Panel.get(), "chkRegularExpression")->SetChecked(true);
    TErrorBoxes boxes;
    Window->RefreshFoundInstanceList();
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_EQ(boxes.Texts[0], "*a is invalid mask at (1)");
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_TRUE(list->GetEnabled());
}

// The upper-case extension still selects VHDL and loads its templates; a file with no extension
// gets the empty scheme and no templates.
TEST_F(TextWindow, TheExtensionChoosesTheLanguagesScheme)
{
    ASSERT_TRUE(Window->LoadFromFile(PathOf("X.VHD")));
    EXPECT_EQ(Source()->GetLanguageKey(), "VHD");
    EXPECT_EQ(Window->GetParser()->GetSyntaxScheme()->GetName(), "VHDL");
    EXPECT_GT(Source()->GetCodeTemplates()->GetCount(), 0);

    ASSERT_TRUE(Window->LoadFromFile(PathOf("README")));
    EXPECT_EQ(Window->GetParser()->GetSyntaxScheme()->GetName(), "") << "the empty scheme";
    EXPECT_EQ(Source()->GetCodeTemplates()->GetCount(), 0);
}

// Text is painted on the editor's colour: every attribute that takes the
// default back colour, and the substitute for a FontID without one, takes
// WindowColor, with a scheme and without one, when the file is bound and
// again when a changed setting is applied.
TEST_F(TextWindow, AttributesTakeTheWindowColourAndTheEditorFont)
{
    TTextEditorPreferences& preferences = GlobalEditorPreferences();
    // The destructor restores every preference when the test leaves the function, including an
    // early return from a failed ASSERT.
    struct TRestore {
        TTextEditorPreferences& Global;
        TTextEditorPreferences Saved;
        ~TRestore() { Global.Assign(Saved); }
    } restore{preferences, {}};
    restore.Saved.Assign(preferences);
    const TColor savedColour = preferences.WindowColor;
    const Integer savedSize = preferences.GetFont()->GetSize();
    TSyntaxParser* parser = Window->GetParser();
    // Checks the default attribute's back colour and font size, the substitute lookup for FontID
    // 255, and the used back colour of every font-table entry.
    const auto check = [&](TColor Expected, Integer Size) {
        EXPECT_EQ(parser->GetDefaultAttr()->GetBackColor(), Expected);
        EXPECT_EQ(parser->GetDefaultAttr()->GetFont()->GetSize(), Size);
        TColor back = clNone;
        ASSERT_TRUE(parser->GetBackColor(255, back));
        EXPECT_EQ(back, Expected) << "the substitute attribute";
        const TFontList* fonts = parser->GetSyntaxScheme()->GetFontTable();
        for (Integer i = 0; i < fonts->GetCount(); ++i)
            EXPECT_EQ(fonts->GetItem(i)->GetUsedBack(), Expected) << "FontID " << fonts->GetItem(i)->FontID;
    };
    // counter.vhd brings a scheme with font-table entries and netlist.nsx one without. Both
    // settings are reset at the start of each pass, because the previous pass changed them.
    for (const auto& [file, attributes] : {std::pair{"counter.vhd", true}, {"netlist.nsx", false}}) {
        SCOPED_TRACE(file);
        preferences.WindowColor = savedColour;
        preferences.GetFont()->SetSize(savedSize);
        ASSERT_TRUE(Window->LoadFromFile(PathOf(file)));
        EXPECT_EQ(parser->GetSyntaxScheme()->GetFontTable()->GetCount() > 0, attributes);
        check(savedColour, savedSize);
        preferences.WindowColor = clAqua;
        preferences.GetFont()->SetSize(savedSize + 4);
        Window->ApplyPreferences();
        check(clAqua, savedSize + 4);
    }
}

// A broken scheme file still lets the document open: its text is kept, one message names VHDL.syn,
// and the scheme's name is empty.
TEST_F(TextWindow, AGarbageSchemeOpensTheDocumentUncolouredWithOneMessage)
{
    const std::filesystem::path program = std::filesystem::temp_directory_path() / "program_garbage";
    std::filesystem::create_directories(program / "System" / "Languages");
    std::ofstream(program / "System" / "Languages" / "Languages.ini") << "[FileAssociations]\nvhd=VHDL\n";
    std::ofstream(program / "System" / "Languages" / "VHDL.syn") << "object TPersHolder\n  P.Name = 'VHDL'\n  garbage <<<";
    SetProgramFolder(program.string() + "/");
    WriteFile("top.vhd", "entity top is end;");
    TErrorBoxes boxes;
    ASSERT_TRUE(Window->LoadFromFile(PathOf("top.vhd")));
    ASSERT_EQ(boxes.Texts.size(), 1u) << "the loader's own report, and no second one";
    EXPECT_NE(boxes.Texts[0].find("VHDL.syn"), std::string::npos) << boxes.Texts[0];
    EXPECT_EQ(Text(), (Lines{"entity top is end;"}));
    EXPECT_EQ(Window->GetParser()->GetSyntaxScheme()->GetName(), "");
}

// Applying the settings again rebuilds no scheme whose file is unchanged (a
// settings change reaches every open document); a scheme file written since
// reaches the document.
TEST_F(TextWindow, ASettingsChangeRebuildsOnlyASchemeWhoseFileChanged)
{
    namespace fs = std::filesystem;
    const fs::path program = fs::temp_directory_path() / "program_held_scheme";
    fs::create_directories(program / "System" / "Languages");
    std::ofstream(program / "System" / "Languages" / "Languages.ini") << "[FileAssociations]\nvhd=VHDL\n";
    const fs::path file = program / "System" / "Languages" / "VHDL.syn";
    // Each write back-dates the file's time by Age. The second write, dated 2 hours back, is
    // therefore later than the first, dated 3 hours back, however coarse the file system's time
    // stamps are.
    const auto writeScheme = [&](const char* Name, std::chrono::hours Age) {
        const auto scheme = NewSyntaxScheme();
        scheme->SetName(Name);
        scheme->SaveToFile(file.string());
        fs::last_write_time(file, fs::file_time_type::clock::now() - Age);
    };
    writeScheme("VHDL", std::chrono::hours(3));
    SetProgramFolder(program.string() + "/");
    WriteFile("top.vhd", "entity top is end;");
    ASSERT_TRUE(Window->LoadFromFile(PathOf("top.vhd")));
    // The same object is read after each ApplyPreferences call, so a rebuild has to update it in
    // place.
    TSyntaxScheme* scheme = Window->GetParser()->GetSyntaxScheme();
    ASSERT_EQ(scheme->GetName(), "VHDL");
    // A mark only a rebuild from the file would take away.
    scheme->SetName("held");
    Window->ApplyPreferences();
    EXPECT_EQ(scheme->GetName(), "held") << "an unchanged file's scheme is left as it is";
    writeScheme("VHDL2", std::chrono::hours(2));
    Window->ApplyPreferences();
    EXPECT_EQ(scheme->GetName(), "VHDL2") << "a changed file's scheme is taken";
    // Loading the same file again keeps the rebuilt "VHDL2" scheme.
    Window->LoadFromFile(PathOf("top.vhd"));
    EXPECT_EQ(scheme->GetName(), "VHDL2");
}

TEST_F(TextWindow, ABareNameIsReadWhereTheHostFindsIt)
{
    // The host resolves a name without folder; a local check that wants a
    // folder would take it for a new file and the next save would empty it.
    const std::string name = "bare_name.vhd";
    // Written into the current working directory, and removed again at the end of the test.
    std::ofstream(name, std::ios::binary) << "entity bare is\r\nend;";
    ASSERT_TRUE(Window->LoadFromFile(name));
    EXPECT_EQ(Text(), (Lines{"entity bare is", "end;"}));
    ASSERT_TRUE(Window->SaveToFile("", name));
    std::string bytes;
    ReadFileBytes(name, bytes);
    EXPECT_EQ(bytes, "entity bare is\r\nend;");
    std::filesystem::remove(name);
}

namespace {

// The first document's panel searches with the library-wide search options,
// the ones the editor's F3 repeats; any earlier test may have made them.
struct FirstDocumentsPanel : TextWindowFixture {
    // Deletes whatever search options an earlier test registered, before the base set-up builds
    // the window; deleting a null pointer does nothing.
    void SetUp() override
    {
        delete FindGlobalOptions(TSearchOptions::StaticClass());
        TextWindowFixture::SetUp();
    }
};

} // namespace

TEST_F(FirstDocumentsPanel, F3RepeatsAReplaceUntilAPanelSearchThenOnlyFinds)
{
    for (const char* line : {"rst one", "WIDTH two", "rst three", "WIDTH four", "rst five"})
        Source()->GetLines()->Add(line);
    TSearchOptions* options = Source()->GetPanelSearchOptions();
    // The panel's options are the global object itself, so the panel search below replaces the
    // replace settings.
    ASSERT_EQ(options, GlobalSearchOptions());
    options->SetTextToFind("rst");
    options->SetReplaceWith("reset");
    options->SetReplaceAll(false);
    // A single replace with no prompt, so no dialog appears.
    options->SetPromptOnReplace(false);
    ASSERT_TRUE(Source()->ReplaceText());
    ASSERT_TRUE(Source()->SearchAgain()) << "no search between: F3 repeats the replace";
    EXPECT_EQ(Text(), (Lines{"reset one", "WIDTH two", "reset three", "WIDTH four", "rst five"}));

    Panel->SetSearchText("WIDTH");
    Window->RefreshFoundInstanceList();
    ASSERT_EQ(Panel->GetFoundInstanceList()->GetCount(), 2);
    ASSERT_TRUE(Source()->SearchAgain());
    EXPECT_EQ(Text(), (Lines{"reset one", "WIDTH two", "reset three", "WIDTH four", "rst five"}));
    EXPECT_EQ(Source()->GetFoundRect(), (TRect{0, 3, 5, 4})) << "the next WIDTH after the caret";
    EXPECT_EQ(Source()->GetCursor(), (TTextPos{TDisplayColumn(5), 3}));
}
