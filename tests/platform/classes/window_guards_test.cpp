// The window-state guards put back what they changed when their scope ends,
// also when an exception leaves it, and nested swaps unwind in order.
#include "platform/classes/window_guards.h"

#include "platform/classes/exception.h"
#include "platform/classes/form.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two forms provide windows to swap in, and Hidden records the application window before any swap
// so the tests can check that it comes back.
struct WindowGuards : ::testing::Test {
    std::unique_ptr<TForm> Outer = std::make_unique<TForm>(nullptr);
    std::unique_ptr<TForm> Inner = std::make_unique<TForm>(nullptr);
    HWND Hidden = Application->GetHandle();
};

TEST_F(WindowGuards, TheApplicationWindowIsSwappedForTheScopeAndBackAfterAThrow)
{
    try {
        // Each guard puts back the window that was current when it was made. So the end of the
        // inner guard returns the application to Outer, not to Hidden.
        const TApplicationHandleSwap outer(Outer->GetHandle());
        EXPECT_EQ(Application->GetHandle(), Outer->GetHandle());
        {
            const TApplicationHandleSwap inner(Inner->GetHandle());
            EXPECT_EQ(Application->GetHandle(), Inner->GetHandle());
        }
        EXPECT_EQ(Application->GetHandle(), Outer->GetHandle());
        throw Exception("from inside");
    } catch (const Exception&) {
    }
    EXPECT_EQ(Application->GetHandle(), Hidden);
    // The saved window must still exist, not just match the recorded handle.
    EXPECT_TRUE(IsWindow(Hidden));
}

TEST_F(WindowGuards, AFormMadeWhileSwappedBelongsToTheStandInWindow)
{
    const TApplicationHandleSwap swap(Outer->GetHandle());
    TForm made(nullptr);
    // The owner a new form gets follows the application handle at the time the form is created.
    EXPECT_EQ(GetWindowOwner(made.GetHandle()), Outer->GetHandle());
}

TEST_F(WindowGuards, ADisabledWindowIsEnabledAgainAfterAThrow)
{
    const HWND h = Outer->GetHandle();
    try {
        const TWindowDisabled disabled(h);
        EXPECT_FALSE(IsWindowEnabled(h));
        throw Exception("from inside");
    } catch (const Exception&) {
    }
    EXPECT_TRUE(IsWindowEnabled(h));
}

} // namespace
