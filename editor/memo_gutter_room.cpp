// The gutter's published properties as the control reads them, and the
// index from bookmark numbers to their images.
#include "editor/memo_gutter_room.h"

// Clears the table, then stores each image's index plus one under its bookmark index from 0 to 9.
// Where several images share a bookmark index, the last one wins. DrawGutterImages reads entry 0
// for bookmark 10.
void TMemoGutterRoom::IndexBookmarkImages()
{
    BookmarkImageTable.fill(0);
    for (Integer i = 0; i < GutterImgs->GetCount(); ++i) {
        const Integer bookmark = GutterImgs->GetItem(i)->GetBookmarkIndex();
        if (bookmark >= 0 && bookmark <= 9)
            BookmarkImageTable[bookmark] = i + 1;
    }
}

TColor TCustomDCMemo::GetGutterBackColor() const
{
    return GutterRoom->GutterBackColor;
}

TColor TCustomDCMemo::GetGutterLineColor() const
{
    return GutterRoom->GutterLineColor;
}

TColor TCustomDCMemo::GetLineBookmarkColor() const
{
    return GutterRoom->LineBookmarkColor;
}

TColor TCustomDCMemo::GetLineNumColor() const
{
    return GutterRoom->LineNumColor;
}

TColor TCustomDCMemo::GetLineNumBackColor() const
{
    return GutterRoom->LineNumBackColor;
}

TAlignment TCustomDCMemo::GetLineNumAlign() const
{
    return GutterRoom->LineNumAlign;
}

Integer TCustomDCMemo::GetGutterWidthValue() const
{
    return GutterRoom->GutterWidth;
}

Integer TCustomDCMemo::GetGutterLineIndent() const
{
    return GutterRoom->GutterLineIndent;
}

TDCGutterImages* TCustomDCMemo::GetGutterImgs() const
{
    return GutterRoom->GutterImgs.get();
}

TGutterImgsAlign TCustomDCMemo::GetGutterImgsAlign() const
{
    return GutterRoom->GutterImgsAlign;
}

// Reads the same field as GetGutterImagesStored.
bool TCustomDCMemo::IsGutterImagesStored() const
{
    return GutterRoom->GutterImagesStored;
}

bool TCustomDCMemo::GetGutterImagesStored() const
{
    return GutterRoom->GutterImagesStored;
}

TBrush* TCustomDCMemo::GetGutterBrush() const
{
    return GutterRoom->GutterBrush.get();
}

// Copies Value's settings into the brush the room owns; Value itself stays with the caller.
void TCustomDCMemo::SetGutterBrush(TBrush* Value)
{
    GutterRoom->GutterBrush->Assign(Value);
}

TGutterBackground* TCustomDCMemo::GetGutterBackground() const
{
    return GutterRoom->GutterBackground.get();
}

// Copies Value's settings into the owned background; Value stays with the caller.
void TCustomDCMemo::SetGutterBackground(TGutterBackground* Value)
{
    GutterRoom->GutterBackground->Assign(Value);
}

// The entries as IndexBookmarkImages last left them.
const std::array<Integer, 10>& TCustomDCMemo::GetBookmarkImageTable() const
{
    return GutterRoom->BookmarkImageTable;
}

Integer TCustomDCMemo::GetLineNumberWidth() const
{
    return GutterRoom->LineNumberWidth;
}

Integer TCustomDCMemo::GetLineNumberDigits() const
{
    return GutterRoom->LineNumberDigits;
}

Integer TCustomDCMemo::GetLineNumberOffset() const
{
    return GutterRoom->LineNumberOffset;
}

// Only stores the offset; the digit count and width are not recomputed here.
void TCustomDCMemo::SetLineNumberOffset(Integer Value)
{
    GutterRoom->LineNumberOffset = Value;
}

