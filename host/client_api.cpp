#include "host/client_api.h"

#include "host/host_call.h"
#include "host/host_exports.h"

namespace {

struct TClientExports {
    TClientAPI_GetClientInterface* GetClientInterface = nullptr;
    TClientAPI_ExtractFileDirFromPath* ExtractFileDirFromPath = nullptr;
    TClientAPI_ExtractFileNameFromPath* ExtractFileNameFromPath = nullptr;
    TClientAPI_ForceFileNameExtension* ForceFileNameExtension = nullptr;
};

TClientExports Exports;

} // namespace

void BindClientExports()
{
    Exports.GetClientInterface = BindHostExport<TClientAPI_GetClientInterface>("ClientAPI_GetClientInterface");
    Exports.ExtractFileDirFromPath = BindHostExport<TClientAPI_ExtractFileDirFromPath>("ClientAPI_ExtractFileDirFromPath");
    Exports.ExtractFileNameFromPath =
        BindHostExport<TClientAPI_ExtractFileNameFromPath>("ClientAPI_ExtractFileNameFromPath");
    Exports.ForceFileNameExtension = BindHostExport<TClientAPI_ForceFileNameExtension>("ClientAPI_ForceFileNameExtension");
}

IClient* FetchClientInterface()
{
    IClient* client = nullptr;
    if (Exports.GetClientInterface)
        Exports.GetClientInterface(&client);
    return client;
}

std::string ExtractFileDirFromPath(std::string_view Path)
{
    return AskHost(Exports.ExtractFileDirFromPath, HostPathBufferSize, std::string(Path));
}

std::string ExtractFileNameFromPath(std::string_view Path)
{
    return AskHost(Exports.ExtractFileNameFromPath, HostPathBufferSize, std::string(Path));
}

std::string ForceFileNameExtension(std::string_view Path, std::string_view Extension)
{
    return AskHost(Exports.ForceFileNameExtension, HostPathBufferSize, std::string(Path), std::string(Extension));
}
