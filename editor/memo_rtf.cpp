// Rich-text mode of the control: switching it on, keeping the palette's
// first entry in step with the control's font and colour, and the clipboard
// and drag paths that exchange "Rich Text Format".
#include "editor/dc_memo.h"

#include "editor/editor_startup.h"
#include "editor/memo_attributes.h"
#include "editor/memo_rich_text_room.h"
#include "platform/classes/clipboard.h"
#include "platform/classes/string_list.h"
#include "platform/classes/string_stream.h"
#include "textsource/clipboard_block.h"
#include "textsource/tracked_position.h"

void TCustomDCMemo::SetClipboardType(TClipboardType Value)
{
    if (Value == ClipboardType)
        return;
    ClipboardType = Value;
    if (!GetComponentState().Contains(csDesigning))
        GetCurrentAttributes();
}

TMemoRichTextRoom::TMemoRichTextRoom(TCustomDCMemo& AMemo) : Memo(AMemo) {}

TMemoRichTextRoom::~TMemoRichTextRoom() = default;

TAttributeParser* TCustomDCMemo::GetAttributeParser() const
{
    return dynamic_cast<TAttributeParser*>(GetSyntaxParser());
}

TMemoAttributes* TCustomDCMemo::GetAttributes() const
{
    return RichText->CurrentAttributes.get();
}

void TCustomDCMemo::GetCurrentAttributes()
{
    TMemoAttributes& current = *RichText->CurrentAttributes;
    TSimpleParser* parser = GetSyntaxParser();
    if (!parser) {
        current.BeginUpdate();
        current.Assign(Font.get());
        current.SetBackColor(GetColor());
        current.SetChangedMask(0);
        current.EndUpdate();
        RichText->AttributeParser = std::make_unique<TAttributeParser>(this);
        SetSyntaxParser(RichText->AttributeParser.get());
    } else if (auto* attributes = GetAttributeParser()) {
        TCustomMemoSource* source = GetTextSource();
        attributes->GetAttributesAt(source->HasSelection() ? source->GetTopLeft() : source->GetCursor(), &current);
    }
}

void TCustomDCMemo::UpdateAttributeDefaults()
{
    if (TAttributeParser* parser = GetAttributeParser())
        parser->UpdateDefaults(Font.get(), GetColor());
}

// The current attributes follow the selection, so that a value set on them
// is compared with the text it is about to change.
void TCustomDCMemo::RichTextUpdateEnded()
{
    if (TMemoAttributes* current = RichText->CurrentAttributes.get())
        current->SelectionChanged();
    if (TAttributeParser* parser = GetAttributeParser()) {
        parser->UpdateEnded();
        GetCurrentAttributes();
    }
}

// The zero byte after the document is what readers of the format expect.
void TMemoRichTextRoom::CopyRtfToClipboard()
{
    // The document's RTF is as large as the selection many times over: it is
    // written once and handed to the clipboard, not copied on the way.
    TStringStream stream;
    Memo.WriteRtf(&stream, true);
    stream.WriteBuffer("", 1);
    Memo.WriteClipboardBlock(GetRichTextFormat(), stream.TakeDataString());
    SetClipboardColumnBlock(Memo.GetTextSource()->GetSelectionType() == stBlock);
}

bool TMemoRichTextRoom::PasteRtfFromClipboard()
{
    const UINT format = GetRichTextFormat();
    if ((Memo.GetSyntaxParser() && !Memo.GetAttributeParser()) || format == 0 || !IsClipboardFormatAvailable(format))
        return false;
    // Read as it stands: a paste of a large document makes no more copies
    // of it than it must.
    std::string data;
    if (!Memo.ReadClipboardBlock(format, data))
        return false;
    bool column = GetClipboardColumnBlock();
    if (GetClipboardOwner() != Clipboard().GetOwnerWindow()) {
        SetClipboardColumnBlock(false);
        column = false;
    }
    TCustomMemoSource* source = Memo.GetTextSource();
    TMemoUpdate update(*source, InsertRtfChange);
    source->DeleteSelectionOnInput();
    InsertRtfText(data, column);
    if (source->OnPasteFromClipboard) {
        TStringList lines;
        lines.SetText(data);
        source->DoPasteFromClipboard(&lines);
    }
    update.Close();
    return true;
}

bool TMemoRichTextRoom::DropRtfBlock(bool Move)
{
    TCustomMemoSource* source = Memo.GetTextSource();
    if (Memo.GetSyntaxParser() && !Memo.GetAttributeParser())
        return false;
    if (!source->HasSelection())
        return false;
    TStringStream stream;
    Memo.WriteRtf(&stream, true);
    const bool column = source->GetSelectionType() == stBlock;
    TMemoUpdate update(*source, ChangeCode::MoveBlock);
    {
        TTrackedPosition target(*source, source->GetCursor());
        if (Move)
            source->DeleteSelection();
        source->SetSelectionType(stNone);
        source->SetCursorPos(target.Pos);
    }
    InsertRtfText(stream.GetDataString(), column);
    update.Close();
    return true;
}
