// A text source with a recording view, for the text-source tests.
#pragma once

#include "foundation/simple_parser.h"
#include "platform/classes/memory_stream.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <string>
#include <vector>

struct TNotice {
    Integer First, Last;
    UInt64 State;
    friend bool operator==(const TNotice&, const TNotice&) = default;
};

// Exposes the cursor and selection setters that the cursor layer will own,
// and counts undo clearing.
class TTestSource : public TCustomMemoSource {
public:
    using TCustomMemoSource::TCustomMemoSource;
    using TCustomMemoSource::PlaceCursor;
    using TCustomMemoSource::PlaceSelection;
    using TCustomMemoSource::SetCursorPos;
    using TCustomMemoSource::SetSelection;
    int UndoClears = 0;

protected:
    void ClearUndo() override
    {
        ++UndoClears;
        TCustomMemoSource::ClearUndo();
    }
};

class TRecordingView : public TComponent {
public:
    TRecordingView() : TComponent(nullptr) {}
    void Changed(TObject* Sender, Integer First, Integer Last)
    {
        Notices.push_back({First, Last, static_cast<TCustomMemoSource*>(Sender)->GetUpdateState().Bits()});
    }
    TNotifierProc Proc() { return TNotifierProc::Bind<&TRecordingView::Changed>(this); }
    std::vector<TNotice> Notices;
};

// Colours every character 5 and counts the lines it parses; a line holding
// "/*" opens a comment state that one holding "*/" closes.
class TCountingParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override
    {
        Parsed.push_back(GetLineIndex());
        ColorS.assign(Text.size(), char(StartState ? 2 : 5));
        if (Text.find("/*") != std::string_view::npos)
            return 1;
        if (Text.find("*/") != std::string_view::npos)
            return 0;
        return StartState;
    }
    void Announce() { GetListeners()->Notify(this, 0, 0); }
    std::vector<Integer> Parsed;
};

inline std::string StreamText(TMemoryStream& S)
{
    std::string out(std::size_t(S.GetSize()), '\0');
    S.SetPosition(0);
    if (!out.empty())
        S.ReadBuffer(out.data(), Integer(out.size()));
    return out;
}

inline void LoadText(TCustomMemoSource& Source, const std::string& Text)
{
    TMemoryStream stream;
    if (!Text.empty())
        stream.WriteBuffer(Text.data(), Integer(Text.size()));
    stream.SetPosition(0);
    Source.LoadFromStream(&stream);
}

inline std::vector<std::string> AllLines(TCustomMemoSource& Source)
{
    std::vector<std::string> out;
    for (Integer i = 0; i < Source.GetLines()->GetCount(); ++i)
        out.push_back(Source.GetLines()->Get(i));
    return out;
}

inline TTextPos At(Integer Column, Integer Line)
{
    return {TDisplayColumn(Column), Line};
}

// The lines joined with "|", as the tests compare them.
inline std::string Joined(TCustomMemoSource& Source)
{
    std::string out;
    for (Integer i = 0; i < Source.GetLineCount(); ++i)
        out += (i ? "|" : "") + std::string(Source.GetLineText(i));
    return out;
}

inline void Options(TCustomMemoSource& Source, std::initializer_list<TStringsOption> Add,
                    std::initializer_list<TStringsOption> Remove = {})
{
    TStringsOptions options = Source.GetOptions();
    for (TStringsOption o : Add)
        options.Include(o);
    for (TStringsOption o : Remove)
        options.Exclude(o);
    Source.SetOptions(options);
}

// One typed character as a view types it: one update that inserts and
// steps right.
inline void Type(TCustomMemoSource& Source, const std::string& Chars)
{
    for (char c : Chars) {
        TMemoUpdate update(Source, 5);
        Source.InsertText(std::string(1, c));
        Source.MoveCursor(0, 1);
        update.Close();
    }
}
