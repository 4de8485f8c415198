/*
 * Pure string functions that split file names at the last "\" or "/" and at the last dot after it,
 * plus conversion between UTF-8 file names and Windows-1252 display text. Nothing here touches the
 * file system.
 */
#include "platform/classes/path_text.h"

#include "platform/system/code_page_1252.h"

namespace {

// Length of the folder part: just past the last separator, 0 without one.
size_t FolderLength(std::string_view FileName)
{
    const size_t at = FileName.find_last_of("\\/");
    return at == std::string_view::npos ? 0 : at + 1;
}

// Offset of the extension's dot, or npos.
size_t ExtensionStart(std::string_view FileName)
{
    const size_t dot = FileName.rfind('.');
    // A dot inside a folder does not count: "a.b/c" has its folder end at 4, so its dot at 1 is
    // ignored and the name has no extension.
    return dot != std::string_view::npos && dot >= FolderLength(FileName) ? dot : std::string_view::npos;
}

} // namespace

bool IsPathDelimiter(char C)
{
    return C == '/' || C == '\\';
}

std::string ExtractFilePath(std::string_view FileName)
{
    return std::string(FileName.substr(0, FolderLength(FileName)));
}

std::string ExtractFileName(std::string_view FileName)
{
    return std::string(FileName.substr(FolderLength(FileName)));
}

std::string ExtractFileExt(std::string_view FileName)
{
    const size_t dot = ExtensionStart(FileName);
    return dot == std::string_view::npos ? std::string() : std::string(FileName.substr(dot));
}

std::string ExtractFileDir(std::string_view FileName)
{
    size_t length = FolderLength(FileName);
    // "/usr/x" gives "/usr" because "r" precedes the separator. "/x" keeps "/" because its length
    // is 1. "a//x" keeps "a//" because a separator precedes the last one.
    if (length > 1 && !IsPathDelimiter(FileName[length - 2]))
        --length;
    return std::string(FileName.substr(0, length));
}

std::string ChangeFileExt(std::string_view FileName, std::string_view Extension)
{
    const size_t dot = ExtensionStart(FileName);
    // With no extension, dot is npos and substr keeps the whole name, so Extension is appended.
    return std::string(FileName.substr(0, dot)).append(Extension);
}

std::string IncludeTrailingPathDelimiter(std::string_view S)
{
    std::string result(S);
    if (result.empty() || !IsPathDelimiter(result.back()))
        result += PathDelim;
    return result;
}

std::string ExcludeTrailingPathDelimiter(std::string_view S)
{
    if (!S.empty() && IsPathDelimiter(S.back()))
        S.remove_suffix(1);
    return std::string(S);
}

std::string FileNameText(std::string_view FileName)
{
    return pfsys::Cp1252FromUtf8(FileName);
}

std::string FileNameOfText(std::string_view Text)
{
    return pfsys::Utf8FromCp1252(Text);
}
