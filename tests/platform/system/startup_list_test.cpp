/*
 * Tests TStartupList, which runs named start-up steps in the order added and their shutdown steps
 * newest first. It collects each exception a step throws as "name: description" in Failures. The
 * Journal helper builds steps that write a line to a shared list, or write one and then throw.
 * Each test then compares the order of the lines with what the list should have run.
 */
#include "platform/system/startup_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Journal {
    std::vector<std::string> Lines;

    TStartupList::TStep Note(std::string Text)
    {
        // The step captures this, so the Journal must outlive every call the list makes.
        return [this, Text] { Lines.push_back(Text); };
    }
    TStartupList::TStep Fail(std::string Text)
    {
        return [this, Text] {
            Lines.push_back(Text);
            throw std::runtime_error(Text + " failed");
        };
    }
};

TEST(StartupList, StepsStartInOrderAndStopNewestFirst)
{
    Journal J;
    TStartupList List;
    List.Add("parse cache", J.Note("init 1"), J.Note("fini 1"));
    // A null shutdown step is skipped, and the second Finalize runs nothing more.
    List.Add("client binding", J.Note("init 2"), nullptr);
    List.Add("key mappings", J.Note("init 3"), J.Note("fini 3"));
    ASSERT_TRUE(List.Initialize());
    List.Finalize();
    List.Finalize();
    EXPECT_EQ(J.Lines, (std::vector<std::string>{"init 1", "init 2", "init 3", "fini 3", "fini 1"}));
    EXPECT_TRUE(List.Failures().empty());
}

TEST(StartupList, AFailingShutDownStepDoesNotStopTheOthers)
{
    Journal J;
    TStartupList List;
    List.Add("one", nullptr, J.Note("fini 1"));
    // The throwing step's message is recorded under its name, and the steps after it in shutdown
    // order still run.
    List.Add("two", nullptr, J.Fail("fini 2"));
    List.Add("three", nullptr, J.Note("fini 3"));
    ASSERT_TRUE(List.Initialize());
    List.Finalize();
    EXPECT_EQ(J.Lines, (std::vector<std::string>{"fini 3", "fini 2", "fini 1"}));
    EXPECT_EQ(List.Failures(), std::vector<std::string>{"two: fini 2 failed"});
}

TEST(StartupList, AFailingStartUpStepShutsDownWhatHadStarted)
{
    Journal J;
    TStartupList List;
    List.Add("one", J.Note("init 1"), J.Note("fini 1"));
    List.Add("two", J.Fail("init 2"), J.Note("fini 2"));
    List.Add("three", J.Note("init 3"), J.Note("fini 3"));
    // Step three never starts. After the failure and the Finalize call, only step one's shutdown
    // has run, since the failed step two and the unstarted step three never started.
    EXPECT_FALSE(List.Initialize());
    List.Finalize();
    EXPECT_EQ(J.Lines, (std::vector<std::string>{"init 1", "init 2", "fini 1"}));
    EXPECT_EQ(List.Failures(), std::vector<std::string>{"two: init 2 failed"});
}

TEST(StartupList, TheOwnerDescribesItsOwnExceptions)
{
    struct Custom {
        const char* Text;
    };
    // The describer runs while an exception is being handled; the bare throw rethrows it so its
    // type can be caught. Without a describer, an exception of another type, such as an int, is
    // reported as "unknown exception".
    TStartupList List([] {
        try {
            throw;
        } catch (const Custom& C) {
            return std::string(C.Text);
        }
    });
    List.Add("custom", [] { throw Custom{"described"}; }, nullptr);
    EXPECT_FALSE(List.Initialize());
    EXPECT_EQ(List.Failures(), std::vector<std::string>{"custom: described"});

    TStartupList Plain;
    Plain.Add("other", [] { throw 42; }, nullptr);
    EXPECT_FALSE(Plain.Initialize());
    EXPECT_EQ(Plain.Failures(), std::vector<std::string>{"other: unknown exception"});
}

} // namespace
