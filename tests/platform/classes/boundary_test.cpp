/*
 * Guarded runs a callable and turns any exception it throws, standard or not, into the failure
 * value passed first; without an exception the callable's own result comes back.
 */
#include "platform/classes/boundary.h"
#include "platform/classes/exception.h"
#include "platform/classes/types.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Boundary, EveryExceptionBecomesTheFailureValue)
{
    EXPECT_EQ(Guarded(LongFalse, [] { return LongTrue; }), LongTrue);
    EXPECT_EQ(Guarded(LongFalse, []() -> LongBool { throw EListError("x"); }), LongFalse);
    EXPECT_EQ(Guarded(-1, []() -> int { throw std::runtime_error("x"); }), -1);
    // Even a thrown int is caught.
    EXPECT_EQ(Guarded(static_cast<const char*>(nullptr), []() -> const char* { throw 42; }), nullptr);

    int ran = 0;
    // The form without a failure value returns true on success, false on any exception.
    EXPECT_TRUE(Guarded([&] { ++ran; }));
    EXPECT_FALSE(Guarded([&] {
        ++ran;
        throw EAbort("");
    }));
    EXPECT_EQ(ran, 2);
}
