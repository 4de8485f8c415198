// The reader's shortcuts: plain text and control words scanned sixteen
// bytes at a time, words found through a hash of their lowered bytes, and
// a run's look compared as one number with the look the font was last
// given. Each must give what a byte-by-byte reading gives.
#include "rtf_runs.h"

#include "editor/rtf_importer.h"
#include "editor/rtf_parser.h"
#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const std::string Head = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}";

TRunAttrs Base()
{
    TRunAttrs attrs;
    attrs.Font = "Arial";
    attrs.Size = 10;
    attrs.Color = RGB(255, 0, 0);
    return attrs;
}

// Runs that differ from the one before in one attribute only, and a third
// back in the first run's look: none may keep the look before it.
TEST(RtfReaderFastPaths, RunsDifferingInOneAttributeEachGetTheirOwnLook)
{
    struct TCase {
        const char* Label;
        const char* Words;
        void (*Change)(TRunAttrs&);
    };
    const TCase cases[] = {
        {"colour index", "\\cf2", [](TRunAttrs& A) { A.Color = RGB(0, 0, 255); }},
        {"colour 0 after red", "\\cf3", [](TRunAttrs& A) { A.Color = clBlack; }},
        {"font index", "\\f1", [](TRunAttrs& A) { A.Font = "Courier New"; }},
        {"size", "\\fs22", [](TRunAttrs& A) { A.Size = 11; }},
        {"bold", "\\b", [](TRunAttrs& A) { A.Style = TFontStyles{fsBold}; }},
        {"italic", "\\i", [](TRunAttrs& A) { A.Style = TFontStyles{fsItalic}; }},
        {"underline", "\\ul", [](TRunAttrs& A) { A.Style = TFontStyles{fsUnderline}; }},
        {"strike-out", "\\strike", [](TRunAttrs& A) { A.Style = TFontStyles{fsStrikeOut}; }},
        {"back colour", "\\highlight2", [](TRunAttrs& A) { A.Back = RGB(0, 0, 255); }},
    };
    for (const TCase& c : cases) {
        const std::string base = "\\f0\\fs20\\cf1 ";
        const auto runs = ReadRuns(Head + "{" + base + "a}{" + base + c.Words + " b}{" + base + "c}}");
        TRunAttrs changed = Base();
        c.Change(changed);
        const std::vector<TRun> expected = {{"a", Base()}, {"b", changed}, {"c", Base()}};
        EXPECT_EQ(runs, expected) << c.Label;
    }
}

TEST(RtfReaderFastPaths, ALookComesBackWhenItsGroupCloses)
{
    const auto runs = ReadRuns(Head + "\\f0\\fs20\\cf1 a{\\b b{\\cf2\\i c}d}e{\\plain f}g}");
    TRunAttrs bold = Base();
    bold.Style = TFontStyles{fsBold};
    TRunAttrs inner = bold;
    inner.Style = TFontStyles{fsBold, fsItalic};
    inner.Color = RGB(0, 0, 255);
    TRunAttrs plain;
    plain.Font = "Arial";
    plain.Size = 12;
    plain.Color = clBlack;
    const std::vector<TRun> expected = {{"a", Base()}, {"b", bold}, {"c", inner}, {"d", bold},
                                        {"e", Base()}, {"f", plain}, {"g", Base()}};
    EXPECT_EQ(runs, expected);
}

// A word of every length up to past the flat table's 16 bytes, known or
// not, ending at every distance from the end of the text and before every
// kind of byte that can end it.
TEST(RtfReaderFastPaths, ControlWordsOfEveryLengthEndWhereTheyEnd)
{
    TDCRtfParser parser(nullptr);
    std::vector<std::string> words;
    for (size_t letters = 1; letters <= 20; ++letters) {
        std::string word = "\\q";
        for (size_t i = 1; i < letters; ++i)
            word += static_cast<char>('a' + (i * 7) % 26);
        words.push_back(word);
        if (letters % 2 == 0)
            parser.GetReservedWords()->Add(word);
    }
    for (const std::string& word : words) {
        for (const std::string_view after : {"", " ", "1", "\\", "{", "}", "\x80", "\xFF", "-2", "\r"}) {
            for (size_t padding = 0; padding <= 18; padding += 3) {
                const std::string text = word + std::string(after) + std::string(padding, '.');
                const std::string upper = [&] {
                    std::string s = word;
                    for (char& c : s)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    return s;
                }();
                for (const std::string& spelling : {word, upper}) {
                    const std::string data = spelling + text.substr(word.size());
                    parser.SetSource(data);
                    const Integer token = parser.NextToken();
                    const Integer index = parser.FindReservedWord(word);
                    EXPECT_EQ(token, index >= 0 ? rtKnownWord : rtUnknownWord) << data;
                    EXPECT_EQ(parser.TokenText(), spelling) << data;
                    EXPECT_EQ(parser.GetWordIndex(), index) << data;
                    Integer peeked = -2;
                    parser.SetSource(data);
                    EXPECT_EQ(parser.PeekControlWord(peeked), spelling) << data;
                    EXPECT_EQ(peeked, index) << data;
                }
            }
        }
    }
}

TEST(RtfReaderFastPaths, PlainTextStopsAtTheFirstStopByteWhereverItStands)
{
    TDCRtfParser parser(nullptr);
    std::string stops = "\\{}";
    for (int c = 0; c < 32; ++c)
        stops += static_cast<char>(c);
    const std::string plain = " az|~\x7F\x80\xE9\xFF";
    for (size_t length = 0; length <= 40; ++length) {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += plain[i % plain.size()];
        // Text alone runs to the end of the data.
        parser.SetSource(text);
        EXPECT_EQ(parser.TakePlainText(), text);
        for (char stop : stops) {
            const std::string data = text + stop + "after";
            parser.SetSource(data);
            EXPECT_EQ(parser.TakePlainText(), text) << length << " " << int(stop);
            EXPECT_EQ(parser.NextChar(), stop);
        }
    }
}

// A size is the number token after "\\fs": its fraction and exponent go
// with it, and only its whole half-points count.
TEST(RtfReaderFastPaths, ASizeTakesItsWholeNumberToken)
{
    const std::pair<const char*, int> cases[] = {
        {"\\fs20 ", 10}, {"\\fs21 ", 10}, {"\\fs20.5 ", 10}, {"\\fs20.5", 10}, {"\\fs2e3 ", 1},
        {"\\fs30E", 15}, {"\\fs4e-1 ", 2}, {"\\fs0 ", 1},    {"\\fs99999 ", 1638},
    };
    for (const auto& [words, size] : cases) {
        const auto runs = ReadRuns(Head + "{" + words + "x}}");
        ASSERT_EQ(runs.size(), 1u) << words;
        EXPECT_EQ(runs[0].Text, "x") << words;
        EXPECT_EQ(runs[0].Attrs.Size, size) << words;
    }
}

// A reader whose parser has one row more than the constructor gave it (for
// a byte the documents never hold): it reads every byte through tokens.
class TTokenReader : public TRtfImporter {
public:
    using TRtfImporter::TRtfImporter;
    bool ReadsThroughTokens() { return !GetParser().OwnRows(); }

protected:
    std::unique_ptr<TDCRtfParser> GetParserClass() const override
    {
        auto parser = std::make_unique<TDCRtfParser>(nullptr);
        parser->SetDefaultCharHandler(TSysCharSet("\x01"), TCharHandler::Bind<&TTokenReader::Never>(this));
        return parser;
    }

private:
    Integer Never() const
    {
        ADD_FAILURE() << "a byte the documents never hold";
        return rtEnd;
    }
};

void CollectRun(std::vector<TRun>* Runs, TObject*, std::string_view Text, TFont* Font, TColor Back)
{
    Runs->push_back(TRun{std::string(Text), TRunAttrs{Font->GetName(), Font->GetSize(), Font->GetStyle(),
                                                       Font->GetColor(), Back}});
}

std::vector<TRun> ReadThroughTokens(std::string_view Rtf)
{
    std::vector<TRun> runs;
    TDCRtfImporter target;
    target.OnParseText = TParseTextEvent::BindFunction<&CollectRun>(&runs);
    TTokenReader reader(Rtf, &target);
    EXPECT_TRUE(reader.ReadsThroughTokens());
    reader.Run();
    return runs;
}

// The pieces of the common shapes, and the table a document opens with.
const char* const ShapePieces[] = {
    "{\\cf1 ",  "{\\cf2 ", "{\\cf9 ",  "\\cf1",   "{\\fs20 ", "\\fs24",  "\\fs20.5 ", "\\fs2e3 ", "\\fs- ",
    "\\fs ",    "\\fs",    "\\fs 30",  "{\\b ",   "{\\b0 ",   "\\B1 ",   "{\\Cf2 ",  "\\i",       "\\ulnone ",
    "{\\f1 ",   "\\f0",    "\\f7 ",    "\\plain ", "\\highlight1 ", "\\tab ", "{\\line ", "\\par", "\\u233?",
    "{\\u-3913 x", "\\~",  "\\'e9",    "\\\\",   "\\{",     "\\bin2 {}", "\\BIN2 ", "{\\*\\gen x}", "\\x ",
    "\\fcharset0", " ",      "  ",       "\r\n",   "\r",      "\n",      "\t",       "text",      "20",
    "-",        "{text",   "{ ",       "{\r\n\\b x", "}",   "}}",       "\\",      "{\\",       "\\b-",
    "{\\colortbl;\\red1\\green2\\blue3;}", "{\\fonttbl{\\f1 Arial;}}", "\\fs99999999999 ", "\\cf-1 ",
};
const std::string ShapeHead = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                              "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

// The reader takes groups opened by a style word, style words, text, line
// ends and group ends straight off the bytes; it must give the runs the
// tokens give, next to everything that sends it back to them.
TEST(RtfReaderFastPaths, TheCommonShapesReadAsTheTokensDo)
{
    const std::string& head = ShapeHead;
    // The same opening bytes again before other bytes: what was taken
    // from the first must not decide the second.
    const char* const words[] = {"\\b", "\\cf", "\\fs", "\\super", "\\line", "\\f", "\\plain"};
    const char* const parameters[] = {"", "1", "12", "123", "1234", "-", "-1", "0", "00"};
    const char* const afters[] = {"x", "5", "-", "-5", " ", "{", "}", "\r\n", "\\b", ".5", "e", "\\'e9", "\\u233?"};
    for (const char* word : words)
        for (const char* parameter : parameters)
            for (const char* blank : {"", " "}) {
                std::string forward = head, backward = head;
                for (size_t i = 0; i < std::size(afters); ++i) {
                    forward += std::string("{") + word + parameter + blank + afters[i] + "}";
                    backward += std::string("{") + word + parameter + blank + afters[std::size(afters) - 1 - i] + "}";
                }
                ASSERT_EQ(ReadRuns(forward), ReadThroughTokens(forward)) << forward;
                ASSERT_EQ(ReadRuns(backward), ReadThroughTokens(backward)) << backward;
            }
}

// 1,000 documents of random pieces from one fixed seed, in slices of
// ShapeSlice, one test each; the parameter is the slice's first round.
constexpr int ShapeRounds = 1000;
constexpr int ShapeSlice = 125;

struct RandomShapes : testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(RtfReaderFastPaths, RandomShapes, testing::Range(0, ShapeRounds, ShapeSlice));

TEST_P(RandomShapes, ReadAsTheTokensDo)
{
    const std::string& head = ShapeHead;
    const auto& Pieces = ShapePieces;
    std::mt19937 random(3030);
    std::uniform_int_distribution<size_t> piece(0, std::size(Pieces) - 1);
    std::uniform_int_distribution<int> count(1, 40);
    for (int round = 0; round < GetParam() + ShapeSlice; ++round) {
        std::string data = round % 3 ? head : "";
        for (int n = count(random); n > 0; --n)
            data += Pieces[piece(random)];
        if (round < GetParam())
            continue;
        const auto expected = ReadThroughTokens(data);
        ASSERT_EQ(ReadRuns(data), expected) << data;
        // Cut short: every piece may meet the end of the data.
        data.resize(data.size() / 2);
        ASSERT_EQ(ReadRuns(data), ReadThroughTokens(data)) << data;
    }
}

} // namespace
