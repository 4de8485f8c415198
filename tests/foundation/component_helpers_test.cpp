/*
 * Tests three component helpers. UniqueComponentName appends the lowest free number to a base
 * name, comparing without case and counting names held by the component and by its owners above
 * it. GetComponentNamePath gives a plain name for a top-level child and an empty string for null.
 * SafeRegisterClass keeps whichever class first registered a name.
 */
#include "foundation/component_helpers.h"

#include "platform/classes/class_registry.h"
#include "platform/classes/component.h"

#include <gtest/gtest.h>

namespace {

// Creates a component under the given owner and names it, so one call both builds and populates
// the tree.
TComponent* Named(TComponent* Owner, const std::string& Name)
{
    auto* c = new TComponent(Owner);
    c->SetName(Name);
    return c;
}

} // namespace

TEST(ComponentHelpers, UniqueComponentNameCountsPastTakenNames)
{
    EXPECT_EQ(UniqueComponentName(nullptr, "MenuItem"), "MenuItem1");

    TComponent form(nullptr);
    TComponent* panel = Named(&form, "Panel1");
    EXPECT_EQ(UniqueComponentName(panel, "MenuItem"), "MenuItem1");
    Named(&form, "MenuItem1");
    Named(&form, "menuitem2");  // names compare without case
    EXPECT_EQ(UniqueComponentName(&form, "MenuItem"), "MenuItem3");
    // Names held by an owner further up count too.
    EXPECT_EQ(UniqueComponentName(panel, "MenuItem"), "MenuItem3");
    // Panel now holds MenuItem3, which form's own query does not see: panel gets 4 while form
    // still gets 3.
    Named(panel, "MenuItem3");
    EXPECT_EQ(UniqueComponentName(panel, "MenuItem"), "MenuItem4");
    EXPECT_EQ(UniqueComponentName(&form, "MenuItem"), "MenuItem3");
}

TEST(ComponentHelpers, GetComponentNamePath)
{
    TComponent form(nullptr);
    EXPECT_EQ(GetComponentNamePath(Named(&form, "Edit1")), "Edit1");
    EXPECT_EQ(GetComponentNamePath(nullptr), "");
}

namespace First {
class TSameName : public TPersistent {
    DECLARE_CLASS(TSameName, TPersistent)
};
} // namespace First
namespace Second {
class TSameName : public TPersistent {
    DECLARE_CLASS(TSameName, TPersistent)
};
} // namespace Second

TEST(ComponentHelpers, SafeRegisterClassKeepsTheFirstOfAName)
{
    // A null class is accepted and registers nothing.
    SafeRegisterClass(nullptr);
    SafeRegisterClass(First::TSameName::StaticClass());
    EXPECT_EQ(GetClass("TSameName"), First::TSameName::StaticClass());
    // A second class with the same name is ignored rather than raising an error.
    EXPECT_NO_THROW(SafeRegisterClass(Second::TSameName::StaticClass()));
    EXPECT_EQ(GetClass("TSameName"), First::TSameName::StaticClass());
    SafeRegisterClass(First::TSameName::StaticClass());
    EXPECT_EQ(GetClass("TSameName"), First::TSameName::StaticClass());
}
