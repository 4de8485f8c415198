/*
 * Tests two pieces of modal bookkeeping. Handlers pushed by TModalHandlerScope objects are asked
 * newest first by RunModalHandler, which stops at the first that answers and returns false when
 * none does. Forms nobody answered are kept by ReportUnansweredModal in a list read by
 * GetUnansweredModals, and are also passed to a reporter callback while one is set.
 */
#include "platform/system/modal.h"

#include <gtest/gtest.h>

namespace {

// Records each form it is asked about and answers with its Answers flag.
struct Answerer {
    bool Answers;
    std::vector<HWND> Asked;
    static bool Fn(void* c, HWND form) noexcept
    {
        auto* self = static_cast<Answerer*>(c);
        self->Asked.push_back(form);
        return self->Answers;
    }
};

TEST(Modal, HandlersAreAskedNewestFirstUntilOneAnswers)
{
    Answerer older{true, {}}, newer{false, {}};
    // With no handlers installed nothing can answer.
    EXPECT_FALSE(RunModalHandler(1));
    {
        TModalHandlerScope a(&Answerer::Fn, &older);
        TModalHandlerScope b(&Answerer::Fn, &newer);
        // The newer handler declines, so the older one is asked as well and answers.
        EXPECT_TRUE(RunModalHandler(42));
        EXPECT_EQ(newer.Asked, std::vector<HWND>{42});
        EXPECT_EQ(older.Asked, std::vector<HWND>{42});
        newer.Answers = true;
        EXPECT_TRUE(RunModalHandler(43));
        // Once the newer one answers, the older one is not asked again and its count stays at 1.
        EXPECT_EQ(older.Asked.size(), 1u);
    }
    // Both scopes have ended, so their handlers are gone.
    EXPECT_FALSE(RunModalHandler(44));
}

TEST(Modal, UnansweredFormsAreRecordedAndReported)
{
    struct Sink {
        std::vector<std::string> Texts;
        static void Fn(void* c, const TModalRecord& r) noexcept { static_cast<Sink*>(c)->Texts.push_back(r.Text); }
    } sink;
    // The list is shared, so it is cleared before the test counts its entries.
    ClearUnansweredModals();
    SetUnansweredModalReporter(&Sink::Fn, &sink);
    ReportUnansweredModal(TModalRecord{"TMessageForm", "Error", "Cannot read the scheme"});
    SetUnansweredModalReporter(nullptr, nullptr);
    // No reporter is set now, yet the record is still kept in the list.
    ReportUnansweredModal(TModalRecord{"TForm", "Options", ""});
    EXPECT_EQ(sink.Texts, std::vector<std::string>{"Cannot read the scheme"});
    const std::vector<TModalRecord> all = GetUnansweredModals();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].ClassName, "TMessageForm");
    EXPECT_EQ(all[0].Caption, "Error");
    EXPECT_EQ(all[1].Caption, "Options");
    ClearUnansweredModals();
    EXPECT_TRUE(GetUnansweredModals().empty());
}

} // namespace
