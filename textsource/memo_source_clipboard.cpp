#include "platform/classes/clipboard.h"
#include "platform/classes/string_list.h"
#include "textsource/clipboard_block.h"
#include "textsource/line_store.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

namespace {

bool ColumnBlock = false;
DWORD ColumnBlockSequence = 0;

// Opens the clipboard for a scope.
class TOpenClipboard {
public:
    TOpenClipboard() { Clipboard().Open(); }
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
    ~TOpenClipboard() { Clipboard().Close(); }
};

void EmptyTheClipboard()
{
    TOpenClipboard open;
    Clipboard().Clear();
}

} // namespace

void SetClipboardColumnBlock(bool Value)
{
    ColumnBlock = Value;
    ColumnBlockSequence = GetClipboardSequenceNumber();
}

bool GetClipboardColumnBlock()
{
    return ColumnBlock && ColumnBlockSequence == GetClipboardSequenceNumber();
}

bool TCustomMemoSource::CanPaste() const
{
    return IsClipboardFormatAvailable(CF_TEXT);
}

// The selected parts as stored (tabs kept), each ended by CR LF, without the
// final line break. The middle lines of a stream are whole stored lines and
// are appended as they stand, not copied line by line first.
std::string TCustomMemoSource::SelectedClipboardText() const
{
    const Integer count = SelectionStrings->GetCount();
    const bool wholeMiddle = BlockRoom.SelectionType == stStream && !SelectionStrings->ReadColors;
    std::size_t size = 0;
    for (Integer i = 0; i < count; ++i)
        size += GetLineText(BlockRoom.TopLeft.Line + i).size() + 2;
    std::string text;
    text.reserve(size);
    {
        const TIgnoreTabs raw(*InternalStrings);
        for (Integer i = 0; i < count; ++i) {
            if (wholeMiddle && i > 0 && i < count - 1)
                text += GetLineText(BlockRoom.TopLeft.Line + i);
            else
                text += SelectionStrings->Get(i);
            text += "\r\n";
        }
    }
    for (int i = 0; i < 2 && !text.empty() && (text.back() == '\r' || text.back() == '\n'); ++i)
        text.pop_back();
    return text;
}

void TCustomMemoSource::CopyToClipboard()
{
    if (!HasSelection()) {
        if (Options.Contains(soForceCutCopy))
            EmptyTheClipboard();
        return;
    }
    {
        TOpenClipboard open;
        Clipboard().SetAsText(SelectedClipboardText());
    }
    SetClipboardColumnBlock(BlockRoom.SelectionType == stBlock);
}

bool TCustomMemoSource::SelectionHoldsNul() const
{
    for (const std::string& part : SelectedParts(true))
        if (part.find('\0') != std::string::npos)
            return true;
    return false;
}

// A selection holding a NUL byte is copied only up to it (all that plain
// clipboard text carries), so it is not deleted: cutting must not lose text.
void TCustomMemoSource::CutToClipboard()
{
    if (!HasSelection() && !Options.Contains(soForceCutCopy)) {
        EmptyTheClipboard();
        return;
    }
    TMemoUpdate update(*this, ChangeCode::Cut);
    CopyToClipboard();
    if (!SelectionHoldsNul())
        DeleteSelection();
    update.Close();
}

void TCustomMemoSource::PasteFromClipboard()
{
    DeleteSelectionOnInput();
    const bool column = GetClipboardColumnBlock();
    std::string text;
    {
        TOpenClipboard open;
        text = Clipboard().GetAsText();
    }
    std::vector<std::string_view> lines = TLineStore::SplitLines(text);
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        lines.emplace_back();
    if (OnPasteFromClipboard) {
        // The handler may change the lines, so it gets a list of its own.
        TStringList list;
        list.BeginUpdate();
        for (std::string_view line : lines)
            list.Add(std::string(line));
        list.EndUpdate();
        DoPasteFromClipboard(&list);
        InsertBlock(&list, column);
    } else {
        InsertBlockViews(std::move(lines), column);
    }
    if (!Options.Contains(soPersistentBlocks))
        BlockRoom.SelectionType = stNone;
}

void TCustomMemoSource::DoPasteFromClipboard(TStrings* Strings)
{
    OnPasteFromClipboard(this, Strings);
}
