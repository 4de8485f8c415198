// The two processes the libraries register, run as the host runs a
// module's process: "Corvel:ViewError" and "Brisand:ShowSimulatorErrors".
#include "tests/plugins/plugin_host.h"

namespace {

// One call that reached the host's process handler: the process name, the parameter text up to its
// first NUL, the buffer size passed, and the view's name or "" when no view was given.
struct TRun {
    std::string Name;
    std::string Parameters;
    Integer BufferSize;
    std::string ViewName;
};

class Processes : public PluginHost {
protected:
    // The base loads both libraries first; only then is the handler installed. From that point
    // each process the libraries start is recorded in Runs and answered true, not run.
    void SetUp() override
    {
        PluginHost::SetUp();
        Host->SetProcessHandler([this](const std::string& Name, char* Parameters, Integer BufferSize,
                                       IServerView* View) {
            Runs.push_back({Name, Parameters, BufferSize, View ? View->GetViewName() : ""});
            return true;
        });
    }
    // The buffer is zero-filled and 1024 bytes longer than the parameters, so the text is always
    // terminated and leaves room for an answer. For example, 40 characters of parameters give a
    // 1064-byte buffer. No view is passed.
    LongBool Launch(const std::string& Process, const std::string& Parameters)
    {
        std::vector<char> buffer(1024 + Parameters.size(), '\0');
        Parameters.copy(buffer.data(), Parameters.size());
        return Host->RunProcess(Process.c_str(), buffer.data(), static_cast<Integer>(buffer.size()), nullptr);
    }
    // Keeps, in the order the host received them, only the calls that start with "OpenDocument "
    // or "ShowDocument ". rfind with position 0 is a prefix test.
    std::vector<std::string> Opened() const
    {
        std::vector<std::string> opened;
        for (const std::string& call : HostCalls())
            if (call.rfind("OpenDocument ", 0) == 0 || call.rfind("ShowDocument ", 0) == 0)
                opened.push_back(call);
        return opened;
    }

    std::vector<TRun> Runs;
};

TEST_F(Processes, ViewErrorOpensTheFileAndRunsTheNamedProcessWithTheRest)
{
    const std::string file = WriteFile("top.vhd", "entity top is end;");
    const std::string longValue(2000, 'v');
    // Longer than 255 characters in all: cut, it would name another file.
    const std::string longName = std::string(150, 'p') + "/" + std::string(150, 'q') + ".vhd";
    // WriteFile does not create folders, so the 150-character folder must exist before the long
    // path is written.
    std::filesystem::create_directories(Folder / std::string(150, 'p'));
    const std::string longPath = WriteFile(longName, "x");
    const struct {
        std::string Parameters;
        std::vector<std::string> Opened;
        std::vector<std::string> Runs; // "name|parameters|view"
    } rows[] = {
        {"EditorKind=VHDL|DoCommand=Sim:Go", {}, {}},
        {"FullDocumentPath=" + PathOf("missing.vhd") + "|DoCommand=Sim:Go", {}, {}},
        {"FullDocumentPath=" + file + "|EditorKind=VHDL",
         {"OpenDocument VHDL " + file, "ShowDocument " + file}, {}},
        {"FullDocumentPath= " + file + " |EditorKind=VHDL|DoCommand=Sim:Go|LineNumber=5",
         {"OpenDocument VHDL " + file, "ShowDocument " + file}, {"Sim:Go|EditorKind=VHDL|LineNumber=5|VHDLSearchPanel"}},
        {"FullDocumentPath=" + file + "|DoCommand=Sim:Go|Note=" + longValue,
         {"OpenDocument  " + file, "ShowDocument " + file}, {"Sim:Go|Note=" + longValue + "|VHDLSearchPanel"}},
        {"FullDocumentPath=" + longPath + "|EditorKind=VHDL",
         {"OpenDocument VHDL " + longPath, "ShowDocument " + longPath}, {}},
    };
    // Host calls and runs are cleared for each row, so a row is checked only against what its own
    // launch caused.
    for (const auto& row : rows) {
        ClearHostCalls();
        Runs.clear();
        Launch("Corvel:ViewError", row.Parameters);
        EXPECT_EQ(Opened(), row.Opened) << row.Parameters.substr(0, 80);
        std::vector<std::string> runs;
        for (const TRun& run : Runs) {
            runs.push_back(run.Name + "|" + run.Parameters + "|" + run.ViewName);
            // A forwarded process gets a buffer of at least 1024 bytes that is larger than its
            // parameters, which leaves room for the terminator.
            EXPECT_GE(run.BufferSize, 1024);
            EXPECT_GT(run.BufferSize, static_cast<Integer>(run.Parameters.size()));
        }
        EXPECT_EQ(runs, row.Runs) << row.Parameters.substr(0, 80);
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(Processes, ShowSimulatorErrorsMarksTheLineOrRefusesClearly)
{
    const std::string netlist = WriteFile("amp.nsx", "* amp\nR1 1 2 1k\nC1 2 0 1n\nQ1 2 3 0 npn\n.end");
    const auto document = Open("NSX", "amp.nsx");
    ASSERT_TRUE(document);
    const struct {
        std::string Parameters;
        Integer CaretLine; // from 0, after the process; the caret starts on line 3
        std::vector<std::string> Boxes;
    } rows[] = {
        {"NetListFilename=" + netlist + "|LineNumber=2", 1, {}},
        {"NetListFilename=" + netlist + "|LineNumber=1", 0, {}},
        {"NetListFilename=" + netlist + "|LineNumber=0", 3, {}},
        {"NetListFilename=" + netlist + "|LineNumber=-2147483648", 3, {}},
        {"NetListFilename=" + netlist, 3, {}},
        {"LineNumber=2", 3, {}},
        {"NetListFilename=" + netlist + "|LineNumber=abc", 3, {"Pelorwin Error: 'abc' is not a valid integer value"}},
    };
    for (const auto& row : rows) {
        PutCaret(document.Get(), 3, 0);
        Launch("Brisand:ShowSimulatorErrors", row.Parameters);
        EXPECT_EQ(Caret(document.Get()).first, row.CaretLine) << row.Parameters;
        EXPECT_EQ(TakeBoxes(), row.Boxes) << row.Parameters;
    }
    // No row opened another document; the netlist named is the one already open.
    EXPECT_EQ(Host->GetOpenDocumentCount(), 1);
}

TEST_F(Processes, ANetlistNotYetOpenIsOpenedAsKindNSXInBrisand)
{
    const std::string netlist = WriteFile("new.nsx", "* one\n* two\n* three");
    // LineNumber=3 on this three-line netlist ends with the caret on its last line, 2 from 0.
    Launch("Brisand:ShowSimulatorErrors", "NetListFilename=" + netlist + "|LineNumber=3");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"OpenDocument NSX " + netlist, "ShowDocument " + netlist}));
    ASSERT_EQ(Brisand->GetDocumentCount(), 1);
    const auto document = TInterfacePtr<IServerDocument>::Adopt(Brisand->GetDocument(0));
    EXPECT_EQ(Caret(document.Get()).first, 2);
    // The NSX kind was set to the Brisand module in SetUp, so the opened document goes there and
    // Corvel holds none.
    EXPECT_EQ(Corvel->GetDocumentCount(), 0);
}

} // namespace
