// Creation, loading, window creation and destruction of the editor control.
#include "editor/dc_memo.h"

#include "editor/memo_attributes.h"
#include "editor/memo_caret_room.h"
#include "editor/memo_code_insight_room.h"
#include "editor/memo_env_listeners.h"
#include "editor/memo_gutter_room.h"
#include "editor/memo_look_room.h"
#include "editor/memo_measure_room.h"
#include "editor/memo_mouse_room.h"
#include "editor/memo_navigate_room.h"
#include "editor/memo_paint_room.h"
#include "editor/memo_position_store.h"
#include "editor/memo_print_room.h"
#include "editor/memo_rich_text_room.h"
#include "editor/memo_scroll_room.h"
#include "editor/memo_wrap_room.h"
#include "editor/popup_hint.h"
#include "foundation/dc_popup_list_box.h"
#include "foundation/dialog_helpers.h"
#include "platform/classes/string_list.h"
#include "platform/classes/strings.h"
#include "textsource/source_strings.h"
#include "platform/system/metrics.h"
#include "platform/system/window_styles.h"

// Rooms that need no back reference are built in the initializer list; the rooms that take *this
// are built in the body.
TCustomDCMemo::TCustomDCMemo(TComponent* AOwner)
    : TDCCustomControl(AOwner), GutterRoom(std::make_unique<TMemoGutterRoom>()),
      WrapRoom(std::make_unique<TMemoWrapRoom>()), MeasureRoom(std::make_unique<TMemoMeasureRoom>()),
      PaintRoom(std::make_unique<TMemoPaintRoom>()), CaretRoom(std::make_unique<TMemoCaretRoom>()),
      NavigateRoom(std::make_unique<TMemoNavigateRoom>()), LookRoom(std::make_unique<TMemoLookRoom>()),
      ScrollRoom(std::make_unique<TMemoScrollRoom>())
{
    // The control always owns an internal source, and GetTextSource falls back to it whenever
    // MemoSource is not set.
    InternalSource.reset(CreateMemoSource());
    MouseRoom = std::make_unique<TMemoMouseRoom>(*this);
    PrintRoom = std::make_unique<TMemoPrintRoom>(*this);
    RichText = std::make_unique<TMemoRichTextRoom>(*this);
    // The destructor and the code-insight methods dereference CodeInsight without a check, so it
    // is always created here.
    CodeInsight = std::make_unique<TMemoCodeInsightRoom>(*this);
    UseMonoFont = true;
    LookRoom->DisabledColor = clGrayText;
    LookRoom->ReadOnlyColor = clWindow;
    // SetupMemoFont gives the font Courier New at size 10 in black, and routes its changes to
    // FontChanged.
    Font = std::make_unique<TMemoFont>(this);
    SetupMemoFont(Font.get(), TNotifyEvent::Bind<&TCustomDCMemo::FontChanged>(this));
    // A separate font, used for the template and completion pick lists.
    TemplateFont = std::make_unique<TFont>();
    TemplateFont->SetName("MS Sans Serif");
    TemplateFont->SetSize(8);
    GutterRoom->LineBookmarkColor = clRed;
    // The destructor removes this listener again.
    AddMemoEnvListener(this);
    ScrollRoom->HorzMaxPos = 512;
    LookRoom->SelColor = clHighlightText;
    LookRoom->SelBackColor = clHighlight;
    LookRoom->MatchColor = clLime;
    LookRoom->MatchBackColor = clWindowText;

    // OnChange is hooked only after SetDefaults, so applying the defaults cannot call
    // TextStylesChanged during construction.
    LookRoom->TextStyles = std::make_unique<TTextStyles>(this, Font.get());
    LookRoom->TextStyles->SetDefaults();
    LookRoom->TextStyles->OnChange = TNotifyEvent::Bind<&TCustomDCMemo::TextStylesChanged>(this);

    GutterRoom->GutterImgs = std::make_unique<TDCGutterImages>(this);
    TDCGutterImages* images = GutterRoom->GutterImgs.get();
    // Adds one breakpoint image and ten bookmark images numbered 0 to 9, each name paired with its
    // resource.
    AddGutterImage(images, "BreakPoint", "MEMO_BREAKPOINT", -1);
    for (int n = 0; n <= 9; ++n)
        AddGutterImage(images, "Bookmark" + std::to_string(n), "BIGBOOKMARK" + std::to_string(n), n);
    images->OnChange = TNotifyEvent::Bind<&TCustomDCMemo::GutterImagesChanged>(this);
    // Called once by hand so the images take effect right away. GutterImagesStored is cleared only
    // after this call, so it ends false whatever the call did.
    GutterImagesChanged(images);
    GutterRoom->GutterImagesStored = false;

    Options = TMemoOptions{moThumbTracking, moColorSyntax};
    GutterRoom->GutterLineColor = clGray;
    LookRoom->MarginPos = 80;
    GutterRoom->GutterWidth = 32;
    // Keeps the current position and sets a default size of 185 by 89.
    SetBounds(GetLeft(), GetTop(), 185, 89);
    ScrollRoom->ScrollBars = ssNone;
    BorderStyle = bsSingle;
    SetParentFont(false);
    SetColor(clWindow);
    // Copied after SetColor, so the gutter starts with the window colour.
    GutterRoom->GutterBackColor = GetColor();

    // New-style controls are always on here, so the control is never framed.
    SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetTabStop(true);
    SetParentColor(false);
    SetCursor(crIBeam);

    LookRoom->MarginPen = std::make_unique<TPen>();
    LookRoom->LineSeparator = std::make_unique<TLineSeparator>(this);
    LookRoom->LineHighlight = std::make_unique<TLineHighlight>(this);
    LookRoom->SpecialSymbols = std::make_unique<TSpecialSymbols>(this);
    GutterRoom->GutterBrush = std::make_unique<TBrush>();
    // The gutter brush, the margin pen and the separator pen get default styles plus change hooks
    // back into the memo.
    SetupBrush(GutterRoom->GutterBrush.get(), TNotifyEvent::Bind<&TCustomDCMemo::GutterBrushChanged>(this));
    SetupPen(LookRoom->MarginPen.get(), TNotifyEvent::Bind<&TCustomDCMemo::MarginPenChanged>(this));
    SetupPen(LookRoom->LineSeparator->GetPen(), TNotifyEvent::Bind<&TCustomDCMemo::SeparatorPenChanged>(this));

    // Changes to the internal source reach the memo through SourceChanged.
    InternalSource->AddNotifier(false, TNotifierProc::Bind<&TCustomDCMemo::SourceChanged>(this));

    GutterRoom->LineNumColor = Font->GetColor();
    GutterRoom->LineNumAlign = taRightJustify;
    // The insert caret is twice the system border width.
    CaretRoom->InsertCaretWidth = 2 * GetSystemMetrics(SM_CXBORDER);

    LookRoom->MemoBackground = std::make_unique<TControlBackground>(this);
    GutterRoom->GutterBackground = std::make_unique<TGutterBackground>(this);
    PositionStore = std::make_unique<TMemoPostionStore>();
    WrapRoom->WrapColumns = 1;
    // The hint has no owner component; the unique_ptr owns it.
    Hint = std::make_unique<TPopupHint>(nullptr);
    Hint->SetImmediate(true);
    GutterRoom->LineNumBackColor = GetColor();
    RichText->CurrentAttributes = std::make_unique<TMemoAttributes>(this);
}

TCustomDCMemo::~TCustomDCMemo()
{
    // An open pick list takes its hooks away before the editor goes.
    CodeInsight->PopupList.reset();
    // Mouse mode ends before the memo unhooks itself from its sources.
    EndMouseMode();
    RemoveMemoEnvListener(this);
    // The active source is detached before the free-notice links to every source are cut below.
    DetachSource(GetTextSource());
    // Cut the free-notice links now: the sources would otherwise report to
    // a half-destroyed memo.
    for (TCustomMemoSource* watched : PositionStore->Sources())
        watched->RemoveFreeNotification(this);
    if (MemoSource)
        MemoSource->RemoveFreeNotification(this);
    InternalSource->RemoveFreeNotification(this);
}

TMemoSource* TCustomDCMemo::CreateMemoSource()
{
    // Returns a new TMemoSource with no owner; the constructor takes ownership of it in
    // InternalSource.
    return new TMemoSource(nullptr);
}

TCustomMemoSource* TCustomDCMemo::GetTextSource() const
{
    // An external MemoSource, when set, takes precedence over the internal one.
    return MemoSource ? MemoSource : static_cast<TCustomMemoSource*>(InternalSource.get());
}

TStrings* TCustomDCMemo::GetLines() const
{
    return GetTextSource()->GetLines();
}

std::string TCustomDCMemo::GetText() const
{
    return GetLines()->GetText();
}

std::string TCustomDCMemo::GetSelText() const
{
    return GetTextSource()->GetSelectionStrings()->GetText();
}

void TCustomDCMemo::Loaded()
{
    inherited::Loaded();
    TCustomMemoSource* source = GetTextSource();
    // After loading, the caret moves to the top and the undo buffer is emptied, so the loaded text
    // cannot be undone.
    source->SetCursorPos(TTextPos{});
    MakeCursorVisible();
    source->EmptyUndoBuffer();
    ResetLineHeight();
    UpdateScrollPos();
    // The modified flag is cleared after the caret and scroll setup, so loading does not leave the
    // text marked as changed.
    source->SetModified(false);
    UpdateScrollBars(true);
    ResetMetrics();
    // Rewraps every line, from 0 to MaxInt.
    WrapLines(0, MaxInt);
}

void TCustomDCMemo::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.Style |= WS_TABSTOP;
    const TScrollStyle bars = ScrollRoom->ScrollBars;
    // The window's scroll bars follow ScrollBars: ssBoth sets both styles.
    if (bars == ssVertical || bars == ssBoth)
        Params.Style |= WS_VSCROLL;
    if (bars == ssHorizontal || bars == ssBoth)
        Params.Style |= WS_HSCROLL;
    // Assigning here replaces any class style set by the base class with double-click support
    // alone.
    Params.WindowClass.style = CS_DBLCLKS;
    AdjustBorderParams(Params, BorderStyle, GetCtl3D());
}

void TCustomDCMemo::CreateWnd()
{
    inherited::CreateWnd();
    // With UseMonoFont set, the font is reapplied once the window exists.
    if (UseMonoFont)
        FontChanged(Font.get());
    UpdateLineNumberDigits();
    MakeCursorVisible();
}
