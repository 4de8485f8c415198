// The built stand-in host running session scripts on scratch copies, as
// the README's main-job command runs it: both plug-ins loaded across
// dlopen, the session's log on standard output, the exit status.
#include "tests/hostapp/host_files.h"
#include "tests/support/bound_socket.h"
#include "tests/support/png_pixels.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A script run on a file that fails with the text the log must hold.
struct TRefusedRow {
    std::string Script;
    fs::path File;
    std::string Says;
};

struct Session : testing::Test {
    fs::path Scratch;
    std::string Log;

    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "session-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Scratch = pattern;
    }
    void TearDown() override { fs::remove_all(Scratch); }

    fs::path Copy(const fs::path& Source)
    {
        const fs::path target = Scratch / Source.filename();
        fs::copy_file(Source, target);
        return target;
    }
    fs::path Write(const std::string& Name, const std::string& Text)
    {
        const fs::path path = Scratch / Name;
        std::ofstream(path, std::ios::binary) << Text;
        return path;
    }
    // The host's exit status; its standard output lands in Log. The host
    // finds its program folder beside itself, as it does when the README's
    // command runs it.
    int RunHost(const fs::path& Script, const fs::path& File, bool BothLibraries = true)
    {
        const fs::path out = Scratch / "log.txt";
        const std::string command = "env -u HOSTAPP_PROGRAM_DIR '" HOSTAPP_EXECUTABLE "' --script '" + Script.string() +
                                    "' --file '" + File.string() + "' '" CORVEL_LIBRARY "' " +
                                    (BothLibraries ? "'" BRISAND_LIBRARY "'" : "") + " > '" + out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        Log = ReadAll(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Each row's script, run on its file, fails (status 1) and logs what
    // the row says.
    void ExpectRefused(const std::vector<TRefusedRow>& Rows)
    {
        for (const TRefusedRow& row : Rows) {
            const fs::path script = Write("refused.session", row.Script);
            EXPECT_EQ(RunHost(script, row.File, false), 1) << row.Script << Log;
            EXPECT_NE(Log.find(row.Says), std::string::npos) << row.Script << Log;
        }
    }
};

TEST_F(Session, TheMainJobEditsSearchesAndSavesTheCounter)
{
    const fs::path examples = fs::path(HOSTAPP_EXECUTABLE).parent_path() / "examples";
    const fs::path file = Copy(examples / "counter.vhd");
    const std::string original = ReadAll(file);

    ASSERT_EQ(RunHost(examples / "main_job.session", file), 0) << Log;

    // The typed line on top, every line of the file after it; saved with
    // CR LF between lines and without a final line break.
    std::vector<std::string> expected = SplitLines(original);
    expected.insert(expected.begin(), "-- Edited in a headless session of the stand-in host.");
    EXPECT_EQ(ReadAll(file), JoinCrLf(expected));
    EXPECT_NE(Log.find("module Corvel"), std::string::npos) << Log;
    EXPECT_NE(Log.find("module Brisand"), std::string::npos) << Log;
    EXPECT_NE(Log.find("found: line 31:     if rising_edge(clk) then"), std::string::npos) << Log;
    EXPECT_NE(Log.find("saved file: " + file.string()), std::string::npos) << Log;
}

TEST_F(Session, ShowSimulatorErrorsMarksTheNetlistLineCountedFromOne)
{
    const fs::path netlist = Write("amp.nsx", "* amplifier\nR1 in out 10k\nC1 out 0 1n\nQ1 out b 0 npn\n.end\n");
    const struct {
        const char* LineNumber;
        const char* Caret; // line and column after the process, from 1
    } rows[] = {
        {"3", "3 1"},
        {"1", "1 1"}, // the caret line is not what gets marked
    };
    for (const auto& row : rows) {
        const fs::path script = Write("errors.session", std::string("open\n"
                                                                    "command GotoLine NewLineNumber=3\n"
                                                                    "launch Brisand:ShowSimulatorErrors NetListFilename=") +
                                                            netlist.string() + "|LineNumber=" + row.LineNumber +
                                                            "\nexpect-caret " + row.Caret + "\nclose\n");
        EXPECT_EQ(RunHost(script, netlist), 0) << row.LineNumber << "\n" << Log;
        EXPECT_NE(Log.find("in Brisand"), std::string::npos) << Log;
    }
}

// A malformed script is refused whole, before any plug-in loads.
TEST_F(Session, AMalformedScriptIsRefusedWithItsLineNumber)
{
    const fs::path file = Write("a.vhd", "entity a is\nend entity a;\n");
    const struct {
        const char* Script;
        const char* Says;
    } rows[] = {
        {"open\nfrobnicate now\n", "line 2: unknown action \"frobnicate\""},
        {"open\ncommand NoSuchCommand\n", "line 2: no editor command is named \"NoSuchCommand\""},
        {"\n# comment\nopen\nexpect-caret 1\n", "line 4: expect-caret needs a line and a column"},
        {"open\nanswer nothing here\n", "line 2: a dialog answer is"},
        {"open\nanswer tick\n", "line 2: a dialog answer is"},
        {"open\nsave now\n", "line 2: save takes no argument"},
        {"type\n", "line 1: type needs an argument"},
        {"open\nclose later\n", "line 2: close takes nothing or \"discard\""},
        {"launch ViewError\n", "line 1: launch names a process as MODULE:PROCESS"},
    };
    for (const auto& row : rows) {
        const fs::path script = Write("bad.session", row.Script);
        EXPECT_EQ(RunHost(script, file), 2) << row.Script << Log;
        EXPECT_NE(Log.find(row.Says), std::string::npos) << row.Script << Log;
        EXPECT_EQ(Log.find("module Corvel"), std::string::npos) << row.Script << Log;
    }
}

// A line that fails at run time stops the session there: what was done
// before stays, the rest is not run, and the file is never saved.
TEST_F(Session, AFailingLineStopsTheSessionWithItsReason)
{
    const fs::path file = Write("a.vhd", "entity a is\nend entity a;\n");
    const struct {
        const char* Script;
        const char* Says;
    } rows[] = {
        {"open\ncommand Find\nsave\n", "line 2 failed: unanswered dialog \" Find Text\""},
        {"open\ntype x\nclose\nsave\n", "line 3 failed: the document has unsaved changes"},
        {"open\nexpect-line 2 end entity b;\nsave\n", "line 2 failed: line 2 reads \"end entity a;\""},
        {"open\nfind nowhere-to-be-found\nsave\n",
         "line 2 failed: unanswered dialog \"Information\": Search string 'nowhere-to-be-found' not found"},
    };
    for (const auto& row : rows) {
        const fs::path script = Write("failing.session", row.Script);
        EXPECT_EQ(RunHost(script, file, false), 1) << row.Script << Log;
        EXPECT_NE(Log.find(row.Says), std::string::npos) << row.Script << Log;
        EXPECT_EQ(Log.find("> save"), std::string::npos) << row.Script << Log;
    }
    EXPECT_EQ(ReadAll(file), "entity a is\nend entity a;\n");
}

// The script is UTF-8 and is typed as the keyboard types it: "é" and "€"
// become the editor's Windows-1252 bytes, which the saved file holds, and
// the log shows them as the script has them; a character the keyboard
// cannot type refuses the script, naming it.
TEST_F(Session, ScriptTextIsTypedAsTheKeyboardTypesIt)
{
    const fs::path file = Write("a.vhd", "x\n");
    const fs::path script = Write("typed.session", "open\n"
                                                   "type caf\xC3\xA9 \xE2\x82\xAC \n"
                                                   "expect-line 1 caf\xC3\xA9 \xE2\x82\xAC x\n"
                                                   "find caf\xC3\xA9\n"
                                                   "save\n"
                                                   "close\n");
    ASSERT_EQ(RunHost(script, file, false), 0) << Log;
    EXPECT_EQ(ReadAll(file), "caf\xE9 \x80 x");
    // The log shows the text in the script's UTF-8.
    EXPECT_NE(Log.find("> type caf\xC3\xA9 \xE2\x82\xAC \n"), std::string::npos) << Log;
    EXPECT_NE(Log.find("found: line 1: caf\xC3\xA9 \xE2\x82\xAC x\n"), std::string::npos) << Log;

    const struct {
        const char* Line;
        const char* Says;
    } refused[] = {
        {"type \xE6\x97\xA5\xE6\x9C\xAC", "line 2: the keyboard's code page (Windows-1252) has no U+65E5 U+672C"},
        {"expect-line 1 \xCE\xB1", "line 2: the keyboard's code page (Windows-1252) has no U+03B1"},
        {"type caf\xC3", "line 2: the keyboard's code page (Windows-1252) has no U+FFFD (or the text is not UTF-8)"},
    };
    for (const auto& row : refused) {
        const fs::path bad = Write("refused.session", std::string("open\n") + row.Line + "\nsave\n");
        EXPECT_EQ(RunHost(bad, file, false), 2) << row.Line << Log;
        EXPECT_NE(Log.find(row.Says), std::string::npos) << row.Line << Log;
    }
    EXPECT_EQ(ReadAll(file), "caf\xE9 \x80 x");
}

const std::string RefusedOpen = "line 1 failed: unanswered dialog \"Pelorwin Error\": Cannot open file \"";

// A save or an open the system refuses fails its line with the message
// the user is shown, which names the system's reason and, for a refused
// save, whether the file or the folder refused it.
TEST_F(Session, ARefusedSaveOrOpenLogsTheReason)
{
    const fs::path file = Write("a.vhd", "entity a is\nend entity a;\n");
    fs::permissions(file, fs::perms(0444));
    const fs::path folder = Scratch / "afolder.vhd";
    fs::create_directory(folder);
    // The message is the code page's text, which the log gives in UTF-8.
    const fs::path cafe = Scratch / "caf\xC3\xA9.vhd";
    fs::create_directory(cafe);
    const fs::path greek = Scratch / "\xCE\xB1\xCE\xB2.vhd";
    fs::create_directory(greek);
    const std::string directory = "\". An operation is not supported on a directory.";
    ExpectRefused({
        {"open\ntype x\nsave\n", file,
         "line 3 failed: unanswered dialog \"Pelorwin Error\": Cannot save \"" + file.string() +
             "\". Access is denied: the file may not be written."},
        {"open " + folder.string() + "\n", file, RefusedOpen + folder.string() + directory},
        {"open " + cafe.string() + "\n", file, RefusedOpen + cafe.string() + directory},
        {"open " + greek.string() + "\n", file, RefusedOpen + (Scratch / "??.vhd").string() + directory},
    });
    EXPECT_EQ(ReadAll(file), "entity a is\nend entity a;\n");
}

// A pipe no one writes to, a device and a socket are refused without
// waiting, named on a line of the script or as the host's file.
TEST_F(Session, WhatIsNoRegularFileIsRefusedAtOnceWithTheReason)
{
    const fs::path file = Write("a.vhd", "entity a is\nend entity a;\n");
    const fs::path pipe = Scratch / "apipe.vhd";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path socket = Scratch / "asocket.vhd";
    const ScopedBoundSocket listener(socket.string());
    ASSERT_TRUE(listener.Bound());
    const std::string notRegular = "\". The file is a pipe, a device or a socket, not a regular file.";
    ExpectRefused({
        {"open " + pipe.string() + "\n", file, RefusedOpen + pipe.string() + notRegular},
        {"open " + socket.string() + "\n", file, RefusedOpen + socket.string() + notRegular},
        {"open /dev/zero\n", file, RefusedOpen + "/dev/zero" + notRegular},
        {"open\n", pipe, RefusedOpen + pipe.string() + notRegular},
        {"open\n", "/dev/null", RefusedOpen + "/dev/null" + notRegular},
    });
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A dialog answer leaves each box as it says, whatever it was: ticking a
// ticked box keeps it ticked. A case-sensitive search for "ENTITY" finds
// nothing; a button cannot be ticked, so that dialog stays unanswered.
TEST_F(Session, DialogAnswersTickAndUntickBoxes)
{
    const fs::path file = Write("a.vhd", "entity a is\nend entity a;\n");
    const struct {
        const char* Steps;
        int Status;
        const char* Says;
    } rows[] = {
        {"tick CaseSens", 1, "Search string 'ENTITY' not found"},
        {"tick CaseSens; tick CaseSens", 1, "Search string 'ENTITY' not found"},
        {"tick CaseSens; untick casesens", 0, "click OkButton"},
        {"untick CaseSens; tick dirBackward; tick dirForward", 0, "tick dirForward click OkButton"},
        {"tick OkButton", 1, "unanswered dialog \" Find Text\""},
    };
    for (const auto& row : rows) {
        const fs::path script = Write("ticks.session", std::string("open\nanswer SearText=ENTITY; ") + row.Steps +
                                                           "; click OkButton\ncommand Find\nclose\n");
        EXPECT_EQ(RunHost(script, file, false), row.Status) << row.Steps << "\n" << Log;
        EXPECT_NE(Log.find(row.Says), std::string::npos) << row.Steps << "\n" << Log;
    }
}

// The png action writes the editor view as the session shows it: a PNG of
// the editor window's size, left in the build folder, with the text on the
// editor's colour; a path that cannot be written fails the line.
TEST_F(Session, ThePngActionWritesTheEditorViewOrFailsItsLine)
{
    const fs::path file = Write("a.vhd", "entity a is\nend entity a;\n");
    const fs::path picture = BuildFolderPicture("session_editor.png");
    const fs::path script = Write("picture.session", "open\npng " + picture.string() + "\nclose\n");
    ASSERT_EQ(RunHost(script, file, false), 0) << Log;
    EXPECT_NE(Log.find("picture " + picture.string()), std::string::npos) << Log;
    const std::string png = ReadAll(picture);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    auto bigEndian = [&](std::size_t At) {
        return (unsigned(static_cast<unsigned char>(png[At])) << 24) |
               (unsigned(static_cast<unsigned char>(png[At + 1])) << 16) |
               (unsigned(static_cast<unsigned char>(png[At + 2])) << 8) | unsigned(static_cast<unsigned char>(png[At + 3]));
    };
    // An editor view, not an empty or one-pixel picture.
    EXPECT_GT(bigEndian(16), 100u);
    EXPECT_GT(bigEndian(20), 50u);

    // The text is painted on the default window colour, which fills the
    // rest of the view; its letters' cells are not white.
    std::string error;
    const PngPixels shown = ReadPngPixels(picture.string(), error);
    ASSERT_GT(shown.Width, 100) << error;
    const std::uint32_t windowColour = 0xFFFFE8;
    EXPECT_EQ(shown.At(shown.Width / 2, shown.Height / 2), windowColour);
    const auto dark = [](std::uint32_t P) { return (P >> 16) < 0x80 && (P >> 8 & 0xFF) < 0x80 && (P & 0xFF) < 0x80; };
    int textLeft = 0; // right of the gutter
    while (textLeft < shown.Width && shown.At(textLeft, shown.Height / 2) != windowColour)
        ++textLeft;
    int ink = 0, white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = textLeft; x < shown.Width / 2; ++x) {
            ink += dark(shown.At(x, y));
            white += shown.At(x, y) == 0xFFFFFF;
        }
    EXPECT_GT(ink, 20) << "the two lines' letters";
    EXPECT_EQ(white, 0) << "text cells on white";

    const fs::path nowhere = Scratch / "missing-folder" / "editor.png";
    const fs::path failing = Write("failing.session", "open\npng " + nowhere.string() + "\nclose\n");
    EXPECT_EQ(RunHost(failing, file, false), 1) << Log;
    EXPECT_NE(Log.find("line 2 failed: cannot write " + nowhere.string()), std::string::npos) << Log;
    EXPECT_FALSE(fs::exists(nowhere));
}

// The shipped VHDL templates expanded in a Corvel session, by Ctrl+J and by
// the host's ShowCodeTemplates command: a whole template name expands at
// once; a part of one offers the names it starts, chosen with Enter; a
// word no template starts with stays when the list is closed with Esc.
TEST_F(Session, TemplatesExpandFromTheShippedFileByCtrlJAndByTheHostsCommand)
{
    const struct {
        const char* Text;
        const char* Script;
    } rows[] = {
        {"architecture rtl of unit is\nbegin\nend architecture;\n",
         "press Ctrl+Home Down End Enter\n"
         "type   process\n"
         "press Ctrl+J\n"
         "expect-line 2 begin\n"
         "expect-line 3   process (clk)\n"
         "expect-line 4   begin\n"
         "expect-line 5     if rising_edge(clk) then\n"
         "expect-caret 6 7\n"
         "expect-line 7     end if;\n"
         "expect-line 8   end process;\n"
         "expect-line 9 end architecture;\n"
         "type q <= d;\n"
         "expect-line 6       q <= d;\n"},
        {"library ieee;\n",
         "press Ctrl+End Enter\n"
         "type ent\n"
         "command ShowCodeTemplates\n"
         "press Enter\n"
         "expect-line 2 entity  is\n"
         "expect-line 3   port (\n"
         "expect-line 4     clk : in std_logic\n"
         "expect-line 5   );\n"
         "expect-line 6 end entity;\n"
         "expect-caret 2 8\n"
         "type counter\n"
         "expect-line 2 entity counter is\n"},
        {"library ieee;\n",
         "press Ctrl+End Enter\n"
         "type xyz\n"
         "press Ctrl+J Esc\n"
         "command ShowCodeTemplates\n"
         "press Esc\n"
         "expect-line 2 xyz\n"
         "expect-caret 2 4\n"},
    };
    for (const auto& row : rows) {
        const fs::path file = Write("unit.vhd", row.Text);
        const fs::path script = Write("templates.session", std::string("open\n") + row.Script + "close discard\n");
        EXPECT_EQ(RunHost(script, file, false), 0) << row.Script << Log;
        EXPECT_NE(Log.find("in Corvel"), std::string::npos) << Log;
    }
}

} // namespace
