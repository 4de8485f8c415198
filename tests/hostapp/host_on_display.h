// The stand-in host in the test's own process, showing a file in its
// window on a private X server: the Corvel plug-in loaded, the window
// open with the focus in the editor, and the host's calls cleared.
#pragma once

#include "tests/platform/system/x11/display_fixture.h"

#include "hostapp/client_exports.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"
#include "hostapp/window_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

struct HostOnDisplay : DisplayFixture {
    std::filesystem::path Folder;
    TInterfacePtr<IClient> Client;
    TStandInClient* Host = nullptr;
    std::unique_ptr<TWindowSession> Session;
    TInterfacePtr<ITextDocumentLines> Text;
    unsigned long Window = 0; // the X window that shows the host's

    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "host-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Folder = pattern;
        // The library reads its program folder when it loads.
        setenv("HOSTAPP_PROGRAM_DIR", PROJECT_DATA_FOLDER, 1);
        std::ofstream(Folder / "keys.vhd", std::ios::binary) << "first line\nsecond line\n";
        Client = TInterfacePtr<IClient>(NewObject<TStandInClient>());
        Host = static_cast<TStandInClient*>(Client.Get());
        SetExportedClient(Host);
        Host->LoadPlugin(CORVEL_LIBRARY);
        Session = std::make_unique<TWindowSession>(*Host, (Folder / "keys.vhd").string());
        std::string error;
        ASSERT_TRUE(Session->Open(error)) << error;
        ASSERT_TRUE(Supports(Session->GetDocument(), Text));
        Window = Shown(Session->GetForm().GetHandle());
        ASSERT_NE(Window, 0u);
        ASSERT_TRUE(PumpUntil([&] { return Peer->FocusedWindow() == Window; }));
        ClearHostCalls();
    }
    void TearDown() override
    {
        Text.Reset();
        Session.reset();
        if (Host)
            Host->UnloadPlugins();
        SetExportedClient(nullptr);
        Client.Reset();
        DisplayFixture::TearDown();
        if (!Folder.empty())
            std::filesystem::remove_all(Folder);
    }

    std::string FirstLine() const
    {
        std::vector<char> buffer(static_cast<std::size_t>(HostParameterBufferSize), '\0');
        Text->GetLine(0, buffer.data());
        return buffer.data();
    }
};
