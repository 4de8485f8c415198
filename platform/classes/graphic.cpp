/*
 * Gives every picture a transparency flag that fires OnChange only when it flips, and file loading
 * and saving built on the stream methods, with saving done through SafeSaveFile.
 */
#include "platform/classes/graphic.h"

#include "platform/classes/file_stream.h"
#include "platform/classes/safe_save.h"

void TGraphic::SetTransparent(bool Value)
{
    if (Value == transparent)
        return;
    transparent = Value;
    Changed();
}

void TGraphic::LoadFromFile(const std::string& FileName)
{
    TFileStream stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&stream);
}

void TGraphic::SaveToFile(const std::string& FileName)
{
    SafeSaveFile(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}
