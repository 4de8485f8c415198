/*
 * Runs the modeless find, replace and go-to form. Controls are looked up by name each time they
 * are needed, so the form holds no control fields and every name used here must match the layout
 * text. The button handlers copy the fields into the global search options through ApplyOptions,
 * then call FindNext, ReplaceText or a cursor move on the dialog source, and report the result in
 * the info label of the current page. A file-level pointer tracks the live form: the constructor
 * sets it, the destructor clears it only while it still points to that form, and the free
 * functions read or close it.
 */
#include "textsource/search_replace_form.h"

#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/format.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/label.h"
#include "platform/classes/page_control.h"
#include "platform/classes/panel.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_utils.h"
#include "textsource/history_editor.h"
#include "textsource/search_controls.h"
#include "textsource/search_options.h"
#include "textsource/text_consts.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <limits>

namespace {

TFrmSearRepl* Instance = nullptr;

// Both tables are in TPage order (Find, Replace, Go To), and every index into them is clamped to
// 0..2 first.
constexpr const char* InfoLabels[] = {"FindInfo", "ReplInfo", "GotoInfo"};
constexpr const char* FirstEdits[] = {"SearText", "SearText1", "LineEd"};

template <class T>
T* Named(TComponent& Form, const char* Name)
{
    return FindDialogControl<T>(Form, Name);
}

} // namespace

TFrmSearRepl::TFrmSearRepl(TComponent* AOwner) : TForm(AOwner)
{
    Instance = this;
}

void TFrmSearRepl::AfterConstruction()
{
    TForm::AfterConstruction();
    // The form starts with the options panel folded and the Find page shown, and SetActivePage
    // also sets the buttons for that page.
    ShowOptionsPanel(false);
    SetActivePage(FindPage);
}

int TFrmSearRepl::ActivePage() const
{
    // Named takes a non-const component, hence the const_cast; only the page index is read.
    return Named<TPageControl>(const_cast<TFrmSearRepl&>(*this), "PageControl")->GetActivePageIndex();
}

void TFrmSearRepl::SetActivePage(int Page)
{
    auto* pages = Named<TPageControl>(*this, "PageControl");
    pages->SetActivePageIndex(Page);
    if (Page == GoToPage)
        if (TCustomMemoSource* source = TCustomMemoSource::GetDialogSource())
            Named<TEdit>(*this, "LineEd")->SetText(IntToStr(source->GetCursor().Line + 1));
    auto* edit = Named<TEdit>(*this, FirstEdits[std::clamp(Page, 0, 2)]);
    if (edit->CanFocus())
        SetActiveControl(edit);
    // The buttons are set here directly, through the same handler the page control's OnChange
    // calls, so they follow the page set from code.
    PageControlChange(pages);
}

void TFrmSearRepl::PageControlChange(TObject*)
{
    const int page = ActivePage();
    // On Go To the find buttons are disabled, Replace All is hidden and GoToBtn takes FindBtn's
    // place at the same position. The default button follows the page.
    const bool goTo = page == GoToPage;
    Named<TButton>(*this, "ExBtn")->SetEnabled(!goTo);
    Named<TButton>(*this, "FindBtn")->SetEnabled(!goTo);
    Named<TButton>(*this, "ReplAllBtn")->SetVisible(!goTo);
    Named<TButton>(*this, "ReplBtn")->SetEnabled(page == ReplacePage);
    Named<TButton>(*this, "ReplAllBtn")->SetEnabled(page == ReplacePage);
    Named<TButton>(*this, "GoToBtn")->SetVisible(goTo);
    Named<TButton>(*this, "FindBtn")->SetDefault(page == FindPage);
    Named<TButton>(*this, "ReplBtn")->SetDefault(page == ReplacePage);
    Named<TButton>(*this, "GoToBtn")->SetDefault(goTo);
    // The options do not apply to Go To, so the panel is folded there.
    if (goTo)
        ShowOptionsPanel(false);
    // Every info label is cleared, so a message from another page does not linger.
    for (const char* name : InfoLabels)
        Named<TLabel>(*this, name)->SetCaption(std::string());
}

void TFrmSearRepl::ShowOptionsPanel(bool Show)
{
    auto* panel = Named<TPanel>(*this, "OptionsPanel");
    Named<TButton>(*this, "ExBtn")->SetCaption(Show ? "&Less" : "&More");
    // The caption is set before this check, so it is right even when the visibility does not
    // change. The early return keeps the height from being adjusted twice.
    if (panel->GetVisible() == Show)
        return;
    panel->SetVisible(Show);
    // With the panel height of 80, a client height of 160 becomes 240 on show and goes back to 160
    // on hide.
    SetClientHeight(GetClientHeight() + (Show ? panel->GetHeight() : -panel->GetHeight()));
}

void TFrmSearRepl::SetInfo(const std::string& Text)
{
    Named<TLabel>(*this, InfoLabels[std::clamp(ActivePage(), 0, 2)])->SetCaption(Text);
}

void TFrmSearRepl::ApplyOptions()
{
    TSearchOptions& options = *GlobalSearchOptions();
    // The Replace page has its own find edit, so the text comes from the page in use. On Find and
    // Go To it comes from SearText.
    const char* field = ActivePage() == ReplacePage ? "SearText1" : "SearText";
    options.SetTextToFind(Named<TEdit>(*this, field)->GetText());
    options.SetReplaceWith(Named<TEdit>(*this, "ReplText")->GetText());
    options.SetCaseSensitive(Named<TCheckBox>(*this, "CaseSens")->GetChecked());
    options.SetWholeWordsOnly(Named<TCheckBox>(*this, "WholeWord")->GetChecked());
    options.SetRegularExpr(Named<TCheckBox>(*this, "RegExpr")->GetChecked());
    // Only the backward and selected-text radios are read. Anything else counts as forward and
    // global.
    options.SetDirection(Named<TRadioButton>(*this, "dirBackward")->GetChecked() ? sdBackward : sdForward);
    options.SetScope(Named<TRadioButton>(*this, "ScopeSelected")->GetChecked() ? ssSelectedText : ssGlobal);
    options.SetOrigin(soFromCursor);
    options.SetPromptOnReplace(false);
}

void TFrmSearRepl::FindBtnClick(TObject*)
{
    TCustomMemoSource* source = TCustomMemoSource::GetDialogSource();
    if (!source)
        return;
    ApplyOptions();
    const bool found = source->FindNext();
    SetInfo(found ? std::string()
                  : Format(TextConsts::SSearchNotFound, {GlobalSearchOptions()->GetDisplayTextToFind()}));
}

void TFrmSearRepl::ReplBtnClick(TObject* Sender)
{
    TCustomMemoSource* source = TCustomMemoSource::GetDialogSource();
    if (!source)
        return;
    // Both replace buttons share this handler, and the sender tells Replace All from Replace.
    const bool all = Sender == FindComponent("ReplAllBtn");
    // ReplaceAll is set before ApplyOptions and ReplaceText, which read the shared options.
    GlobalSearchOptions()->SetReplaceAll(all);
    ApplyOptions();
    const bool found = source->ReplaceText();
    // The source may have gone while its prompt or message was up.
    if (TCustomMemoSource::GetDialogSource() != source)
        return;
    const Integer count = source->GetReplacedCount();
    // Not found is reported unless a Replace All already replaced something. Found false with a
    // count of 3 reports 3 replacements; found false with a count of 0 reports not found.
    if (!found && !(all && count > 0))
        SetInfo(Format(TextConsts::SSearchNotFound, {GlobalSearchOptions()->GetDisplayTextToFind()}));
    else if (all)
        SetInfo(Format(TextConsts::SReplacementsMade, {count}));
    else
        SetInfo(std::string());
}

void TFrmSearRepl::GoToBtnClick(TObject*)
{
    TCustomMemoSource* source = TCustomMemoSource::GetDialogSource();
    if (!source)
        return;
    GoToNumber(*source, StrToInt64(Named<TEdit>(*this, "LineEd")->GetText()));
}

// The number is taken in 64 bits, so "-2147483648" is the first line and
// not a wrapped one.
void TFrmSearRepl::GoToNumber(TCustomMemoSource& Source, Int64 Number)
{
    // GotoBox item 1 is the bookmark choice. Every other index, including no selection, goes to a
    // line.
    if (Named<TComboBox>(*this, "GotoBox")->GetItemIndex() != 1) {
        const Int64 line = std::clamp<Int64>(Number - 1, 0, std::numeric_limits<Integer>::max());
        Source.SetCursorPos({TDisplayColumn(0), static_cast<Integer>(line)});
        return;
    }
    TTextPos at;
    // Only bookmarks 0 to 9 are tried, and only one that has a position is jumped to. The position
    // read into at is not used itself.
    if (Number >= 0 && Number <= 9 && Source.GetBookmarkPos(static_cast<Integer>(Number), at)) {
        Source.GotoBookmark(static_cast<Integer>(Number));
        SetInfo(std::string());
        return;
    }
    SetInfo(Format(TextConsts::SBookmarkNotFound, {Number}));
}

void TFrmSearRepl::CloseBtnClick(TObject*)
{
    // Closing also stores the current fields in the global options.
    ApplyOptions();
    Close();
}

void TFrmSearRepl::ExBtnClick(TObject*)
{
    ShowOptionsPanel(!Named<TPanel>(*this, "OptionsPanel")->GetVisible());
}

void TFrmSearRepl::FormClose(TObject*, TCloseAction& Action)
{
    // caFree frees the form once it is closed, which runs the destructor and clears Instance.
    Action = caFree;
}

TFrmSearRepl::~TFrmSearRepl()
{
    // The check keeps the freeing of an older form from clearing the pointer to a newer one.
    if (Instance == this)
        Instance = nullptr;
}

void TFrmSearRepl::MoveOutOfRect(const TRect& R)
{
    const TRect own = GetBoundsRect();
    // When the two rectangles do not overlap (touching edges count as not overlapping), the form
    // stays where it is.
    if (own.Right <= R.Left || R.Right <= own.Left || own.Bottom <= R.Top || R.Bottom <= own.Top)
        return;
    const TRect monitor = Screen->MonitorFromRect(R)->GetBoundsRect();
    const int height = GetHeight();
    // With R.Bottom 500, a form height of 200 and a monitor bottom of 600, 700 exceeds 600, so the
    // top becomes R.Top - 200. Only the vertical position changes.
    SetTop(R.Bottom + height > monitor.Bottom ? R.Top - height : R.Bottom);
}

// These are the handler names that the layout text binds OnClose, OnChange and OnClick to; a
// handler bound there must be listed here.
BEGIN_METHODS(TFrmSearRepl)
    METHOD(TCloseEvent, FormClose),
    METHOD(TNotifyEvent, PageControlChange),
    METHOD(TNotifyEvent, FindBtnClick),
    METHOD(TNotifyEvent, ReplBtnClick),
    METHOD(TNotifyEvent, GoToBtnClick),
    METHOD(TNotifyEvent, CloseBtnClick),
    METHOD(TNotifyEvent, ExBtnClick),
END_METHODS

TFrmSearRepl* SearchReplaceForm()
{
    return Instance;
}

void CloseSearchReplaceForm() noexcept
{
    if (!Instance)
        return;
    try {
        Instance->Close();
    } catch (...) {
        // A form that cannot close now is freed with the application.
    }
}
