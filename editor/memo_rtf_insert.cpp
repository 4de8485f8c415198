// Rich Text Format into the control: the reader's runs become lines and
// attribute bytes, inserted as one block, so a paste is one change, one
// undo step and one pass over each line however many runs it has.
#include "editor/dc_memo.h"

#include "editor/memo_attributes.h"
#include "editor/memo_rich_text_room.h"
#include "editor/rtf_importer.h"
#include "platform/classes/stream.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "textsource/clipboard_block.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>

namespace {

// A look as the reader's font holds it: the height, style bits and charset
// packed in one number, so that telling two looks apart converts nothing.
struct TLook {
    std::string Name;
    uint64_t Shape = 0;
    TColor Color = 0;
    TColor Back = 0;
    friend auto operator<=>(const TLook&, const TLook&) = default;
};

// Font names are short: compared eight bytes at a time in place rather than
// by a call for every run.
bool SameName(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    std::size_t i = 0;
    for (; i + 8 <= A.size(); i += 8) {
        uint64_t a = 0, b = 0;
        std::memcpy(&a, A.data() + i, 8);
        std::memcpy(&b, B.data() + i, 8);
        if (a != b)
            return false;
    }
    for (; i < A.size(); ++i)
        if (A[i] != B[i])
            return false;
    return true;
}

uint64_t ShapeOf(const TFont& Font)
{
    return uint64_t(uint32_t(Font.GetHeight())) << 32 | (Font.GetStyle().Bits() & 0xFFFFFF) << 8 | Font.GetCharset();
}

// Collects the runs as one text and its attribute bytes, with where each
// line ends. A run that looks like the control's own text takes the
// attribute typed text would get at the insertion point; any other look
// (every look while the source has a typing attribute) gets its palette
// index.
class TRtfCollector {
public:
    // No run holds more text than the data it came from: the buffers are
    // sized once, so a long line is never copied while it grows.
    TRtfCollector(TCustomDCMemo& Memo, TAttributeParser* Parser, std::size_t DataSize) : Memo(Memo), Parser(Parser)
    {
        TCustomMemoSource& source = *Memo.GetTextSource();
        Typed = char(source.GetAttributeAt(source.GetCursor()));
        AlwaysApply = source.GetDefaultAttribute() >= 0;
        Text.reserve(DataSize);
        Bytes.reserve(DataSize);
    }

    void Run(TObject*, std::string_view Piece, TFont* Font, TColor BackColor)
    {
        if (Piece == "\r\n") {
            LineEnds.push_back(Text.size());
            return;
        }
        // The reader tells its font only what changed: a run in the look of
        // the one before takes its index without comparing or searching.
        if (LookChanged || BackColor != LastBack) {
            LastIndex = IndexOf(*Font, BackColor);
            LastBack = BackColor;
            LookChanged = false;
        }
        Text.append(Piece);
        Bytes.append(Piece.size(), LastIndex);
    }

    bool Empty() const { return LineEnds.empty() && Text.empty(); }
    // The lines and their attribute bytes, viewing the collected buffers:
    // nothing is copied before the store takes the lines.
    void Split(std::vector<std::string_view>& Lines, std::vector<std::string_view>& Colors) const
    {
        Lines.reserve(LineEnds.size() + 1);
        Colors.reserve(LineEnds.size() + 1);
        const std::string_view text = Text, bytes = Bytes;
        std::size_t start = 0;
        for (const std::size_t end : LineEnds) {
            Lines.push_back(text.substr(start, end - start));
            Colors.push_back(bytes.substr(start, end - start));
            start = end;
        }
        Lines.push_back(text.substr(start));
        Colors.push_back(bytes.substr(start));
    }

    // Set as the reader's font's OnChange.
    void FontChanged(TObject*) { LookChanged = true; }

private:
    // A corpus's runs come in a few looks taking turns: the looks met last
    // answer from a small table before the ordered one is searched.
    struct TRecent {
        TLook Look;
        char Index = 0;
        bool Filled = false;
    };
    static constexpr std::size_t RecentSlots = 16;

    char IndexOf(TFont& Font, TColor BackColor)
    {
        const uint64_t shape = ShapeOf(Font);
        const TColor color = Font.GetColor();
        const uint64_t mixed =
            (shape ^ uint64_t(uint32_t(color)) << 16 ^ uint64_t(uint32_t(BackColor)) << 40) * 0x9E3779B97F4A7C15u;
        TRecent& slot = Recent[mixed >> 60];
        const TLook& seen = slot.Look;
        if (slot.Filled && seen.Shape == shape && seen.Color == color && seen.Back == BackColor &&
            SameName(seen.Name, Font.GetName()))
            return slot.Index;
        slot.Look = TLook{Font.GetName(), shape, color, BackColor};
        slot.Index = Resolve(Font, BackColor, slot.Look);
        slot.Filled = true;
        return slot.Index;
    }

    char Resolve(TFont& Font, TColor BackColor, const TLook& Look)
    {
        const auto [at, added] = Known.try_emplace(Look, '\0');
        if (!added)
            return at->second;
        const TFont* own = Memo.GetFont();
        const bool ownFont = SameText(Font.GetName(), own->GetName()) && Font.GetSize() == own->GetSize() &&
                             Font.GetStyle() == own->GetStyle() && SameColor(Font.GetColor(), own->GetColor());
        const bool ownBack = BackColor == -1 || SameColor(BackColor, Memo.GetColor());
        if (!Parser || (!AlwaysApply && ownFont && ownBack)) {
            at->second = Typed;
        } else {
            TMemoAttributes attributes(nullptr);
            attributes.Load(&Font);
            attributes.SetBackColor(BackColor == -1 ? Memo.GetColor() : BackColor);
            at->second = char(Parser->AddAttributes(&attributes));
        }
        return at->second;
    }

    TCustomDCMemo& Memo;
    TAttributeParser* Parser;
    char Typed = 0;
    bool AlwaysApply = false;
    std::map<TLook, char> Known;
    std::array<TRecent, RecentSlots> Recent;
    bool LookChanged = true;
    TColor LastBack = -1;
    char LastIndex = 0;
    std::string Text;
    std::string Bytes;
    std::vector<std::size_t> LineEnds;
};

bool AllowsColumns(TBlockOption Option)
{
    return Option == bkBlockSel || Option == bkBoth;
}

} // namespace

void TCustomDCMemo::InsertRtf(TStream* Stream)
{
    if (!Stream || Stream->GetSize() == 0)
        return;
    std::string data(std::size_t(Stream->GetSize()), '\0');
    Stream->SetPosition(0);
    data.resize(std::size_t(Stream->ReadCount(data.data(), Integer(data.size()))));
    RichText->InsertRtfText(data, GetClipboardColumnBlock());
}

void TMemoRichTextRoom::InsertRtfText(std::string_view Data, bool Column)
{
    TCustomMemoSource* source = Memo.GetTextSource();
    if (Data.empty())
        return;
    Column = Column && AllowsColumns(source->GetBlockOption());
    TMemoUpdate update(*source, InsertRtfChange);
    const bool importing = source->GetInImport();
    source->SetInImport(true);
    try {
        Memo.GetCurrentAttributes();
        if (Data.starts_with("{\\rtf")) {
            TRtfCollector collector(Memo, Memo.GetAttributeParser(), Data.size());
            TDCRtfImporter importer;
            importer.OnParseText = TParseTextEvent::Bind<&TRtfCollector::Run>(&collector);
            importer.GetFont()->OnChange = TNotifyEvent::Bind<&TRtfCollector::FontChanged>(&collector);
            importer.Import(Data);
            if (!collector.Empty()) {
                std::vector<std::string_view> lines, colors;
                collector.Split(lines, colors);
                source->InsertBlockWithAttributes(lines, colors, Column);
            }
        } else {
            TStringList lines;
            lines.SetText(std::string(Data.substr(0, Data.find('\0'))));
            source->InsertBlock(&lines, Column);
        }
        if (!source->GetOptions().Contains(soPersistentBlocks))
            source->SetSelectionType(stNone);
    } catch (...) {
        source->SetInImport(importing);
        throw;
    }
    source->SetInImport(importing);
    update.Close();
}
