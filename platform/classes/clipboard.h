// TClipboard: the class library's view of the system clipboard, opened on
// behalf of this library's application window. Opens nest; the first write
// inside an outermost open empties the clipboard once.
#pragma once

#include "platform/classes/persistent.h"
#include "platform/system/clipboard.h"

#include <string>

class TClipboard : public TPersistent {
    DECLARE_CLASS(TClipboard, TPersistent)
public:
    // The window that opens the clipboard and so becomes its owner: the
    // application window of this library.
    HWND GetOwnerWindow() const { return OwnerWindow; }
    void SetOwnerWindow(HWND Window) { OwnerWindow = Window; }

    // Raises EClipboardError "Cannot open clipboard" when the system refuses.
    void Open();
    void Close();
    void Clear();
    bool HasFormat(UINT Format) const;
    // CF_TEXT up to its first NUL; "" when there is none.
    std::string GetAsText();
    // Replaces the content (once per outermost Open) with Value as CF_TEXT.
    void SetAsText(std::string Value);

private:
    HWND OwnerWindow = 0;
    int OpenCount = 0;
    bool Emptied = false;
};

// This library's clipboard object, made on first use.
TClipboard& Clipboard();
