/*
 * Tests the keyboard-mapping registry, where RegisterKeyboardClass records an init proc under a
 * name for a control class. FindKeyboardInitProc looks one up by whole name, ignoring case, for
 * that class or a descendant. KeyboardMappingNames lists the names a class can use. The entries
 * are object params, so one without the keyboard marker does not count. The first two tests add to
 * the registry without a ScopedObjectParams, while the listing test holds one, and its expected
 * order matches only the registrations it makes itself.
 */
#include "foundation/keyboard_registry.h"

#include "foundation/object_params.h"
#include "platform/classes/persistent.h"
#include "tests/support/scoped_params.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A two-level hierarchy, so lookups can be tried from a descendant and from its ancestor.
class TBaseEditor : public TPersistent {
    DECLARE_CLASS(TBaseEditor, TPersistent)
};
class TCodeEditor : public TBaseEditor {
    DECLARE_CLASS(TCodeEditor, TBaseEditor)
};

// Empty functions whose distinct addresses tell which registration a lookup returned.
void ClassicMap(TDCCustomControl*) {}
void BriefMap(TDCCustomControl*) {}
void LaterBriefMap(TDCCustomControl*) {}
void CodeOnlyMap(TDCCustomControl*) {}

} // namespace

TEST(KeyboardRegistry, FindsByNameAndClass)
{
    RegisterKeyboardClass(TBaseEditor::StaticClass(), "Classic", &ClassicMap);
    RegisterKeyboardClass(TBaseEditor::StaticClass(), "Brief", &BriefMap);
    // A repeated name: lookups still return BriefMap, the first registration.
    RegisterKeyboardClass(TBaseEditor::StaticClass(), "Brief", &LaterBriefMap);
    RegisterKeyboardClass(TCodeEditor::StaticClass(), "Code", &CodeOnlyMap);

    struct Row {
        TClass control;
        const char* name;
        TKeyboardInitProc* want;
    };
    const Row rows[] = {
        {TBaseEditor::StaticClass(), "Classic", &ClassicMap},
        {TBaseEditor::StaticClass(), "cLASSIC", &ClassicMap},  // names ignore case
        {TCodeEditor::StaticClass(), "Classic", &ClassicMap},  // found for a descendant
        {TBaseEditor::StaticClass(), "Brief", &BriefMap},      // the first registration
        {TCodeEditor::StaticClass(), "Code", &CodeOnlyMap},
        {TBaseEditor::StaticClass(), "Code", nullptr},  // not for the ancestor
        {TBaseEditor::StaticClass(), "Class", nullptr},  // whole names only
        {TBaseEditor::StaticClass(), "Default", nullptr},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FindKeyboardInitProc(r.control, r.name), r.want) << r.control->Name << " " << r.name;
}

TEST(KeyboardRegistry, OnlyKeyboardEntriesCount)
{
    // An entry that names a mapping without the keyboard marker is not one.
    AddObjectParams(TBaseEditor::StaticClass(), {"KeyboardClass.ID", "KeyboardClass.InitName", "KeyboardClass.InitProc"},
                    {"Other", "Epsilon", TParamProc("Epsilon", &ClassicMap)});
    // The entry's ID is "Other", not the keyboard marker, so the lookup returns null even though
    // the name matches and the class descends from the entry's class.
    EXPECT_EQ(FindKeyboardInitProc(TCodeEditor::StaticClass(), "Epsilon"), nullptr);
}

TEST(KeyboardRegistry, ListsTheNamesAClassCanUseInTheOrderRegistered)
{
    const ScopedObjectParams fresh;
    RegisterKeyboardClass(TBaseEditor::StaticClass(), "Classic", &ClassicMap);
    RegisterKeyboardClass(TCodeEditor::StaticClass(), "Code", &CodeOnlyMap);
    RegisterKeyboardClass(TBaseEditor::StaticClass(), "Brief", &BriefMap);
    // "BRIEF" differs from "Brief" only in case, so it adds no name; the "Other" entry below adds
    // none either.
    RegisterKeyboardClass(TBaseEditor::StaticClass(), "BRIEF", &LaterBriefMap);
    AddObjectParams(TBaseEditor::StaticClass(), {"KeyboardClass.ID", "KeyboardClass.InitName", "KeyboardClass.InitProc"},
                    {"Other", "Epsilon", TParamProc("Epsilon", &ClassicMap)});
    EXPECT_EQ(KeyboardMappingNames(TBaseEditor::StaticClass()), (std::vector<std::string>{"Classic", "Brief"}));
    // The descendant sees its ancestor's names and its own, interleaved in the order they were
    // registered.
    EXPECT_EQ(KeyboardMappingNames(TCodeEditor::StaticClass()),
              (std::vector<std::string>{"Classic", "Code", "Brief"}));
}
