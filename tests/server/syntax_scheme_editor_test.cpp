// The syntax editor on schemes of a scratch language folder: what it
// chooses at load, its commands on the working copy, OK and Cancel through
// the entry point, and keyword files through the host's file dialog.
#include "language_dialogs_fixture.h"

#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "editor/attr_item.h"
#include "editor/syntax_block.h"
#include "editor/syntax_scheme.h"
#include "host/library_globals.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/list_box.h"
#include "platform/classes/button.h"
#include "platform/classes/page_control.h"
#include "platform/classes/radio_group.h"
#include "platform/classes/check_box.h"
#include "platform/classes/header_control.h"
#include "platform/system/window_dc.h"
#include "platform/classes/string_grid.h"
#include "server/dialog_entry_points.h"
#include "server/input_forms.h"
#include "server/language_dialog.h"
#include "server/scheme_routines.h"
#include "server/syntax_scheme_editor.h"

#include <deque>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

using UiDriver::Find;

// The sample scheme with "case" among its keywords, a "--" line comment in
// the comments' style and the keywords drawn in red, as the scheme files
// are written (with CR LF). OK tidies the table: style 0 has no user left,
// and the directives, which had none, get style 5.
constexpr const char* HandWrittenSample = R"(object TPersHolder
  P.Name = 'Sample'
  P.SyntaxBlocks = <
    item
      ID = 0
      UseMetaSymbol = True
      UseMetaToWrapLines = True
      MetaSymbol = '\'
      FIDirective = 5
      UseLineDirectives = True
      UseComments = True
      UseSingleLineComments = True
      UseMultiLineComments = True
      UseStrings = True
      UseSingleLineStrings = True
      UseKeywords = True
      BlockDelimiters = <>
      LineDirectivePrefix = '#'
      SingleLineCommentDelimiters = <
        item
          FontID = 1
          LeftDelimiter = '--'
        end>
      MultiLineCommentDelimiters = <
        item
          FontID = 1
          LeftDelimiter = '/*'
          RightDelimiter = '*/'
        end>
      SingleLineStringDelimiters = <
        item
          FontID = 2
          LeftDelimiter = '"'
          RightDelimiter = '"'
        end>
      KeywordSets = <
        item
          FontID = 3
          Name = 'Reserved'
          Keywords = 'begin,case,end'
        end>
    end>
  P.FontTable = <
    item
      FontID = 1
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      BackColor = clWhite
    end
    item
      FontID = 2
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      BackColor = clWhite
    end
    item
      FontID = 3
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clRed
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      BackColor = clWhite
    end
    item
      FontID = 5
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      BackColor = clWhite
    end>
  P.SyntaxVersion = 3
end
)";

// Tests drive a TSyntaxSchemeEditForm in two ways: directly through OpenForm and its command
// methods, or modally through ShowSyntaxSchemeEditor and the language dialog's EditSyntax. Modal
// forms that open are answered by TAnswer lambdas queued in the fixture's Answers. Each lambda
// fills the form's fields and clicks a named button, and Message() records the text of an error
// box in Messages. Results are checked at three levels: the keyword list box's comma text, the
// working block inside the form, and the bytes that Saved writes to the scratch folder, so two
// schemes can be compared byte for byte. The host's colour and file dialogs are scripted through
// Host->CommonDialogs() before the call that opens them, and HostCalls lists the requests sent to
// the host.
std::string WithCrLf(const std::string& Text)
{
    std::string out;
    // Each LF becomes CR LF and every other byte is copied as is, so "a\nb" gives "a\r\nb"; a CR
    // already present is kept, and text that already had CR LF would come out with CR CR LF.
    for (const char c : Text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Form holds the editor under test across a test; tests that open several forms rely on each reset
// destroying the previous one.
class SyntaxEditor : public LanguageDialogsFixture {
protected:
    std::unique_ptr<TSyntaxSchemeEditForm> Form;

    void TearDown() override
    {
        // The form is destroyed before the base fixture's teardown, so it is gone before anything
        // the base fixture cleans up.
        Form.reset();
        LanguageDialogsFixture::TearDown();
    }

    // A C-like scheme: one comment pair, one string pair, a keyword set.
    static std::unique_ptr<TSyntaxScheme> SampleScheme()
    {
        std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
        scheme->SetName("Sample");
        // Block 0 is used as NewSyntaxScheme gives it; no block is added here.
        TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
        block->ID = 0;
        block->UseMetaSymbol = true;
        block->MetaSymbol = '\\';
        block->UseLineDirectives = true;
        block->LineDirectivePrefix = "#";
        // Styles 0 to 3 are added with a white background; comments use 1, strings 2 and keywords
        // 3, so no delimiter or set built here refers to 0.
        for (Integer id : {0, 1, 2, 3}) {
            TAttrItem* attribute = scheme->GetFontTable()->Add();
            attribute->FontID = id;
            attribute->SetBackColor(clWhite);
        }
        block->UseComments = block->UseMultiLineComments = true;
        TBlockToken* comment = block->GetMultiLineCommentDelimiters()->Add();
        comment->LeftDelimiter = "/*";
        comment->RightDelimiter = "*/";
        comment->FontID = 1;
        block->UseStrings = block->UseSingleLineStrings = true;
        TBlockToken* text = block->GetSingleLineStringDelimiters()->Add();
        // The chained assignment makes both the left and the right delimiter a double quote.
        text->LeftDelimiter = text->RightDelimiter = "\"";
        text->FontID = 2;
        block->UseKeywords = true;
        TKeywordSet* set = block->GetKeywordSets()->Add();
        set->Name = "Reserved";
        set->Keywords = "begin,end";
        set->FontID = 3;
        return scheme;
    }

    void OpenForm(const TSyntaxScheme& Scheme)
    {
        // Colours are set, then the scheme is loaded, then the controls are initialised from it,
        // the same order each test that opens a form this way uses.
        Form.reset(NewObject<TSyntaxSchemeEditForm>(nullptr));
        Form->SetColors(clBlack, clWhite);
        Form->LoadScheme(Scheme);
        Form->InitControls();
    }
    std::string Keywords() const
    {
        // This reads what the list box shows rather than the stored set, so a word with spaces or
        // quotes comes back quoted as comma text writes it.
        TStrings* items = Find<TListBox>(Form.get(), "KeyWordListBox")->GetItems();
        return items->GetCommaText();
    }

    static TAnswer Typed(const std::string& Text)
    {
        // Text is captured by value because the lambda only runs later, when the keyword or
        // delimiter form is shown.
        return [=](TCustomForm& F) {
            Find<TEdit>(&F, "DelimiterEdit")->SetText(Text);
            UiDriver::ClickNamed(F, "OkButton");
        };
    }
    TAnswer Message()
    {
        // The lambda captures this so the text lands in the fixture's Messages; it prefers a label
        // named "Message", falls back to the form's modal text, and closes the box with mrOk.
        return [this](TCustomForm& F) {
            auto* label = Find<TLabel>(&F, "Message");
            Messages.push_back(label ? label->GetCaption() : F.GetModalText());
            F.SetModalResult(mrOk);
        };
    }
    static TAnswer Click(const char* Button)
    {
        // Button is a pointer to a string literal, which outlives the queued answer.
        return [=](TCustomForm& F) { UiDriver::ClickNamed(F, Button); };
    }
    static std::string Saved(TSyntaxScheme& Scheme, const std::string& Name)
    {
        // The scheme goes through the real file format into the scratch folder, so tests compare
        // what is written rather than in-memory fields.
        Scheme.SaveToFile(PathOf(Name));
        return Read(Name);
    }
};

TEST_F(SyntaxEditor, CancelLeavesSchemeAndFileAndOkTwiceSavesTheSameBytes)
{
    auto scheme = SampleScheme();
    const std::string before = Saved(*scheme, "Sample.syn");

    // The answer sets case sensitivity and adds a style, then cancels; saving scheme again must
    // still give the bytes from before, so neither change leaked out of the working copy.
    Answers = {[](TCustomForm& F) {
        auto& editor = dynamic_cast<TSyntaxSchemeEditForm&>(F);
        editor.GetBlock().CaseSensitive = true;
        editor.NewFontAttribute();
        UiDriver::ClickNamed(F, "CancelButton");
    }};
    EXPECT_FALSE(ShowSyntaxSchemeEditor(nullptr, clBlack, clWhite, *scheme));
    EXPECT_EQ(Saved(*scheme, "Cancelled.syn"), before);
    EXPECT_EQ(Read("Sample.syn"), before);

    // Two OK passes with nothing edited: the first may tidy the scheme, but the second must then
    // write the same bytes, so OK is stable on its own output.
    Answers = {Click("OkButton")};
    ASSERT_TRUE(ShowSyntaxSchemeEditor(nullptr, clBlack, clWhite, *scheme));
    const std::string first = Saved(*scheme, "First.syn");
    Answers = {Click("OkButton")};
    ASSERT_TRUE(ShowSyntaxSchemeEditor(nullptr, clBlack, clWhite, *scheme));
    EXPECT_EQ(Saved(*scheme, "Second.syn"), first);
    EXPECT_NE(first.find("'/*'"), std::string::npos) << first;
}

TEST_F(SyntaxEditor, AKeywordAddedSavesAndReloadsEqual)
{
    auto original = SampleScheme();
    original->SaveToFile(PathOf("Sample.syn"));
    TSyntaxScheme scheme;
    // The editor starts from what a file read gives, not from the object SampleScheme built.
    scheme.LoadFromFile(PathOf("Sample.syn"));
    OpenForm(scheme);
    EXPECT_EQ(Keywords(), "begin,end");
    // Spaces around a capitalised word check both trimming and the case-blind sort: "  Case "
    // lands between "begin" and "end" as "Case".
    Answers = {Typed("  Case ")};
    Form->AddKeyword();
    EXPECT_EQ(Keywords(), "begin,Case,end") << "sorted ignoring case, trimmed";
    // "CASE" differs from "Case" only in letter case, so the add is refused and the list is
    // unchanged.
    Answers = {Typed("CASE")};
    Form->AddKeyword();
    EXPECT_EQ(Keywords(), "begin,Case,end") << "present in another letter case";
    UiDriver::ClickNamed(*Form, "OkButton");
    // The form's OK does not write into scheme here; the test copies the working scheme out
    // itself.
    scheme.Assign(&Form->GetWorkingScheme());
    const std::string bytes = Saved(scheme, "Sample.syn");

    TSyntaxScheme reloaded;
    reloaded.LoadFromFile(PathOf("Sample.syn"));
    const TSyntaxBlock* block = reloaded.GetSyntaxBlocks()->GetItem(0);
    EXPECT_EQ(block->GetKeywordSets()->GetItem(0)->Keywords, "begin,Case,end");
    EXPECT_EQ(block->MetaSymbol, '\\');
    EXPECT_TRUE(block->UseMetaSymbol);
    EXPECT_EQ(block->LineDirectivePrefix, "#");
    EXPECT_EQ(block->GetMultiLineCommentDelimiters()->GetItem(0)->RightDelimiter, "*/");
    // Saving the reloaded copy must reproduce the bytes exactly, so a save followed by a load
    // loses nothing.
    EXPECT_EQ(Saved(reloaded, "Again.syn"), bytes);
}

// An added word is spliced into the set's stored text: after every step it
// must read exactly as the whole list's comma text (what a rebuild wrote),
// whether the set started in the list's order or not, with quoted words at
// either end and in the middle.
TEST_F(SyntaxEditor, KeywordsAddedOneByOneSaveAsTheWholeListWould)
{
    struct Step {
        const char* Typed; // nullptr removes the selected word
        const char* Listed;
    };
    // Typing "a b" with its quotes stores a word that contains quotes; comma text shows it as """a
    // b""", with outer quotes added and each inner quote doubled, while plain a b gets only the
    // outer quotes. Both sort before "begin" because the quote and "a" come before "b". In the
    // second row, " Begin " is trimmed and the later "begin" is dropped as the same word, so the
    // list shows "Begin" once.
    const struct {
        const char* Stored;
        std::vector<Step> Steps;
    } rows[] = {
        {"begin,end",
         {{"case", "begin,case,end"},
          {"zeta", "begin,case,end,zeta"},
          {"\"a b\"", "\"\"\"a b\"\"\",begin,case,end,zeta"},
          {"a b", "\"\"\"a b\"\"\",\"a b\",begin,case,end,zeta"},
          {"c\"d", "\"\"\"a b\"\"\",\"a b\",begin,\"c\"\"d\",case,end,zeta"},
          {"dd", "\"\"\"a b\"\"\",\"a b\",begin,\"c\"\"d\",case,dd,end,zeta"},
          {nullptr, "\"\"\"a b\"\"\",\"a b\",begin,\"c\"\"d\",case,end,zeta"},
          {"ZETA", "\"\"\"a b\"\"\",\"a b\",begin,\"c\"\"d\",case,end,zeta"},
          {"zz", "\"\"\"a b\"\"\",\"a b\",begin,\"c\"\"d\",case,end,zeta,zz"}}},
        // Stored out of order, with a duplicate and a blank: the first add
        // writes the list as shown.
        {"end, Begin ,\"x y\",begin", {{"mid", "Begin,end,mid,\"x y\""}, {"a", "a,Begin,end,mid,\"x y\""}}},
        {"", {{"one", "one"}, {"two", "one,two"}, {"a", "a,one,two"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Stored);
        auto scheme = SampleScheme();
        // The stored text is set before the form opens, so the editor's list starts from exactly
        // this string, however irregular.
        scheme->GetSyntaxBlocks()->GetItem(0)->GetKeywordSets()->GetItem(0)->Keywords = row.Stored;
        OpenForm(*scheme);
        // This reads the working block's stored text, which the form splices, as opposed to
        // Keywords(), which reads the list box.
        const auto stored = [&] { return Form->GetBlock().GetKeywordSets()->GetItem(0)->Keywords; };
        for (const Step& step : row.Steps) {
            SCOPED_TRACE(step.Typed ? step.Typed : "removed");
            if (step.Typed) {
                Answers = {Typed(step.Typed)};
                Form->AddKeyword();
            } else {
                // The removal step takes out "dd", the word added just before it.
                Form->RemoveKeyword();
            }
            EXPECT_EQ(Keywords(), step.Listed);
            EXPECT_EQ(stored(), Keywords());
        }
        UiDriver::ClickNamed(*Form, "OkButton");
        const std::string bytes = Saved(Form->GetWorkingScheme(), "Spliced.syn");
        TSyntaxScheme rebuilt;
        // rebuilt copies the working scheme, then overwrites the set's text with the list's comma
        // text, which is what a full rebuild would store; its file must match the spliced one byte
        // for byte.
        rebuilt.Assign(&Form->GetWorkingScheme());
        rebuilt.GetSyntaxBlocks()->GetItem(0)->GetKeywordSets()->GetItem(0)->Keywords = Keywords();
        EXPECT_EQ(Saved(rebuilt, "Rebuilt.syn"), bytes);
    }
}

// A keyword, a comment pair and a keyword colour added through the editor
// and its dialogs, saved: the file reads byte for byte as written by hand.
TEST_F(SyntaxEditor, WhatTheEditorAddsSavesAsTheHandWrittenFile)
{
    auto scheme = SampleScheme();
    // The colour answer is primed before the editor opens, because the style dialog asks the host
    // for a colour partway through the queued answers.
    Host->CommonDialogs().AnswerWithText("Result=True|Color=255");
    // Answers are taken in the order forms open: the editor first, then the keyword form opened by
    // AddKeyword, the comment form from AddListEntry(0) and the style dialog from
    // EditKeywordStyle; these commands run inside the editor's answer, so the nested forms take
    // the answers that follow it.
    Answers = {
        [](TCustomForm& F) {
            auto& editor = dynamic_cast<TSyntaxSchemeEditForm&>(F);
            editor.AddKeyword();
            editor.AddListEntry(0);
            editor.EditKeywordStyle();
            UiDriver::ClickNamed(F, "OkButton");
        },
        Typed("case"),
        [](TCustomForm& F) {
            auto& form = dynamic_cast<TCommentForm&>(F);
            form.LeftEdit->SetText("--");
            // Type 0 makes the pair single-line, so "--" goes into SingleLineCommentDelimiters, as
            // in the hand-written sample.
            form.CommentTypeRG->SetItemIndex(0);
            UiDriver::ClickNamed(F, "OkButton");
        },
        [](TCustomForm& F) {
            UiDriver::ClickNamed(F, "ForegroundColorButton");
            UiDriver::ClickNamed(F, "OkButton");
        },
    };
    ASSERT_TRUE(ShowSyntaxSchemeEditor(nullptr, clBlack, clWhite, *scheme));
    // An empty queue shows that every one of the four forms opened and was answered.
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(Saved(*scheme, "Sample.syn"), WithCrLf(HandWrittenSample));
}

// Enter edits, Insert adds and Delete removes, on a grid and on the keyword
// list; "BEGIN" added beside "begin" changes nothing; on an empty list
// Enter and Delete do nothing and ask nothing.
TEST_F(SyntaxEditor, KeysOnTheKeywordListAndTheGridRunTheirCommands)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    // The form is shown, and below the page change is pumped before focusing, so key presses reach
    // a visible, focused control.
    Form->Show();
    auto* pages = Find<TPageControl>(Form.get(), "SyntaxPageControl");
    const auto storedKeywords = [&] { return Form->GetBlock().GetKeywordSets()->GetItem(0)->Keywords; };

    pages->SetActivePage(Find<TTabSheet>(Form.get(), "KeywordsPage"));
    auto* keywords = Find<TListBox>(Form.get(), "KeyWordListBox");
    UiDriver::Pump();
    keywords->SetFocus();
    struct Row {
        const char* Keys;
        const char* Typed; // the keyword form's answer, or none
        const char* Listed;
    };
    // "BEGIN" is refused beside "begin"; Enter then edits the selected "if" into "else", which
    // sorts between the two. The Deletes take the list down to empty, after which a further Delete
    // and an Enter change nothing.
    const Row rows[] = {
        {"Insert", "BEGIN", "begin,end"},
        {"Insert", "if", "begin,end,if"},
        {"Enter", "else", "begin,else,end"}, // "if" was selected
        {"Delete", nullptr, "begin,end"},
        {"Delete", nullptr, "begin"},
        {"Delete", nullptr, ""},
        {"Delete", nullptr, ""},
        {"Enter", nullptr, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Keys) + " " + (row.Typed ? row.Typed : ""));
        if (row.Typed)
            Answers = {Typed(row.Typed)};
        UiDriver::Press(row.Keys);
        // An empty queue after each row shows that a row with a typed answer really opened the
        // keyword form.
        EXPECT_TRUE(Answers.empty());
        EXPECT_EQ(Keywords(), row.Listed);
        // The list and the stored text must agree after each key, not only at OK.
        EXPECT_EQ(storedKeywords(), row.Listed);
    }

    pages->SetActivePage(Find<TTabSheet>(Form.get(), "CommentsPage"));
    auto* grid = Find<TStringGrid>(Form.get(), "CommentStringGrid");
    UiDriver::Pump();
    grid->SetFocus();
    // The pointer is taken once and then checked after each key, so the grid's commands must
    // change this same collection of the working block.
    const auto* comments = Form->GetBlock().GetMultiLineCommentDelimiters();
    Answers = {[](TCustomForm& F) {
        auto& form = dynamic_cast<TCommentForm&>(F);
        form.LeftEdit->SetText("(*");
        form.RightEdit->SetText("*)");
        form.CommentTypeRG->SetItemIndex(1);
        UiDriver::ClickNamed(F, "OkButton");
    }};
    UiDriver::Press("Insert");
    EXPECT_TRUE(Answers.empty());
    ASSERT_EQ(comments->GetCount(), 2);
    // A grid row reads "left and right", and the new pair is row 1 and is selected.
    EXPECT_EQ(grid->GetCell(0, 1), "(* and *)");
    EXPECT_EQ(grid->GetRow(), 1);
    // Enter must open the comment form on the selected row, which is seen from its left field
    // holding "(*"; Cancel leaves the pair as it is.
    Answers = {[](TCustomForm& F) {
        EXPECT_EQ(dynamic_cast<TCommentForm&>(F).LeftEdit->GetText(), "(*");
        UiDriver::ClickNamed(F, "CancelButton");
    }};
    UiDriver::Press("Enter");
    EXPECT_TRUE(Answers.empty()) << "Enter edits the selected row";
    UiDriver::Press("Delete");
    ASSERT_EQ(comments->GetCount(), 1);
    EXPECT_EQ(comments->GetItem(0)->LeftDelimiter, "/*");
    UiDriver::Press("Delete");
    EXPECT_EQ(comments->GetCount(), 0);
    // An empty grid still shows one row, with a blank cell.
    EXPECT_EQ(grid->GetCell(0, 0), "");
    UiDriver::Press("Enter");
    UiDriver::Press("Delete");
    EXPECT_EQ(comments->GetCount(), 0) << "an empty grid asks nothing";
}

// Each "Style" button edits its own style through the style dialog; the
// colour chosen through the host reaches the style, and a list or grid
// showing that style takes its background, or the default background when
// the style uses it. Cancel leaves the style.
TEST_F(SyntaxEditor, StyleColoursReachTheStyleAndTheListsShowingIt)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    // 0x00FF00 is 65280, the value the host's colour dialog is primed to return below.
    const TColor green = 0x00FF00;
    struct Row {
        const char* What;
        std::function<void()> Open;
        std::function<Integer()> FontID;
        const char* Shown; // the list or grid that takes the background, if any
    };
    // Font IDs are read through lambdas so each is taken from the form at the time its row runs.
    // Directives have no command method and are opened through their button, and they have no list
    // to colour, hence nullptr.
    const Row rows[] = {
        {"keywords", [&] { Form->EditKeywordStyle(); },
         [&] { return Form->GetBlock().GetKeywordSets()->GetItem(0)->FontID; }, "KeyWordListBox"},
        {"comments", [&] { Form->EditListStyle(0); }, [&] { return Form->GetPageFontID(0); }, "CommentStringGrid"},
        {"strings", [&] { Form->EditListStyle(1); }, [&] { return Form->GetPageFontID(1); }, "StringsStringGrid"},
        {"numbers", [&] { Form->EditListStyle(2); }, [&] { return Form->GetPageFontID(2); }, "NumberStringGrid"},
        {"directives", [&] { Find<TButton>(Form.get(), "DirectiveStyleButton")->Click(); },
         [&] { return Form->GetBlock().FIDirective; }, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        // The style is looked up once, before any dialog, so the checks below show that the dialog
        // edits this table entry in place.
        const TAttrItem* style = Form->GetWorkingScheme().GetFontTable()->FindByFontID(row.FontID());
        ASSERT_NE(style, nullptr);
        const TColor before = style->GetBackColor();

        Host->CommonDialogs().AnswerWithText("Result=True|Color=65280");
        Answers = {[](TCustomForm& F) {
            UiDriver::ClickNamed(F, "BackgroundColorButton");
            UiDriver::ClickNamed(F, "CancelButton");
        }};
        row.Open();
        EXPECT_TRUE(Answers.empty());
        // A colour was picked, but Cancel must leave the stored background untouched.
        EXPECT_EQ(style->GetBackColor(), before) << "Cancel";

        Host->CommonDialogs().AnswerWithText("Result=True|Color=65280");
        Answers = {[](TCustomForm& F) {
            UiDriver::ClickNamed(F, "BackgroundColorButton");
            // The default-background box is cleared only when it is checked, so the style always
            // ends with its own background; an unconditional click would turn the default back on
            // for a style that started unchecked.
            if (Find<TCheckBox>(&F, "DefaultBackgroundCheck")->GetChecked())
                UiDriver::ClickNamed(F, "DefaultBackgroundCheck");
            UiDriver::ClickNamed(F, "OkButton");
        }};
        row.Open();
        EXPECT_EQ(style->GetBackColor(), green);
        EXPECT_FALSE(style->GetUseDefBack());
        if (row.Shown) {
            EXPECT_EQ(Find<TControl>(Form.get(), row.Shown)->GetColor(), green);
        }

        Answers = {[](TCustomForm& F) {
            // Time is moved on before the same check box is clicked again, so this click is not
            // joined to the earlier one as a double click.
            UiDriver::AdvanceTime(1000);
            UiDriver::ClickNamed(F, "DefaultBackgroundCheck");
            UiDriver::ClickNamed(F, "OkButton");
        }};
        row.Open();
        EXPECT_TRUE(style->GetUseDefBack());
        EXPECT_EQ(style->GetBackColor(), green) << "kept for when the default is dropped again";
        if (row.Shown) {
            // With the default in use, the list or grid takes the form's background, clWhite from
            // SetColors, even though the style keeps green.
            EXPECT_EQ(Find<TControl>(Form.get(), row.Shown)->GetColor(), clWhite) << "the default background";
        }
    }
}

TEST_F(SyntaxEditor, EditingAMultiLineCommentIntoASingleLineOneMovesIt)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    Form->SelectGridRow(0, 0);
    Answers = {[](TCustomForm& F) {
        Find<TEdit>(&F, "LeftEdit")->SetText("//");
        dynamic_cast<TCommentForm&>(F).CommentTypeRG->SetItemIndex(0);
        UiDriver::ClickNamed(F, "OkButton");
    }};
    // Changing the type to single-line moves the pair from the multi-line collection to the
    // single-line one and gives it the page's style.
    Form->EditListEntry(0);
    TSyntaxBlock& block = Form->GetBlock();
    EXPECT_EQ(block.GetMultiLineCommentDelimiters()->GetCount(), 0);
    ASSERT_EQ(block.GetSingleLineCommentDelimiters()->GetCount(), 1);
    EXPECT_EQ(block.GetSingleLineCommentDelimiters()->GetItem(0)->LeftDelimiter, "//");
    EXPECT_EQ(block.GetSingleLineCommentDelimiters()->GetItem(0)->FontID, Form->GetPageFontID(0));
}

TEST_F(SyntaxEditor, AddedStringsTakeThePageStyleAndRemoveSelectsTheNeighbour)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    const auto typed = [](const char* Left, const char* Right, int Kind) {
        return [=](TCustomForm& F) {
            auto& form = dynamic_cast<TStringForm&>(F);
            form.LeftEdit->SetText(Left);
            form.RightEdit->SetText(Right);
            form.StringTypeRG->SetItemIndex(Kind);
            UiDriver::ClickNamed(F, "OkButton");
        };
    };
    // The two answers serve the two AddListEntry calls in order: a single-line pair of quotes
    // (type 0), then a multi-line "<<" ">>" pair (type 1).
    Answers = {typed("'", "'", 0), typed("<<", ">>", 1)};
    Form->AddListEntry(1);
    Form->AddListEntry(1);
    auto* grid = Find<TStringGrid>(Form.get(), "StringsStringGrid");
    // Three rows: the double-quote pair from SampleScheme plus the two added.
    ASSERT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetCell(0, 1), "' and '");
    EXPECT_EQ(grid->GetCell(0, 2), "<< and >>");
    EXPECT_EQ(grid->GetCell(1, 2), "Multi line");
    EXPECT_EQ(grid->GetRow(), 2) << "the new row selected";
    const TSyntaxBlock& block = Form->GetBlock();
    EXPECT_EQ(block.GetMultiLineStringDelimiters()->GetItem(0)->FontID, Form->GetPageFontID(1));
    // The strings page takes its style from its first single-line pair, the double quote with
    // FontID 2, and the added multi-line pair takes the same style.
    EXPECT_EQ(Form->GetPageFontID(1), 2) << "the first single-line string's style";

    // Row 2, the selected last row, is removed, so the selection moves to the row before it.
    Form->RemoveListEntry(1);
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetRow(), 1) << "the last row went: the one before";
    // With the first row selected and removed, the remaining row moves up to row 0 and stays
    // selected.
    Form->SelectGridRow(1, 0);
    Form->RemoveListEntry(1);
    EXPECT_EQ(grid->GetCell(0, 0), "' and '");
    EXPECT_EQ(grid->GetRow(), 0);
    // Removing the last pair leaves the grid with one blank row, disables it, and leaves neither
    // string collection with an entry.
    Form->RemoveListEntry(1);
    EXPECT_EQ(grid->GetCell(0, 0), "");
    EXPECT_FALSE(grid->GetEnabled());
    EXPECT_EQ(block.GetSingleLineStringDelimiters()->GetCount() + block.GetMultiLineStringDelimiters()->GetCount(),
              0);
}

// A row below the screenful becomes the last visible one; a row on the
// first screenful scrolls to the top; a row outside the grid selects nothing.
TEST_F(SyntaxEditor, SelectingARowScrollsItIntoView)
{
    auto scheme = SampleScheme();
    for (int i = 0; i < 40; ++i)
        scheme->GetSyntaxBlocks()->GetItem(0)->GetFullLineCommentDelimiters()->Add()->LeftDelimiter =
            "c" + std::to_string(i);
    OpenForm(*scheme);
    auto* grid = Find<TStringGrid>(Form.get(), "CommentStringGrid");
    ASSERT_EQ(grid->GetRowCount(), 41);
    const int visible = grid->VisibleRowCount();
    // The bounds make row 35 fall below the first screenful and row 1 fall inside it.
    ASSERT_GT(visible, 2);
    ASSERT_LT(visible, 30);
    Form->SelectGridRow(0, 35);
    EXPECT_EQ(grid->GetRow(), 35);
    // With 10 visible rows, for example, the top row becomes 26, so rows 26 to 35 show and 35 is
    // the last one visible.
    EXPECT_EQ(grid->GetTopRow(), 35 - visible + 1);
    Form->SelectGridRow(0, 1);
    EXPECT_EQ(grid->GetTopRow(), 0);
    // Row 41 is one past the last row, so the selection stays on row 1.
    Form->SelectGridRow(0, 41);
    EXPECT_EQ(grid->GetRow(), 1);
}

TEST_F(SyntaxEditor, AMalformedSchemeFileStopsBeforeTheEditorAndIsNotWritten)
{
    // The inputs are bytes that are not a scheme, a scheme cut off inside a collection, and a
    // well-formed object of another class.
    for (const char* bytes : {"garbage", "object X: TSyntaxScheme\n  SyntaxBlocks = <", "object F: TFont\nend\n"}) {
        SCOPED_TRACE(bytes);
        Write("Broken.syn", bytes);
        Write("Languages.ini", "");
        // An empty Languages.ini followed by Refresh makes the manager read the folder again, with
        // Broken.syn as its only scheme.
        Manager.Refresh();
        std::unique_ptr<TLanguageForm> dialog(NewObject<TLanguageForm>(nullptr));
        dialog->Setup(&Manager, clBlack, clWhite, "");
        dialog->InitControls();
        Messages.clear();
        Answers = {Message()};
        dialog->EditSyntax();
        // A single message, with the only queued answer used up, shows that the error box was
        // answered and no editor was left waiting.
        EXPECT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Answers.empty());
        EXPECT_EQ(Read("Broken.syn"), bytes);
    }
}

// The language dialog's "Syntax..." with this editor: Cancel leaves the
// file's bytes, OK writes the change the editor made.
TEST_F(SyntaxEditor, TheLanguageDialogSavesOnlyWhatTheEditorConfirms)
{
    auto scheme = SampleScheme();
    const std::string before = Saved(*scheme, "Sample.syn");
    Write("Languages.ini", "");
    Manager.Refresh();
    std::unique_ptr<TLanguageForm> dialog(NewObject<TLanguageForm>(nullptr));
    dialog->Setup(&Manager, clBlack, clWhite, "");
    dialog->InitControls();
    // The outer lambda answers the editor, and it pushes the keyword form's answer to the front of
    // the queue before calling AddKeyword, so the nested form takes that answer next.
    const auto addKeywordThen = [this](const char* Button) {
        return [this, Button](TCustomForm& F) {
            Answers.push_front(Typed("while"));
            dynamic_cast<TSyntaxSchemeEditForm&>(F).AddKeyword();
            UiDriver::ClickNamed(F, Button);
        };
    };
    Answers = {addKeywordThen("CancelButton")};
    dialog->EditSyntax();
    EXPECT_TRUE(Answers.empty());
    // After Cancel, the file on disk keeps its bytes, with no "while" in it.
    EXPECT_EQ(Read("Sample.syn"), before);

    Answers = {addKeywordThen("OkButton")};
    dialog->EditSyntax();
    EXPECT_TRUE(Answers.empty());
    TSyntaxScheme saved;
    saved.LoadFromFile(PathOf("Sample.syn"));
    // "while" sorts after "end", and the name read back shows that the rest of the scheme was
    // written with it.
    EXPECT_EQ(saved.GetSyntaxBlocks()->GetItem(0)->GetKeywordSets()->GetItem(0)->Keywords, "begin,end,while");
    EXPECT_EQ(saved.GetName(), "Sample");
}

// New styles never take the URL attribute's 12 nor an ID above 255; with
// none free the error box tells and nothing is added.
TEST_F(SyntaxEditor, NewFontAttributeSkipsTwelveAndStopsAt255)
{
    struct Row {
        int Taken; // entries 0..Taken-1, 12 left out
        Integer Expected;
    };
    // Taking 0 to 11 leaves 12 as the lowest free ID, but 12 is skipped, so 13 comes next. Taking
    // 0 to 4 gives 5. Taking 0 to 255 without 12 leaves 12 as the only free ID up to 255, and
    // since 12 is skipped, no style can be made.
    for (const Row row : {Row{12, 13}, Row{5, 5}, Row{256, -1}}) {
        SCOPED_TRACE(row.Taken);
        std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
        for (int id = 0; id < row.Taken; ++id)
            if (id != 12)
                scheme->GetFontTable()->Add()->FontID = id;
        Form.reset(NewObject<TSyntaxSchemeEditForm>(nullptr));
        Form->SetColors(clBlack, clWhite);
        // The scheme is assigned straight into the working copy, bypassing LoadScheme, which can
        // add styles of its own.
        Form->GetWorkingScheme().Assign(scheme.get());
        const Integer count = Form->GetWorkingScheme().GetFontTable()->GetCount();
        Messages.clear();
        if (row.Expected < 0)
            Answers = {Message()};
        TAttrItem* added = Form->NewFontAttribute();
        if (row.Expected < 0) {
            EXPECT_EQ(added, nullptr);
            // On failure nothing is added, and the error box is the only sign of it.
            EXPECT_EQ(Form->GetWorkingScheme().GetFontTable()->GetCount(), count);
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0], "No free style is left in this scheme.");
            continue;
        }
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->FontID, row.Expected);
        // A new style uses the default font and the default background, and keeps the form's
        // background colour, clWhite, as its own.
        EXPECT_TRUE(added->GetUseDefFont());
        EXPECT_TRUE(added->GetUseDefBack());
        EXPECT_EQ(added->GetBackColor(), clWhite);
    }
}

// A full font table: one message for all the styles the load wanted, and
// the editor still opens and hands the scheme back.
TEST_F(SyntaxEditor, AFullFontTableIsToldOnceAndTheEditorStillWorks)
{
    auto scheme = SampleScheme();
    // Together with 0 to 3 from SampleScheme, IDs 4 to 255 make all 256 IDs taken, 12 included.
    for (int id = 4; id < 256; ++id)
        scheme->GetFontTable()->Add()->FontID = id;
    ASSERT_EQ(scheme->GetFontTable()->GetCount(), 256);
    // The load's single complaint comes before the editor itself is answered with OK.
    Answers = {Message(), Click("OkButton")};
    EXPECT_TRUE(ShowSyntaxSchemeEditor(nullptr, clBlack, clWhite, *scheme));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "No free style is left in this scheme.");
    const TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
    // The scheme handed back still has its keywords and its comment pair.
    EXPECT_EQ(block->GetKeywordSets()->GetItem(0)->Keywords, "begin,end");
    EXPECT_EQ(block->GetMultiLineCommentDelimiters()->GetItem(0)->LeftDelimiter, "/*");
}

// The name field shows the scheme's name but is not taken back; a keyword
// edited only in letter case stays as it was.
TEST_F(SyntaxEditor, TheNameFieldAndCaseOnlyEditsChangeNothing)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    auto* name = Find<TEdit>(Form.get(), "SyntaxNameEdit");
    EXPECT_EQ(name->GetText(), "Sample");
    // The name typed here must not be copied into the scheme on OK.
    name->SetText("Other");
    Find<TListBox>(Form.get(), "KeyWordListBox")->SetItemIndex(0);
    Answers = {Typed("BEGIN")};
    // With "begin" selected, an edit to "BEGIN" differs only in letter case and is ignored.
    Form->EditKeyword();
    EXPECT_EQ(Keywords(), "begin,end");
    Answers = {Typed("alpha")};
    // "alpha" replaces the selected word and sorts before "end".
    Form->EditKeyword();
    EXPECT_EQ(Keywords(), "alpha,end");
    UiDriver::ClickNamed(*Form, "OkButton");
    EXPECT_EQ(Form->GetWorkingScheme().GetName(), "Sample");
    EXPECT_EQ(Form->GetBlock().GetKeywordSets()->GetItem(0)->Keywords, "alpha,end");
}

// Numbers styled by FontID 0 keep it: OK after OK adds no style.
TEST_F(SyntaxEditor, NumbersStyledByFontIdZeroKeepTheirStyle)
{
    auto scheme = SampleScheme();
    TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
    block->UseNumbers = true;
    // FontID 0 is a real ID here and must not be taken as "no style".
    block->FIIntNum = block->FIFloatNum = block->FIHexNum = 0;
    OpenForm(*scheme);
    EXPECT_EQ(Form->GetPageFontID(2), 0);
    UiDriver::ClickNamed(*Form, "OkButton");
    // After the first OK, the style count is taken and the scheme is opened again, so the second
    // OK can be checked against it.
    scheme->Assign(&Form->GetWorkingScheme());
    const Integer styles = scheme->GetFontTable()->GetCount();
    OpenForm(*scheme);
    EXPECT_EQ(Form->GetPageFontID(2), 0);
    UiDriver::ClickNamed(*Form, "OkButton");
    EXPECT_EQ(Form->GetWorkingScheme().GetFontTable()->GetCount(), styles);
    EXPECT_EQ(Form->GetBlock().FIIntNum, 0);
}

TEST_F(SyntaxEditor, ASchemeWithoutBlocksOrWithAMissingStyleGetsThem)
{
    TSyntaxScheme empty;
    // With no block and no style, loading must create the "Default" block with ID 0 and a style
    // for each page's font ID.
    empty.GetSyntaxBlocks()->Clear();
    empty.GetFontTable()->Clear();
    OpenForm(empty);
    ASSERT_EQ(Form->GetWorkingScheme().GetSyntaxBlocks()->GetCount(), 1);
    EXPECT_EQ(Form->GetBlock().Name, "Default");
    EXPECT_EQ(Form->GetBlock().ID, 0);
    for (int page = 0; page < 3; ++page)
        EXPECT_NE(Form->GetWorkingScheme().GetFontTable()->FindByFontID(Form->GetPageFontID(page)), nullptr);

    auto scheme = SampleScheme();
    // The keyword set refers to ID 40, which is not in the table; loading makes that entry with
    // the default font and background.
    scheme->GetSyntaxBlocks()->GetItem(0)->GetKeywordSets()->GetItem(0)->FontID = 40;
    OpenForm(*scheme);
    const TAttrItem* made = Form->GetWorkingScheme().GetFontTable()->FindByFontID(40);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetUseDefFont());
    EXPECT_TRUE(made->GetUseDefBack());
    // The entry made at load uses the default background, so the list shows the form's background.
    EXPECT_EQ(Find<TListBox>(Form.get(), "KeyWordListBox")->GetColor(), clWhite);
    Answers = {[](TCustomForm& F) { UiDriver::ClickNamed(F, "OkButton"); }};
    Form->EditKeywordStyle();
    // The style dialog opening, and using up the answer, shows that it found entry 40.
    EXPECT_TRUE(Answers.empty()) << "the style dialog opened on the made entry";
}

// The whole path comes back, however long; a file that does not read
// leaves the keywords after the platform's message; saving writes lines.
TEST_F(SyntaxEditor, KeywordFilesThroughTheHostsFileDialog)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    // Three folder names of 100 characters each push the full path past 300 characters.
    const std::string folder = std::string(100, 'k') + "/" + std::string(100, 'k') + "/" + std::string(100, 'k');
    std::filesystem::create_directories(PathOf(folder));
    const std::string deep = PathOf(folder + "/words.txt");
    ASSERT_GT(deep.size(), 300u);
    // Commas, CR LF and a lone LF all separate words. The result is sorted ignoring case, and
    // "ALPHA" is dropped as the same word as "alpha".
    Write(folder + "/words.txt", "zeta, alpha\r\nBeta\r\nALPHA\n");
    // Host calls are cleared so that the first one recorded is the file dialog's request; Mode=0
    // is the open dialog.
    ClearHostCalls();
    Host->CommonDialogs().AnswerFileDialog(deep);
    Form->LoadKeywords();
    EXPECT_EQ(Keywords(), "alpha,Beta,zeta");
    ASSERT_FALSE(HostCalls().empty());
    EXPECT_EQ(HostCalls()[0], "RunProcess Client:RunCommonDialog|Dialog=FileOpenSave|Mode=0|Prompt=Load Keyword "
                              "Text File|DocumentType=All|FileType1=Text File (*.txt)|FileType2=All Files (*.*)");

    // A missing file and a folder each give one message and leave the list as it was.
    for (const std::string& bad : {PathOf("missing.txt"), Folder()}) {
        SCOPED_TRACE(bad);
        Messages.clear();
        Answers = {Message()};
        Host->CommonDialogs().AnswerFileDialog(bad);
        Form->LoadKeywords();
        EXPECT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Keywords(), "alpha,Beta,zeta");
    }
    // A dialog that returns no path changes nothing, and no message answer is queued for it.
    Host->CommonDialogs().AnswerFileDialog(std::nullopt);
    Form->LoadKeywords();
    EXPECT_EQ(Keywords(), "alpha,Beta,zeta");

    Host->CommonDialogs().AnswerFileDialog(PathOf("out.txt"));
    ClearHostCalls();
    Form->SaveKeywords();
    // The file is saved in list order, with CR LF after each word, the last word included; Mode=1
    // is the save dialog.
    EXPECT_EQ(Read("out.txt"), "alpha\r\nBeta\r\nzeta\r\n");
    ASSERT_FALSE(HostCalls().empty());
    EXPECT_EQ(HostCalls()[0], "RunProcess Client:RunCommonDialog|Dialog=FileOpenSave|Mode=1|Prompt=Save Keyword "
                              "Text File|DocumentType=All|FileType1=Text File (*.txt)|FileType2=All Files (*.*)");
    // Loading the file just saved into the same set gives back the same stored text.
    Form->SelectKeywordSet(0);
    Host->CommonDialogs().AnswerFileDialog(PathOf("out.txt"));
    Form->LoadKeywords();
    EXPECT_EQ(Form->GetBlock().GetKeywordSets()->GetItem(0)->Keywords, "alpha,Beta,zeta");
}

TEST_F(SyntaxEditor, ListButtonsFollowTheSwitchAndTheGrid)
{
    struct Row {
        bool Switch;
        bool Filled;
        bool Grid, Add, Edit, Remove, Style;
    };
    // With the switch off, every control is disabled, whether the grid is filled or not. With the
    // switch on and no pairs, only Add and Style are enabled; with the switch on and pairs
    // present, all five are.
    const Row rows[] = {
        {false, true, false, false, false, false, false},
        {false, false, false, false, false, false, false},
        {true, false, false, true, false, false, true},
        {true, true, true, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Switch << row.Filled);
        auto scheme = SampleScheme();
        TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
        block->UseComments = row.Switch;
        if (!row.Filled)
            block->GetMultiLineCommentDelimiters()->Clear();
        OpenForm(*scheme);
        EXPECT_EQ(Find<TControl>(Form.get(), "CommentStringGrid")->GetEnabled(), row.Grid);
        EXPECT_EQ(Find<TControl>(Form.get(), "CommentAddButton")->GetEnabled(), row.Add);
        EXPECT_EQ(Find<TControl>(Form.get(), "CommentEditButton")->GetEnabled(), row.Edit);
        EXPECT_EQ(Find<TControl>(Form.get(), "CommentRemoveButton")->GetEnabled(), row.Remove);
        EXPECT_EQ(Find<TControl>(Form.get(), "CommentStyleButton")->GetEnabled(), row.Style);
    }
}

TEST_F(SyntaxEditor, CompositionHidesPrefixAndSuffixPairsWithoutDroppingThem)
{
    auto scheme = SampleScheme();
    TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
    block->UseNumbers = true;
    // A plain prefix and a prefix-and-suffix pair are both stored in the block before the form
    // opens.
    block->GetNumPrefixes()->Add()->LeftDelimiter = "0x";
    TBlockToken* pair = block->GetNumPrefixesSuffixes()->Add();
    pair->LeftDelimiter = "16#";
    pair->RightDelimiter = "#";
    OpenForm(*scheme);
    auto* grid = Find<TStringGrid>(Form.get(), "NumberStringGrid");
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetCell(0, 1), "16# and #");
    EXPECT_EQ(grid->GetCell(1, 1), "Prefix and Suffix");
    Form->Show();
    // Page 3 is the Numbers page, the one holding the composition switch.
    Find<TPageControl>(Form.get(), "SyntaxPageControl")->SetActivePageIndex(3);
    UiDriver::Pump();
    auto* composition = Find<TCheckBox>(Form.get(), "PrefixSuffixCompositionCheck");
    UiDriver::Click(composition);
    EXPECT_TRUE(Form->GetBlock().UsePSNumComposition);
    // With composition on, the pair row is hidden from the grid but stays in the block's
    // collection.
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetCell(0, 0), "0x");
    EXPECT_EQ(Form->GetBlock().GetNumPrefixesSuffixes()->GetCount(), 1);
}

TEST_F(SyntaxEditor, KeywordSetsAreAddedRenamedAndRemoved)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    const Integer styles = Form->GetWorkingScheme().GetFontTable()->GetCount();
    // The new set's name is asked for through the same one-field form; the set is then selected,
    // starts with no words and gets a style of its own.
    Answers = {Typed("Types")};
    Form->AddKeywordSet();
    auto* sets = Find<TListBox>(Form.get(), "KeywordSetListBox");
    EXPECT_EQ(sets->GetItems()->GetCommaText(), "Reserved,Types");
    EXPECT_EQ(sets->GetItemIndex(), 1);
    EXPECT_EQ(Keywords(), "");
    EXPECT_EQ(Form->GetWorkingScheme().GetFontTable()->GetCount(), styles + 1) << "the new set's own style";
    Answers = {Typed("int")};
    Form->AddKeyword();
    Answers = {Typed("Kinds")};
    // Renaming the set keeps its words.
    Form->EditKeywordSet();
    EXPECT_EQ(sets->GetItems()->GetCommaText(), "Reserved,Kinds");
    EXPECT_EQ(Form->GetBlock().GetKeywordSets()->GetItem(1)->Keywords, "int");
    // Removing the selected last set selects the one before, and its words fill the list again.
    Form->RemoveKeywordSet();
    EXPECT_EQ(sets->GetItems()->GetCommaText(), "Reserved");
    EXPECT_EQ(sets->GetItemIndex(), 0) << "the last set goes: the one before is selected";
    EXPECT_EQ(Keywords(), "begin,end");
    Form->RemoveKeywordSet();
    // With no set left, the keyword list and its Add button are disabled.
    EXPECT_FALSE(Find<TControl>(Form.get(), "KeyWordListBox")->GetEnabled());
    EXPECT_FALSE(Find<TControl>(Form.get(), "KeywordAddButton")->GetEnabled());
}

// Whatever a keyword file holds, it loads as words or fails with one
// message, and never hangs; the set keeps its words on failure.
TEST_F(SyntaxEditor, BadKeywordFilesLoadAsWordsOrLeaveTheSet)
{
    struct Row {
        std::string Bytes;
        std::string Expected;
    };
    // The rows cover an empty file, CR-only line ends, NUL and control bytes as separators with a
    // high byte sorting last, an unclosed quote that takes the rest of its line as one word, and a
    // word of 1 MiB.
    const Row rows[] = {
        {"", ""},
        {"one\rtwo\rthree", "one,three,two"},
        {std::string("a\0b\x01\xff c\n", 9), "a,b,c,\xff"},
        {"\"open, quote\nnext", "next,\"open, quote\""},
        {std::string(1 << 20, 'w') + "\r\nshort", "short," + std::string(1 << 20, 'w')},
    };
    for (const Row& row : rows) {
        auto scheme = SampleScheme();
        OpenForm(*scheme);
        Write("words.txt", row.Bytes);
        Host->CommonDialogs().AnswerFileDialog(PathOf("words.txt"));
        Form->LoadKeywords();
        const std::string shown = Keywords();
        // The stored text must match what is shown after a load, as it must after single adds.
        EXPECT_EQ(Form->GetBlock().GetKeywordSets()->GetItem(0)->Keywords, shown);
        EXPECT_EQ(shown, row.Expected);
    }
    Write("locked.txt", "secret");
    // All permissions are removed so the read fails; they are restored right after, so the file
    // can still be cleaned up.
    std::filesystem::permissions(PathOf("locked.txt"), std::filesystem::perms::none);
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    Messages.clear();
    Answers = {Message()};
    Host->CommonDialogs().AnswerFileDialog(PathOf("locked.txt"));
    Form->LoadKeywords();
    std::filesystem::permissions(PathOf("locked.txt"), std::filesystem::perms::owner_all);
    // The user with ID 0 can read the file despite its permissions, so the failure is only checked
    // for other users.
    if (getuid() != 0) {
        EXPECT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Keywords(), "begin,end");
    }
}

// Each switch of the Options page goes into the block at once and enables
// the controls that depend on it.
TEST_F(SyntaxEditor, OptionSwitchesStoreAtOnceAndEnableTheirControls)
{
    struct Row {
        const char* Check;
        bool TSyntaxBlock::*Flag;
        std::vector<const char*> Dependants;
    };
    const Row rows[] = {
        {"CaseSensitiveCheck", &TSyntaxBlock::CaseSensitive, {}},
        {"MetaSymbolCheck", &TSyntaxBlock::UseMetaSymbol, {"MetaSymbolEdit", "MetaSymbolWrapCheck"}},
        {"DirectiveCheck", &TSyntaxBlock::UseLineDirectives,
         {"DirectivePrefixLabel", "DirectivePrefixEdit", "DirectiveStyleButton"}},
        {"SymbolCheck", &TSyntaxBlock::UseSymbols, {"SymbolStyleButton"}},
        {"IdentifierCheck", &TSyntaxBlock::UseIdentifiers, {"IdentifierStyleButton"}},
    };
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    Form->Show();
    UiDriver::Pump();
    // Two rounds, so each switch goes both ways; one click per control in
    // a round, so no two clicks make a double click.
    for (int round = 0; round < 2; ++round) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.Check);
            auto* check = Find<TCheckBox>(Form.get(), row.Check);
            // The expected state is the opposite of the box's current one, so the check does not
            // depend on how the scheme set each flag.
            const bool on = !check->GetChecked();
            UiDriver::Click(check);
            ASSERT_EQ(check->GetChecked(), on);
            EXPECT_EQ(Form->GetBlock().*row.Flag, on);
            for (const char* name : row.Dependants)
                EXPECT_EQ(Find<TControl>(Form.get(), name)->GetEnabled(), on) << name;
        }
    }
    // Edits also store at once; an empty meta-symbol field stores the NUL character.
    Find<TEdit>(Form.get(), "DirectivePrefixEdit")->SetText("%");
    Find<TEdit>(Form.get(), "MetaSymbolEdit")->SetText("");
    EXPECT_EQ(Form->GetBlock().LineDirectivePrefix, "%");
    EXPECT_EQ(Form->GetBlock().MetaSymbol, '\0');
}

// Each page laid out without overlaps, the grids' columns as the list
// pages size them, and a picture of each page in the build folder.
TEST_F(SyntaxEditor, PagesAreLaidOutAndTheGridsSized)
{
    auto scheme = SampleScheme();
    OpenForm(*scheme);
    EXPECT_EQ(Form->GetCaption(), "Syntax Editor");
    EXPECT_EQ(Form->GetClientWidth(), 532);
    EXPECT_EQ(Form->GetClientHeight(), 369);
    Form->Show();
    auto* pages = Find<TPageControl>(Form.get(), "SyntaxPageControl");
    const char* names[] = {"Options", "Comments", "Strings", "Numbers", "Keywords"};
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(names[page]);
        pages->SetActivePageIndex(page);
        UiDriver::Pump();
        EXPECT_EQ(pages->GetPage(page)->GetCaption(), names[page]);
        UiDriver::CheckLayout(*Form);
        std::string error;
        // A picture of each page is written under its page name, and a failed save reports the
        // error text.
        EXPECT_TRUE(SaveWindowPng(Form->GetHandle(), std::string("syntax_editor_") + names[page] + ".png", error))
            << error;
    }
    struct Row {
        const char* Grid;
        const char* Header;
        bool Numbers;
    };
    for (const Row& row : {Row{"CommentStringGrid", "CommentHeader", false},
                           Row{"StringsStringGrid", "StringHeader", false},
                           Row{"NumberStringGrid", "NumberHeader", true}}) {
        SCOPED_TRACE(row.Grid);
        auto* grid = Find<TStringGrid>(Form.get(), row.Grid);
        const int width = grid->GetWidth();
        // For a grid width of 300, the comment and string grids get a first column of 209 and a
        // second of 299, and the number grid gets 209 and 90.
        EXPECT_EQ(grid->GetColWidth(0), row.Numbers ? width - 91 : width * 7 / 10 - 1);
        EXPECT_EQ(grid->GetColWidth(1), row.Numbers ? 90 : width - 1);
        auto* header = Find<THeaderControl>(Form.get(), row.Header);
        EXPECT_EQ(header->GetSections()->GetItem(0)->GetText(), "Name");
        EXPECT_EQ(header->GetSections()->GetItem(1)->GetText(), "Type");
        // The first header section is two pixels wider than the grid's first column.
        EXPECT_EQ(header->GetSections()->GetItem(0)->GetWidth(), grid->GetColWidth(0) + 2);
    }
    auto* comments = Find<TStringGrid>(Form.get(), "CommentStringGrid");
    // The first comment row shows the pair as "left and right", with its type in the second
    // column.
    EXPECT_EQ(comments->GetCell(0, 0), "/* and */");
    EXPECT_EQ(comments->GetCell(1, 0), "Multi line");
}

} // namespace
