// What a key stroke invalidates: the band of the changed row in every view
// of the source, the whole width and one row high, or from the row to the
// bottom when the key adds or removes a line; and a paint clipped to that
// band draws only that row.
#include "tests/editor/memo_view_fixture.h"

#include "tests/support/lambda_event.h"
#include "platform/classes/bitmap.h"
#include "platform/system/dc.h"
#include "platform/system/paint.h"

#include <array>
#include <regex>

namespace {

struct KeyBands : MemoViewFixture {
    std::array<TDCMemo*, 2> Views{AddMemo(0), AddMemo(160)};
    TMemoSource* Shared = NewObject<TMemoSource>(Form.get());
    std::array<TLambdaHandler<void(TMessage&)>, 2> Hooks;
    std::array<TWndMethod, 2> Procs;
    // The update rectangle each view had when its window was painted.
    std::array<std::vector<TRect>, 2> Updates;

    void SetUp() override
    {
        for (TDCMemo* view : Views) {
            view->SetBorderStyle(bsNone);
            view->SetMemoSource(Shared);
        }
        Shared->GetLines()->SetText(Numbered(40));
        Show();
        Focus(Views[0]);
        for (std::size_t i = 0; i < Views.size(); ++i) {
            Procs[i] = Views[i]->WindowProc;
            Views[i]->WindowProc = Hooks[i].Bind([this, i](TMessage& Message) {
                TRect update;
                if (Message.Msg == WM_PAINT && Message.WParam == 0 && GetUpdateRect(Views[i]->GetHandle(), update))
                    Updates[i].push_back(update);
                Procs[i](Message);
            });
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < Views.size(); ++i)
            Views[i]->WindowProc = Procs[i];
    }
    // The y of every text that a paint clipped to Band draws.
    static std::vector<int> TextRowsDrawnIn(TDCMemo* View, const TRect& Band)
    {
        TBitmap bitmap;
        bitmap.SetSize(View->GetClientWidth(), View->GetClientHeight());
        const HDC dc = bitmap.GetCanvas()->GetHandle();
        IntersectClipRect(dc, Band.Left, Band.Top, Band.Right, Band.Bottom);
        StartDrawLog(dc);
        View->Perform(WM_PAINT, static_cast<NativeUInt>(dc), 0);
        static const std::regex text(R"re(^text -?\d+,(-?\d+) ")re");
        std::vector<int> rows;
        for (const std::string& line : GetDrawLog(dc)) {
            std::smatch m;
            if (std::regex_search(line, m, text))
                rows.push_back(std::stoi(m[1]));
        }
        return rows;
    }
};

TEST_F(KeyBands, AKeyInvalidatesItsRowInEveryViewAndEnterToTheBottom)
{
    struct Row {
        const char* Name;
        const char* Keys; // pressed, or typed when Typed
        bool Typed;
        bool ToBottom;
    };
    const Row rows[] = {
        {"a character", "x", true, false},
        {"backspace", "Backspace", false, false},
        {"delete", "Del", false, false},
        {"enter", "Enter", false, true},
        {"backspace joining lines", "Home Backspace", false, true},
    };
    const Integer h = Views[0]->GetLineHeight();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Shared->SetCursorPos(At(3, 4));
        UiDriver::Pump();
        Updates = {};
        const Integer line = row.ToBottom && std::string(row.Keys).starts_with("Home") ? 3 : 4;
        if (row.Typed)
            UiDriver::Type(row.Keys);
        else
            UiDriver::Press(row.Keys);
        for (std::size_t i = 0; i < Views.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "focused view" : "second view");
            TDCMemo* view = Views[i];
            EXPECT_EQ(view->GetTopLine(), 0) << "neither view scrolls";
            const Integer bottom = row.ToBottom ? view->GetClientHeight() : (line + 1) * h;
            const TRect band{0, line * h, view->GetClientWidth(), bottom};
            ASSERT_EQ(Updates[i].size(), 1u) << "one paint";
            EXPECT_EQ(Updates[i][0], band);
            if (row.ToBottom)
                continue;
            const std::vector<int> drawn = TextRowsDrawnIn(view, band);
            ASSERT_FALSE(drawn.empty()) << "the row itself is drawn";
            for (const int y : drawn)
                EXPECT_EQ(y, line * h) << "only the changed row";
        }
    }
}

} // namespace
