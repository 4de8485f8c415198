/*
 * Exercises the command launcher's table of named handlers. Names match without regard to case,
 * and the first registration of a name is kept. Parameters and buffer size pass through to the
 * handler, and an exception thrown by a handler becomes a 0 result. A state query first presets
 * enabled and visible on, checked off and both texts empty, then lets an optional state routine
 * change them. The launcher and the process counter both answer 0 to reference counting.
 */
#include "host/command_launcher.h"
#include "host/process_control.h"

#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CommandLauncher, FirstRegistrationOfANameWinsWhateverItsCase)
{
    TCommandLauncher launcher;
    std::string ran;
    launcher.RegisterCommand("ViewError", [&](IServerView*, char*, Integer) { ran += "first;"; return 7; });
    // This name differs from the first only by case, so it counts as a duplicate and its handler
    // never runs.
    launcher.RegisterCommand("viewerror", [&](IServerView*, char*, Integer) { ran += "second;"; return 8; });
    EXPECT_EQ(launcher.LaunchCommand("VIEWERROR", nullptr, 0, nullptr), 7);
    EXPECT_EQ(launcher.LaunchCommand("viewError", nullptr, 0, nullptr), 7);
    EXPECT_EQ(ran, "first;first;");
    // A name that only starts with a registered one does not match. Unknown names and null both
    // give 0 without calling any handler.
    EXPECT_EQ(launcher.LaunchCommand("ViewErrors", nullptr, 0, nullptr), 0);
    EXPECT_EQ(launcher.LaunchCommand(nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(ran, "first;first;");
}

TEST(CommandLauncher, FindsEveryNameOfAnUnorderedRegistration)
{
    // Mixed case, an underscore, digits and no particular order all go into the table.
    const std::vector<std::string> names = {"Zeta", "alpha", "Mid", "ShowSimulatorErrors", "b_2", "B1", "viewerror"};
    TCommandLauncher launcher;
    for (std::size_t i = 0; i < names.size(); ++i)
        launcher.RegisterCommand(names[i], [i](IServerView*, char*, Integer) { return Integer(i + 1); });
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string upper = names[i];
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Each upper-cased name must reach the handler registered at its index, which returns
        // index + 1. For example, "Mid" at index 2 returns 3.
        EXPECT_EQ(launcher.LaunchCommand(upper.c_str(), nullptr, 0, nullptr), Integer(i + 1)) << names[i];
    }
}

TEST(CommandLauncher, PassesParametersAndNeverLetsAnExceptionOut)
{
    TCommandLauncher launcher;
    launcher.RegisterCommand("Size", [](IServerView*, char* Parameters, Integer BufferSize) {
        // Returns the buffer size only when the text starts with 'A', so a result of 16 proves
        // both the text and the size arrived.
        return Parameters && Parameters[0] == 'A' ? BufferSize : -1;
    });
    launcher.RegisterCommand("Throw", [](IServerView*, char*, Integer) -> Integer { throw EListError("boom"); });
    launcher.RegisterCommand("ThrowOther", [](IServerView*, char*, Integer) -> Integer { throw 42; });
    char buffer[16] = "A=1";
    // sizeof buffer is 16, and lower-case "size" still matches "Size".
    EXPECT_EQ(launcher.LaunchCommand("size", buffer, sizeof buffer, nullptr), 16);
    // A library exception and a thrown int both come back as 0.
    EXPECT_EQ(launcher.LaunchCommand("Throw", buffer, sizeof buffer, nullptr), 0);
    EXPECT_EQ(launcher.LaunchCommand("ThrowOther", buffer, sizeof buffer, nullptr), 0);
}

TEST(CommandLauncher, StateIsPresetThenLeftToTheStateRoutine)
{
    TCommandLauncher launcher;
    launcher.RegisterCommand("Plain", [](IServerView*, char*, Integer) { return 0; });
    launcher.RegisterCommand("Checked", [](IServerView*, char*, Integer) { return 0; },
                             [](IServerView*, const char*, LongBool& Enabled, LongBool& Checked, LongBool&) {
                                 Enabled = LongFalse;
                                 Checked = LongTrue;
                             });
    struct Row {
        const char* name;
        LongBool enabled, checked, visible;
    };
    // An unregistered name gets the same defaults as a command without a state routine. The
    // routine of "Checked" overrides enabled and checked but leaves visible at its preset true.
    const Row rows[] = {
        {"Plain", LongTrue, LongFalse, LongTrue},
        {"unknown", LongTrue, LongFalse, LongTrue},
        {"CHECKED", LongFalse, LongTrue, LongTrue},
    };
    for (const Row& row : rows) {
        // Every output is seeded with 5 and each text with non-empty letters, so each expectation
        // proves the value was written.
        LongBool enabled = 5, checked = 5, visible = 5;
        char text1[4] = "abc", text2[4] = "xyz";
        launcher.GetCommandState(row.name, "", nullptr, enabled, checked, visible, text1, text2);
        EXPECT_EQ(enabled, row.enabled) << row.name;
        EXPECT_EQ(checked, row.checked) << row.name;
        EXPECT_EQ(visible, row.visible) << row.name;
        EXPECT_STREQ(text1, "");
        EXPECT_STREQ(text2, "");
    }
}

TEST(CommandLauncher, LauncherAndCounterAreNotCounted)
{
    TCommandLauncher launcher;
    TProcessControl control;
    for (int i = 0; i < 3; ++i) {
        // All three calls answer 0 on every round, since these objects live on the stack and are
        // not counted.
        EXPECT_EQ(launcher.AddRef(), 0);
        EXPECT_EQ(launcher.Release(), 0);
        EXPECT_EQ(control.Release(), 0);
    }
    void* found = nullptr;
    // For its own interface the launcher hands back its ICommandLauncher pointer. For one it
    // lacks, it answers E_NOINTERFACE and nulls the out pointer.
    EXPECT_EQ(launcher.QueryInterface(ICommandLauncher::IID, &found), S_OK);
    EXPECT_EQ(found, static_cast<ICommandLauncher*>(&launcher));
    EXPECT_EQ(launcher.QueryInterface(IProcessControl::IID, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);

    // A leave with no matching enter takes the count to -1; it is not clamped at zero.
    control.LeaveProcess(nullptr, 0);
    EXPECT_EQ(control.GetNestingCount(), -1);
    control.SetNestingCount(0);
    // Starting from 0, two enters and one leave give 1.
    control.EnterProcess(nullptr, 9);
    control.EnterProcess(nullptr, 9);
    control.LeaveProcess(nullptr, 9);
    EXPECT_EQ(control.GetNestingCount(), 1);
}
