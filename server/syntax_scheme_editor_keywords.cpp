// The "Keywords" page of the syntax editor: the block's keyword sets, the
// current set's keywords sorted ignoring case, and keyword text files read
// and written through the host's file dialog.
#include "server/syntax_scheme_editor.h"

#include "editor/attr_item.h"
#include "editor/syntax_block.h"
#include "editor/syntax_scheme.h"
#include "foundation/dialog_helpers.h"
#include "host/client_message_form.h"
#include "host/parameter_list.h"
#include "host/parameter_string.h"
#include "host/process_calls.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/exception.h"
#include "platform/classes/list_box.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"
#include "platform/system/virtual_keys.h"
#include "server/input_forms.h"

#include <algorithm>
#include <cstring>

namespace {

// Room for any path the host answers, so a long one is never cut into the
// name of another file.
constexpr Integer FileDialogBufferSize = 4096;

// The path the host's file dialog chose; false when it was cancelled or
// its answer did not fit.
bool RunKeywordFileDialog(int Mode, const char* Prompt, std::string& Path)
{
    // The request and the host's answer share one buffer: the request goes in as a parameter
    // string, and RunProcess hands back the reply in the same bytes.
    const std::string request = "Dialog=FileOpenSave|Mode=" + std::to_string(Mode) + "|Prompt=" + Prompt +
                                "|DocumentType=All|FileType1=Text File (*.txt)|FileType2=All Files (*.*)";
    // The buffer starts zeroed, so the copied request is followed by a terminator without writing
    // one.
    std::vector<char> buffer(FileDialogBufferSize, '\0');
    std::memcpy(buffer.data(), request.data(), request.size());
    // The host may write up to FileDialogBufferSize bytes of answer over the request.
    if (!RunProcess("Client:RunCommonDialog", buffer.data(), FileDialogBufferSize, GetCurrentView().Get()))
        return false;
    // This forces a terminator even when the answer fills the whole buffer, so the reads below
    // stop inside it.
    buffer.back() = '\0';
    std::string result;
    // Result is compared upper-cased, so "true" and "True" count as a choice; any other value, or
    // no Result at all, counts as a cancel.
    if (!GetParameterValue(buffer.data(), "Result", result) || UpperCase(result) != "TRUE")
        return false;
    // Read whole: the readers cut values to 255 characters, and a cut path
    // names another file.
    TParameterList answer;
    answer.Parse(buffer.data());
    const TParameter* path = answer.FindParameter("Path");
    if (!path || !path->GetValue())
        return false;
    // A path of only spaces trims to empty and is treated like a cancel.
    Path = Trim(*path->GetValue());
    return !Path.empty();
}

// Splits comma text with TStringList's own rules, so quoted items may hold commas; for example
// `"a,b",c` gives the two words a,b and c.
std::vector<std::string> CommaTextWords(const std::string& Text)
{
    TStringList list;
    list.SetCommaText(Text);
    std::vector<std::string> words;
    for (Integer i = 0; i < list.GetCount(); ++i)
        words.push_back(list.Get(i));
    return words;
}

// The inverse of CommaTextWords: TStringList quotes any word that needs it.
std::string WordsCommaText(const std::vector<std::string>& Words)
{
    TStringList list;
    for (const std::string& word : Words)
        list.Add(word);
    return list.GetCommaText();
}

// Puts Word into Text, the comma text of Count items, as its item Index,
// with the bytes the whole list's comma text would have. Items are walked
// without being copied: a plain one holds no comma or quote, and a quoted
// one ends at a quote that is not doubled.
void InsertCommaTextItem(std::string& Text, Integer Count, Integer Index, const std::string& Word)
{
    // The word is quoted exactly as the list's comma text would quote it, so the inserted bytes
    // match a full rewrite.
    TStringList one;
    one.Add(Word);
    const std::string item = one.GetCommaText();
    // Appending after the last item needs a leading comma; Count is at least 2 here, so Text is
    // never empty.
    if (Index == Count) {
        Text += "," + item;
        return;
    }
    std::size_t pos = 0;
    // Skips Index items so that pos lands on the first byte of the item now at Index.
    for (Integer i = 0; i < Index; ++i) {
        // A quoted item ends at a quote not followed by another; a doubled quote stands for one
        // quote inside it. For example, in `"a,b",c` the scan stops at byte 5, and the comma step
        // below puts pos on c.
        if (Text[pos] == '"') {
            for (++pos; pos < Text.size(); ++pos)
                if (Text[pos] == '"' && (++pos == Text.size() || Text[pos] != '"'))
                    break;
        } else {
            // A plain item runs to the next comma.
            pos = Text.find(',', pos);
        }
        ++pos; // the comma
    }
    // The new item and its comma go before the item that was at Index, which moves one place
    // right.
    Text.insert(pos, item + ",");
}

// Membership ignores letter case, the same test SortKeywords uses to drop repeats.
bool Listed(const std::vector<std::string>& Words, const std::string& Word)
{
    return std::any_of(Words.begin(), Words.end(), [&](const std::string& w) { return AnsiSameText(w, Word); });
}

} // namespace

void SortKeywords(std::vector<std::string>& Words)
{
    // A stable sort keeps words that differ only in case in their input order, so the unique pass
    // keeps the first of them. For example, Begin, BEGIN keeps Begin.
    std::stable_sort(Words.begin(), Words.end(),
                     [](const std::string& A, const std::string& B) { return AnsiCompareText(A, B) < 0; });
    // std::unique drops only adjacent repeats, which is why it runs after the sort.
    Words.erase(std::unique(Words.begin(), Words.end(),
                            [](const std::string& A, const std::string& B) { return AnsiSameText(A, B); }),
                Words.end());
}

// Binding must run before any other keyword method, since they all dereference these three control
// pointers without checks.
void TSyntaxSchemeEditForm::BindKeywordsPage()
{
    KeywordCheck = FindDialogControl<TCheckBox>(this, "KeywordCheck");
    KeywordSetListBox = FindDialogControl<TListBox>(this, "KeywordSetListBox");
    KeyWordListBox = FindDialogControl<TListBox>(this, "KeyWordListBox");
    KeywordCheck->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::KeywordCheckClick>(this);
    KeywordSetListBox->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::KeywordSetListBoxClick>(this);
    KeyWordListBox->OnDblClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::KeywordListDblClick>(this);
    KeyWordListBox->OnKeyDown = TKeyEvent::Bind<&TSyntaxSchemeEditForm::KeywordListKeyDown>(this);
    // All nine buttons share one handler, which picks the command by the button's name.
    for (const char* name : {"KeyWordSetAddButton", "KeyWordSetRemoveButton", "KeyWordSetEditButton",
                             "KeywordAddButton", "KeyWordRemoveButton", "KeyWordEditButton", "KeywordLoadButton",
                             "KeywordSaveButton", "KeywordSyntaxButton"})
        FindDialogControl<TButton>(this, name)->OnClick =
            TNotifyEvent::Bind<&TSyntaxSchemeEditForm::KeywordButtonClick>(this);
}

void TSyntaxSchemeEditForm::InitKeywordsPage()
{
    KeywordCheck->SetChecked(Block->UseKeywords);
    FillKeywordSetList();
    // A set is selected first because UpdateKeywordSetControls derives CurrentSet from the
    // selected row.
    if (KeywordSetListBox->GetItems()->GetCount() > 0)
        KeywordSetListBox->SetItemIndex(0);
    UpdateKeywordSetControls();
    // The keyword list takes the background colour of the current set's style.
    if (CurrentSet)
        KeyWordListBox->SetColor(ColorOfStyle(CurrentSet->FontID));
}

// Rows are added in the block's set order, so a row index is also the set's index;
// UpdateKeywordSetControls and SelectKeywordSet rely on this.
void TSyntaxSchemeEditForm::FillKeywordSetList()
{
    TStrings* items = KeywordSetListBox->GetItems();
    items->Clear();
    const TKeywordSetList* sets = Block->GetKeywordSets();
    for (Integer i = 0; i < sets->GetCount(); ++i)
        items->Add(sets->GetItem(i)->Name);
}

void TSyntaxSchemeEditForm::UpdateKeywordSetControls()
{
    const bool enabled = KeywordCheck->GetChecked();
    const bool filled = KeywordSetListBox->GetItems()->GetCount() > 0;
    KeywordSetListBox->SetEnabled(enabled);
    FindDialogControl<TButton>(this, "KeyWordSetAddButton")->SetEnabled(enabled);
    // Remove and Edit need at least one set to act on.
    FindDialogControl<TButton>(this, "KeyWordSetRemoveButton")->SetEnabled(enabled && filled);
    FindDialogControl<TButton>(this, "KeyWordSetEditButton")->SetEnabled(enabled && filled);
    const int index = KeywordSetListBox->GetItemIndex();
    TKeywordSetList* sets = Block->GetKeywordSets();
    // No selection, -1, or a row past the sets leaves no current set, and every keyword command
    // then returns early.
    CurrentSet = index >= 0 && index < sets->GetCount() ? sets->GetItem(index) : nullptr;
    // The list box shows the set's words sorted and deduplicated; Keywords itself is not touched
    // here.
    ShowKeywords(CurrentSet ? CommaTextWords(CurrentSet->Keywords) : std::vector<std::string>());
    // Shown sorted, the words may stand in the set in another order or
    // spelling: the first change writes the whole list.
    KeywordsInStep = false;
    if (KeyWordListBox->GetItems()->GetCount() > 0)
        KeyWordListBox->SetItemIndex(0);
    UpdateKeywordControls();
}

void TSyntaxSchemeEditForm::UpdateKeywordControls()
{
    // Keyword controls need the switch on and at least one set.
    const bool enabled = KeywordCheck->GetChecked() && KeywordSetListBox->GetItems()->GetCount() > 0;
    const bool filled = enabled && KeyWordListBox->GetItems()->GetCount() > 0;
    KeyWordListBox->SetEnabled(enabled);
    for (const char* name : {"KeywordAddButton", "KeywordSyntaxButton", "KeywordLoadButton"})
        FindDialogControl<TButton>(this, name)->SetEnabled(enabled);
    // These three need at least one listed word as well.
    for (const char* name : {"KeyWordRemoveButton", "KeyWordEditButton", "KeywordSaveButton"})
        FindDialogControl<TButton>(this, name)->SetEnabled(filled);
}

// Words is taken by value because it is sorted in place; Begin/EndUpdate batch the refill into one
// repaint.
void TSyntaxSchemeEditForm::ShowKeywords(std::vector<std::string> Words)
{
    SortKeywords(Words);
    TStrings* items = KeyWordListBox->GetItems();
    items->BeginUpdate();
    items->Clear();
    for (const std::string& word : Words)
        items->Add(word);
    items->EndUpdate();
}

// The words come in list order, which after ShowKeywords is sorted and free of case-insensitive
// repeats.
std::vector<std::string> TSyntaxSchemeEditForm::ListedKeywords() const
{
    const TStrings* items = KeyWordListBox->GetItems();
    std::vector<std::string> words;
    for (Integer i = 0; i < items->GetCount(); ++i)
        words.push_back(items->Get(i));
    return words;
}

// The list and the current set's Keywords take Words, sorted; Selected is
// selected when listed.
void TSyntaxSchemeEditForm::StoreKeywords(const std::vector<std::string>& Words, const std::string& Selected)
{
    ShowKeywords(Words);
    // Reading the list back gives Keywords the sorted, deduplicated form, so list and set then
    // agree.
    const std::vector<std::string> shown = ListedKeywords();
    if (CurrentSet)
        CurrentSet->Keywords = WordsCommaText(shown);
    // Without a set nothing was written, so the list can't be in step.
    KeywordsInStep = CurrentSet != nullptr;
    // The selection match is exact, letter case included, since the list holds the spelling that
    // was kept.
    const auto at = std::find(shown.begin(), shown.end(), Selected);
    if (at != shown.end())
        KeyWordListBox->SetItemIndex(static_cast<int>(at - shown.begin()));
    UpdateKeywordControls();
}

void TSyntaxSchemeEditForm::SelectKeywordSet(int Index)
{
    KeywordSetListBox->SetItemIndex(Index);
    UpdateKeywordSetControls();
}

void TSyntaxSchemeEditForm::AddKeywordSet()
{
    std::string name;
    if (!ShowSingleLineDialog(this, "New Keyword Set Properties", "Keyword", name))
        return;
    // A negative id means no style was made; the dialog's name is then dropped and no set is
    // added.
    const int id = NewFontID();
    if (id < 0)
        return;
    TKeywordSet* set = Block->GetKeywordSets()->Add();
    set->Name = name;
    set->FontID = id;
    FillKeywordSetList();
    // Selecting the new set also loads its empty keyword list.
    SelectKeywordSet(static_cast<int>(set->GetIndex()));
}

void TSyntaxSchemeEditForm::EditKeywordSet()
{
    if (!CurrentSet)
        return;
    std::string name = CurrentSet->Name;
    if (!ShowSingleLineDialog(this, "Edit Keyword Set Properties", "Keyword", name))
        return;
    CurrentSet->Name = name;
    // The index is read before the refill; reselecting it reloads the keywords and clears
    // KeywordsInStep.
    const int index = static_cast<int>(CurrentSet->GetIndex());
    FillKeywordSetList();
    SelectKeywordSet(index);
}

void TSyntaxSchemeEditForm::RemoveKeywordSet()
{
    if (!CurrentSet)
        return;
    const int index = static_cast<int>(CurrentSet->GetIndex());
    // CurrentSet is cleared at once so no step below uses the deleted set.
    delete CurrentSet;
    CurrentSet = nullptr;
    FillKeywordSetList();
    // This selects the row that followed, or the new last row. For example, removing the only set
    // gives min(0, -1) = -1: no selection and no current set.
    SelectKeywordSet(std::min(index, static_cast<int>(Block->GetKeywordSets()->GetCount()) - 1));
}

void TSyntaxSchemeEditForm::AddKeyword()
{
    std::string word;
    if (!CurrentSet || !ShowSingleLineDialog(this, "New Keyword Properties", "A Keyword", word))
        return;
    word = Trim(word);
    // The list is kept sorted: the word goes where a search puts it.
    TStrings* items = KeyWordListBox->GetItems();
    // A lower-bound binary search with the sort's own comparison. For example, with Begin, End and
    // the word do: middle 1 compares End with do, which is greater, so high = 1; middle 0 compares
    // Begin, which is less, so low = 1; do goes between them.
    Integer low = 0, high = items->GetCount();
    while (low < high) {
        const Integer middle = low + (high - low) / 2;
        if (AnsiCompareText(items->Get(middle), word) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // An empty word, or one already listed in any case, changes nothing, but the controls are
    // still refreshed.
    if (word.empty() || (low < items->GetCount() && AnsiSameText(items->Get(low), word)))
        return UpdateKeywordControls();
    // A list of one empty item is written apart (""), so short lists are
    // written whole.
    const Integer count = items->GetCount();
    items->Insert(low, word);
    // count is the size before insertion; the in-place edit is used only when Keywords is known to
    // match the list.
    if (KeywordsInStep && count > 1)
        InsertCommaTextItem(CurrentSet->Keywords, count, low, word);
    else
        CurrentSet->Keywords = items->GetCommaText();
    // After either write, Keywords matches the list, so later adds can edit it in place.
    KeywordsInStep = true;
    KeyWordListBox->SetItemIndex(static_cast<int>(low));
    UpdateKeywordControls();
}

// A change of letter case alone is no change.
void TSyntaxSchemeEditForm::EditKeyword()
{
    const int index = KeyWordListBox->GetItemIndex();
    std::vector<std::string> words = ListedKeywords();
    if (!CurrentSet || index < 0 || index >= static_cast<int>(words.size()))
        return;
    std::string word = words[static_cast<std::size_t>(index)];
    if (!ShowSingleLineDialog(this, "Edit Keyword Properties", "A Keyword", word))
        return;
    word = Trim(word);
    // Listed also finds the word being edited, so an unchanged word ends here.
    if (word.empty() || Listed(words, word))
        return;
    // The new word goes to the end; StoreKeywords sorts it into place and selects it.
    words.erase(words.begin() + index);
    words.push_back(word);
    StoreKeywords(words, word);
}

void TSyntaxSchemeEditForm::RemoveKeyword()
{
    const int index = KeyWordListBox->GetItemIndex();
    std::vector<std::string> words = ListedKeywords();
    if (!CurrentSet || index < 0 || index >= static_cast<int>(words.size()))
        return;
    words.erase(words.begin() + index);
    // The selection stays at the same position, or moves to the new last word. For example,
    // removing c from a, b, c selects words[min(2, 1)] = b.
    StoreKeywords(words, words.empty() ? std::string() : words[std::min<std::size_t>(index, words.size() - 1)]);
}

// A file that cannot be read leaves the set as it was, after the
// platform's message.
void TSyntaxSchemeEditForm::LoadKeywords()
{
    std::string path;
    // Mode 0 is passed for loading, and 1 when saving.
    if (!CurrentSet || !RunKeywordFileDialog(0, "Load Keyword Text File", path))
        return;
    TStringList lines;
    try {
        lines.LoadFromFile(path);
    } catch (const Exception& Error) {
        ShowErrorMessage(Error.GetMessage());
        return;
    }
    std::vector<std::string> words;
    // Each line is split as comma text, so the line if,then gives two words, and blank lines give
    // none.
    for (Integer i = 0; i < lines.GetCount(); ++i)
        for (std::string& word : CommaTextWords(lines.Get(i)))
            words.push_back(std::move(word));
    // The file's words replace the set's whole list, sorted, with case-insensitive repeats
    // dropped.
    StoreKeywords(words, std::string());
    if (KeyWordListBox->GetItems()->GetCount() > 0)
        KeyWordListBox->SetItemIndex(0);
}

void TSyntaxSchemeEditForm::SaveKeywords()
{
    std::string path;
    if (!CurrentSet || !RunKeywordFileDialog(1, "Save Keyword Text File", path))
        return;
    try {
        // The shown, sorted words are written, not the set's comma text.
        KeyWordListBox->GetItems()->SaveToFile(path);
    } catch (const Exception& Error) {
        ShowErrorMessage(Error.GetMessage());
    }
}

void TSyntaxSchemeEditForm::EditKeywordStyle()
{
    // No set, or no style for its font id, makes the button do nothing.
    TAttrItem* attribute = CurrentSet ? AttributeOf(CurrentSet->FontID) : nullptr;
    if (attribute && ShowSyntaxStyleDialog(this, *attribute)) {
        // Only a confirmed dialog recolours the list.
        KeyWordListBox->SetColor(ColorOfStyle(CurrentSet->FontID));
        KeyWordListBox->Invalidate();
    }
}

void TSyntaxSchemeEditForm::KeywordCheckClick(TObject*)
{
    // The block's switch is written at once; the refresh then enables or disables both keyword
    // groups.
    Block->UseKeywords = KeywordCheck->GetChecked();
    UpdateKeywordSetControls();
}

void TSyntaxSchemeEditForm::KeywordSetListBoxClick(TObject*)
{
    UpdateKeywordSetControls();
}

void TSyntaxSchemeEditForm::KeywordButtonClick(TObject* Sender)
{
    using TCommand = void (TSyntaxSchemeEditForm::*)();
    const std::pair<const char*, TCommand> commands[] = {
        {"KeyWordSetAddButton", &TSyntaxSchemeEditForm::AddKeywordSet},
        {"KeyWordSetRemoveButton", &TSyntaxSchemeEditForm::RemoveKeywordSet},
        {"KeyWordSetEditButton", &TSyntaxSchemeEditForm::EditKeywordSet},
        {"KeywordAddButton", &TSyntaxSchemeEditForm::AddKeyword},
        {"KeyWordRemoveButton", &TSyntaxSchemeEditForm::RemoveKeyword},
        {"KeyWordEditButton", &TSyntaxSchemeEditForm::EditKeyword},
        {"KeywordLoadButton", &TSyntaxSchemeEditForm::LoadKeywords},
        {"KeywordSaveButton", &TSyntaxSchemeEditForm::SaveKeywords},
        {"KeywordSyntaxButton", &TSyntaxSchemeEditForm::EditKeywordStyle},
    };
    // Sender is taken to be a named component; a name not in the table runs no command.
    const std::string name = static_cast<TComponent*>(Sender)->GetName();
    for (const auto& [button, command] : commands)
        if (name == button)
            (this->*command)();
}

void TSyntaxSchemeEditForm::KeywordListDblClick(TObject*)
{
    // A double click follows the Edit button's state, so it does nothing while the list is empty
    // or disabled.
    if (FindDialogControl<TButton>(this, "KeyWordEditButton")->GetEnabled())
        EditKeyword();
}

void TSyntaxSchemeEditForm::KeywordListKeyDown(TObject*, Word& Key, TShiftState)
{
    // Enter edits, Insert adds and Delete removes; each command returns early when there is no set
    // or selection.
    if (Key == VK_RETURN)
        EditKeyword();
    else if (Key == VK_INSERT)
        AddKeyword();
    else if (Key == VK_DELETE)
        RemoveKeyword();
}
