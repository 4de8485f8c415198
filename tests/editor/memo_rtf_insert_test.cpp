// A rich-text paste lays each run's look on exactly that run's characters,
// wherever the paste lands and however the runs fall across lines; the text
// around it keeps its own; the paste is one change and one undo step.
#include "tests/editor/rich_text_memo_fixture.h"
#include "tests/editor/rtf_runs.h"

#include "editor/editor_startup.h"
#include "editor/memo_attributes.h"
#include "platform/system/clipboard.h"

#include <string>
#include <vector>

namespace {

// Checks rich-text pastes into a memo whose lines are partly coloured beforehand, character by
// character. Each stream case seeds the text with Start, takes a State snapshot, predicts the
// result with StreamPasted from that snapshot and the runs ReadRuns finds in the RTF, pastes, and
// lets ExpectShows compare every character's text and look or kept byte. A TNotices object
// registered as a notifier only around the paste must count one notice, and Undo and Redo must
// return the document to the snapshots taken before and after. The column test copies a formatted
// block and pastes it back as columns.
struct TNotices : TObject {
    void Notice(TObject*, Integer, Integer) { ++Count; }
    int Count = 0;
};

// What a character should show: a look from the pasted runs, or the colour
// byte it had before the paste.
struct TExpectedChar {
    char Text = 0;
    // Pasted picks the check ExpectShows makes: true compares Look with the palette entry the
    // character's byte names, false compares the raw Byte kept from before the paste.
    bool Pasted = false;
    TRunAttrs Look;
    char Byte = 0;
};
using TExpectedLine = std::vector<TExpectedChar>;

// One element per line for text and for attribute bytes; the defaulted equality compares both
// lists whole, so undo and redo are each checked against a snapshot in one expression.
struct TDocumentState {
    std::vector<std::string> Texts, Colors;
    friend bool operator==(const TDocumentState&, const TDocumentState&) = default;
};

struct RichTextInsert : RichTextMemoFixture {
    TDocumentState State() const
    {
        TDocumentState state;
        for (Integer line = 0; line < Source->GetLineCount(); ++line) {
            state.Texts.emplace_back(Source->GetLineText(line));
            state.Colors.push_back(Colors(line));
        }
        return state;
    }
    // A run's look as the palette entry of Index shows it.
    TRunAttrs LookOf(Byte Index) const
    {
        const TMemoAttributes& entry = Parser()->EntryOf(Index);
        return {entry.GetName(), entry.GetSize(), entry.GetStyle(), ColorToRGB(entry.GetColor()),
                ColorToRGB(entry.GetBackColor())};
    }
    TRunAttrs Normalized(TRunAttrs Look) const
    {
        Look.Color = ColorToRGB(Look.Color);
        // A Back of -1 means the run sets no back colour, so its characters are expected to show
        // the memo's own colour as their back.
        Look.Back = ColorToRGB(Look.Back == -1 ? Memo->GetColor() : Look.Back);
        return Look;
    }
    // Some of the text coloured, so that bytes kept can be told from bytes
    // overwritten.
    void Start(const std::string& Text)
    {
        Memo->GetLines()->SetText(Text);
        // From each line of two or more characters, columns length / 2 to the end turn green:
        // columns 5 to 9 of "first line", 2 to 4 of "third". Shorter lines keep what SetText gave
        // them.
        for (Integer line = 0; line < Source->GetLineCount(); ++line) {
            const Integer length = Integer(Source->GetLineText(line).size());
            if (length < 2)
                continue;
            Source->SetSelection(stStream, At(length / 2, line), At(length, line));
            Memo->GetAttributes()->SetColor(clGreen);
        }
        Source->SetSelectionType(stNone);
    }
    // The document after Runs go in at Where as a stream.
    std::vector<TExpectedLine> StreamPasted(const TDocumentState& Before, TTextPos Where,
                                            const std::vector<TRun>& Runs) const
    {
        // Lines before Where.Line go in whole, then Where's line up to the column, then the runs,
        // then the rest of that line, then the later lines. The one-line case at At(3, 1) in
        // "first line\nsecond\nthird" gives "first line", "secabcdeond" and "third".
        std::vector<TExpectedLine> lines;
        const auto keep = [&](TExpectedLine& Line, std::size_t L, std::size_t From, std::size_t To) {
            for (std::size_t i = From; i < To; ++i)
                Line.push_back({Before.Texts[L][i], false, {}, Before.Colors[L][i]});
        };
        const std::size_t at = std::size_t(Where.Line), column = std::size_t(Where.Column.Value);
        for (std::size_t l = 0; l < at; ++l)
            keep(lines.emplace_back(), l, 0, Before.Texts[l].size());
        keep(lines.emplace_back(), at, 0, column);
        for (const TRun& run : Runs) {
            if (run.Text == "\r\n") {
                lines.emplace_back();
                continue;
            }
            for (char c : run.Text)
                lines.back().push_back({c, true, Normalized(run.Attrs), 0});
        }
        // The tail is appended to lines.back(), the last line the runs opened, so a paste ending
        // in a break puts "ond" on a line of its own.
        keep(lines.back(), at, column, Before.Texts[at].size());
        for (std::size_t l = at + 1; l < Before.Texts.size(); ++l)
            keep(lines.emplace_back(), l, 0, Before.Texts[l].size());
        return lines;
    }
    void ExpectShows(const std::vector<TExpectedLine>& Lines, const std::string& Label) const
    {
        // Counts and lengths are asserted first: an ASSERT failure returns from ExpectShows, so
        // the per-character loop never indexes past the shorter side.
        ASSERT_EQ(Source->GetLineCount(), Integer(Lines.size())) << Label;
        for (std::size_t l = 0; l < Lines.size(); ++l) {
            const std::string text(Source->GetLineText(Integer(l)));
            const std::string colors = Colors(Integer(l));
            ASSERT_EQ(text.size(), Lines[l].size()) << Label << ", line " << l;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const TExpectedChar& want = Lines[l][i];
                EXPECT_EQ(text[i], want.Text) << Label << " at " << l << ":" << i;
                // The test does not fix which index the paste gives a look, so pasted characters
                // are checked by the look their byte resolves to; kept characters must keep the
                // very byte.
                if (want.Pasted)
                    EXPECT_EQ(LookOf(Byte(colors[i])), want.Look) << Label << " at " << l << ":" << i;
                else
                    EXPECT_EQ(colors[i], want.Byte) << Label << " at " << l << ":" << i << " kept its byte";
            }
        }
    }
};

// Fonts other than the control's, so that every run is given its look.
TRunAttrs Look(TColor Color, TFontStyles Style = {}, int Size = 12, TColor Back = -1)
{
    return {"Arial", Size, Style, Color, Back};
}

std::string Document(const std::string& Body)
{
    // \fs24 is 24 half-points, the 12 of Look's default size. Colour 1 is red, 2 blue, 3 yellow,
    // entry 0 empty. Fonts 2 to 5 have names as long as another's that differ in a letter or two.
    return "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Arimo;}{\\f3 Lucida Console;}"
           "{\\f4 Lucidb Console;}{\\f5 Lucida Consola;}}{\\colortbl;\\red255\\green0\\blue0;"
           "\\red0\\green0\\blue255;\\red255\\green255\\blue0;}\\f0\\fs24 " +
           Body + "}";
}

// Looks that differ in one field only, the colour or the back colour, more
// of them than any small table of recent looks holds, each met Rounds times.
std::string ManyLooks(int Looks, int Rounds, bool ByBack)
{
    std::vector<TRun> runs;
    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < Looks; ++i) {
            // Multiplying 0x010203 by i + 1 raises each byte in step: i = 0 gives 0x010203, i = 39
            // gives 0x285078, so no byte carries and the 40 shades of a round all differ.
            const TColor shade = TColor(0x010203 * (i + 1));
            runs.push_back({std::string(1 + i % 3, char('a' + i % 26)),
                            ByBack ? Look(clBlack, {}, 12, shade) : Look(shade)});
        }
        runs.push_back({"\r\n", {}});
    }
    return WriteRuns(runs);
}

struct TStreamCase {
    const char* Label;
    std::string Rtf;
    TTextPos Where;
};

TEST_F(RichTextInsert, EachRunKeepsItsLookWhereverTheStreamPasteLands)
{
    const std::string oneLine = WriteRuns(
        {{"ab", Look(clRed, {fsBold})}, {"c", Look(clBlue, {fsItalic}, 10)}, {"de", Look(clBlack, {}, 12, clYellow)}});
    // Positions in "first line\nsecond\nthird": At(3, 1) splits "sec|ond", At(5, 2) follows the
    // last character of "third", At(6, 1) is the end of "second".
    const std::vector<TStreamCase> cases = {
        {"one line into the middle of a line", oneLine, At(3, 1)},
        {"one line at the start of the document", oneLine, At(0, 0)},
        {"one line at the end of the last line", oneLine, At(5, 2)},
        {"runs spanning line breaks", Document("{\\cf1 ab\\par cd\\par}{\\b\\cf2 ef\\par gh}ij"), At(2, 1)},
        {"many lines, the middle ones going in as a run",
         Document("x{\\cf1 y}z\\par {\\cf2 first}mid{\\cf1 last}\\par\\par {\\b\\cf3 q}\\par {\\i r}s{\\cf1 t}\\par "
                  "{\\highlight3 u}v\\par end"),
         At(4, 0)},
        {"one-character runs at each line's ends",
         Document("{\\cf1 a}bbb{\\cf2 c}\\par {\\b d}{\\f1 e}{\\i f}\\par {\\cf3 g}\\par {\\cf1 h}ii{\\cf2 j}"), At(1, 2)},
        {"a break as the last run", Document("{\\cf1 ab}\\par "), At(3, 1)},
        {"more colours than a few, in turn", ManyLooks(40, 3, false), At(2, 1)},
        {"more back colours than a few, in turn", ManyLooks(40, 3, true), At(2, 1)},
        {"looks told apart by fonts of names as long",
         Document("{\\f2 a}b{\\f2 c}\\par {\\f3 d}{\\f4 e}{\\f3 f}{\\f4 g}{\\f5 h}{\\f3 i}{\\f5 j}"), At(1, 0)},
        {"looks told apart by the back colour alone",
         Document("{\\highlight1 a}{\\highlight2 b}{\\highlight3 c}b\\par {\\highlight2 d}{\\highlight1 e}"), At(6, 1)},
    };
    for (const TStreamCase& c : cases) {
        Start("first line\nsecond\nthird");
        const TDocumentState before = State();
        const std::vector<TExpectedLine> expected = StreamPasted(before, c.Where, ReadRuns(c.Rtf));
        Source->SetCursorPos(c.Where);
        // With the buffer emptied, CanUndo being false after one Undo shows the paste was a single
        // step.
        Source->EmptyUndoBuffer();
        InjectForeignClipboardData(GetRichTextFormat(), c.Rtf);
        TNotices notices;
        // The notifier points at a local of this iteration, so it is removed right after the
        // paste; the undo and redo below are then not counted.
        const auto notice = TNotifierProc::Bind<&TNotices::Notice>(&notices);
        Source->AddNotifier(false, notice);
        Memo->PasteFromClipboard();
        Source->RemoveNotifier(notice);
        EXPECT_EQ(notices.Count, 1) << c.Label;
        ExpectShows(expected, c.Label);
        const TDocumentState pasted = State();

        Source->Undo();
        EXPECT_EQ(State(), before) << c.Label << ": undone, text and colours";
        EXPECT_FALSE(Source->CanUndo()) << c.Label << ": one step";
        Source->Redo();
        EXPECT_EQ(State(), pasted) << c.Label << ": redone";
    }
}

// A column block copied as RTF goes back in as columns, each character in
// the look it was copied in, the text beside it keeping its own.
TEST_F(RichTextInsert, AColumnPasteLaysEachLineBesideTheTextItMeets)
{
    Start("abcdef\nghijkl\nmnopqr\nstuvwx");
    const auto format = [&](TTextPos From, TTextPos To, TColor Color, TFontStyles Style) {
        Source->SetSelection(stStream, From, To);
        TMemoAttributes* a = Memo->GetAttributes();
        a->BeginUpdate();
        a->SetColor(Color);
        a->SetStyle(Style);
        a->EndUpdate();
    };
    format(At(1, 0), At(2, 0), clRed, {fsBold});   // a block line's first character
    format(At(3, 1), At(4, 1), clBlue, {fsItalic}); // a block line's last character
    const TDocumentState source = State();
    Source->SetSelection(stBlock, At(1, 0), At(3, 2));
    Memo->CopyToClipboard();
    Source->SetSelectionType(stNone);

    Memo->GetLines()->SetText("12345\n67890\nabcde\n");
    const TDocumentState before = State();
    Source->SetCursorPos(At(2, 0));
    Source->EmptyUndoBuffer();
    TNotices notices;
    const auto notice = TNotifierProc::Bind<&TNotices::Notice>(&notices);
    Source->AddNotifier(false, notice);
    Memo->PasteFromClipboard();
    Source->RemoveNotifier(notice);
    EXPECT_EQ(notices.Count, 1);
    ASSERT_EQ(Memo->GetLines()->GetText(), "12bcd345\r\n67hij890\r\nabnopcde\r\n");
    for (Integer line = 0; line < 3; ++line) {
        for (Integer i = 0; i < 3; ++i) {
            // Source column 1 + i lands at target column 2 + i; the two bytes are compared by the
            // colour and style of their entries, not by value.
            const Byte was = Byte(source.Colors[std::size_t(line)][std::size_t(1 + i)]);
            const Byte now = Byte(Colors(line)[std::size_t(2 + i)]);
            const TMemoAttributes& from = Parser()->EntryOf(was);
            EXPECT_EQ(ColorToRGB(LookOf(now).Color), ColorToRGB(from.GetColor())) << line << ":" << i;
            EXPECT_EQ(LookOf(now).Style, from.GetStyle()) << line << ":" << i;
        }
        EXPECT_EQ(Colors(line).substr(0, 2), before.Colors[std::size_t(line)].substr(0, 2)) << line;
        EXPECT_EQ(Colors(line).substr(5), before.Colors[std::size_t(line)].substr(2)) << line;
    }
    // 'b' at 0:2 was copied red bold and 'j' at 1:4 blue italic, so the formatted first and last
    // characters of block lines are checked by name.
    EXPECT_EQ(ColorToRGB(LookOf(Byte(Colors(0)[2])).Color), ColorToRGB(clRed));
    EXPECT_EQ(ColorToRGB(LookOf(Byte(Colors(1)[4])).Color), ColorToRGB(clBlue));

    Source->Undo();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(Source->CanUndo());
}

} // namespace
