// The editor commands are called by position, so every entry of the table
// must sit in the slot the host expects, and names must resolve once.
#include "host/text_editor_commands.h"
#include "tests/host/vtable_entry.h"

#include <gtest/gtest.h>

TEST(TextEditorCommands, EveryCommandSitsInItsNumberedSlot)
{
    Integer Expected = 3;
    // Entry gives a method's slot in its interface table; numbering starts at 3, after the three
    // IUnknown slots.
    for (const TTextEditorCommandEntry& E : TextEditorCommandTable()) {
        EXPECT_EQ(E.Position, Expected) << E.Name;
        EXPECT_EQ(Entry(E.Command), E.Position) << E.Name;
        ++Expected;
    }
    // State queries continue the same numbering right after the last command.
    for (const TTextEditorStateQueryEntry& E : TextEditorStateQueryTable()) {
        EXPECT_EQ(E.Position, Expected) << E.Name;
        EXPECT_EQ(Entry(E.Query), E.Position) << E.Name;
        ++Expected;
    }
    EXPECT_EQ(Expected, 140) << "positions 3 to 139: 137 commands";
    EXPECT_EQ(Entry(&ITextEditorCommands::ClearBookmark10), 5) << "bookmark 10 sits between 1 and 2";
    EXPECT_EQ(Entry(&ITextEditorCommands::ShowCodeTemplates), 124);
    EXPECT_EQ(Entry(&ITextEditorCommands::UpdateLocationMarks), 130);
    EXPECT_EQ(Entry(&ITextEditorCommands::GetWordWrapState), 139);
}

TEST(TextEditorCommands, LineAccessSlots)
{
    // The lines interface has its own table, also starting after the IUnknown slots.
    EXPECT_EQ(Entry(&ITextDocumentLines::GetLineCount), 3);
    EXPECT_EQ(Entry(&ITextDocumentLines::GetLine), 4);
    EXPECT_EQ(Entry(&ITextDocumentLines::SaveToFile), 6);
    EXPECT_EQ(Entry(&ITextDocumentLines::LoadFromStream), 8);
    EXPECT_EQ(Entry(&ITextDocumentLines::NotifyPreferencesChanged), 10);
    // The interface IDs must match the host's exactly, as text.
    EXPECT_EQ(GUIDToString(ITextEditorCommands::IID), "{457AA429-3ACA-471D-AF83-EC286D5C8B80}");
    EXPECT_EQ(GUIDToString(ITextDocumentLines::IID), "{69AC64DC-4D50-48F9-9D70-590F20FCED70}");
}

TEST(TextEditorCommands, NamesResolveIgnoringCase)
{
    struct Row {
        const char* Name;
        Integer Position; // 0: no such command
    };
    // Names match ignoring case but otherwise exactly: an inner or trailing blank finds nothing,
    // and a state query is not found among the commands.
    const Row Rows[] = {{"DeleteSelection", 3}, {"cursortodocumentend", 87}, {"CURSORTOTEXTEND", 84},
                        {"EmptyCommand3", 133}, {"GetUndoState", 0},        {"", 0},
                        {"Cursor Down", 0},     {"CursorDown ", 0}};
    for (const Row& R : Rows) {
        const TTextEditorCommandEntry* E = FindTextEditorCommand(R.Name);
        EXPECT_EQ(E ? E->Position : 0, R.Position) << '"' << R.Name << '"';
    }
    // State queries have their own lookup: "getundostate" finds slot 137, and "Undo" finds
    // nothing.
    ASSERT_NE(FindTextEditorStateQuery("getundostate"), nullptr);
    EXPECT_EQ(FindTextEditorStateQuery("getundostate")->Position, 137);
    EXPECT_EQ(FindTextEditorStateQuery("Undo"), nullptr);
}
