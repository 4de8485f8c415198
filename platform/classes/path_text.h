// File-name text helpers. Both "\" and "/" separate folders, because the
// system's texts carry "\" and Linux paths "/"; names are built with "/".
// The extension is the last "." after the last separator.
#pragma once

#include <string>
#include <string_view>

inline constexpr char PathDelim = '/';

bool IsPathDelimiter(char C);
// Up to and including the last separator ("" when there is none).
std::string ExtractFilePath(std::string_view FileName);
// After the last separator.
std::string ExtractFileName(std::string_view FileName);
// From the last "." of the name on, with the dot; "" when the name has none.
std::string ExtractFileExt(std::string_view FileName);
// ExtractFilePath without its trailing separator, unless that separator is
// the root or follows another separator.
std::string ExtractFileDir(std::string_view FileName);
// FileName with its extension replaced by Extension (which brings its own
// dot), or with Extension appended when there was none.
std::string ChangeFileExt(std::string_view FileName, std::string_view Extension);
// S with one separator at its end ("" gives "/", as the platform does).
std::string IncludeTrailingPathDelimiter(std::string_view S);
// S without one trailing separator.
std::string ExcludeTrailingPathDelimiter(std::string_view S);

// A file name as a message shows it. A name is the file system's bytes,
// UTF-8 on Linux, and is kept so for opening the file; text is Windows-1252,
// so a character the code page lacks, and each piece that is not UTF-8,
// shows as "?". For showing only: the text may name no file.
std::string FileNameText(std::string_view FileName);
// The file name a text spells (a name typed in the editor): its UTF-8.
std::string FileNameOfText(std::string_view Text);
