// The document model behind every editor view: the lines, the update
// bookkeeping that turns each outermost update into one change notice per
// registered view, the colour strings filled lazily through a parser, tab
// stops, delimiters and bracket matching, the cursor and selection with the
// positions that follow edits, the editing primitives with undo, bookmarks,
// hidden lines and line states, block operations, the clipboard and the
// editing commands. The implementation is split by concern over the
// memo_source*.cpp files. Each group of the source's state lives in a room
// of its own (source_*_room.h: update, undo, selection, search, marks,
// colours, tabs, longest line) with the helpers that need only it; the
// methods callers use stay here and read or delegate to the room.
#pragma once

#include "foundation/notifier_list.h"
#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "platform/classes/typinfo.h"
#include "platform/system/window_types.h"
#include "textsource/line_store.h"
#include "textsource/memo_types.h"
#include "textsource/string_item.h"
#include "textsource/text_coords.h"
#include "textsource/source_block_room.h"
#include "textsource/source_color_room.h"
#include "textsource/source_longest_line_room.h"
#include "textsource/source_mark_room.h"
#include "textsource/source_search_room.h"
#include "textsource/source_tabs_room.h"
#include "textsource/source_undo_room.h"
#include "textsource/source_update_room.h"
#include "textsource/tracked_position.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TLineRun;
class Exception;
class TCustomForm;
class TInternalStrings;
class TStoreGeneration;
class TMemoCodeTemplates;
class TExternalStrings;
class TSearchOptions;
class TSelectionStrings;
class TSimpleParser;
class TStream;
class TStrings;
class TStringList;

using TGetLineHeightEvent = TEvent<void(TObject* Sender, Integer Line, TStringItem* Item)>;
using TAfterParseEvent = TEvent<void(TObject* Sender, Integer Line, std::string_view Text, std::string& ColorString)>;
using TGetBackupNameEvent =
    TEvent<void(TObject* Sender, const std::string& FileName, std::string& BackFileName)>;
// Views step over hidden lines and wrapped rows by changing the deltas.
using TNavigateEvent = TEvent<void(TObject* Sender, Integer& LineDelta, Integer& CharDelta)>;
using TGetSelectionTypeEvent = TEvent<void(TObject* Sender, TSelectionType& SelType)>;
using TStringsEvent = TEvent<void(TObject* Sender, TStrings* Strings)>;
using TSearchExceptionEvent = TEvent<void(TObject* Sender, const Exception& Error, bool& Handled)>;
// Sees each search dialog (and the go-to-line form) before it is shown.
using TCreateDialogEvent = TEvent<void(TObject* Sender, TCustomForm* Dialog)>;
using TBeforeFindReplaceEvent = TEvent<void(TObject* Sender, bool IsReplace)>;

class TCustomMemoSource : public TComponent {
    DECLARE_CLASS(TCustomMemoSource, TComponent)
    DECLARE_PUBLISHED(TCustomMemoSource)
public:
    explicit TCustomMemoSource(TComponent* AOwner);
    ~TCustomMemoSource() override;

    // --- Lines and files --------------------------------------------------
    TExternalStrings* GetLines() const { return Lines.get(); }
    void SetLines(TStrings* Value);
    TSelectionStrings* GetSelectionStrings() const { return SelectionStrings.get(); }
    virtual TInternalStrings* GetInternalStrings() const { return InternalStrings.get(); }
    // Inline, as the store's own lookups are: every edit and every undone
    // record looks its line up several times.
    Integer GetLineCount() const { return LineStore.Count(); }
    // nil outside 0..Count-1.
    TStringItem* GetLineItem(Integer Line) const { return LineStore.Item(Line); }
    // The stored text (tabs unexpanded), without copying; valid until the
    // lines change. Empty outside the range.
    std::string_view GetLineText(Integer Line) const { return LineStore.Text(Line); }
    // What views into the stored texts check that their bytes are still
    // the store's (see TStoreMark).
    const TStoreGeneration& GetStoreGeneration() const;

    virtual void LoadFromFile(const std::string& FileName);
    virtual void SaveToFile(const std::string& FileName);
    void LoadFromStream(TStream* Stream);
    // The text's bytes replace the lines, as LoadFromStream's do: for a
    // caller that has read them already.
    void LoadText(std::string Text);
    void SaveToStream(TStream* Stream);
    // What SaveToStream writes, for a caller that must know its size first.
    std::string SaveToString() const;
    void CopyLinesTo(TStrings* Strings, bool SelectionOnly);

    // --- Updates and notices ----------------------------------------------
    void BeginUpdate(Integer Code);
    // Also puts selection and cursor back at the end, so that changes made
    // through Lines leave them where they were.
    void BeginSafeUpdate(Integer Code);
    virtual void EndUpdate();
    void MarkChanged(Integer First, Integer Last);
    void MarkTextChanged(Integer First, Integer Last);
    // Views register here. With Refresh every view gets a full-refresh
    // notice (0x57D, lines 0..MaxInt) at once.
    void AddNotifier(bool Refresh, const TNotifierProc& Handler);
    void RemoveNotifier(const TNotifierProc& Handler);

    Integer GetUpdateCount() const { return UpdateRoom.UpdateCount; }
    Integer GetChangeCode() const { return UpdateRoom.ChangeCode; }
    TMemoStates GetUpdateState() const { return UpdateRoom.UpdateState; }
    void SetUpdateState(TMemoStates Value) { UpdateRoom.UpdateState = Value; }
    Integer GetFirstChangedLine() const { return UpdateRoom.FirstChangedLine; }
    Integer GetLastChangedLine() const { return UpdateRoom.LastChangedLine; }
    Integer GetOldLineCount() const { return UpdateRoom.OldLineCount; }

    // --- Cursor (memo_source_cursor.cpp) ---------------------------------
    TTextPos GetCursor() const { return Cursor; }
    // The move primitive under the clamping rules (soBeyondFileEnd,
    // soLimitEOL, soCursorAlwaysOnTabs); the line left loses its trailing
    // blanks and the move is recorded for undo.
    virtual void MoveCursor(Integer LineDelta, Integer CharDelta);
    void SetCursorPos(TTextPos P);
    void SetCursorCharPos(Integer CharPos) { SetCursorPos({TDisplayColumn(CharPos), Cursor.Line}); }
    void SetCursorLinePos(Integer LinePos) { SetCursorPos({Cursor.Column, LinePos}); }
    void CursorUp() { MoveCursor(-1, 0); }
    void CursorDown() { MoveCursor(1, 0); }
    virtual void CursorLeft();
    void CursorRight();
    void DocumentStart();
    void DocumentEnd();
    void LineStart();
    void LineEnd();
    void WordLeft();
    void WordRight();
    // A copy of the cursor that follows the edits until it is restored.
    std::unique_ptr<TTrackedPosition> SaveCursor();
    void RestoreCursor(std::unique_ptr<TTrackedPosition> Item);
    bool GetManualPosition() const { return ManualPosition; }
    bool GetMemoGetIndent() const { return MemoGetIndent; }
    bool GetGotoBookmarkFlag() const { return GotoBookmarkFlag; }

    // --- Selection (memo_source_selection.cpp) ------------------------------
    TSelectionType GetSelectionType() const { return BlockRoom.SelectionType; }
    TTextPos GetTopLeft() const { return BlockRoom.TopLeft; }
    TTextPos GetBottomRight() const { return BlockRoom.BottomRight; }
    bool HasSelection() const { return BlockRoom.SelectionType != stNone; }
    void SetSelectionRect(TTextPos ATopLeft, TTextPos ABottomRight);
    void SetSelection(TSelectionType Type, TTextPos ATopLeft, TTextPos ABottomRight);
    void SetSelectionType(TSelectionType Value);
    virtual void FilterSelectionType(TSelectionType& SelType);
    TBlockOption GetBlockOption() const { return BlockRoom.BlockOption; }
    void SetBlockOption(TBlockOption Value);
    // Runs Move and makes the selection reach from where the cursor was to
    // where it went; without Move only the type changes, or an empty
    // selection starts at the cursor.
    template <class Move>
    void ExtendSelection(TSelectionType SelType, Move&& M);
    void ExtendSelection(TSelectionType SelType);
    bool IsAtSelectionCorner(TTextPos P) const { return BlockRoom.IsAtSelectionCorner(P); }
    // The selected display columns [StartCol, EndCol) of a line.
    void GetSelectionOnLine(Integer Line, Integer& StartCol, Integer& EndCol) const
    {
        BlockRoom.GetSelectionOnLine(Line, StartCol, EndCol);
    }
    bool IsInSelection(TTextPos P) const { return BlockRoom.IsInSelection(P); }
    Integer GetSkipClearSelection() const { return BlockRoom.SkipClearSelection; }

    // --- Selection commands (memo_source_select_cmds.cpp) -------------------
    virtual void SelectLeft();
    void SelectRight();
    void SelectUp();
    void SelectDown();
    void SelectColumnLeft();
    void SelectColumnRight();
    void SelectColumnUp();
    void SelectColumnDown();
    void SelectToLineStart();
    void SelectToLineEnd();
    void SelectToDocumentStart();
    void SelectToDocumentEnd();
    void SelectColumnToLineStart();
    void SelectColumnToLineEnd();
    void SelectColumnToDocumentStart();
    void SelectColumnToDocumentEnd();
    void SelectWordLeft();
    void SelectWordRight();
    void SelectColumnWordLeft();
    void SelectColumnWordRight();
    void SelectStreamMode();
    void SelectColumnMode();
    void Deselect();
    void MarkBlockBegin();
    void MarkBlockEnd();
    void GotoBlockBegin();
    void GotoBlockEnd();
    void SelectAll();
    void SelectLine();
    void SelectWord();
    void SelectWordEx(TWordSelectionType Kind);

    // --- Document state ---------------------------------------------------
    TStringsOptions GetOptions() const { return Options; }
    void SetOptions(TStringsOptions Value);
    bool GetReadOnly() const { return ReadOnly; }
    void SetReadOnly(bool Value);
    bool GetModified() const { return Modified; }
    // Marks the document saved (False) or changed; undo can take the
    // document back to the saved state.
    void SetModified(bool Value);
    Integer GetBlockIndent() const { return BlockIndent; }
    void SetBlockIndent(Integer Value);
    Integer GetSpacesInTab() const { return SpacesInTab; }
    void SetSpacesInTab(Integer Value);
    TOutFormatType GetOutFormat() const { return OutFormat; }
    void SetOutFormat(TOutFormatType Value) { OutFormat = Value; }
    bool GetKeepTrailingBlanks() const { return KeepTrailingBlanks; }
    void SetKeepTrailingBlanks(bool Value) { KeepTrailingBlanks = Value; }
    bool GetQuickLoad() const { return QuickLoad; }
    const std::string& GetObjectName() const { return ObjectName; }
    const std::string& GetOldObjectName() const { return OldObjectName; }
    virtual bool SetObjectName(const std::string& Value);
    virtual void RenameObject(const std::string& NewName) { SetObjectName(NewName); }
    // The first live source with that object name, ignoring case.
    static TCustomMemoSource* FindMemoSource(const std::string& Name);
    // Every live source, oldest first.
    static const std::vector<TCustomMemoSource*>& GetMemoSourceList();

    // One insert/overwrite mode for every source; a change notifies the
    // views of the source it went through.
    bool GetOverwriteMode() const;
    void SelectInsertMode();
    void SelectOverwriteMode();
    void ToggleOverwriteMode();

    void RequestMaxLineLength(bool Enable);
    Integer GetMaxLineLength() const { return LongestLineRoom.MaxLineLength; }
    Integer GetMaxLineIndex() const { return LongestLineRoom.MaxLineIndex; }

    // The default: "~" after the extension's dot, the extension cut to four
    // characters; OnGetBackupName may change it.
    virtual void GetBackupFileName(const std::string& FileName, std::string& BackupName);

    virtual bool AllowMemoMessage(TObject* Memo, TMessage& Message) { return true; }
    virtual void AttributesChanged() {}
    virtual void EscapePressed() {}
    virtual bool ReservedQuery() { return false; }

    // --- Editing primitives (memo_source_edit.cpp, memo_source_insert.cpp) -
    // Each writes one undo record, keeps positions, bookmarks, hidden lines,
    // colour strings and the longest line in step, and leaves the cursor.
    virtual void BreakLine();
    // Appends the next line at the cursor, which must stand at or beyond
    // the end of its line.
    virtual void JoinLines();
    virtual bool InsertText(const std::string& Text);
    // Deletes from the cursor towards the line end (MaxInt: to the end).
    virtual void DeleteChars(Integer Count);
    // InsertText with ColorBytes as the new characters' colour bytes;
    // answers InsertedLength.
    Integer InsertTextWithAttributes(const std::string& Text, const std::string& ColorBytes);
    // InsertBlock with each line's colour bytes (document-data colours);
    // tabs go in as they are. The views are read during the call only.
    void InsertBlockWithAttributes(const std::vector<std::string_view>& Lines,
                                   const std::vector<std::string_view>& Colors, bool ColumnMode)
    {
        InsertBlockLines(Lines, &Colors, ColumnMode);
    }
    // Replaces colour bytes of Line from the character Position, recording
    // the old ones for undo; the line is marked changed and unparsed.
    void ReplaceLineAttributes(Integer Line, Integer Position, std::string_view Bytes);
    // Set while formatted text is read in: breaks keep the typing attribute.
    bool GetInImport() const { return ColorRoom.InImport; }
    void SetInImport(bool Value) { ColorRoom.InImport = Value; }
    Integer GetInsertedLength() const { return InsertedLength; }

    // --- Undo (memo_source_undo.cpp) ----------------------------------------
    void BeginUndoBlock();
    void EndUndoBlock();
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    bool GetAllowUndo() const { return UndoRoom.AllowUndo; }
    void SetAllowUndo(bool Value);
    Integer GetUndoLimit() const { return UndoRoom.UndoLimit; }
    void SetUndoLimit(Integer Value);
    bool IsModifiedSinceSave() const { return UndoRoom.IsModifiedSinceSave(); }
    // ClearUndo for the views (loading, EM_EMPTYUNDOBUFFER).
    void EmptyUndoBuffer() { ClearUndo(); }
    // The list new records go to, and the other one.
    const TUndoList& GetUndoList() const { return UndoRoom.GetUndoList(); }
    const TUndoList& GetRedoList() const { return UndoRoom.GetRedoList(); }

    // --- Bookmarks, line states, hidden lines (memo_source_bookmarks.cpp,
    //     memo_source_hidden.cpp) --------------------------------------------
    const TMemoBookMarkList& GetBookmarks() const { return MarkRoom.Bookmarks; }
    Integer GetBookmarkAtLine(Integer Line) const;
    Integer GetBookmarkInRange(Integer Line, Integer FromCol, Integer ToCol) const;
    std::vector<TPositionRec> GetBookmarksInRange(Integer Line, Integer FromCol, Integer ToCol) const;
    // (-1, -1) and false when N is 0 or not set.
    bool GetBookmarkPos(Integer N, TTextPos& P) const;
    void SetBookmark(Integer N);
    void ClearBookmark(Integer N);
    void ToggleBookmark(Integer N);
    void GotoBookmark(Integer N);
    void SetLineState(Integer Line, Integer Bit, bool Value);
    bool HasLineState(Integer Line, Integer Bit) const;
    Integer GetLineHighlight(Integer Line) const;
    void SetLineHighlight(Integer Line, Integer Value);
    // Lasts until the next change of any kind.
    virtual void SetTempHighlight(Integer Line, Integer Highlight);
    bool IsLineReadOnly(Integer Line) const;
    TLineBlockState GetBlockState(Integer Line) const;
    void SetBlockState(Integer Line, TLineBlockState State);
    void MakeBlockChild(Integer Line);
    bool IsLineVisible(Integer Line) const { return !MarkRoom.HiddenLines.Contains(Line); }
    const TVisibleLinesList& GetHiddenLines() const { return MarkRoom.HiddenLines; }
    Integer LineToVisibleLine(Integer Line) const { return MarkRoom.HiddenLines.LineToVisibleLine(Line); }
    Integer VisibleLineToLine(Integer VisibleLine) const { return MarkRoom.HiddenLines.VisibleLineToLine(VisibleLine); }

    // --- Block operations and clipboard (memo_source_blocks.cpp,
    //     memo_source_clipboard.cpp) ---------------------------------------
    virtual void DeleteSelection();
    // With ColumnMode the lines go in as a column block at the cursor.
    void InsertBlock(TStrings* Lines, bool ColumnMode);
    void InsertBlock(std::vector<std::string> Lines, bool ColumnMode);
    // Inserts Text as lines at the cursor, keeping the selection.
    void InsertTextBlock(const std::string& Text);
    void InsertGuid();
    void CopyBlock();
    // Drag and drop: false, and nothing, when the cursor is in the selection.
    bool MoveBlockToCursor();
    bool CopyBlockToCursor();
    void MoveBlock() { MoveBlockToCursor(); }
    bool CanPaste() const;
    // Plain clipboard text stops at a NUL byte, so a cut of such a
    // selection must not delete it.
    bool SelectionHoldsNul() const;
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();
    virtual void DoPasteFromClipboard(TStrings* Strings);
    // Selects everything and deletes it.
    void ClearText();

    // --- Editing commands (memo_source_commands.cpp, memo_source_keys.cpp,
    //     memo_source_transforms.cpp) ----------------------------------------
    bool DeleteSelectionOnInput();
    void Backspace();
    void DeleteChar();
    void DeleteLine();
    void DeleteToLineEnd();
    void DeleteToLineStart();
    void DeleteWordRight();
    void DeleteWordLeft();
    void DeleteToNextWord();
    void InsertLineBreak() { BreakLine(); }
    virtual void TabKey();
    void BackTabKey();
    virtual void EnterKey();
    virtual void IndentBlock();
    virtual void UnindentBlock();
    virtual void QuoteBlock();
    void UpperCaseBlock();
    void LowerCaseBlock();
    void ToggleCaseBlock();
    void UpperCaseWord();
    void LowerCaseWord();
    void CapitalizeWord();

    // --- Colour strings (lazy parsing) ------------------------------------
    TSimpleParser* GetSyntaxParser() const { return ColorRoom.SyntaxParser; }
    void SetSyntaxParser(TSimpleParser* Value);
    bool GetHighlightUrls() const { return ColorRoom.HighlightUrls; }
    void SetHighlightUrls(bool Value);
    Integer GetDefaultParserState() const { return ColorRoom.DefaultParserState; }
    void SetDefaultParserState(Integer Value) { ColorRoom.DefaultParserState = Value; }
    Integer GetFirstUnparsedLine() const { return ColorRoom.FirstUnparsedLine; }
    Integer GetDefaultAttribute() const { return ColorRoom.DefaultAttribute; }
    void SetDefaultAttribute(Integer Value) { ColorRoom.DefaultAttribute = Value; }

    // Parses From..To from the parse front; answers the line after the last
    // one whose end state changed (ParseChangedLine).
    Integer ParseRange(Integer From, Integer To, bool Force);
    // While ParseRange runs, a number no other parse of any source shares;
    // 0 outside. A line-height handler measuring the lines of one parse may
    // keep what it resolved of the styles from line to line, as nothing
    // changes them while the lines are parsed.
    std::uint64_t GetParsePass() const { return ColorRoom.ParsePass; }
    // Up to Line plus a look-ahead of 100 lines.
    Integer ParseToLine(Integer Line, bool Force);
    void GetLineAttributes(Integer Line, std::string& S);
    // The same colours where the line keeps them, not copied: valid until
    // the text or its colours change.
    std::string_view GetLineColors(Integer Line);
    // The same, with the line's text as it stands once it is parsed, in one
    // look: a writer going through every line asked for each apart.
    std::string_view GetLineColors(Integer Line, std::string_view& Text);
    void GetDisplayAttributes(Integer Line, std::string& S);
    // The style for text typed at P (URL bytes are stepped over).
    Byte GetAttributeAt(TTextPos P);
    // Re-colours an edited line; true when the following lines need it too.
    bool ReparseLine(Integer Line);
    void ReparseAll();
    virtual void ParserChanged(TObject* Parser, Integer Code, Integer Param);
    virtual void DoAfterParse(Integer Line, std::string_view Text, std::string& ColorString);

    // --- Tabs, delimiters, brackets ---------------------------------------
    const std::string& GetTabStops() const { return TabsRoom.TabStopsText; }
    // "Invalid Tab Rack" for a bad rack (the stops stay as they were).
    void SetTabStops(const std::string& Value);
    const TTabStops& GetTabRack() const { return TabsRoom.TabRack; }
    // Whether the line's text holds a tab, remembered by the store between
    // changes, so that a search need not scan each line for one.
    bool LineHoldsTab(Integer Line) const;
    const std::string& GetDelimeters() const { return TabsRoom.Delimeters; }
    void SetDelimeters(const std::string& Value);
    const TDelimiterSet& GetDelimiterSet() const { return TabsRoom.DelimiterSet; }

    // Lines[Line] as views see it (tabs expanded); empty outside the range.
    std::string GetDisplayText(Integer Line) const;
    // The same as a search reads it, without a copy: a line without tabs as
    // the store keeps it, one with tabs from the copy of its expansion kept
    // until the store changes (TTabLineCopy). Valid until the next call or
    // the next change.
    std::string_view GetSearchLine(Integer Line) const;
    // How many times GetSearchLine expanded a line (for tests).
    std::size_t GetSearchLineExpansions() const { return SearchRoom.LineCopy.GetExpansions(); }
    void GetDisplayLine(Integer Line, bool ShowSymbols, std::string& S, char TabChar, char SpaceChar) const;
    TCharIndex DisplayPosToCharPos(std::string_view Text, TDisplayColumn Pos) const;
    bool IsDelimiter(std::string_view S, Integer Pos) const { return TabsRoom.DelimiterSet.IsDelimiter(S, Pos); }
    TWordBounds GetWordBounds(TTextPos P, TWordSelectionType Kind) const;
    std::string GetWordAtCursor() const;
    virtual bool IsSyntaxParserClass() const;
    void MatchBracketForward();
    void MatchBracketBackward();
    void MatchBracket();

    // --- Global options and code templates (memo_source_templates.cpp) ----
    TMemoCodeTemplates* GetCodeTemplates() const { return CodeTemplates.get(); }
    void SetCodeTemplates(TMemoCodeTemplates* Value);
    // "None" at first; only names registered as template sets are taken.
    const std::string& GetTemplatesType() const { return TemplatesType; }
    void SetTemplatesType(const std::string& Value);
    bool GetUseGlobalOptions() const { return UseGlobalOptions; }
    // Switching on takes the global text-source options at once.
    virtual void SetUseGlobalOptions(bool Value);
    // Copies the global text-source options into this source's settings.
    void TakeGlobalOptions();

    // --- Views -------------------------------------------------------------
    // The view that last had the focus; only it scrolls to the cursor. The
    // source asks for its removal notice, which clears the field.
    TComponent* GetActiveMemo() const { return ActiveMemo; }
    void SetActiveMemo(TComponent* Value);
    // Set when an edit took the typing attribute from the text: the view then
    // clears it instead of resetting DefaultAttribute after the change.
    bool GetUseDefaultAttribute() const { return ColorRoom.UseDefaultAttribute; }
    void SetUseDefaultAttribute(bool Value) { ColorRoom.UseDefaultAttribute = Value; }
    // Published, never stored.
    std::string GetVersion() const;

    // --- Search and replace (memo_source_search.cpp, memo_source_replace.cpp,
    //     memo_source_search_dialogs.cpp) -----------------------------------
    // The process-wide options every source searches with.
    TSearchOptions* GetSearchOptions() const;
    // A new search from the options: True when found.
    virtual bool FindNext();
    // A new replace run from the options: True when anything was replaced.
    virtual bool ReplaceText();
    // Repeats the last search or replace, going on from the cursor.
    virtual bool SearchAgain();
    void SearchAgainCommand() { SearchAgain(); }
    void ReplaceTextCommand() { ReplaceText(); }
    void ToggleCaseSensitive();
    void ToggleRegularExpr();
    virtual void ShowFindDialog();
    virtual void ShowReplaceDialog();
    virtual TCustomForm* CreateFindDialog();
    // nil for a read-only source.
    virtual TCustomForm* CreateReplaceDialog();
    virtual TCustomForm* CreateSearchReplaceForm();
    void GotoLineDialog();
    // True when OnSearchException took the error, so the caller shows nothing.
    virtual bool HandleSearchException(const Exception& Error);
    virtual void DoBeforeFindReplace(bool IsReplace);
    // The last match: (start column, line, start + length, line + 1);
    // emptied by every outermost update.
    TRect GetFoundRect() const { return SearchRoom.FoundRect; }
    TRect GetOldFoundRect() const { return SearchRoom.OldFoundRect; }
    Integer GetReplacedCount() const { return SearchRoom.ReplacedCount; }
    // The source whose search dialog is open, else the source of the editor
    // that last had the focus (the modeless search form works on it), or nil.
    static TCustomMemoSource* GetDialogSource();
    static void SetDialogSource(TCustomMemoSource* Source);

    TSearchExceptionEvent OnSearchException;
    TCreateDialogEvent OnCreateDialog;
    TBeforeFindReplaceEvent OnBeforeFindReplace;

    // --- Events set by views ----------------------------------------------
    TGetLineHeightEvent OnGetLineHeight;
    TAfterParseEvent OnAfterParse;
    TGetBackupNameEvent OnGetBackupName;
    TNavigateEvent OnNavigate;
    TGetSelectionTypeEvent OnGetSelectionType;
    TStringsEvent OnPasteFromClipboard;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void NotifyViews(Integer FirstLine, Integer LastLine);

    virtual void ClearUndo();
    virtual void ClearRedo();
    virtual void ClearTempHighlight();
    void ClearBookmarksAndHiddenLines();
    // Tracked positions follow a line break at P / the joining of line
    // P.Line with the next after its text was deleted.
    void ShiftPositionsForBreak(TTextPos P);
    void ShiftPositionsForJoin(TTextPos P);
    virtual void ResetPositions();
    // Records the colour bytes a colour change replaced (document-data
    // colour strings only).
    void RecordAttributeChange(const std::string& OldBytes, Integer Line, Integer Position);

    // Sets the cursor as it is, without the cursor rules or an update.
    void PlaceCursor(TTextPos P) { Cursor = P; }
    // Sets the selection as it is, without an update of its own.
    void PlaceSelection(TSelectionType Type, TTextPos ATopLeft, TTextPos ABottomRight)
    {
        BlockRoom.PlaceSelection(Type, ATopLeft, ABottomRight);
    }
    // Replaces the bytes at Position of a line's colour string when they
    // differ, recording the old ones.
    void ReplaceColorBytes(std::string_view NewBytes, std::string& ColorString, Integer Position, Integer Line);

public:
    // Empties the undo and redo lists; never throws.
    void ClearUndoLists() noexcept;

private:
    friend class TExternalStrings;
    friend class TSelectionStrings;
    friend class TTrackedPosition;

    // What an edit did, for the positions that follow edits.
    enum class TShiftKind : Byte { skInsert = 1, skBreak = 2, skJoin = 3, skDelete = 4 };
    void ShiftPositions(TShiftKind Kind, TTextPos At, Integer Value);
    // A template, so that the few positions an edit shifts cost no call
    // through a function object: every primitive of an undo runs it.
    template <class Shift>
    void ForEachShiftedPosition(Shift&& S);
    void ShiftPosition(TTextPos& P, bool IsTopLeft, TShiftKind Kind, TTextPos At, Integer Value) const;

    // Cursor helpers.
    // DisplayPosToCharPos on line Line's text, without walking a line that
    // holds no tab.
    TCharIndex LineCharPos(Integer Line, TDisplayColumn Pos) const;
    Integer DisplayLength(Integer Line) const;
    Integer TrimmedDisplayLength(Integer Line) const;
    // FirstNonBlank of the line as shown, without copying a line that holds
    // no tab.
    Integer DisplayIndentEnd(Integer Line) const;
    void TrimLineLeft(Integer Line);
    // An empty document has no lines: an edit that leaves its only line
    // empty takes the line with it, as inserting into it makes the line.
    void DropLoneEmptyLine();
    void RevealLine(Integer Line);
    void MoveCursorTo(TTextPos P);
    bool InTabExpansion(Integer Line, TDisplayColumn Column, TDisplayColumn& Start, TDisplayColumn& End) const;
    void TabAwareLeft();
    void ExtendSelectionAround(TSelectionType SelType, TTextPos From, bool AtCorner);

    // Primitive helpers.
    bool StoresColors() const;
    // ReparseLine for the line an edit primitive changed, which may leave
    // it to be coloured when asked for.
    bool ReparseEditedLine(Integer Line);
    bool LineEditable(Integer Line) const;
    void MoveLineMarks(TStringItem& From, TStringItem& To);
    void MergeLineMarks(const TStringItem& From, TStringItem& To);
    void InsertPadded(TStringItem& Item, std::string& Raw, Integer Pad, Byte Attr);
    void UpdateMaxLineAfterInsert(Integer Line, bool Changed, Integer Width = -1);
    void RemeasureLine(Integer Line);
    void MaxLineAfterJoin(Integer Line);
    void MaxLineAfterBreak(Integer Line);
    void RecomputeMaxLine();
    Integer MeasureLine(Integer Line) const;
    void DeleteCharsAt(Integer Count);
    void SplitTabAtCursor();
    // Empty lines appended up to the cursor line, recorded so that undoing
    // the edit made there takes them away again.
    void AppendLinesToCursor();
    // The records Write makes, as made Offset display columns right of the
    // cursor: inside an undo block, a move there before them and one back
    // after them, so that undoing them goes there and returns.
    template <class Write>
    void RecordAtOffset(Integer Offset, Write&& W);
    void RecordDeletion(std::string Text, std::string_view Colors);

    // Runs of whole lines (memo_source_line_runs.cpp): lines that go out or
    // come in as one splice and one undo record, doing what the per-line
    // primitives would.
    bool RunMovable(Integer First, Integer Last) const;
    // Lines First..First+Count-1 go, the line after them taking their marks,
    // as deleting each line's text and joining the next onto it would.
    void RemoveLineRun(Integer First, Integer Count);
    // Next, the line after such a run, takes the run's line marks; Run
    // keeps Next's own to give them back.
    void TakeRunMarks(TStringItem& Next, Integer First, Integer Count, TLineRun& Run);
    // The lines of Run come in before line First, as breaking it at column
    // 0 and typing each line would; a run taken out by RemoveLineRun gets
    // its marks back.
    void InsertLineRun(Integer First, TLineRun& Run);
    // Keeps a line's colours only while its start state is the end state
    // of the line above.
    void CheckParseChain(Integer Line);
    bool PasteAsRun(Integer First, const std::vector<std::string_view>& Lines,
                    const std::vector<std::string_view>* Colors);

    // Undo helpers.
    TUndoRecord* NewUndoRecord(TUndoKind Kind, Integer Weight = 1)
    {
        return UndoRoom.NewUndoRecord(Kind, Weight, UpdateRoom.ChangeCode);
    }
    void RecordMove(Integer LineDelta, Integer CharDelta)
    {
        UndoRoom.RecordMove(LineDelta, CharDelta, UpdateRoom.ChangeCode);
    }
    void ApplyInverse(TUndoRecord& R);
    void MoveAsRecorded(Integer LineDelta, Integer CharDelta, bool LimitEOL);
    void UndoColorChange(const TUndoRecord& R);
    // Replace-all's one record per changed line (memo_source_line_edit.cpp).
    TUndoRecord* LineEditRecord(const TSearchOptions& Search, Integer Line, Integer Count);
    TUndoRecord& StartLineRecord(Integer Line);
    bool ServesLineRecord(const TSearchOptions& Search, Integer Line, Integer Count) const;
    bool ServesBackward(const TSearchOptions& Search) const;
    bool JoinsLineRecord(const TSearchOptions& Search, const TSourceSearchRoom::TMatch& Found) const;
    void JoinLineRecord(Integer Line);
    TUndoRecord& LineRecordFrom(Integer Line, TTextPos Origin, Integer Weight);
    void UndoLineEdit(TUndoRecord& R);
    void PrefetchLineEdit(const TUndoList& List, Integer Index) const;
    void PutLineBack(Integer Line, std::string_view Text, std::string_view Colors);
    using TAbsorb = TSourceUndoRoom::TAbsorb;
    void SetModifiedValue(bool Value);
    void RunUndo(bool IsRedo);

    // Bookmark and block helpers.
    void RepaintLine(Integer Line);
    void UpdateBlockChildren(Integer Header);
    void ExpandCollapsedAbove(Integer Line);

    // Block helpers.
    void DeleteStreamLines();
    void DeleteColumnsOfLines();
    void FinishBlockOperation();
    void InsertBlockViews(std::vector<std::string_view> Lines, bool ColumnMode);
    void InsertBlockLines(const std::vector<std::string_view>& Lines, const std::vector<std::string_view>* Colors,
                          bool ColumnMode);
    void InsertColumnLines(const std::vector<std::string_view>& Lines, const std::vector<std::string_view>* Colors,
                           bool ColumnMode);
    void InsertStreamLines(const std::vector<std::string_view>& Lines,
                           const std::vector<std::string_view>* Colors);
    std::vector<std::string> SelectedParts(bool Raw) const;
    std::string SelectedClipboardText() const;
    bool CopyOrMoveToCursor(bool Move);

    // Command helpers.
    Integer PreviousIndentColumn(Integer Line, Integer Column) const;
    Integer SmartTabTarget(Integer Stop, Integer Column, Integer Line);
    void AutoIndentBreak();
    void OverwriteEnter();
    void BlockTransform(Integer Code, std::string (*Transform)(const std::string&, const TCustomMemoSource&));
    const std::string& GetPendingTabString() const { return PendingTabString; }
    void RewriteBlockLine(Integer Line, Integer StartCol, Integer EndCol, const std::string& Part,
                          const std::string& NewPart, const std::string* Colors);
    std::vector<std::string> SelectedColors();
    template <class Select, class Action>
    void WordCommand(Integer Code, Select&& S, Action&& A, bool Restore);
    void SelectToNextWord();

    void ExpandTabs(TObject* Sender, std::string& S);
    // Cursor (0, 0) and no selection, also in what a safe update restores.
    void DropSelectionAndCursor();
    void ComputeMaxLineLength();
    void ParseOneLine(Integer Line, Integer& State, Integer& Changed);
    void ColorLineWithoutParser(Integer Line);
    void MarkUrls(Integer Line, std::string_view Text, std::string& Colors);
    TLineStore& Store() { return LineStore; }
    void RestoreSafeUpdate();
    void ReportSelectionChange();
    void ReportFoundTextChange();
    void SetOverwriteMode(bool Value);
    TTextPos BracketPosition() const;
    void MatchBracketWith(bool (*Find)(const class TBracketText&, TTextPos, bool, TTextPos&));

    // Search helpers.
    using TMatch = TSourceSearchRoom::TMatch;
    bool SearchStep(TMatch& Found, bool Place = true);
    bool FindMatch(TMatch& Found, bool Place);
    bool SearchLines(TMatch& Found);
    void ReportSearchError(const std::string& Message, bool Raise);
    void MarkFound(const TMatch& Found);
    void PlaceMatch(const TMatch& Found);
    bool ReplaceOne();
    bool ReplacesUnseen(const TSearchOptions& Search) const;
    bool ScansOnUnseen(const TSearchOptions& Search) const;
    bool ReplaceNextUnseen(const TSearchOptions& Search, TSourceSearchRoom::TLookAhead& Ahead);
    void ReplaceLineRun(const TMatch& First, TSourceSearchRoom::TLookAhead& Ahead, Integer End = -1);
    bool RunsInSelection(const TSearchOptions& Search, const TMatch& Found);
    bool RunsOnMask(const TSearchOptions& Search) const;
    bool RunsOnTabLine(const TSearchOptions& Search, const TMatch& Found) const;
    void ReplaceTabLineRun(const TMatch& First);
    bool RunsBackward(const TSearchOptions& Search) const;
    void ReplaceBackwardRun(const TMatch& First);
    void WriteRunText(Integer Line);
    void WriteRunColors(Integer Line);
    void ReplaceMatch(const TMatch& Found, bool Joined = false, const TSourceSearchRoom::TRunStep* Step = nullptr);
    bool CanReplaceInPlace(Integer Line, Integer Length) const;
    void ReplaceCharsAt(Integer Count, std::string_view With, Integer Before, const TSourceSearchRoom::TRunStep* Step);
    TDisplayColumn ColumnAfter(Integer Line, TDisplayColumn Column, std::size_t Count) const;
    void ReplaceAllMatches();
    bool ReplaceRun();
    void SeedSearchOptions();
    void CloseReplaceLevels();
    void ForgetDialogSource() noexcept;

    std::unique_ptr<TInternalStrings> InternalStrings;
    TLineStore& LineStore; // InternalStrings' store, which lives as long as the source
    std::unique_ptr<TExternalStrings> Lines;
    std::unique_ptr<TSelectionStrings> SelectionStrings;
    std::unique_ptr<TNotifierList> Notifiers;

    TStringsOptions Options = DefaultStringsOptions;
    TSourceTabsRoom TabsRoom;
    Integer SpacesInTab = 8;
    Integer BlockIndent = 1;
    TOutFormatType OutFormat = ofWindows;
    bool ReadOnly = false;
    bool Modified = false;
    bool KeepTrailingBlanks = false;
    bool QuickLoad = false;
    std::string ObjectName;
    std::string OldObjectName;
    std::unique_ptr<TMemoCodeTemplates> CodeTemplates;
    std::string TemplatesType = "None";
    bool UseGlobalOptions = false;

    // The rooms, and what belongs to no one group.
    TSourceUpdateRoom UpdateRoom;
    bool GotoBookmarkFlag = false;
    bool ManualPosition = false;
    // Set while a replace run or an undo places the cursor: it goes to the
    // very column asked for, also inside a tab's expansion under
    // soCursorAlwaysOnTabs, since the next search starts there and a
    // replayed move must land where it was recorded.
    bool ExactCursor = false;
    bool MemoGetIndent = false;
    TComponent* ActiveMemo = nullptr;

    TTextPos Cursor;
    TSourceBlockRoom BlockRoom;
    std::vector<TTrackedPosition*> TrackedPositions;

    TSourceUndoRoom UndoRoom;
    Integer InsertedLength = 0;
    TSourceMarkRoom MarkRoom;
    // The text Tab or Shift+Tab over several lines indents or unindents by.
    std::string PendingTabString;
    TSourceLongestLineRoom LongestLineRoom;
    TSourceColorRoom ColorRoom;
    TSourceSearchRoom SearchRoom;
};

// Opens an update on construction and closes it on destruction, so that an
// exception never leaves one open. Close() ends it early and lets a
// failure of the closing notice reach the caller.
class TMemoUpdate {
public:
    TMemoUpdate(TCustomMemoSource& Source, Integer Code, bool Safe = false);
    TMemoUpdate(const TMemoUpdate&) = delete;
    TMemoUpdate& operator=(const TMemoUpdate&) = delete;
    ~TMemoUpdate();
    void Close();

private:
    TCustomMemoSource* Source;
};

template <class Write>
void TCustomMemoSource::RecordAtOffset(Integer Offset, Write&& W)
{
    if (Offset == 0) {
        W();
        return;
    }
    BeginUndoBlock();
    if (TUndoRecord* record = NewUndoRecord(ukMove))
        record->Int2 = Offset;
    W();
    if (TUndoRecord* record = NewUndoRecord(ukMove))
        record->Int2 = -Offset;
    EndUndoBlock();
}

// Stream corners and every tracked copy follow the edit; the corners of a
// column block stay where they are.
template <class Shift>
void TCustomMemoSource::ForEachShiftedPosition(Shift&& S)
{
    if (BlockRoom.SelectionType != stBlock) {
        S(BlockRoom.TopLeft, true);
        S(BlockRoom.BottomRight, false);
    }
    for (TTrackedPosition* tracked : TrackedPositions)
        S(tracked->Pos, false);
    if (UpdateRoom.SafeUpdate) {
        S(UpdateRoom.SavedTopLeft, false);
        S(UpdateRoom.SavedBottomRight, false);
        S(UpdateRoom.SavedCursor, false);
    }
}

template <class Move>
void TCustomMemoSource::ExtendSelection(TSelectionType SelType, Move&& M)
{
    FilterSelectionType(SelType);
    TMemoUpdate update(*this, ChangeCode::ExtendSelection);
    const TTextPos from = Cursor;
    const bool atCorner = HasSelection() && IsAtSelectionCorner(from);
    M();
    ExtendSelectionAround(SelType, from, atCorner);
    update.Close();
}
