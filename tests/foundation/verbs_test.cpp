/*
 * Checks that registering verbs stores each one as an object parameter and that verb broadcasts
 * follow a nested update count. Listeners hear one begin, one end and one change per outermost
 * update, and a bare change when no update is open.
 */
#include "foundation/verbs.h"

#include "foundation/broadcast.h"
#include "foundation/object_params.h"
#include "tests/support/scoped_params.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hears the broadcasts while it lives.
class TVerbListener : public TObject {
public:
    // The listener hears only between its construction and destruction, so each test's listener
    // gets only that test's broadcasts.
    TVerbListener() { AddBroadcastListener(this); }
    ~TVerbListener() override { RemoveBroadcastListener(this); }

    void Dispatch(TMessage& Msg) override { Heard.push_back(Msg.Msg); }

    std::vector<Cardinal> Heard;
};

int StateOfOpen() { return 1; }
void RunOpen() {}
void RunSave() {}

} // namespace

TEST(Verbs, RegisterVerbsBroadcastsOncePerUpdate)
{
    const ScopedObjectParams Registry;
    TVerbListener listener;
    // A verb may lack either procedure, or both, and is still registered; all three come back in
    // registration order.
    RegisterVerbs({
        {"Open", TParamProc("StateOfOpen", &StateOfOpen), TParamProc("RunOpen", &RunOpen)},
        {"Save", {}, TParamProc("RunSave", &RunSave)},
        {"Close", {}, {}},
    });
    EXPECT_EQ(listener.Heard,
              (std::vector<Cardinal>{CM_VERBUPDATEBEGAN, CM_VERBUPDATEENDED, CM_VERBSCHANGED}));

    std::vector<TObjectParamListItem*> verbs;
    FindObjectParams(TVerbObject::StaticClass(), {}, &verbs, crSameClass, 0, {});
    ASSERT_EQ(verbs.size(), 3u);
    EXPECT_EQ(GetObjectParam(verbs[0], "Verb.Name").AsVariant()->AsString(), "Open");
    EXPECT_EQ(GetObjectParam(verbs[0], "Verb.GetState").AsProc()->As<int()>(), &StateOfOpen);
    EXPECT_EQ(GetObjectParam(verbs[1], "Verb.Execute").AsProc()->As<void()>(), &RunSave);
    EXPECT_EQ(GetObjectParam(verbs[2], "Verb.Name").AsVariant()->AsString(), "Close");
}

TEST(Verbs, NestedUpdatesBroadcastAtTheOutermostLevel)
{
    const ScopedObjectParams Registry;
    TVerbListener listener;
    RegisterVerb("Alone", {}, {});
    // Outside an update, a single registration sends only the change notice, with no begin or end.
    EXPECT_EQ(listener.Heard, (std::vector<Cardinal>{CM_VERBSCHANGED}));

    listener.Heard.clear();
    BeginVerbUpdate();
    BeginVerbUpdate();
    // The change is held back while any update is open, and the inner Begin and End send nothing
    // of their own.
    VerbsChanged();
    EndVerbUpdate();
    EXPECT_EQ(listener.Heard, (std::vector<Cardinal>{CM_VERBUPDATEBEGAN}));
    EndVerbUpdate();
    EndVerbUpdate();  // unbalanced: nothing
    EXPECT_EQ(listener.Heard,
              (std::vector<Cardinal>{CM_VERBUPDATEBEGAN, CM_VERBUPDATEENDED, CM_VERBSCHANGED}));
}
