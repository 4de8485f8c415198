// The program's text source: its defaults, the editing steps it bends
// (Left at column 0, Tab and Enter under the caret limits), the search the
// search panel runs line by line and the file name at the caret.
#pragma once

#include "platform/classes/color.h"
#include "server/language_file_cache.h"
#include "textsource/memo_source.h"

#include <memory>
#include <string>

class TLanguageManager;
class TSearchOptions;
class TSyntaxParser;
class TSyntaxScheme;

class TTextSource : public TMemoSource {
    DECLARE_CLASS(TTextSource, TMemoSource)
public:
    explicit TTextSource(TComponent* AOwner);
    ~TTextSource() override;

    // The 27 delimiters, both kinds of block, 1000 undo steps, the default
    // tab stops, four spaces to a tab.
    void SetDefaults();

    // At column 0 with soLimitEOL, the end of the line above; the
    // selecting step follows, as it moves through CursorLeft.
    void CursorLeft() override;
    // Each runs with soLimitEOL switched off, which would stop them short.
    void QuoteBlock() override;
    void IndentBlock() override;
    void UnindentBlock() override;
    void TabKey() override;
    // Runs with soBeyondFileEnd on, so that Enter on the last line opens a
    // new one.
    void EnterKey() override;

    // The program's find and replace dialogs, owned by the application;
    // no replace dialog for a read-only source.
    TCustomForm* CreateFindDialog() override;
    TCustomForm* CreateReplaceDialog() override;

    // False outside 0 .. count-1; else the caret goes to Line, its column
    // kept.
    bool GotoLine(Integer Line);
    // Asks again while the number names no line; Cancel stops.
    void GotoLineDialog();
    // Empty outside 0 .. count-1.
    std::string GetLine(Integer Index) const;
    // Ignored outside 0 .. count-1.
    void SetLine(Integer Index, const std::string& Text);
    // The trimmed one-line selection, or the word at the caret with ".",
    // "\" and ":" counting as part of it; at most 255 characters.
    std::string GetFileNameAtCursor();

    // The search panel's steps: each answers the next line (from 1) holding
    // the text, -1 when there is none. A bad mask raises its error.
    Integer PanelFindFirst(const std::string& Text, bool CaseSensitive, bool WholeWordsOnly, bool RegularExpr);
    Integer PanelFindNext();
    TSearchOptions* GetPanelSearchOptions() const { return PanelSearchOptions; }

    // The scheme of the language of LanguageKey into Parser's scheme; the
    // empty scheme without a language or scheme file. A file that cannot be
    // read is reported and leaves the empty scheme, so the document opens
    // uncoloured.
    void LoadSyntaxScheme(TSyntaxParser* Parser);
    // The language's templates, or none; a file that cannot be read is
    // reported and leaves none.
    void LoadCodeTemplates();
    TLanguageManager* GetLanguageManager() const { return LanguageManager.get(); }
    // The language dialog; the language list is saved whatever it answers.
    // The colours are those of the dialogs' samples.
    void SetupLanguage(TColor FontColor, TColor BackColor);
    // The syntax-scheme editor on the scheme file of the document's
    // language, written back on OK. Without a language it says so and goes
    // on with the empty one; without a readable scheme file nothing is
    // edited or saved.
    void EditSyntaxScheme(TColor FontColor, TColor BackColor);

    // The file extension without its dot that chooses the language.
    const std::string& GetLanguageKey() const { return LanguageKey; }
    void SetLanguageKey(const std::string& Value) { LanguageKey = Value.substr(0, 255); }

private:
    // The owner sees every dialog before it is shown.
    TCustomForm* Offered(TCustomForm* Dialog);
    // False, reported by the loader, when the file cannot be read.
    static bool ReadSchemeFile(TSyntaxScheme& Scheme, const std::string& FileName);
    Integer PanelSearchStep();
    template <class Step>
    void WithOption(TStringsOption Option, bool On, Step&& Run);

    std::unique_ptr<TLanguageManager> LanguageManager;
    // The library-wide options when this source made them first, else a
    // private copy that this source frees.
    TSearchOptions* PanelSearchOptions = nullptr;
    std::unique_ptr<TSearchOptions> OwnedPanelSearchOptions;
    // 0-based line where the next panel step starts.
    Integer PanelSearchLine = 0;
    std::string LanguageKey;
    // The library cache's copies that the parser's scheme (the scheme named
    // here) and the templates were last given.
    const TSyntaxScheme* HeldSchemeOf = nullptr;
    TLanguageFileCache::TCopyNumber HeldScheme = 0;
    TLanguageFileCache::TCopyNumber HeldTemplates = 0;
};

// The delimiters of the program's sources.
inline constexpr const char* SProgramDelimiters = "{}+-/*():=,;><$.#[]^@&~|%'\"";
