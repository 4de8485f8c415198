// Key-map tables: each row presses keys in a focused editor and checks the
// text, the cursor, the selection and the pending key state.
#pragma once

#include "tests/editor/memo_view_fixture.h"

#include <ostream>
#include <sstream>

struct KeyRow {
    const char* Name;
    const char* Text;
    TTextPos Cursor;
    // Blank-separated chords as UiDriver::Press takes them; "#N" sends the
    // raw key code N.
    const char* Keys;
    // Typed after the keys.
    const char* Typed;
    const char* ExpectText;
    TTextPos ExpectCursor;
    // "" for none, else "S" (stream) or "B" (block) with "c,l-c,l".
    const char* ExpectSelection;
    Cardinal ExpectState;
};

inline std::ostream& operator<<(std::ostream& Os, const KeyRow& Row)
{
    return Os << Row.Name;
}

inline std::string DescribeSelection(const TCustomMemoSource* Source)
{
    if (!Source->HasSelection())
        return "";
    std::ostringstream s;
    const TTextPos a = Source->GetTopLeft();
    const TTextPos b = Source->GetBottomRight();
    s << (Source->GetSelectionType() == stBlock ? "B " : "S ") << a.Column.Value << ',' << a.Line << '-'
      << b.Column.Value << ',' << b.Line;
    return s.str();
}

struct KeyMapFixture : MemoViewFixture, testing::WithParamInterface<KeyRow> {
    TDCMemo* Memo = AddMemo(0);

    void SetUp() override
    {
        Show();
        Focus(Memo);
    }
    // The insert mode is one for every source.
    void TearDown() override { Memo->GetTextSource()->SelectInsertMode(); }

    void Send(const std::string& Keys)
    {
        std::istringstream in(Keys);
        std::string chord;
        while (in >> chord) {
            if (chord[0] == '#') {
                const auto vk = static_cast<UINT>(std::stoi(chord.substr(1)));
                UiDriver::KeyDown(vk);
                UiDriver::KeyUp(vk);
                UiDriver::Pump();
            } else {
                UiDriver::Press(chord);
            }
        }
    }

    void Run(const char* Mapping)
    {
        const KeyRow& row = GetParam();
        Memo->SetKeyMapping(Mapping);
        TCustomMemoSource* source = Memo->GetTextSource();
        Memo->GetLines()->SetText(row.Text);
        source->SetCursorPos(row.Cursor);
        Send(row.Keys);
        UiDriver::Type(row.Typed);
        std::string text = Memo->GetLines()->GetText();
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.erase(at, 1);
        EXPECT_EQ(text, row.ExpectText);
        EXPECT_EQ(source->GetCursor().Column.Value, row.ExpectCursor.Column.Value);
        EXPECT_EQ(source->GetCursor().Line, row.ExpectCursor.Line);
        EXPECT_EQ(DescribeSelection(source), row.ExpectSelection);
        EXPECT_EQ(Memo->GetKeySequenceState(), row.ExpectState);
    }
};

// The text positions the rows' expectations are written in.
inline const TTextPos O{};
inline TTextPos P(Integer C, Integer L)
{
    return TTextPos{TDisplayColumn(C), L};
}

inline std::string RowName(const testing::TestParamInfo<KeyRow>& Info)
{
    return Info.param.Name;
}
