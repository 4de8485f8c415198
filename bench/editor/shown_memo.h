// An editor control shown on a form with a 1,000 x 1,000 client, focused,
// for benchmarks that press keys and the mouse the way a user does.
#pragma once

#include "bench/textsource/source_timing.h"

#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "editor/memo_env_options.h"
#include "platform/classes/application.h"
#include "platform/classes/form.h"
#include "platform/system/mouse.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"

#include <memory>
#include <string>

struct TShownMemo {
    explicit TShownMemo(bool Proportional)
    {
        InitEditorUnit();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 1100, 1100);
        Memo = NewObject<TDCMemo>(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBorderStyle(bsNone);
        Memo->SetBounds(0, 0, 1000, 1000);
        Memo->SetUseMonoFont(!Proportional);
        Form->Show();
        Memo->SetFocus();
        Pump();
    }
    ~TShownMemo()
    {
        Form.reset();
        FreeGlobalOptions();
        DoneEditorUnit();
    }
    TShownMemo(const TShownMemo&) = delete;
    TShownMemo& operator=(const TShownMemo&) = delete;

    TCustomMemoSource* Source() const { return Memo->GetTextSource(); }
    static void Pump() { Application->ProcessMessages(); }
    void FullPaint()
    {
        Memo->Invalidate();
        Memo->Update();
    }
    // The client point inside the first cell of a row of the view.
    TPoint RowPoint(Integer Row) const
    {
        const Integer h = Memo->GetLineHeight();
        return TPoint{Memo->GetGutterWidth() + 3, Row * h + h / 2};
    }
    // A press well after the last one, so it is never taken for a double
    // click, and the release.
    void Button(TPoint Client, bool Down)
    {
        if (Down)
            SetClockMs(GetClockMs() + 1000);
        const TPoint screen = Memo->ClientToScreen(Client);
        InjectMouseMove(screen);
        InjectMouseButton(VK_LBUTTON, Down, screen);
        Pump();
    }
    // The mouse where the selection timer will read it.
    void PutMouse(TPoint Client)
    {
        const TPoint screen = Memo->ClientToScreen(Client);
        SetCursorPos(screen.X, screen.Y);
    }

    std::unique_ptr<TForm> Form;
    TDCMemo* Memo = nullptr;
};
