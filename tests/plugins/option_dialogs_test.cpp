// The preferences and print options dialogs opened by the host's commands
// on a Corvel document, answered as windows the way a user would: what OK
// accepts is written to the shared settings file once and reaches a
// Brisand document; Cancel writes nothing; Print prints the document.
#include "tests/plugins/plugin_host.h"

#include "platform/classes/key_input.h"
#include "platform/system/focus.h"
#include "platform/system/mouse.h"
#include "platform/system/printers.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "tests/plugins/settings_file.h"

#include <sys/stat.h>

#include <deque>
#include <functional>

namespace {

// Answers the plug-ins' modal forms in turn, each with its own steps run
// against the form's window.
class FormAnswers {
public:
    using TSteps = std::function<void(HWND Form)>;
    void Queue(TSteps Steps) { Pending.push_back(std::move(Steps)); }
    const std::vector<std::string>& Captions() const { return Answered; }

    // The named control's text replaced as typed by the user: the old text
    // deleted with Backspace, the new one typed.
    static void Retype(HWND Form, const char* Name, const std::string& Text)
    {
        const HWND control = FindNamedChild(Form, Name);
        ASSERT_NE(control, HWND(0)) << Name;
        SetFocus(control);
        PressKeys("End");
        for (std::size_t i = GetWindowText(control).size(); i > 0; --i)
            PressKeys("Backspace");
        TypeKeys(Text);
    }
    static void Click(HWND Form, const char* Name)
    {
        const HWND control = FindNamedChild(Form, Name);
        ASSERT_NE(control, HWND(0)) << Name;
        ClickAtCentre(control);
    }

private:
    static bool Answer(void* Context, HWND Form) noexcept
    {
        auto& self = *static_cast<FormAnswers*>(Context);
        if (self.Pending.empty())
            return false;
        const TSteps steps = std::move(self.Pending.front());
        self.Pending.pop_front();
        self.Answered.push_back(GetWindowText(Form));
        steps(Form);
        return true;
    }

    std::deque<TSteps> Pending;
    std::vector<std::string> Answered;
    TModalHandlerScope Scope{&FormAnswers::Answer, this};
};

class OptionDialogs : public PluginHost {
protected:
    void BeforeLoad() override
    {
        SetPrinters({TPrinterInfo{"Memory", 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""},
                     TPrinterInfo{"Other", 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""}});
        std::filesystem::remove(SettingsFile());
    }
    void TearDown() override
    {
        PluginHost::TearDown();
        ClearPrintJobs();
        ResetPrinters();
        std::filesystem::remove(SettingsFile());
    }
    // The first line of the document after indenting it once as a block:
    // shows the block indent the document's editor applies.
    static std::string IndentedLine(IServerDocument* Document)
    {
        Call(Document, "CursorToDocumentStart");
        Call(Document, "SelectLine");
        Call(Document, "IndentBlock");
        std::string line = Text(Document).front();
        Call(Document, "Undo");
        return line;
    }
    // The settings file's inode and contents, or nothing when there is none:
    // a save replaces the file, so a write shows as another inode.
    static std::pair<ino_t, std::string> SettingsState()
    {
        struct stat status {};
        if (stat(SettingsFile().c_str(), &status) != 0)
            return {0, ""};
        std::string bytes;
        ReadFileBytes(SettingsFile(), bytes);
        return {status.st_ino, bytes};
    }

    FormAnswers Forms;
};

TEST_F(OptionDialogs, PreferencesAcceptedInCorvelAreWrittenOnceAndReachBrisand)
{
    WriteFile("c.vhd", "abc");
    WriteFile("b.nsx", "abc");
    const auto corvelDocument = Open("VHDL", "c.vhd");
    const auto brisandDocument = Open("NSX", "b.nsx");
    ASSERT_EQ(IndentedLine(brisandDocument.Get()), " abc");
    ASSERT_EQ(SettingsState().first, ino_t(0));

    Forms.Queue([](HWND Form) {
        FormAnswers::Retype(Form, "BlockIndentEdit", "4");
        FormAnswers::Click(Form, "OK");
    });
    Call(corvelDocument.Get(), "SetupPreferences");
    EXPECT_EQ(Forms.Captions(), std::vector<std::string>{"Preferences"});
    const auto [inode, bytes] = SettingsState();
    ASSERT_NE(inode, ino_t(0)) << "OK writes the settings file";
    EXPECT_NE(bytes.find("BlockIndent=4\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(Host->GetBroadcasts(), std::vector<std::string>{"5 "}) << "one announcement";

    EXPECT_EQ(IndentedLine(brisandDocument.Get()), "    abc");
    EXPECT_EQ(IndentedLine(corvelDocument.Get()), "    abc");
    EXPECT_EQ(SettingsState(), std::make_pair(inode, bytes)) << "applying the file does not write it again";
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(OptionDialogs, CancelWritesNothingAndAnnouncesNothing)
{
    std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << "[Text Preferences]\r\nBlockIndent=2\r\n";
    const auto before = SettingsState();
    WriteFile("c.vhd", "abc");
    const auto document = Open("VHDL", "c.vhd");
    const std::string indented = IndentedLine(document.Get());
    ClearPrintJobs();

    struct Row {
        const char* Command;
        const char* Field;
        const char* Cancel;
    };
    for (const Row row : {Row{"SetupPreferences", "BlockIndentEdit", "Cancel"},
                          Row{"PrintWithOptions", "MarginEdit", "CancelButton"}}) {
        SCOPED_TRACE(row.Command);
        Forms.Queue([row](HWND Form) {
            FormAnswers::Retype(Form, row.Field, "7");
            FormAnswers::Click(Form, row.Cancel);
        });
        Call(document.Get(), row.Command);
        EXPECT_EQ(SettingsState(), before);
        EXPECT_TRUE(Host->GetBroadcasts().empty());
    }
    EXPECT_EQ(Forms.Captions(), (std::vector<std::string>{"Preferences", "Print Options"}));
    EXPECT_EQ(IndentedLine(document.Get()), indented) << "the typed 7 reached nothing";
    EXPECT_TRUE(GetPrintJobs().empty());
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(OptionDialogs, PrintOptionsAcceptedInCorvelAreWrittenOnceAndPrintPrintsTheDocument)
{
    WriteFile("c.vhd", "entity counter is\r\nend entity;\r\n");
    const auto document = Open("VHDL", "c.vhd");
    ClearPrintJobs();

    Forms.Queue([](HWND Form) {
        FormAnswers::Retype(Form, "MarginEdit", "1.5");
        FormAnswers::Click(Form, "OkButton");
    });
    Call(document.Get(), "PrintWithOptions");
    const auto accepted = SettingsState();
    ASSERT_NE(accepted.first, ino_t(0));
    EXPECT_NE(accepted.second.find("PrintIndent=1.5"), std::string::npos) << accepted.second;
    EXPECT_EQ(Host->GetBroadcasts().size(), 1u);
    EXPECT_TRUE(GetPrintJobs().empty()) << "OK prints nothing";

    Forms.Queue([](HWND Form) { FormAnswers::Click(Form, "PrintButton"); });
    Call(document.Get(), "PrintWithOptions");
    const std::vector<TPrintJob> jobs = GetPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Printer, "Memory");
    EXPECT_TRUE(jobs[0].Finished);
    ASSERT_EQ(jobs[0].Pages.size(), 1u);
    // Each line starts at the 1.5-inch indent; the language colours the
    // words, so each is a text of its own, and the narrow page clips what
    // follows the first.
    std::string page;
    for (const std::string& call : jobs[0].Pages[0])
        page += call + "\n";
    EXPECT_NE(page.find("text 900,109 \"entity\""), std::string::npos) << page;
    EXPECT_NE(page.find("text 900,201 \"end\""), std::string::npos) << page;
    EXPECT_EQ(Host->GetBroadcasts().size(), 2u);
    EXPECT_EQ(Forms.Captions(), (std::vector<std::string>{"Print Options", "Print Options"}));
    EXPECT_TRUE(TakeBoxes().empty());
}

// The choice to print the selected block is the view's own, not a setting:
// the settings broadcast that follows OK or Print must leave it, so the
// next print options dialog opens with it and prints the block again.
TEST_F(OptionDialogs, ThePrintSelectionChoiceOutlivesTheSettingsBroadcast)
{
    WriteFile("s.vhd", "entity counter is\r\nsignal ready;\r\nend entity;\r\n");
    const auto document = Open("VHDL", "s.vhd");
    ClearPrintJobs();
    Call(document.Get(), "CursorToDocumentStart");
    Call(document.Get(), "SelectDown");
    // The printed texts run together: coloured words are texts of their own.
    auto printedText = [] {
        const std::vector<TPrintJob> jobs = GetPrintJobs();
        std::string page;
        for (const TPrintJob& job : jobs)
            for (const auto& calls : job.Pages)
                for (const std::string& call : calls) {
                    const std::size_t open = call.find('"'), close = call.rfind('"');
                    if (call.starts_with("text ") && open < close)
                        page += call.substr(open + 1, close - open - 1);
                }
        ClearPrintJobs();
        return page;
    };

    Forms.Queue([](HWND Form) {
        FormAnswers::Click(Form, "PrintSelCheck");
        FormAnswers::Click(Form, "PrintButton");
    });
    Call(document.Get(), "PrintWithOptions");
    const std::string first = printedText();
    EXPECT_NE(first.find("entity counter is"), std::string::npos) << first;
    EXPECT_EQ(first.find("end entity;"), std::string::npos) << "only the selected line: " << first;
    EXPECT_EQ(Host->GetBroadcasts().size(), 1u);

    Forms.Queue([](HWND Form) { FormAnswers::Click(Form, "PrintButton"); });
    Call(document.Get(), "PrintWithOptions");
    const std::string second = printedText();
    EXPECT_NE(second.find("entity counter is"), std::string::npos) << second;
    EXPECT_EQ(second.find("end entity;"), std::string::npos) << "the choice was kept: " << second;
    EXPECT_EQ(Forms.Captions(), (std::vector<std::string>{"Print Options", "Print Options"}));
    EXPECT_TRUE(TakeBoxes().empty());
}

// The print options dialog failing after another printer was chosen: the
// document command's error box tells it, nothing is written or announced,
// and the next Print uses the printer current before.
TEST_F(OptionDialogs, AFailingPrintOptionsDialogIsReportedAndPutsThePrinterBack)
{
    WriteFile("c.vhd", "abc");
    const auto document = Open("VHDL", "c.vhd");
    ClearPrintJobs();
    const auto before = SettingsState();
    const auto nextPrinter = [](HWND Form) {
        SetFocus(FindNamedChild(Form, "ChoosePrinterCombo"));
        PressKeys("Down");
    };
    Forms.Queue([&](HWND Form) {
        nextPrinter(Form);
        FailModal(Form, "The dialog failed");
    });
    Call(document.Get(), "PrintWithOptions");
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].ends_with(": The dialog failed")) << boxes[0];
    EXPECT_EQ(SettingsState(), before);
    EXPECT_TRUE(Host->GetBroadcasts().empty());

    const auto printedOn = [&](bool Next) {
        Forms.Queue([&, Next](HWND Form) {
            if (Next)
                nextPrinter(Form);
            FormAnswers::Click(Form, "PrintButton");
        });
        Call(document.Get(), "PrintWithOptions");
        const std::vector<TPrintJob> jobs = GetPrintJobs();
        ClearPrintJobs();
        return jobs.size() == 1 ? jobs[0].Printer : std::string("jobs: ") + std::to_string(jobs.size());
    };
    EXPECT_EQ(printedOn(false), "Memory");
    EXPECT_EQ(printedOn(true), "Other") << "the answer's key does choose the next printer";
    EXPECT_TRUE(TakeBoxes().empty());
}

} // namespace
