// Global option objects and their local copies.
#include "tests/foundation/registry_fixture.h"

#include "platform/classes/typinfo.h"

#include <memory>

namespace {

// Counts the changes it announces, the way the announcing option classes
// do: only the global instance, once per outermost update.
class TCountingOptions : public TOptionExt {
    // Only Level and Name are published below, so only they go to and come from the registry;
    // Announced and ChangedCalls are plain counters that the tests read and reset.
    DECLARE_CLASS(TCountingOptions, TOptionExt)
    DECLARE_PUBLISHED(TCountingOptions)
public:
    Integer Level = 0;
    std::string Name;
    Integer Announced = 0;
    Integer ChangedCalls = 0;

protected:
    // These values apply wherever nothing readable is stored. The first test sees Name "default"
    // because only Level was put in the registry, and the last test sees Level 5 after a global
    // was freed without saving.
    void SetDefaults() override
    {
        Level = 5;
        Name = "default";
    }
    // ChangedCalls counts every call, including those inside an update and those on local copies.
    // Announced counts only the calls made while the object is neither updating nor local.
    void Changed() override
    {
        ++ChangedCalls;
        if (!IsUpdatingOrLocal())
            ++Announced;
    }
};

// Overrides the key that its global instance is saved under; the unload test reads the value back
// from Elsewhere\Named, without the trailing backslash.
class TNamedKeyOptions : public TOptionExt {
    DECLARE_CLASS(TNamedKeyOptions, TOptionExt)
    DECLARE_PUBLISHED(TNamedKeyOptions)
public:
    std::string GetRegistryKey() const override { return "Elsewhere\\Named\\"; }
    Integer Level = 0;
};

// Cannot be saved: the registry has no 64-bit values.
class TBrokenOptions : public TOptionExt {
    DECLARE_CLASS(TBrokenOptions, TOptionExt)
    DECLARE_PUBLISHED(TBrokenOptions)
public:
    Integer Level = 1;
    // Published ahead of Level; saving this property raises, and the failing-save test checks that
    // the other global options are still written.
    Int64 Big = 0;
};

// The published list decides which fields are stored, which is why the two counters are absent
// from it.
BEGIN_PUBLISHED(TCountingOptions)
    PROPERTY(Level, Level, Level),
    PROPERTY(Name, Name, Name),
END_PUBLISHED

BEGIN_PUBLISHED(TNamedKeyOptions)
    PROPERTY(Level, Level, Level),
END_PUBLISHED

BEGIN_PUBLISHED(TBrokenOptions)
    PROPERTY(Big, Big, Big),
    PROPERTY(Level, Level, Level),
END_PUBLISHED

template <class T>
std::unique_ptr<T> MakeLocal()
{
    // Only called after GetGlobalOptions has made the global, so the object made here is a local
    // copy; the unique_ptr frees it when the test ends.
    return std::unique_ptr<T>(NewObject<T>());
}

using OptionObjects = RegistryTest;

TEST_F(OptionObjects, TheFirstInstanceIsGlobalAndLoadsOverItsDefaults)
{
    // The value has to be in the registry before the first GetGlobalOptions call, because loading
    // happens when the global is created.
    Put("CountingOptions", "Level", REG_DWORD, Dword(9));
    auto* Global = GetGlobalOptions<TCountingOptions>();
    ASSERT_NE(Global, nullptr);
    EXPECT_TRUE(Global->GetIsGlobal());
    EXPECT_EQ(Global->Level, 9);          // from the registry
    EXPECT_EQ(Global->Name, "default");   // not stored: the default
    EXPECT_EQ(Global->GetRegistryKey(), "CountingOptions");
    // The global is registered by class, and a second GetGlobalOptions returns that same object
    // instead of making another.
    EXPECT_EQ(FindGlobalOptions(TCountingOptions::StaticClass()), Global);
    EXPECT_EQ(GetGlobalOptions<TCountingOptions>(), Global);
    // Loading is one update, and it is not announced from inside.
    EXPECT_EQ(Global->ChangedCalls, 1);
    // Once loading ends, the update count is back to zero, so the global is neither updating nor
    // local.
    EXPECT_FALSE(Global->IsUpdatingOrLocal());
}

TEST_F(OptionObjects, ALocalCopyStartsAsTheGlobalAndAppliesBack)
{
    auto* Global = GetGlobalOptions<TCountingOptions>();
    // This is set before the copy is made, so the copy's 21 shows it was taken from the global and
    // not from SetDefaults.
    Global->Level = 21;
    auto Local = MakeLocal<TCountingOptions>();
    EXPECT_FALSE(Local->GetIsGlobal());
    // A local copy counts as updating-or-local for its whole life, so its own Changed never
    // announces.
    EXPECT_TRUE(Local->IsUpdatingOrLocal());
    EXPECT_EQ(Local->Level, 21);
    EXPECT_EQ(Local->Name, "default");

    // Reset so that the checks below count only what Apply announces.
    Global->Announced = 0;
    Local->Level = 11;
    Local->Name = "local";
    // Apply copies both changed values into the global, which announces once for the whole copy
    // and not once per property.
    Local->Apply();
    EXPECT_EQ(Global->Level, 11);
    EXPECT_EQ(Global->Name, "local");
    EXPECT_EQ(Global->Announced, 1);
    EXPECT_EQ(Local->Announced, 0);

    // Applying the global instance announces it once more.
    Global->Apply();
    EXPECT_EQ(Global->Announced, 2);
}

TEST_F(OptionObjects, OnlyTheOutermostUpdateAnnounces)
{
    auto* Global = GetGlobalOptions<TCountingOptions>();
    Global->Announced = 0;
    // Updates nest: after the inner EndUpdate the count is still one, so nothing has been
    // announced yet.
    Global->BeginUpdate();
    Global->BeginUpdate();
    Global->EndUpdate();
    EXPECT_EQ(Global->Announced, 0);
    EXPECT_TRUE(Global->IsUpdatingOrLocal());
    // The outermost EndUpdate brings the count to zero and announces exactly once.
    Global->EndUpdate();
    EXPECT_EQ(Global->Announced, 1);
    // An unmatched EndUpdate does nothing.
    Global->EndUpdate();
    EXPECT_EQ(Global->Announced, 1);
}

TEST_F(OptionObjects, UnloadSavesUnderTheKeyAndTheNextRunLoadsIt)
{
    auto* Counting = GetGlobalOptions<TCountingOptions>();
    Counting->Level = 33;
    Counting->Name = "kept";
    GetGlobalOptions<TNamedKeyOptions>()->Level = 4;
    // Unloading saves each global under its key and frees it, so no global is found afterwards.
    FreeGlobalOptions();
    EXPECT_EQ(FindGlobalOptions(TCountingOptions::StaticClass()), nullptr);

    EXPECT_EQ(Raw("CountingOptions", "Level").Data, Dword(33));
    EXPECT_EQ(Raw("CountingOptions", "Name").Data, "kept");
    EXPECT_EQ(Raw("Elsewhere\\Named", "Level").Data, Dword(4));

    // A new global is made and loads the values the unload saved.
    auto* Again = GetGlobalOptions<TCountingOptions>();
    EXPECT_EQ(Again->Level, 33);
    EXPECT_EQ(Again->Name, "kept");
}

TEST_F(OptionObjects, AFailingSaveDoesNotStopTheOthers)
{
    auto* Broken = GetGlobalOptions<TBrokenOptions>();
    Broken->Level = 2;
    GetGlobalOptions<TCountingOptions>()->Level = 44;
    // The Int64 property of TBrokenOptions makes the save raise, yet the counting options are
    // still written, so one failure does not stop the rest.
    EXPECT_EQ(Raised([] { SaveAllGlobalOptions(); }), "Exception: This type isn't supported by WriteToRegistry");
    EXPECT_EQ(Raw("CountingOptions", "Level").Data, Dword(44));

    GetGlobalOptions<TCountingOptions>()->Level = 45;
    // Unloading with the broken global still present does not throw; the other globals are saved
    // and the broken one is freed as well.
    EXPECT_NO_THROW(FreeGlobalOptions());
    EXPECT_EQ(Raw("CountingOptions", "Level").Data, Dword(45));
    EXPECT_EQ(FindGlobalOptions(TBrokenOptions::StaticClass()), nullptr);
}

TEST_F(OptionObjects, UnreadableStoredValuesNeverThrowOutOfConstruction)
{
    // Both values have the wrong registry type for their property: text for an Integer, and a
    // DWORD for a string.
    Put("CountingOptions", "Level", REG_SZ, "not a number");
    Put("CountingOptions", "Name", REG_DWORD, Dword(3));
    TCountingOptions* Global = nullptr;
    EXPECT_NO_THROW(Global = GetGlobalOptions<TCountingOptions>());
    ASSERT_NE(Global, nullptr);
    // Each unreadable value leaves its property at the SetDefaults value and raises nothing.
    EXPECT_EQ(Global->Level, 5);
    EXPECT_EQ(Global->Name, "default");
}

TEST_F(OptionObjects, FreeingTheGlobalInstanceLetsANewOneTakeItsPlace)
{
    // With no global yet, the first instance made by NewObject becomes the global one.
    std::unique_ptr<TCountingOptions> First(NewObject<TCountingOptions>());
    EXPECT_TRUE(First->GetIsGlobal());
    First->Level = 8;
    // Deleting the global unregisters it, and its Level of 8 is not saved.
    First.reset();
    EXPECT_EQ(FindGlobalOptions(TCountingOptions::StaticClass()), nullptr);
    // Freed without saving: the next global starts from its defaults.
    EXPECT_EQ(GetGlobalOptions<TCountingOptions>()->Level, 5);
    // A class that is no option class has no global instance.
    EXPECT_EQ(GetGlobalOptions(TPersistent::StaticClass()), nullptr);
}

} // namespace
