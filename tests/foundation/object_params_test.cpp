/*
 * Tests a registry that lasts for the whole process and attaches named parameter values to
 * classes. Entries are found by class relation (ancestor, descendant or same class) and filtered
 * by parameter values compared under flags. Parameters are read and written by name, ignoring
 * case. Each test holds a ScopedObjectParams while it runs and registers against classes of its
 * own.
 */
#include "foundation/object_params.h"

#include "platform/classes/exception.h"
#include "platform/classes/persistent.h"
#include "tests/support/scoped_params.h"

#include <gtest/gtest.h>

namespace {

// Each test registers for its own classes, since the registry lives as
// long as the process.
class TAnimal : public TPersistent {
    DECLARE_CLASS(TAnimal, TPersistent)
};
class TDog : public TAnimal {
    DECLARE_CLASS(TDog, TAnimal)
};
class TPuppy : public TDog {
    DECLARE_CLASS(TPuppy, TDog)
};
class TShape : public TPersistent {
    DECLARE_CLASS(TShape, TPersistent)
};
class TCircle : public TShape {
    DECLARE_CLASS(TCircle, TShape)
};
class TPlant : public TPersistent {
    DECLARE_CLASS(TPlant, TPersistent)
};
class TTree : public TPlant {
    DECLARE_CLASS(TTree, TPlant)
};

// These functions are stored as procedure parameters. Fill and OtherFill share a signature, so
// comparison can tell them apart only by the stored name.
void Fill(int*) {}
void OtherFill(int*) {}
int Count() { return 3; }

} // namespace

TEST(ObjectParams, LookupByClassRelation)
{
    const ScopedObjectParams Registry;
    // Parameter names and values are paired by position.
    TObjectParamListItem* dogEntry = AddObjectParams(TDog::StaticClass(), {"Kind"}, {"dog"});

    // Relation 0: the class itself or a descendant of the entry's class.
    EXPECT_EQ(FindAncestorObjectParams(TPuppy::StaticClass(), {}, 0, {}), dogEntry);
    EXPECT_EQ(FindAncestorObjectParams(TDog::StaticClass(), {}, 0, {}), dogEntry);
    EXPECT_EQ(FindAncestorObjectParams(TAnimal::StaticClass(), {}, 0, {}), nullptr);
    // Relation 1: the entry's class is the class or a descendant of it.
    EXPECT_EQ(FindDescendantObjectParams(TAnimal::StaticClass(), {}, 0, {}), dogEntry);
    EXPECT_EQ(FindDescendantObjectParams(TDog::StaticClass(), {}, 0, {}), dogEntry);
    EXPECT_EQ(FindDescendantObjectParams(TPuppy::StaticClass(), {}, 0, {}), nullptr);
    // Any other relation: the same class only.
    EXPECT_EQ(FindObjectParams(TPuppy::StaticClass(), {}, nullptr, crSameClass, 0, {}), nullptr);
    EXPECT_EQ(FindObjectParams(TDog::StaticClass(), {}, nullptr, crSameClass, 0, {}), dogEntry);
}

TEST(ObjectParams, FirstRegistrationWinsAndResultsCollectAll)
{
    const ScopedObjectParams Registry;
    TObjectParamListItem* first = AddObjectParams(TShape::StaticClass(), {"Name"}, {"a"});
    // A second, identical registration makes a distinct entry instead of merging with the first.
    TObjectParamListItem* second = AddObjectParams(TShape::StaticClass(), {"Name"}, {"a"});
    TObjectParamListItem* circle = AddObjectParams(TCircle::StaticClass(), {"Name"}, {"a"});
    TObjectParamListItem* disabled =
        RegisterObjectParams(TCircle::StaticClass(), {"Name"}, {"a"}, false);
    ASSERT_NE(first, second);
    EXPECT_FALSE(disabled->GetEnabled());

    // Both Shape entries and the Circle entry qualify, and the first one registered wins over the
    // closer Circle class.
    EXPECT_EQ(FindAncestorObjectParams(TCircle::StaticClass(), {"Name"}, 0, {"a"}), first);
    std::vector<TObjectParamListItem*> all;
    // Given a result list, the call fills it in registration order and returns nullptr.
    EXPECT_EQ(FindObjectParams(TShape::StaticClass(), {"Name"}, &all, crDescendants, 0, {"a"}), nullptr);
    EXPECT_EQ(all, (std::vector<TObjectParamListItem*>{first, second, circle}));

    second->SetEnabled(false);
    all.clear();
    // Disabling second drops it from later results, so crAncestors from Circle finds only the
    // first Shape entry and the Circle entry.
    FindObjectParams(TCircle::StaticClass(), {}, &all, crAncestors, 0, {});
    EXPECT_EQ(all, (std::vector<TObjectParamListItem*>{first, circle}));
}

TEST(ObjectParams, ParametersByName)
{
    const ScopedObjectParams Registry;
    TObjectParamListItem* item =
        AddObjectParams(TPlant::StaticClass(), {"Leaf", "Height", "Unset"}, {"green", 12});
    EXPECT_EQ(GetObjectParam(item, "leaf").AsVariant()->AsString(), "green");
    EXPECT_EQ(GetObjectParam(item, "HEIGHT").AsVariant()->AsInteger(), 12);
    // Names without a value, and unknown names, read as Null.
    EXPECT_TRUE(GetObjectParam(item, "Unset").IsNull());
    EXPECT_TRUE(GetObjectParam(item, "Root").IsNull());
    SetObjectParam(item, "LEAF", "red");
    // Setting an unknown name adds it, as the boolean read back below shows.
    SetObjectParam(item, "Root", true);
    EXPECT_EQ(GetObjectParam(item, "Leaf").AsVariant()->AsString(), "red");
    EXPECT_EQ(GetObjectParam(item, "root").AsVariant()->VarType(), varBoolean);

    // More values than names throws EListError.
    EXPECT_THROW(AddObjectParams(TPlant::StaticClass(), {"One"}, {1, 2}), EListError);
}

TEST(ObjectParams, CompareObjectParamTable)
{
    const ScopedObjectParams Registry;
    struct Row {
        TParamValue query, stored;
        Integer flags;
        bool want;
    };
    const TParamProc fill("Fill", &Fill);
    // Strings compare exactly unless cpIgnoreCase is given. cpContains alone matches "abc" against
    // "xabcy" in either direction but not against "xABCy". Values of different Variant types never
    // match, so "12" against 12 and Byte 12 against Integer 12 are both false. Null matches only
    // Null. Procedures compare by stored name, so Fill matches a procedure named Fill that holds
    // OtherFill.
    const Row rows[] = {
        {"abc", "abc", 0, true},
        {"abc", "ABC", 0, false},
        {"abc", "ABC", cpIgnoreCase, true},
        {"abc", "xABCy", cpIgnoreCase, false},
        {"abc", "xABCy", cpContains, false},
        {"abc", "xABCy", cpIgnoreCase | cpContains, true},
        {"xabcy", "abc", cpContains, true},  // either contains the other
        {"\xE9t\xE9", "\xC9T\xC9", cpIgnoreCase, true},  // Windows-1252 case
        {"12", 12, 0, false},
        {"abc", TParamValue(), cpIgnoreCase | cpContains, false},  // missing: Null
        {12, 12, 0, true},
        {12, 13, 0, false},
        {12, Variant::Byte(12), 0, false},  // different Variant types
        {Variant::Byte(123), Variant::Byte(123), 0, true},
        {TParamValue(), TParamValue(), 0, true},
        {fill, TParamProc("Fill", &OtherFill), 0, true},  // procedures by name
        {fill, TParamProc("OtherFill", &OtherFill), 0, false},
        {fill, "Fill", 0, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CompareObjectParam(r.query, r.stored, r.flags), r.want)
            << (&r - rows);
}

TEST(ObjectParams, StoredProceduresComeBackOnlyAsTheirType)
{
    const ScopedObjectParams Registry;
    TObjectParamListItem* item = AddObjectParams(
        TTree::StaticClass(), {"Proc", "Count"}, {TParamProc("Fill", &Fill), TParamProc("Count", &Count)});
    const TParamValue proc = GetObjectParam(item, "Proc");
    ASSERT_NE(proc.AsProc(), nullptr);
    // As<> returns the function only for its exact stored signature and gives nullptr for any
    // other.
    EXPECT_EQ(proc.AsProc()->As<void(int*)>(), &Fill);
    EXPECT_EQ(proc.AsProc()->As<int()>(), nullptr);
    EXPECT_EQ(GetObjectParam(item, "Count").AsProc()->As<int()>()(), 3);
    // A procedure value has no variant form.
    EXPECT_EQ(proc.AsVariant(), nullptr);
    EXPECT_FALSE(TParamProc().Assigned());
}

TEST(ObjectParams, EnvironmentOptions)
{
    const ScopedObjectParams Registry;
    RegisterEnvironmentOptions(TTree::StaticClass());
    EXPECT_NE(FindAncestorObjectParams(TTree::StaticClass(), {"Environment.Options"}, 0,
                                       {Variant::Byte(123)}),
              nullptr);
    // The registered value is a Byte, so an Integer with the same number does not match, as with
    // the mixed Variant types in the table above.
    EXPECT_EQ(FindAncestorObjectParams(TTree::StaticClass(), {"Environment.Options"}, 0, {123}),
              nullptr);
}
