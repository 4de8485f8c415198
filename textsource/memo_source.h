// The text source as components stream it: TCustomMemoSource with its
// properties published. It adds no behaviour of its own.
#pragma once

#include "platform/classes/typinfo.h"
#include "textsource/text_source.h"

PUBLISH_ENUM(TStringsOption, soBackUnindents, soGroupUndo, soBeyondFileEnd, soForceCutCopy, soAutoIndent,
             soSmartTab, soFindTextAtCursor, soCreateBackups, soPersistentBlocks, soOverwriteBlocks, soLimitEOL,
             soUseTabCharacter, soCursorOnTabs, soOptimalFill, soSelectFoundText, soExcludeReadOnlyLines,
             soCursorAlwaysOnTabs, soUsePrevIndent, soRetainColumn)
PUBLISH_ENUM(TBlockOption, bkStreamSel, bkBlockSel, bkNone, bkBoth)
PUBLISH_ENUM(TOutFormatType, ofWindows, ofMac, ofUnix)

class TMemoSource : public TCustomMemoSource {
    DECLARE_CLASS(TMemoSource, TCustomMemoSource)
    DECLARE_PUBLISHED(TMemoSource)
public:
    using TCustomMemoSource::TCustomMemoSource;

    // Lines as the stream sees them: a string list.
    TStrings* GetLinesAsStrings() const;
};
