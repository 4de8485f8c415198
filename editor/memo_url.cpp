// Links in the text: runs of the URL style show the hand cursor and open on
// a click. Only the shell's opener sees the address, and it opens web, ftp
// and mail addresses alone.
#include "editor/dc_memo.h"
#include "editor/memo_mouse_room.h"

#include "editor/editor_startup.h"
#include "foundation/hyperlink.h"
#include "platform/classes/text_case.h"
#include "textsource/url_marking.h"

#include <utility>

bool TCustomDCMemo::GetUrlAt(TTextPos Pos, std::string& S, bool CheckOnly)
{
    TCustomMemoSource* source = GetTextSource();
    if (Pos.Line < 0 || Pos.Line >= source->GetLineCount() || Pos.Column.Value < 0)
        return false;
    std::string colors;
    source->GetDisplayAttributes(Pos.Line, colors);
    const auto at = static_cast<std::size_t>(Pos.Column.Value);
    auto isUrl = [&colors](std::size_t i) { return i < colors.size() && Byte(colors[i]) == UrlStyle; };
    if (!isUrl(at))
        return false;
    if (CheckOnly)
        return true;
    std::size_t first = at;
    while (first > 0 && isUrl(first - 1))
        --first;
    std::size_t last = at;
    while (isUrl(last + 1))
        ++last;
    const std::string text = source->GetDisplayText(Pos.Line);
    S = first < text.size() ? text.substr(first, last - first + 1) : std::string();
    return true;
}

bool TCustomDCMemo::IsUrlAt(Integer X, Integer Y)
{
    std::string unused;
    return GetHighlightUrls() && GetUrlAt(MouseRoom->MouseTextPos(X, Y, false), unused, true);
}

// A bare e-mail address gets the lower-case scheme; anything else goes to
// the handler, then to the shell's opener, as it stands.
void TMemoMouseRoom::JumpToUrlAt(Integer X, Integer Y)
{
    std::string s;
    if (!Memo.GetUrlAt(MouseTextPos(X, Y, false), s, false))
        return;
    if (IsEmailAddress(s) && UpperCase(s).find("MAILTO:") == std::string::npos)
        s = "mailto:" + s;
    Memo.DoJumpToUrl(s);
}

void TCustomDCMemo::MouseMove(TShiftState Shift, int X, int Y)
{
    inherited::MouseMove(Shift, X, Y);
    if (MouseRoom->MouseMode == 0 && IsUrlAt(X, Y)) {
        if (GetCursor() != crMemoHand) {
            MouseRoom->SavedCursor = GetCursor();
            SetCursor(crMemoHand);
        }
    } else if (GetCursor() == crMemoHand) {
        SetCursor(std::exchange(MouseRoom->SavedCursor, crDefault));
    }
}
