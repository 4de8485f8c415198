// The view positions a memo keeps per text source it has shown, so that
// binding a source again restores where the view was.
#pragma once

#include "platform/classes/object.h"
#include "textsource/text_coords.h"

#include <vector>

class TCustomDCMemo;
class TComponent;
class TCustomMemoSource;

// One source's view: first visible row and column, and the cursor.
struct TStoredPosition {
    TCustomMemoSource* Source = nullptr;
    Integer TopLine = 0;
    Integer LeftColumn = 0;
    TTextPos Cursor;
};

class TMemoPostionStore : public TObject {
    DECLARE_CLASS(TMemoPostionStore, TObject)
public:
    // Records the view of the memo's current source, replacing an older entry.
    void SavePosition(TCustomDCMemo* Memo);
    // Puts the view back where it was on the memo's current source; nothing
    // when that source was never shown.
    void RestorePosition(TCustomDCMemo* Memo);
    // A freed source's entry goes, so that a source made later at the same
    // address starts from the top.
    void Remove(const TComponent* Source);
    const TStoredPosition* Find(const TCustomMemoSource* Source) const;
    // Every source an entry is kept for.
    std::vector<TCustomMemoSource*> Sources() const;

private:
    // Sorted by source address.
    std::vector<TStoredPosition> Items;
    std::vector<TStoredPosition>::iterator LowerBound(const TCustomMemoSource* Source);
};
