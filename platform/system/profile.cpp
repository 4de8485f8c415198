/*
 * Implements the private-profile calls on top of ProfileFile: every call reads the file afresh,
 * lookups answer from the parsed text, and writes edit it and store the whole text again with
 * WriteFileAtomically. The buffer form of the getter copies a value or a NUL-separated name list
 * into the caller's buffer, cutting it to fit.
 */
#include "platform/system/profile.h"

#include "platform/system/files.h"
#include "platform/system/profile_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// The file as a profile; an empty one when it does not exist, nothing when
// it exists but cannot be read (so that a write never replaces what could
// not be read).
std::optional<pfsys::ProfileFile> Open(std::string_view FileName)
{
    std::string Bytes;
    // A missing file reads as empty text; an existing file that cannot be read gives nullopt.
    if (FileExists(FileName) && !ReadFileBytes(FileName, Bytes))
        return std::nullopt;
    return pfsys::ProfileFile(Bytes);
}

DWORD CopyText(std::string_view Text, char* Buffer, DWORD Size)
{
    // A null buffer or zero size copies nothing and answers 0.
    if (!Buffer || Size == 0)
        return 0;
    // Size - 1 leaves room for the NUL: "abcdef" into Size 4 gives "abc" and answers 3.
    const auto N = static_cast<DWORD>(std::min<std::size_t>(Text.size(), Size - 1));
    std::memcpy(Buffer, Text.data(), N);
    Buffer[N] = '\0';
    return N;
}

DWORD CopyNameList(const std::vector<std::string>& Names, char* Buffer, DWORD Size)
{
    std::string List;
    for (const std::string& Name : Names)
        List.append(Name).push_back('\0');
    // The extra NUL ends the list, so an empty list is a single NUL.
    List.push_back('\0');
    if (!Buffer || Size == 0)
        return 0;
    // Size 1 has room only for one NUL, which reads as an empty list.
    if (Size < 2) {
        Buffer[0] = '\0';
        return 0;
    }
    if (List.size() <= Size) {
        std::memcpy(Buffer, List.data(), List.size());
        // The length without the last NUL.
        return static_cast<DWORD>(List.size() - 1);
    }
    // Cut to Size - 2 bytes plus two NULs: the list "ab", "cd" (7 bytes) into Size 5 gives "ab"
    // NUL NUL NUL and answers 3.
    std::memcpy(Buffer, List.data(), Size - 2);
    Buffer[Size - 2] = '\0';
    Buffer[Size - 1] = '\0';
    return Size - 2;
}

} // namespace

DWORD GetPrivateProfileString(const char* Section, const char* Key, const char* Default, char* Buffer, DWORD Size,
                              const char* FileName)
{
    // A null file name is passed on as an empty name.
    const std::string_view File = FileName ? FileName : "";
    if (!Section)
        return CopyNameList(GetPrivateProfileSectionNames(File), Buffer, Size);
    if (!Key)
        return CopyNameList(GetPrivateProfileKeyNames(Section, File), Buffer, Size);
    return CopyText(GetPrivateProfileString(Section, Key, Default ? Default : "", File), Buffer, Size);
}

std::string GetPrivateProfileString(std::string_view Section, std::string_view Key, std::string_view Default,
                                    std::string_view FileName)
{
    const auto Profile = Open(FileName);
    const auto Value = Profile ? Profile->Value(Section, Key) : std::nullopt;
    return Value ? *Value : std::string(Default);
}

std::vector<std::string> GetPrivateProfileKeyNames(std::string_view Section, std::string_view FileName)
{
    const auto Profile = Open(FileName);
    return Profile ? Profile->KeyNames(Section) : std::vector<std::string>();
}

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view FileName)
{
    const auto Profile = Open(FileName);
    return Profile ? Profile->SectionNames() : std::vector<std::string>();
}

bool WritePrivateProfileString(const char* Section, const char* Key, const char* Value, const char* FileName)
{
    if (!FileName || !*FileName)
        return false;
    // Without a section only the flush form (null, null, null) succeeds, and nothing is written.
    if (!Section)
        return !Key && !Value;
    // Deleting from a file that does not exist leaves no file behind.
    if ((!Key || !Value) && !FileExists(FileName))
        return true;
    auto Profile = Open(FileName);
    // An existing file that could not be read is never overwritten.
    if (!Profile)
        return false;
    if (!Key)
        Profile->EraseSection(Section);
    else if (!Value)
        Profile->DeleteKey(Section, Key);
    else if (!Profile->SetValue(Section, Key, Value))
        return false;
    // Deleting a missing key or section from an existing file still writes the text back.
    return WriteFileAtomically(FileName, Profile->Text());
}
