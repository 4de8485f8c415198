// Types shared by the text source and its views: options, update-state
// bits, change codes, output formats and selection kinds.
#pragma once

#include "foundation/flag_set.h"
#include "platform/classes/types.h"

enum class TStringsOption : Cardinal {
    soBackUnindents = 0x1,
    soGroupUndo = 0x2,
    soBeyondFileEnd = 0x4,
    soForceCutCopy = 0x8,
    soAutoIndent = 0x10,
    soSmartTab = 0x20,
    soFindTextAtCursor = 0x40,
    soCreateBackups = 0x80,
    soPersistentBlocks = 0x100,
    soOverwriteBlocks = 0x200,
    soLimitEOL = 0x400,
    soUseTabCharacter = 0x800,
    soCursorOnTabs = 0x1000,
    soOptimalFill = 0x2000,
    soSelectFoundText = 0x4000,
    soExcludeReadOnlyLines = 0x8000,
    soCursorAlwaysOnTabs = 0x10000,
    soUsePrevIndent = 0x20000,
    soRetainColumn = 0x40000,
};
using TStringsOptions = TFlagSet<TStringsOption>;
using enum TStringsOption;
constexpr TStringsOptions DefaultStringsOptions = TStringsOptions::FromBits(635);

// What an update changed, read by the views in their change handler.
enum class TMemoState : Word {
    msCursorMoved = 0x1,
    msTextChanged = 0x2,
    msUndoRedo = 0x4,
    msRepaintLines = 0x8,
    msOverwriteMode = 0x10,
    msLineCount = 0x20,
    msModified = 0x40,
    msFoundText = 0x80,
    msObjectName = 0x100,
    msReparseAll = 0x400,
    msReadOnly = 0x800,
};
using TMemoStates = TFlagSet<TMemoState>;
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
