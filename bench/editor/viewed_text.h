// A windowed editor control without a shown form, as the tests make one,
// holding a text, and a bitmap to paint it into.
#pragma once

#include "bench/textsource/source_timing.h"

#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/form.h"
#include "platform/system/messages.h"

#include <memory>
#include <string>

struct TViewedText {
    explicit TViewedText(const std::string& Text, int Width = 1000, int Height = 1000)
    {
        Form = std::make_unique<TForm>(nullptr);
        Memo = NewObject<TDCMemo>(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBorderStyle(bsNone);
        Memo->SetBounds(0, 0, Width, Height);
        Memo->HandleNeeded();
        LoadSource(*Memo->GetTextSource(), Text);
    }
    void Paint()
    {
        Memo->Perform(WM_PAINT, static_cast<NativeUInt>(Picture.GetCanvas()->GetHandle()), 0);
    }
    Integer LastLine() const { return Memo->GetTextSource()->GetLineCount() - 1; }

    std::unique_ptr<TForm> Form;
    TDCMemo* Memo = nullptr;
    TBitmap Picture;
};

// The editor unit's start-up for the length of a benchmark.
struct TEditorUnit {
    TEditorUnit() { InitEditorUnit(); }
    ~TEditorUnit() { DoneEditorUnit(); }
    TEditorUnit(const TEditorUnit&) = delete;
    TEditorUnit& operator=(const TEditorUnit&) = delete;
};
