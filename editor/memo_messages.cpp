// The window and edit messages the control answers itself.
#include "editor/dc_memo.h"

#include "editor/memo_env_listeners.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/strings.h"
#include "platform/system/cleanup_on_throw.h"
#include "textsource/source_strings.h"
#include "textsource/string_item.h"
#include "platform/system/caret.h"
#include "platform/system/messages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The stored bytes of lines 0..Count-1, each length read where its record
// lies: a million-line document is one pass over its records, with no
// call and no index lookup a line.
Int64 StoredBytes(const TCustomMemoSource& Source, Integer Count)
{
    Int64 bytes = 0;
    // Each length is widened to Int64 before it is added, so a document whose total size is beyond
    // Integer's range still sums correctly.
    Source.GetInternalStrings()->GetStore().VisitRange(0, Count - 1, [&bytes](const TStringItem& Item) {
        bytes += static_cast<Int64>(Item.Text().size());
        return true;
    });
    return bytes;
}

} // namespace

bool TCustomDCMemo::AllowMessage(TMessage& Message)
{
    // The text source decides. Dispatch skips the inherited handling of CM_ENTER, CM_EXIT and
    // double clicks when this answers false.
    return GetTextSource()->AllowMemoMessage(this, Message);
}

void TCustomDCMemo::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_TIMER:
        // Timer ids other than 2 go to the mouse handler, which takes timer 1 for mouse selection.
        // Anything it does not claim goes to the inherited dispatch. Timer 2 cancels the hint
        // timer and then shows the hint popup.
        if (Message.WParam != 2) {
            if (!MouseMessage(Message))
                inherited::Dispatch(Message);
            return;
        }
        CancelHintTimer();
        AutoHintPopup();
        return;
    case CM_ENTER:
    case WM_LBUTTONDBLCLK:
        // Entering and double clicks reach the default handling only if the text source allows
        // them.
        if (AllowMessage(Message))
            inherited::Dispatch(Message);
        return;
    case CM_EXIT:
        CMExit(Message);
        return;
    case WM_SETFOCUS:
        // Focus changes run the inherited handling first, so the control's own focus work sees the
        // updated focus state.
        inherited::Dispatch(Message);
        GotFocus();
        return;
    case WM_KILLFOCUS:
        inherited::Dispatch(Message);
        LostFocus();
        return;
    case WM_ERASEBKGND:
        // A nonzero result reports the background as erased, so the default erase never runs.
        Message.Result = 1;
        return;
    case CM_MOUSELEAVE:
        inherited::Dispatch(Message);
        MouseLeaveHook(this);
        return;
    case CM_ENABLEDCHANGED:
        inherited::Dispatch(Message);
        CMEnabledChanged(Message);
        return;
    case CM_COLORCHANGED:
        inherited::Dispatch(Message);
        ColorChanged();
        return;
    case CM_CTL3DCHANGED:
        inherited::Dispatch(Message);
        RecreateWnd();
        return;
    case CM_ENVOPTIONSCHANGED:
        // The message is not passed on. Global options are applied only to a control that uses
        // them.
        if (UseGlobalOptions)
            ApplyGlobalOptions();
        return;
    case WM_SIZE:
        inherited::Dispatch(Message);
        SizeChanged();
        return;
    case WM_CHAR:
        WMChar(Message);
        return;
    case WM_VSCROLL:
        WMVScroll(Message);
        return;
    case WM_HSCROLL:
        WMHScroll(Message);
        return;
    case WM_MOUSEWHEEL:
        WMMouseWheel(Message);
        return;
    case EM_CANUNDO:
        Message.Result = GetTextSource()->CanUndo() ? 1 : 0;
        return;
    case EM_EMPTYUNDOBUFFER:
        GetTextSource()->EmptyUndoBuffer();
        return;
    case EM_GETLINECOUNT:
        Message.Result = GetLines()->GetCount();
        return;
    case EM_LINEINDEX:
        EMLineIndex(Message);
        return;
    case EM_GETLINE:
        EMGetLine(Message);
        return;
    case WM_GETTEXTLENGTH:
        WMGetTextLength(Message);
        return;
    default:
        // Other messages try the clipboard handler, then the mouse handler, and only then the
        // inherited dispatch.
        if (!ClipboardMessage(Message) && !MouseMessage(Message))
            inherited::Dispatch(Message);
    }
}

void TCustomDCMemo::CMExit(TMessage& Message)
{
    // A refused exit is dropped, so focus stays on the control.
    if (!AllowMessage(Message))
        return;
    // If the inherited handling throws, the cleanup gives focus back to the control.
    const TCleanupOnThrow refocus([this] { SetFocus(); });
    inherited::Dispatch(Message);
}

void TCustomDCMemo::CMEnabledChanged(TMessage&)
{
    // The selection type is cleared on every enabled change. The caret is hidden only when the
    // control is disabled and has a window handle.
    GetTextSource()->SetSelectionType(stNone);
    if (!GetEnabled() && HandleAllocated())
        ::HideCaret(GetHandle());
    Invalidate();
}

// WParam is unsigned, so a negative index is past the end. The capacity word
// bounds what is written; the result is always set.
void TCustomDCMemo::EMGetLine(TMessage& Message)
{
    Message.Result = 0;
    TCustomMemoSource* source = GetTextSource();
    // In an empty document every index is rejected.
    if (Message.WParam >= static_cast<NativeUInt>(source->GetLineCount()))
        return;
    auto* buffer = reinterpret_cast<char*>(Message.LParam);
    if (!buffer)
        return;
    // The first word of the buffer holds its capacity. It is copied out with memcpy, so the buffer
    // needs no particular alignment.
    std::uint16_t capacity;
    std::memcpy(&capacity, buffer, sizeof capacity);
    if (capacity == 0)
        return;
    const std::string line = source->GetDisplayText(static_cast<Integer>(Message.WParam));
    // Example: for the line "hello" and a capacity of 3, the copy is "hel", the result is 3, and
    // no terminator is added.
    const std::size_t n = std::min<std::size_t>(line.size(), capacity);
    // An empty line writes one terminator byte over the capacity word and answers 0.
    if (n == 0)
        buffer[0] = '\0';
    else
        std::memcpy(buffer, line.data(), n);
    Message.Result = static_cast<NativeInt>(n);
}

// Where line n starts in the text WM_GETTEXT gives: the stored lines joined
// with CR LF. -1 is the cursor line; a line beyond the count answers -1.
void TCustomDCMemo::EMLineIndex(TMessage& Message)
{
    TCustomMemoSource* source = GetTextSource();
    const auto wanted = static_cast<std::intptr_t>(Message.WParam);
    // A WParam of -1 is read through a signed cast and stands for the cursor line.
    const Int64 line = wanted == -1 ? source->GetCursor().Line : static_cast<Int64>(Message.WParam);
    if (line < 0 || (line >= source->GetLineCount() && line != 0)) {
        Message.Result = -1;
        return;
    }
    const auto lines = static_cast<Integer>(line);
    // The result is the bytes of every line before this one plus the two CR LF bytes after each of
    // them.
    Message.Result = static_cast<NativeInt>(StoredBytes(*source, lines) + 2 * static_cast<Int64>(lines));
}

void TCustomDCMemo::WMGetTextLength(TMessage& Message)
{
    TCustomMemoSource* source = GetTextSource();
    const Integer count = source->GetLineCount();
    // There are count-1 line breaks and no trailing CR LF. For "ab" and "cde" the length is 5 + 2
    // = 7.
    const Int64 breaks = count > 0 ? 2 * static_cast<Int64>(count - 1) : 0;
    Message.Result = static_cast<NativeInt>(StoredBytes(*source, count) + breaks);
}
