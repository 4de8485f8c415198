// Hostile clipboard data pasted into a rich-text control between existing
// text: no crash or hang, the text around the paste intact, and one undo
// step taking the document back, text and attributes.
#include "tests/editor/memo_view_fixture.h"
#include "tests/editor/rtf_runs.h"

#include "editor/editor_startup.h"
#include "editor/memo_attributes.h"
#include "platform/system/clipboard.h"

namespace {

// Pastes each HostileDocuments case, every prefix of HostileExample and RandomRtfBuffer output at
// "bef|ore" of "before\nafter\n", whose first two characters are red. PasteChecked holds the one
// check: text on both sides and the colour bytes before the paste point stay, and one Undo
// restores text and colours with nothing left to undo. The parameterised suites split cases and
// rounds into slices run as separate tests.
struct RichTextPaste : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();
    std::string Original;
    std::string OriginalColors;

    void SetUp() override
    {
        ResetClipboard();
        Memo->SetClipboardType(cbRtf);
        Memo->GetLines()->SetText("before\nafter\n");
        // Two red characters make the kept colour bytes differ from a default, so a paste that
        // rewrote them would show.
        Source->SetSelection(stStream, At(0, 0), At(2, 0));
        Memo->GetAttributes()->SetColor(clRed);
        Source->SetSelectionType(stNone);
        Original = Memo->GetLines()->GetText();
        OriginalColors = LineColors(0);
    }
    void TearDown() override { ResetClipboard(); }

    std::string LineColors(Integer Line)
    {
        std::string s;
        Source->GetLineAttributes(Line, s);
        return s;
    }
    // Pastes Data at "bef|ore" and undoes it.
    void PasteChecked(const std::string& Data, const std::string& Label)
    {
        Source->SetCursorPos(At(3, 0));
        Source->EmptyUndoBuffer();
        InjectForeignClipboardData(GetRichTextFormat(), Data);
        Memo->PasteFromClipboard();
        const std::string text = Memo->GetLines()->GetText();
        EXPECT_TRUE(text.starts_with("bef")) << Label;
        EXPECT_TRUE(text.ends_with("ore\r\nafter")) << Label;
        EXPECT_EQ(LineColors(0).substr(0, 3), OriginalColors.substr(0, 3)) << Label;
        // A paste that changed nothing can leave nothing to undo; the text must then already equal
        // Original.
        if (Source->CanUndo())
            Source->Undo();
        EXPECT_EQ(Memo->GetLines()->GetText(), Original) << Label;
        EXPECT_EQ(LineColors(0), OriginalColors) << Label;
        EXPECT_FALSE(Source->CanUndo()) << Label << ": one undo step";
    }
};


struct HostileDocumentPastes : RichTextPaste, testing::WithParamInterface<std::size_t> {};

TEST_P(HostileDocumentPastes, KeepTheTextAroundAndUndoInOneStep)
{
    const std::vector<THostileCase> cases = HostileDocuments();
    // Instance p takes cases p, p + HostileSlices, p + 2 × HostileSlices and so on, so together
    // the instances cover each case once.
    for (std::size_t i = GetParam(); i < cases.size(); i += HostileSlices)
        PasteChecked(cases[i].Data, cases[i].Label);
}

INSTANTIATE_TEST_SUITE_P(RichTextPaste, HostileDocumentPastes, testing::Range<std::size_t>(0, HostileSlices));

TEST_F(RichTextPaste, TheExampleCutAtEveryByte)
{
    for (std::size_t length = 1; length <= HostileExample.size(); ++length)
        PasteChecked(HostileExample.substr(0, length), "cut at " + std::to_string(length));
}

void PasteRandomBuffers(RichTextPaste& Fixture, int First, int Last)
{
    std::mt19937 random(20261212);
    // The loop starts at round 0 and only skips pasting before First, so each round's buffer comes
    // from the same run of calls on random whichever slice runs it; empty buffers are skipped.
    for (int round = 0; round < Last; ++round) {
        const std::string data = RandomRtfBuffer(random, round);
        if (round < First || data.empty())
            continue;
        Fixture.PasteChecked(data, "round " + std::to_string(round));
        if (testing::Test::HasFailure())
            return;
    }
}


struct RandomBufferPastes : RichTextPaste, testing::WithParamInterface<int> {};

TEST_P(RandomBufferPastes, FromAFixedSeedKeepTheTextAroundAndUndoInOneStep)
{
    PasteRandomBuffers(*this, GetParam(), GetParam() + RandomSlice);
}

// Parameters 0, RandomSlice, 2 × RandomSlice and so on below RandomRounds; each instance runs
// RandomSlice rounds from its parameter.
INSTANTIATE_TEST_SUITE_P(RichTextPaste, RandomBufferPastes, testing::Range(0, RandomRounds, RandomSlice));

} // namespace
