#include "platform/system/cleanup_on_throw.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(CleanupOnThrow, RunsOnlyWhenAnExceptionLeavesTheScope)
{
    std::string trace;
    {
        const TCleanupOnThrow guard([&] { trace += "cleaned"; });
        trace += "body;";
    }
    EXPECT_EQ(trace, "body;") << "a normal exit runs nothing";

    trace.clear();
    try {
        const TCleanupOnThrow guard([&] { trace += "cleaned;"; });
        throw std::runtime_error("passed on");
    } catch (const std::runtime_error& E) {
        trace += E.what();
    }
    EXPECT_EQ(trace, "cleaned;passed on") << "the exception goes on after the clean-up";
}

// A guard made while another exception unwinds (in a destructor) runs only
// for an exception of its own scope.
TEST(CleanupOnThrow, CountsOnlyExceptionsOfItsOwnScope)
{
    std::string trace;
    struct TInDestructor {
        std::string& Trace;
        ~TInDestructor()
        {
            const TCleanupOnThrow guard([this] { Trace += "wrong;"; });
            Trace += "unwinding;";
        }
    };
    try {
        const TInDestructor during{trace};
        throw 1;
    } catch (int) {
        trace += "caught";
    }
    EXPECT_EQ(trace, "unwinding;caught");
}

// A clean-up that fails in turn (a change notice raised from EndUpdate) is
// dropped: the caller hears of the first failure, and the process does not
// end with two exceptions in flight.
TEST(CleanupOnThrow, AFailingCleanupLetsTheFirstExceptionPass)
{
    std::string trace;
    try {
        const TCleanupOnThrow guard([&] {
            trace += "cleaning;";
            throw std::logic_error("second");
        });
        throw std::runtime_error("first");
    } catch (const std::exception& E) {
        trace += E.what();
    }
    EXPECT_EQ(trace, "cleaning;first");
}

} // namespace
