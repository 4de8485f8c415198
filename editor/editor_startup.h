// The editor library's start-up and shut-down steps, run from each library's
// (and the tests') explicit start-up list in this order.
#pragma once

void InitEditorUnit();
void DoneEditorUnit();
