// Calling the host executable's exports: binding them by name, and lending a
// sized buffer for an answer text.
#pragma once

#include "host/buffer_text.h"
#include "platform/system/host_binding.h"

#include <string>

// The buffer lent for the host's answers about paths and files.
inline constexpr Integer HostPathBufferSize = 4096;

// The export Name of the main program as a function of type F; null when
// the host lacks it.
template <class F>
F* BindHostExport(const char* Name)
{
    return reinterpret_cast<F*>(GetHostProcAddress(Name));
}

// The export declared in host/host_exports.h, bound under its own name and
// with its own type, so that neither is written a second time.
#define BIND_HOST_EXPORT(Export) BindHostExport<decltype(Export)>(#Export)

// Calls Function(Texts.c_str()..., Buffer, BufferSize) with a zeroed buffer
// of BufferSize bytes and answers the text it left there; the empty text
// when the export is missing.
template <class F, class... A>
std::string AskHost(F* Function, Integer BufferSize, const A&... Texts)
{
    if (!Function || BufferSize <= 0)
        return {};
    std::string buffer(static_cast<std::size_t>(BufferSize), '\0');
    Function(Texts.c_str()..., buffer.data(), BufferSize);
    return ReadBuffer(buffer.data(), BufferSize);
}
