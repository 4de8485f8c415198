// A text document of each library driven through ITextEditorCommands and
// ITextDocumentLines from this host process: names and views, the commands
// by position with what they visibly do, line access and streams, and the
// failures the document reports instead of passing on.
#include "tests/plugins/plugin_host.h"

#include "hostapp/host_com_stream.h"
#include "tests/support/bound_socket.h"
#include "tests/support/refused_folder.h"
#include "tests/support/unprivileged_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <optional>

namespace {

using TLines = std::vector<std::string>;

const TLines Small = {"abc def", "ghi jkl", "mno"};

std::string Joined(const TLines& Lines, const char* Separator = "\n")
{
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text += (i ? Separator : "") + Lines[i];
    return text;
}

class TextDocument : public PluginHost {
protected:
    TInterfacePtr<IServerDocument> OpenSmall(const std::string& Name = "small.vhd")
    {
        WriteFile(Name, Joined(Small));
        auto document = Open("VHDL", Name);
        EXPECT_TRUE(document);
        return document;
    }
};

TEST_F(TextDocument, EachLibraryNamesItsModuleAndTheTwoViews)
{
    WriteFile("a.vhd", "entity a is end;");
    WriteFile("b.nsx", "R1 1 0 10k");
    const struct {
        const char* Kind;
        const char* File;
        const char* Module;
        const char* Panel;
        const char* Editor;
    } rows[] = {
        {"VHDL", "a.vhd", "Corvel", "VHDLSearchPanel", "VHDLEditor"},
        {"NSX", "b.nsx", "Brisand", "SimSearchPanel", "SimEditor"},
    };
    for (const auto& row : rows) {
        const auto document = Open(row.Kind, row.File);
        ASSERT_TRUE(document) << row.Kind;
        const auto module = TInterfacePtr<IServerModule>::Adopt(document->GetServerModule());
        EXPECT_STREQ(module->GetModuleName(), row.Module);
        ASSERT_EQ(document->GetViewCount(), 2);
        const auto panel = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(0));
        const auto editor = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(1));
        EXPECT_STREQ(panel->GetViewName(), row.Panel);
        EXPECT_EQ(panel->GetIsPanel(), -1);
        EXPECT_STREQ(editor->GetViewName(), row.Editor);
        EXPECT_EQ(editor->GetIsPanel(), 0);
        EXPECT_EQ(document->GetModified(), LongFalse);
        EXPECT_EQ(document->GetIsSaved(), LongTrue);
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

// Each row starts on a fresh copy of Small with the caret at (Line, Column),
// both from 0, runs its commands through the interface and checks the text
// and the caret.
TEST_F(TextDocument, CommandsThroughTheInterfaceChangeTextAndCaret)
{
    struct TStep {
        const char* Name;
        const char* Parameters;
    };
    const struct {
        Integer Line, Column;
        std::vector<TStep> Steps;
        TLines Text;
        Integer CaretLine, CaretColumn;
    } rows[] = {
        {0, 0, {{"DeleteChar", ""}}, {"bc def", "ghi jkl", "mno"}, 0, 0},
        {0, 1, {{"Backspace", ""}}, {"bc def", "ghi jkl", "mno"}, 0, 0},
        {1, 2, {{"DeleteLine", ""}}, {"abc def", "mno"}, 1, 0},
        {0, 3, {{"DeleteToLineEnd", ""}}, {"abc", "ghi jkl", "mno"}, 0, 3},
        {0, 3, {{"InsertLineBreak", ""}}, {"abc", " def", "ghi jkl", "mno"}, 0, 3},
        {0, 0, {{"InsertText", "X\r\nY"}}, {"X", "Yabc def", "ghi jkl", "mno"}, 1, 1},
        {0, 0, {{"InsertText", "1\n2\r3"}}, {"1", "2", "3abc def", "ghi jkl", "mno"}, 2, 1},
        {0, 2, {{"InsertText", ""}}, Small, 0, 2},
        {0, 0, {{"CursorDown", ""}}, Small, 1, 0},
        {1, 2, {{"CursorUp", ""}}, Small, 0, 2},
        {0, 0, {{"CursorRight", ""}}, Small, 0, 1},
        {0, 1, {{"CursorLeft", ""}}, Small, 0, 0},
        {1, 0, {{"CursorLeft", ""}}, Small, 1, 0}, // the editor's options do not limit the caret to line ends
        {0, 0, {{"CursorToLineEnd", ""}}, Small, 0, 7},
        {0, 5, {{"CursorToLineStart", ""}}, Small, 0, 0},
        {0, 0, {{"CursorToTextEnd", ""}}, Small, 2, 3},
        {0, 0, {{"CursorToDocumentEnd", ""}}, Small, 2, 3},
        {2, 1, {{"CursorToDocumentStart", ""}}, Small, 0, 0},
        {0, 0, {{"CursorWordRight", ""}}, Small, 0, 4},
        {0, 5, {{"CursorWordLeft", ""}}, Small, 0, 4},
        {0, 0, {{"SelectRight", ""}, {"SelectRight", ""}, {"UpperCaseBlock", ""}}, {"ABc def", "ghi jkl", "mno"}, 0, 2},
        {0, 0, {{"SelectAll", ""}, {"UpperCaseBlock", ""}}, {"ABC DEF", "GHI JKL", "MNO"}, 2, 3},
        {0, 0, {{"SelectAll", ""}, {"DeleteSelection", ""}}, {}, 0, 0},
        {0, 5, {{"UpperCaseWord", ""}}, {"abc DEF", "ghi jkl", "mno"}, 0, 5},
        {1, 0, {{"SelectLine", ""}, {"Cut", ""}, {"CursorToDocumentStart", ""}, {"Paste", ""}},
         {"ghi jkl", "abc def", "mno"}, 1, 0},
        {0, 0, {{"DeleteChar", ""}, {"Undo", ""}}, Small, 0, 0},
        {0, 0, {{"DeleteChar", ""}, {"Undo", ""}, {"Redo", ""}}, {"bc def", "ghi jkl", "mno"}, 0, 0},
        {1, 3, {{"ToggleBookmark1", ""}, {"CursorToDocumentStart", ""}, {"GotoBookmark1", ""}}, Small, 1, 3},
        {1, 3, {{"ToggleBookmark10", ""}, {"ClearBookmark10", ""}, {"CursorToDocumentStart", ""},
                {"GotoBookmark10", ""}}, Small, 0, 0},
        {0, 0, {{"GotoLine", "NewLineNumber=2"}}, Small, 2, 0},
        {0, 0, {{"ReplaceLine", "LineNumber=1|Text=new line"}}, {"abc def", "new line", "mno"}, 0, 0},
        {0, 4, {{"EmptyCommand1", "x"}, {"EmptyCommand2", "x"}, {"EmptyCommand3", "x"}}, Small, 0, 4},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        const std::string name = "doc" + std::to_string(i) + ".vhd";
        const auto document = OpenSmall(name);
        ASSERT_TRUE(document);
        PutCaret(document.Get(), row.Line, row.Column);
        for (const TStep& step : row.Steps)
            Call(document.Get(), step.Name, step.Parameters);
        EXPECT_EQ(Text(document.Get()), row.Text) << "row " << i << " " << row.Steps.front().Name;
        EXPECT_EQ(Caret(document.Get()), std::make_pair(row.CaretLine, row.CaretColumn))
            << "row " << i << " " << row.Steps.front().Name;
        Host->CloseDocument(document.Get());
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

// Each query writes only the output its row names, as -1 or 0; the other
// outputs and both text buffers stay as the caller set them, and nil
// outputs are never written through.
TEST_F(TextDocument, StateQueriesWriteOnlyTheirOwnOutput)
{
    const auto document = OpenSmall();
    const auto commands = Commands(document.Get());
    auto query = [&](const char* Name, const char* Parameters, int Which) {
        const TTextEditorStateQueryEntry* entry = FindTextEditorStateQuery(Name);
        LongBool outputs[3] = {7, 7, 7};
        char text1[8] = "keep1", text2[8] = "keep2";
        (commands.Get()->*entry->Query)(Parameters, &outputs[0], &outputs[1], &outputs[2], text1, text2);
        (commands.Get()->*entry->Query)(Parameters, nullptr, nullptr, nullptr, nullptr, nullptr);
        for (int k = 0; k < 3; ++k) {
            if (k != Which) {
                EXPECT_EQ(outputs[k], 7) << Name << " output " << k;
            }
        }
        EXPECT_STREQ(text1, "keep1") << Name;
        EXPECT_STREQ(text2, "keep2") << Name;
        return outputs[Which];
    };
    EXPECT_EQ(query("GetUndoState", "", 0), LongFalse);
    EXPECT_EQ(query("GetCopyState", "", 0), LongFalse);
    Call(document.Get(), "SelectRight");
    EXPECT_EQ(query("GetCopyState", "", 0), LongTrue);
    EXPECT_EQ(query("GetCutState", "", 0), LongTrue);
    Call(document.Get(), "DeleteSelection");
    EXPECT_EQ(query("GetUndoState", "", 0), LongTrue);
    EXPECT_EQ(query("GetRedoState", "", 0), LongFalse);
    Call(document.Get(), "Undo");
    EXPECT_EQ(query("GetRedoState", "", 0), LongTrue);
    EXPECT_EQ(query("GetWordWrapState", "Limit=None", 1), LongTrue);
    EXPECT_EQ(query("GetWordWrapState", "Limit=Margin", 1), LongFalse);
    EXPECT_TRUE(TakeBoxes().empty());
}

// The shipped language folder beside the test binary, file by file. Other
// test processes share it and save its language list too: the temporary
// file of a save in progress is theirs, not a file this test left.
std::map<std::string, std::string> LanguageFolder()
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(LanguagesFolder())) {
        if (entry.path().filename().string().starts_with(".~save-"))
            continue;
        std::string bytes;
        ReadFileBytes(entry.path().string(), bytes);
        files[entry.path().filename().string()] = bytes;
    }
    return files;
}

// Every position of the interface, called in table order on one document,
// runs without a failure box; the preferences, print options, syntax scheme
// and language dialogs are cancelled (the language dialog's only way out is
// Exit) and write nothing, and those that ask otherwise are left to their
// own tests.
TEST_F(TextDocument, EveryPositionRunsThroughTheInterface)
{
    const auto folder = LanguageFolder();
    ASSERT_EQ(folder.count("VHDL.syn"), 1u);
    ASSERT_EQ(folder.count("VHDL.tpl"), 1u);
    const auto document = OpenSmall();
    const std::vector<std::string> asking = {"Find",        "Replace",          "GotoLine",
                                             "Reload",      "Print",            "OpenFileAtCursor",
                                             "SearchAgain", "ShowCodeTemplates"};
    const std::map<std::string, std::string, std::less<>> cancelled = {{"SetupPreferences", "Cancel"},
                                                                       {"PrintWithOptions", "CancelButton"},
                                                                       {"EditSyntaxScheme", "CancelButton"},
                                                                       {"SetupLanguage", "OKButton"}};
    int called = 0;
    for (const TTextEditorCommandEntry& entry : TextEditorCommandTable()) {
        if (std::find(asking.begin(), asking.end(), entry.Name) != asking.end())
            continue;
        const auto answer = cancelled.find(entry.Name);
        if (answer != cancelled.end())
            Dialogs.Queue({{TDialogStep::Click, answer->second, {}}});
        Call(document.Get(), std::string(entry.Name), "Limit=None");
        EXPECT_FALSE(Dialogs.HasPending()) << entry.Name;
        ++called;
    }
    for (const TTextEditorStateQueryEntry& entry : TextEditorStateQueryTable()) {
        LongBool enabled = 0, checked = 0, visible = 0;
        (Commands(document.Get()).Get()->*entry.Query)("", &enabled, &checked, &visible, nullptr, nullptr);
        ++called;
    }
    EXPECT_EQ(called, 137 - static_cast<int>(asking.size()));
    EXPECT_EQ(Dialogs.GetAnswered().size(), cancelled.size());
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    // The language list is saved whatever the language dialog answers; it
    // still holds the shipped associations.
    auto after = LanguageFolder();
    const std::string list = after["Languages.ini"];
    EXPECT_NE(list.find("vhd=VHDL"), std::string::npos) << list;
    EXPECT_NE(list.find("vhdl=VHDL"), std::string::npos) << list;
    after.erase("Languages.ini");
    auto shipped = folder;
    shipped.erase("Languages.ini");
    EXPECT_EQ(after, shipped);
}

// The settings dialogs left unanswered close as cancelled and change
// nothing; nothing they made outlives the libraries (LeakSanitizer checks
// at exit: the print options dialog made the library's printer, which was
// never freed at unload).
TEST_F(TextDocument, UnansweredSettingsDialogsCloseAsCancelled)
{
    const auto document = OpenSmall();
    for (const char* name : {"EditSyntaxScheme", "SetupPreferences", "PrintWithOptions", "SetupLanguage"})
        Call(document.Get(), name);
    const std::vector<std::string> boxes = TakeBoxes();
    for (const char* dialog : {"Syntax Editor: ", "Preferences: ", "Print Options: ", " Language Setup: "})
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), dialog), 1) << dialog;
    EXPECT_EQ(Text(document.Get()), Small);
    EXPECT_EQ(document->GetModified(), LongFalse);
}

TEST_F(TextDocument, LinesAreReadWrittenSavedAndStreamed)
{
    const auto document = OpenSmall();
    const auto lines = Lines(document.Get());
    EXPECT_EQ(lines->GetLineCount(), 3);
    char buffer[16] = "untouched";
    for (const Integer index : {-1, 3, 1000})
        lines->GetLine(index, buffer);
    EXPECT_STREQ(buffer, "untouched");
    lines->GetLine(2, nullptr);
    lines->SetLine(1, "changed");
    lines->SetLine(3, "past the end");
    lines->SetLine(-1, "before the start");
    EXPECT_EQ(Text(document.Get()), (TLines{"abc def", "changed", "mno"}));

    const std::string copy = PathOf("copy.txt");
    document->SetModified(LongFalse);
    lines->SaveToFile(copy.c_str());
    EXPECT_EQ(ReadFile(copy), "abc def\r\nchanged\r\nmno");
    EXPECT_EQ(document->GetModified(), LongFalse);
    EXPECT_EQ(std::string(document->GetFileName()), PathOf("small.vhd"));

    const TInterfacePtr<THostComStream> out(NewObject<THostComStream>());
    lines->SaveToStream(out.Get());
    EXPECT_EQ(out->GetBytes(), "abc def\r\nchanged\r\nmno");
    const TInterfacePtr<THostComStream> in(NewObject<THostComStream>(std::string("one\r\ntwo\0three", 15)));
    lines->LoadFromStream(in.Get());
    EXPECT_EQ(Text(document.Get()), (TLines{"one", std::string("two\0three", 9).c_str()}));
    EXPECT_EQ(lines->GetLineCount(), 2);
    EXPECT_TRUE(TakeBoxes().empty());

    // No stream: each call is refused and says so; the text stays.
    lines->SaveToStream(nullptr);
    lines->LoadFromStream(nullptr);
    EXPECT_EQ(lines->GetLineCount(), 2);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>(2, "Pelorwin Error: No stream was given"));
}

// A line too long for the host's minimum buffer leaves it untouched.
TEST_F(TextDocument, GetLineCopiesOnlyWithinTheHostsMinimum)
{
    const std::string fits(static_cast<std::size_t>(HostParameterBufferSize) - 1, 'f');
    const std::string tooLong(static_cast<std::size_t>(HostParameterBufferSize), 't');
    WriteFile("long.vhd", fits + "\n" + tooLong);
    const auto document = Open("VHDL", "long.vhd");
    const auto lines = Lines(document.Get());
    std::vector<char> buffer(static_cast<std::size_t>(HostParameterBufferSize), 'x');
    lines->GetLine(1, buffer.data());
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'x'), HostParameterBufferSize);
    lines->GetLine(0, buffer.data());
    EXPECT_EQ(std::string(buffer.data()), fits);
}

// A file the window cannot read opens no document: its bytes stay as they
// were and the host keeps nothing.
TEST_F(TextDocument, AFileThatCannotBeReadOpensNoDocument)
{
    const std::string path = PathOf("huge.vhd");
    {
        std::ofstream(path, std::ios::binary) << "x";
    }
    ASSERT_EQ(truncate(path.c_str(), 3LL << 30), 0);
    EXPECT_FALSE(Open("VHDL", "huge.vhd"));
    EXPECT_EQ(Corvel->GetDocumentCount(), 0);
    EXPECT_EQ(Host->GetOpenDocumentCount(), 0);
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Pelorwin Error: Cannot open file \"" + path + "\""), std::string::npos) << boxes[0];
    EXPECT_EQ(std::filesystem::file_size(path), 3ULL << 30);
}

// A program folder that lacks one of the gutter pictures: no document can
// be made, and the user is told which file is missing.
class MissingGutterPicture : public TextDocument {
protected:
    void BeforeLoad() override
    {
        const std::filesystem::path buttons = Folder / "program" / "System" / "Buttons";
        std::filesystem::create_directories(buttons);
        for (const char* kept : {"TextBreakpoint.bmp", "TextExecution.bmp", "TextDisabledBreakpoint.bmp"})
            std::filesystem::copy(std::filesystem::path(PROJECT_DATA_FOLDER) / "System" / "Buttons" / kept,
                                  buttons / kept);
        setenv("HOSTAPP_PROGRAM_DIR", ((Folder / "program").string() + "/").c_str(), 1);
    }
};

TEST_F(MissingGutterPicture, OpeningADocumentNamesTheMissingFile)
{
    WriteFile("a.vhd", "entity a is end;");
    EXPECT_FALSE(Open("VHDL", "a.vhd"));
    EXPECT_EQ(Corvel->GetDocumentCount(), 0);
    EXPECT_EQ(Host->GetOpenDocumentCount(), 0);
    const std::string missing = (Folder / "program" / "System" / "Buttons" / "TextError.bmp").string();
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Pelorwin Error: Cannot open file \"" + missing + "\"", 0), 0u) << boxes[0];
}

// The host's stream writes the file only when it goes and answers nothing
// when that fails; a save that leaves the old file must not pass for the
// saved text, and its message names the system's reason. A file the user
// may not write is not replaced (one without any write bit counts so for
// the superuser too), and a file that became a folder stays one.
TEST_F(TextDocument, AFailedSaveAnswersZeroKeepsTheTextModifiedAndSaysWhy)
{
    enum TChange { FolderGone, FolderRefuses, FileGoneFolderRefuses, FileReadOnly, FileBecameFolder, FileBecamePipe };
    const struct {
        const char* Folder;
        TChange Change;
        const char* Left; // the file afterwards; nullptr: none
        const char* Reason;
    } rows[] = {
        {"gone", FolderGone, nullptr, "The system cannot find the path specified."},
        {"refusing", FolderRefuses, "text", "Access is denied: the file may not be written."},
        {"refusingnew", FileGoneFolderRefuses, nullptr, "Access is denied: the folder may not be written."},
        {"readonly", FileReadOnly, "text", "Access is denied: the file may not be written."},
        {"nowafolder", FileBecameFolder, nullptr, "An operation is not supported on a directory."},
        {"nowapipe", FileBecamePipe, nullptr, "The file is a pipe, a device or a socket, not a regular file."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Folder);
        const std::filesystem::path folder = Folder / row.Folder;
        const std::string name = std::string(row.Folder) + "/a.vhd";
        std::filesystem::create_directories(folder);
        WriteFile(name, "text");
        const auto document = Open("VHDL", name);
        Call(document.Get(), "InsertText", "more ");
        if (row.Change == FolderGone)
            std::filesystem::remove_all(folder);
        if (row.Change == FileReadOnly)
            std::filesystem::permissions(PathOf(name), std::filesystem::perms(0444));
        if (row.Change == FileBecameFolder) {
            std::filesystem::remove(PathOf(name));
            std::filesystem::create_directory(PathOf(name));
        }
        if (row.Change == FileBecamePipe) {
            std::filesystem::remove(PathOf(name));
            ASSERT_EQ(::mkfifo(PathOf(name).c_str(), 0600), 0);
        }
        if (row.Change == FileGoneFolderRefuses)
            std::filesystem::remove(PathOf(name));
        const auto entries = [&] {
            return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
        };
        const auto before = std::filesystem::exists(folder) ? entries() : 0;
        {
            std::optional<ScopedRefusedFolder> refused;
            if (row.Change == FolderRefuses || row.Change == FileGoneFolderRefuses) {
                refused.emplace(folder);
                ASSERT_TRUE(refused->Refuses());
            }
            if (row.Change == FolderRefuses) {
                ASSERT_EQ(ReadFile(PathOf(name)), "text") << "the old file stays readable";
            }
            EXPECT_EQ(document->DoFileSave(nullptr), LongFalse);
        }
        EXPECT_EQ(document->GetModified(), LongTrue);
        EXPECT_EQ(document->GetIsSaved(), LongFalse);
        EXPECT_EQ(std::filesystem::is_regular_file(PathOf(name)), row.Left != nullptr);
        if (row.Left) {
            EXPECT_EQ(ReadFile(PathOf(name)), row.Left);
        }
        if (std::filesystem::exists(folder)) {
            EXPECT_EQ(entries(), before) << "no temporary file is left";
        }
        const std::vector<std::string> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Pelorwin Error: Cannot save \"" + PathOf(name) + "\". " + row.Reason);
        EXPECT_EQ(std::filesystem::is_fifo(PathOf(name)), row.Change == FileBecamePipe);
        Host->CloseDocument(document.Get());
    }
}

// An ordinary user's document in a folder that takes no new file from the
// user is saved when the user may write it: the same file holds exactly the
// new text, keeps its mode, and no other file is made. One the user may
// not write is refused, naming the file, and keeps its text; so is one the
// user may write but not read, whose old text could not be put back should
// the write stop half-way, saying so.
TEST_F(TextDocument, AWritableDocumentInAFolderThatTakesNoNewFileIsSaved)
{
    const struct {
        const char* Folder;
        std::filesystem::perms Mode;
        const char* Reason; // nullptr: saved
    } rows[] = {
        {"writable", std::filesystem::perms(0666), nullptr},
        {"readonly", std::filesystem::perms(0444), "Access is denied: the file may not be written."},
        {"writeonly", std::filesystem::perms(0222),
         "The file may be written but not read, so its present text cannot be kept to put back should the write "
         "stop half-way; it is left as it was."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Folder);
        std::filesystem::create_directories(Folder / row.Folder);
        const std::string name = std::string(row.Folder) + "/a.vhd";
        WriteFile(name, "entity a is\r\nend;");
        struct stat was {};
        ASSERT_EQ(::stat(PathOf(name).c_str(), &was), 0);
        const auto document = Open("VHDL", name);
        // Set once the document is open: its owner reads it then.
        std::filesystem::permissions(PathOf(name), row.Mode);
        Call(document.Get(), "InsertText", "-- \xE9t\xE9 ");
        {
            const ScopedRefusedFolder refused(Folder / row.Folder);
            ASSERT_TRUE(refused.Refuses());
            EXPECT_EQ(document->DoFileSave(nullptr), row.Reason ? LongFalse : LongTrue);
        }
        EXPECT_EQ(document->GetModified(), row.Reason ? LongTrue : LongFalse);
        struct stat now {};
        ASSERT_EQ(::stat(PathOf(name).c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, was.st_ino);
        EXPECT_EQ(std::filesystem::status(PathOf(name)).permissions(), row.Mode);
        std::filesystem::permissions(PathOf(name), std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::add);
        EXPECT_EQ(ReadFile(PathOf(name)), row.Reason ? "entity a is\r\nend;" : "-- \xE9t\xE9 entity a is\r\nend;");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder / row.Folder),
                                std::filesystem::directory_iterator()),
                  1);
        const std::vector<std::string> boxes = TakeBoxes();
        if (!row.Reason) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], "Pelorwin Error: Cannot save \"" + PathOf(name) + "\". " + row.Reason);
        }
        Host->CloseDocument(document.Get());
    }
}

// Opening a folder, or a file that cannot be read, says so with the path
// and the reason and opens no document; a name that does not exist opens
// as a new, empty file. A pipe no one writes to, a device (whether its
// reading never ends or ends at once) and a socket are refused at once.
// Reading is refused to an ordinary user only, so a test run by the
// superuser takes one for the unreadable file.
TEST_F(TextDocument, OpeningWhatCannotBeReadSaysWhyAndOpensNothing)
{
    std::filesystem::create_directories(Folder / "afolder.vhd");
    ASSERT_EQ(::mkfifo(PathOf("apipe.vhd").c_str(), 0600), 0);
    const ScopedBoundSocket listener(PathOf("asocket.vhd"));
    ASSERT_TRUE(listener.Bound());
    WriteFile("unreadable.vhd", "secret");
    std::filesystem::permissions(PathOf("unreadable.vhd"), std::filesystem::perms::none);
    const struct {
        const char* Name;
        bool AsOrdinaryUser;
        const char* Reason; // nullptr: opens as a new file
    } rows[] = {
        {"afolder.vhd", false, "An operation is not supported on a directory."},
        {"unreadable.vhd", true, "Access is denied."},
        {"apipe.vhd", false, "The file is a pipe, a device or a socket, not a regular file."},
        {"/dev/zero", false, "The file is a pipe, a device or a socket, not a regular file."},
        {"/dev/null", false, "The file is a pipe, a device or a socket, not a regular file."},
        {"asocket.vhd", false, "The file is a pipe, a device or a socket, not a regular file."},
        {"new.vhd", false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TInterfacePtr<IServerDocument> document;
        {
            std::optional<ScopedUnprivilegedUser> user;
            if (row.AsOrdinaryUser) {
                user.emplace(Folder);
                ASSERT_TRUE(user->Binds());
            }
            document = Open("VHDL", row.Name);
        }
        const std::vector<std::string> boxes = TakeBoxes();
        if (!row.Reason) {
            ASSERT_TRUE(document);
            EXPECT_EQ(Lines(document.Get())->GetLineCount(), 0);
            EXPECT_TRUE(boxes.empty());
            Host->CloseDocument(document.Get());
            continue;
        }
        EXPECT_FALSE(document);
        EXPECT_EQ(Corvel->GetDocumentCount(), 0);
        EXPECT_EQ(Host->GetOpenDocumentCount(), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Pelorwin Error: Cannot open file \"" + PathOf(row.Name) + "\". " + row.Reason);
    }
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("afolder.vhd")));
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("apipe.vhd")));
}

// Reload always asks; a file that is gone keeps the text and its modified
// state and says so.
TEST_F(TextDocument, ReloadAsksAndKeepsTheTextOfAFileThatIsGone)
{
    const auto document = OpenSmall();
    Dialogs.Queue({{TDialogStep::Click, "No", {}}});
    Call(document.Get(), "Reload");
    EXPECT_EQ(Dialogs.GetAnswered().size(), 1u);

    Call(document.Get(), "InsertText", "edit ");
    std::filesystem::remove(PathOf("small.vhd"));
    Dialogs.Queue({{TDialogStep::Click, "Yes", {}}});
    Call(document.Get(), "Reload");
    EXPECT_EQ(Dialogs.GetAnswered().size(), 2u);
    EXPECT_EQ(Text(document.Get()).front(), "edit abc def");
    EXPECT_EQ(document->GetModified(), LongTrue);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Pelorwin Information: Cannot find file named " +
                                                    PathOf("small.vhd") + "."});

    WriteFile("small.vhd", "fresh");
    Dialogs.Queue({{TDialogStep::Click, "Yes", {}}});
    Call(document.Get(), "Reload");
    EXPECT_EQ(Text(document.Get()), TLines{"fresh"});
    EXPECT_EQ(document->GetModified(), LongFalse);
}

// A message names the file in the system's text: the file system's UTF-8
// read into the code page, "?" for what it lacks and for what is not UTF-8.
TEST_F(TextDocument, MessagesShowTheFileNameInTheCodePage)
{
    const struct {
        std::string Name;
        std::string Shown;
    } rows[] = {
        {"caf\xC3\xA9.vhd", "caf\xE9.vhd"},
        {"\xE2\x82\xAC.vhd", "\x80.vhd"},
        {"\xCE\xB1\xCE\xB2\xCE\xB3.vhd", "???.vhd"},
        {"caf\xE9.vhd", "caf?.vhd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Shown);
        std::filesystem::create_directories(Folder / row.Name);
        EXPECT_FALSE(Open("VHDL", row.Name));
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Pelorwin Error: Cannot open file \"" + PathOf(row.Shown) +
                                                        "\". An operation is not supported on a directory."});
        std::filesystem::remove(Folder / row.Name);

        WriteFile(row.Name, "text");
        const auto document = Open("VHDL", row.Name);
        ASSERT_TRUE(document);
        std::filesystem::remove(PathOf(row.Name));
        Dialogs.Queue({{TDialogStep::Click, "Yes", {}}});
        Call(document.Get(), "Reload");
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Pelorwin Information: Cannot find file named " +
                                                        PathOf(row.Shown) + "."});
        Host->CloseDocument(document.Get());
    }
}

TEST_F(TextDocument, OpenFileAtCursorOpensTheFileNamedOrSaysItIsMissing)
{
    WriteFile("other.vhd", "entity other is end;");
    WriteFile("refs.vhd", "other.vhd missing.vhd");
    const auto document = Open("VHDL", "refs.vhd");
    Call(document.Get(), "OpenFileAtCursor");
    EXPECT_EQ(Host->GetOpenDocumentCount(), 2);
    PutCaret(document.Get(), 0, 12);
    Call(document.Get(), "OpenFileAtCursor");
    EXPECT_EQ(Host->GetOpenDocumentCount(), 2);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Pelorwin Information: Cannot find file named " +
                                                    PathOf("missing.vhd") + "."});
}

// A name in the text opens its file whether the text holds it in the file
// system's UTF-8 (read from a file) or in the code page (typed in the
// editor); a name that is neither is missing, named as the text holds it.
TEST_F(TextDocument, OpenFileAtCursorFindsANameTypedInTheCodePage)
{
    WriteFile("caf\xC3\xA9.vhd", "entity cafe is end;");
    WriteFile("\xE2\x82\xAC.vhd", "entity euro is end;");
    const struct {
        std::string Text;
        std::string Opens; // the file's name; "" when it is missing
    } rows[] = {
        {"caf\xE9.vhd", "caf\xC3\xA9.vhd"},
        {"caf\xC3\xA9.vhd", "caf\xC3\xA9.vhd"},
        {"\x80.vhd", "\xE2\x82\xAC.vhd"},
        {"caf\xE8.vhd", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        WriteFile("refs.vhd", row.Text);
        const auto document = Open("VHDL", "refs.vhd");
        Call(document.Get(), "OpenFileAtCursor");
        if (row.Opens.empty()) {
            EXPECT_EQ(Host->GetOpenDocumentCount(), 1);
            EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Pelorwin Information: Cannot find file named " +
                                                            PathOf(row.Text) + "."});
        } else {
            EXPECT_EQ(Host->GetOpenDocumentCount(), 2);
            EXPECT_TRUE(TakeBoxes().empty());
            // Asked again, the host hands back the document it holds.
            const auto opened = Open("VHDL", row.Opens);
            ASSERT_TRUE(opened);
            EXPECT_EQ(Text(opened.Get()).front(), ReadFile(PathOf(row.Opens)));
            Host->CloseDocument(opened.Get());
        }
        Host->CloseDocument(document.Get());
        EXPECT_EQ(Host->GetOpenDocumentCount(), 0);
    }
}

} // namespace


// Files that are not plain text open with every byte kept and unmodified,
// and save back byte for byte (lines end in CR LF, the last without one):
// NUL and other control bytes, and 25 MB holding a 10 MB line (100 MB
// passes too, but takes over a minute under the sanitizers).
TEST_F(TextDocument, BinaryAndHugeFilesOpenAndSaveWithoutLoss)
{
    // Control bytes end lines here too: loading cuts only spaces and tabs.
    const std::string binary = std::string("MZ\0\x01\x02\x7f\x80\xff end\0", 13) + "\r\n" +
                               std::string("\x1b[0m\0tail\x04z\x04", 12) + "\r\n" + std::string(3, '\0') + "z\x0c";
    constexpr std::size_t HugeSize = 25u << 20;
    std::string huge(10u << 20, 'w');
    huge.reserve(HugeSize + 101);
    const std::string line = "\r\n" + std::string(99, 'n');
    while (huge.size() < HugeSize)
        huge += line;
    const struct {
        const char* Name;
        const std::string& Bytes;
        Integer Lines;
    } rows[] = {
        {"binary.vhd", binary, 3},
        {"huge.vhd", huge, Integer((huge.size() - (10u << 20)) / line.size() + 1)},
    };
    for (const auto& row : rows) {
        const std::string path = WriteFile(row.Name, row.Bytes);
        const auto document = Open("VHDL", row.Name);
        ASSERT_TRUE(document) << row.Name;
        EXPECT_EQ(document->GetModified(), LongFalse) << row.Name;
        EXPECT_EQ(Lines(document.Get())->GetLineCount(), row.Lines) << row.Name;
        const TInterfacePtr<THostComStream> out(NewObject<THostComStream>());
        Lines(document.Get())->SaveToStream(out.Get());
        EXPECT_TRUE(out->GetBytes() == row.Bytes) << row.Name;
        std::filesystem::remove(path);
        EXPECT_EQ(document->DoFileSave(nullptr), LongTrue) << row.Name;
        EXPECT_TRUE(ReadFile(path) == row.Bytes) << row.Name;
        Host->CloseDocument(document.Get());
    }
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}
