// The two interfaces through which the host's text-editor server drives a
// document: the editor commands, called by their position in the table, and
// line access. The commands are listed once, below; the interface, a
// document's forwards and the host's name-to-position map are all made from
// that list, so the three cannot disagree.
#pragma once

#include "host/com_stream.h"
#include "platform/classes/unknown.h"
#include "platform/system/win_types.h"

#include <span>
#include <string_view>

// Every parameter text that the host passes without a size holds at least
// this many bytes. An answer that does not fit is not written at all.
inline constexpr Integer HostParameterBufferSize = 64000;

// X(position, name): the commands that take the host's parameter text and
// answer, if at all, into that same text.
#define TEXT_EDITOR_COMMANDS(X) \
    X(3, DeleteSelection) \
    X(4, ClearBookmark1) \
    X(5, ClearBookmark10) \
    X(6, ClearBookmark2) \
    X(7, ClearBookmark3) \
    X(8, ClearBookmark4) \
    X(9, ClearBookmark5) \
    X(10, ClearBookmark6) \
    X(11, ClearBookmark7) \
    X(12, ClearBookmark8) \
    X(13, ClearBookmark9) \
    X(14, Copy) \
    X(15, CrossProbeQueryTarget) \
    X(16, CrossProbeShowTarget) \
    X(17, Cut) \
    X(18, DeleteChar) \
    X(19, Backspace) \
    X(20, DeleteLine) \
    X(21, DeleteWordLeft) \
    X(22, DeleteToLineEnd) \
    X(23, DeleteWordRight) \
    X(24, CopyBlock) \
    X(25, EditSyntaxScheme) \
    X(26, ExecuteCommand) \
    X(27, SelectColumnPageDown) \
    X(28, SelectColumnPageUp) \
    X(29, SelectColumnWordLeft) \
    X(30, SelectColumnWordRight) \
    X(31, SelectColumnToWindowBottom) \
    X(32, SelectColumnToDocumentStart) \
    X(33, SelectColumnToDocumentEnd) \
    X(34, SelectColumnToLineStart) \
    X(35, SelectColumnToLineEnd) \
    X(36, SelectColumnToWindowTop) \
    X(37, SelectLeft) \
    X(38, SelectWordLeft) \
    X(39, SelectColumnDown) \
    X(40, SelectColumnLeft) \
    X(41, SelectColumnRight) \
    X(42, SelectColumnUp) \
    X(43, SelectPageDown) \
    X(44, SelectRight) \
    X(45, SelectWordRight) \
    X(46, SelectToDocumentStart) \
    X(47, SelectToLineStart) \
    X(48, SelectToWindowBottom) \
    X(49, SelectToDocumentEnd) \
    X(50, SelectToLineEnd) \
    X(51, SelectPageUp) \
    X(52, SelectDown) \
    X(53, SelectUp) \
    X(54, SelectToWindowTop) \
    X(55, Find) \
    X(56, Replace) \
    X(57, SearchAgain) \
    X(58, GetText) \
    X(59, GotoLine) \
    X(60, IndentBlock) \
    X(61, InsertLineBreak) \
    X(62, EnterKey) \
    X(63, BackTabKey) \
    X(64, TabKey) \
    X(65, InsertText) \
    X(66, GotoBookmark1) \
    X(67, GotoBookmark10) \
    X(68, GotoBookmark2) \
    X(69, GotoBookmark3) \
    X(70, GotoBookmark4) \
    X(71, GotoBookmark5) \
    X(72, GotoBookmark6) \
    X(73, GotoBookmark7) \
    X(74, GotoBookmark8) \
    X(75, GotoBookmark9) \
    X(76, ShowWordHelp) \
    X(77, JumpToLineFromPanel) \
    X(78, CursorDown) \
    X(79, CursorLeft) \
    X(80, CursorWordLeft) \
    X(81, CursorRight) \
    X(82, CursorWordRight) \
    X(83, CursorToLineStart) \
    X(84, CursorToTextEnd) \
    X(85, CursorToWindowBottom) \
    X(86, CursorToLineEnd) \
    X(87, CursorToDocumentEnd) \
    X(88, CursorToDocumentStart) \
    X(89, CursorToWindowTop) \
    X(90, CursorUp) \
    X(91, OpenFileAtCursor) \
    X(92, PageDown) \
    X(93, PageUp) \
    X(94, Paste) \
    X(95, Print) \
    X(96, QuoteBlock) \
    X(97, EmptyCommand1) \
    X(98, Redo) \
    X(99, Reload) \
    X(100, ScrollLineDown) \
    X(101, ScrollLineUp) \
    X(102, SelectAll) \
    X(103, SelectLine) \
    X(104, SelectWord) \
    X(105, EmptyCommand2) \
    X(106, ToggleBookmark1) \
    X(107, ToggleBookmark10) \
    X(108, ToggleBookmark2) \
    X(109, ToggleBookmark3) \
    X(110, ToggleBookmark4) \
    X(111, ToggleBookmark5) \
    X(112, ToggleBookmark6) \
    X(113, ToggleBookmark7) \
    X(114, ToggleBookmark8) \
    X(115, ToggleBookmark9) \
    X(116, LowerCaseBlock) \
    X(117, UpperCaseBlock) \
    X(118, ReplaceLine) \
    X(119, SetupPreferences) \
    X(120, PrintWithOptions) \
    X(121, SetupLanguage) \
    X(122, LowerCaseWord) \
    X(123, UpperCaseWord) \
    X(124, ShowCodeTemplates) \
    X(125, ToggleAutoIndent) \
    X(126, ToggleInsertMode) \
    X(127, Undo) \
    X(128, UnindentBlock) \
    X(129, UpdateFoundInstanceList) \
    X(130, UpdateLocationMarks) \
    X(131, UpdateSearchPanel) \
    X(132, SetWordWrap) \
    X(133, EmptyCommand3)

// X(position, name): the state queries.
#define TEXT_EDITOR_STATE_QUERIES(X) \
    X(134, GetCopyState) \
    X(135, GetPasteState) \
    X(136, GetCutState) \
    X(137, GetUndoState) \
    X(138, GetRedoState) \
    X(139, GetWordWrapState)

struct ITextEditorCommands : IUnknown {
    DECLARE_INTERFACE(ITextEditorCommands, IUnknown, "{457AA429-3ACA-471D-AF83-EC286D5C8B80}")
#define TEXT_EDITOR_COMMAND_SLOT(Position, Name) virtual void Name(char* Parameters) = 0;
    TEXT_EDITOR_COMMANDS(TEXT_EDITOR_COMMAND_SLOT)
#undef TEXT_EDITOR_COMMAND_SLOT
    // Each query writes only the output its row names (-1 or 0), nothing
    // through a nil pointer, and never into Text1 or Text2, which come
    // without a size.
#define TEXT_EDITOR_STATE_SLOT(Position, Name)                                                          \
    virtual void Name(const char* Parameters, LongBool* Enabled, LongBool* Checked, LongBool* Visible, \
                      char* Text1, char* Text2) = 0;
    TEXT_EDITOR_STATE_QUERIES(TEXT_EDITOR_STATE_SLOT)
#undef TEXT_EDITOR_STATE_SLOT
};

struct ITextDocumentLines : IUnknown {
    DECLARE_INTERFACE(ITextDocumentLines, IUnknown, "{69AC64DC-4D50-48F9-9D70-590F20FCED70}")
    virtual Integer GetLineCount() = 0;
    // Buffer is the host's, of HostParameterBufferSize bytes: a line index
    // outside the text, or a line that does not fit with its terminator,
    // leaves it untouched.
    virtual void GetLine(Integer Index, char* Buffer) = 0;
    virtual void SetLine(Integer Index, const char* Text) = 0;
    // Writes every line; the document's file name and modified state stay.
    virtual void SaveToFile(const char* FileName) = 0;
    virtual void SaveToStream(IStream* Stream) = 0;
    virtual void LoadFromStream(IStream* Stream) = 0;
    virtual void ApplyPreferences() = 0;
    virtual void NotifyPreferencesChanged() = 0;
};

using TTextEditorCommand = void (ITextEditorCommands::*)(char* Parameters);
using TTextEditorStateQuery = void (ITextEditorCommands::*)(const char* Parameters, LongBool* Enabled,
                                                            LongBool* Checked, LongBool* Visible, char* Text1,
                                                            char* Text2);

struct TTextEditorCommandEntry {
    std::string_view Name;
    Integer Position;
    TTextEditorCommand Command;
};

struct TTextEditorStateQueryEntry {
    std::string_view Name;
    Integer Position;
    TTextEditorStateQuery Query;
};

std::span<const TTextEditorCommandEntry> TextEditorCommandTable();
std::span<const TTextEditorStateQueryEntry> TextEditorStateQueryTable();

// The entry of that name, ignoring ASCII case; nil for none. Resolve a name
// once and call through the entry: the search is not meant for every call.
const TTextEditorCommandEntry* FindTextEditorCommand(std::string_view Name);
const TTextEditorStateQueryEntry* FindTextEditorStateQuery(std::string_view Name);
