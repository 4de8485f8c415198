// TStrings to and from streams and files.
#include "platform/classes/strings.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/safe_save.h"
#include "platform/classes/stream.h"

#include <algorithm>

void TStrings::LoadFromStream(TStream* Stream)
{
    Updating([&] {
        // Clamped at 0, so a position past the size loads an empty text. The MaxInt check keeps
        // the count within ReadCount's Integer argument.
        const Int64 left = std::max<Int64>(Stream->GetSize() - Stream->GetPosition(), 0);
        if (left > MaxInt)
            throw EReadError(Consts::SReadError);
        std::string text(static_cast<size_t>(left), '\0');
        // Shrinks the buffer to the bytes ReadCount returned, so a short read loads only what
        // arrived.
        text.resize(static_cast<size_t>(Stream->ReadCount(text.data(), static_cast<Integer>(left))));
        SetTextStr(text);
    });
}

void TStrings::SaveToStream(TStream* Stream) const
{
    const std::string text = GetTextStr();
    Stream->WriteBuffer(text.data(), static_cast<Integer>(text.size()));
}

void TStrings::LoadFromFile(const std::string& FileName)
{
    // fmShareDenyWrite keeps other writers out while the file is read.
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TStrings::SaveToFile(const std::string& FileName) const
{
    // SafeSaveFile hands SaveToStream the stream it should fill.
    SafeSaveFile(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}
