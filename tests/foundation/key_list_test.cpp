#include "foundation/key_list.h"
#include "platform/system/virtual_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Word VK_K = 'K';
constexpr Word VK_B = 'B';

// Commands that write their name into a log, as bound handlers.
struct TCommands {
    std::string log;
    void CursorToLineStart() { log += "cursor;"; }
    void SelectToLineStart() { log += "select;"; }
    void DocumentStart() { log += "top;"; }
    void First() { log += "first;"; }
    void Second() { log += "second;"; }
};

template <auto Member>
TKeyHandler Cmd(TCommands& C)
{
    return TKeyHandler::Bind<Member>(&C);
}

// Presses a key through the list as the dispatcher does: the binding's
// handler runs and its StateOut becomes the state; no binding resets it.
void Press(TKeyList& List, Byte& State, Word Key, TShiftState Shift)
{
    TKeyData* data = List.FindKey(Key, Shift, State);
    if (!data) {
        State = 0;
        return;
    }
    const Byte next = data->StateOut;
    data->Handler();
    State = next;
}

} // namespace

TEST(KeyList, NewestBindingWins)
{
    TCommands c;
    TKeyList list;
    list.AddKey(VK_K, TShiftState{ssCtrl}, Cmd<&TCommands::First>(c));
    TKeyData* second = list.AddKey(VK_K, TShiftState{ssCtrl}, Cmd<&TCommands::Second>(c));
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), second);
    EXPECT_EQ(list.FindKey(VK_K, {}, 0), nullptr);
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl, ssShift}, 0), nullptr);
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl}, 1), nullptr);
}

TEST(KeyList, AnyStateBindingAppliesInEveryState)
{
    TCommands c;
    TKeyList list;
    TKeyData* any = list.AddAnyStateKey(VK_HOME, {}, Cmd<&TCommands::First>(c));
    EXPECT_EQ(any->StateIn, AnyKeyState);
    EXPECT_EQ(any->StateOut, 0);
    for (Byte state : {0, 1, 8, 254})
        EXPECT_EQ(list.FindKey(VK_HOME, {}, state), any) << int(state);
}

TEST(KeyList, PrefixStateSelectsTheSecondKey)
{
    TCommands c;
    TKeyList list;
    list.AddStateKey(VK_K, TShiftState{ssCtrl}, {}, 0, 1);
    list.AddStateKey(VK_B, TShiftState{ssCtrl}, Cmd<&TCommands::First>(c), 1, 0);
    Byte state = 0;
    Press(list, state, VK_B, TShiftState{ssCtrl});  // not bound in state 0
    EXPECT_EQ(c.log, "");
    Press(list, state, VK_K, TShiftState{ssCtrl});
    EXPECT_EQ(state, 1);
    Press(list, state, VK_B, TShiftState{ssCtrl});
    EXPECT_EQ(c.log, "first;");
    EXPECT_EQ(state, 0);
    // A key without a binding in the pending state ends the sequence.
    Press(list, state, VK_K, TShiftState{ssCtrl});
    Press(list, state, VK_HOME, {});
    EXPECT_EQ(state, 0);
    Press(list, state, VK_B, TShiftState{ssCtrl});
    EXPECT_EQ(c.log, "first;");
}

// An older "any state" binding found in one state must not shadow a newer
// state-specific binding of the same key in another state: in a Brief-like
// map a second Shift+Home still selects.
TEST(KeyList, LookupCacheNeverHidesANewerBinding)
{
    TCommands c;
    TKeyList list;
    list.AddAnyStateKey(VK_HOME, TShiftState{ssShift}, Cmd<&TCommands::CursorToLineStart>(c));
    list.AddKey(VK_HOME, TShiftState{ssShift}, Cmd<&TCommands::SelectToLineStart>(c));
    list.AddStateKey(VK_HOME, {}, Cmd<&TCommands::CursorToLineStart>(c), 0, 8);
    list.AddStateKey(VK_HOME, {}, Cmd<&TCommands::DocumentStart>(c), 8, 0);

    Byte state = 0;
    Press(list, state, VK_HOME, {});
    EXPECT_EQ(state, 8);
    Press(list, state, VK_HOME, TShiftState{ssShift});
    Press(list, state, VK_HOME, TShiftState{ssShift});
    EXPECT_EQ(c.log, "cursor;cursor;select;");
    EXPECT_EQ(state, 0);
}

TEST(KeyList, ChangesClearTheCache)
{
    TCommands c;
    TKeyList list;
    list.AddKey(VK_K, TShiftState{ssCtrl}, Cmd<&TCommands::First>(c));
    ASSERT_NE(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), nullptr);
    TKeyData* newer = list.AddKey(VK_K, TShiftState{ssCtrl}, Cmd<&TCommands::Second>(c));
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), newer);
    list.Delete(1);
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), list.GetItem(0));
    list.Clear();
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), nullptr);

    // Inside an update, a freed binding is never answered from the cache.
    list.AddKey(VK_K, TShiftState{ssCtrl}, Cmd<&TCommands::First>(c));
    ASSERT_NE(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), nullptr);
    list.BeginUpdate();
    list.Delete(0);
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl}, 0), nullptr);
    list.EndUpdate();
}

TEST(KeyList, AssignCopiesTheBinding)
{
    TCommands c;
    TKeyList list;
    TKeyData* from = list.AddStateKey(VK_K, TShiftState{ssCtrl, ssAlt}, Cmd<&TCommands::Second>(c), 3, 4);
    TKeyData* to = list.AddKey(VK_B, {}, {});
    ASSERT_EQ(list.FindKey(VK_B, {}, 0), to);
    to->Assign(from);
    EXPECT_EQ(to->StateIn, 3);
    EXPECT_EQ(to->StateOut, 4);
    EXPECT_EQ(to->Key, VK_K);
    EXPECT_TRUE((to->Shift == TShiftState{ssCtrl, ssAlt}));
    EXPECT_TRUE(to->Handler == from->Handler);
    EXPECT_EQ(list.FindKey(VK_B, {}, 0), nullptr);
    EXPECT_EQ(list.FindKey(VK_K, TShiftState{ssCtrl, ssAlt}, 3), to);
}
