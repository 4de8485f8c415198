// Code insight: a pause after typing asks OnHintPopup for completions and
// shows them as a pick list under the caret, whose chosen text replaces
// what was typed since the completion started, or as a parameter hint.
#include "editor/dc_memo.h"

#include "editor/popup_hint.h"
#include "foundation/dc_popup_list_box.h"
#include "platform/classes/string_list.h"
#include "platform/system/virtual_keys.h"
#include "textsource/text_source.h"

#include <algorithm>

namespace {

constexpr int CompletionRows = 5;
constexpr Integer InsertTextCode = 5;

// The character index of a display column on the line.
Integer CharIndexAt(const TCustomMemoSource& Source, TTextPos P)
{
    const std::string_view line = P.Line < Source.GetLineCount() ? Source.GetLineText(P.Line) : std::string_view();
    return Source.DisplayPosToCharPos(line, P.Column).Value;
}

} // namespace

bool TCustomDCMemo::PopupListVisible() const
{
    return PopupList && PopupList->IsOpen();
}

bool TCustomDCMemo::IsStopChar(char Ch) const
{
    return Ch != 0 && CodeParameterStopChars.find(Ch) != std::string::npos;
}

void TCustomDCMemo::AutoHintPopup()
{
    ShowHintPopup(Hint->GetAutoHide());
}

void TCustomDCMemo::DoHintPopup(TStrings* Strings, bool& AllowPopup)
{
    Strings->Clear();
    AllowPopup = false;
    OnHintPopup(this, Strings, AllowPopup, PopupType);
}

void TCustomDCMemo::ShowHintPopup(bool AutoHide)
{
    TCustomMemoSource* source = GetTextSource();
    if (!OnHintPopup.Assigned() || !(source->GetCursor() == CompletionStart))
        return;
    if (!CompletionStrings)
        CompletionStrings = std::make_unique<TStringList>();
    bool allow = false;
    DoHintPopup(CompletionStrings.get(), allow);
    if (!allow)
        return;
    if (PopupType == 1) {
        ShowPopupList(CompletionStrings.get());
        return;
    }
    if (CompletionStrings->GetCount() == 0)
        return;
    const TTextPos caret = source->GetCursor();
    TPoint at = ClientToScreen(TextToClient(caret));
    at.Y += GetRowHeight(caret.Line);
    Hint->SetAutoHide(AutoHide);
    Hint->ShowHintAt(at, CompletionStrings->Get(0));
}

TPoint TCustomDCMemo::GetHintPos()
{
    const TTextPos caret = GetTextSource()->GetCursor();
    TPoint pos{caret.Column.Value, caret.Line};
    OnGetHintPos(this, pos);
    return pos;
}

void TCustomDCMemo::ShowPopupList(TStrings* Strings)
{
    const TPoint start = GetHintPos();
    CompletionStart = TTextPos{TDisplayColumn(start.X), start.Y};
    ClosePopupList();
    if (!CompletionStrings)
        CompletionStrings = std::make_unique<TStringList>();
    if (Strings != CompletionStrings.get())
        CompletionStrings->Assign(Strings);
    const TPoint at = TextToClient(CompletionStart);
    PopupList.reset(ShowPopupListBox(this, CompletionStrings.get(), at.X, CompletionRows, 0,
                                     TPopupListCallback::Bind<&TCustomDCMemo::CompletionChosen>(this),
                                     TemplateFont.get(), {0, 1}, at.Y + GetRowHeight(CompletionStart.Line)));
    PopupList->OnKeyDown = TKeyEvent::Bind<&TCustomDCMemo::PopupListKeyDown>(this);
    PopupList->OnKeyPress = TKeyPressEvent::Bind<&TCustomDCMemo::PopupListKeyPress>(this);
    FilterPopupList();
}

void TCustomDCMemo::DoFindStringInPopup(TStrings* Strings, const std::string& S, Integer& Index, bool& Handled)
{
    OnFindStringInPopup(this, Strings, S, Index, Handled);
}

void TCustomDCMemo::FilterPopupList()
{
    if (!PopupList)
        return;
    TCustomMemoSource* source = GetTextSource();
    const TTextPos caret = source->GetCursor();
    std::string prefix;
    if (caret.Line == CompletionStart.Line && caret.Line < source->GetLineCount()) {
        const std::string_view line = source->GetLineText(caret.Line);
        const auto from = static_cast<std::size_t>(std::max(0, CharIndexAt(*source, CompletionStart)));
        const auto to = static_cast<std::size_t>(std::max(0, CharIndexAt(*source, caret)));
        if (from < to && from < line.size())
            prefix = std::string(line.substr(from, to - from));
    }
    Integer index = -1;
    bool handled = false;
    DoFindStringInPopup(PopupList->GetItems(), prefix, index, handled);
    if (!handled)
        index = PopupList->FindString(prefix, -1);
    // An answer outside the items selects nothing.
    if (index < 0 || index >= PopupList->GetCount())
        index = -1;
    PopupList->SetItemIndex(index);
    if (index >= 0)
        PopupList->SetTopIndex(index);
    if (PopupList->IsOpen())
        PopupList->SetVisibleCount(CompletionRows);
}

void TCustomDCMemo::PopupListKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (IsHintKey()) {
        PopupList->CloseUp(false);
        return;
    }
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
    case VK_RIGHT: PopupList->CloseUp(false); break;
    default: break;
    }
    KeyDown(Key, Shift);
    Key = 0;
    const TTextPos caret = GetTextSource()->GetCursor();
    if (PopupList && PopupList->IsOpen() &&
        (caret.Line != CompletionStart.Line || caret.Column < CompletionStart.Column))
        PopupList->CloseUp(false);
}

void TCustomDCMemo::PopupListKeyPress(TObject*, char& Key)
{
    char ch = Key;
    Key = 0;
    if (IsStopChar(ch)) {
        PopupList->CloseUp(true);
        KeyPress(ch);
        StartHintTimer();
        return;
    }
    KeyPress(ch);
    FilterPopupList();
}

void TCustomDCMemo::CompletionChosen(TObject*, Integer Index)
{
    PopupItemSelected(Index);
}

void TCustomDCMemo::PopupItemSelected(Integer Index)
{
    if (CompletionStrings && Index >= 0 && Index < CompletionStrings->GetCount())
        InsertPopupText(CompletionStrings->Get(Index));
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
    const TTextPos end = source->GetCursor();
    DoHintInsert(S);
    TMemoUpdate update(*source, InsertTextCode);
    source->SetCursorPos(CompletionStart);
    const Integer typed =
        end.Line == CompletionStart.Line ? CharIndexAt(*source, end) - CharIndexAt(*source, CompletionStart) : 0;
    if (typed > 0)
        source->DeleteChars(typed);
    source->InsertTextBlock(S);
    const Integer column = CompletionStart.Column.Value + static_cast<Integer>(S.size());
    source->SetCursorPos(TTextPos{TDisplayColumn(column), CompletionStart.Line});
    source->SetSelectionType(stNone);
    update.Close();
}
