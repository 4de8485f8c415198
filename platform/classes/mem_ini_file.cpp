/*
 * Keeps an INI file's contents in memory as a pfsys::ProfileFile built from the file's bytes when
 * the object is made. Every read, write and deletion works on that copy, and only UpdateFile
 * writes it back, as one atomic replacement. The Unreadable flag, set while loading, links the
 * constructor to UpdateFile, so a file that existed but could not be read is never overwritten.
 */
#include "platform/classes/mem_ini_file.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/system/files.h"

namespace {

std::string ReadExisting(const std::string& FileName, bool& Unreadable)
{
    std::string Bytes;
    // A missing file is not unreadable and gives empty text. An existing file that fails to read
    // sets Unreadable, and any partial bytes are dropped, so Profile starts empty rather than from
    // a fragment.
    Unreadable = FileExists(FileName) && !ReadFileBytes(FileName, Bytes);
    if (Unreadable)
        Bytes.clear();
    return Bytes;
}

} // namespace

TMemIniFile::TMemIniFile(std::string FileName)
    : TCustomIniFile(std::move(FileName)), Profile(ReadExisting(GetFileName(), Unreadable))
{
}

std::string TMemIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                    const std::string& Default)
{
    // A key absent from Profile yields Default. A key present with an empty value returns that
    // empty value, not Default.
    return Profile.Value(Section, Ident).value_or(Default);
}

void TMemIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    // SetValue reports false for a name or value it cannot store. The exception carries the file
    // name.
    if (!Profile.SetValue(Section, Ident, Value))
        throw EIniFileException(Consts::SIniFileWriteError, {GetFileName()});
}

std::vector<std::string> TMemIniFile::ReadKeyNames(const std::string& Section)
{
    return Profile.KeyNames(Section);
}

std::vector<std::pair<std::string, std::string>> TMemIniFile::ReadSectionValues(const std::string& Section) const
{
    return Profile.SectionValues(Section);
}

std::vector<std::string> TMemIniFile::ReadSectionNames() const
{
    return Profile.SectionNames();
}

void TMemIniFile::DeleteKey(const std::string& Section, const std::string& Ident)
{
    Profile.DeleteKey(Section, Ident);
}

void TMemIniFile::EraseSection(const std::string& Section)
{
    Profile.EraseSection(Section);
}

void TMemIniFile::UpdateFile()
{
    // Refuses after a failed load, so an unreadable file is never replaced by an empty profile. It
    // also refuses when there is no file name, and when the atomic write fails.
    if (Unreadable || GetFileName().empty() || !WriteFileAtomically(GetFileName(), Profile.Text()))
        throw EIniFileException(Consts::SIniFileWriteError, {GetFileName()});
}
