// The server base classes inside one library: documents and their views,
// the module's lists, renames and the modified flag, and the contract's
// failure answers.
#include "tests/support/ui/ui_driver.h"

#include "hostapp/host_window.h"
#include "hostapp/standin_client.h"

#include "host/library_globals.h"
#include "host/server_document.h"
#include "host/server_module.h"
#include "host/external_form.h"
#include "host/server_view.h"
#include "host/server_view_form.h"
#include "platform/classes/exception.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/window.h"

#include <gtest/gtest.h>

namespace {

// Counts probe forms alive: each constructor adds one and each destructor takes one away, so tests
// and TearDown can check that every form made for a view or wrapper has been freed.
Integer LiveForms = 0;

class TProbeForm : public TFormWithHelp {
public:
    // Made with no owner; the caption set here is what the view or wrapper later reports from
    // GetCaption, e.g. "VHDLEditor form" or "Hosted".
    explicit TProbeForm(const std::string& Caption) : TFormWithHelp(nullptr)
    {
        ++LiveForms;
        SetText(Caption);
    }
    ~TProbeForm() override { --LiveForms; }
};

class TProbeDocument : public TServerDocument {
public:
    using TServerDocument::TServerDocument;
    // The three settings are static, so they steer every document the module makes, and SetUp
    // resets them before each test. Each Plan entry is one view, made in order, with -1 marking a
    // panel and 0 an editor, as the tests read back through GetIsPanel.
    static inline std::vector<std::pair<Integer, std::string>> Plan; // views to make: (IsPanel, name)
    static inline bool FailAfterFirstView = false;
    static inline bool HandsItselfOut = false;

protected:
    // Runs while the document is being made. Each view gets its own probe form named after it,
    // e.g. "VHDLEditor" gets a form captioned "VHDLEditor form".
    void CreateViews() override
    {
        // As a view given to the host inside CreateViews would: a counted
        // copy taken and dropped while the document is being made.
        if (HandsItselfOut)
            TInterfacePtr<IServerDocument>(this).Reset();
        for (const auto& [isPanel, name] : Plan) {
            // The local counted pointer is dropped at the end of each pass, so the view lives on
            // only through the reference the document keeps after AddView; the view tests still
            // find both views afterwards.
            const TInterfacePtr<IServerDocumentView> view(
                NewObject<TServerDocumentView>(isPanel, name, this, NewObject<TProbeForm>(name + " form")));
            AddView(view.Get());
            // Throwing after the first view leaves one view already added to a half-made document;
            // the failure test then expects no document, none listed and no live form.
            if (FailAfterFirstView)
                throw Exception("half made");
        }
    }
};

class TProbeModule : public TServerModule {
public:
    explicit TProbeModule(IClient* Client) : TServerModule(Client, "Probe") {}

protected:
    // Called by CreateDocument. The kind "None" gives no document, which the module passes on as
    // no result; any other kind makes a probe document that holds this module, the kind and the
    // file name.
    TServerDocument* NewDocument(const std::string& Kind, const std::string& FileName) override
    {
        if (Kind == "None")
            return nullptr;
        return NewObject<TProbeDocument>(this, Kind, FileName);
    }
};

struct ServerClasses : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TInterfacePtr<IServerModule> Module;

    void SetUp() override
    {
        // One panel then one editor, so every document made here has two views, with the panel at
        // index 0.
        TProbeDocument::Plan = {{-1, "SearchPanel"}, {0, "VHDLEditor"}};
        TProbeDocument::FailAfterFirstView = false;
        TProbeDocument::HandsItselfOut = false;
        // Making the module registers it as the library's module and its client as the library's
        // client, as the first test checks through GetServerModule and GetClient.
        Module = TInterfacePtr<IServerModule>(NewObject<TProbeModule>(Client.Get()));
    }
    void TearDown() override
    {
        // The module is dropped before the client is cleared. Each test removes its documents from
        // the module first, so by now every probe form should have been freed.
        Module.Reset();
        SetClient(nullptr);
        EXPECT_EQ(LiveForms, 0);
    }
    TStandInClient& Host() { return *static_cast<TStandInClient*>(Client.Get()); }

    TInterfacePtr<IServerDocument> Create(const char* Kind, const char* FileName = "/w/a.vhd")
    {
        // CreateDocument hands back a reference that is already counted, so Adopt takes it over
        // without adding another; a null result gives an empty pointer.
        return TInterfacePtr<IServerDocument>::Adopt(Module->CreateDocument(Kind, FileName));
    }
};

} // namespace

TEST_F(ServerClasses, ModuleRegistersItselfAndAnswersItsLists)
{
    EXPECT_EQ(GetServerModule().Get(), Module.Get());
    EXPECT_EQ(GetClient().Get(), Client.Get());
    EXPECT_STREQ(Module->GetModuleName(), "Probe");
    EXPECT_EQ(Module->GetViewCount(), 0);
    EXPECT_EQ(Module->GetView(0), nullptr);
    EXPECT_EQ(Module->GetDocument(-1), nullptr);
    EXPECT_EQ(Module->HostQuery(), 0);
    EXPECT_NE(Module->GetCommandLauncher(), nullptr);
    // The command launcher is not reference counted: AddRef answers 0.
    EXPECT_EQ(Module->GetCommandLauncher()->AddRef(), 0);
    EXPECT_EQ(Module->GetProcessControl()->GetNestingCount(), 0);

    // The "None" kind makes NewDocument return nullptr, so nothing is created and the document
    // count stays 0.
    EXPECT_FALSE(Create("None"));
    EXPECT_EQ(Module->GetDocumentCount(), 0);
    auto document = Create("VHDL");
    ASSERT_TRUE(document);
    EXPECT_EQ(Module->GetDocumentCount(), 1);
    // GetDocument returns a counted reference like CreateDocument does, hence Adopt here too;
    // index 1 is past the single document and gives nullptr.
    auto same = TInterfacePtr<IServerDocument>::Adopt(Module->GetDocument(0));
    EXPECT_EQ(same.Get(), document.Get());
    EXPECT_EQ(Module->GetDocument(1), nullptr);

    Module->RemoveDocument(nullptr); // not listed: nothing
    EXPECT_EQ(Module->GetDocumentCount(), 1);
    Module->RemoveDocument(document.Get());
    EXPECT_EQ(Module->GetDocumentCount(), 0);

    // The fixture's reference goes, but the live document keeps the module registered; only once
    // both references to the document are dropped does the module go and GetServerModule answer
    // empty.
    Module.Reset();
    EXPECT_TRUE(GetServerModule()) << "the document still holds its module";
    document.Reset();
    same.Reset();
    EXPECT_FALSE(GetServerModule()) << "the module went with the last document";
}

TEST_F(ServerClasses, ViewsComeInOrderAndAreFoundByNameIgnoringCase)
{
    auto document = Create("VHDL");
    // Views come in Plan's order: index 0 is the panel "SearchPanel" marked -1, index 1 the editor
    // marked 0.
    ASSERT_EQ(document->GetViewCount(), 2);
    auto panel = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(0));
    auto editor = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(1));
    EXPECT_STREQ(panel->GetViewName(), "SearchPanel");
    EXPECT_EQ(panel->GetIsPanel(), -1);
    EXPECT_EQ(editor->GetIsPanel(), 0);
    // A view's kind is its document's kind, and its caption is its form's caption.
    EXPECT_STREQ(editor->GetKind(), "VHDL");
    EXPECT_STREQ(editor->GetCaption(), "VHDLEditor form");

    const struct {
        const char* Name;
        IServerDocumentView* Expected;
    } rows[] = {{"vhdleditor", editor.Get()}, {"SEARCHPANEL", panel.Get()}, {"Other", nullptr}, {nullptr, nullptr}};
    for (const auto& r : rows) {
        auto found = TInterfacePtr<IServerDocumentView>::Adopt(document->GetViewByName(r.Name));
        EXPECT_EQ(found.Get(), r.Expected) << (r.Name ? r.Name : "nil");
    }
    EXPECT_EQ(document->GetView(2), nullptr);
    EXPECT_EQ(document->GetView(-1), nullptr);

    // One object answers the whole chain.
    void* asForm = nullptr;
    // The view itself is the IExternalForm: the pointer handed back equals the view cast to that
    // interface, and the reference QueryInterface added is released right after. A view is no
    // document, so asking for IServerDocument fails.
    ASSERT_EQ(editor->QueryInterface(IExternalForm::IID, &asForm), S_OK);
    EXPECT_EQ(asForm, static_cast<IExternalForm*>(editor.Get()));
    static_cast<IExternalForm*>(asForm)->Release();
    void* none = nullptr;
    EXPECT_EQ(editor->QueryInterface(IServerDocument::IID, &none), E_NOINTERFACE);

    // Help stays on for the panel's form and goes off for the editor's.
    auto* panelForm = dynamic_cast<TFormWithHelp*>(static_cast<TServerDocumentView*>(panel.Get())->GetForm());
    auto* editorForm = dynamic_cast<TFormWithHelp*>(static_cast<TServerDocumentView*>(editor.Get())->GetForm());
    EXPECT_TRUE(panelForm->GetHelpEnabled());
    EXPECT_FALSE(editorForm->GetHelpEnabled());
    Module->RemoveDocument(document.Get());
}

TEST_F(ServerClasses, ViewsOutlivingTheirDocumentNoLongerReachIt)
{
    auto document = Create("VHDL");
    auto editor = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(1));
    // The owner lookup returns a counted reference; it is dropped at once so only the test's own
    // pointer keeps the document.
    auto owner = TInterfacePtr<IServerDocument>::Adopt(editor->GetOwnerDocument());
    EXPECT_EQ(owner.Get(), document.Get());
    owner.Reset();

    // Removing the document from the module and dropping the last reference frees it and the panel
    // with its form, leaving only the editor view the test still holds.
    Module->RemoveDocument(document.Get());
    document.Reset();
    EXPECT_EQ(LiveForms, 1) << "the document and its other view are gone; the host still holds this view";
    // Once the document is gone, the view answers no owner and an empty kind instead of reaching
    // it.
    EXPECT_EQ(editor->GetOwnerDocument(), nullptr);
    EXPECT_STREQ(editor->GetKind(), "");
    editor.Reset();
    EXPECT_EQ(LiveForms, 0);
}

// The failure is shown to the user; the host only learns that no document
// came.
TEST_F(ServerClasses, AFailureWhileMakingViewsLeavesNothing)
{
    // Each modal box the failure raises is recorded by its text and closed with Enter, so the test
    // runs without a user.
    std::vector<std::string> boxes;
    const UiDriver::TModalAnswer answer([&](TCustomForm& Form) {
        boxes.push_back(Form.GetModalText());
        UiDriver::Press("Enter");
    });
    TProbeDocument::FailAfterFirstView = true;
    // The throw after the first view ends creation with no document; its text reaches the user
    // once, and the view already made is freed with its form.
    EXPECT_FALSE(Create("VHDL"));
    EXPECT_EQ(boxes, std::vector<std::string>{"half made"});
    EXPECT_EQ(Module->GetDocumentCount(), 0);
    EXPECT_EQ(LiveForms, 0);
}

TEST_F(ServerClasses, ModifiedStoresOnlyAChangeOfTruthAndAnswersMinusOneOrZero)
{
    auto document = Create("VHDL");
    const struct {
        LongBool Set;
        LongBool Expected;
    } rows[] = {{-1, -1}, {1, -1}, {0, 0}, {5, -1}, {0, 0}};
    for (const auto& r : rows) {
        document->SetModified(r.Set);
        EXPECT_EQ(document->GetModified(), r.Expected) << r.Set;
    }
    // The two host tags keep whatever integers the host stores, negative ones too.
    document->SetHostTag1(7);
    document->SetHostTag2(-9);
    EXPECT_EQ(document->GetHostTag1(), 7);
    EXPECT_EQ(document->GetHostTag2(), -9);
    // With no file handling of its own, the base document reports itself saved and answers false
    // to loading and saving.
    EXPECT_EQ(document->GetIsSaved(), LongTrue);
    EXPECT_EQ(document->DoFileLoad(), LongFalse);
    EXPECT_EQ(document->DoFileSave("x"), LongFalse);
    Module->RemoveDocument(document.Get());
}

TEST_F(ServerClasses, RenamesAnnounceTheOldNameUnlessATemporaryNameIsInvolved)
{
    auto document = Create("VHDL", "/w/a.vhd");
    const struct {
        const char* NewName;
        const char* Broadcast; // nil: none
    } rows[] = {
        {"/w/b.vhd", "4 /w/a.vhd"},
        {"/w/b.$$$", nullptr},
        {"/w/c.vhd", nullptr},
        {"/w/c.vhd", "4 /w/c.vhd"}, // the same name again still broadcasts
        {"/w/d.$$$x", "4 /w/c.vhd"},
    };
    std::string previous = "/w/a.vhd";
    // Tracing the rows: a to b announces a; renaming to or from a name ending in .$$$ announces
    // nothing; c to c announces c again; a name ending in .$$$x is not temporary, so c is
    // announced. An announcement is "4 " followed by the old name.
    for (const auto& r : rows) {
        // Broadcasts are counted before and after each rename to tell whether this one announced
        // anything.
        const std::size_t before = Host().GetBroadcasts().size();
        const char* old = document->SetFileName(r.NewName);
        EXPECT_STREQ(old, previous.c_str());
        EXPECT_STREQ(document->GetFileName(), r.NewName);
        ASSERT_EQ(Host().GetBroadcasts().size(), before + (r.Broadcast ? 1 : 0)) << r.NewName;
        if (r.Broadcast) {
            EXPECT_EQ(Host().GetBroadcasts().back(), r.Broadcast);
        }
        // The answer stays valid until the next rename.
        EXPECT_STREQ(old, previous.c_str());
        previous = r.NewName;
    }
    Module->RemoveDocument(document.Get());
}

TEST_F(ServerClasses, ADocumentHandedOutWhileItIsMadeSurvives)
{
    // The document takes and drops a counted reference to itself inside CreateViews, yet it must
    // come back whole, with both views and their two forms.
    TProbeDocument::HandsItselfOut = true;
    auto document = Create("VHDL");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetViewCount(), 2);
    EXPECT_EQ(LiveForms, 2);
    Module->RemoveDocument(document.Get());
}

TEST_F(ServerClasses, IdlingPostsAWakeUpOnlyBehindAWaitingMessage)
{
    MSG msg;
    // Drains the thread queue so the first idle call finds nothing waiting.
    while (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
    }
    Module->ApplicationIdle();
    EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE)) << "nothing waited, nothing is posted";

    ASSERT_TRUE(PostMessage(0, WM_NULL, 0, 0));
    // With a message waiting, idling posts WM_USER behind it; only messages with no window are
    // collected, giving WM_NULL then WM_USER.
    Module->ApplicationIdle();
    std::vector<UINT> queued;
    while (PeekMessage(msg, 0, 0, 0, PM_REMOVE))
        if (msg.hwnd == 0)
            queued.push_back(msg.message);
    EXPECT_EQ(queued, (std::vector<UINT>{WM_NULL, WM_USER}));
}

TEST_F(ServerClasses, AWrapperReleasesItsHolderWhenItGoes)
{
    TInterfacePtr<IExternalFormHolder> holder(NewObject<TStandInHolder>(Client->GetMainWindowHandle()));
    auto* form = NewObject<TProbeForm>("Hosted");
    // Wrapping strips the form's border to bsNone; it has no window handle until attached, and
    // attaching parents its window to the holder's.
    TInterfacePtr<IExternalForm> wrapper(NewObject<TExternalForm>(form));
    EXPECT_STREQ(wrapper->GetCaption(), "Hosted");
    EXPECT_EQ(form->GetBorderStyle(), bsNone);
    EXPECT_EQ(wrapper->GetWindowHandle(), 0u);
    wrapper->SetHolder(holder.Get());
    wrapper->AttachToHolder();
    const HWND window = wrapper->GetWindowHandle();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(GetParent(window), holder->GetWindowHandle());

    // The wrapper now holds the only other reference; the host lets go first.
    IExternalFormHolder* raw = holder.Get();
    // The test's pointer and the wrapper each hold the holder, so AddRef answers 3 and Release 2.
    EXPECT_EQ(raw->AddRef(), 3);
    EXPECT_EQ(raw->Release(), 2);
    holder.Reset();
    // Dropping the wrapper after the host lets go destroys the form's window and the form itself.
    wrapper.Reset();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(LiveForms, 0);
}
