// The look's published properties as the control reads them, and those
// whose objects take the assigned value.
#include "editor/memo_look_room.h"

// Each colour is read straight from LookRoom; TMemoLookRoom gives the defaults, such as clLime for
// MatchColor and clHighlight for SelBackColor.
TColor TCustomDCMemo::GetSelColor() const
{
    return LookRoom->SelColor;
}

TColor TCustomDCMemo::GetSelBackColor() const
{
    return LookRoom->SelBackColor;
}

TColor TCustomDCMemo::GetMatchColor() const
{
    return LookRoom->MatchColor;
}

TColor TCustomDCMemo::GetMatchBackColor() const
{
    return LookRoom->MatchBackColor;
}

TColor TCustomDCMemo::GetDisabledColor() const
{
    return LookRoom->DisabledColor;
}

TColor TCustomDCMemo::GetReadOnlyColor() const
{
    return LookRoom->ReadOnlyColor;
}

bool TCustomDCMemo::GetHideSelection() const
{
    return LookRoom->HideSelection;
}

// The room keeps ownership through its unique_ptr; callers get the raw pointer and must not delete
// it.
TTextStyles* TCustomDCMemo::GetTextStyles() const
{
    return LookRoom->TextStyles.get();
}

// 80 unless changed, from TMemoLookRoom's initializer.
Integer TCustomDCMemo::GetMarginPos() const
{
    return LookRoom->MarginPos;
}

TPen* TCustomDCMemo::GetMarginPen() const
{
    return LookRoom->MarginPen.get();
}

void TCustomDCMemo::SetMarginPen(TPen* Value)
{
    // The room's own pen takes Value's settings through Assign and its unique_ptr is never reset,
    // so a pointer got from GetMarginPen still names the same object; the other setters below work
    // the same way.
    LookRoom->MarginPen->Assign(Value);
}

TLineSeparator* TCustomDCMemo::GetLineSeparator() const
{
    return LookRoom->LineSeparator.get();
}

void TCustomDCMemo::SetLineSeparator(TLineSeparator* Value)
{
    LookRoom->LineSeparator->Assign(Value);
}

TLineHighlight* TCustomDCMemo::GetLineHighlight() const
{
    return LookRoom->LineHighlight.get();
}

void TCustomDCMemo::SetLineHighlight(TLineHighlight* Value)
{
    LookRoom->LineHighlight->Assign(Value);
}

TSpecialSymbols* TCustomDCMemo::GetSpecialSymbols() const
{
    return LookRoom->SpecialSymbols.get();
}

void TCustomDCMemo::SetSpecialSymbols(TSpecialSymbols* Value)
{
    LookRoom->SpecialSymbols->Assign(Value);
}

TControlBackground* TCustomDCMemo::GetMemoBackground() const
{
    return LookRoom->MemoBackground.get();
}

void TCustomDCMemo::SetMemoBackground(TControlBackground* Value)
{
    LookRoom->MemoBackground->Assign(Value);
}

TBitmap* TCustomDCMemo::GetBackground() const
{
    // Background and BkgndOption are forwarded to MemoBackground, so they read and change the same
    // object that SetMemoBackground assigns into.
    return LookRoom->MemoBackground->GetBackground();
}

void TCustomDCMemo::SetBackground(TBitmap* Value)
{
    LookRoom->MemoBackground->SetBackground(Value);
}

TBkgndOption TCustomDCMemo::GetBkgndOption() const
{
    return LookRoom->MemoBackground->GetBkgndOption();
}

void TCustomDCMemo::SetBkgndOption(TBkgndOption Value)
{
    LookRoom->MemoBackground->SetBkgndOption(Value);
}
