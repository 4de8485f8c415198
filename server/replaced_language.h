// A language that a rename is about to replace. Its files are moved aside
// first and its listing and associations remembered; once the rename has
// moved both files of the renamed language the files are deleted, and
// otherwise (a refused rename, an exception) the language comes back as it
// was, so a refused rename never costs the language it would have replaced.
#pragma once

#include <string>
#include <vector>

class TLanguageManager;

class TReplacedLanguage {
public:
    // Nothing is set aside until SetAside.
    TReplacedLanguage(TLanguageManager& Manager, const std::string& Name);
    ~TReplacedLanguage();
    TReplacedLanguage(const TReplacedLanguage&) = delete;
    TReplacedLanguage& operator=(const TReplacedLanguage&) = delete;

    // Moves the language's files aside and removes it from the manager;
    // false, with everything as it was, when a file does not move.
    bool SetAside();
    // The replacement succeeded: the files set aside are deleted.
    void Discard();

private:
    struct TMovedFile {
        std::string Path;
        std::string Aside;
    };
    void Restore() noexcept;

    TLanguageManager& Manager;
    std::string Name; // as the manager lists it
    std::string SyntaxFile;
    std::string TemplateFile;
    std::vector<std::string> Extensions;
    std::vector<TMovedFile> Moved;
    bool Removed = false;
};
