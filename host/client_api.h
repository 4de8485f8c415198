// The host executable's client exports: the way to its client interface and
// its path functions, bound by name at load. Every wrapper is safe to call
// when the host lacks its export and answers the empty text (or nil) then.
#pragma once

#include <string>
#include <string_view>

struct IClient;

// Looks the exports up in the main program again; each run gives the same
// answers for the same host.
void BindClientExports();

// The host's client with one reference for the caller; nil when the host
// does not export the way to it.
IClient* FetchClientInterface();

// The folder part of Path, with its trailing separator.
std::string ExtractFileDirFromPath(std::string_view Path);
std::string ExtractFileNameFromPath(std::string_view Path);
std::string ForceFileNameExtension(std::string_view Path, std::string_view Extension);
