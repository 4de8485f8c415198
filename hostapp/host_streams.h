// The stand-in host's file streams, handed to the plug-ins by number through
// the file-system exports. A stream opened to read reads the file itself; a
// stream made to create a file collects its bytes and, when it is destroyed,
// saves them through a temporary file renamed over the target, so that a
// failed save leaves the old file.
#pragma once

#include "host/host_exports.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TStream;

class THostStreams {
public:
    THostStreams() = default;
    THostStreams(const THostStreams&) = delete;
    THostStreams& operator=(const THostStreams&) = delete;
    ~THostStreams();

    // 0 when the file cannot be opened or the mode is neither read nor create.
    THostStream Create(const std::string& FileName, Integer Mode);
    // Saves a created file; a failure is recorded, and the stream goes anyway.
    void Destroy(THostStream Handle);
    // nullptr for a handle that names no open stream.
    TStream* Find(THostStream Handle) const;

    Integer GetOpenCount() const { return static_cast<Integer>(Streams.size()); }
    // What went wrong, one line each ("Cannot create file ..."), oldest first.
    const std::vector<std::string>& GetErrors() const { return Errors; }
    // Every stream asked for, answered or not, oldest first.
    struct TRequest {
        std::string FileName;
        Integer Mode;
        bool operator==(const TRequest&) const = default;
    };
    const std::vector<TRequest>& GetRequests() const { return Requests; }
    void ClearRequests() { Requests.clear(); }

private:
    struct TOpenStream;

    std::map<THostStream, std::unique_ptr<TOpenStream>> Streams;
    THostStream LastHandle = 0;
    std::vector<std::string> Errors;
    std::vector<TRequest> Requests;
};

// The host's one table, behind its exports.
THostStreams& HostStreams();
