// The document model behind every editor view: the lines, the update
// bookkeeping that turns each outermost update into one change notice per
// registered view, the colour strings filled lazily through a parser, and
// tab stops, delimiters and bracket matching. Cursor movement rules, undo,
// bookmarks, tracked positions and the editing commands build on it; where
// this class reaches them it calls a virtual seam that they override.
#pragma once

#include "foundation/notifier_list.h"
#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "textsource/delimiters.h"
#include "textsource/memo_types.h"
#include "textsource/string_item.h"
#include "textsource/tab_stops.h"
#include "textsource/text_coords.h"

#include <memory>
#include <string>
#include <string_view>

class TInternalStrings;
class TExternalStrings;
class TSelectionStrings;
class TSimpleParser;
class TStream;
class TStrings;

using TGetLineHeightEvent = TEvent<void(TObject* Sender, Integer Line, TStringItem* Item)>;
using TAfterParseEvent = TEvent<void(TObject* Sender, Integer Line, std::string_view Text, std::string& ColorString)>;
using TGetBackupNameEvent =
    TEvent<void(TObject* Sender, const std::string& FileName, std::string& BackFileName)>;

class TCustomMemoSource : public TComponent {
    DECLARE_CLASS(TCustomMemoSource, TComponent)
public:
    explicit TCustomMemoSource(TComponent* AOwner);
    ~TCustomMemoSource() override;

    // --- Lines and files --------------------------------------------------
    TExternalStrings* GetLines() const { return Lines.get(); }
    void SetLines(TStrings* Value);
    TSelectionStrings* GetSelectionStrings() const { return SelectionStrings.get(); }
    virtual TInternalStrings* GetInternalStrings() const { return InternalStrings.get(); }
    Integer GetLineCount() const;
    // nil outside 0..Count-1.
    TStringItem* GetLineItem(Integer Line) const;
    // The stored text (tabs unexpanded), without copying; valid until the
    // lines change. Empty outside the range.
    std::string_view GetLineText(Integer Line) const;

    virtual void LoadFromFile(const std::string& FileName);
    virtual void SaveToFile(const std::string& FileName);
    void LoadFromStream(TStream* Stream);
    void SaveToStream(TStream* Stream);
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

    Integer GetUpdateCount() const { return UpdateCount; }
    Integer GetChangeCode() const { return ChangeCode; }
    TMemoStates GetUpdateState() const { return UpdateState; }
    void SetUpdateState(TMemoStates Value) { UpdateState = Value; }
    Integer GetFirstChangedLine() const { return FirstChangedLine; }
    Integer GetLastChangedLine() const { return LastChangedLine; }
    Integer GetOldLineCount() const { return OldLineCount; }

    // --- Cursor and selection as this layer keeps them --------------------
    TTextPos GetCursor() const { return Cursor; }
    TSelectionType GetSelectionType() const { return SelectionType; }
    TTextPos GetTopLeft() const { return TopLeft; }
    TTextPos GetBottomRight() const { return BottomRight; }
    Integer GetSkipClearSelection() const { return SkipClearSelection; }
    bool GetGotoBookmarkFlag() const { return GotoBookmarkFlag; }

    // --- Document state ---------------------------------------------------
    TStringsOptions GetOptions() const { return Options; }
    void SetOptions(TStringsOptions Value);
    bool GetReadOnly() const { return ReadOnly; }
    void SetReadOnly(bool Value);
    bool GetModified() const { return Modified; }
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

    // One insert/overwrite mode for every source; a change notifies the
    // views of the source it went through.
    bool GetOverwriteMode() const;
    void SelectInsertMode();
    void SelectOverwriteMode();
    void ToggleOverwriteMode();

    void RequestMaxLineLength(bool Enable);
    Integer GetMaxLineLength() const { return MaxLineLength; }
    Integer GetMaxLineIndex() const { return MaxLineIndex; }

    // The default: "~" after the extension's dot, the extension cut to four
    // characters; OnGetBackupName may change it.
    virtual void GetBackupFileName(const std::string& FileName, std::string& BackupName);

    virtual bool AllowMemoMessage(TObject* Memo, TMessage& Message) { return true; }
    virtual void AttributesChanged() {}
    virtual void EscapePressed() {}
    virtual bool ReservedQuery() { return false; }

    // --- Colour strings (lazy parsing) ------------------------------------
    TSimpleParser* GetSyntaxParser() const { return SyntaxParser; }
    void SetSyntaxParser(TSimpleParser* Value);
    bool GetHighlightUrls() const { return HighlightUrls; }
    void SetHighlightUrls(bool Value);
    Integer GetDefaultParserState() const { return DefaultParserState; }
    void SetDefaultParserState(Integer Value) { DefaultParserState = Value; }
    Integer GetFirstUnparsedLine() const { return FirstUnparsedLine; }
    Integer GetDefaultAttribute() const { return DefaultAttribute; }
    void SetDefaultAttribute(Integer Value) { DefaultAttribute = Value; }

    // Parses From..To from the parse front; answers the line after the last
    // one whose end state changed (ParseChangedLine).
    Integer ParseRange(Integer From, Integer To, bool Force);
    // Up to Line plus a look-ahead of 100 lines.
    Integer ParseToLine(Integer Line, bool Force);
    void GetLineAttributes(Integer Line, std::string& S);
    void GetDisplayAttributes(Integer Line, std::string& S);
    // The style for text typed at P (URL bytes are stepped over).
    Byte GetAttributeAt(TTextPos P);
    // Re-colours an edited line; true when the following lines need it too.
    bool ReparseLine(Integer Line);
    void ReparseAll();
    virtual void ParserChanged(TObject* Parser, Integer Code, Integer Param);
    virtual void DoAfterParse(Integer Line, std::string_view Text, std::string& ColorString);

    // --- Tabs, delimiters, brackets ---------------------------------------
    const std::string& GetTabStops() const { return TabStopsText; }
    // "Invalid Tab Rack" for a bad rack (the stops stay as they were).
    void SetTabStops(const std::string& Value);
    const TTabStops& GetTabRack() const { return TabRack; }
    const std::string& GetDelimeters() const { return Delimeters; }
    void SetDelimeters(const std::string& Value);
    const TDelimiterSet& GetDelimiterSet() const { return DelimiterSet; }

    // Lines[Line] as views see it (tabs expanded); empty outside the range.
    std::string GetDisplayText(Integer Line) const;
    void GetDisplayLine(Integer Line, bool ShowSymbols, std::string& S, char TabChar, char SpaceChar) const;
    TCharIndex DisplayPosToCharPos(std::string_view Text, TDisplayColumn Pos) const;
    bool IsDelimiter(std::string_view S, Integer Pos) const { return DelimiterSet.IsDelimiter(S, Pos); }
    TWordBounds GetWordBounds(TTextPos P, TWordSelectionType Kind) const;
    std::string GetWordAtCursor() const;
    virtual bool IsSyntaxParserClass() const;
    void MatchBracketForward();
    void MatchBracketBackward();
    void MatchBracket();

    // --- Events set by views ----------------------------------------------
    TGetLineHeightEvent OnGetLineHeight;
    TAfterParseEvent OnAfterParse;
    TGetBackupNameEvent OnGetBackupName;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void NotifyViews(Integer FirstLine, Integer LastLine);

    // Seams for the editing layer: undo and redo, temporary highlights,
    // bookmarks and hidden lines, tracked positions and selection deletion
    // live there. This layer has none of them, so the bodies are empty.
    virtual void ClearUndo() {}
    virtual void ClearRedo() {}
    virtual void ClearTempHighlight() {}
    virtual void ClearBookmarksAndHiddenLines() {}
    // Tracked positions follow a line break at P / the joining of line
    // P.Line with the next after its text was deleted.
    virtual void ShiftPositionsForBreak(TTextPos P) {}
    virtual void ShiftPositionsForJoin(TTextPos P) {}
    virtual void ResetPositions();
    virtual void DeleteSelection() {}
    // Undo records the colour bytes a URL pass replaces in document-data
    // colour strings.
    virtual void RecordAttributeChange(const std::string& OldBytes, Integer Line, Integer Position) {}

    // Sets the cursor as it is (the cursor rules belong to the caller);
    // SetCursorPos does it in an update of its own.
    void PlaceCursor(TTextPos P) { Cursor = P; }
    void SetCursorPos(TTextPos P);
    void SetSelection(TSelectionType Type, TTextPos ATopLeft, TTextPos ABottomRight);
    // Replaces the bytes at Position of a line's colour string when they
    // differ, recording the old ones.
    void ReplaceColorBytes(const std::string& NewBytes, std::string& ColorString, Integer Position, Integer Line);

public:
    // Empties the undo and redo lists; never throws.
    void ClearUndoLists() noexcept;

private:
    friend class TExternalStrings;
    friend class TSelectionStrings;

    void ExpandTabs(TObject* Sender, std::string& S);
    // Cursor (0, 0) and no selection, also in what a safe update restores.
    void DropSelectionAndCursor();
    void ComputeMaxLineLength();
    void ParseOneLine(Integer Line, Integer& State, Integer& Changed);
    void ColorLineWithoutParser(Integer Line);
    void MarkUrls(Integer Line, TStringItem& Item);
    void RestoreSafeUpdate();
    void ReportSelectionChange();
    bool SelectionIsEmpty() const;
    void SetOverwriteMode(bool Value);
    TTextPos BracketPosition() const;
    void MatchBracketWith(bool (*Find)(const class TBracketText&, TTextPos, bool, TTextPos&));

    std::unique_ptr<TInternalStrings> InternalStrings;
    std::unique_ptr<TExternalStrings> Lines;
    std::unique_ptr<TSelectionStrings> SelectionStrings;
    std::unique_ptr<TNotifierList> Notifiers;

    TStringsOptions Options = DefaultStringsOptions;
    TTabStops TabRack;
    std::string TabStopsText = "9,17";
    TDelimiterSet DelimiterSet;
    std::string Delimeters;
    Integer SpacesInTab = 8;
    Integer BlockIndent = 1;
    TOutFormatType OutFormat = ofWindows;
    bool ReadOnly = false;
    bool Modified = false;
    bool KeepTrailingBlanks = false;
    bool QuickLoad = false;
    std::string ObjectName;
    std::string OldObjectName;

    // The current update.
    Integer UpdateCount = 0;
    Integer ChangeCode = 0;
    TMemoStates UpdateState;
    Integer FirstChangedLine = MaxInt;
    Integer LastChangedLine = -MaxInt;
    Integer OldLineCount = 0;
    bool OldModified = false;
    TSelectionType OldSelectionType = stNone;
    TTextPos OldTopLeft, OldBottomRight, OldCursor;
    bool SafeUpdate = false;
    TSelectionType SavedSelectionType = stNone;
    TTextPos SavedTopLeft, SavedBottomRight, SavedCursor;
    Integer SkipClearSelection = 0;
    bool GotoBookmarkFlag = false;

    TTextPos Cursor;
    TSelectionType SelectionType = stNone;
    TTextPos TopLeft, BottomRight;

    Integer MaxLineLength = 0;
    Integer MaxLineIndex = -1;
    bool NeedMaxLineLength = false;

    TSimpleParser* SyntaxParser = nullptr;
    bool HighlightUrls = false;
    bool InColorUpdate = false;
    bool InImport = false;
    Integer DefaultParserState = 0;
    Integer FirstUnparsedLine = 0;
    Integer ParseChangedLine = -1;
    Integer DefaultAttribute = -1;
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
