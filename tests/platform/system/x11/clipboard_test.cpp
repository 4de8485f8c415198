#include "tests/platform/system/x11/display_fixture.h"

#include "platform/classes/application.h"
#include "platform/system/clipboard.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// "naïve café €" in Windows-1252 and in UTF-8.
const std::string Cp1252Text = "na\xEFve caf\xE9 \x80";
const std::string Utf8Text = "na\xC3\xAFve caf\xC3\xA9 \xE2\x82\xAC";

struct Clipboard : DisplayFixture {
    void SetUp() override
    {
        DisplayFixture::SetUp();
        ResetClipboard();
    }
    void TearDown() override
    {
        DisplayFixture::TearDown();
        ResetClipboard();
    }

    static void Put(const std::string& Text)
    {
        ASSERT_TRUE(OpenClipboard(Application->GetHandle()));
        EmptyClipboard();
        SetClipboardData(CF_TEXT, Text + '\0');
        SetClipboardData(RegisterClipboardFormat("Rich Text Format"), "{\\rtf1 x}");
        CloseClipboard();
    }

    static std::string Paste()
    {
        std::string block;
        if (OpenClipboard(Application->GetHandle())) {
            GetClipboardData(CF_TEXT, block);
            CloseClipboard();
        }
        return ClipboardTextOf(block);
    }

    // What another program gets when it asks for Target.
    std::string AskAs(const char* Target, std::string& Type)
    {
        Peer->RequestClipboard(Target);
        std::string data;
        EXPECT_TRUE(PumpUntil([&] { return Peer->TakeClipboardAnswer(data, Type); })) << Target;
        return data;
    }

    // What Owner was asked for, once a request the peer sends now has come:
    // the server passed ours on before it, as a paste returns only once its
    // requests were answered or given up on.
    std::vector<std::string> AskedOf(const TSelectionOwner& Owner)
    {
        Peer->RequestClipboard(Sentinel);
        std::vector<std::string> asked;
        EXPECT_TRUE(PumpUntil([&] {
            asked = Owner.Targets();
            return !asked.empty() && asked.back() == Sentinel;
        }));
        std::erase(asked, Sentinel);
        return asked;
    }
    static constexpr const char* Sentinel = "PEER_SENTINEL";

    // Waits for the clipboard to change hands to another program.
    bool ForeignOwnerSeen(DWORD Before)
    {
        return PumpUntil([&] { return GetClipboardSequenceNumber() != Before && GetClipboardOwner() == ForeignClipboardOwner; });
    }
};

TEST_F(Clipboard, OurTextReachesAnotherProgramAsUtf8AndLatin1)
{
    Put(Cp1252Text);
    std::string type;
    EXPECT_EQ(AskAs("UTF8_STRING", type), Utf8Text);
    EXPECT_EQ(type, "UTF8_STRING");
    EXPECT_EQ(AskAs("STRING", type), "na\xEFve caf\xE9 ?") << "Latin-1 has no euro sign";
    EXPECT_EQ(type, "STRING");
    EXPECT_EQ(AskAs("TEXT", type), Utf8Text);
    // Registered formats stay inside the process.
    EXPECT_EQ(AskAs("TARGETS", type), "TARGETS\nUTF8_STRING\nSTRING\nTEXT\n");
    EXPECT_EQ(AskAs("Rich Text Format", type), "");
    EXPECT_EQ(type, "") << "refused";
}

// Lines copied here end in CR LF; the display's programs (a terminal, an
// editor) take LF, so each target carries LF. A lone CR is no line end and
// stays.
TEST_F(Clipboard, OurLinesReachAnotherProgramWithLfEnds)
{
    Put("first\r\nsecond caf\xE9\r\n\r\nlone\rcr\r\n");
    const struct {
        const char* Target;
        std::string Expected;
    } rows[] = {
        {"UTF8_STRING", "first\nsecond caf\xC3\xA9\n\nlone\rcr\n"},
        {"STRING", "first\nsecond caf\xE9\n\nlone\rcr\n"},
        {"TEXT", "first\nsecond caf\xC3\xA9\n\nlone\rcr\n"},
    };
    for (const auto& row : rows) {
        std::string type;
        EXPECT_EQ(AskAs(row.Target, type), row.Expected) << row.Target;
    }
    EXPECT_EQ(Paste(), "first\r\nsecond caf\xE9\r\n\r\nlone\rcr\r\n") << "our own paste keeps CR LF";
}

TEST_F(Clipboard, AnotherProgramsTextArrivesInWindows1252)
{
    Put("ours");
    const DWORD before = GetClipboardSequenceNumber();
    // A character the code page lacks becomes '?', one for each.
    TSelectionOwner other(Server.Name(), Utf8Text + "\xE4\xB8\xAD!", TSelectionOwner::TMode::Answer);
    ASSERT_TRUE(other.Owns());
    ASSERT_TRUE(ForeignOwnerSeen(before)) << "the change counter moves when another program takes the clipboard";
    EXPECT_EQ(Paste(), Cp1252Text + "?!");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    // Taking it back makes it ours again for the other program.
    Put("back");
    std::string type;
    EXPECT_EQ(AskAs("UTF8_STRING", type), "back");
}

// Nothing another program offers vanishes: each character the code page
// lacks, and each piece of what is not UTF-8, leaves a '?'. The code page's
// five empty bytes go out as their control characters and come back.
TEST_F(Clipboard, AnotherProgramsTextKeepsAStandInForWhatTheCodePageLacks)
{
    const struct {
        std::string Utf8;
        std::string Pasted;
    } rows[] = {
        {"x\xE2\x80\x9Cq\xE2\x80\x9D \xCE\xB1 \xF0\x9F\x98\x80 end", "x\x93q\x94 ? ? end"},
        {"caf\xC3 \xFF\xE2\x82 end", "caf? ?? end"},
    };
    for (const auto& row : rows) {
        const DWORD before = GetClipboardSequenceNumber();
        TSelectionOwner other(Server.Name(), row.Utf8, TSelectionOwner::TMode::Answer);
        ASSERT_TRUE(other.Owns());
        ASSERT_TRUE(ForeignOwnerSeen(before));
        EXPECT_EQ(Paste(), row.Pasted);
        Put("ours");
    }

    const std::string empty = "<\x81\x8D\x8F\x90\x9D>";
    const std::string emptyUtf8 = "<\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D>";
    Put(empty);
    std::string type;
    EXPECT_EQ(AskAs("UTF8_STRING", type), emptyUtf8);
    EXPECT_EQ(AskAs("STRING", type), empty) << "Latin-1 has the same controls";
    const DWORD before = GetClipboardSequenceNumber();
    TSelectionOwner back(Server.Name(), emptyUtf8, TSelectionOwner::TMode::Answer);
    ASSERT_TRUE(back.Owns());
    ASSERT_TRUE(ForeignOwnerSeen(before));
    EXPECT_EQ(Paste(), empty) << "what went out comes back";
}

TEST_F(Clipboard, AnOwnerThatNeverAnswersGivesAnEmptyPasteWithinTheBound)
{
    const DWORD before = GetClipboardSequenceNumber();
    TSelectionOwner silent(Server.Name(), "never sent", TSelectionOwner::TMode::Silent);
    ASSERT_TRUE(ForeignOwnerSeen(before));
    const auto start = Clock::now();
    EXPECT_EQ(Paste(), "");
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900)) << "the answer was waited for";
    // Each text target was asked once and given up on.
    const std::vector<std::string> asked{"UTF8_STRING", "STRING"};
    EXPECT_EQ(AskedOf(silent), asked);
    // The next paste does not ask (and so wait) again for the same owner.
    EXPECT_EQ(Paste(), "");
    EXPECT_EQ(AskedOf(silent), asked);
}

// Fifty megabytes in an optimised build; an unoptimised, sanitized one
// converts each byte a hundred times slower, and there eight chunks of the
// other program's transfer prove the same joining of chunks.
#ifdef NDEBUG
constexpr std::size_t LargeSelection = 50u << 20;
#else
constexpr std::size_t LargeSelection = 8u << 20;
#endif

TEST_F(Clipboard, ALargeSelectionIsPastedWholeInChunks)
{
    std::string big(LargeSelection, 'x');
    big.replace(0, 5, "start");
    big.replace(big.size() - Utf8Text.size(), Utf8Text.size(), Utf8Text);
    const DWORD before = GetClipboardSequenceNumber();
    TSelectionOwner other(Server.Name(), big, TSelectionOwner::TMode::Incremental);
    ASSERT_TRUE(ForeignOwnerSeen(before));
    const std::string pasted = Paste();
    ASSERT_EQ(pasted.size(), big.size() - Utf8Text.size() + Cp1252Text.size());
    EXPECT_EQ(pasted.substr(0, 5), "start");
    EXPECT_EQ(pasted.substr(pasted.size() - Cp1252Text.size()), Cp1252Text);
}

} // namespace
