/*
 * Implements the text document's editing source. It sets default editing options, switches cursor
 * options for the duration of some inherited editing commands, and reads and writes lines and the
 * word or selection at the cursor as strings. It also runs the search panel's line-by-line search
 * through a TSearchOptions object and a line counter kept between calls, so PanelFindFirst must
 * run before PanelFindNext. Syntax schemes and code templates are found through the language
 * manager for LanguageKey and loaded through the language file cache, with HeldScheme and
 * HeldTemplates passed along.
 */
#include "server/text_source.h"

#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "host/client_message_form.h"
#include "platform/classes/exception.h"
#include "platform/classes/text_utils.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/files.h"
#include "server/editor_preferences.h"
#include "server/language_file_cache.h"
#include "server/language_manager.h"
#include "server/scheme_routines.h"
#include "textsource/code_templates.h"
#include "textsource/find_in_lines.h"
#include "textsource/search_options.h"
#include "textsource/source_search_lines.h"
#include "textsource/source_strings.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxFileNameLength = 255;

} // namespace

TTextSource::TTextSource(TComponent* AOwner)
    : TMemoSource(AOwner), LanguageManager(std::make_unique<TLanguageManager>())
{
    // Options that report GetIsGlobal stay unowned and shared; only a private object is owned and
    // freed with the source. Either way PanelSearchOptions points at it, so the defaults set next
    // also apply to the shared object.
    auto* options = NewObject<TSearchOptions>();
    if (!options->GetIsGlobal())
        OwnedPanelSearchOptions.reset(options);
    PanelSearchOptions = options;
    options->SetShowNotFound(false);
    options->SetInReplace(false);
    options->SetDirection(sdForward);
    options->SetScope(ssGlobal);
    options->SetOrigin(soEntireScope);
    SetDefaults();
}

TTextSource::~TTextSource() = default;

void TTextSource::SetDefaults()
{
    // Undo keeps up to 1000 steps, and a tab counts as 4 spaces.
    SetDelimeters(SProgramDelimiters);
    SetBlockOption(bkBoth);
    SetUndoLimit(1000);
    SetTabStops(std::string(DefaultTabStops));
    SetSpacesInTab(4);
}

// Runs Step with Option forced on or off. If the option already has that state, Step simply runs.
// Otherwise the options are switched, put back by the guard if Step throws, and put back again
// after it returns, so the caller's options are unchanged afterwards.
template <class Step>
void TTextSource::WithOption(TStringsOption Option, bool On, Step&& Run)
{
    const TStringsOptions before = GetOptions();
    if (before.Contains(Option) == On) {
        Run();
        return;
    }
    TStringsOptions during = before;
    if (On)
        during.Include(Option);
    else
        during.Exclude(Option);
    SetOptions(during);
    {
        const TCleanupOnThrow restore([&] { SetOptions(before); });
        Run();
    }
    SetOptions(before);
}

void TTextSource::CursorLeft()
{
    const TTextPos cursor = GetCursor();
    if (cursor.Column.Value != 0) {
        inherited::CursorLeft();
        return;
    }
    if (GetOptions().Contains(soLimitEOL) && cursor.Line > 0) {
        CursorUp();
        LineEnd();
    }
}

void TTextSource::QuoteBlock()
{
    // Block and tab commands run with soLimitEOL switched off for their duration.
    WithOption(soLimitEOL, false, [this] { inherited::QuoteBlock(); });
}

void TTextSource::IndentBlock()
{
    WithOption(soLimitEOL, false, [this] { inherited::IndentBlock(); });
}

void TTextSource::UnindentBlock()
{
    WithOption(soLimitEOL, false, [this] { inherited::UnindentBlock(); });
}

void TTextSource::TabKey()
{
    WithOption(soLimitEOL, false, [this] { inherited::TabKey(); });
}

void TTextSource::EnterKey()
{
    // Enter runs with soBeyondFileEnd switched on for its duration.
    WithOption(soBeyondFileEnd, true, [this] { inherited::EnterKey(); });
}

bool TTextSource::GotoLine(Integer Line)
{
    // Lines are numbered from 0. A line outside 0 to count minus 1 returns false and leaves the
    // cursor where it is.
    if (Line < 0 || Line >= GetLineCount())
        return false;
    SetCursorLinePos(Line);
    return true;
}

std::string TTextSource::GetLine(Integer Index) const
{
    return std::string(GetLineText(Index));
}

void TTextSource::SetLine(Integer Index, const std::string& Text)
{
    // An index out of range is ignored.
    if (Index >= 0 && Index < GetLineCount())
        GetLines()->Put(Index, Text);
}

std::string TTextSource::GetFileNameAtCursor()
{
    const std::string kept = GetDelimeters();
    std::string pathDelimiters = kept;
    // Paths are written with either separator, so both belong to the word.
    std::erase_if(pathDelimiters, [](char C) { return C == '.' || C == '\\' || C == '/' || C == ':'; });
    // The guard restores the delimiters on throw, and the line after the block restores them
    // otherwise, so the document's delimiters are unchanged afterwards.
    SetDelimeters(pathDelimiters);
    std::string name;
    {
        const TCleanupOnThrow restore([&] { SetDelimeters(kept); });
        const TStrings* selection = GetSelectionStrings();
        const Integer count = HasSelection() ? selection->GetCount() : 0;
        // The selection is used only when it covers one line, or two lines where the second is
        // empty, as when it ends at the start of the next line; its first line is trimmed. Any
        // other case takes the word at the cursor, under the reduced delimiters.
        if (count == 1 || (count == 2 && selection->Get(1).empty()))
            name = Trim(selection->Get(0));
        else
            name = GetWordAtCursor();
    }
    SetDelimeters(kept);
    // The name is cut to 255 characters.
    return name.substr(0, kMaxFileNameLength);
}

Integer TTextSource::PanelFindFirst(const std::string& Text, bool CaseSensitive, bool WholeWordsOnly,
                                    bool RegularExpr)
{
    TSearchOptions& options = *PanelSearchOptions;
    // The first document's panel shares the library-wide options with the
    // editor's F3, which must then repeat this search, not an earlier replace.
    options.SetInReplace(false);
    options.SetReplaceAll(false);
    options.SetFirstSearch(true);
    options.SetTextToFind(Text);
    options.SetCaseSensitive(CaseSensitive);
    options.SetWholeWordsOnly(WholeWordsOnly);
    options.SetRegularExpr(RegularExpr);
    options.SetOrigin(soEntireScope);
    PanelSearchLine = 0;
    return PanelSearchStep();
}

Integer TTextSource::PanelFindNext()
{
    TSearchOptions& options = *PanelSearchOptions;
    // Later calls search forwards from the line after the last match.
    options.SetFirstSearch(false);
    options.SetOrigin(soFromCursor);
    options.SetDirection(sdForward);
    return PanelSearchStep();
}

Integer TTextSource::PanelSearchStep()
{
    // Once the counter reaches the line count the search is over, and -1 is returned at once.
    if (PanelSearchLine >= GetLineCount())
        return -1;
    TSearchPos pos{1, PanelSearchLine};
    Integer length = 0;
    if (!FindInLines(TSourceSearchLines(*this), *PanelSearchOptions, pos, GetDelimiterSet().Chars(), length)) {
        PanelSearchLine = GetLineCount();
        return -1;
    }
    PanelSearchLine = pos.Y + 1;
    return pos.Y + 1;
}

void TTextSource::LoadSyntaxScheme(TSyntaxParser* Parser)
{
    // The manager is refreshed before each lookup, and the file comes from the language found for
    // LanguageKey.
    LanguageManager->Refresh();
    const std::string file = LanguageManager->SyntaxFileOf(LanguageManager->LanguageOfExtension(LanguageKey));
    TSyntaxScheme* scheme = Parser ? Parser->GetSyntaxScheme() : nullptr;
    if (!scheme)
        return;
    // HeldScheme belongs to the scheme object last stored in HeldSchemeOf; a different object
    // starts again from 0.
    if (scheme != HeldSchemeOf) {
        HeldSchemeOf = scheme;
        HeldScheme = 0;
    }
    // A file that cannot be read leaves the document uncoloured.
    if (file.empty() || !FileExists(file) || !LanguageFileCache().LoadScheme(file, *scheme, &HeldScheme)) {
        // A fresh default scheme is copied in, and HeldScheme goes back to 0.
        scheme->Assign(NewSyntaxScheme().get());
        HeldScheme = 0;
    }
}

bool TTextSource::ReadSchemeFile(TSyntaxScheme& Scheme, const std::string& FileName)
{
    // Any Exception while loading gives false and is not passed on.
    try {
        Scheme.LoadFromFile(FileName);
        return true;
    } catch (const Exception&) {
        // The loader has reported it.
        return false;
    }
}

void TTextSource::LoadCodeTemplates()
{
    LanguageManager->Refresh();
    const std::string file = LanguageManager->TemplateFileOf(LanguageManager->LanguageOfExtension(LanguageKey));
    TMemoCodeTemplates* templates = GetCodeTemplates();
    // A missing or absent file empties the templates and sets HeldTemplates back to 0.
    if (file.empty() || !FileExists(file)) {
        templates->Clear();
        HeldTemplates = 0;
        return;
    }
    try {
        LanguageFileCache().LoadTemplates(file, *templates, &HeldTemplates);
    } catch (const Exception& e) {
        // A failed load empties the templates, resets HeldTemplates and shows the error instead of
        // passing it on.
        templates->Clear();
        HeldTemplates = 0;
        ShowErrorMessage(e.GetMessage());
    }
}
