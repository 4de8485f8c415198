/*
 * Tests the global class registry: lookup by name is case-insensitive, registering a class
 * registers its ancestors down to TPersistent, and a second class with the same name is refused
 * until the first is unregistered. The two TRegDog classes share one class name on purpose.
 */
#include "platform/classes/class_registry.h"
#include "platform/classes/exception.h"
#include "platform/classes/persistent.h"

#include <gtest/gtest.h>

namespace {

class TRegAnimal : public TPersistent {
    DECLARE_CLASS(TRegAnimal, TPersistent)
};
class TRegDog : public TRegAnimal {
    DECLARE_CLASS(TRegDog, TRegAnimal)
};
namespace other {
class TRegDog : public TPersistent {
    DECLARE_CLASS(TRegDog, TPersistent)
};
} // namespace other

} // namespace

TEST(ClassRegistry, FindsRegisteredClassesAndTheirAncestorsByName)
{
    // The registry is shared by the process, so the class must not be registered yet.
    EXPECT_EQ(GetClass("TRegDog"), nullptr);
    RegisterClasses({TRegDog::StaticClass()});
    RegisterClass(TRegDog::StaticClass()); // twice is harmless
    EXPECT_EQ(GetClass("tregdog"), TRegDog::StaticClass());
    // Only TRegDog was registered, yet its ancestor is found.
    EXPECT_EQ(FindClass("TRegAnimal"), TRegAnimal::StaticClass());
    EXPECT_EQ(GetClass("TObject"), nullptr); // ancestors stop at TPersistent
    try {
        FindClass("TRegCat");
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.GetMessage(), "Class TRegCat not found");
    }
    try {
        // A different class with a name already taken raises, unlike registering the same class
        // again.
        RegisterClass(other::TRegDog::StaticClass());
        FAIL() << "no exception";
    } catch (const EFilerError& e) {
        EXPECT_EQ(e.GetMessage(), "A class named TRegDog already exists");
    }
    UnRegisterClass(TRegDog::StaticClass());
    EXPECT_EQ(GetClass("TRegDog"), nullptr);
    RegisterClass(other::TRegDog::StaticClass());
    EXPECT_EQ(GetClass("TRegDog"), other::TRegDog::StaticClass());
    // Unregistered again so no entry reaches the other tests that share the registry.
    UnRegisterClass(other::TRegDog::StaticClass());
}
