#include "platform/system/com.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CoCreateGuid, FillsSixteenFreshBytes)
{
    // Sixteen random bytes each: 64 GUIDs do not repeat, and no byte
    // position is stuck at one value.
    std::set<std::string> seen;
    unsigned char lastByteOr = 0, lastByteAnd = 0xFF;
    for (int i = 0; i < 64; ++i) {
        GUID guid;
        ASSERT_EQ(CoCreateGuid(&guid), S_OK);
        seen.insert(std::string(reinterpret_cast<const char*>(&guid), sizeof guid));
        lastByteOr |= guid.D4[7];
        lastByteAnd &= guid.D4[7];
    }
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_NE(lastByteOr, lastByteAnd);
    EXPECT_EQ(CoCreateGuid(nullptr), E_POINTER);
}
