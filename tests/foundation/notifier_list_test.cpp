#include "foundation/notifier_list.h"
#include "foundation/simple_parser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class TView : public TComponent {
public:
    TView(char Name, std::string& Trace) : TComponent(nullptr), Name(Name), Trace(Trace) {}
    void Changed(TObject*, Integer, Integer)
    {
        Trace += Name;
        if (Leave)
            Leave->Remove(Remove);
        if (Fails)
            throw std::runtime_error(std::string(1, Name) + " failed");
    }
    void Other(TObject*, Integer, Integer) { Trace += char(Name - 32); }
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            Removed += 1;
    }
    TNotifierProc Proc() { return TNotifierProc::Bind<&TView::Changed>(this); }

    char Name;
    std::string& Trace;
    TNotifierList* Leave = nullptr;
    TNotifierProc Remove;
    bool Fails = false;
    int Removed = 0;
};

class TPlainParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view, Integer State, std::string&) override { return State; }
    void Changed() { GetListeners()->Notify(this, 0, 0); }
};

} // namespace

TEST(NotifierList, HeldOnceNewestFirst)
{
    std::string trace;
    TView a('a', trace), b('b', trace);
    TNotifierList list;
    list.Add(a.Proc());
    list.Add(b.Proc());
    list.Add(a.Proc()); // moves to the end
    EXPECT_EQ(list.GetCount(), 2);
    list.Notify(nullptr, 0, 0);
    EXPECT_EQ(trace, "ab");
    list.Add(TNotifierProc::Bind<&TView::Other>(&a));
    trace.clear();
    list.Notify(nullptr, 0, 0);
    EXPECT_EQ(trace, "Aab");
    list.Remove(a.Proc());
    EXPECT_EQ(list.GetCount(), 2);
    list.RemoveObject(&a);
    EXPECT_EQ(list.GetCount(), 1);
    TNotifierList empty;
    empty.Notify(nullptr, 0, 0);
}

TEST(NotifierList, HandlersRemovedDuringTheWalkAreSkipped)
{
    std::string trace;
    TView a('a', trace), b('b', trace), c('c', trace);
    TNotifierList list;
    for (TView* v : {&a, &b, &c})
        list.Add(v->Proc());
    c.Leave = &list;
    c.Remove = b.Proc(); // c, the newest, removes b before b's turn
    list.Notify(nullptr, 0, 0);
    EXPECT_EQ(trace, "ca");
    trace.clear();
    a.Leave = &list;
    a.Remove = a.Proc(); // removing oneself
    list.Notify(nullptr, 0, 0);
    EXPECT_EQ(trace, "ca");
    EXPECT_EQ(list.GetCount(), 1);
}

// A handler that throws keeps no other from the notice; the caller hears of
// the first failure once every handler has been called.
TEST(NotifierList, EveryHandlerIsCalledAndTheFirstFailureRaised)
{
    std::string trace;
    TView a('a', trace), b('b', trace), c('c', trace), d('d', trace);
    TNotifierList list;
    for (TView* v : {&a, &b, &c, &d})
        list.Add(v->Proc());
    b.Fails = true;
    c.Fails = true;
    try {
        list.Notify(nullptr, 0, 0);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "c failed");
    }
    EXPECT_EQ(trace, "dcba");
}

TEST(SimpleParser, PrepareColorStringSizesToTheLine)
{
    TPlainParser parser(nullptr);
    std::string colors = "old bytes";
    parser.PrepareColorString(0, "abc", colors);
    EXPECT_EQ(colors, std::string(3, '\0'));
    parser.PrepareColorString(0, "", colors);
    EXPECT_EQ(colors, "");
    TColor color = 5;
    EXPECT_FALSE(parser.GetBackColor(0, color));
    EXPECT_EQ(color, 5);
    EXPECT_EQ(parser.GetFont(0), nullptr);
}

TEST(SimpleParser, DestructionTellsListeningComponentsAndFreedListenersLeave)
{
    std::string trace;
    TView a('a', trace), b('b', trace);
    auto* parser = new TPlainParser(nullptr);
    parser->AddListener(a.Proc());
    parser->AddListener(a.Proc());
    {
        TView gone('g', trace);
        parser->AddListener(gone.Proc());
        parser->AddListener(b.Proc());
    } // gone is freed: its entry goes with it
    parser->Changed();
    EXPECT_EQ(trace, "ba");
    delete parser;
    EXPECT_EQ(a.Removed, 1);
    EXPECT_EQ(b.Removed, 1);
}

namespace {

// Hears the parser through a plain object's handler, and learns that the
// parser goes only from the component's free notice, where it removes that
// handler late.
class TLateListener : public TComponent {
public:
    struct THandler : TObject {
        void Changed(TObject*, Integer, Integer) {}
    };

    explicit TLateListener(TSimpleParser* Parser) : TComponent(nullptr), Parser(Parser)
    {
        Parser->AddListener(Proc());
        Parser->FreeNotification(this);
    }
    TNotifierProc Proc() { return TNotifierProc::Bind<&THandler::Changed>(&Handler); }
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == Parser) {
            Parser->RemoveListener(Proc());
            ++LateRemovals;
        }
    }

    TSimpleParser* Parser;
    THandler Handler;
    int LateRemovals = 0;
};

} // namespace

// The free notice reaches the listener while the parser is still whole, and
// the removal finds no list and does nothing (before, it called into a
// parser already reduced to its component part, which the sanitizer reports).
TEST(SimpleParser, ALateRemovalDuringDestructionDoesNothing)
{
    auto* parser = new TPlainParser(nullptr);
    TLateListener late(parser);
    parser->Changed();
    delete parser;
    EXPECT_EQ(late.LateRemovals, 1);
}
