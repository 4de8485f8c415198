/*
 * Text goes to the stream unchanged; nothing is written without a stream or text.
 */
#include "editor/dc_exporter.h"

#include "platform/classes/stream.h"

void TDCExporter::WriteText(std::string_view Text)
{
    if (Stream && !Text.empty())
        Stream->WriteBuffer(Text.data(), static_cast<Integer>(Text.size()));
}
