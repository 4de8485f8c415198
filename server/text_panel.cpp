/*
 * Implements the search panel form. The constructor registers its layout text as the form
 * resource, Loaded binds each named control from that layout, and the published handlers turn
 * clicks and keys into host processes run against the stored document view. Searching, jumping and
 * location marks all go through Request, which does nothing until SetDocumentView has stored a
 * view; the editor side then fills the lists through the getters. The panel paints its own
 * vertical gradient when its background is erased, and stretches its wide controls to the client
 * width on every resize.
 */
#include "server/text_panel.h"

#include "host/panel_gradient.h"
#include "host/process_calls.h"
#include "server/text_panel_layout.h"
#include "platform/classes/bevel.h"
#include "platform/classes/dx_edit.h"
#include "platform/classes/exception.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/image.h"
#include "platform/classes/text_utils.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/messages.h"
#include "platform/system/window_styles.h"

namespace {

// Cap on the length of a search text and of any list entry read back: text taken from the edit or
// the lists is cut to 255 characters.
constexpr std::size_t kMaxEntryLength = 255;
// Gap in pixels kept between a stretched control's right edge and the client area's right edge.
constexpr int kRightMargin = 8;
// Virtual-key code of Enter, compared in the search edit's key-up handler.
constexpr Word kEnterKey = 13;

// Looks up a layout control by its component name and checks its class. A missing name or a
// different class throws, so a layout without a control the panel reads fails while loading
// instead of leaving a null pointer.
template <class T>
T* Published(TComponent* Form, const char* Name)
{
    auto* control = dynamic_cast<T*>(Form->FindComponent(Name));
    if (!control)
        throw Exception(std::string("The search panel's layout lacks ") + Name);
    return control;
}

// Text of the list's selected item, cut to 255 characters. An item index of -1 means nothing is
// selected and gives an empty string.
std::string SelectedItemText(const TListBox* List)
{
    const int index = List->GetItemIndex();
    if (index < 0)
        return {};
    return List->GetItems()->Get(index).substr(0, kMaxEntryLength);
}

} // namespace

// Publishes these handlers by name. The layout's OnCreate, OnShow, OnResize, OnClick, OnKeyUp and
// OnKeyDown entries name exactly these methods.
BEGIN_METHODS(TTextPanel)
    METHOD(TNotifyEvent, FormCreate),
    METHOD(TNotifyEvent, FormShow),
    METHOD(TNotifyEvent, FormResize),
    METHOD(TKeyEvent, ebSearchTextKeyUp),
    METHOD(TNotifyEvent, butSearchClick),
    METHOD(TNotifyEvent, butClearClick),
    METHOD(TNotifyEvent, lbSearchHistoryListClick),
    METHOD(TKeyEvent, lbSearchHistoryListKeyDown),
    METHOD(TNotifyEvent, lbFoundInstanceListClick),
    METHOD(TKeyEvent, lbFoundInstanceListKeyDown),
    METHOD(TNotifyEvent, butGotoClick),
END_METHODS

TTextPanel::TTextPanel(TComponent* AOwner)
    : TForm(AOwner)
{
    // Read by AfterConstruction, once the constructors have run.
    if (!HasFormResource(StaticClass()))
        RegisterFormResource(StaticClass(), TextPanelLayout);
}

TTextPanel::~TTextPanel() = default;

// Runs after the layout has been read. The inherited call comes first, then each control pointer
// is bound, and a missing control throws from Published. Until this runs the pointers stay null,
// which Resize checks.
void TTextPanel::Loaded()
{
    inherited::Loaded();
    ebSearchText = Published<TdxEdit>(this, "ebSearchText");
    lbSearchHistoryList = Published<TListBox>(this, "lbSearchHistoryList");
    lbFoundInstanceList = Published<TListBox>(this, "lbFoundInstanceList");
    SearchForBevel = Published<TBevel>(this, "SearchForBevel");
    SearchResultsBevel = Published<TBevel>(this, "SearchResultsBevel");
    SearchOptionsBevel = Published<TBevel>(this, "SearchOptionsBevel");
    Image1 = Published<TImage>(this, "Image1");
    chkCaseSensitive = Published<TCheckBox>(this, "chkCaseSensitive");
    chkWholeWord = Published<TCheckBox>(this, "chkWholeWord");
    chkRegularExpression = Published<TCheckBox>(this, "chkRegularExpression");
}

// Storing the same view again is ignored. With a new view, the selected history entry, if any, is
// copied back into the edit and the found list is refreshed for that view, and location marks are
// requested in every case.
void TTextPanel::SetDocumentView(IServerDocumentView* View)
{
    if (View == DocumentView.Get())
        return;
    DocumentView = TInterfacePtr<IServerDocumentView>(View);
    if (!View) {
        ClearBookmarkIndicators();
        return;
    }
    const std::string entry = GetSelectedHistoryEntry();
    if (!entry.empty()) {
        SetSearchText(entry);
        RequestFoundInstanceUpdate();
    }
    RequestUpdateLocationMarks();
}

// The process gets no parameters, only the view as its context.
void TTextPanel::Request(const char* ProcessName)
{
    if (DocumentView)
        RunProcess(ProcessName, nullptr, 0, DocumentView.Get());
}

void TTextPanel::RequestUpdateLocationMarks()
{
    Request("TextEdit:UpdateLocationMarks");
}

void TTextPanel::RequestFoundInstanceUpdate()
{
    Request("TextEdit:UpdateFoundInstanceList");
}

void TTextPanel::RequestJumpToLine()
{
    Request("TextEdit:JumpToLineFromPanel");
}

std::string TTextPanel::GetSelectedHistoryEntry() const
{
    return SelectedItemText(lbSearchHistoryList);
}

std::string TTextPanel::GetSelectedFoundInstance() const
{
    return SelectedItemText(lbFoundInstanceList);
}

// FindStringExact starting from -1 scans the whole list; when no item matches it gives -1, and
// setting that index clears the selection.
void TTextPanel::SelectFoundInstance(const std::string& Entry)
{
    if (!Entry.empty())
        lbFoundInstanceList->SetItemIndex(lbFoundInstanceList->FindStringExact(Entry, -1));
}

void TTextPanel::SetSearchText(const std::string& Text)
{
    ebSearchText->SetText(Text);
}

void TTextPanel::SetBookmarkIndicator(int, bool) {}

// Indicators are numbered 1 to 10, and each is switched off in turn.
void TTextPanel::ClearBookmarkIndicators()
{
    for (int n = 1; n <= 10; ++n)
        SetBookmarkIndicator(n, false);
}

void TTextPanel::EnableHistoryList()
{
    lbSearchHistoryList->SetEnabled(true);
}

bool TTextPanel::GetCaseSensitive() const
{
    return chkCaseSensitive->GetChecked();
}

bool TTextPanel::GetWholeWord() const
{
    return chkWholeWord->GetChecked();
}

bool TTextPanel::GetRegularExpression() const
{
    return chkRegularExpression->GetChecked();
}

void TTextPanel::FormCreate(TObject*)
{
    // Paints the form through an off-screen buffer, so the gradient and the controls reach the
    // screen together.
    SetDoubleBuffered(true);
}

void TTextPanel::FormShow(TObject*) {}

void TTextPanel::FormResize(TObject*)
{
    // Image1 is shown only while its right edge lies inside the client area. At its layout
    // position of 160 and width 41, that means a client width above 201.
    Image1->SetVisible(Image1->GetLeft() + Image1->GetWidth() < GetClientWidth());
}

void TTextPanel::Resize()
{
    inherited::Resize();
    if (!ebSearchText)
        return; // still reading the layout
    // Each listed control keeps its left edge and stretches so its right edge sits 8 pixels inside
    // the client area. At the layout's width of 288, the edit at left 16 gets 288 - 16 - 8 = 264.
    const int clientWidth = GetClientWidth();
    for (TControl* control : std::initializer_list<TControl*>{SearchForBevel, ebSearchText, lbSearchHistoryList,
                                                              lbFoundInstanceList, SearchResultsBevel,
                                                              SearchOptionsBevel})
        control->SetWidth(clientWidth - control->GetLeft() - kRightMargin);
}

// Enter in the search edit acts like the Search button; other keys only edit the text.
void TTextPanel::ebSearchTextKeyUp(TObject* Sender, Word& Key, TShiftState)
{
    if (Key == kEnterKey)
        butSearchClick(Sender);
}

void TTextPanel::butSearchClick(TObject*)
{
    // The edit's text is trimmed and cut to 255 characters. If the history has no exact match it
    // is inserted at the top; either way it becomes the selected entry before the found list is
    // requested.
    const std::string text = Trim(ebSearchText->GetText()).substr(0, kMaxEntryLength);
    int index = lbSearchHistoryList->FindStringExact(text, -1);
    if (index < 0) {
        lbSearchHistoryList->GetItems()->Insert(0, text);
        index = 0;
    }
    lbSearchHistoryList->SetItemIndex(index);
    RequestFoundInstanceUpdate();
}

// Empties both lists and the edit; no process is requested here.
void TTextPanel::butClearClick(TObject*)
{
    lbSearchHistoryList->Clear();
    lbFoundInstanceList->Clear();
    ebSearchText->SetText("");
}

void TTextPanel::lbSearchHistoryListClick(TObject*)
{
    const std::string entry = GetSelectedHistoryEntry();
    // The entry is read before this check, and an empty selection returns without touching the
    // edit. Otherwise the entry replaces the search text and the found list is refreshed.
    if (lbSearchHistoryList->GetItemIndex() < 0)
        return;
    SetSearchText(entry);
    RequestFoundInstanceUpdate();
}

// Copies the selected entry into the edit without starting a search; with no selection the edit is
// emptied.
void TTextPanel::lbSearchHistoryListKeyDown(TObject*, Word&, TShiftState)
{
    SetSearchText(GetSelectedHistoryEntry());
}

void TTextPanel::lbFoundInstanceListClick(TObject*)
{
    // A click, a key in this list and the Goto button all run the same jump process.
    RequestJumpToLine();
}

void TTextPanel::lbFoundInstanceListKeyDown(TObject*, Word&, TShiftState)
{
    RequestJumpToLine();
}

void TTextPanel::butGotoClick(TObject*)
{
    RequestJumpToLine();
}

void TTextPanel::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    // Clearing these class styles stops Windows from invalidating the whole window each time its
    // width or height changes.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TTextPanel::Dispatch(TMessage& Message)
{
    // Background erases are handled here; every other message goes to the inherited handler.
    if (Message.Msg == WM_ERASEBKGND)
        EraseBackground(Message);
    else
        inherited::Dispatch(Message);
}

void TTextPanel::EraseBackground(TMessage& Message)
{
    // WParam carries the device context to paint on, and the gradient runs from the top colour to
    // the bottom colour across the client rectangle. Result 1 tells Windows the background is
    // erased, even when no context came, so no default erase follows.
    const HDC dc = static_cast<HDC>(Message.WParam);
    if (dc) {
        COLORREF top = 0;
        COLORREF bottom = 0;
        GetPanelGradientColors(top, bottom);
        FillVerticalGradient(dc, GetClientRect(), top, bottom);
    }
    Message.Result = 1;
}
