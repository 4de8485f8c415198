// A found text scrolled into view moves the modeless find-and-replace form
// out of its way, when the form works on the memo's source.
#include "tests/editor/memo_view_fixture.h"

#include "textsource/search_dialog_startup.h"
#include "textsource/search_options.h"
#include "textsource/search_replace_form.h"

namespace {

// Two memos, each on its own source, so that the form working on A can be told apart from the form
// working on B.
struct FoundText : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TDCMemo* Other = AddMemo(160);
    TMemoSource* A = NewObject<TMemoSource>(Form.get());
    TMemoSource* B = NewObject<TMemoSource>(Form.get());
    TFrmSearRepl* Search = nullptr;

    void SetUp() override
    {
        // The search dialogs are installed before the form is created. TearDown undoes this in
        // reverse order: it deletes the form, clears the dialog source, then uninstalls.
        InstallSearchDialogs();
        A->GetLines()->SetText(Numbered(100));
        B->GetLines()->SetText(Numbered(100));
        Memo->SetMemoSource(A);
        Other->SetMemoSource(B);
        Show();
        // Focusing Memo makes A the dialog source, which the first test checks.
        Focus(Memo);
        Search = static_cast<TFrmSearRepl*>(A->CreateSearchReplaceForm());
        Search->Show();
        UiDriver::Pump();
        TSearchOptions& o = *GlobalSearchOptions();
        o.SetTextToFind("line 50");
        o.SetDirection(sdForward);
        o.SetOrigin(soEntireScope);
        o.SetScope(ssGlobal);
    }
    void TearDown() override
    {
        delete SearchReplaceForm();
        TCustomMemoSource::SetDialogSource(nullptr);
        UninstallSearchDialogs();
    }
    // The form laid over the memo's middle rows.
    void CoverTheMemo()
    {
        const TPoint origin = Memo->ClientToScreen(TPoint{0, 0});
        // Moves the form to the memo's top-left corner plus 30 pixels down, keeping its size.
        Search->SetBounds(origin.X, origin.Y + 30, Search->GetWidth(), Search->GetHeight());
    }
};

} // namespace

TEST_F(FoundText, TheFormLeavesTheFoundTextOfItsSource)
{
    EXPECT_EQ(TCustomMemoSource::GetDialogSource(), A) << "the focused memo's source";
    CoverTheMemo();
    const TRect before = Search->GetBoundsRect();
    ASSERT_TRUE(A->FindNext());
    UiDriver::Pump();
    const TRect found = A->GetFoundRect();
    const TPoint from =
        Memo->ClientToScreen(Memo->TextToClient(TTextPos{TDisplayColumn(found.Left), found.Top}));
    const TPoint to =
        Memo->ClientToScreen(Memo->TextToClient(TTextPos{TDisplayColumn(found.Right), found.Bottom}));
    // Precondition: the form's vertical span overlapped the found text's span before the find.
    // Without this overlap the next check would prove nothing.
    ASSERT_TRUE(before.Top < to.Y && from.Y < before.Bottom) << "the form covered the text where it was shown";
    const TRect moved = Search->GetBoundsRect();
    // After the find, the form must lie wholly below or wholly above the found text.
    EXPECT_TRUE(moved.Top >= to.Y || moved.Bottom <= from.Y)
        << "form " << moved.Top << ".." << moved.Bottom << ", text " << from.Y << ".." << to.Y;
}

TEST_F(FoundText, AnotherSourcesFindLeavesTheFormWhereItIs)
{
    // With the dialog pointed at B, a find in A must leave the form's top where it was.
    TCustomMemoSource::SetDialogSource(B); // the form works on the other source
    CoverTheMemo();
    const int top = Search->GetTop();
    ASSERT_TRUE(A->FindNext());
    UiDriver::Pump();
    EXPECT_EQ(Search->GetTop(), top);
}
