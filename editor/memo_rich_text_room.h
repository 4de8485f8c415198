// Rich-text mode of one editor control: the look typed text and changes to
// the selection take, the attribute parser the mode installed, and the
// clipboard and drag paths that exchange Rich Text Format. The control holds
// one; its rich-text, clipboard and drag files include this.
#pragma once

#include <memory>
#include <string_view>

class TAttributeParser;
class TCustomDCMemo;
class TMemoAttributes;

class TMemoRichTextRoom {
public:
    explicit TMemoRichTextRoom(TCustomDCMemo& AMemo);
    TMemoRichTextRoom(const TMemoRichTextRoom&) = delete;
    TMemoRichTextRoom& operator=(const TMemoRichTextRoom&) = delete;
    ~TMemoRichTextRoom();

    // Each answers whether it did the work; plain text does it otherwise.
    void CopyRtfToClipboard();
    bool PasteRtfFromClipboard();
    bool DropRtfBlock(bool Move);
    // Data at the caret, formatted when it is Rich Text Format, else as
    // plain lines; Column inserts it as a column block where allowed.
    void InsertRtfText(std::string_view Data, bool Column);

    // Made once the control has its font and colour.
    std::unique_ptr<TMemoAttributes> CurrentAttributes;
    // Freed first, before the sources it serves.
    std::unique_ptr<TAttributeParser> AttributeParser;

private:
    TCustomDCMemo& Memo;
};
