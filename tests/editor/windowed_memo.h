// The editor control as the display tests make it: borderless, 400 x 300,
// its window made, on a form that owns it.
#pragma once

#include "editor/dc_memo.h"

#include "platform/classes/form.h"

#include <memory>

inline std::unique_ptr<TForm> NewWindowedMemo(TDCMemo*& Memo)
{
    auto form = std::make_unique<TForm>(nullptr);
    Memo = NewObject<TDCMemo>(form.get());
    Memo->SetParent(form.get());
    Memo->SetBorderStyle(bsNone);
    Memo->SetBounds(0, 0, 400, 300);
    Memo->HandleNeeded();
    return form;
}
