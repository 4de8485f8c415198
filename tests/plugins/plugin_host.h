// Both plug-in libraries loaded into this test process across dlopen, with
// the stand-in host's client and exports: the test plays the host. Message
// boxes that a test does not answer are collected instead of failing it.
#pragma once

#include "hostapp/client_exports.h"
#include "hostapp/dialog_answers.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"
#include "host/parameter_string.h"
#include "host/text_editor_commands.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/modal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The language folder the libraries read: beside this executable, as beside
// the host's.
inline std::filesystem::path LanguagesFolder()
{
    return std::filesystem::path(GetExecutableName()).parent_path() / "System" / "Languages";
}

class PluginHost : public testing::Test {
protected:
    void SetUp() override
    {
        // The libraries read their program folder when they load; this
        // process reads it again too, not the folder an earlier test set.
        setenv("HOSTAPP_PROGRAM_DIR", PROJECT_DATA_FOLDER, 1);
        SetProgramFolder({});
        SetUnansweredModalReporter(&PluginHost::Collect, this);
        ClearUnansweredModals();
        Folder = std::filesystem::temp_directory_path() / "plugin-documents";
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Host = static_cast<TStandInClient*>(Client.Get());
        SetExportedClient(Client.Get());
        Host->SetKindModule("NSX", "Brisand");
        BeforeLoad();
        Corvel = Host->LoadPlugin(CORVEL_LIBRARY);
        Brisand = Host->LoadPlugin(BRISAND_LIBRARY);
        ClearHostCalls();
    }
    void TearDown() override
    {
        Host->UnloadPlugins();
        SetExportedClient(nullptr);
        SetUnansweredModalReporter(&PluginHost::FailUnanswered, nullptr);
        std::filesystem::remove_all(Folder);
    }

    // What a test puts in place before the libraries load.
    virtual void BeforeLoad() {}

    std::string PathOf(const std::string& Name) const { return (Folder / Name).string(); }
    std::string WriteFile(const std::string& Name, const std::string& Bytes) const
    {
        std::ofstream(PathOf(Name), std::ios::binary) << Bytes;
        return PathOf(Name);
    }
    std::string ReadFile(const std::string& Path) const
    {
        std::string bytes;
        ReadFileBytes(Path, bytes);
        return bytes;
    }
    // Opens Name (written first when Bytes is given) as the host would.
    TInterfacePtr<IServerDocument> Open(const std::string& Kind, const std::string& Name)
    {
        return TInterfacePtr<IServerDocument>::Adopt(Host->OpenDocument(Kind.c_str(), PathOf(Name).c_str()));
    }
    static TInterfacePtr<ITextEditorCommands> Commands(IServerDocument* Document)
    {
        TInterfacePtr<ITextEditorCommands> commands;
        EXPECT_TRUE(Supports(Document, commands));
        return commands;
    }
    static TInterfacePtr<ITextDocumentLines> Lines(IServerDocument* Document)
    {
        TInterfacePtr<ITextDocumentLines> lines;
        EXPECT_TRUE(Supports(Document, lines));
        return lines;
    }
    // The command of that name with Parameters in a host buffer; the buffer
    // as the command left it.
    static std::string Call(IServerDocument* Document, const std::string& Name, const std::string& Parameters = {})
    {
        const TTextEditorCommandEntry* entry = FindTextEditorCommand(Name);
        EXPECT_NE(entry, nullptr) << Name;
        std::vector<char> buffer(static_cast<std::size_t>(HostParameterBufferSize), '\0');
        Parameters.copy(buffer.data(), Parameters.size());
        (Commands(Document).Get()->*entry->Command)(buffer.data());
        return buffer.data();
    }
    static std::vector<std::string> Text(IServerDocument* Document)
    {
        const TInterfacePtr<ITextDocumentLines> lines = Lines(Document);
        std::vector<std::string> text;
        std::vector<char> buffer(static_cast<std::size_t>(HostParameterBufferSize), '\0');
        for (Integer i = 0; i < lines->GetLineCount(); ++i) {
            buffer[0] = '\0';
            lines->GetLine(i, buffer.data());
            text.emplace_back(buffer.data());
        }
        return text;
    }
    // Line and column of the caret, from 0.
    static std::pair<Integer, Integer> Caret(IServerDocument* Document)
    {
        const std::string answer = Call(Document, "ExecuteCommand", "Command=GetCurrentCursorPosition");
        std::string line, column;
        GetParameterValue(answer.c_str(), "LineNumber", line);
        GetParameterValue(answer.c_str(), "Column", column);
        return {std::stoi(line), std::stoi(column)};
    }
    static void PutCaret(IServerDocument* Document, Integer Line, Integer Column)
    {
        Call(Document, "GotoLine", "NewLineNumber=" + std::to_string(Line));
        Call(Document, "CursorToLineStart");
        for (Integer i = 0; i < Column; ++i)
            Call(Document, "CursorRight");
    }
    // The boxes shown and left unanswered since the last call, as
    // "caption: text".
    std::vector<std::string> TakeBoxes()
    {
        std::vector<std::string> boxes;
        for (const TModalRecord& record : Unanswered)
            boxes.push_back(record.Caption + ": " + record.Text);
        Unanswered.clear();
        return boxes;
    }

    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TStandInClient* Host = nullptr;
    IServerModule* Corvel = nullptr;
    IServerModule* Brisand = nullptr;
    std::filesystem::path Folder;
    TDialogAnswers Dialogs;
    std::vector<TModalRecord> Unanswered;

private:
    static void Collect(void* Context, const TModalRecord& Record) noexcept
    {
        static_cast<PluginHost*>(Context)->Unanswered.push_back(Record);
    }
    static void FailUnanswered(void*, const TModalRecord& Record) noexcept
    {
        ADD_FAILURE() << "unanswered modal form " << Record.ClassName << " \"" << Record.Caption
                      << "\": " << Record.Text;
    }
};
