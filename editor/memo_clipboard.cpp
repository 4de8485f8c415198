// Copy, cut and paste of the control, and the standard edit messages. The
// plain-text work is the text source's; the control adds one update around a
// cut and the rich-text hand-offs, which stay with the rich-text mode.
#include "editor/dc_memo.h"
#include "editor/memo_rich_text_room.h"

#include "platform/classes/clipboard.h"
#include "platform/classes/stream.h"
#include "platform/system/messages.h"

#include <string>
#include <utility>

namespace {

// The class library's clipboard, open for a scope (an exception closes it).
class TClipboardOpen {
public:
    TClipboardOpen() { Clipboard().Open(); }
    TClipboardOpen(const TClipboardOpen&) = delete;
    TClipboardOpen& operator=(const TClipboardOpen&) = delete;
    ~TClipboardOpen() { Clipboard().Close(); }
};

} // namespace

void TCustomDCMemo::CopyToClipboard()
{
    GetTextSource()->CopyToClipboard();
    if (ClipboardType == cbRtf && GetTextSource()->HasSelection())
        RichText->CopyRtfToClipboard();
}

// The copy is the virtual one, so that an override applies; a selection that
// plain text cannot carry whole stays in the document. With nothing
// selected the clipboard is left as it is.
void TCustomDCMemo::CutToClipboard()
{
    TCustomMemoSource* source = GetTextSource();
    if (!source->HasSelection())
        return;
    TMemoUpdate update(*source, ChangeCode::Cut);
    CopyToClipboard();
    if (!source->SelectionHoldsNul())
        source->DeleteSelection();
    update.Close();
}

void TCustomDCMemo::PasteFromClipboard()
{
    if (GetReadOnly())
        return;
    if (ClipboardType == cbRtf && RichText->PasteRtfFromClipboard())
        return;
    GetTextSource()->PasteFromClipboard();
}

bool TCustomDCMemo::WriteClipboardData(UINT Format, const void* Data, std::size_t Size)
{
    return WriteClipboardBlock(Format, std::string(static_cast<const char*>(Data), Size));
}

bool TCustomDCMemo::WriteClipboardBlock(UINT Format, std::string&& Block)
{
    TClipboardOpen open;
    return ::SetClipboardBlock(Format, std::move(Block));
}

bool TCustomDCMemo::ReadClipboardBlock(UINT Format, std::string& Block)
{
    TClipboardOpen open;
    return ::GetClipboardData(Format, Block);
}

bool TCustomDCMemo::ReadClipboardData(UINT Format, TStream* Stream)
{
    std::string block;
    if (!ReadClipboardBlock(Format, block))
        return false;
    Stream->WriteBuffer(block.data(), static_cast<Integer>(block.size()));
    Stream->SetPosition(0);
    return true;
}

bool TCustomDCMemo::ClipboardMessage(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CUT:
        CutToClipboard();
        return true;
    case WM_COPY:
        CopyToClipboard();
        return true;
    case WM_PASTE:
        PasteFromClipboard();
        return true;
    case WM_CLEAR:
        GetTextSource()->ClearText();
        return true;
    case WM_UNDO:
    case EM_UNDO:
        GetTextSource()->Undo();
        return true;
    default:
        return false;
    }
}
