// A memo in rich-text clipboard mode with a known font, the clipboard
// emptied around each test.
#pragma once

#include "tests/editor/memo_view_fixture.h"

#include "editor/memo_attributes.h"
#include "platform/system/clipboard.h"
#include "textsource/text_source.h"

#include <string>

// Memo is declared before Source, so Source is initialised from a memo that already exists.
struct RichTextMemoFixture : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();

    void SetUp() override
    {
        ResetClipboard();
        Memo->GetFont()->SetName("Courier New");
        Memo->GetFont()->SetSize(10);
        Memo->SetClipboardType(cbRtf);
    }
    void TearDown() override { ResetClipboard(); }

    // Returns null when the memo's syntax parser is not a TAttributeParser.
    TAttributeParser* Parser() const { return dynamic_cast<TAttributeParser*>(Memo->GetSyntaxParser()); }
    std::string Colors(Integer Line) const
    {
        std::string s;
        // Returns the line's attribute string as GetLineAttributes fills it.
        Source->GetLineAttributes(Line, s);
        return s;
    }
};
