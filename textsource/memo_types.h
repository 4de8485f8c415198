// Types shared by the text source and its views: options, update-state
// bits, change codes, output formats and selection kinds.
#pragma once

#include "platform/classes/set.h"
#include "platform/classes/types.h"

// Ordinal n is bit 1 << n of the option word (soBackUnindents 0x1 ...).
enum class TStringsOption : Byte {
    soBackUnindents,
    soGroupUndo,
    soBeyondFileEnd,
    soForceCutCopy,
    soAutoIndent,
    soSmartTab,
    soFindTextAtCursor,
    soCreateBackups,
    soPersistentBlocks,
    soOverwriteBlocks,
    soLimitEOL,
    soUseTabCharacter,
    soCursorOnTabs,
    soOptimalFill,
    soSelectFoundText,
    soExcludeReadOnlyLines,
    soCursorAlwaysOnTabs,
    soUsePrevIndent,
    soRetainColumn,
};
using TStringsOptions = TSet<TStringsOption>;
using enum TStringsOption;
constexpr TStringsOptions DefaultStringsOptions = TStringsOptions::FromBits(635);

// What an update changed, read by the views in their change handler.
// Ordinal n is bit 1 << n of the 16-bit state word; 9 (0x200) is never set.
enum class TMemoState : Byte {
    msCursorMoved = 0,
    msTextChanged = 1,
    msUndoRedo = 2,
    msRepaintLines = 3,
    msOverwriteMode = 4,
    msLineCount = 5,
    msModified = 6,
    msFoundText = 7,
    msObjectName = 8,
    msReparseAll = 10,
    msReadOnly = 11,
};
using TMemoStates = TSet<TMemoState>;
using enum TMemoState;
// Everything but a text change: a full refresh neither marks the document
// modified nor clears the redo list.
constexpr TMemoStates FullRefreshStates = TMemoStates::FromBits(0x57D);

enum class TOutFormatType : Byte { ofWindows, ofMac, ofUnix };
using enum TOutFormatType;

enum class TSelectionType : Byte { stNone, stStream, stBlock };
using enum TSelectionType;

// Which selections a source allows (its BlockOption).
enum class TBlockOption : Byte { bkStreamSel, bkBlockSel, bkNone, bkBoth };
using enum TBlockOption;

// A line as the header of a collapsible block.
enum class TLineBlockState : Byte { lbCollapsed, lbExpanded, lbNone };
using enum TLineBlockState;

// Change codes: the operation an outermost update stands for. Undo records
// carry it and Undo groups by it.
namespace ChangeCode {
constexpr Integer MoveCursor = 2;
constexpr Integer JoinLines = 3;
constexpr Integer BreakLine = 4;
constexpr Integer InsertText = 5;
constexpr Integer DeleteChars = 6;
constexpr Integer Backspace = 8;
constexpr Integer DeleteToLineStart = 10;
constexpr Integer MarkBlockBegin = 11;
constexpr Integer MarkBlockEnd = 12;
constexpr Integer SelectionType = 13;
constexpr Integer ExtendSelection = 16;
constexpr Integer SelectionRect = 17;
constexpr Integer SelectAll = 18;
constexpr Integer SelectLine = 19;
constexpr Integer Cut = 20;
constexpr Integer InsertBlock = 21;
constexpr Integer DeleteSelection = 22;
constexpr Integer MoveBlock = 23;
constexpr Integer UpperCaseBlock = 25;
constexpr Integer LowerCaseBlock = 26;
constexpr Integer ToggleCaseBlock = 27;
constexpr Integer SelectWord = 30;
constexpr Integer SetSelection = 31;
constexpr Integer DeleteWordRight = 33;
constexpr Integer DeleteWordLeft = 34;
constexpr Integer LowerCaseWord = 35;
constexpr Integer UpperCaseWord = 36;
constexpr Integer InsertTextBlock = 39;
constexpr Integer EnterKey = 40;
constexpr Integer SetBookmark = 45;
constexpr Integer ClearBookmark = 46;
constexpr Integer TabKey = 52;
constexpr Integer LineState = 53;
constexpr Integer CapitalizeWord = 62;
constexpr Integer CapitalizeBlock = 64;
constexpr Integer IndentBlock = 65;
constexpr Integer UnindentBlock = 66;
constexpr Integer QuoteBlock = 67;
constexpr Integer LineHighlight = 68;
constexpr Integer CopyBlock = 69;
constexpr Integer BlockState = 73;
constexpr Integer LinesInsert = 39;
constexpr Integer LinesDelete = 9;
constexpr Integer ResetPositions = 47;
constexpr Integer LoadFromStream = 48;
constexpr Integer SetModified = 49;
constexpr Integer AddNotifier = 50;
constexpr Integer SetObjectName = 56;
constexpr Integer ReparseAll = 57;
constexpr Integer LinesClear = 58;
constexpr Integer LinesPut = 59;
constexpr Integer LinesUpdate = 60;
constexpr Integer Loaded = 61;
constexpr Integer OverwriteMode = 41;
constexpr Integer ReadOnly = 70;
} // namespace ChangeCode
