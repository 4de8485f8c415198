// Rich Text Format into the control: the reader's runs become lines and
// attribute bytes, inserted as one block, so a paste is one change, one
// undo step and one pass over each line however many runs it has.
#include "editor/dc_memo.h"

#include "editor/memo_attributes.h"
#include "editor/rtf_importer.h"
#include "platform/classes/stream.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "textsource/clipboard_block.h"

#include <map>
#include <tuple>

namespace {

bool SameColor(TColor A, TColor B)
{
    return ColorToRGB(A) == ColorToRGB(B);
}

// Collects the runs as lines with their attribute bytes. A run that looks
// like the control's own text takes the attribute typed text would get at
// the insertion point; any other look (every look while the source has a
// typing attribute) gets its palette index.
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
            LastIndex = IndexOf(Font, BackColor);
            LastBack = BackColor;
            LookChanged = false;
        }
        Text.append(Piece);
        Bytes.append(Piece.size(), LastIndex);
    }

    bool Empty() const { return LineEnds.empty() && Text.empty(); }
    // The lines and their attribute bytes. The last line takes the buffers
    // themselves: a document of one long line is never copied here.
    void Split(std::vector<std::string>& Lines, std::vector<std::string>& Colors)
    {
        std::size_t start = 0;
        for (const std::size_t end : LineEnds) {
            Lines.emplace_back(Text, start, end - start);
            Colors.emplace_back(Bytes, start, end - start);
            start = end;
        }
        Text.erase(0, start);
        Bytes.erase(0, start);
        Lines.push_back(std::move(Text));
        Colors.push_back(std::move(Bytes));
    }

    // Set as the reader's font's OnChange.
    void FontChanged(TObject*) { LookChanged = true; }

private:
    using TLook = std::tuple<std::string, Integer, Integer, TColor, TFontCharset, TColor>;

    char IndexOf(TFont* Font, TColor BackColor)
    {
        const TFont* own = Memo.GetFont();
        const bool ownFont = SameText(Font->GetName(), own->GetName()) && Font->GetSize() == own->GetSize() &&
                             Font->GetStyle() == own->GetStyle() && SameColor(Font->GetColor(), own->GetColor());
        const bool ownBack = BackColor == -1 || SameColor(BackColor, Memo.GetColor());
        if (!Parser || (!AlwaysApply && ownFont && ownBack))
            return Typed;
        const TLook look{Font->GetName(), Font->GetSize(), Integer(Font->GetStyle().Bits()), Font->GetColor(),
                         Font->GetCharset(), BackColor};
        const auto [at, added] = Known.try_emplace(look, '\0');
        if (added) {
            TMemoAttributes attributes(nullptr);
            attributes.Load(Font);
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
    InsertRtfText(data, GetClipboardColumnBlock());
}

void TCustomDCMemo::InsertRtfText(std::string_view Data, bool Column)
{
    TCustomMemoSource* source = GetTextSource();
    if (Data.empty())
        return;
    Column = Column && AllowsColumns(source->GetBlockOption());
    TMemoUpdate update(*source, InsertRtfChange);
    const bool importing = source->GetInImport();
    source->SetInImport(true);
    try {
        GetCurrentAttributes();
        if (Data.starts_with("{\\rtf")) {
            TRtfCollector collector(*this, GetAttributeParser(), Data.size());
            TDCRtfImporter importer;
            importer.OnParseText = TParseTextEvent::Bind<&TRtfCollector::Run>(&collector);
            importer.GetFont()->OnChange = TNotifyEvent::Bind<&TRtfCollector::FontChanged>(&collector);
            importer.Import(Data);
            if (!collector.Empty()) {
                std::vector<std::string> lines, colors;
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
