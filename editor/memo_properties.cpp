// The control's property setters and the change handlers of its owned objects.
#include "editor/dc_memo.h"

#include "editor/memo_caret_room.h"
#include "editor/memo_gutter_room.h"
#include "editor/memo_look_room.h"
#include "editor/memo_scroll_room.h"

#include "platform/classes/exception.h"
#include "platform/classes/store_changed.h"

#include <algorithm>

void TCustomDCMemo::RenderBackgrounds()
{
    LookRoom->MemoBackground->Changed();
    GutterRoom->GutterBackground->Changed();
}

// The wrap width is the client width until the display code measures it.
Integer TCustomDCMemo::WrapWidthLessTextLeft()
{
    return GetClientWidth() - GetTextLeft();
}

void TCustomDCMemo::SetOptions(TMemoOptions Value)
{
    if (Value == Options)
        return;
    // The coloring state and wrap width are read before Options changes, so the comparisons below
    // see what the change did.
    const bool wasColoring = IsColoring();
    const Integer oldWrap = WrapWidthLessTextLeft();
    Options = Value;
    PlaceCaret();
    UpdateCaret();
    RenderBackgrounds();
    Invalidate();
    // Everything is rewrapped only when the change moved the text's left edge.
    if (WordWrap && oldWrap != WrapWidthLessTextLeft())
        WrapLines(0, MaxInt);
    // A full reparse runs only when coloring turns on or off, and never with a mono font.
    if (!UseMonoFont && wasColoring != IsColoring())
        GetTextSource()->ReparseAll();
    UpdateScrollRanges();
    UpdateScrollPos();
    UpdateLineNumberDigits();
}

void TCustomDCMemo::SetMarginPos(Integer Value)
{
    // The margin position is never below 2; for example, 0 is stored as 2.
    if (!StoreChanged(LookRoom->MarginPos, std::max(Value, 2)))
        return;
    if (WordWrap && Options.Contains(moBreakWordAtMargin))
        WrapLines(0, MaxInt);
    Invalidate();
}

void TCustomDCMemo::SetGutterWidth(Integer Value)
{
    // The gutter width is never below 5. Wrapped rows are redone because the gutter changes the
    // text width.
    if (!StoreChanged(GutterRoom->GutterWidth, std::max(Value, 5)))
        return;
    if (WordWrap)
        WrapLines(0, MaxInt);
    if (HandleAllocated())
        PlaceCaret();
    RenderBackgrounds();
    if (Options.Contains(moDrawGutter))
        Invalidate();
}

void TCustomDCMemo::SetLeftIndent(Integer Value)
{
    // A negative indent is stored as 0. The background always updates, but the text repaints only
    // when moLeftIndent is on.
    if (!StoreChanged(LeftIndent, std::max(Value, 0)))
        return;
    LookRoom->MemoBackground->Changed();
    if (Options.Contains(moLeftIndent)) {
        if (WordWrap)
            WrapLines(0, MaxInt);
        Invalidate();
    }
}

void TCustomDCMemo::SetHorzMaxPos(Integer Value)
{
    // Values outside the MinHorzMaxPos to MaxHorzMaxPos range are ignored, not clamped.
    if (Value < MinHorzMaxPos || Value > MaxHorzMaxPos || !StoreChanged(ScrollRoom->HorzMaxPos, Value))
        return;
    UpdateScrollPos();
    UpdateScrollRanges();
}

void TCustomDCMemo::SetHideCaret(bool Value)
{
    if (StoreChanged(CaretRoom->HideCaret, Value))
        PlaceCaret();
}

void TCustomDCMemo::SetHideSelection(bool Value)
{
    // Hidden selection only shows while the control is unfocused, so only then does it repaint.
    if (StoreChanged(LookRoom->HideSelection, Value) && !Focused())
        Invalidate();
}

void TCustomDCMemo::SetDisabledColor(TColor Value)
{
    if (StoreChanged(LookRoom->DisabledColor, Value) && !GetEnabled())
        Invalidate();
}

void TCustomDCMemo::SetReadOnlyColor(TColor Value)
{
    if (StoreChanged(LookRoom->ReadOnlyColor, Value) && GetTextSource()->GetReadOnly())
        Invalidate();
}

void TCustomDCMemo::SetLineBookmarkColor(TColor Value)
{
    if (StoreChanged(GutterRoom->LineBookmarkColor, Value) && Options.Contains(moDrawLineBookmarks))
        Invalidate();
}

void TCustomDCMemo::SetLineNumColor(TColor Value)
{
    if (StoreChanged(GutterRoom->LineNumColor, Value) && Options.Contains(moLineNumbers))
        Invalidate();
}

void TCustomDCMemo::SetLineNumBackColor(TColor Value)
{
    if (!StoreChanged(GutterRoom->LineNumBackColor, Value) || !Options.Contains(moLineNumbers))
        return;
    // The line number background repaints only when the numbers are not drawn on a gutter: either
    // there is no gutter width or moLineNumbersOnGutter is off.
    if (GetGutterWidth() == 0 || !Options.Contains(moLineNumbersOnGutter))
        Invalidate();
}

void TCustomDCMemo::SetGutterLineIndent(Integer Value)
{
    if (StoreChanged(GutterRoom->GutterLineIndent, Value) && Options.Contains(moLineNumbers) &&
        Options.Contains(moLineNumbersOnGutter))
        Invalidate();
}

// Each setter this macro makes stores Value into Field and repaints only when the value changed.
#define MEMO_REPAINTING_SETTER(Name, Type, Field)                            \
    void TCustomDCMemo::Set##Name(Type Value)                                \
    {                                                                        \
        if (StoreChanged(Field, Value))                                             \
            Invalidate();                                                    \
    }
MEMO_REPAINTING_SETTER(SelColor, TColor, LookRoom->SelColor)
MEMO_REPAINTING_SETTER(SelBackColor, TColor, LookRoom->SelBackColor)
MEMO_REPAINTING_SETTER(MatchColor, TColor, LookRoom->MatchColor)
MEMO_REPAINTING_SETTER(MatchBackColor, TColor, LookRoom->MatchBackColor)
MEMO_REPAINTING_SETTER(GutterBackColor, TColor, GutterRoom->GutterBackColor)
MEMO_REPAINTING_SETTER(GutterLineColor, TColor, GutterRoom->GutterLineColor)
MEMO_REPAINTING_SETTER(GutterImgsAlign, TGutterImgsAlign, GutterRoom->GutterImgsAlign)
MEMO_REPAINTING_SETTER(LineNumAlign, TAlignment, GutterRoom->LineNumAlign)
#undef MEMO_REPAINTING_SETTER

void TCustomDCMemo::SetGutterImgs(TDCGutterImages* Value)
{
    GutterRoom->GutterImgs->Assign(Value);
    Invalidate();
}

void TCustomDCMemo::SetTextStyles(TTextStyles* Value)
{
    LookRoom->TextStyles->Assign(Value);
    ResetMetrics();
    Invalidate();
}

void TCustomDCMemo::SetScrollBars(TScrollStyle Value)
{
    if (!StoreChanged(ScrollRoom->ScrollBars, Value))
        return;
    // A new scroll bar style takes effect by recreating the window.
    RecreateWnd();
    UpdateScrollBars(false);
}

void TCustomDCMemo::SetBorderStyle(TFormBorderStyle Value)
{
    if (StoreChanged(BorderStyle, Value))
        RecreateWnd();
}

void TCustomDCMemo::SetHideScrollBars(bool Value)
{
    if (!StoreChanged(ScrollRoom->HideScrollBars, Value))
        return;
    UpdateScrollRanges();
    UpdateScrollPos();
    UpdateScrollBars(false);
}

void TCustomDCMemo::SetBlockOption(TBlockOption Value)
{
    // Setting a block option explicitly clears any forced stream selection.
    StreamSelectionForced = false;
    GetTextSource()->SetBlockOption(Value);
}

void TCustomDCMemo::TextStylesChanged(TObject*)
{
    StylesStored = true;
    Invalidate();
    ResetLineHeight();
}

void TCustomDCMemo::GutterImagesChanged(TObject*)
{
    GutterRoom->GutterImagesStored = true;
    GutterRoom->IndexBookmarkImages();
    Invalidate();
}

void TCustomDCMemo::GutterBrushChanged(TObject*)
{
    Invalidate();
}

void TCustomDCMemo::MarginPenChanged(TObject*)
{
    // A margin pen wider than 2 is cut back to 2.
    if (LookRoom->MarginPen->GetWidth() > 2)
        LookRoom->MarginPen->SetWidth(2);
    Invalidate();
}

void TCustomDCMemo::SeparatorPenChanged(TObject* Sender)
{
    LookRoom->LineSeparator->PenChanged(Sender);
}

void TCustomDCMemo::ColorChanged()
{
    LookRoom->TextStyles->UpdateFromMemo();
    UpdateAttributeDefaults();
    Invalidate();
}

void TCustomDCMemo::SizeChanged()
{
    // After a resize, the scroll position and ranges, the line number digits and the backgrounds
    // follow the new size.
    UpdateScrollPos();
    UpdateScrollRanges();
    UpdateLineNumberDigits();
    RenderBackgrounds();
}
