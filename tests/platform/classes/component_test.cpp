/*
 * Checks ownership and notification in TComponent. An owner frees what it owns last-first, and
 * names are unique within an owner, ignoring case. Inserts and removals are told to the owner and
 * its other components. FreeNotification links tell a registered component when another is
 * destroyed. TLoggedComponent writes every notice into a shared log so each test can compare the
 * exact sequence. TDeafProbe overrides Notification without calling its ancestor, to show that the
 * sender still finishes.
 */
#include "platform/classes/component.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// Records every notice it hears as "<self> +|-<other>", with "!" when the
// other component already knew it was being destroyed, and its own end as
// "~<self>".
class TLoggedComponent : public TComponent {
    DECLARE_CLASS(TLoggedComponent, TComponent)
public:
    // Log is held by reference, so each test declares its log before any component that writes to
    // it. Locals are destroyed in reverse order, which keeps the log alive for the last '~' lines.
    TLoggedComponent(TComponent* AOwner, TLog& Log, const std::string& AName) : TComponent(AOwner), Log(Log)
    {
        SetName(AName);
    }
    // Logged in the derived destructor, which runs before TComponent's, so '~Name' comes before
    // every notice sent while the component is removed.
    ~TLoggedComponent() override { Log.push_back("~" + GetName()); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        if (AComponent != this) {
            // The sender carries csDestroying while its removal notices go out; the log shows this
            // as '!'.
            const bool dying = AComponent->GetComponentState().Contains(csDestroying);
            Log.push_back(GetName() + (Operation == opInsert ? " +" : " -") + AComponent->GetName() +
                          (dying ? "!" : ""));
        }
        // Passing the notice on lets TComponent keep its own bookkeeping; TDeafProbe below skips
        // this.
        inherited::Notification(AComponent, Operation);
    }

private:
    TLog& Log;
};

// A receiver that does not pass notices on to its ancestor.
class TDeafProbe : public TComponent {
    DECLARE_CLASS(TDeafProbe, TComponent)
public:
    using TComponent::TComponent;
    int Heard = 0;

protected:
    // Counts each notice and drops it without calling the ancestor.
    void Notification(TComponent*, TOperation) override { ++Heard; }
};

} // namespace

TEST(Component, OwnerFreesWhatItOwnsLastFirst)
{
    TLog log;
    auto* owner = new TLoggedComponent(nullptr, log, "Owner");
    new TLoggedComponent(owner, log, "A");
    auto* b = new TLoggedComponent(owner, log, "B");
    new TLoggedComponent(owner, log, "C");
    EXPECT_EQ(owner->GetComponentCount(), 3);

    log.clear();
    delete b; // a freed component leaves its owner
    EXPECT_EQ(owner->GetComponentCount(), 2);
    EXPECT_EQ(owner->GetComponent(1)->GetName(), "C");
    // B's removal is told first to its owner, then to the remaining siblings from the last owned
    // (C) to the first (A). Each of them sees B as being destroyed.
    EXPECT_EQ(log, (TLog{"~B", "Owner -B!", "C -B!", "A -B!"}));

    log.clear();
    delete owner;
    // Owner's own line comes first, then C and A are freed last-first. The expected log holds no
    // removal notices for them.
    EXPECT_EQ(log, (TLog{"~Owner", "~C", "~A"}));
}

TEST(Component, FindComponentIgnoresCaseAndNamesStayUnique)
{
    TLog log;
    TLoggedComponent owner(nullptr, log, "Form1");
    new TLoggedComponent(&owner, log, "Edit1");
    auto* memo = new TLoggedComponent(&owner, log, "Memo1");

    const struct {
        const char* Name;
        TComponent* Expected;
    } rows[] = {{"Memo1", memo}, {"MEMO1", memo}, {"memo1", memo}, {"Memo2", nullptr}, {"", nullptr}};
    for (const auto& row : rows)
        EXPECT_EQ(owner.FindComponent(row.Name), row.Expected) << row.Name;

    try {
        // 'EDIT1' differs from 'Edit1' only in case, so it counts as a duplicate, and the failed
        // rename keeps the old name.
        memo->SetName("EDIT1");
        FAIL() << "duplicate name accepted";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.GetMessage(), "A component named EDIT1 already exists");
    }
    EXPECT_EQ(memo->GetName(), "Memo1");
    memo->SetName("MEMO1"); // its own name in another case
    EXPECT_EQ(memo->GetNamePath(), "MEMO1");
    TLoggedComponent stray(nullptr, log, "memo1");
    // Inserting a component whose name clashes with one already owned throws and leaves it without
    // an owner.
    EXPECT_THROW(owner.InsertComponent(&stray), EComponentError);
    EXPECT_EQ(stray.GetOwner(), nullptr);

    try {
        // With two components, index 2 is out of range, and the message carries the bad index.
        owner.GetComponent(2);
        FAIL() << "no exception";
    } catch (const EListError& e) {
        EXPECT_EQ(e.GetMessage(), "List index out of bounds (2)");
    }
}

TEST(Component, OwnerAndSiblingsHearInsertAndRemove)
{
    TLog log;
    TLoggedComponent owner(nullptr, log, "Owner");
    TLoggedComponent other(nullptr, log, "Other");
    auto* a = new TLoggedComponent(&owner, log, "");
    a->SetName("A");
    log.clear();
    auto* b = new TLoggedComponent(&owner, log, "");
    // Named after the insert, so the notice shows the empty name.
    EXPECT_EQ(log, (TLog{"Owner +", "A +"}));
    b->SetName("B");

    log.clear();
    other.InsertComponent(a); // moves A from Owner to Other
    // Moving A first removes it from Owner, which is told to Owner and to its remaining component
    // B. Only then is A inserted into Other.
    EXPECT_EQ(log, (TLog{"Owner -A", "B -A", "Other +A"}));
    EXPECT_EQ(owner.GetComponentCount(), 1);
    EXPECT_EQ(a->GetOwner(), &other);
}

TEST(Component, FreeNotificationArrivesNewestFirstWhileTheSenderIsWhole)
{
    TLog log;
    TLoggedComponent formA(nullptr, log, "FormA");
    TLoggedComponent formB(nullptr, log, "FormB");
    auto* sender = new TLoggedComponent(&formA, log, "Sender");
    auto* first = new TLoggedComponent(&formB, log, "First");
    auto* second = new TLoggedComponent(nullptr, log, "Second");
    sender->FreeNotification(first);
    sender->FreeNotification(second);
    sender->FreeNotification(second); // asked twice, told once

    log.clear();
    delete sender;
    // Receivers are told newest first (Second before First), then the owner FormA, each while the
    // sender is still flagged as destroying.
    EXPECT_EQ(log, (TLog{"~Sender", "Second -Sender!", "First -Sender!", "FormA -Sender!"}));
    // Second has no owner, so it is freed by hand.
    delete second;
    // First was told and dropped its link: freeing it tells no one.
    log.clear();
    delete first;
    EXPECT_EQ(log, (TLog{"~First", "FormB -First!"}));
}

TEST(Component, FreeNotificationWorksBothWaysAndCanBeWithdrawn)
{
    TLog log;
    auto* a = new TLoggedComponent(nullptr, log, "A");
    auto* b = new TLoggedComponent(nullptr, log, "B");
    auto* c = new TLoggedComponent(nullptr, log, "C");
    // The link runs both ways: freeing B tells A, and A drops B.
    a->FreeNotification(b);
    a->FreeNotification(c);
    // Once C is withdrawn, A's end tells C nothing.
    a->RemoveFreeNotification(c);

    log.clear();
    delete b; // B goes first: A must forget it, or A's end would touch freed memory
    EXPECT_EQ(log, (TLog{"~B", "A -B!"}));
    log.clear();
    delete a;
    EXPECT_EQ(log, (TLog{"~A"}));
    delete c;
}

TEST(Component, SiblingsAreToldThroughTheirOwnerExactlyOnce)
{
    TLog log;
    auto* owner = new TLoggedComponent(nullptr, log, "Owner");
    auto* receiver = new TLoggedComponent(owner, log, "Receiver");
    auto* sender = new TLoggedComponent(owner, log, "Sender");
    sender->FreeNotification(receiver);

    log.clear();
    delete owner; // Sender, owned last, goes first and is removed with a notice
    // Receiver is both Sender's sibling and its free-notification receiver, yet hears of it only
    // once. The notice comes before Sender's destructor runs.
    EXPECT_EQ(log, (TLog{"~Owner", "Receiver -Sender!", "~Sender", "~Receiver"}));

    log.clear();
    TLoggedComponent owner2(nullptr, log, "Owner2");
    auto* r2 = new TLoggedComponent(&owner2, log, "R2");
    auto* s2 = new TLoggedComponent(&owner2, log, "S2");
    s2->FreeNotification(r2);
    log.clear();
    delete s2;
    // Freed directly, S2 tells Owner2 and R2, and R2 only once.
    EXPECT_EQ(log, (TLog{"~S2", "Owner2 -S2!", "R2 -S2!"}));
}

TEST(Component, AReceiverThatSwallowsTheNoticeDoesNotStallTheSender)
{
    TLog log;
    TDeafProbe deaf(nullptr);
    auto* sender = new TLoggedComponent(nullptr, log, "Sender");
    sender->FreeNotification(&deaf);
    delete sender;
    // Exactly one notice arrives, and the delete finishes even though the probe never called the
    // ancestor.
    EXPECT_EQ(deaf.Heard, 1);
}

TEST(Component, ClassReferenceConstructsWithAnOwner)
{
    TComponent owner(nullptr);
    TClass cls = TDeafProbe::StaticClass();
    ASSERT_NE(cls->Create, nullptr);
    // Create builds the class the reference names, with the given owner. The new TDeafProbe
    // becomes owner's first component and is freed with it.
    TObject* made = cls->Create(&owner);
    ASSERT_TRUE(made->Is<TComponent>());
    auto* component = static_cast<TComponent*>(made);
    EXPECT_EQ(component->GetOwner(), &owner);
    EXPECT_EQ(owner.GetComponent(0), component);
    EXPECT_EQ(made->ClassName(), "TDeafProbe");
    EXPECT_TRUE(cls->InheritsFrom(TPersistent::StaticClass()));
    // InheritsFrom runs only from a class up to its ancestors.
    EXPECT_FALSE(TComponent::StaticClass()->InheritsFrom(cls));
    // A freshly built component has no state flags set.
    EXPECT_TRUE(component->GetComponentState().Empty());
}
