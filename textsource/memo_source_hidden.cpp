// Collapsible blocks and the hidden lines inside collapsed ones.
#include "textsource/text_source.h"

TLineBlockState TCustomMemoSource::GetBlockState(Integer Line) const
{
    const TStringItem* item = GetLineItem(Line);
    if (item && item->HasFlag(lfCollapsed))
        return lbCollapsed;
    if (item && item->HasFlag(lfExpanded))
        return lbExpanded;
    return lbNone;
}

void TCustomMemoSource::SetBlockState(Integer Line, TLineBlockState State)
{
    TStringItem* item = GetLineItem(Line);
    if (!item)
        return;
    item->SetFlag(lfExpanded, State == lbExpanded);
    item->SetFlag(lfCollapsed, State == lbCollapsed);
    UpdateBlockChildren(Line);
    TMemoUpdate update(*this, ChangeCode::BlockState);
    const TMemoStates before = UpdateRoom.UpdateState;
    MarkChanged(Line, MaxInt);
    UpdateRoom.UpdateState = before + TMemoStates{msRepaintLines, msLineCount};
    update.Close();
}

// Collapsing hides the whole run of children, nested blocks included;
// expanding shows it and expands nested headers. A header that is no header
// any more releases its children: they are shown and belong to no block.
void TCustomMemoSource::UpdateBlockChildren(Integer Header)
{
    const TLineBlockState state = GetBlockState(Header);
    for (Integer line = Header + 1;; ++line) {
        TStringItem* child = GetLineItem(line);
        if (!child || !child->HasFlag(lfBlockChild))
            break;
        if (state == lbCollapsed) {
            MarkRoom.HiddenLines.Add(line);
            continue;
        }
        MarkRoom.HiddenLines.Remove(line);
        if (state == lbNone)
            child->SetFlag(lfBlockChild, false);
        else if (child->HasFlag(lfCollapsed))
            child->SetFlag(lfCollapsed, false), child->SetFlag(lfExpanded, true);
    }
}

void TCustomMemoSource::MakeBlockChild(Integer Line)
{
    TStringItem* item = GetLineItem(Line);
    if (!item)
        return;
    TMemoUpdate update(*this, ChangeCode::BlockState);
    const TMemoStates before = UpdateRoom.UpdateState;
    if (!item->HasFlag(lfBlockChild)) {
        item->SetFlag(lfBlockChild, true);
        MarkChanged(Line, MaxInt);
        UpdateRoom.UpdateState.Include(msRepaintLines);
        if (!IsLineVisible(Line - 1) || GetBlockState(Line - 1) == lbCollapsed) {
            MarkRoom.HiddenLines.Add(Line);
            UpdateRoom.UpdateState = before + TMemoStates{msRepaintLines, msLineCount};
        }
    }
    update.Close();
}

// Positioning onto a hidden line opens the collapsed block that hides it.
void TCustomMemoSource::ExpandCollapsedAbove(Integer Line)
{
    for (Integer header = Line - 1; header >= 0 && !IsLineVisible(Line); --header)
        if (GetBlockState(header) == lbCollapsed)
            SetBlockState(header, lbExpanded);
}
