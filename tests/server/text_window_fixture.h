// An editor window and its search panel on the stand-in host's file system,
// with a documents folder emptied for each test.
#pragma once

#include "hostapp/standin_client.h"
#include "tests/server/program_folder.h"
#include "tests/support/lines.h"

#include "host/library_globals.h"
#include "host/vfs_api.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "server/text_panel.h"
#include "server/text_source.h"
#include "server/text_window.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

struct TextWindowFixture : testing::Test {
    // Kept as the concrete type so tests can reach its GUI record; Client holds it through the
    // interface pointer.
    TStandInClient* StandIn = NewObject<TStandInClient>();
    TInterfacePtr<IClient> Client{StandIn};
    std::unique_ptr<TTextPanel> Panel;
    std::unique_ptr<TTextWindow> Window;
    std::filesystem::path Folder = std::filesystem::temp_directory_path() / "documents";

    // The client and the VFS exports are bound before the window is built on them; the program
    // folder points at the shipped one.
    void SetUp() override
    {
        SetClient(Client.Get());
        BindVFSExports();
        SetProgramFolder(SourceProgramFolder());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Panel.reset(NewObject<TTextPanel>(nullptr));
        Window.reset(NewObject<TTextWindow>(nullptr, Panel.get()));
    }
    // Undoes SetUp in the reverse order: the window before the panel it was built on, then the
    // globals.
    void TearDown() override
    {
        Window.reset();
        Panel.reset();
        SetProgramFolder("");
        UnbindVFSExports();
        SetClient(nullptr);
    }
    std::string PathOf(const std::string& Name) const { return (Folder / Name).string(); }
    void WriteFile(const std::string& Name, const std::string& Bytes) const
    {
        std::ofstream(PathOf(Name), std::ios::binary) << Bytes;
    }
    std::string ReadFile(const std::string& Name) const
    {
        std::string bytes;
        ReadFileBytes(PathOf(Name), bytes);
        return bytes;
    }
    TTextSource* Source() const { return Window->GetTextSource(); }
    Lines Text() const { return LinesOf(*Source()->GetLines()); }
    // Takes the column first and then the line.
    void Caret(Integer Column, Integer Line) { Source()->SetCursorPos(TTextPos{TDisplayColumn(Column), Line}); }
};
