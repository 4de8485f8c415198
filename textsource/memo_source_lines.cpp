/*
 * Loads, saves and copies the text of a memo source, and measures its widest line. A file or
 * stream is read whole first, and then LoadText puts the text into the lines inside one update.
 * That update also resets the refresh state, the positions, the tracked positions and the cursor,
 * and clears undo on the way out. Saving hands SaveToStream to SafeSaveFile as the writer.
 * ComputeMaxLineLength takes a line's width from the line-height handler when one is set, and
 * otherwise from its tab-expanded length.
 */
#include "platform/classes/file_stream.h"
#include "platform/classes/safe_save.h"
#include "platform/system/cleanup_on_throw.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"
#include "textsource/tracked_position.h"

void TCustomMemoSource::LoadFromFile(const std::string& FileName)
{
    // The file is opened for reading, and other writers are shut out while it is read.
    TFileStream stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&stream);
}

void TCustomMemoSource::SaveToFile(const std::string& FileName)
{
    SafeSaveFile(FileName, [&](TStream* Stream) { SaveToStream(Stream); });
}

void TCustomMemoSource::LoadFromStream(TStream* Stream)
{
    // Read whole before anything changes: a read that fails leaves the
    // text, its undo and its cursor as they were, and a file's stream can
    // be read straight into the buffer the lines keep.
    LoadText(ReadRestOfStream(Stream));
}

void TCustomMemoSource::LoadText(std::string Text)
{
    // The guard's destructor clears the undo lists on every way out of LoadText, a throw included,
    // so no undo step outlives the replaced text.
    struct TClearUndoOnExit {
        TCustomMemoSource& Source;
        ~TClearUndoOnExit() { Source.ClearUndoLists(); }
    } clear{*this};
    TMemoUpdate update(*this, ChangeCode::LoadFromStream);
    Lines->LoadText(std::move(Text));
    UpdateRoom.UpdateState = FullRefreshStates;
    MarkChanged(0, MaxInt);
    ResetPositions();
    // Tracked positions go to the origin because their old coordinates belong to the replaced
    // text.
    for (TTrackedPosition* tracked : TrackedPositions)
        tracked->Pos = {};
    PlaceCursor({});
    update.Close();
    SetModified(false);
}

void TCustomMemoSource::SaveToStream(TStream* Stream)
{
    Lines->SaveToStream(Stream);
}

std::string TCustomMemoSource::SaveToString() const
{
    return Lines->SavedBytes();
}

void TCustomMemoSource::CopyLinesTo(TStrings* Strings, bool SelectionOnly)
{
    TStrings* from = SelectionOnly ? static_cast<TStrings*>(SelectionStrings.get()) : Lines.get();
    if (!Options.Contains(soExcludeReadOnlyLines)) {
        Strings->Assign(from);
        return;
    }
    const Integer first = SelectionOnly ? BlockRoom.TopLeft.Line : 0;
    Strings->BeginUpdate();
    {
        // On a throw this balances the BeginUpdate; the normal path calls EndUpdate after the
        // block.
        const TCleanupOnThrow end([Strings] { Strings->EndUpdate(); });
        Strings->Clear();
        for (Integer i = 0; i < from->GetCount(); ++i) {
            const TStringItem* item = GetLineItem(first + i);
            // A line with no item is copied.
            if (!item || !item->HasFlag(lfReadOnly))
                Strings->Add(from->Get(i));
        }
    }
    Strings->EndUpdate();
}

void TCustomMemoSource::RequestMaxLineLength(bool Enable)
{
    // Passing false leaves the flag set; the recompute runs either way.
    if (Enable)
        LongestLineRoom.NeedMaxLineLength = true;
    RecomputeMaxLine();
}

void TCustomMemoSource::ComputeMaxLineLength()
{
    // With no need to measure, the result is length 0 and index -1.
    LongestLineRoom.MaxLineLength = 0;
    LongestLineRoom.MaxLineIndex = -1;
    if (!LongestLineRoom.NeedMaxLineLength)
        return;
    const bool measured = OnGetLineHeight.Assigned();
    // Measured widths come from parsing, so every line is parsed first, forced.
    if (measured)
        ParseRange(0, MaxInt, true);
    for (Integer i = 0; i < GetLineCount(); ++i) {
        const TStringItem* item = GetLineItem(i);
        Integer length = measured ? item->LineWidth() : 0;
        // A measured width of 0 falls back to the character count, with tabs expanded where the
        // line has any.
        if (length == 0) {
            const std::string_view text = item->Text();
            length = Integer(text.find('\t') == std::string_view::npos ? text.size()
                                                                        : TabsRoom.TabRack.Expand(text).size());
        }
        if (length >= LongestLineRoom.MaxLineLength) {
            LongestLineRoom.MaxLineLength = length;
            LongestLineRoom.MaxLineIndex = i;
        }
    }
}
