// Whether the text on the clipboard came from a column block of this
// library. The mark is trusted only while the clipboard still holds exactly
// what was written with it: any later change of the clipboard (by anyone)
// moves the system's change counter past the one noted here.
#pragma once

// Notes the mark for what was just put on the clipboard.
void SetClipboardColumnBlock(bool Value);
bool GetClipboardColumnBlock();
