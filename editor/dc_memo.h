// The code-editor control: a windowed, key-dispatching control that shows
// one text source (its own internal one, or a bound MemoSource) and edits
// it. Several controls may show one source; each keeps its own scroll
// position, layout and colours. TCustomDCMemo holds the behaviour; TDCMemo
// only publishes. The implementation is split by concern over the memo_*.cpp
// files, and the state that one concern alone works on lives in a room of its
// own (memo_*_room.h), which only the files of that concern include.
#pragma once

#include "editor/display_pos.h"
#include "editor/gutter_images.h"
#include "editor/line_view.h"
#include "editor/memo_display.h"
#include "editor/memo_runs.h"
#include "editor/style_widths.h"
#include "editor/text_styles.h"
#include "editor/word_wrap_list.h"
#include "foundation/control_background.h"
#include "foundation/dc_custom_control.h"
#include "foundation/print_options.h"
#include "platform/classes/control_typinfo.h"
#include "platform/classes/form.h"
#include "platform/classes/shift_state.h"
#include "textsource/memo_source.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMetafile;
class TPopupHint;
class TDCPopupListBox;
class TStringList;
class TPopupMenu;
class TStream;
class TMemoPostionStore;
class TStrings;
class TStringItem;
class TMemoAttributes;
class TAttributeParser;
struct TMemoGutterRoom;
struct TMemoWrapRoom;
struct TMemoMeasureRoom;
struct TMemoPaintRoom;
struct TMemoCaretRoom;
struct TMemoNavigateRoom;
struct TMemoLookRoom;
struct TMemoScrollRoom;
class TMemoMouseRoom;
class TMemoPrintRoom;
class TMemoRichTextRoom;
class TMemoCodeInsightRoom;

enum TMemoOption {
    moDrawMargin, moDrawGutter, moThumbTracking, moDblClickLine, moColorSyntax, moLineNumbers, moOverwriteCaret,
    moLeftIndent, moDisableDrag, moSelectOnlyText, moLineNumbersOnGutter, moNotePadCursorStyle,
    moBreakWordAtMargin, moDrawSpecialSymbols, moDisableRightClickMove, moColoredLineStyle, moDisableInvertedSel,
    moHideInvisibleLines, moDrawLineBookmarks, moShowScrollHint, moUseReadOnlyColor, moExtendedSel,
    moCenterOnBookmark, moTripleClick, moLimitLineNumbers
};
using TMemoOptions = TSet<TMemoOption>;
PUBLISH_ENUM(TMemoOption, moDrawMargin, moDrawGutter, moThumbTracking, moDblClickLine, moColorSyntax,
             moLineNumbers, moOverwriteCaret, moLeftIndent, moDisableDrag, moSelectOnlyText, moLineNumbersOnGutter,
             moNotePadCursorStyle, moBreakWordAtMargin, moDrawSpecialSymbols, moDisableRightClickMove,
             moColoredLineStyle, moDisableInvertedSel, moHideInvisibleLines, moDrawLineBookmarks, moShowScrollHint,
             moUseReadOnlyColor, moExtendedSel, moCenterOnBookmark, moTripleClick, moLimitLineNumbers)

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
PUBLISH_ENUM(TWordSelectionType, wsWordOnly, wsWordWithSpace, wsUntilNextWord)
PUBLISH_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)
enum TGutterImgsAlign { iaLeft, iaRight };
PUBLISH_ENUM(TGutterImgsAlign, iaLeft, iaRight)
enum TClipboardType { cbNormal, cbRtf };
PUBLISH_ENUM(TClipboardType, cbNormal, cbRtf)

constexpr Integer MinHorzMaxPos = 40;
constexpr Integer MaxHorzMaxPos = 9999;

using TMemoScrollEvent = TEvent<void(TObject* Sender, TScrollStyle ScrollStyle, Integer Delta)>;
using TStateChangeEvent = TEvent<void(TObject* Sender, TMemoStates State)>;
using TJumpToUrlEvent = TEvent<void(TObject* Sender, const std::string& S, bool& Handled)>;
using TDrawGutterEvent =
    TEvent<void(TObject* Sender, TCanvas* Canvas, const TRect& Rect, Integer DrawState, bool& OwnerDraw)>;
using TClickGutterEvent = TEvent<void(TObject* Sender, Integer LinePos, Integer ImageIndex, TShiftState Shift)>;
using TGetLineNumberEvent = TEvent<void(TObject* Sender, std::string& S, Integer& MaxLen)>;
using TGetColorStyleEvent = TEvent<void(TObject* Sender, TPoint APoint, Integer& AStyle)>;
using TCustomStringEvent = TEvent<void(TObject* Sender, std::string& S, std::string& ColorS)>;
// Font nil when BackColor is asked for, and the reverse.
using TGetStyleAttributesEvent = TEvent<void(TObject* Sender, Integer Style, TFont** Font, TColor* BackColor)>;
using TVerticalScrollEvent =
    TEvent<void(TObject* Sender, Integer TopLine, bool EndScroll, bool& ShowScrollHint, std::string& ScrollHint)>;
using TCollapseStateChangingEvent =
    TEvent<void(TObject* Sender, Integer LinePos, bool ACollapsed, bool& Handled)>;
using TCollapseStateChangedEvent = TEvent<void(TObject* Sender, Integer LinePos, bool ACollapsed)>;
using TExportStringEvent = TEvent<void(TObject* Sender, std::string& S)>;
using TTemplateInsertEvent = TEvent<void(TObject* Sender, TStrings* Strings)>;
// 1 asks for the pick list, any other value for the parameter hint.
using TPopupType = Integer;
using THintPopupEvent =
    TEvent<void(TObject* Sender, TStrings* Strings, bool& AllowPopup, TPopupType& PopupType)>;
using THintInsertEvent = TEvent<void(TObject* Sender, std::string& S)>;
using TFindStringInPopupEvent =
    TEvent<void(TObject* Sender, TStrings* Strings, const std::string& S, Integer& Index, bool& Handled)>;
using TGetHintPosEvent = TEvent<void(TObject* Sender, TPoint& HintPos)>;
// 0: the title, 1: the page number.
enum TPrintType { ptTitle, ptPageNumber };
using TBeforePrintEvent = TEvent<void(TObject* Sender, std::string& S, TPrintType AType)>;
// What OnCustomDraw is told about the piece being drawn; the bit values are
// 1, 2, 4, 8, 16 and 32 in this order.
enum TMemoDrawState { dsBeforeDraw, dsAfterDraw, dsTextRun, dsRowEnd, dsSelectedPart, dsFoundPart };
using TDrawStates = TSet<TMemoDrawState>;
using TCustomDrawEvent = TEvent<void(TObject* Sender, TCanvas* Canvas, const TRect& Rect, TDrawStates DrawState,
                                     Integer LinePos, Integer CharPos, const std::string& Text, bool& Handled)>;

class TCustomDCMemo : public TDCCustomControl {
    DECLARE_CLASS(TCustomDCMemo, TDCCustomControl)
public:
    explicit TCustomDCMemo(TComponent* AOwner);
    ~TCustomDCMemo() override;

    void Dispatch(TMessage& Message) override;

    // --- Virtual slots, in order ------------------------------------------
    void InitDefaultKeyMapping() override;
    bool ProcessChar(char Ch) override;
    virtual void PopupItemSelected(Integer Index);
    virtual void SourceChanged(TObject* Sender, Integer FirstLine, Integer LastLine);
    // The control's own text source; made first in the constructor, so that
    // nothing of the control exists yet.
    virtual TMemoSource* CreateMemoSource();
    virtual void SetUseGlobalOptions(bool Value);
    // Before (DrawState 0) and after (1) the gutter is painted; true when
    // the handler drew the gutter itself.
    virtual bool DoDrawGutter(TCanvas* Canvas, const TRect& Rect, Integer DrawState);
    // Lets a derived control change what a style resolved to: its font
    // (BackColor nil) or its back colour (Font nil).
    virtual void DoGetStyleAttributes(Integer Style, TFont** Font, TColor* BackColor);
    virtual TCustomForm* CreatePrintDialog();
    virtual TCustomForm* CreatePrintProgress();
    virtual void DoTemplateInsert(TStrings* Strings);
    virtual void DoHintInsert(std::string& S);
    virtual void DoHintPopup(TStrings* Strings, bool& AllowPopup);
    virtual void SelectTemplateWord();
    virtual void DoMemoScroll(TScrollStyle ScrollStyle, Integer Delta);
    virtual void DoClickGutter(Integer LinePos, Integer ImageIndex, TShiftState Shift);
    virtual void DoCustomString(std::string& S, std::string& ColorS);
    // Asks OnCustomDraw; true when it drew the piece itself.
    virtual bool DoCustomDraw(TCanvas* Canvas, const TRect& Rect, TDrawStates DrawState, Integer LinePos,
                              Integer CharPos, std::string_view Text);
    virtual void DoGetColorStyle(TPoint APoint, Integer& AStyle);
    virtual void DoStateChange(TMemoStates State);
    virtual void DoSelectionChange();
    virtual void DoJumpToUrl(const std::string& S);
    virtual void DoCollapseStateChanging(Integer LinePos, bool ACollapsed, bool& Handled);
    virtual void DoCollapseStateChanged(Integer LinePos, bool ACollapsed);
    virtual void DoFindStringInPopup(TStrings* Strings, const std::string& S, Integer& Index, bool& Handled);
    virtual void DoVerticalScroll(Integer ScrollCode);
    virtual void InsertPopupText(std::string S);
    virtual bool IsHintKey();
    virtual void AutoHintPopup();
    virtual void ApplyGlobalOptions();
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();

    // --- Text source --------------------------------------------------------
    TCustomMemoSource* GetTextSource() const;
    TMemoSource* GetInternalSource() const { return InternalSource.get(); }
    TCustomMemoSource* GetMemoSource() const { return MemoSource; }
    // Shows Value (nil: the internal source) from now on.
    void SetMemoSource(TCustomMemoSource* Value);
    Integer GetMaxLineLength() const { return GetTextSource()->GetMaxLineLength(); }
    void GetCursorPoint(TPoint& P) const;
    void SetCursorPoint(TPoint P);
    // "line: column", both counted from 1.
    std::string GetCursorPosText() const;

    // --- Geometry shared by the other aspects ------------------------------
    bool HasCollapseColumn() const;
    Integer GetLeftIndentWidth();
    Integer GetTextLeft();
    // A sum of widths, each as large as its type allows (a component stream
    // may bring any), put in 0 .. ClientWidth: beyond it nothing shows.
    Integer ClampToClient(Int64 X);
    bool IsColoring() const;
    void ForceStreamSelection(bool Force);
    Integer GetGutterWidth() const;
    // The gutter as painted: one wider than the client ends just past it,
    // its edge out of sight, and no coordinate runs out of range.
    Integer GetShownGutterWidth();
    Integer GetLineNumberWidth() const;

    // --- Metrics (memo_metrics.cpp) -------------------------------------------
    // The row height H and the character width W, computed when first asked
    // for after a reset; never below 1.
    Integer GetLineHeight();
    Integer GetCharWidth();
    // Every entry W; painting advances monospace runs by it.
    const std::vector<Integer>& GetWidthArray() const;
    void EnsureWidthArray(Integer Count);
    // Font and every style font are the same fixed-pitch font.
    bool IsMonospaced() const;
    bool IsSameFixedFont(const TFont* F) const;
    bool GetMonospaced() const;
    // Count space widths of the memo font; 0 without a window or for a
    // Count of 0, and at least 1 in magnitude otherwise.
    Integer GetSpaceWidth(Integer Count, TTextPos Pos);
    // Per-line layout: the measured values of the line record in
    // proportional mode (the line parsed first), else the cell arithmetic.
    // The print clone, whose rows all come from the wrap, keeps no values
    // in its line records and measures a line when asked.
    Integer GetRowHeight(Integer Line);
    Integer GetLinePixelWidth(Integer Line);
    Integer GetLineExtent(Integer Line);
    Integer GetWrapRight();
    Integer GetVisibleColumns();
    // Whole display rows after the first that fit in Height.
    Integer RowsInHeight(Integer Height);
    Integer GetPageSize() { return RowsInHeight(GetClientHeight()); }
    // Monospace conversions between text positions and client pixels.
    Integer TextToClientX(TTextPos Pos);
    Integer TextToClientY(TTextPos Pos);
    TPoint TextToClient(TTextPos Pos) { return TPoint{TextToClientX(Pos), TextToClientY(Pos)}; }
    Integer ClientXToColumn(Integer Line, Integer StartCol, bool RowLimited, Integer X);
    void ClientToText(Integer X, Integer Y, TTextPos& Pos, bool StopAtLastLine);
    // The same, never before the document's first line or a line's first column.
    void ClientToTextClamped(Integer X, Integer Y, TTextPos& Pos, bool StopAtLastLine);


    // --- Word wrap and display rows (memo_wrap.cpp, memo_rows.cpp) -------------
    // The breaks of the wrapped lines; lines beyond the horizon are wrapped
    // when a conversion first reaches them.
    const TWordWrapList& GetWrapList() const;
    Integer GetWrapColumns() const;
    Integer GetWrapHorizon() const;
    // Recomputes the breaks of FirstLine..LastLine; MaxInt: from FirstLine
    // to 255 lines below the top row, the rest lazily.
    void WrapLines(Integer FirstLine, Integer LastLine);
    void RewrapChangedLines(Integer FirstLine, Integer LastLine);
    void EnsureWrapped(Integer Line);
    void RefreshWrapColumns(bool Force);
    // The row of Line that starts at the 1-based Col: Col moves to the start
    // of the next row; Size and Extent get the row's measure (proportional).
    void ComputeRow(Integer Line, Integer& Col, TRect& Size, Integer& Extent);
    Integer CountWrapEntries(Integer FirstLine, Integer Col, Integer LastLine);
    void TextToDisplay(TTextPos Pos, TDisplayPos& D, Integer& RowStartCol);
    TDisplayPos TextToDisplayPos(TTextPos Pos);
    void DisplayToText(TDisplayPos D, bool ByRow, TTextPos& Pos);
    // The line of a display row; RowStartCol the row's 0-based start column.
    Integer RowToLine(Integer Row, Integer& RowStartCol);
    // The height of rows of Line from the one holding the 1-based Col - 1
    // (After) or from the row ending at it; Single: that row only.
    Integer GetRowMetrics(Integer Line, Integer& Col, bool After, bool Single, Integer& Extent);
    // The width of the row of Line that starts at the 1-based RowStartCol,
    // which moves to the next row's start; MaxInt for a line's last row.
    Integer GetRowWidth(Integer Line, Integer& RowStartCol, bool Single);
    Integer GetLastRow();
    Integer GetRowCount();
    // The height of display Row, with its line and the row's start column.
    Integer DisplayRowHeight(Integer Row, Integer& Line, Integer& RowStartCol);
    Integer GetLineTotalHeight(Integer Line);
    Integer GetLinesHeight(Integer FirstRow, Integer EndRow, Integer StartCol);
    // A line in display form and its display colours (when colouring), as
    // views valid until the next call: the stored text when it has no tab,
    // else a scratch buffer the control reuses.
    void GetLineText(Integer Line, std::string_view& Text, std::string_view& ColorStr);
    // The same cut to the display row that holds Pos.
    void GetRowText(TTextPos Pos, std::string_view& Text, std::string_view& ColorStr);

    // --- Proportional measuring (memo_measure.cpp) ---------------------------
    // The size of Count characters of Text after Start; (0, 0) without a
    // window. Answers whether the width tables measured it.
    bool MeasureText(std::string_view Text, std::string_view ColorStr, TPoint& Size, Integer& Extent,
                     Integer Count, Integer Start);
    // How many characters of Text (Line from StartCol on) lie left of the
    // pixel width R.Right; beyond the text counted in space widths.
    Integer CharsInWidth(Integer Line, Integer StartCol, bool Truncate, TRect& R, Integer& Extent,
                         std::string_view ColorStr, std::string_view Text);
    // The line at client y (moved to the row's top) and its row's 1-based
    // start column.
    Integer ClientYToLine(Integer& Y, Integer& RowStartCol, bool StopAtLastLine);


    // --- Runs and their styles (memo_runs.cpp, memo_styles.cpp) -------------
    // Cuts Q.Text into runs placed from R's top-left: at a change of style
    // (unless the styles look alike), of selection or of match, and every
    // 512 characters.
    void ComputeRuns(const TRunRequest& Q, const TRect& R, TRunLayout& Layout);
    TFont* GetStyleFont(Integer Style);
    TColor GetStyleBackColor(Integer Style);
    TColor GetStyleFontColor(Integer Style) { return GetStyleFont(Style)->GetColor(); }
    bool IsStyleUpperCase(Integer Style);
    bool AreStylesCompatible(Integer A, Integer B, bool IgnoreColours);
    // The run's font and colours; with KeepLineColours the line style's.
    void ResolveRunStyle(Integer Style, const TRunRequest& Q, bool InSel, TMemoRun& Run);
    void GetSelectionColors(Integer LineStyle, TColor& FontColor, TColor& BackColor);
    // Color, or ReadOnlyColor for a read-only source with moUseReadOnlyColor.
    TColor GetBackColor(TColor Color);
    // The selection's colours, the normal ones while it is hidden.
    TColor SelectionBackColor();
    TColor SelectionFontColor();
    bool IsInSelection(Integer Column, Integer Line);
    bool GetSuppressParserFonts() const { return SuppressParserFonts; }
    void SetSuppressParserFonts(bool Value) { SuppressParserFonts = Value; }


    // --- Painting (memo_paint.cpp, memo_painter.cpp, memo_repaint.cpp) ------
    // The canvas the text area draws on: an off-screen bitmap's while a
    // background picture is painted, else the control's.
    TCanvas* GetPaintCanvas();
    // A printed page keeps its white paper: the brush is left alone while
    // printing, and the text colour too unless printing in colour.
    void SetPaintColors(TColor FontColor, TColor BackColor);
    // Printing draws runs in the styles' fonts only when asked to.
    bool PaintsStyleFonts() const;
    // Painting into a metafile: its size, not the client's, bounds the text.
    bool HasClipOverride() const;
    // Printing: the rows and the width that fit on the page; 0 where the
    // client's size holds.
    Integer PrintRowLimit() const;
    Integer PrintWidth() const;
    const TRect& GetPaintClip() const;
    // The focused cursor's display row with the line highlight on.
    bool IsHighlightRow(Integer Row);
    void DrawLineHighlight(TCanvas* Canvas, TRect R);

    // Seams of the display aspects.
    // Invalidates the band that shows the lines; LastLine -MaxInt or MaxInt:
    // down to the bottom. Force only parses them.
    void RepaintLines(Integer FirstLine, Integer LastLine, bool Force);
    void ResetLineHeight();
    void ResetMetrics();
    void UpdateMonoWidth();
    bool UpdateCaret();
    void PlaceCaret();
    void MakeCursorVisible();
    void UpdateScrollPos();
    void UpdateScrollRanges();
    void UpdateScrollBars(bool Recreate);
    void ColorChanged();
    void SizeChanged();

    // --- Binding, change notices and focus (memo_binding.cpp, memo_focus.cpp)
    // Run after the platform's focus handling.
    virtual void GotFocus();
    virtual void LostFocus();
    // Puts the source cursor back where this view last had it.
    void RestoreViewCursor();
    void RepaintHiddenSelection();
    void ShowFoundText(TRect FoundRect, bool AtStart);
    void CenterCursorIfHidden();
    // The view's own cursor (display position); follows every cursor move
    // while the view is the source's active view.
    TPoint GetLastCursor() const { return LastCursor; }
    TMemoPostionStore* GetPositionStore() const { return PositionStore.get(); }

    // The source's display-row moves and line measuring (memo_navigate.cpp).
    void MemoNavigate(TObject* Sender, Integer& LineDelta, Integer& CharDelta);
    void MemoGetLineHeight(TObject* Sender, Integer Line, TStringItem* Item);

    // --- Caret (memo_caret.cpp) -------------------------------------------------
    // One character wide in overwrite mode with moOverwriteCaret, else the
    // insert width.
    Integer GetCaretWidth();
    // The caret's size and, in proportional mode, the ascent of the character
    // under the cursor (the caret's vertical offset).
    void GetCaretSize(TPoint& Size, Integer& Offset);
    void CreateMemoCaret();
    // With wrap, a position at a row's start is the text position of that row.
    void GetCursorDisplayPos(TTextPos Pos, TTextPos& D);
    TPoint GetCaretSizeValue() const;

    // --- Scrolling (memo_scroll*.cpp) -------------------------------------------
    void SetTopLine(Integer Value);
    void SetLeftColumn(Integer Value);
    void ScrollLines(Integer Delta);
    void ScrollColumns(Integer Delta);
    void ScrollLineUp();
    void ScrollLineDown();
    void ScrollPageUp();
    void ScrollPageDown();
    void ScrollColumnLeft();
    void ScrollColumnRight();
    void ScrollPageLeft();
    void ScrollPageRight();
    // Changes TopLine and LeftColumn only; the caller moves the pixels.
    void ScrollPointIntoView(TTextPos P);
    void ScrollCursorIntoView();
    void CenterCursorLine();
    bool IsPositionVisible(TTextPos P);
    bool IsHorzBarInColumns();
    void HandleScrollMessage(bool Vertical, Integer Code, Integer TrackPos);
    void WheelScroll(Integer Delta);
    Integer GetWheelAccumulator() const;
    // The scroll and parameter hint; AutoHide false keeps it until hidden.
    void ShowParamHint(TPoint ScreenPos, const std::string& Text, bool AutoHide);
    void HidePopupHint();

    // --- Gutter (memo_gutter*.cpp) ----------------------------------------------
    // Answers whether the digit count changed.
    bool UpdateLineNumberDigits();
    void UpdateLineNumberWidth();
    Integer GetLineNumberDigits() const;
    // Added to every number shown; a print clone sets it.
    Integer GetLineNumberOffset() const;
    void SetLineNumberOffset(Integer Value);
    // Image Index's size on a row of the control's row height.
    TSize GetGutterImageSize(Integer Index);
    // The line-state image under X on Line, or -1.
    Integer GutterImageAt(Integer Line, Integer X);
    // The gutter's part of a paint pass: background, numbers, images.
    void PaintGutter(TCanvas* Canvas, const TRect& Clip);
    void DrawGutterImages(TCanvas* Canvas, const TRect& Clip);
    void DrawLineNumbers(TCanvas* Canvas, const TRect& Clip);
    // The mark of a bookmark at its client point P on a row Hr high.
    void DrawBookmarkMark(TCanvas* Canvas, TPoint P, Integer Hr);

    // --- Keyboard (memo_keys*.cpp) ---------------------------------------------
    virtual bool IsCodeParameterKey(Word Key, TShiftState Shift);
    virtual bool IsHintChar(char& Ch);
    virtual void ExpandCodeTemplate();
    // Inserts the template of template-list entry Index at the caret; an
    // index outside the list or its templates only drops the selection.
    void InsertTemplate(Integer Index);
    // An open pick list is closed without accepting and freed.
    void ClosePopupList();
    TDCPopupListBox* GetPopupList() const;
    // --- Code insight (memo_code_insight.cpp) --------------------------------
    // Asks OnHintPopup for completions when the caret is still where the
    // typing paused; shows them as a pick list or a parameter hint.
    void ShowHintPopup(bool AutoHide);
    // The completions in a pick list under the completion start.
    void ShowPopupList(TStrings* Strings);
    // Selects the completion the text typed since the start begins.
    void FilterPopupList();
    // The caret (column, line), or where OnGetHintPos puts it.
    virtual TPoint GetHintPos();
    bool IsStopChar(char Ch) const;
    TTextPos GetCompletionStart() const;
    void CancelHintTimer();
    void StartHintTimer();
    // A source command run on the source in use when the key is pressed.
    template <void (TCustomMemoSource::*Command)()>
    void SourceCommand()
    {
        (GetTextSource()->*Command)();
    }
    template <Integer N>
    void ToggleBookmarkCommand()
    {
        GetTextSource()->ToggleBookmark(N);
    }
    template <Integer N>
    void GotoBookmarkCommand()
    {
        GetTextSource()->GotoBookmark(N);
    }
    void ClearKeyList();
    void CursorUp();
    void CursorDown();
    void CursorLeft();
    void MoveCursorLeft();
    void CursorRight();
    void CursorToLineStart();
    void MoveToLineStart();
    void CursorToLineEnd();
    void SelectUp();
    void SelectDown();
    void SelectLeft();
    void SelectToLineStart();
    void SelectToLineEnd();
    void CursorToWindowTop();
    void CursorToWindowBottom();
    void PageUp();
    void PageDown();
    void MovePage(bool Down);
    void SelectPageUp();
    void SelectPageDown();
    void SelectToWindowTop();
    void SelectToWindowBottom();
    void ColumnSelectPageUp();
    void ColumnSelectPageDown();
    void ColumnSelectToWindowTop();
    void ColumnSelectToWindowBottom();
    void EscapeKey();
    void GotoLineDialog();
    void GotoPosition(Integer Col, Integer Line);
    // The mapping procedures and their shared parts.
    static void DefaultKeyMapping(TDCCustomControl* Control);
    static void ClassicKeyMapping(TDCCustomControl* Control);
    static void BriefKeyMapping(TDCCustomControl* Control);
    static void EpsilonKeyMapping(TDCCustomControl* Control);
    static void VisualStudioKeyMapping(TDCCustomControl* Control);
    void AddBasicKeys();
    void AddCtrlKKeys();
    void AddSelectionKeys();
    void AddCtrlQKeys();
    void AddBookmarkKeys();
    void AddClassicKeys();

    // --- Clipboard (memo_clipboard.cpp) ---------------------------------------
    // Adds Size bytes under Format beside what the clipboard holds (nothing is
    // emptied); false when the system refuses the block. Raises the
    // clipboard's error when it cannot be opened.
    bool WriteClipboardData(UINT Format, const void* Data, std::size_t Size);
    // The same, handing the block over without a copy.
    bool WriteClipboardBlock(UINT Format, std::string&& Block);
    // The whole block of Format into Stream, which is rewound; false when the
    // clipboard holds none.
    bool ReadClipboardData(UINT Format, TStream* Stream);
    // The same block as it stands, for a reader that needs no stream.
    bool ReadClipboardBlock(UINT Format, std::string& Block);

    // --- Mouse, block drag and URLs (memo_mouse.cpp, memo_drag.cpp,
    //     memo_url.cpp) ------------------------------------------------------
    // 0 none, 1 selecting, 2 dragging the block, 3 a word or line was
    // selected by a double or triple click.
    Integer GetMouseMode() const;
    // Timer 1: follows the mouse while the mode is 1 or 2.
    void MouseSelectStep();
    // The caret to the text under the client point (clamped to the text),
    // keeping the selection.
    void MoveCaretToMouse(Integer X, Integer Y);
    void EndMouseMode();
    void CancelBlockDrag();
    bool IsUrlAt(Integer X, Integer Y);
    // True when Pos is in a run of the URL style; unless CheckOnly, S gets
    // the whole run.
    bool GetUrlAt(TTextPos Pos, std::string& S, bool CheckOnly);
    // Moves or copies the selected block to the cursor; false, and nothing
    // done, when the cursor lies inside the selection.
    bool DropBlock(bool Move);
    bool IsCollapseButtonAt(Integer X, Integer Y);
    bool IsSelectedAt(TTextPos Pos);
    TCursor GetDragCursor() const;
    void SetDragCursor(TCursor Value);

    // --- Default popup menu (memo_popup_menu.cpp) -----------------------------
    // Made once, owned by the control: Undo, Cut, Copy, Paste, Delete and
    // Select All with two separators.
    TPopupMenu* GetDefaultMenu();
    // With UseDefaultMenu and no PopupMenu: the enabled states set and the
    // default menu assigned as PopupMenu.
    bool PrepareDefaultMenu();
    bool CanPasteNow();
    // The menu at a screen point (X < 0: from the keyboard); false when no
    // default menu was shown.
    bool ShowContextMenu(TPoint ScreenPoint);

    // --- Printing (memo_print*.cpp) -------------------------------------------
    void Print();
    virtual void DoBeforePrint(const std::string& S, TPrintType AType, std::string& Result);
    void PaintToMetafile(TMetafile* Metafile, HDC RefDC);
    void PaintToMetafileAt(TMetafile* Metafile, HDC RefDC, Integer YOffset);
    // What painting reads while the control is a print clone.
    bool GetPrinting() const;
    bool GetMetafilePainting() const;
    TSize GetPaintClipSize() const;
    TSize GetMetafilePaintSize() const;
    // The print settings and job, and the clone's print state.
    TMemoPrintRoom& GetPrintRoom() const { return *PrintRoom; }
    TBeforePrintEvent OnBeforePrint;

    // --- Properties ----------------------------------------------------------
    TMemoOptions GetOptions() const { return Options; }
    void SetOptions(TMemoOptions Value);
    Integer GetMarginPos() const;
    void SetMarginPos(Integer Value);
    Integer GetGutterWidthValue() const;
    void SetGutterWidth(Integer Value);
    Integer GetLeftIndent() const { return LeftIndent; }
    void SetLeftIndent(Integer Value);
    Integer GetHorzMaxPos() const;
    void SetHorzMaxPos(Integer Value);
    bool GetHideCaret() const;
    void SetHideCaret(bool Value);
    bool GetHideSelection() const;
    void SetHideSelection(bool Value);
    TColor GetDisabledColor() const;
    void SetDisabledColor(TColor Value);
    TColor GetReadOnlyColor() const;
    void SetReadOnlyColor(TColor Value);
    TColor GetLineBookmarkColor() const;
    void SetLineBookmarkColor(TColor Value);
    TColor GetLineNumColor() const;
    void SetLineNumColor(TColor Value);
    TColor GetLineNumBackColor() const;
    void SetLineNumBackColor(TColor Value);
    Integer GetGutterLineIndent() const;
    void SetGutterLineIndent(Integer Value);
    TColor GetSelColor() const;
    void SetSelColor(TColor Value);
    TColor GetSelBackColor() const;
    void SetSelBackColor(TColor Value);
    TColor GetMatchColor() const;
    void SetMatchColor(TColor Value);
    TColor GetMatchBackColor() const;
    void SetMatchBackColor(TColor Value);
    TColor GetGutterBackColor() const;
    void SetGutterBackColor(TColor Value);
    TColor GetGutterLineColor() const;
    void SetGutterLineColor(TColor Value);
    TGutterImgsAlign GetGutterImgsAlign() const;
    void SetGutterImgsAlign(TGutterImgsAlign Value);
    TAlignment GetLineNumAlign() const;
    void SetLineNumAlign(TAlignment Value);
    TDCGutterImages* GetGutterImgs() const;
    void SetGutterImgs(TDCGutterImages* Value);
    TTextStyles* GetTextStyles() const;
    void SetTextStyles(TTextStyles* Value);
    TMemoFont* GetFont() const { return Font.get(); }
    void SetFont(TMemoFont* Value) { Font->Assign(Value); }
    TMemoFont* GetPrinterFont() const;
    void SetPrinterFont(TMemoFont* Value);
    TFont* GetTemplateFont() const { return TemplateFont.get(); }
    void SetTemplateFont(TFont* Value) { TemplateFont->Assign(Value); }
    TPen* GetMarginPen() const;
    void SetMarginPen(TPen* Value);
    TBrush* GetGutterBrush() const;
    void SetGutterBrush(TBrush* Value);
    TLineSeparator* GetLineSeparator() const;
    void SetLineSeparator(TLineSeparator* Value);
    TLineHighlight* GetLineHighlight() const;
    void SetLineHighlight(TLineHighlight* Value);
    TSpecialSymbols* GetSpecialSymbols() const;
    void SetSpecialSymbols(TSpecialSymbols* Value);
    TControlBackground* GetMemoBackground() const;
    void SetMemoBackground(TControlBackground* Value);
    TGutterBackground* GetGutterBackground() const;
    void SetGutterBackground(TGutterBackground* Value);
    TBitmap* GetBackground() const;
    void SetBackground(TBitmap* Value);
    TBkgndOption GetBkgndOption() const;
    void SetBkgndOption(TBkgndOption Value);
    TScrollStyle GetScrollBars() const;
    void SetScrollBars(TScrollStyle Value);
    TFormBorderStyle GetBorderStyle() const { return BorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    bool GetUseMonoFont() const { return UseMonoFont; }
    void SetUseMonoFont(bool Value);
    bool GetUseGlobalOptions() const { return UseGlobalOptions; }
    bool GetUsePrinterFont() const;
    void SetUsePrinterFont(bool Value);
    Integer GetPrintIndent() const;
    void SetPrintIndent(Integer Value);
    TDCPrintOptions GetPrintOptions() const;
    void SetPrintOptions(TDCPrintOptions Value);
    bool GetWordWrap() const { return WordWrap; }
    void SetWordWrap(bool Value);
    bool GetHideScrollBars() const;
    void SetHideScrollBars(bool Value);
    TWordSelectionType GetWordSelectionType() const;
    void SetWordSelectionType(TWordSelectionType Value);
    bool GetUseDefaultMenu() const;
    void SetUseDefaultMenu(bool Value);
    TClipboardType GetClipboardType() const { return ClipboardType; }
    void SetClipboardType(TClipboardType Value);
    bool GetPlainText() const { return ClipboardType == cbNormal; }
    void SetPlainText(bool Value) { SetClipboardType(Value ? cbNormal : cbRtf); }
    TShortCut GetCodeParameterShortCut() const;
    void SetCodeParameterShortCut(TShortCut Value);
    const std::string& GetCodeParameterStopChars() const;
    void SetCodeParameterStopChars(const std::string& Value);
    std::string GetVersion() const { return Version; }
    void SetVersion(const std::string&) {}
    Integer GetTopLine() const { return TopLine; }
    Integer GetLeftColumn() const { return LeftColumn; }
    bool GetStylesStored() const { return StylesStored; }
    bool GetGutterImagesStored() const;
    const std::array<Integer, 10>& GetBookmarkImageTable() const;
    Integer GetInsertCaretWidth() const;
    TPopupHint* GetHint() const { return Hint.get(); }
    Integer GetHintDelay() const;

    // --- Rich-text mode (memo_rtf*.cpp) ---------------------------------------
    // With no parser: the current attributes take the control's font and
    // colour and an attribute parser of the control's becomes the parser;
    // with an attribute parser: they are loaded from the selection's start.
    void GetCurrentAttributes();
    // The look typed text and changes to the selection take.
    TMemoAttributes* GetAttributes() const;
    // The source's parser when it is an attribute parser, else nil.
    TAttributeParser* GetAttributeParser() const;
    // The palette's first entry takes Font and Color.
    void UpdateAttributeDefaults();
    // The text (or the selection only) as Rich Text Format.
    void WriteRtf(TStream* Stream, bool SelectionOnly);
    // Formatted text at the caret, one change and one undo step; data that
    // is not Rich Text Format goes in as plain lines.
    void InsertRtf(TStream* Stream);
    // Each run's escaped text before it is written (Sender: the writer).
    TExportStringEvent OnExportString;

    // --- Forwarded source properties -----------------------------------------
    TStringsOptions GetStringsOptions() const { return GetTextSource()->GetOptions(); }
    void SetStringsOptions(TStringsOptions Value) { GetTextSource()->SetOptions(Value); }
    TSimpleParser* GetSyntaxParser() const { return GetTextSource()->GetSyntaxParser(); }
    void SetSyntaxParser(TSimpleParser* Value) { GetTextSource()->SetSyntaxParser(Value); }
    std::string GetTabStops() const { return GetTextSource()->GetTabStops(); }
    void SetTabStops(const std::string& Value) { GetTextSource()->SetTabStops(Value); }
    std::string GetDelimeters() const { return GetTextSource()->GetDelimeters(); }
    void SetDelimeters(const std::string& Value) { GetTextSource()->SetDelimeters(Value); }
    bool GetReadOnly() const { return GetTextSource()->GetReadOnly(); }
    void SetReadOnly(bool Value) { GetTextSource()->SetReadOnly(Value); }
    TStrings* GetLines() const;
    void SetLines(TStrings* Value) { GetTextSource()->SetLines(Value); }
    // The whole text of Lines, not the window text.
    std::string GetText() const;
    // The selection's text, a line break after each of its lines.
    std::string GetSelText() const;
    Integer GetBlockIndent() const { return GetTextSource()->GetBlockIndent(); }
    void SetBlockIndent(Integer Value) { GetTextSource()->SetBlockIndent(Value); }
    Integer GetSpacesInTab() const { return GetTextSource()->GetSpacesInTab(); }
    void SetSpacesInTab(Integer Value) { GetTextSource()->SetSpacesInTab(Value); }
    TOutFormatType GetOutFormat() const { return GetTextSource()->GetOutFormat(); }
    void SetOutFormat(TOutFormatType Value) { GetTextSource()->SetOutFormat(Value); }
    bool GetAllowUndo() const { return GetTextSource()->GetAllowUndo(); }
    void SetAllowUndo(bool Value) { GetTextSource()->SetAllowUndo(Value); }
    Integer GetUndoLimit() const { return GetTextSource()->GetUndoLimit(); }
    void SetUndoLimit(Integer Value) { GetTextSource()->SetUndoLimit(Value); }
    bool GetHighlightUrls() const { return GetTextSource()->GetHighlightUrls(); }
    void SetHighlightUrls(bool Value) { GetTextSource()->SetHighlightUrls(Value); }
    TBlockOption GetBlockOption() const { return GetTextSource()->GetBlockOption(); }
    void SetBlockOption(TBlockOption Value);
    // The source's properties stream only while the control has no
    // MemoSource.
    bool IsSourcePropertyStored() const { return MemoSource == nullptr; }
    bool IsStylesStored() const { return StylesStored; }
    bool IsGutterImagesStored() const;

    // --- Events ---------------------------------------------------------------
    TNotifyEvent OnChange;
    TStateChangeEvent OnStateChange;
    TNotifyEvent OnSelectionChange;
    TJumpToUrlEvent OnJumpToUrl;
    TGetColorStyleEvent OnGetColorStyle;
    TCustomStringEvent OnCustomString;
    TMemoScrollEvent OnMemoScroll;
    TDrawGutterEvent OnDrawGutter;
    TVerticalScrollEvent OnVerticalScroll;
    TClickGutterEvent OnClickGutter;
    TGetLineNumberEvent OnGetLineNumber;
    TCollapseStateChangingEvent OnCollapseStateChanging;
    TCollapseStateChangedEvent OnCollapseStateChanged;
    TCustomDrawEvent OnCustomDraw;
    TCreateDialogEvent OnCreateDialog;
    TTemplateInsertEvent OnTemplateInsert;
    THintPopupEvent OnHintPopup;
    THintInsertEvent OnHintInsert;
    TFindStringInPopupEvent OnFindStringInPopup;
    TGetHintPosEvent OnGetHintPos;
    // Unpublished: fired after CM_MOUSELEAVE.
    TNotifyEvent MouseLeaveHook;
    // Unpublished: may change what a style resolved to (DoGetStyleAttributes).
    TGetStyleAttributesEvent StyleAttributesHook;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void VisibleChanged() override;
    void Paint() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

public:
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

private:
    void PopupListKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void PopupListKeyPress(TObject* Sender, char& Key);
    // Clipboard: the edit messages.
    bool ClipboardMessage(TMessage& Message);
    void RichTextUpdateEnded();
    class TRtfWriter; // one WriteRtf's runs, with each style's look resolved once
    // Mouse: timer, cursor and menu messages.
    bool MouseMessage(TMessage& Message);
    void WMSetCursor(TMessage& Message);
    // A point above or below the window taken to the row just beyond that
    // edge, so that each selection step scrolls by one row.
    Integer MouseStepY(Integer Y);
    void PopupItemClick(TObject* Sender);
    void WMGetTextLength(TMessage& Message);
    void EMGetLine(TMessage& Message);
    void EMLineIndex(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMExit(TMessage& Message);
    bool AllowMessage(TMessage& Message);
    // Leaves Source: its notices stop, and it forgets this view as its active
    // one. Calls nothing on a source that is being freed (Freeing).
    void DetachSource(TCustomMemoSource* Source);
    // Joins the source in use: active view when no focused view is, a full
    // refresh, the key list rebuilt, the stored view position back.
    void AttachSource();
    void BecomeActiveView(TCustomMemoSource* Source);
    // A source the position store keeps an entry for tells the memo when it
    // is freed.
    void WatchSource(TCustomMemoSource* Source);
    TPoint CursorToView(TTextPos Pos);
    TTextPos ViewToCursor(TPoint P);
    void ScrollContent(Integer OldColumn, Integer OldRow);
    void WMChar(TMessage& Message);
    void WMVScroll(TMessage& Message);
    void WMHScroll(TMessage& Message);
    void WMMouseWheel(TMessage& Message);
    // Display rows of a visible-row count while the collapse column shows.
    Integer VisibleRowOf(Integer Row);
    Integer PageRows();
    Integer CursorRow();

    void FontChanged(TObject* Sender);
    void TextStylesChanged(TObject* Sender);
    void GutterImagesChanged(TObject* Sender);
    void GutterBrushChanged(TObject* Sender);
    void MarginPenChanged(TObject* Sender);
    void SeparatorPenChanged(TObject* Sender);
    // Both backgrounds rendered again.
    void RenderBackgrounds();
    Integer WrapWidthLessTextLeft();
    // A line's layout values (memo_navigate.cpp, memo_metrics.cpp): what its
    // record keeps, or, in a view that keeps none, what measuring it gives.
    struct TLineLayout {
        Integer Height = 0;
        Integer Width = 0;
        Integer Extent = 0;
        bool ByTable = false;  // measured by the width tables
    };
    TLineLayout LineLayout(Integer Line);
    TLineLayout MeasureLineLayout(const TStringItem& Item);
    bool KeepsNoLayout() const { return WordWrap && !UseMonoFont && GetPrinting(); }
    // Line views (memo_rows.cpp): Item, or Line once parsed, in display
    // form, with its colour string when colouring.
    void ReadItem(const TStringItem& Item, TLineView& View);
    void ReadLine(Integer Line, TLineView& View);
    // Word wrap internals (memo_wrap.cpp).
    std::string_view DisplayView(Integer Line);
    // The line as wrapping measures it: its text alone with the mono font.
    void ReadWrapLine(Integer Line);
    Integer NextRowStart(Integer Line, std::string_view Text, std::string_view Colors, Integer Col, TRect& Size,
                         Integer& Extent);
    // Room is the wrap width less the text's left edge, asked once per batch.
    void WrapOneLine(Integer Line, Integer Room);
    // Whether Line fits Room by the width this view's tables measured for
    // it while the current wrap parsed it.
    bool FitsAsMeasured(Integer Line, Integer Room);
    void NoteMeasuredLine(Integer Line, bool ByTable);
    // Proportional measuring by width tables (memo_measure_fast.cpp).
    // MeasuresByTable answers false where only the run routine gives the
    // answer: a colour handler, URL-only colouring, colours that stop inside
    // the text, or no window; the others answer false, having changed
    // nothing, for a font with an overhang.
    bool MeasuresByTable(std::string_view Colors, std::size_t End);
    bool MeasureTextFast(std::string_view Text, std::string_view Colors, TPoint& Size, Integer& Extent,
                         Integer Count, Integer Start);
    // Room is the wrap width less the text's left; the caller has checked
    // MeasuresByTable for the whole line.
    bool NextRowStartFast(std::string_view Text, std::string_view Colors, Integer Col, Integer Room,
                          const TDelimiterSet& Delimiters, TRect& Size, Integer& Extent, Integer& Next);
    // Whether uncoloured Text, all in the default style, fits wholly in
    // Room; false too where the walk is needed to tell. The caller has
    // checked MeasuresByTable.
    bool FitsUncoloured(std::string_view Text, Integer Room);
    // How many of Text's first characters fit wholly in Limit pixels, and
    // their width; false where only the run routine can tell.
    bool FitByTable(std::string_view Text, std::string_view Colors, Int64 Limit, Integer& Count, Int64& Width);
    struct TWidthWalk;
    bool WalkWidths(std::string_view Text, std::string_view Colors, std::size_t From, std::size_t End, Int64 Limit,
                    TWidthWalk& Walk);
    const TStyleWidths::TLook& MeasureLook(Integer Style);
    // Geometry internals (memo_geometry.cpp, memo_measure.cpp, memo_navigate.cpp).
    Integer VisibleColumnsAt(bool MonoWhenNoLength);
    // The text position where the view's top row starts.
    TTextPos TopRowStart();
    void SkipHiddenLines(Integer& LineDelta);

    // The internal source is declared first so that it is freed last.
    std::unique_ptr<TMemoSource> InternalSource;
    // The state of the gutter, the word wrap, measuring, painting, the caret
    // and vertical moves, the view's look and the scroll bars, each in a
    // header of its own that only the files working on it include; all made
    // before the constructor's body runs.
    std::unique_ptr<TMemoGutterRoom> GutterRoom;
    std::unique_ptr<TMemoWrapRoom> WrapRoom;
    std::unique_ptr<TMemoMeasureRoom> MeasureRoom;
    std::unique_ptr<TMemoPaintRoom> PaintRoom;
    std::unique_ptr<TMemoCaretRoom> CaretRoom;
    std::unique_ptr<TMemoNavigateRoom> NavigateRoom;
    std::unique_ptr<TMemoLookRoom> LookRoom;
    std::unique_ptr<TMemoScrollRoom> ScrollRoom;
    TMemoOptions Options{moThumbTracking, moColorSyntax};
    // The view's origin: the display row at the top and the first column
    // shown, in character widths. Painting, the conversions, the mouse, the
    // wrap and printing read them all the time, so they stay on the control,
    // one load away, rather than in a room.
    Integer TopLine = 0;
    Integer LeftColumn = 0;
    TPoint LastCursor;
    TFormBorderStyle BorderStyle = bsSingle;
    TCustomMemoSource* MemoSource = nullptr;
    std::unique_ptr<TMemoFont> Font;
    std::unique_ptr<TFont> TemplateFont;
    bool UseGlobalOptions = false;
    Integer LeftIndent = 0;
    bool StylesStored = false;
    std::unique_ptr<TMemoPostionStore> PositionStore;
    std::unique_ptr<TPopupHint> Hint;
    std::string Version;
    bool UseMonoFont = true;
    TClipboardType ClipboardType = cbNormal;
    bool WordWrap = false;
    // Line styles resolve through TextStyles, not the parser's fonts.
    bool SuppressParserFonts = false;

    friend class TMemoPainter;
    bool StreamSelectionForced = false;
    TBlockOption RememberedBlockOption = bkBoth;
    // The character the key a binding took makes (keypad "-" and the
    // like), or -1: that character, which translation queued right behind
    // the key, is not typed as well; any other one is.
    int SwallowChar = -1;

    // What the mouse is doing: its mode, anchor, press and cursors.
    std::unique_ptr<TMemoMouseRoom> MouseRoom;

    // Printing: the settings, the job in progress, a clone's print state.
    std::unique_ptr<TMemoPrintRoom> PrintRoom;

    // Code insight: its settings, the completions and the pick list.
    std::unique_ptr<TMemoCodeInsightRoom> CodeInsight;

    // Rich-text mode: the current look, and the parser the mode installed
    // (freed before the sources it serves).
    std::unique_ptr<TMemoRichTextRoom> RichText;
};

class TDCMemo : public TCustomDCMemo {
    DECLARE_CLASS(TDCMemo, TCustomDCMemo)
    DECLARE_PUBLISHED(TDCMemo)
public:
    using TCustomDCMemo::TCustomDCMemo;
};
