// The editor library's start-up and shut-down steps, run from each library's
// (and the tests') explicit start-up list in this order.
#pragma once

#include "platform/system/win_types.h"

void InitEditorUnit();
void DoneEditorUnit();

// The screen cursor of the hand over links, installed by InitEditorUnit.
constexpr int crMemoHand = 104;

// The clipboard format id of rich text, registered by InitEditorUnit.
UINT GetRichTextFormat();
