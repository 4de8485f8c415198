#include "platform/classes/clipboard.h"
#include "platform/classes/string_list.h"
#include "textsource/clipboard_block.h"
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

// The selected parts as stored (tabs kept), without the final line break.
void TCustomMemoSource::CopyToClipboard()
{
    if (!HasSelection()) {
        if (Options.Contains(soForceCutCopy))
            EmptyTheClipboard();
        return;
    }
    std::string text;
    for (const std::string& part : SelectedParts(true))
        text += part + "\r\n";
    for (int i = 0; i < 2 && !text.empty() && (text.back() == '\r' || text.back() == '\n'); ++i)
        text.pop_back();
    {
        TOpenClipboard open;
        Clipboard().SetAsText(text);
    }
    SetClipboardColumnBlock(SelectionType == stBlock);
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
    TStringList lines;
    lines.SetText(text);
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        lines.Add("");
    DoPasteFromClipboard(&lines);
    InsertBlock(&lines, column);
    if (!Options.Contains(soPersistentBlocks))
        SelectionType = stNone;
}

void TCustomMemoSource::DoPasteFromClipboard(TStrings* Strings)
{
    OnPasteFromClipboard(this, Strings);
}
