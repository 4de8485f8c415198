#include "platform/classes/stream.h"
#include "textsource/source_strings.h"
#include "textsource/text_output.h"
#include "textsource/text_source.h"
#include "textsource/trailing_blanks.h"

#include <algorithm>
#include <string_view>

namespace {

// Empties the undo lists on leaving the scope, however it is left.
struct TClearUndoOnExit {
    TCustomMemoSource& Source;
    ~TClearUndoOnExit() { Source.ClearUndoLists(); }
};

// A Lines change that is not undoable: its own update, then both undo lists
// emptied, also when the change fails.
template <class Body>
void NotUndoable(TCustomMemoSource& Source, Integer Code, bool Safe, Body&& Change)
{
    TClearUndoOnExit clear{Source};
    TMemoUpdate update(Source, Code, Safe);
    Change();
    update.Close();
}

// LF bytes in Text. Each block's count fits one byte, so the comparisons
// are summed sixteen or more to an instruction rather than widened one by
// one to a full-size counter.
std::size_t CountLineFeeds(std::string_view Text)
{
    constexpr std::size_t Block = 255;
    std::size_t total = 0;
    for (std::size_t at = 0; at < Text.size(); at += Block) {
        const std::string_view part = Text.substr(at, Block);
        unsigned char found = 0;
        for (const char c : part)
            found = static_cast<unsigned char>(found + (c == '\n'));
        total += found;
    }
    return total;
}

} // namespace

std::string TExternalStrings::Converted(const std::string& S) const
{
    if (Source.Options.Contains(soUseTabCharacter) || S.find('\t') == std::string::npos)
        return S;
    std::string out;
    out.reserve(S.size() + 16);
    for (char c : S) {
        if (c == '\t')
            out.append(std::size_t(Source.SpacesInTab), ' ');
        else
            out += c;
    }
    return out;
}

std::string TExternalStrings::Get(Integer Index) const
{
    return Source.InternalStrings->Get(Index);
}

TObject* TExternalStrings::GetObject(Integer Index) const
{
    return Source.InternalStrings->GetObject(Index);
}

void TExternalStrings::PutObject(Integer Index, TObject* AObject)
{
    Source.InternalStrings->PutObject(Index, AObject);
}

Integer TExternalStrings::GetCount() const
{
    return Source.InternalStrings->GetCount();
}

void TExternalStrings::Put(Integer Index, const std::string& S)
{
    NotUndoable(Source, ChangeCode::LinesPut, true, [&] {
        Source.InternalStrings->Put(Index, Converted(S));
        Source.MarkTextChanged(Index, Index);
    });
}

void TExternalStrings::Insert(Integer Index, const std::string& S)
{
    if (Source.QuickLoad) {
        std::string line = Converted(S);
        if (!Source.KeepTrailingBlanks)
            line.resize(LengthWithoutTrailingBlanks(line));
        Source.InternalStrings->Insert(Index, line);
        return;
    }
    NotUndoable(Source, ChangeCode::LinesInsert, true, [&] {
        Source.PlaceCursor({TDisplayColumn(0), Index});
        Source.ShiftPositionsForBreak({TDisplayColumn(0), Index});
        Source.InternalStrings->Insert(Index, Converted(S));
        Source.MarkTextChanged(Index, MaxInt);
    });
}

void TExternalStrings::Delete(Integer Index)
{
    NotUndoable(Source, ChangeCode::LinesDelete, true, [&] {
        Source.PlaceCursor({TDisplayColumn(0), Index});
        Source.ShiftPositionsForJoin({TDisplayColumn(0), Index});
        Source.InternalStrings->Delete(Index);
        Source.MarkTextChanged(Index, MaxInt);
    });
}

void TExternalStrings::Clear()
{
    NotUndoable(Source, ChangeCode::LinesClear, true, [&] {
        Source.InternalStrings->Clear();
        Source.DropSelectionAndCursor();
        Source.MarkTextChanged(0, MaxInt);
        Source.ClearBookmarksAndHiddenLines();
        Source.ComputeMaxLineLength();
    });
}

std::string TExternalStrings::GetTextStr() const
{
    TIgnoreTabs raw(*Source.InternalStrings);
    return Source.InternalStrings->GetTextStr();
}

void TExternalStrings::SetTextStr(const std::string& Value)
{
    LoadText(Value);
}

// The quick load: the text's buffer becomes the line store's, trailing
// blanks are cut and tabs converted in place, and the whole text is marked
// changed once instead of per line.
void TExternalStrings::LoadText(std::string Text)
{
    NotUndoable(Source, ChangeCode::LinesUpdate, false, [&] {
        Source.QuickLoad = true;
        struct TQuickLoadOff {
            bool& Flag;
            ~TQuickLoadOff() { Flag = false; }
        } off{Source.QuickLoad};
        TLineStore& store = Source.InternalStrings->GetStore();
        // One look over the whole text spares a text without tabs the look
        // at each line.
        const bool convert = !Source.Options.Contains(soUseTabCharacter) && Text.find('\t') != std::string::npos;
        store.Load(std::move(Text), Source.KeepTrailingBlanks);
        if (convert)
            for (Integer i = 0; i < store.Count(); ++i)
                if (store.Text(i).find('\t') != std::string_view::npos)
                    store.SetText(i, Converted(std::string(store.Text(i))));
        Source.DropSelectionAndCursor();
        Source.MarkTextChanged(0, MaxInt);
        Source.ClearBookmarksAndHiddenLines();
        Source.ComputeMaxLineLength();
    });
}

// Another list's lines, each ended, as one text; false when a line holds a
// line break of its own. Another source's lines are read where they are
// stored, into one allocation for the whole text: only a line with a tab is
// fetched as that list gives it.
bool TExternalStrings::JoinLines(const TStrings& From, std::string& Text) const
{
    const Integer count = From.GetCount();
    const auto* lines = dynamic_cast<const TExternalStrings*>(&From);
    const TLineStore* store = lines ? &lines->Source.InternalStrings->GetStore() : nullptr;
    if (store) {
        std::size_t total = std::size_t(count);
        for (Integer i = 0; i < count; ++i)
            total += store->Text(i).size();
        Text.reserve(total);
    }
    for (Integer i = 0; i < count; ++i) {
        const std::string_view stored = store ? store->Text(i) : std::string_view();
        if (store && stored.find('\t') == std::string_view::npos)
            Text.append(stored);
        else
            Text += Converted(From.Get(i));
        Text += '\n';
    }
    return CountLineFeeds(Text) == std::size_t(count) && Text.find('\r') == std::string::npos;
}

// Another list's lines go in as one text loaded into the line store (each
// line ended, blanks kept), not line by line, each with its own update. A
// line holding a line break of its own would split: such a list goes in as
// before.
void TExternalStrings::Assign(TPersistent* ASource)
{
    TClearUndoOnExit clear{Source};
    auto* from = ASource && ASource->Is<TStrings>() ? static_cast<TStrings*>(ASource) : nullptr;
    std::string text;
    const bool joined = from && from != this && !Source.QuickLoad && JoinLines(*from, text);
    const Integer count = joined ? from->GetCount() : 0;
    if (!joined) {
        TSourceStrings::Assign(ASource);
        Source.SetCursorPos({});
        return;
    }
    NotUndoable(Source, ChangeCode::LinesUpdate, true, [&] {
        Source.InternalStrings->Clear();
        Source.InternalStrings->GetStore().Load(std::move(text), true);
        for (Integer i = 0; i < count; ++i)
            if (TObject* object = from->GetObject(i))
                Source.InternalStrings->PutObject(i, object);
        Source.DropSelectionAndCursor();
        Source.MarkTextChanged(0, MaxInt);
        Source.ClearBookmarksAndHiddenLines();
        Source.ComputeMaxLineLength();
    });
    Source.SetCursorPos({});
}

std::string ReadRestOfStream(TStream* Stream)
{
    const Int64 size = Stream->GetSize() - Stream->GetPosition();
    std::string text;
    if (size > 0) {
        Stream->CheckRemaining(size);
        text.resize(std::size_t(size));
        for (std::size_t done = 0; done < text.size();) {
            const Integer chunk = Integer(std::min<std::size_t>(text.size() - done, 1u << 30));
            Stream->ReadBuffer(text.data() + done, chunk);
            done += std::size_t(chunk);
        }
    }
    return text;
}

void TExternalStrings::LoadFromStream(TStream* Stream)
{
    LoadText(ReadRestOfStream(Stream));
}

std::string TExternalStrings::SavedBytes() const
{
    TIgnoreTabs raw(*Source.InternalStrings);
    return SavedText(Source.InternalStrings->GetStore(), Source.OutFormat,
                     Source.Options.Contains(soExcludeReadOnlyLines));
}

void TExternalStrings::SaveToStream(TStream* Stream) const
{
    const std::string bytes = SavedBytes();
    for (std::size_t done = 0; done < bytes.size();) {
        const Integer chunk = Integer(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        Stream->WriteBuffer(bytes.data() + done, chunk);
        done += std::size_t(chunk);
    }
}

void TExternalStrings::SetUpdateState(bool Updating)
{
    if (Updating) {
        Source.BeginSafeUpdate(ChangeCode::LinesUpdate);
        return;
    }
    TClearUndoOnExit clear{Source};
    Source.EndUpdate();
}
