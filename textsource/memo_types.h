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

// Change codes: the operation an outermost update stands for. Undo records
// carry it and Undo groups by it.
namespace ChangeCode {
constexpr Integer MoveCursor = 2;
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
