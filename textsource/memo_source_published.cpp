// The published properties of the text source, in stream order.
#include "foundation/simple_parser.h"
#include "platform/classes/strings.h"
#include "textsource/code_templates.h"
#include "textsource/memo_source.h"
#include "textsource/source_strings.h"

// Version can only be read and is not written to a stream.
BEGIN_PUBLISHED(TCustomMemoSource)
    PROPERTY_READONLY(Version, GetVersion).Stored(false),
END_PUBLISHED

TStrings* TMemoSource::GetLinesAsStrings() const
{
    // The Lines property reads through this getter, which returns the lines as TStrings.
    return GetLines();
}

// Properties are streamed in the order listed here; Default marks the values for BlockIndent,
// BlockOption, OutFormat, AllowUndo and UndoLimit, and the event properties name the same member
// for reading and writing.
BEGIN_PUBLISHED(TMemoSource)
    PROPERTY(Options, GetOptions, SetOptions),
    PROPERTY(SyntaxParser, GetSyntaxParser, SetSyntaxParser),
    PROPERTY(TabStops, GetTabStops, SetTabStops),
    PROPERTY(Delimeters, GetDelimeters, SetDelimeters),
    PROPERTY(Lines, GetLinesAsStrings, SetLines),
    PROPERTY(ReadOnly, GetReadOnly, SetReadOnly),
    PROPERTY(BlockIndent, GetBlockIndent, SetBlockIndent).Default(1),
    PROPERTY(SpacesInTab, GetSpacesInTab, SetSpacesInTab),
    PROPERTY(CodeTemplates, GetCodeTemplates, SetCodeTemplates),
    PROPERTY(TemplatesType, GetTemplatesType, SetTemplatesType),
    PROPERTY(HighlightUrls, GetHighlightUrls, SetHighlightUrls),
    PROPERTY(BlockOption, GetBlockOption, SetBlockOption).Default(bkBoth),
    PROPERTY(OutFormat, GetOutFormat, SetOutFormat).Default(ofWindows),
    PROPERTY(AllowUndo, GetAllowUndo, SetAllowUndo).Default(true),
    PROPERTY(UndoLimit, GetUndoLimit, SetUndoLimit).Default(0),
    PROPERTY(OnGetBackupName, OnGetBackupName, OnGetBackupName),
    PROPERTY(OnGetSelectionType, OnGetSelectionType, OnGetSelectionType),
    PROPERTY(OnPasteFromClipboard, OnPasteFromClipboard, OnPasteFromClipboard),
    PROPERTY(UseGlobalOptions, GetUseGlobalOptions, SetUseGlobalOptions),
END_PUBLISHED
