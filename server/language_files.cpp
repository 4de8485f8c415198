// Reading the language folder and writing "Languages.ini".
#include "platform/classes/library_object.h"
#include "server/language_manager.h"

#include "host/client_api.h"
#include "host/client_message_form.h"
#include "host/text_conversions.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/mem_ini_file.h"
#include "platform/classes/path_text.h"
#include "platform/classes/text_case.h"
#include "platform/system/files.h"
#include "platform/system/find_files.h"

#include <map>
#include <unordered_set>

namespace {

constexpr const char* SchemesSection = "SyntaxSchemes";
constexpr const char* TemplatesSection = "CodeTemplates";
constexpr const char* AssociationsSection = "FileAssociations";

// Both "syn" and ".syn" give ".syn"; an empty extension gives ".".
std::string Dotted(const std::string& Extension)
{
    return !Extension.empty() && Extension.front() == '.' ? Extension : "." + Extension;
}

// The language a file stands for: the host's name for the file, without the
// listed extension when the answer still carries it. A file named only by
// the extension stands for no language (the empty name).
std::string LanguageOfFile(const std::string& Path, const std::string& Listed, const std::string& Extension)
{
    std::string name = ExtractFileNameFromPath(Path);
    if (name.empty())
        name = Listed;
    const std::string suffix = Dotted(Extension);
    // The suffix test ignores case: with extension "syn", "Pascal.SYN" gives "Pascal", while a
    // file named only ".syn" gives the empty name, which IsValidLanguageName then rejects.
    if (name.size() >= suffix.size() && TextEqualsIgnoreCase(name.substr(name.size() - suffix.size()), suffix))
        name.resize(name.size() - suffix.size());
    return name;
}

// Calls Each(path, name) for every file of the folder with the extension.
template <class Each>
void ForEachFile(const std::string& Folder, const std::string& Extension, Each&& Visit)
{
    TSearchRec found;
    // Folder is joined to the pattern without a separator, so it must end with one; FindClose runs
    // even when FindFirst found nothing.
    for (int rc = FindFirst(Folder + "*" + Dotted(Extension), faReadOnly | faArchive, found); rc == 0;
         rc = FindNext(found))
        Visit(Folder + found.Name, found.Name);
    FindClose(found);
}

// The versions of each "Languages.ini" whose skipped names were reported, so
// that every manager of the process does not report the same file again.
std::map<std::string, std::pair<std::int64_t, std::int64_t>>& ReportedVersions()
{
    static constinit TLibraryObject<std::map<std::string, std::pair<std::int64_t, std::int64_t>>> versions;
    return *versions;
}

std::string JoinNames(const std::vector<std::string>& Names)
{
    std::string text;
    for (const std::string& name : Names)
        text += (text.empty() ? "" : ", ") + ("\"" + name + "\"");
    return text;
}

} // namespace

void TLanguageManager::Refresh()
{
    const std::string ini = GetIniPath();
    const TFileStamp stamp = FileStampOf(ini);
    // A missing ini (negative time) leaves the lists as they are, and an unchanged one is not read
    // twice; HasRead keeps the very first call from being skipped on a stamp that merely equals
    // the initial one.
    if (stamp.Time < 0 || (HasRead && stamp == ReadStamp))
        return;
    HasRead = true;
    ReadStamp = stamp;
    // The lists are cleared before reading, so languages whose files were deleted disappear.
    Clear();
    std::vector<std::string> skipped;
    ReadFolder(skipped);
    // The folder comes first: SetAssociation ignores languages not yet known, so associations read
    // earlier would all be dropped.
    ReadAssociations(skipped);
    if (skipped.empty())
        return;
    auto& reported = ReportedVersions()[ini];
    // Reported once per ini version for every manager sharing this map: a later change of the
    // file's time or size reports its skipped names again.
    if (reported == std::pair(stamp.Time, stamp.Size))
        return;
    reported = {stamp.Time, stamp.Size};
    ShowErrorMessage(Format("These names in the language folder of \"%s\" cannot be used and were skipped: %s",
                            {FileNameText(ini), JoinNames(skipped)}));
}

void TLanguageManager::ReadFolder(std::vector<std::string>& Skipped)
{
    const std::string folder = GetFolder();
    ForEachFile(folder + SyntaxDirectory, SyntaxFileExtension, [&](const std::string& Path, const std::string& File) {
        const std::string name = LanguageOfFile(Path, File, SyntaxFileExtension);
        if (!IsValidLanguageName(name)) {
            Skipped.push_back(File);
            return;
        }
        AddLanguage(name);
        SetSyntaxFile(name, Path);
    });
    // Only scheme files create languages; a template file whose language has no scheme is dropped
    // by SetTemplateFile without being reported as skipped.
    ForEachFile(folder + TemplateDirectory, TemplateFileExtension, [&](const std::string& Path, const std::string& File) {
        const std::string name = LanguageOfFile(Path, File, TemplateFileExtension);
        if (IsValidLanguageName(name))
            SetTemplateFile(name, Path);
        else
            Skipped.push_back(File);
    });
}

void TLanguageManager::ReadAssociations(std::vector<std::string>& Skipped)
{
    const TMemIniFile ini(GetIniPath());
    // The first of duplicate keys counts, as for every profile read.
    std::unordered_set<std::string> seen;
    for (const auto& [extension, language] : ini.ReadSectionValues(AssociationsSection)) {
        // Extensions are folded to lower case, so after "PAS=Pascal" a later "pas=Delphi" is
        // ignored; empty keys or values are skipped without a report.
        if (!seen.insert(LowerCase(extension)).second || language.empty() || extension.empty())
            continue;
        if (!IsValidLanguageName(extension)) {
            Skipped.push_back(extension);
            continue;
        }
        // An association naming an unknown language is dropped here as well, also unreported.
        SetAssociation(extension, language);
    }
}

void TLanguageManager::Save()
{
    try {
        TMemIniFile ini(GetIniPath());
        // Each section is erased before it is rewritten, so keys of removed languages do not
        // remain; other sections of the file are left alone, and a write error is shown rather
        // than raised.
        ini.EraseSection(SchemesSection);
        for (const auto& language : Languages)
            ini.WriteString(SchemesSection, language->Name, language->SyntaxFile);
        ini.EraseSection(TemplatesSection);
        for (const auto& language : Languages)
            ini.WriteString(TemplatesSection, language->Name, language->TemplateFile);
        ini.EraseSection(AssociationsSection);
        for (const auto& association : Associations)
            ini.WriteString(AssociationsSection, association->Extension, association->Language);
        ini.UpdateFile();
    } catch (const Exception& E) {
        ShowErrorMessage(E.GetMessage());
    }
}
