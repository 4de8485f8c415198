// The selection commands that the key maps and views bind.
#include "platform/system/cleanup_on_throw.h"
#include "textsource/text_source.h"

void TCustomMemoSource::SelectLeft()
{
    // Each stream command passes stStream and each column command passes stBlock, together with a
    // lambda that performs the cursor move; ExtendSelection receives both, so a single move
    // routine serves both kinds of selection.
    ExtendSelection(stStream, [this] { CursorLeft(); });
}

void TCustomMemoSource::SelectRight()
{
    ExtendSelection(stStream, [this] { CursorRight(); });
}

void TCustomMemoSource::SelectUp()
{
    ExtendSelection(stStream, [this] { CursorUp(); });
}

void TCustomMemoSource::SelectDown()
{
    ExtendSelection(stStream, [this] { CursorDown(); });
}

void TCustomMemoSource::SelectColumnLeft()
{
    ExtendSelection(stBlock, [this] { CursorLeft(); });
}

void TCustomMemoSource::SelectColumnRight()
{
    ExtendSelection(stBlock, [this] { CursorRight(); });
}

void TCustomMemoSource::SelectColumnUp()
{
    ExtendSelection(stBlock, [this] { CursorUp(); });
}

void TCustomMemoSource::SelectColumnDown()
{
    ExtendSelection(stBlock, [this] { CursorDown(); });
}

void TCustomMemoSource::SelectToLineStart()
{
    // These commands move the cursor by a whole line, document or word instead of by one step, but
    // the selection is extended in the same way as in the single-step commands above.
    ExtendSelection(stStream, [this] { LineStart(); });
}

void TCustomMemoSource::SelectToLineEnd()
{
    ExtendSelection(stStream, [this] { LineEnd(); });
}

void TCustomMemoSource::SelectToDocumentStart()
{
    ExtendSelection(stStream, [this] { DocumentStart(); });
}

void TCustomMemoSource::SelectToDocumentEnd()
{
    ExtendSelection(stStream, [this] { DocumentEnd(); });
}

void TCustomMemoSource::SelectColumnToLineStart()
{
    ExtendSelection(stBlock, [this] { LineStart(); });
}

void TCustomMemoSource::SelectColumnToLineEnd()
{
    ExtendSelection(stBlock, [this] { LineEnd(); });
}

void TCustomMemoSource::SelectColumnToDocumentStart()
{
    ExtendSelection(stBlock, [this] { DocumentStart(); });
}

void TCustomMemoSource::SelectColumnToDocumentEnd()
{
    ExtendSelection(stBlock, [this] { DocumentEnd(); });
}

void TCustomMemoSource::SelectWordLeft()
{
    ExtendSelection(stStream, [this] { WordLeft(); });
}

void TCustomMemoSource::SelectWordRight()
{
    ExtendSelection(stStream, [this] { WordRight(); });
}

void TCustomMemoSource::SelectColumnWordLeft()
{
    ExtendSelection(stBlock, [this] { WordLeft(); });
}

void TCustomMemoSource::SelectColumnWordRight()
{
    ExtendSelection(stBlock, [this] { WordRight(); });
}

void TCustomMemoSource::SelectStreamMode()
{
    // This switches the selection to stream mode without moving the cursor, because the
    // one-argument ExtendSelection passes an empty move lambda.
    ExtendSelection(stStream);
}

void TCustomMemoSource::SelectColumnMode()
{
    ExtendSelection(stBlock);
}

void TCustomMemoSource::Deselect()
{
    // SetSelectionType returns early when the type is already stNone. Otherwise stNone passes
    // FilterSelectionType's switch unchanged, and only the OnGetSelectionType handler can alter
    // it.
    SetSelectionType(stNone);
}

void TCustomMemoSource::MarkBlockBegin()
{
    TMemoUpdate update(*this, ChangeCode::MarkBlockBegin);
    // Only the top-left corner is set here and it is not ordered against BottomRight. A position
    // with no selection yet becomes a stream selection.
    BlockRoom.TopLeft = Cursor;
    if (!HasSelection())
        BlockRoom.SelectionType = stStream;
    update.Close();
}

void TCustomMemoSource::MarkBlockEnd()
{
    TMemoUpdate update(*this, ChangeCode::MarkBlockEnd);
    BlockRoom.BottomRight = Cursor;
    if (!HasSelection())
        BlockRoom.SelectionType = stStream;
    update.Close();
}

void TCustomMemoSource::GotoBlockBegin()
{
    if (HasSelection())
        SetCursorPos(BlockRoom.TopLeft);
}

void TCustomMemoSource::GotoBlockEnd()
{
    if (HasSelection())
        SetCursorPos(BlockRoom.BottomRight);
}

void TCustomMemoSource::SelectAll()
{
    // When the block option forbids every selection, nothing is selected and no update is opened.
    if (BlockRoom.BlockOption == bkNone)
        return;
    TMemoUpdate update(*this, ChangeCode::SelectAll);
    // The counter stays raised across the four steps below. The cleanup lowers it only if a step
    // throws, so on the normal path it is lowered after the scope.
    ++BlockRoom.SkipClearSelection;
    {
        const TCleanupOnThrow lower([this] { --BlockRoom.SkipClearSelection; });
        // The type is cleared first so that MarkBlockBegin finds no selection and sets a stream
        // selection afresh.
        BlockRoom.SelectionType = stNone;
        DocumentStart();
        MarkBlockBegin();
        DocumentEnd();
        MarkBlockEnd();
    }
    --BlockRoom.SkipClearSelection;
    update.Close();
}

void TCustomMemoSource::SelectLine()
{
    TMemoUpdate update(*this, ChangeCode::SelectLine);
    // The selection ends at column 0 of the next line, so the whole line is selected, including
    // its break.
    SetSelection(stStream, {TDisplayColumn(0), Cursor.Line}, {TDisplayColumn(0), Cursor.Line + 1});
    update.Close();
}

void TCustomMemoSource::SelectWord()
{
    SelectWordEx(wsWordOnly);
}

void TCustomMemoSource::SelectWordEx(TWordSelectionType Kind)
{
    TMemoUpdate update(*this, ChangeCode::SelectWord);
    BlockRoom.SelectionType = stNone;
    const TWordBounds bounds = GetWordBounds(Cursor, Kind);
    // Bounds are read as 1-based character positions. For example, Start 3 and End 6 select
    // display columns 2 to 6 and leave the cursor at character position 6. Invalid bounds leave
    // the selection cleared.
    if (bounds.Start < bounds.End || (bounds.Start == bounds.End && bounds.Start > 0)) {
        SetCursorCharPos(bounds.End);
        SetSelection(stStream, {TDisplayColumn(bounds.Start - 1), Cursor.Line},
                     {TDisplayColumn(bounds.End), Cursor.Line});
    }
    update.Close();
}
