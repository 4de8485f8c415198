/*
 * Sets aside one language of a language manager so that a rename can take its place, and brings
 * the language back unless told otherwise. The constructor records the manager's spelling of the
 * name, the syntax and template files and the extension associations. SetAside renames the files
 * to free names beside them and deletes the language from the manager. Discard deletes the renamed
 * files and forgets them; otherwise the destructor calls Restore, which renames the files back and
 * re-adds the language with its files and associations.
 */
#include "server/replaced_language.h"

#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "platform/system/files.h"
#include "server/language_manager.h"

namespace {

// A free name beside Path for the file while it is set aside.
std::string AsideName(const std::string& Path)
{
    // Counts up from 1 to the first name not on disk: if c.syn.replaced-1 exists, c.syn gets
    // c.syn.replaced-2.
    for (int n = 1;; ++n) {
        std::string aside = Path + ".replaced-" + std::to_string(n);
        if (!FileExists(aside))
            return aside;
    }
}

} // namespace

TReplacedLanguage::TReplacedLanguage(TLanguageManager& Manager, const std::string& Name)
    : Manager(Manager), Name(Name)
{
    // Matching ignores case. With no match the name stays as given and both file names stay empty;
    // the loop does not stop early, so the last match wins.
    for (Integer i = 0; i < Manager.GetLanguageCount(); ++i) {
        const TLanguage* language = Manager.GetLanguages(i);
        if (!AnsiSameText(language->Name, Name))
            continue;
        this->Name = language->Name;
        SyntaxFile = language->SyntaxFile;
        TemplateFile = language->TemplateFile;
    }
    TStringList extensions;
    Manager.GetAssociations(this->Name, &extensions);
    for (Integer i = 0; i < extensions.GetCount(); ++i)
        Extensions.push_back(extensions.Get(i));
}

TReplacedLanguage::~TReplacedLanguage()
{
    Restore();
}

bool TReplacedLanguage::SetAside()
{
    for (const std::string* file : {&SyntaxFile, &TemplateFile}) {
        // An empty or missing file is skipped, not treated as a failure.
        if (file->empty() || !FileExists(*file))
            continue;
        const std::string aside = AsideName(*file);
        if (!RenameFile(*file, aside)) {
            // Restore renames back the files already moved; Removed is still false, so the manager
            // is not touched.
            Restore();
            return false;
        }
        // Recorded only after a successful rename, so Restore moves back only what really moved.
        Moved.push_back({*file, aside});
    }
    // With its files away the manager deletes nothing of it.
    Manager.DeleteLanguage(Name);
    Removed = true;
    return true;
}

void TReplacedLanguage::Discard()
{
    for (const TMovedFile& file : Moved)
        DeleteFile(file.Aside);
    Moved.clear();
    // With Moved empty and Removed false, the destructor's Restore does nothing.
    Removed = false;
}

void TReplacedLanguage::Restore() noexcept
{
    for (const TMovedFile& file : Moved)
        RenameFile(file.Aside, file.Path);
    Moved.clear();
    if (!Removed)
        return;
    Removed = false;
    // Runs only when SetAside got as far as deleting the language; the files are set first, then
    // the associations.
    try {
        Manager.AddLanguage(Name);
        if (!SyntaxFile.empty())
            Manager.SetSyntaxFile(Name, SyntaxFile);
        if (!TemplateFile.empty())
            Manager.SetTemplateFile(Name, TemplateFile);
        for (const std::string& extension : Extensions)
            Manager.SetAssociation(extension, Name);
    } catch (...) {
        // The files are back; the listing returns with the next refresh.
    }
}
