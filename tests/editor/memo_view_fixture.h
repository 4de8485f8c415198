// A shown form with editor controls, for tests that focus, type and press.
#pragma once

#include "editor/dc_memo.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/form.h"
#include "platform/classes/strings.h"
#include "textsource/memo_source.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct MemoViewFixture : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);

    // Top lets several memos share the form. The 300x150 bounds sit inside the 320x340 form that
    // Show sets.
    TDCMemo* AddMemo(int Top)
    {
        auto* memo = NewObject<TDCMemo>(Form.get());
        memo->SetParent(Form.get());
        memo->SetBounds(0, Top, 300, 150);
        return memo;
    }
    void Show()
    {
        Form->SetBounds(50, 50, 320, 340);
        Form->Show();
        // Pending messages are processed so the shown form and its controls are laid out before a
        // test measures them.
        UiDriver::Pump();
    }
    static void Focus(TDCMemo* Memo)
    {
        Memo->SetFocus();
        UiDriver::Pump();
    }
    static std::string Numbered(int Count)
    {
        std::string text;
        for (int i = 0; i < Count; ++i)
            text += "line " + std::to_string(i) + "\n";
        return text;
    }
    // Column comes first, then line.
    static TTextPos At(Integer Col, Integer Line) { return TTextPos{TDisplayColumn(Col), Line}; }
};
