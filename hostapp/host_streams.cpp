/*
 * Keeps every open stream in a map keyed by a handle that only grows. Create records the request,
 * then opens a file stream to read or an in-memory stream to create. Destroy removes the entry
 * and, for a created stream, writes the collected bytes to its file name. Open and save failures
 * become messages in Errors instead of leaving these methods.
 */
#include "hostapp/host_streams.h"

#include "platform/classes/exception.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"

// Creating marks an in-memory stream whose bytes Destroy writes to FileName, and only then is
// Destroy's cast to TMemoryStream valid.
struct THostStreams::TOpenStream {
    std::string FileName;
    bool Creating = false;
    std::unique_ptr<TStream> Stream;
};

THostStreams::~THostStreams()
{
    // Destroy erases the entry it is given, so the loop ends, and created streams still get saved
    // at teardown.
    while (!Streams.empty())
        Destroy(Streams.begin()->first);
}

THostStream THostStreams::Create(const std::string& FileName, Integer Mode)
{
    Requests.push_back({FileName, Mode});
    auto open = std::make_unique<TOpenStream>();
    open->FileName = FileName;
    if (Mode == VFS_ModeCreate) {
        open->Creating = true;
        open->Stream = std::make_unique<TMemoryStream>();
    } else if (Mode == VFS_ModeRead) {
        try {
            open->Stream = std::make_unique<TFileStream>(FileName, fmOpenRead);
        } catch (const Exception& e) {
            Errors.push_back(e.GetMessage());
            // No stream ever gets handle 0, because LastHandle starts at 0 and is incremented
            // before use.
            return 0;
        }
    } else {
        return 0;
    }
    // Handles are never reused, so a stale handle names nothing.
    const THostStream handle = ++LastHandle;
    Streams.emplace(handle, std::move(open));
    return handle;
}

void THostStreams::Destroy(THostStream Handle)
{
    auto found = Streams.find(Handle);
    if (found == Streams.end())
        return;
    // The entry leaves the map before the save is tried.
    std::unique_ptr<TOpenStream> open = std::move(found->second);
    Streams.erase(found);
    if (!open->Creating)
        return;
    try {
        static_cast<TMemoryStream*>(open->Stream.get())->SaveToFile(open->FileName);
    } catch (const Exception& e) {
        Errors.push_back(e.GetMessage());
    }
}

TStream* THostStreams::Find(THostStream Handle) const
{
    auto found = Streams.find(Handle);
    return found == Streams.end() ? nullptr : found->second->Stream.get();
}

THostStreams& HostStreams()
{
    static THostStreams streams;
    return streams;
}
