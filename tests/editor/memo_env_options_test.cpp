/*
 * Tests the process-wide editor options object that GetMemoEnvOptions returns. It covers the
 * defaults, saving to and reloading from the registry through the RegistryTest fixture, and how
 * changes are announced to listeners added with AddMemoEnvListener. It also covers how memos and
 * syntax parsers that opt in with SetUseGlobalOptions pick those changes up. One fixture-free test
 * checks when a memo's text styles cause a full reparse of its source. The global options outlive
 * each test in the process, so some checks are built to hold whatever earlier tests left behind.
 */
#include "editor/dc_memo.h"
#include "editor/memo_env_listeners.h"
#include "editor/memo_env_options.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"

#include "platform/classes/control_messages.h"
#include "platform/classes/exception.h"
#include "tests/foundation/registry_fixture.h"

#include <gtest/gtest.h>

namespace {

// Counts the global-options message.
class TCounter : public TObject {
public:
    // The constructor registers the counter and the destructor removes it, so the global listener
    // list never keeps a pointer to a counter that has gone out of scope.
    TCounter() { AddMemoEnvListener(this); }
    ~TCounter() override { RemoveMemoEnvListener(this); }
    void Dispatch(TMessage& M) override
    {
        // Only CM_ENVOPTIONSCHANGED is counted; any other message reaching the listener is
        // ignored.
        if (M.Msg == CM_ENVOPTIONSCHANGED)
            ++Calls;
    }
    int Calls = 0;
};

// A view that counts the source's full reparses.
class TCountingMemo : public TDCMemo {
public:
    using TDCMemo::TDCMemo;
    void SourceChanged(TObject* Sender, Integer FirstLine, Integer LastLine) override
    {
        // Counts a call only while the source's update state contains msReparseAll, so incremental
        // line changes are not counted. The base handler still runs, so the memo behaves normally.
        if (GetTextSource()->GetUpdateState().Contains(msReparseAll))
            ++Reparses;
        TDCMemo::SourceChanged(Sender, FirstLine, LastLine);
    }
    int Reparses = 0;
};

// A view whose colour change fails, to see the style update closed.
class TFailingMemo : public TDCMemo {
public:
    using TDCMemo::TDCMemo;
    void Dispatch(TMessage& M) override
    {
        // Throws before the base handler runs and only while Fail is set, so construction and
        // ordinary colour changes still go through.
        if (M.Msg == CM_COLORCHANGED && Fail)
            throw Exception("colour refused");
        TDCMemo::Dispatch(M);
    }
    bool Fail = false;
};

using GlobalEditorOptions = RegistryTest;

} // namespace

TEST_F(GlobalEditorOptions, DefaultsAndARegistryRoundTrip)
{
    TMemoEnvOptions* options = GetMemoEnvOptions();
    EXPECT_EQ(options->GetOptions().Bits(), 0x17u);
    EXPECT_EQ(options->GetKeyMapping(), "Default");
    EXPECT_EQ(options->GetTextStyles()->GetCount(), 26);
    EXPECT_EQ(options->GetSpecialSymbols()->GetEOLString(), DefaultEOLString);
    EXPECT_EQ(options->GetFont()->GetName(), "Courier New");

    options->SetMarginPos(100);
    options->GetFont()->SetSize(12);
    options->GetTextStyles()->GetItem(1)->GetFont()->SetColor(clPurple);
    // Writes under the CodeEdit key. The raw reads check that MarginPos is stored as a REG_DWORD
    // of 100, and only that the option set and text styles are present.
    SaveAllGlobalOptions();
    const TRaw margin = Raw("CodeEdit", "MarginPos");
    ASSERT_TRUE(margin.Exists);
    EXPECT_EQ(margin.Type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(margin.Data, Dword(100));
    EXPECT_TRUE(Raw("CodeEdit", "Options").Exists);
    EXPECT_TRUE(Raw("CodeEdit", "TextStyles").Exists);

    // Dropping the object makes the next GetMemoEnvOptions build a fresh one from the registry, so
    // the checks below read the saved values rather than the same instance.
    FreeGlobalOptions();
    options = GetMemoEnvOptions();
    EXPECT_EQ(options->GetMarginPos(), 100);
    EXPECT_EQ(options->GetFont()->GetSize(), 12);
    EXPECT_EQ(options->GetTextStyles()->GetItem(1)->GetFont()->GetColor(), clPurple);
}

TEST_F(GlobalEditorOptions, AMalformedStyleValueKeepsTheDefaults)
{
    // The stored style stream breaks off inside an item with an unknown property. Loading must
    // then fall back to all 26 default styles, with item 16 keeping its default name.
    Put("CodeEdit", "TextStyles", REG_SZ, "object TPersHolder\r\n  P = <\r\n    item\r\n      Bogus");
    TMemoEnvOptions* options = GetMemoEnvOptions();
    EXPECT_EQ(options->GetTextStyles()->GetCount(), 26);
    EXPECT_EQ(options->GetTextStyles()->GetItem(16)->GetName(), "Marked Block");
}

TEST_F(GlobalEditorOptions, EachChangeIsAnnouncedOnce)
{
    TMemoEnvOptions* options = GetMemoEnvOptions();
    TCounter counter;
    options->SetMarginPos(90);
    EXPECT_EQ(counter.Calls, 1);
    // Setting the same margin again announces nothing, so the count stays at 1.
    options->SetMarginPos(90);
    EXPECT_EQ(counter.Calls, 1);
    // A change to the nested margin pen is announced as an options change too.
    options->GetMarginPen()->SetColor(clRed);
    EXPECT_EQ(counter.Calls, 2);
    // Between BeginUpdate and EndUpdate changes are held back; EndUpdate sends one message for
    // both, taking the count from 2 to 3.
    options->BeginUpdate();
    options->SetGutterWidth(40);
    options->SetColor(clYellow);
    EXPECT_EQ(counter.Calls, 2);
    options->EndUpdate();
    EXPECT_EQ(counter.Calls, 3);

    // A separately created options object is not the global one, so its changes reach no listener.
    TMemoEnvOptions* local = NewObject<TMemoEnvOptions>();
    local->SetMarginPos(70);
    EXPECT_EQ(counter.Calls, 3);
    delete local;
}

TEST_F(GlobalEditorOptions, AControlFollowsOnlyWhenAsked)
{
    TDCMemo* memo = NewObject<TDCMemo>(nullptr);
    TMemoEnvOptions* options = GetMemoEnvOptions();
    options->SetMarginPos(120);
    // A fresh memo keeps its own margin of 80 while it does not follow the global options.
    EXPECT_EQ(memo->GetMarginPos(), 80);  // UseGlobalOptions is off
    // Switching on copies the global values at once, and later global changes to the gutter width
    // and a text style reach the memo as well.
    memo->SetUseGlobalOptions(true);
    EXPECT_EQ(memo->GetMarginPos(), 120);  // copied at once
    EXPECT_EQ(memo->GetOptions().Bits(), 0x17u);
    options->SetGutterWidth(50);
    EXPECT_EQ(memo->GetGutterWidthValue(), 50);
    options->GetTextStyles()->GetItem(2)->GetFont()->SetColor(clNavy);
    EXPECT_EQ(memo->GetTextStyles()->GetItem(2)->GetFont()->GetColor(), clNavy);
    delete memo;
}

TEST_F(GlobalEditorOptions, ApplyingClosesTheStyleUpdateWhenASetterThrows)
{
    TFailingMemo* memo = NewObject<TFailingMemo>(nullptr);
    // Changing a global colour gives ApplyGlobalOptions a colour change to send, which the failing
    // memo turns into an exception.
    GetMemoEnvOptions()->SetColor(clYellow);
    memo->Fail = true;
    EXPECT_THROW(memo->ApplyGlobalOptions(), Exception);
    // Even though the exception escapes, the memo's text styles must not be left inside a style
    // update.
    EXPECT_FALSE(memo->GetTextStyles()->InStyleUpdate());
    delete memo;
}

TEST(StyleReparses, UpperCaseAlwaysReparsesAndFontsOnlyInProportionalMode)
{
    TCountingMemo* memo = NewObject<TCountingMemo>(nullptr);
    TTextStyles* styles = memo->GetTextStyles();
    // UpperCase changes the displayed text, so a single change reparses at once.
    styles->GetItem(3)->SetUpperCase(true);
    EXPECT_EQ(memo->Reparses, 1);
    // Inside BeginStyleUpdate and EndStyleUpdate the two UpperCase changes are gathered into one
    // reparse at the end, taking the count from 1 to 2.
    styles->BeginStyleUpdate();
    styles->GetItem(3)->SetUpperCase(false);
    styles->GetItem(4)->SetUpperCase(true);
    EXPECT_EQ(memo->Reparses, 1);
    styles->EndStyleUpdate();
    EXPECT_EQ(memo->Reparses, 2);

    styles->GetItem(5)->GetFont()->SetSize(20);
    EXPECT_EQ(memo->Reparses, 2);  // monospace: fonts do not change the layout
    // In proportional mode a font size change alters the layout, so it now costs one reparse.
    memo->SetUseMonoFont(false);
    const int before = memo->Reparses;
    styles->GetItem(5)->GetFont()->SetSize(22);
    EXPECT_EQ(memo->Reparses, before + 1);
    // AddStyle sets several properties but leads to one reparse.
    styles->AddStyle("Integer", clRed, clWhite, TFontStyles{fsBold}, mcNone, false, false);
    EXPECT_EQ(memo->Reparses, before + 2);  // one reparse for the whole call
    delete memo;
}

TEST_F(GlobalEditorOptions, TheParsersUrlAttributeFollowsTheGlobalUrlStyle)
{
    TSyntaxScheme scheme;
    TSyntaxParser parser(nullptr);
    parser.SetSyntaxScheme(&scheme);
    // Once the parser follows the global options, font 12 is compared against the font of the
    // global style found by the name "Url".
    parser.SetUseGlobalOptions(true);
    TTextStyles* styles = GetMemoEnvOptions()->GetTextStyles();
    TFont* url = styles->GetItem(styles->IndexOfName("Url"))->GetFont();
    EXPECT_EQ(parser.GetFont(12)->GetColor(), url->GetColor());
    // Two changes, so that the check holds whatever colour earlier tests of
    // this process left in the global options.
    for (const TColor colour : {clFuchsia, clLime}) {
        url->SetColor(colour);
        EXPECT_EQ(parser.GetFont(12)->GetColor(), colour);
    }
}

TEST_F(GlobalEditorOptions, ApplyingReparsesOnceInProportionalMode)
{
    // The global options and the memo are both in proportional mode, so a global font size change
    // affects the memo's layout.
    GetMemoEnvOptions()->SetUseMonoFont(false);
    TCountingMemo* memo = NewObject<TCountingMemo>(nullptr);
    memo->SetUseMonoFont(false);
    // The first apply absorbs whatever already differs between the global and memo state; the
    // count is taken only after it.
    memo->ApplyGlobalOptions();
    const int before = memo->Reparses;
    GetMemoEnvOptions()->GetTextStyles()->GetItem(4)->GetFont()->SetSize(20);
    // After exactly one size change, the second apply must cost exactly one reparse.
    memo->ApplyGlobalOptions();
    EXPECT_EQ(memo->Reparses, before + 1);
    delete memo;
}
