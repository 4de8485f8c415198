// The language folder: one syntax-scheme file and one code-template file per
// language, and "Languages.ini", whose "FileAssociations" section maps file
// extensions to languages. Every text source keeps a manager, which re-reads
// the folder only when "Languages.ini" has changed; the language dialogs
// change a manager and save it. Names and extensions compare ignoring the
// case of a-z; searches take the first match in list order.
#pragma once

#include "platform/classes/persistent.h"
#include "platform/classes/typinfo.h"
#include "server/file_stamp.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TStrings;

class TLanguageAssociation : public TObject {
    DECLARE_CLASS(TLanguageAssociation, TObject)
public:
    std::string Extension; // without the dot
    std::string Language;
};

class TLanguage : public TObject {
    DECLARE_CLASS(TLanguage, TObject)
public:
    std::string Name;
    std::string SyntaxFile;   // full path, or empty
    std::string TemplateFile; // full path, or empty
};

class TLanguageManager : public TPersistent {
    DECLARE_CLASS(TLanguageManager, TPersistent)
    DECLARE_PUBLISHED(TLanguageManager)
public:
    TLanguageManager();
    ~TLanguageManager() override;

    // Re-reads the folder when "Languages.ini" exists and differs (time or
    // size) from when it was last read: the languages of the scheme files,
    // their template files, then the associations. Files and keys whose
    // names the folder cannot hold are skipped and reported once per version
    // of the file.
    void Refresh();
    // Writes the three sections of "Languages.ini" in one safe save, every
    // other section kept; a failure is reported and leaves the old file.
    void Save();

    // The argument is trimmed; an empty one answers the empty text.
    std::string LanguageOfExtension(std::string_view Extension) const;
    std::string SyntaxFileOf(std::string_view Language) const;
    std::string TemplateFileOf(std::string_view Language) const;
    bool LanguageExists(std::string_view Name) const;
    // Appends the extension of every association of Language, in list order.
    void GetAssociations(std::string_view Language, TStrings* List) const;

    // Each refuses a name or extension the folder cannot hold (see
    // IsValidLanguageName).
    void AddLanguage(const std::string& Name);
    // The first language of that name gets Path, or a new one is appended.
    void SetSyntaxFile(const std::string& Language, const std::string& Path);
    // Only for an existing language.
    void SetTemplateFile(const std::string& Language, const std::string& Path);
    // Only for an existing language: the first association of Extension
    // changes, or a new one is appended.
    void SetAssociation(const std::string& Extension, const std::string& Language);
    void RemoveAssociations(std::string_view Language);
    // Deletes the language's files from the disk, the language and its
    // associations. Failures to delete are not reported.
    void DeleteLanguage(std::string_view Name);
    // Only when Old exists and New is valid and does not: the scheme and
    // template files move to New's names, both or neither (a file is never
    // replaced), then the language and its associations take the new name.
    // False when nothing changed.
    bool RenameLanguage(std::string_view Old, const std::string& New);

    // Where a language's files go: the folder, the directory, the name and
    // the extension.
    std::string SyntaxFileName(std::string_view Language) const;
    std::string TemplateFileName(std::string_view Language) const;
    // The host program's folder with a trailing separator.
    std::string GetFolder() const;
    std::string GetIniPath() const;

    // nil outside the range; writing outside the range, or a language or
    // association with a name the folder cannot hold, is ignored.
    TLanguage* GetLanguages(Integer Index) const;
    void SetLanguages(Integer Index, std::unique_ptr<TLanguage> Value);
    TLanguageAssociation* GetAssociations(Integer Index) const;
    void SetAssociations(Integer Index, std::unique_ptr<TLanguageAssociation> Value);
    Integer GetLanguageCount() const { return Integer(Languages.size()); }
    Integer GetAssociationCount() const { return Integer(Associations.size()); }

    // Published: "Languages.ini", the two directories below the folder
    // ("System/Languages/") and the extensions without dot ("syn", "tpl").
    std::string IniFileName;
    std::string SyntaxDirectory;
    std::string TemplateDirectory;
    std::string SyntaxFileExtension;
    std::string TemplateFileExtension;

private:
    TLanguage* FindLanguage(std::string_view Name) const;
    TLanguageAssociation* FindAssociation(std::string_view Extension) const;
    void AppendLanguage(std::unique_ptr<TLanguage> Language);
    void AppendAssociation(std::unique_ptr<TLanguageAssociation> Association);
    // After anything but an append.
    void ReindexLanguages();
    void ReindexAssociations();
    void Clear();
    void ReadFolder(std::vector<std::string>& Skipped);
    void ReadAssociations(std::vector<std::string>& Skipped);

    std::vector<std::unique_ptr<TLanguageAssociation>> Associations;
    std::vector<std::unique_ptr<TLanguage>> Languages;
    // The first entry of each folded name, so that a folder of thousands of
    // languages reads in linear time.
    std::unordered_map<std::string, std::size_t> LanguageIndex;
    std::unordered_map<std::string, std::size_t> AssociationIndex;
    // "Languages.ini" when it was last read; nothing read yet while unset.
    bool HasRead = false;
    TFileStamp ReadStamp;
};

// A language name or extension that the folder and "Languages.ini" can
// hold: not empty after trimming, and without "=", "[", "]", ";", control
// characters, "/", "\", ":" or "..".
bool IsValidLanguageName(std::string_view Name);
