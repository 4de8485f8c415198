#include "platform/classes/clipboard.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"

#include <string_view>
#include <utility>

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
    // Cut in place at the first NUL: a large text is not copied again.
    Block.resize(std::string_view(Block.c_str()).size());
    return Block;
}

void TClipboard::SetAsText(std::string Value)
{
    Open();
    if (!Emptied)
        Clear();
    // CF_TEXT is NUL-terminated: the text up to its first NUL, and that NUL.
    Value.resize(std::string_view(Value.c_str()).size() + 1);
    SetClipboardBlock(CF_TEXT, std::move(Value));
    Close();
}

TClipboard& Clipboard()
{
    static constinit TLibraryObject<TClipboard> Instance;
    return *Instance;
}
