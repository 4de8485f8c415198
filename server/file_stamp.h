// A file's time and size, by which the language files' readers tell whether
// a file changed since they read it. One settings change, delivered to every
// open document, asks each document about the same few files; while a
// TFileStampPass lives they share the answers.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct TFileStamp {
    std::int64_t Time = -1; // -1: no such file
    std::int64_t Size = -1;
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// The file's stamp as it is now or, inside a pass, as the pass first read it.
TFileStamp FileStampOf(const std::string& Path);
// The file's stamp as it is now, pass or not.
TFileStamp FreshFileStampOf(const std::string& Path);

// While one lives, FileStampOf reads each file once. A pass opened inside
// another adds nothing: the outer one answers until it ends.
class TFileStampPass {
public:
    TFileStampPass();
    ~TFileStampPass();
    TFileStampPass(const TFileStampPass&) = delete;
    TFileStampPass& operator=(const TFileStampPass&) = delete;

private:
    friend TFileStamp FileStampOf(const std::string& Path);
    std::map<std::string, TFileStamp> Stamps;
    bool Opened = false;
};
