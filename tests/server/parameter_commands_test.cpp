// Parameter commands as a table of request to the exact buffer afterwards,
// answers that do not fit left out, and malformed requests that change
// nothing.
#include "server/parameter_commands.h"

#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"
#include "tests/server/program_folder.h"

#include "host/library_globals.h"
#include "host/text_editor_commands.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "server/editor_preferences.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "textsource/search_options.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct ParameterCommands : testing::Test {
    // StandIn keeps the concrete type for calls such as SetProcessHandler. Client is the interface
    // handed to SetClient.
    TStandInClient* StandIn = NewObject<TStandInClient>();
    TInterfacePtr<IClient> Client{StandIn};
    std::unique_ptr<TForm> Form{NewObject<TForm>(nullptr)};
    std::unique_ptr<TTextSource> Source{NewObject<TTextSource>(nullptr)};
    TTextView* View = nullptr;
    std::unique_ptr<TParameterCommands> Commands;
    // The host's buffer, with a guard zone after it that must stay untouched.
    std::vector<char> Buffer = std::vector<char>(HostParameterBufferSize + 64, '#');

    void SetUp() override
    {
        SetClient(Client.Get());
        // Tests run with the program folder set to the source tree's folder, and TearDown clears
        // it again.
        SetProgramFolder(SourceProgramFolder());
        View = NewObject<TTextView>(Form.get());
        View->SetParent(Form.get());
        View->SetBounds(0, 0, 400, 200);
        View->SetMemoSource(Source.get());
        for (int i = 0; i < 20; ++i)
            Source->GetLines()->Add("line" + std::to_string(i) + " word");
        // Adding the lines marks the source modified, so the flag is reset and QueryDirtyFlag
        // starts at False.
        Source->SetModified(false);
        Commands = std::make_unique<TParameterCommands>(*View, *Source);
    }
    void TearDown() override
    {
        // The commands are destroyed before the view and source they were built on. The form
        // holding the view is destroyed before the source that the view shows.
        Commands.reset();
        Form.reset();
        Source.reset();
        SetProgramFolder("");
        SetClient(nullptr);
    }
    char* Request(const std::string& Text)
    {
        // Refilling with '#' stops the answer to an earlier request from showing through, and
        // restores the guard zone.
        std::fill(Buffer.begin(), Buffer.end(), '#');
        // The terminating zero is copied too, so Answer ends exactly where the request did.
        std::memcpy(Buffer.data(), Text.c_str(), Text.size() + 1);
        return Buffer.data();
    }
    std::string Answer() const { return std::string(Buffer.data()); }
    bool GuardIntact() const
    {
        // Every byte past the host's buffer size must still be '#'. Any write beyond the buffer
        // shows up as a failure.
        return std::all_of(Buffer.begin() + HostParameterBufferSize, Buffer.end(), [](char C) { return C == '#'; });
    }
    std::string Execute(const std::string& Text)
    {
        Commands->ExecuteCommand(Request(Text));
        EXPECT_TRUE(GuardIntact()) << Text;
        return Answer();
    }
    // Values are passed through as given: Caret(2, 3) is answered as "LineNumber=3|Column=2".
    void Caret(Integer Column, Integer Line) { Source->SetCursorPos(TTextPos{TDisplayColumn(Column), Line}); }
};

} // namespace

TEST_F(ParameterCommands, EachCommandAnswersExactly)
{
    Caret(2, 3);
    // Across the rows, extra keys are ignored and the command name is trimmed and matched ignoring
    // case. A request the code does not answer keeps the buffer as it was. That covers an unknown
    // or empty command, a request with no Command key, and the marker and link commands.
    const struct {
        std::string Request, Answer;
    } rows[] = {
        {"Command=GetCurrentCursorPosition|Extra=1", "LineNumber=3|Column=2"},
        {"Command=GetDocumentLength", "Length=20"},
        {"Command=QueryDirtyFlag", "DirtyFlag=False"},
        {"Command=GetWordAtCursor", "WordAtCursor=line3"},
        {"Command= getdocumentlength ", "Length=20"},
        {"Command=NoSuchCommand", "Command=NoSuchCommand"},
        {"Command=", "Command="},
        {"Action=Add", "Action=Add"},
        {"Command=HiLightLine|Action=HiLight|LineNumber=7", "Command=HiLightLine|Action=HiLight|LineNumber=7"},
        {"Command=LinkWithDebugger|Action=Link", "Command=LinkWithDebugger|Action=Link"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Execute(r.Request), r.Answer) << r.Request;
}

TEST_F(ParameterCommands, TheDirtyFlagKeepsItsTrailingBlank)
{
    Source->GetLines()->Add("more");
    Source->SetModified(true);
    // "True " carries a trailing blank that makes it five characters, the same length as "False".
    EXPECT_EQ(Execute("Command=QueryDirtyFlag"), "DirtyFlag=True ");
    Execute("Command=ClearDirtyFlag");
    EXPECT_FALSE(Source->GetModified());
    EXPECT_EQ(Execute("Command=QueryDirtyFlag"), "DirtyFlag=False");
}

TEST_F(ParameterCommands, MarkCommandsTakeTheLineOrTheCaretLine)
{
    Caret(0, 4);
    const struct {
        std::string LineNumber;
        Integer Marked;
    } rows[] = {{"7", 7}, {"0", 4}, {"x7", 4}, {"", 4}, {"250", -1}, {"-2147483648", -1}, {"-2147483647", -1}};
    for (const auto& r : rows) {
        Execute("Command=HiLightLine|Action=HiLight|LineNumber=" + r.LineNumber);
        for (Integer line = 0; line < 20; ++line)
            EXPECT_EQ(View->HasExecutionPoint(line), line == r.Marked) << r.LineNumber << " line " << line;
        Execute("Command=HiLightLine|Action=UnHiLight");
        // The caret is put back because the most negative value moves it, as the loop below shows.
        Caret(0, 4);
    }
    Execute("Command=ErrorLine|Action=HiLight|LineNumber=9");
    EXPECT_TRUE(View->HasErrorLine(9));
    // The action is matched ignoring case: "unhilight" clears the mark.
    Execute("Command=ErrorLine|Action=unhilight");
    EXPECT_FALSE(View->HasErrorLine(9));

    // A line far before the text marks nothing and takes the caret to the
    // first line.
    for (const char* command : {"HiLightLine", "ErrorLine"}) {
        Caret(3, 4);
        Execute("Command=" + std::string(command) + "|Action=HiLight|LineNumber=-2147483648");
        EXPECT_EQ(Source->GetCursor().Line, 0) << command;
        for (Integer line = 0; line < 20; ++line)
            EXPECT_FALSE(View->HasErrorLine(line) || View->HasExecutionPoint(line)) << command << " line " << line;
    }
}

TEST_F(ParameterCommands, BreakPointsAnswerTheCaretLineOrTheirList)
{
    Caret(1, 2);
    // Whatever the action, the answer is the caret line, 2, not the line that was toggled. An
    // unknown action gets the same answer.
    EXPECT_EQ(Execute("Command=BreakPoint|Action=Toggle|LineNumber=5"), "LineNumber=2");
    EXPECT_TRUE(View->HasBreakPoint(5));
    EXPECT_EQ(Execute("Command=BreakPoint|Action=Toggle|LineNumber=5"), "LineNumber=2");
    EXPECT_FALSE(View->HasBreakPoint(5));
    EXPECT_EQ(Execute("Command=BreakPoint|Action=Add|LineNumber=4"), "LineNumber=2");
    EXPECT_EQ(Execute("Command=BreakPoint|Action=Add|LineNumber=9"), "LineNumber=2");
    EXPECT_EQ(Execute("Command=BreakPoint|Action=Nonsense|LineNumber=9"), "LineNumber=2");
    // The list echoes the request and appends LineNumber1, LineNumber2 and so on in ascending line
    // order, then the total. The action name is matched ignoring case.
    EXPECT_EQ(Execute("Command=BreakPoint|Action=getallbreakpoints"),
              "Command=BreakPoint|Action=getallbreakpoints|LineNumber1=4|LineNumber2=9|TotalBreakPoints=2");
    EXPECT_EQ(Execute("Command=BreakPoint|Action=Remove|LineNumber=4"), "LineNumber=2");
    EXPECT_EQ(Execute("Command=BreakPoint|Action=RemoveAll"), "LineNumber=2");
    EXPECT_EQ(Execute("Command=BreakPoint|Action=GetAllBreakPoints"),
              "Command=BreakPoint|Action=GetAllBreakPoints|TotalBreakPoints=0");
}

TEST_F(ParameterCommands, TheBreakPointListReplacesItemsOfTheRequestWithItsNames)
{
    for (Integer line : {4, 9, 11})
        View->AddBreakPoint(line);
    struct TCase {
        const char* Request;
        const char* Answer;
    };
    // A key already in the request that matches an answer name gets its value in place. It is
    // matched ignoring case and surrounding blanks, and keeps its own spelling but not its blanks.
    // Other keys stay where they were, and missing names are appended. Only the first of two equal
    // keys is replaced.
    const TCase cases[] = {
        {"Command=BreakPoint|Action=GetAllBreakPoints|lineNUMBER2=old|Other=1",
         "Command=BreakPoint|Action=GetAllBreakPoints|lineNUMBER2=9|Other=1|LineNumber1=4|LineNumber3=11|"
         "TotalBreakPoints=3"},
        {"Command=BreakPoint|Action=GetAllBreakPoints| TotalBreakPoints =7|LineNumber1=a|LineNumber1=b",
         "Command=BreakPoint|Action=GetAllBreakPoints|TotalBreakPoints=3|LineNumber1=4|LineNumber1=b|"
         "LineNumber2=9|LineNumber3=11"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Execute(c.Request), c.Answer) << c.Request;
}

TEST_F(ParameterCommands, ABreakPointListThatCannotFitIsNotWritten)
{
    const std::string request = "Command=BreakPoint|Action=GetAllBreakPoints";
    for (int i = 0; i < 5000; ++i)
        Source->GetLines()->Add("more");
    // The answer with breakpoints on the first N lines, as the host reads it:
    // the request, the first N items of Items, and the total.
    std::string items = request;
    std::vector<std::size_t> prefix;
    const auto total = [](Integer N) { return "|TotalBreakPoints=" + std::to_string(N); };
    // prefix[n] is the length of the request plus its first n items. The loop stops once that
    // text, the total and the terminating zero would overflow the buffer, so the last n kept is
    // the largest count that fits.
    for (Integer n = 0; items.size() + total(n).size() + 1 <= std::size_t(HostParameterBufferSize); ++n) {
        prefix.push_back(items.size());
        items += "|LineNumber" + std::to_string(n + 1) + "=" + std::to_string(n);
    }
    const Integer largest = Integer(prefix.size()) - 1;
    ASSERT_GT(largest, 1);
    // For example answerFor(2) is the request, "|LineNumber1=0|LineNumber2=1" and
    // "|TotalBreakPoints=2".
    const auto answerFor = [&](Integer N) { return items.substr(0, prefix[std::size_t(N)]) + total(N); };
    Source->BeginUpdate(0);
    for (Integer line = 0; line < largest - 1; ++line)
        View->AddBreakPoint(line);
    Source->EndUpdate();
    // The counts straddle the limit. The two that fit must give the exact answer, and the two that
    // do not must leave the request unchanged in the buffer.
    for (const Integer count : {largest - 1, largest, largest + 1, largest + 2}) {
        // The first pass adds line largest-2 again, which is already marked, and still expects
        // largest-1 items. A repeated add therefore does not count twice.
        View->AddBreakPoint(count - 1);
        const std::string expected = count <= largest ? answerFor(count) : request;
        EXPECT_EQ(Execute(request), expected) << count << " breakpoints, at most " << largest << " fit";
    }
}

TEST_F(ParameterCommands, UnlinkingRemovesBreakPointsAndTheExecutionPoint)
{
    for (Integer line : {3, 6, 12})
        View->AddBreakPoint(line);
    View->SetExecutionPoint(8);
    // The action is trimmed and matched ignoring case.
    Execute("Command=LinkWithDebugger|Action= UNLINK ");
    for (Integer line = 0; line < 20; ++line) {
        EXPECT_FALSE(View->HasBreakPoint(line)) << line;
        EXPECT_FALSE(View->HasExecutionPoint(line)) << line;
    }
}

TEST_F(ParameterCommands, GetTextAnswersTheFirstOfItsNames)
{
    // 20 line breaks of two bytes each, plus ten 10-character and ten 11-character lines: 40 + 100
    // + 110 = 250.
    const Integer size = 20 * 2 + 10 * std::string("lineN word").size() + 10 * std::string("lineNN word").size();
    const struct {
        std::string Request, Answer;
    } rows[] = {
        {"GetSize=1|GetAll=1", "GetSize=1|GetAll=1|Size=" + std::to_string(size)},
        {"LineNumber=3", "line3 word"},
        {"LineNumber=20", "LineNumber=20|EOF=TRUE"},
        {"LineNumber=-1", "LineNumber=-1|EOF=TRUE"},
        {"LineNumber=abc", "LineNumber=abc"},
        {"Other=1", "Other=1"},
    };
    for (const auto& r : rows) {
        Commands->GetText(Request(r.Request));
        EXPECT_EQ(Answer(), r.Answer) << r.Request;
        EXPECT_TRUE(GuardIntact()) << r.Request;
    }
}

TEST_F(ParameterCommands, GetAllWritesAPrivateFileOfTheAnsweredSize)
{
    Commands->GetText(Request("GetSize=1"));
    // The size is whatever follows the last "|Size=", which is six characters long.
    const std::string size = Answer().substr(Answer().rfind("|Size=") + 6);
    Commands->GetText(Request("GetAll=1"));
    const std::string answer = Answer();
    ASSERT_EQ(answer.rfind("FileName=", 0), 0u) << answer;
    // The path starts after "FileName=", nine characters in.
    const std::string file = answer.substr(9);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
    // The file must be readable and writable by its owner only, and as long as GetSize said.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::to_string(st.st_size), size);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    // Lines are written with CRLF line breaks.
    EXPECT_EQ(bytes.substr(0, 12), "line0 word\r\n");
    std::remove(file.c_str());
}

TEST_F(ParameterCommands, ALineTooLongForTheBufferIsNotWritten)
{
    // The line is far longer than the host's buffer, so no answer is written.
    Source->GetLines()->Put(2, std::string(70000, 'x'));
    Commands->GetText(Request("LineNumber=2"));
    EXPECT_EQ(Answer(), "LineNumber=2") << "the buffer is left as it was";
    EXPECT_TRUE(GuardIntact());
}

TEST_F(ParameterCommands, GotoAndReplaceLineStayInsideTheText)
{
    Caret(3, 1);
    Commands->GotoLine(Request("NewLineNumber=12"));
    EXPECT_EQ(Source->GetCursor().Line, 12);
    Commands->GotoLine(Request("NewLineNumber=20"));
    Commands->GotoLine(Request("NewLineNumber=x"));
    EXPECT_EQ(Source->GetCursor().Line, 12);
    int dialogs = 0;
    struct TCounter : TObject {
        int* Count;
        void Show(TObject*) { ++*Count; }
    } counter;
    counter.Count = &dialogs;
    Commands->OnGotoLineDialog = TNotifyEvent::Bind<&TCounter::Show>(&counter);
    // With no NewLineNumber key, GotoLine raises OnGotoLineDialog exactly once.
    Commands->GotoLine(Request("Other=1"));
    EXPECT_EQ(dialogs, 1);

    // The text is trimmed of its surrounding blanks before it replaces the line.
    Commands->ReplaceLine(Request("LineNumber=4|Text=  new text  "));
    EXPECT_EQ(Source->GetLine(4), "new text");
    Commands->ReplaceLine(Request("LineNumber=5|Text=" + std::string(300, 'y')));
    EXPECT_EQ(Source->GetLine(5), std::string(255, 'y')) << "a limit of the parameter format";
    for (const char* bad : {"LineNumber=20|Text=x", "LineNumber=q|Text=x", "LineNumber=6"})
        Commands->ReplaceLine(Request(bad));
    EXPECT_EQ(Source->GetLine(6), "line6 word");
}

TEST_F(ParameterCommands, WordWrapModesAndTheirStates)
{
    TTextEditorPreferences& preferences = GlobalEditorPreferences();
    int broadcasts = 0;
    struct TCounter : TObject {
        int* Count;
        void Changed(TObject*) { ++*Count; }
    } counter;
    counter.Count = &broadcasts;
    Commands->OnWordWrapChanged = TNotifyEvent::Bind<&TCounter::Changed>(&counter);
    auto state = [&](const char* Limit) {
        // Seven is neither answer here, so it shows whether GetWordWrapState wrote anything.
        LongBool checked = 7;
        Commands->GetWordWrapState(Limit, &checked);
        return checked;
    };
    Commands->SetWordWrap("Limit=Margin");
    EXPECT_TRUE(preferences.WordWrap && preferences.WrapAtMargin);
    EXPECT_EQ(state("Limit=margin"), LongTrue);
    Commands->SetWordWrap("Limit=None");
    EXPECT_FALSE(preferences.WordWrap);
    EXPECT_TRUE(preferences.WrapAtMargin) << "None leaves the margin";
    EXPECT_EQ(state("Limit=Window"), LongFalse);
    EXPECT_EQ(state("Limit=None"), LongTrue);
    Commands->SetWordWrap("Limit=Window");
    EXPECT_EQ(state("Limit=Window"), LongTrue);
    EXPECT_EQ(state("Limit=Other"), 7) << "left as the caller set it";
    Commands->SetWordWrap("Other=1");
    // Four SetWordWrap calls gave four broadcasts, including the one with no Limit key.
    EXPECT_EQ(broadcasts, 4);
    // These preferences are global, so they are reset for the tests that follow.
    preferences.WordWrap = false;
    preferences.WrapAtMargin = false;
}

TEST_F(ParameterCommands, CrossProbeQueryAnswersKindAndId)
{
    // The kind comes from the selected text and the request. "U12-3" becomes a pin with its parts
    // swapped, and "A,B" becomes a location. With a TargetKind key the text is kept as it stands.
    // Text holding '|', which cannot be carried in an answer, gives Result=False.
    const struct {
        std::string Line, Request, Answer;
    } rows[] = {
        {"U12-3", "", "Kind=PIN|Id=3:U12"},
        {"A,B", "", "Kind=LOCATION|Id=A:B"},
        {"clk", "TargetKind=pin", "TargetKind=pin|Kind=TEXT|Id=clk"},
        {"A,B", "TargetKind1=net", "TargetKind1=net|Kind=NET|Id=A,B"},
        {"a|b", "Q=1", "Q=1|Result=False"},
    };
    for (const auto& r : rows) {
        Source->GetLines()->Put(0, r.Line);
        Source->SelectAll();
        Source->SetSelection(stStream, TTextPos{TDisplayColumn(0), 0},
                             TTextPos{TDisplayColumn(static_cast<Integer>(r.Line.size())), 0});
        Commands->CrossProbeQueryTarget(Request(r.Request));
        EXPECT_EQ(Answer(), r.Answer) << r.Line;
    }
    // With nothing selected the query fails the same way.
    Source->SetSelectionType(stNone);
    Commands->CrossProbeQueryTarget(Request("X=1"));
    EXPECT_EQ(Answer(), "X=1|Result=False");
}

TEST_F(ParameterCommands, CrossProbeShowPlacesTheCaretOrPreparesTheSearch)
{
    // A position target moves the caret to the given line and leaves a selection there.
    Commands->CrossProbeShowTarget("Kind=position|LineNumber=6|ColumnNumber=2");
    EXPECT_EQ(Source->GetCursor().Line, 6);
    EXPECT_TRUE(Source->HasSelection());
    const struct {
        std::string Id, Find;
    } rows[] = {{"u12:3", "U12"}, {":3:pin", "PIN"}, {":net", "NET"}};
    // Every Part id fills in the search, with whole words only and case sensitivity off. The find
    // text is upper-cased, as the rows show.
    for (const auto& r : rows) {
        Commands->CrossProbeShowTarget(("Kind=Part|Id=" + r.Id).c_str());
        const TSearchOptions* options = Source->GetSearchOptions();
        EXPECT_EQ(options->GetTextToFind(), r.Find) << r.Id;
        EXPECT_TRUE(options->GetWholeWordsOnly());
        EXPECT_FALSE(options->GetCaseSensitive());
    }
}

TEST_F(ParameterCommands, WordHelpLendsABufferThatHoldsTheTopic)
{
    StandIn->SetProcessHandler(nullptr);
    // Clearing the recorded calls means only the help request is counted.
    ClearHostCalls();
    // A 255-character word must reach the topic whole.
    Source->GetLines()->Put(0, std::string(255, 'w'));
    Caret(3, 0);
    Commands->ShowWordHelp();
    ASSERT_EQ(HostCalls().size(), 1u);
    EXPECT_EQ(HostCalls()[0], "RunProcess Client:RunHelpTopic|Topic = " + std::string(255, 'w'));
    Caret(0, 19);
    // The caret sits on a line of blanks, so there is no word and no call is made.
    Source->GetLines()->Put(19, "   ");
    ClearHostCalls();
    Commands->ShowWordHelp();
    EXPECT_TRUE(HostCalls().empty()) << "no word, no help";
}

TEST_F(ParameterCommands, MalformedRequestsDoNothing)
{
    Caret(0, 2);
    // The 63000-character Text value makes the request very long, but its short answer still fits.
    const std::string longText = "Command=BreakPoint|Action=Add|LineNumber=9|Text=" + std::string(63000, 'z');
    // Malformed requests leave the buffer unchanged and add no breakpoint. These are a request
    // with no '=', an empty key, an empty request, a request with no Command key, and a pair with
    // '|' but no '='.
    for (const std::string& bad : {std::string("no equals sign"), std::string("=Command|=x"), std::string(""),
                                   std::string("Action=Add|LineNumber=3"), std::string("Command|BreakPoint")})
        EXPECT_EQ(Execute(bad), bad);
    for (Integer line = 0; line < 20; ++line)
        EXPECT_FALSE(View->HasBreakPoint(line)) << line;

    EXPECT_EQ(Execute(longText), "LineNumber=2") << "a long request still gets its short answer";
    EXPECT_TRUE(View->HasBreakPoint(9));
}
