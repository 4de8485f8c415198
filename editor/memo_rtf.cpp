// Rich-text mode of the control: switching it on, keeping the palette's
// first entry in step with the control's font and colour, and the clipboard
// and drag paths that exchange "Rich Text Format".
#include "editor/dc_memo.h"

#include "editor/editor_startup.h"
#include "editor/memo_attributes.h"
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

TAttributeParser* TCustomDCMemo::GetAttributeParser() const
{
    return dynamic_cast<TAttributeParser*>(GetSyntaxParser());
}

void TCustomDCMemo::GetCurrentAttributes()
{
    TSimpleParser* parser = GetSyntaxParser();
    if (!parser) {
        CurrentAttributes->BeginUpdate();
        CurrentAttributes->Assign(Font.get());
        CurrentAttributes->SetBackColor(GetColor());
        CurrentAttributes->SetChangedMask(0);
        CurrentAttributes->EndUpdate();
        AttributeParser = std::make_unique<TAttributeParser>(this);
        SetSyntaxParser(AttributeParser.get());
    } else if (auto* attributes = GetAttributeParser()) {
        TCustomMemoSource* source = GetTextSource();
        attributes->GetAttributesAt(source->HasSelection() ? source->GetTopLeft() : source->GetCursor(),
                                    CurrentAttributes.get());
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
    if (CurrentAttributes)
        CurrentAttributes->SelectionChanged();
    if (TAttributeParser* parser = GetAttributeParser()) {
        parser->UpdateEnded();
        GetCurrentAttributes();
    }
}

// The zero byte after the document is what readers of the format expect.
void TCustomDCMemo::CopyRtfToClipboard()
{
    TStringStream stream;
    WriteRtf(&stream, true);
    std::string data = stream.GetDataString();
    data += '\0';
    WriteClipboardData(GetRichTextFormat(), data.data(), data.size());
    SetClipboardColumnBlock(GetTextSource()->GetSelectionType() == stBlock);
}

bool TCustomDCMemo::PasteRtfFromClipboard()
{
    const UINT format = GetRichTextFormat();
    if ((GetSyntaxParser() && !GetAttributeParser()) || format == 0 || !IsClipboardFormatAvailable(format))
        return false;
    // Read as it stands: a paste of a large document makes no more copies
    // of it than it must.
    std::string data;
    if (!ReadClipboardBlock(format, data))
        return false;
    bool column = GetClipboardColumnBlock();
    if (GetClipboardOwner() != Clipboard().GetOwnerWindow()) {
        SetClipboardColumnBlock(false);
        column = false;
    }
    TCustomMemoSource* source = GetTextSource();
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

bool TCustomDCMemo::DropRtfBlock(bool Move)
{
    TCustomMemoSource* source = GetTextSource();
    if (GetSyntaxParser() && !GetAttributeParser())
        return false;
    if (!source->HasSelection())
        return false;
    TStringStream stream;
    WriteRtf(&stream, true);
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
