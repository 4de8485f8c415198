// The manager's lists: lookups, changes and the language files on disk.
#include "server/language_manager.h"

#include "host/text_conversions.h"
#include "platform/classes/strings.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"
#include "platform/system/files.h"
#include "server/program_folder.h"

#include <algorithm>

namespace {

// The key of the indexes: names fold a-z only, as TextEqualsIgnoreCase does.
std::string Folded(std::string_view Name)
{
    // The indexes are keyed on this folded form, so "PASCAL" and "pascal" find the same entry.
    return LowerCase(Name);
}

std::string FileNameIn(const std::string& Folder, const std::string& Directory, std::string_view Name,
                       const std::string& Extension)
{
    // Name "Pascal" with extension "syn" or ".syn" ends in "Pascal.syn"; Folder and Directory are
    // joined as given, so each must carry its own trailing separator.
    const bool dotted = !Extension.empty() && Extension.front() == '.';
    return Folder + Directory + std::string(Name) + (dotted ? "" : ".") + Extension;
}

} // namespace

BEGIN_PUBLISHED(TLanguageManager)
    PROPERTY(IniFileName, IniFileName, IniFileName),
    PROPERTY(SyntaxDirectory, SyntaxDirectory, SyntaxDirectory),
    PROPERTY(TemplateDirectory, TemplateDirectory, TemplateDirectory),
    PROPERTY(SyntaxFileExtension, SyntaxFileExtension, SyntaxFileExtension),
    PROPERTY(TemplateFileExtension, TemplateFileExtension, TemplateFileExtension),
END_PUBLISHED

bool IsValidLanguageName(std::string_view Name)
{
    if (Trim(Name).empty() || Name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(Name.begin(), Name.end(), [](char C) {
        const auto c = static_cast<unsigned char>(C);
        return c < 0x20 || c == 0x7F || std::string_view("=[];/\\:").find(C) != std::string_view::npos;
    });
}

TLanguageManager::TLanguageManager() = default;
TLanguageManager::~TLanguageManager() = default;

TLanguage* TLanguageManager::FindLanguage(std::string_view Name) const
{
    // The index holds positions in Languages, so every erase or replacement there must be followed
    // by ReindexLanguages.
    const auto found = LanguageIndex.find(Folded(Name));
    return found == LanguageIndex.end() ? nullptr : Languages[found->second].get();
}

TLanguageAssociation* TLanguageManager::FindAssociation(std::string_view Extension) const
{
    const auto found = AssociationIndex.find(Folded(Extension));
    return found == AssociationIndex.end() ? nullptr : Associations[found->second].get();
}

void TLanguageManager::AppendLanguage(std::unique_ptr<TLanguage> Language)
{
    // try_emplace keeps the first position for a folded name, so of two entries that fold alike
    // the earlier is the one found.
    LanguageIndex.try_emplace(Folded(Language->Name), Languages.size());
    Languages.push_back(std::move(Language));
}

void TLanguageManager::AppendAssociation(std::unique_ptr<TLanguageAssociation> Association)
{
    AssociationIndex.try_emplace(Folded(Association->Extension), Associations.size());
    Associations.push_back(std::move(Association));
}

void TLanguageManager::ReindexLanguages()
{
    LanguageIndex.clear();
    for (std::size_t i = 0; i < Languages.size(); ++i)
        LanguageIndex.try_emplace(Folded(Languages[i]->Name), i);
}

void TLanguageManager::ReindexAssociations()
{
    AssociationIndex.clear();
    for (std::size_t i = 0; i < Associations.size(); ++i)
        AssociationIndex.try_emplace(Folded(Associations[i]->Extension), i);
}

void TLanguageManager::Clear()
{
    Associations.clear();
    Languages.clear();
    AssociationIndex.clear();
    LanguageIndex.clear();
}

std::string TLanguageManager::LanguageOfExtension(std::string_view Extension) const
{
    // A blank or all-space extension finds nothing and gives the empty string.
    const std::string key = Trim(Extension);
    const TLanguageAssociation* found = key.empty() ? nullptr : FindAssociation(key);
    return found ? found->Language : std::string();
}

std::string TLanguageManager::SyntaxFileOf(std::string_view Language) const
{
    const std::string key = Trim(Language);
    const TLanguage* found = key.empty() ? nullptr : FindLanguage(key);
    return found ? found->SyntaxFile : std::string();
}

std::string TLanguageManager::TemplateFileOf(std::string_view Language) const
{
    const std::string key = Trim(Language);
    const TLanguage* found = key.empty() ? nullptr : FindLanguage(key);
    return found ? found->TemplateFile : std::string();
}

bool TLanguageManager::LanguageExists(std::string_view Name) const
{
    return FindLanguage(Name) != nullptr;
}

void TLanguageManager::GetAssociations(std::string_view Language, TStrings* List) const
{
    // Extensions are appended to List without clearing it first.
    for (const auto& a : Associations)
        if (TextEqualsIgnoreCase(a->Language, Language))
            List->Add(a->Extension);
}

void TLanguageManager::AddLanguage(const std::string& Name)
{
    // Duplicates are judged on the folded name: "pascal" after "Pascal" adds nothing, and the
    // first spelling stays.
    if (!IsValidLanguageName(Name) || FindLanguage(Name))
        return;
    auto language = std::make_unique<TLanguage>();
    language->Name = Name;
    AppendLanguage(std::move(language));
}

void TLanguageManager::SetSyntaxFile(const std::string& Language, const std::string& Path)
{
    // Unlike SetTemplateFile, an unknown but valid name creates the language here, which is how
    // scheme files define the list.
    if (TLanguage* found = FindLanguage(Language)) {
        found->SyntaxFile = Path;
    } else if (IsValidLanguageName(Language)) {
        auto language = std::make_unique<TLanguage>();
        language->Name = Language;
        language->SyntaxFile = Path;
        AppendLanguage(std::move(language));
    }
}

void TLanguageManager::SetTemplateFile(const std::string& Language, const std::string& Path)
{
    if (TLanguage* found = FindLanguage(Language))
        found->TemplateFile = Path;
}

void TLanguageManager::SetAssociation(const std::string& Extension, const std::string& Language)
{
    // The language must already exist; an extension already associated is pointed to the new
    // language rather than added twice.
    if (!LanguageExists(Language) || !IsValidLanguageName(Extension))
        return;
    if (TLanguageAssociation* found = FindAssociation(Extension)) {
        found->Language = Language;
        return;
    }
    auto association = std::make_unique<TLanguageAssociation>();
    association->Extension = Extension;
    association->Language = Language;
    AppendAssociation(std::move(association));
}

void TLanguageManager::RemoveAssociations(std::string_view Language)
{
    const auto removed = std::erase_if(
        Associations, [&](const auto& A) { return TextEqualsIgnoreCase(A->Language, Language); });
    // erase_if returns how many entries went, so the index is rebuilt only when something was
    // removed.
    if (removed > 0)
        ReindexAssociations();
}

void TLanguageManager::DeleteLanguage(std::string_view Name)
{
    const std::string name(Name); // Name may be a language's own text
    const auto removed = std::erase_if(Languages, [&](const std::unique_ptr<TLanguage>& L) {
        if (!TextEqualsIgnoreCase(L->Name, name))
            return false;
        // The language's scheme and template files are deleted from disk before the entry goes;
        // paths that are empty or no longer exist are passed over.
        for (const std::string& file : {L->SyntaxFile, L->TemplateFile})
            if (!file.empty() && FileExists(file))
                DeleteFile(file);
        return true;
    });
    if (removed > 0)
        ReindexLanguages();
    // Associations are removed by name even when no language matched.
    RemoveAssociations(name);
}

bool TLanguageManager::RenameLanguage(std::string_view Old, const std::string& New)
{
    const std::string old(Old);
    // Refused when the old name is unknown, the new one invalid or already found; since lookups
    // ignore case, a rename that changes only the case, such as "pascal" to "Pascal", is refused
    // too.
    if (!FindLanguage(old) || FindLanguage(New) || !IsValidLanguageName(New))
        return false;
    const std::string schemeTarget = SyntaxFileName(New);
    const std::string templateTarget = TemplateFileName(New);
    // RenameFile never replaces a file, so a target that exists refuses.
    auto moveFiles = [&](TLanguage& L) {
        const bool moveScheme = !L.SyntaxFile.empty() && FileExists(L.SyntaxFile);
        const bool moveTemplate = !L.TemplateFile.empty() && FileExists(L.TemplateFile);
        if (moveScheme && !RenameFile(L.SyntaxFile, schemeTarget))
            return false;
        // When the template cannot move, the scheme is renamed back before returning false, and
        // the entry keeps its old paths and name.
        if (moveTemplate && !RenameFile(L.TemplateFile, templateTarget)) {
            if (moveScheme)
                RenameFile(schemeTarget, L.SyntaxFile);
            return false;
        }
        // Paths and name change only after every file moved; a language without files on disk is
        // renamed in memory alone.
        if (moveScheme)
            L.SyntaxFile = schemeTarget;
        if (moveTemplate)
            L.TemplateFile = templateTarget;
        L.Name = New;
        return true;
    };
    bool moved = true;
    for (const auto& language : Languages) {
        if (!TextEqualsIgnoreCase(language->Name, old))
            continue;
        moved = moveFiles(*language);
        if (!moved)
            break;
    }
    // Rebuilt even on failure, because an earlier matching entry may already carry the new name
    // when a later one fails.
    ReindexLanguages();
    if (!moved)
        return false;
    // Associations follow the new name only when every move succeeded.
    for (const auto& a : Associations)
        if (TextEqualsIgnoreCase(a->Language, old))
            a->Language = New;
    return true;
}

std::string TLanguageManager::SyntaxFileName(std::string_view Language) const
{
    return FileNameIn(GetFolder(), SyntaxDirectory, Language, SyntaxFileExtension);
}

std::string TLanguageManager::TemplateFileName(std::string_view Language) const
{
    return FileNameIn(GetFolder(), TemplateDirectory, Language, TemplateFileExtension);
}

std::string TLanguageManager::GetFolder() const
{
    return HostProgramFolder();
}

std::string TLanguageManager::GetIniPath() const
{
    // The ini file sits in the syntax directory, beside the scheme files.
    return GetFolder() + SyntaxDirectory + IniFileName;
}

TLanguage* TLanguageManager::GetLanguages(Integer Index) const
{
    // An index out of range gives null instead of failing.
    return Index >= 0 && Index < GetLanguageCount() ? Languages[std::size_t(Index)].get() : nullptr;
}

void TLanguageManager::SetLanguages(Integer Index, std::unique_ptr<TLanguage> Value)
{
    // Out-of-range indexes, null values and invalid names are ignored silently; otherwise the
    // index is rebuilt, since the replacement may carry a different name.
    if (Index < 0 || Index >= GetLanguageCount() || !Value || !IsValidLanguageName(Value->Name))
        return;
    Languages[std::size_t(Index)] = std::move(Value);
    ReindexLanguages();
}

TLanguageAssociation* TLanguageManager::GetAssociations(Integer Index) const
{
    return Index >= 0 && Index < GetAssociationCount() ? Associations[std::size_t(Index)].get() : nullptr;
}

void TLanguageManager::SetAssociations(Integer Index, std::unique_ptr<TLanguageAssociation> Value)
{
    // As for languages: a bad index, a null value or an invalid extension leaves the list
    // untouched.
    if (Index < 0 || Index >= GetAssociationCount() || !Value || !IsValidLanguageName(Value->Extension))
        return;
    Associations[std::size_t(Index)] = std::move(Value);
    ReindexAssociations();
}
