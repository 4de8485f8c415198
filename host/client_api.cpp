/*
 * Keeps pointers to the host's client exports in one file-local table. BindClientExports fills it,
 * and each wrapper reads its own pointer. A wrapper called before binding, or for an export the
 * host lacks, therefore finds nullptr.
 */
#include "host/client_api.h"

#include "host/host_call.h"
#include "host/host_exports.h"

namespace {

struct TClientExports {
    decltype(&ClientAPI_GetClientInterface) GetClientInterface = nullptr;
    decltype(&ClientAPI_ExtractFileDirFromPath) ExtractFileDirFromPath = nullptr;
    decltype(&ClientAPI_ExtractFileNameFromPath) ExtractFileNameFromPath = nullptr;
    decltype(&ClientAPI_ForceFileNameExtension) ForceFileNameExtension = nullptr;
};

TClientExports ClientExports;

} // namespace

void BindClientExports()
{
    ClientExports.GetClientInterface = BIND_HOST_EXPORT(ClientAPI_GetClientInterface);
    ClientExports.ExtractFileDirFromPath = BIND_HOST_EXPORT(ClientAPI_ExtractFileDirFromPath);
    ClientExports.ExtractFileNameFromPath = BIND_HOST_EXPORT(ClientAPI_ExtractFileNameFromPath);
    ClientExports.ForceFileNameExtension = BIND_HOST_EXPORT(ClientAPI_ForceFileNameExtension);
}

IClient* FetchClientInterface()
{
    IClient* client = nullptr;
    // Without the export, client stays nil and nil is answered.
    if (ClientExports.GetClientInterface)
        ClientExports.GetClientInterface(&client);
    return client;
}

std::string ExtractFileDirFromPath(std::string_view Path)
{
    // Path is copied into a std::string so the host receives a terminated text, which a
    // string_view need not have; the answer is limited to HostPathBufferSize.
    return AskHost(ClientExports.ExtractFileDirFromPath, HostPathBufferSize, std::string(Path));
}

std::string ExtractFileNameFromPath(std::string_view Path)
{
    return AskHost(ClientExports.ExtractFileNameFromPath, HostPathBufferSize, std::string(Path));
}

std::string ForceFileNameExtension(std::string_view Path, std::string_view Extension)
{
    // Both texts are copied for the same reason, and the host's answer is bounded by the same
    // size.
    return AskHost(ClientExports.ForceFileNameExtension, HostPathBufferSize, std::string(Path), std::string(Extension));
}
