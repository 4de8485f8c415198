#include "host/document_notification.h"
#include "host/library_globals.h"
#include "host/process_calls.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(DocumentNotification, RenamesToOrFromTheHostsTemporaryNameAreNotAnnounced)
{
    struct Row {
        const char* before;
        const char* after;
        bool announced;
    };
    // Only the file name's own extension counts, and only when it is exactly ".$$$" on either
    // side. A directory named "w.$$$", an extension "$$$x" or "b$$$" without a dot is still
    // announced, and so is a rename to the same name.
    const Row rows[] = {
        {"a.vhd", "b.vhd", true},
        {"a.vhd", "a.vhd", true},
        {"a.$$$", "b.vhd", false},
        {"/w/a.vhd", "/w/b.$$$", false},
        {"/w.$$$/a.vhd", "/w.$$$/b.vhd", true},
        {"a.$$$x", "b.vhd", true},
        {"a.vhd", "b$$$", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsAnnouncedRename(row.before, row.after), row.announced) << row.before << " -> " << row.after;
}

TEST(DocumentNotification, CountsAndAnswersItsInterfaces)
{
    TInterfacePtr<IDocumentNotification> notification(
        NewObject<TDocumentNotification>(ncFileNameChanged, nullptr, std::string("old.vhd")));
    auto* object = static_cast<TDocumentNotification*>(notification.Get());
    EXPECT_EQ(object->GetRefCount(), 1);
    // ncFileNameChanged reads back as code 4, and the text holds the old name as it was given.
    EXPECT_EQ(notification->GetCode(), 4);
    EXPECT_STREQ(notification->GetText(), "old.vhd");
    EXPECT_EQ(notification->GetDocument(), nullptr);

    TInterfacePtr<INotification> plain;
    // Supports hands back the INotification face of the same object, as the IUnknown comparison
    // shows, and that face holds a second reference.
    ASSERT_TRUE(Supports(notification.Get(), plain));
    EXPECT_EQ(static_cast<IUnknown*>(plain.Get()), static_cast<IUnknown*>(notification.Get()));
    EXPECT_EQ(object->GetRefCount(), 2);
    plain.Reset();
    void* other = nullptr;
    // A failed QueryInterface leaves the out pointer null and adds no reference, so once plain is
    // reset the count is back to 1.
    EXPECT_EQ(notification->QueryInterface(IServerDocument::IID, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(object->GetRefCount(), 1);
}

TEST(LibraryGlobals, WithoutAClientNothingIsCalled)
{
    // This test needs no client to be set when it starts.
    ASSERT_FALSE(GetClient());
    EXPECT_FALSE(GetServerModule());
    char buffer[16] = "A=1";
    EXPECT_FALSE(RunProcess("Client:RunHelpTopic", buffer, sizeof buffer, nullptr));
    EXPECT_FALSE(GetCurrentView());
    EXPECT_EQ(GetClientMainWindow(), 0u);
    BroadcastDocumentNotification(ncEditorSettingsChanged, nullptr); // dropped, not leaked
}

namespace {

// The library's client for the length of a test, however the test ends.
struct TClientScope {
    // Copying is deleted, so only one scope clears the client when it ends.
    explicit TClientScope(IClient* Client) { SetClient(Client); }
    ~TClientScope() { SetClient(nullptr); }
    TClientScope(const TClientScope&) = delete;
    TClientScope& operator=(const TClientScope&) = delete;
};

} // namespace

TEST(LibraryGlobals, ProcessCallsReachTheHostsRunner)
{
    TInterfacePtr<IClient> client(NewObject<TStandInClient>());
    auto* host = static_cast<TStandInClient*>(client.Get());
    const TClientScope scope(client.Get());
    // GetClientMainWindow reports the second handle, 7.
    host->SetWindowHandles(3, 7);
    EXPECT_EQ(GetClientMainWindow(), 7u);
    // The record is emptied here, so the six calls counted at the end are only the ones made
    // below.
    ClearHostCalls();

    host->CommonDialogs().AnswerFileDialog("/data/keywords.txt");
    char files[257] = "Dialog=FileOpenSave|Mode=1";
    ASSERT_TRUE(RunProcess("Client:RunCommonDialog", files, sizeof files, nullptr));
    EXPECT_STREQ(files, "Result=True|Path=/data/keywords.txt");

    host->CommonDialogs().AnswerColorDialog("$00FF8000");
    char colour[4048] = "Dialog = Color | Color = ";
    // The process name matches regardless of case, here "CLient" and later
    // "client:runcommondialog". The spaced names and the empty colour value in the request still
    // parse.
    ASSERT_TRUE(RunProcess("CLient:RunCommonDialog", colour, sizeof colour, nullptr));
    EXPECT_STREQ(colour, "Result=True|Color=$00FF8000");

    // An answer longer than the caller's buffer is not written at all.
    host->CommonDialogs().AnswerFileDialog("/a/very/long/path/name.txt");
    char small[24] = "Dialog=FileOpenSave";
    std::memset(small + 20, '#', 4);
    // Only 20 bytes are offered, and the answer does not fit in them. The call fails, the request
    // text stays as written, and the four '#' bytes past the offered size are untouched.
    EXPECT_FALSE(RunProcess("Client:RunCommonDialog", small, 20, nullptr));
    EXPECT_STREQ(small, "Dialog=FileOpenSave");
    EXPECT_EQ(std::string(small + 20, 4), "####");

    char cancelled[64] = "Dialog=FileOpenSave";
    ASSERT_TRUE(RunProcess("client:runcommondialog", cancelled, sizeof cancelled, nullptr));
    EXPECT_STREQ(cancelled, "Result=False");

    char topic[255] = "Topic=FOR";
    EXPECT_TRUE(RunProcess("Client:RunHelpTopic", topic, sizeof topic, nullptr));
    EXPECT_FALSE(RunProcess("TextEdit:UpdateLocationMarks", nullptr, 0, nullptr));
    // There are four dialog calls, the help topic and the TextEdit call. Each is recorded as the
    // process name and the request text joined by '|'; the failed TextEdit call is recorded too,
    // with an empty text.
    ASSERT_EQ(HostCalls().size(), 6u);
    EXPECT_EQ(HostCalls()[4], "RunProcess Client:RunHelpTopic|Topic=FOR");
    EXPECT_EQ(HostCalls()[5], "RunProcess TextEdit:UpdateLocationMarks|");
}
