// Code insight: a pause after typing asks OnHintPopup for completions and
// shows them as a pick list under the caret, whose chosen text replaces
// what was typed since the completion started, or as a parameter hint.
#include "editor/dc_memo.h"
#include "editor/memo_code_insight_room.h"

#include "editor/popup_hint.h"
#include "foundation/dc_popup_list_box.h"
#include "platform/classes/string_list.h"
#include "platform/system/virtual_keys.h"
#include "textsource/text_source.h"

#include <algorithm>

namespace {

// Number of rows the completion pick list shows; it is applied when the list is created and again
// each time the list is filtered while open.
constexpr int CompletionRows = 5;
// Tag passed to TMemoUpdate around a chosen completion, so the deletion of the typed text and the
// insertion of the chosen text go through one update.
constexpr Integer InsertTextCode = 5;

// The character index of a display column on the line.
Integer CharIndexAt(const TCustomMemoSource& Source, TTextPos P)
{
    // Past the last line an empty line is used, so the column is mapped against no text instead of
    // reading a line that does not exist.
    const std::string_view line = P.Line < Source.GetLineCount() ? Source.GetLineText(P.Line) : std::string_view();
    return Source.DisplayPosToCharPos(line, P.Column).Value;
}

} // namespace

TMemoCodeInsightRoom::TMemoCodeInsightRoom(TCustomDCMemo& AMemo) : Memo(AMemo) {}

TMemoCodeInsightRoom::~TMemoCodeInsightRoom() = default;

bool TMemoCodeInsightRoom::PopupListVisible() const
{
    // The list object can outlive its window, because CloseUp leaves the object in place until
    // ClosePopupList or a new ShowPopupList resets it, so both the pointer and IsOpen are checked.
    return PopupList && PopupList->IsOpen();
}

TDCPopupListBox* TCustomDCMemo::GetPopupList() const
{
    return CodeInsight->PopupList.get();
}

TTextPos TCustomDCMemo::GetCompletionStart() const
{
    return CodeInsight->CompletionStart;
}

TShortCut TCustomDCMemo::GetCodeParameterShortCut() const
{
    return CodeInsight->CodeParameterShortCut;
}

void TCustomDCMemo::SetCodeParameterShortCut(TShortCut Value)
{
    CodeInsight->CodeParameterShortCut = Value;
}

const std::string& TCustomDCMemo::GetCodeParameterStopChars() const
{
    return CodeInsight->CodeParameterStopChars;
}

void TCustomDCMemo::SetCodeParameterStopChars(const std::string& Value)
{
    CodeInsight->CodeParameterStopChars = Value;
}

Integer TCustomDCMemo::GetHintDelay() const
{
    return CodeInsight->HintDelay;
}

bool TCustomDCMemo::IsStopChar(char Ch) const
{
    // A zero character is rejected before the lookup, so it never counts as a stop char even if
    // the set contains one.
    return Ch != 0 && CodeInsight->CodeParameterStopChars.find(Ch) != std::string::npos;
}

void TCustomDCMemo::AutoHintPopup()
{
    // Uses the hint's current auto-hide setting, so a popup started by the pause keeps whatever
    // hide behaviour the hint already has.
    ShowHintPopup(Hint->GetAutoHide());
}

void TCustomDCMemo::DoHintPopup(TStrings* Strings, bool& AllowPopup)
{
    // The list is cleared and AllowPopup defaults to false, so a handler that does nothing shows
    // nothing. The handler also sets PopupType, which ShowHintPopup reads afterwards.
    Strings->Clear();
    AllowPopup = false;
    OnHintPopup(this, Strings, AllowPopup, CodeInsight->PopupType);
}

void TCustomDCMemo::ShowHintPopup(bool AutoHide)
{
    TCustomMemoSource* source = GetTextSource();
    TMemoCodeInsightRoom& insight = *CodeInsight;
    // The request is dropped unless a handler is set and the caret is still at CompletionStart, so
    // moving the caret before the pause ends cancels it.
    if (!OnHintPopup.Assigned() || !(source->GetCursor() == insight.CompletionStart))
        return;
    if (!insight.CompletionStrings)
        insight.CompletionStrings = std::make_unique<TStringList>();
    TStringList& completions = *insight.CompletionStrings;
    bool allow = false;
    DoHintPopup(&completions, allow);
    if (!allow)
        return;
    // PopupType 1 opens the pick list. That path has no empty-list check; the count test below
    // applies only to the parameter hint.
    if (insight.PopupType == 1) {
        ShowPopupList(&completions);
        return;
    }
    // The parameter hint shows only the first string, and shows nothing when the handler returned
    // none.
    if (completions.GetCount() == 0)
        return;
    const TTextPos caret = source->GetCursor();
    // The hint goes in screen coordinates one row below the caret's row, so it does not cover the
    // line being typed.
    TPoint at = ClientToScreen(TextToClient(caret));
    at.Y += GetRowHeight(caret.Line);
    Hint->SetAutoHide(AutoHide);
    Hint->ShowHintAt(at, completions.Get(0));
}

TPoint TCustomDCMemo::GetHintPos()
{
    const TTextPos caret = GetTextSource()->GetCursor();
    // The caret's column goes in X and its line in Y. OnGetHintPos may move this point, and
    // ShowPopupList takes the result as the new completion start.
    TPoint pos{caret.Column.Value, caret.Line};
    OnGetHintPos(this, pos);
    return pos;
}

void TCustomDCMemo::ShowPopupList(TStrings* Strings)
{
    TMemoCodeInsightRoom& insight = *CodeInsight;
    const TPoint start = GetHintPos();
    // The start is set before filtering, because FilterPopupList measures the typed prefix from
    // this point.
    insight.CompletionStart = TTextPos{TDisplayColumn(start.X), start.Y};
    // Any earlier list is closed and freed before the new one replaces it in PopupList.
    ClosePopupList();
    if (!insight.CompletionStrings)
        insight.CompletionStrings = std::make_unique<TStringList>();
    // ShowHintPopup passes the room's own list, so a copy is made only for lists that come from
    // elsewhere.
    if (Strings != insight.CompletionStrings.get())
        insight.CompletionStrings->Assign(Strings);
    // The list opens at the start's client X and one row below its line. A chosen item comes back
    // through CompletionChosen.
    const TPoint at = TextToClient(insight.CompletionStart);
    insight.PopupList.reset(
        ShowPopupListBox(this, insight.CompletionStrings.get(), at.X, CompletionRows, 0,
                         TPopupListCallback::Bind<&TMemoCodeInsightRoom::CompletionChosen>(&insight),
                         TemplateFont.get(), {0, 1}, at.Y + GetRowHeight(insight.CompletionStart.Line)));
    // Keys the list receives are handed back to the memo through these two handlers.
    insight.PopupList->OnKeyDown = TKeyEvent::Bind<&TCustomDCMemo::PopupListKeyDown>(this);
    insight.PopupList->OnKeyPress = TKeyPressEvent::Bind<&TCustomDCMemo::PopupListKeyPress>(this);
    // Right after opening, this selects the item that matches any text already typed between the
    // start and the caret.
    FilterPopupList();
}

void TCustomDCMemo::DoFindStringInPopup(TStrings* Strings, const std::string& S, Integer& Index, bool& Handled)
{
    OnFindStringInPopup(this, Strings, S, Index, Handled);
}

void TCustomDCMemo::FilterPopupList()
{
    TDCPopupListBox* list = CodeInsight->PopupList.get();
    if (!list)
        return;
    const TTextPos completionStart = CodeInsight->CompletionStart;
    TCustomMemoSource* source = GetTextSource();
    const TTextPos caret = source->GetCursor();
    std::string prefix;
    // The prefix is the text from the start to the caret, measured in character indexes. For
    // example, on the line "obj.Len" with the start at index 4 and the caret at 7, the prefix is
    // "Len". When the caret is on another line, the prefix is empty.
    if (caret.Line == completionStart.Line && caret.Line < source->GetLineCount()) {
        const std::string_view line = source->GetLineText(caret.Line);
        const auto from = static_cast<std::size_t>(std::max(0, CharIndexAt(*source, completionStart)));
        const auto to = static_cast<std::size_t>(std::max(0, CharIndexAt(*source, caret)));
        // A caret left of the start, or a start beyond the end of the line, leaves the prefix
        // empty.
        if (from < to && from < line.size())
            prefix = std::string(line.substr(from, to - from));
    }
    Integer index = -1;
    bool handled = false;
    // OnFindStringInPopup may choose the index itself. If it does not set Handled, the list's
    // FindString is asked instead.
    DoFindStringInPopup(list->GetItems(), prefix, index, handled);
    if (!handled)
        index = list->FindString(prefix, -1);
    // An answer outside the items selects nothing.
    if (index < 0 || index >= list->GetCount())
        index = -1;
    list->SetItemIndex(index);
    // Scrolls the list so the match becomes the top row.
    if (index >= 0)
        list->SetTopIndex(index);
    if (list->IsOpen())
        list->SetVisibleCount(CompletionRows);
}

void TCustomDCMemo::PopupListKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    std::unique_ptr<TDCPopupListBox>& list = CodeInsight->PopupList;
    // The hint short cut closes the list without choosing an item.
    if (IsHintKey()) {
        list->CloseUp(false);
        return;
    }
    // For these keys the handler returns before the memo sees them, and Key is left unchanged for
    // the list.
    switch (Key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN: return;
    case VK_LEFT:
    // Left and Right close the list and then still move the caret in the memo.
    case VK_RIGHT: list->CloseUp(false); break;
    default: break;
    }
    // The key goes to the memo and is then zeroed, so the list does not act on it as well.
    KeyDown(Key, Shift);
    Key = 0;
    const TTextPos caret = GetTextSource()->GetCursor();
    const TTextPos start = CodeInsight->CompletionStart;
    // Completion ends once the caret leaves the start line or moves left of the start column. For
    // example, a Backspace that deletes past the start closes the list.
    if (list && list->IsOpen() && (caret.Line != start.Line || caret.Column < start.Column))
        list->CloseUp(false);
}

void TCustomDCMemo::PopupListKeyPress(TObject*, char& Key)
{
    // Key is zeroed so the list never handles the character; only the memo receives it.
    char ch = Key;
    Key = 0;
    // A stop char (by default ".") closes the list with true, unlike the other closes, before the
    // char is typed. The char then lands after anything that close inserts, and the hint timer
    // restarts for the next pause.
    if (IsStopChar(ch)) {
        CodeInsight->PopupList->CloseUp(true);
        KeyPress(ch);
        StartHintTimer();
        return;
    }
    // An ordinary character is typed first, so the filter sees the prefix that now includes it.
    KeyPress(ch);
    FilterPopupList();
}

void TMemoCodeInsightRoom::CompletionChosen(TObject*, Integer Index)
{
    Memo.PopupItemSelected(Index);
}

void TCustomDCMemo::PopupItemSelected(Integer Index)
{
    const TStringList* completions = CodeInsight->CompletionStrings.get();
    // With no completion list, or an index outside it, nothing is inserted.
    if (completions && Index >= 0 && Index < completions->GetCount())
        InsertPopupText(completions->Get(Index));
}

void TCustomDCMemo::DoHintInsert(std::string& S)
{
    OnHintInsert(this, S);
}

// The columns are turned into character indexes before the typed text is
// deleted, so a tab between them counts once.
void TCustomDCMemo::InsertPopupText(std::string S)
{
    TCustomMemoSource* source = GetTextSource();
    // The caret before the insertion marks the end of the text typed since the completion started.
    const TTextPos end = source->GetCursor();
    // OnHintInsert may rewrite S before it is inserted.
    DoHintInsert(S);
    const TTextPos& start = CodeInsight->CompletionStart;
    TMemoUpdate update(*source, InsertTextCode);
    source->SetCursorPos(start);
    // Counts the typed characters between the start and the end. If the caret is on another line,
    // the count is zero and nothing is deleted. For example, start index 4 and end index 7 delete
    // 3 characters.
    const Integer typed = end.Line == start.Line ? CharIndexAt(*source, end) - CharIndexAt(*source, start) : 0;
    if (typed > 0)
        source->DeleteChars(typed);
    source->InsertTextBlock(S);
    // The caret is placed after the inserted text. For example, start column 4 plus "Length" (6
    // characters) gives column 10.
    const Integer column = start.Column.Value + static_cast<Integer>(S.size());
    source->SetCursorPos(TTextPos{TDisplayColumn(column), start.Line});
    source->SetSelectionType(stNone);
    update.Close();
}
