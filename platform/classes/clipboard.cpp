#include "platform/classes/clipboard.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"

void TClipboard::Open()
{
    if (OpenCount == 0) {
        if (!OpenClipboard(OwnerWindow))
            throw EClipboardError(Consts::SCannotOpenClipboard);
        Emptied = false;
    }
    ++OpenCount;
}

void TClipboard::Close()
{
    if (OpenCount == 0 || --OpenCount > 0)
        return;
    CloseClipboard();
}

void TClipboard::Clear()
{
    Open();
    EmptyClipboard();
    Emptied = true;
    Close();
}

bool TClipboard::HasFormat(UINT Format) const
{
    return IsClipboardFormatAvailable(Format);
}

std::string TClipboard::GetAsText()
{
    Open();
    std::string Block;
    GetClipboardData(CF_TEXT, Block);
    Close();
    return ClipboardTextOf(Block);
}

void TClipboard::SetAsText(const std::string& Value)
{
    Open();
    if (!Emptied)
        Clear();
    // CF_TEXT is NUL-terminated: the text up to its first NUL, and that NUL.
    const std::string_view Text(Value.c_str());
    SetClipboardData(CF_TEXT, std::string_view(Text.data(), Text.size() + 1));
    Close();
}

TClipboard& Clipboard()
{
    static constinit TLibraryObject<TClipboard> Instance;
    return *Instance;
}
