/*
 * Binds a TDCMemo to outside TMemoSource objects and back to its internal source, checking that
 * each source's cursor, top line and left column come back from the position store, that freeing
 * the bound source falls back to the internal one, and that only the focused, active view of a
 * shared source gets OnNavigate, centres on bookmarks and owns the caret.
 */
#include "tests/editor/memo_view_fixture.h"

#include "editor/memo_position_store.h"
#include "platform/system/caret.h"

namespace {

struct Binding : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TMemoSource* A = NewObject<TMemoSource>(Form.get());
    TMemoSource* B = NewObject<TMemoSource>(Form.get());
    int Notices = 0;
    int Changes = 0;
    std::vector<UInt64> States;

    // Counts each state notice and keeps its raw bits in order, so a test can compare the exact
    // sequence one focus change fires.
    void Counted(TObject*, TMemoStates S) { ++Notices, States.push_back(S.Bits()); }
    void Changed(TObject*) { ++Changes; }

    void SetUp() override
    {
        A->GetLines()->SetText(Numbered(100));
        B->GetLines()->SetText("bee\n");
        Memo->OnStateChange = TStateChangeEvent::Bind<&Binding::Counted>(this);
        Memo->OnChange = TNotifyEvent::Bind<&Binding::Changed>(this);
    }
};

TEST_F(Binding, InternalExternalSameTwiceAndNil)
{
    Memo->GetLines()->SetText("own\n");
    Memo->SetMemoSource(A);
    EXPECT_EQ(Memo->GetTextSource(), A);
    EXPECT_EQ(Memo->GetLines()->GetText().substr(0, 6), "line 0");
    const int before = Notices;
    Memo->SetMemoSource(A);
    EXPECT_EQ(Notices, before) << "binding the same source again is a no-op";
    Memo->SetMemoSource(nullptr);
    EXPECT_EQ(Memo->GetTextSource(), Memo->GetInternalSource());
    // The memo's own text stayed in the internal source while A was bound; GetText gives it back
    // without the final line break.
    EXPECT_EQ(Memo->GetLines()->GetText(), "own");
}

TEST_F(Binding, PositionsComeBackWhenASourceIsBoundAgain)
{
    Memo->SetMemoSource(A);
    A->SetCursorPos(At(3, 50));
    Memo->SetTopLine(40);
    Memo->SetLeftColumn(2);
    // Leaving A stores its cursor, top line and left column; binding A again restores all three.
    Memo->SetMemoSource(B);
    EXPECT_EQ(B->GetCursor(), At(0, 0)) << "B was never shown: nothing to restore";
    Memo->SetMemoSource(A);
    EXPECT_EQ(A->GetCursor(), At(3, 50));
    EXPECT_EQ(Memo->GetTopLine(), 40);
    EXPECT_EQ(Memo->GetLeftColumn(), 2);
}

TEST_F(Binding, FreeingTheBoundSourceReturnsToTheInternalOne)
{
    Show();
    Memo->SetMemoSource(A);
    Focus(Memo);
    // Deleting the bound source unbinds it by itself; typing then reaches the internal source,
    // with one OnChange per typed character, two for "xy".
    delete A;
    A = nullptr;
    EXPECT_EQ(Memo->GetMemoSource(), nullptr);
    const int changes = Changes;
    UiDriver::Type("xy");
    EXPECT_EQ(Memo->GetInternalSource()->GetLines()->GetText(), "xy") << "the key list reaches the internal source";
    EXPECT_EQ(Changes, changes + 2) << "the internal source's notices reach the view";
    UiDriver::Press("Backspace");
    EXPECT_EQ(Memo->GetInternalSource()->GetLines()->GetText(), "x");
}

// A view leaving a source keeps another focused view active there with its OnNavigate; only
// leaving as the active view clears both, as the next test shows.
TEST_F(Binding, LeavingASourceKeepsAnotherActiveViewsHandlers)
{
    Show();
    TDCMemo* other = AddMemo(160);
    other->SetMemoSource(A);
    Memo->SetMemoSource(A);
    Focus(other);
    ASSERT_EQ(A->GetActiveMemo(), other);
    Memo->SetMemoSource(B);
    EXPECT_EQ(A->GetActiveMemo(), other);
    EXPECT_TRUE(A->OnNavigate) << "the focused view keeps its display-row moves";
}

TEST_F(Binding, LeavingTheSourceAsItsActiveViewClearsIt)
{
    Memo->SetMemoSource(A);
    ASSERT_EQ(A->GetActiveMemo(), Memo);
    Memo->SetMemoSource(B);
    EXPECT_EQ(A->GetActiveMemo(), nullptr);
    EXPECT_FALSE(A->OnNavigate);
}

// The cursor moves while the memo has no window handle; showing and focusing must not reset it.
TEST_F(Binding, AMoveBeforeTheWindowExistsSurvivesTheFocus)
{
    Memo->SetMemoSource(A);
    ASSERT_FALSE(Memo->HandleAllocated());
    A->SetCursorPos(At(2, 7));
    Show();
    Focus(Memo);
    EXPECT_EQ(A->GetCursor(), At(2, 7));
}

TEST_F(Binding, AFreedSourceLeavesNoStoredPosition)
{
    // Has no owner, so only the test deletes it; the store keeps an entry after unbinding and must
    // drop it on the free, and gone keeps just the address for that lookup.
    auto* loose = NewObject<TMemoSource>(nullptr);
    loose->GetLines()->SetText(Numbered(30));
    Memo->SetMemoSource(loose);
    loose->SetCursorPos(At(1, 20));
    Memo->SetMemoSource(nullptr);
    ASSERT_NE(Memo->GetPositionStore()->Find(loose), nullptr);
    const TCustomMemoSource* gone = loose;
    delete loose;
    EXPECT_EQ(Memo->GetPositionStore()->Find(gone), nullptr);
}

TEST_F(Binding, EachViewRestoresItsOwnCursorWhenFocused)
{
    Show();
    TDCMemo* other = AddMemo(160);
    Memo->SetMemoSource(A);
    other->SetMemoSource(A);
    Focus(Memo);
    A->SetCursorPos(At(0, 2));
    Focus(other);
    A->SetCursorPos(At(4, 5));
    Focus(Memo);
    EXPECT_EQ(A->GetCursor(), At(0, 2));
    Focus(other);
    EXPECT_EQ(A->GetCursor(), At(4, 5));
}

TEST_F(Binding, OnlyTheActiveViewCentresOnABookmark)
{
    Show();
    TDCMemo* other = AddMemo(160);
    Memo->SetMemoSource(A);
    other->SetMemoSource(A);
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moCenterOnBookmark});
    other->SetOptions(other->GetOptions() + TMemoOptions{moCenterOnBookmark});
    Focus(Memo);
    A->SetCursorPos(At(0, 80));
    A->SetBookmark(1);
    A->SetCursorPos(At(0, 0));
    const Integer otherTop = other->GetTopLine();
    A->GotoBookmark(1);
    // Centring puts the bookmark's line mid-page: with a 20-row page the top line becomes 80 - 10
    // = 70.
    EXPECT_EQ(Memo->GetTopLine(), 80 - Memo->GetPageSize() / 2);
    EXPECT_EQ(other->GetTopLine(), otherTop) << "an unfocused view does not scroll";
}

TEST_F(Binding, FocusFiresTheStatusStatesAndOwnsTheCaret)
{
    Show();
    TDCMemo* other = AddMemo(160);
    Focus(other);
    States.clear();
    Focus(Memo);
    ASSERT_FALSE(States.empty());
    EXPECT_EQ(States.back(), 0x171u);
    TCaretState caret = GetCaretState();
    EXPECT_TRUE(caret.Exists);
    EXPECT_EQ(caret.Owner, Memo->GetHandle());
    Focus(other);
    States.clear();
    Focus(Memo);
    EXPECT_EQ(States, std::vector<UInt64>{0x171u}) << "also when nothing changed";
    Focus(other);
    caret = GetCaretState();
    EXPECT_EQ(caret.Owner, other->GetHandle()) << "the caret left with the focus";
    // Losing focus leaves the memo active on its internal source but clears that source's
    // OnNavigate.
    EXPECT_TRUE(Memo->GetInternalSource()->GetActiveMemo() == Memo) << "an unfocused active view stays active";
    EXPECT_FALSE(Memo->GetInternalSource()->OnNavigate);
}

TEST_F(Binding, OnChangeNeedsAWindow)
{
    Memo->GetLines()->SetText("a\n");
    EXPECT_EQ(Changes, 0);
    Show();
    Memo->GetLines()->SetText("b\n");
    EXPECT_GT(Changes, 0);
}

} // namespace
