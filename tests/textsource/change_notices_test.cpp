// A view that fails to take a change notice keeps none of the others from
// it: every view hears of the change, and whoever made the change (an
// edit, an undo, a redo, a replace-all) hears of the failure.
#include "search_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

class TNoticeTaker : public TComponent {
public:
    explicit TNoticeTaker(bool Fails) : TComponent(nullptr), Fails(Fails) {}
    void Changed(TObject*, Integer, Integer)
    {
        ++Notices;
        if (Fails)
            throw std::runtime_error("the view failed");
    }
    TNotifierProc Proc() { return TNotifierProc::Bind<&TNoticeTaker::Changed>(this); }
    const bool Fails;
    int Notices = 0;
};

struct TNoticeRow {
    const char* Name;
    std::function<void(TTestSource&)> Before, Change;
    std::string Text;
};

class FailingView : public SearchTest, public ::testing::WithParamInterface<TNoticeRow> {};

TEST_P(FailingView, EveryViewHearsOfTheChangeAndTheCallerOfTheFailure)
{
    const TNoticeRow& row = GetParam();
    Load("a a");
    Source.SetCursorPos(At(3, 0));
    if (row.Before)
        row.Before(Source);
    // Told newest first: the failing view stands between the other two.
    TNoticeTaker older(false), failing(true), newer(false);
    for (TNoticeTaker* view : {&older, &failing, &newer})
        Source.AddNotifier(false, view->Proc());
    EXPECT_THROW(row.Change(Source), std::runtime_error);
    // Undoing back to the text as loaded also tells of Modified cleared.
    EXPECT_GE(newer.Notices, 1);
    EXPECT_EQ(failing.Notices, newer.Notices);
    EXPECT_EQ(older.Notices, newer.Notices);
    EXPECT_EQ(Source.GetUpdateCount(), 0);
    EXPECT_EQ(Joined(Source), row.Text);
    EXPECT_EQ(Source.GetModified(), row.Text != "a a");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FailingView,
    ::testing::Values(
        TNoticeRow{"Typing", nullptr, [](TTestSource& S) { Type(S, "z"); }, "a az"},
        TNoticeRow{"Undo", [](TTestSource& S) { Type(S, "z"); }, [](TTestSource& S) { S.Undo(); }, "a a"},
        TNoticeRow{"Redo",
                   [](TTestSource& S) {
                       Type(S, "z");
                       S.Undo();
                   },
                   [](TTestSource& S) { S.Redo(); }, "a az"},
        TNoticeRow{"ReplaceAll",
                   [](TTestSource&) {
                       TSearchOptions& options = *GlobalSearchOptions();
                       options.SetTextToFind("a");
                       options.SetReplaceWith("bc");
                       options.SetReplaceAll(true);
                       options.SetPromptOnReplace(false);
                   },
                   [](TTestSource& S) { S.ReplaceText(); }, "bc bc"}),
    [](const ::testing::TestParamInfo<TNoticeRow>& Info) { return std::string(Info.param.Name); });

} // namespace
